/*
 * Decides which font file the game uses, trying the file set by the game, then the environment
 * variable, then a fontconfig search. The first source that gives a file ends the search, so
 * `error` is written only when fontconfig is reached and finds nothing. The search accepts a font
 * only after checking that it contains the sample characters.
 */
#include "engine/render/font_locator.h"

#include <charconv>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace engine::Fonts {

namespace {

// Being local to the function, the variable is initialised at first use, even if that is during
// another file's static initialisation.
std::optional<FontFile>& chosen_file() {
  static std::optional<FontFile> file;
  return file;
}

// A font is taken only when it really has these; fontconfig otherwise falls back to any font.
constexpr FcChar32 kSampleCharacters[] = {0x4E2D, 0x6587, 0x6218, 0x6597};  // 中文战斗

bool covers_samples(FcPattern* font) {
  FcCharSet* charset = nullptr;
  if (FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) != FcResultMatch) return false;
  for (FcChar32 c : kSampleCharacters) {
    if (!FcCharSetHasChar(charset, c)) return false;
  }
  return true;
}

std::optional<FontFile> from_environment() {
  const char* value = std::getenv("SANDTABLE_FONT");
  if (!value || !*value) return std::nullopt;
  std::string_view text(value);
  FontFile file{std::string(text), 0};
  if (const size_t colon = text.rfind(':'); colon != std::string_view::npos) {
    int index = 0;
    const std::string_view digits = text.substr(colon + 1);
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // The suffix counts as an index only if all of it parses as a number: "a.ttc:2" gives a.ttc
    // with face 2, while "a:b.ttf" stays one whole path.
    if (ec == std::errc() && end == digits.data() + digits.size() && !digits.empty()) {
      file = {std::string(text.substr(0, colon)), index};
    }
  }
  return file;
}

}  // namespace

void set_font_file(std::optional<FontFile> file) { chosen_file() = std::move(file); }

std::optional<FontFile> find_cjk_font(FcConfig* config, std::string& error) {
  // The system's configuration, loaded for this search and let go after it.
  std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> system(nullptr, FcConfigDestroy);
  if (!config) {
    // `system` owns just the configuration loaded here; one passed in by the caller is not
    // destroyed.
    system.reset(FcInitLoadConfigAndFonts());
    config = system.get();
  }
  if (!config) {
    error = "fontconfig could not start, so no Chinese font can be found; set SANDTABLE_FONT to a font file";
    return std::nullopt;
  }
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(":lang=zh-cn"));
  // Both substitutions must be applied to the pattern before FcFontSort can rank fonts properly.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcFontSet* candidates = FcFontSort(config, pattern, FcTrue, nullptr, &result);

  std::optional<FontFile> found;
  // Candidates come best first, so the loop stops at the first one that covers the samples.
  for (int i = 0; candidates && i < candidates->nfont && !found; ++i) {
    FcPattern* font = FcFontRenderPrepare(config, pattern, candidates->fonts[i]);
    if (!font) continue;
    FcChar8* path = nullptr;
    int index = 0;
    if (covers_samples(font) && FcPatternGetString(font, FC_FILE, 0, &path) == FcResultMatch) {
      FcPatternGetInteger(font, FC_INDEX, 0, &index);
      // `path` points into `font`, so it is copied into the FontFile before the pattern is
      // destroyed. A font without an index keeps face 0.
      found = FontFile{reinterpret_cast<const char*>(path), index};
    }
    FcPatternDestroy(font);
  }
  if (candidates) FcFontSetDestroy(candidates);
  FcPatternDestroy(pattern);
  if (!found) {
    error = "no font with Chinese characters is installed; install the Debian package fonts-wqy-microhei "
            "(apt-get install fonts-wqy-microhei) or set SANDTABLE_FONT to a font file";
  }
  return found;
}

std::optional<FontFile> locate_game_font(std::string& error) {
  if (chosen_file()) return chosen_file();
  if (auto file = from_environment()) return file;
  return find_cjk_font(nullptr, error);
}

}  // namespace engine::Fonts
