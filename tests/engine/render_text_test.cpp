/*
 * Checks line breaking, UTF-8 decoding, the search for a font with Chinese glyphs, and measuring
 * and drawing with that font. The wrapping table uses a made-up measure of ten units a character,
 * so its results do not depend on fonts. Tests that need a real Chinese font look one up first and
 * stop with the search's error text if there is none. A FontFace wraps the font file and can serve
 * many sizes, while a Font pairs a face with one size.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/font.h"
#include "engine/render/font_locator.h"
#include "engine/render/text_wrap.h"
#include "engine/render/texture.h"

using namespace engine;

namespace {

// Every character ten units wide, whatever script.
double fixed_width(std::string_view text) {
  int count = 0;
  // The loop has no step for the position: next_code_point moves `pos` past what it decoded. "士兵"
  // is six bytes but two characters, so it measures 20.
  for (size_t pos = 0; pos < text.size(); ++count) next_code_point(text, pos);
  return count * 10.0;
}

// `width` is in the units of fixed_width, so 40 leaves room for four characters.
struct WrapCase {
  const char* text;
  double width;
  std::vector<std::string> lines;
};

}  // namespace

// Brackets limit where Chinese may break. At width 30 "甲乙（" would fit, but an opening bracket may
// not end a line, so it moves down; "（丙丁" would fit too, but then "）" would start the next line,
// so "丁" goes down with it. A space at a break is dropped, a word wider than the line is cut, and
// empty text still gives one empty line.
TEST(TextWrap, BreaksChineseAnywhereAndLatinAtSpaces) {
  const WrapCase cases[] = {
      {"战斗开始了，士兵们冲锋", 40, {"战斗开始", "了，士兵", "们冲锋"}},
      {"the quick brown fox", 100, {"the quick", "brown fox"}},
      {"abcdefghijkl", 50, {"abcde", "fghij", "kl"}},
      {"一二\n三", 100, {"一二", "三"}},
      {"甲乙（丙丁）", 30, {"甲乙", "（丙", "丁）"}},
      {"HP 100点", 50, {"HP", "100点"}},
      {"", 50, {""}},
  };
  for (const WrapCase& c : cases) {
    EXPECT_EQ(wrap_text(c.text, c.width, fixed_width), c.lines) << c.text;
  }
}

TEST(TextWrap, DecodesUtf8AndSurvivesBrokenBytes) {
  const std::string text = "a\xE6\x88\x98\xFF\xE6";  // "a", "战", a stray byte, a cut-off sequence
  std::vector<char32_t> points;
  // Each bad byte must give one replacement character and still move `pos` forward, or this loop
  // would not end.
  for (size_t pos = 0; pos < text.size();) points.push_back(next_code_point(text, pos));
  EXPECT_EQ(points, (std::vector<char32_t>{U'a', U'战', U'\uFFFD', U'\uFFFD'}));
}

TEST(FontLocator, FindsAnInstalledChineseFont) {
  std::string error;
  // The null config stands for the machine's installed fonts; the tests below pass configs of
  // their own instead.
  const std::optional<FontFile> file = Fonts::find_cjk_font(nullptr, error);
  ASSERT_TRUE(file) << error;
  EXPECT_TRUE(std::filesystem::is_regular_file(file->path)) << file->path;
  Font font(std::make_shared<FontFace>(file), 16);
  // Two characters must measure wider than 16, the size of a single full-width one.
  EXPECT_GT(font.get_string_size("中文").x, 16.0);
  EXPECT_GE(font.get_height(), 16.0);
}

TEST(FontLocator, NoChineseFontNamesThePackageToInstall) {
  // A fresh config holds no fonts, so the search fails whatever the machine has installed.
  FcConfig* empty = FcConfigCreate();
  std::string error;
  EXPECT_FALSE(Fonts::find_cjk_font(empty, error));
  EXPECT_NE(error.find("fonts-wqy-microhei"), std::string::npos) << error;
  FcConfigDestroy(empty);
}

TEST(FontLocator, AFontWithoutChineseDoesNotCount) {
  const char* latin_only = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  if (!std::filesystem::exists(latin_only)) GTEST_SKIP() << "no DejaVu font on this machine";
  FcConfig* config = FcConfigCreate();
  // With this one font added the search has a candidate to turn down, unlike the empty config
  // above.
  ASSERT_TRUE(FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(latin_only)));
  std::string error;
  EXPECT_FALSE(Fonts::find_cjk_font(config, error));
  EXPECT_NE(error.find("fonts-wqy-microhei"), std::string::npos);
  FcConfigDestroy(config);
}

TEST(Font, AMissingFileMeasuresByEstimateAndDrawsNothing) {
  // Capturing starts before the face is built, so the error is caught whether it is raised on
  // construction or on first use.
  testing::internal::CaptureStderr();
  Font font(std::make_shared<FontFace>(FontFile{"/nonexistent/font.ttc", 0}), 20);
  const Vector2 size = font.get_string_size("士兵");
  const auto line = font.face()->render_line(20, "士兵");
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_GT(size.x, 0.0);
  EXPECT_EQ(size.y, 20.0);
  EXPECT_EQ(line, nullptr);
  EXPECT_NE(errors.find("/nonexistent/font.ttc"), std::string::npos) << errors;
}

TEST(Font, WrappedChineseFitsAndLosesNothing) {
  std::string error;
  auto face = std::make_shared<FontFace>(Fonts::find_cjk_font(nullptr, error));
  ASSERT_TRUE(face->is_valid()) << error;
  const Font font(face, 14);
  const std::string text = "骑兵在雨中冲锋，弓箭手射出的箭矢落在盾牌上，步兵排成方阵缓缓前进。";
  const std::vector<std::string> lines = font.wrap_lines(text, 120);
  EXPECT_GT(lines.size(), 2u);
  std::string joined;
  for (const std::string& line : lines) {
    EXPECT_LE(font.get_string_size(line).x, 120.0) << line;
    joined += line;
  }
  // The text has no spaces or line breaks, which wrapping could drop, so the joined lines must
  // equal it exactly.
  EXPECT_EQ(joined, text);
}

TEST(Font, RenderedLinesAreCachedBySizeAndText) {
  std::string error;
  auto face = std::make_shared<FontFace>(Fonts::find_cjk_font(nullptr, error));
  ASSERT_TRUE(face->is_valid()) << error;
  const auto line = face->render_line(16, "胜利");
  ASSERT_NE(line, nullptr);
  // Equal pointers show that the stored line came back, not a second rendering that looks the
  // same.
  EXPECT_EQ(face->render_line(16, "胜利"), line);
  const auto bigger = face->render_line(32, "胜利");
  ASSERT_NE(bigger, nullptr);
  EXPECT_NE(bigger, line);
  EXPECT_GT(bigger->get_width(), line->get_width());
}

namespace {

// Open file descriptors of this process that lead to `file`.
int open_handles(const std::filesystem::path& file) {
  // Links in /proc/self/fd name the resolved file, so a path that goes through symbolic links must
  // be resolved before comparing.
  const std::filesystem::path target = std::filesystem::canonical(file);
  int handles = 0;
  for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    // The error code form does not throw if a descriptor cannot be read; the path is then empty
    // and matches nothing.
    if (std::filesystem::read_symlink(fd.path(), error) == target) ++handles;
  }
  return handles;
}

}  // namespace

TEST(Font, EverySizeSharesOneReadOfTheFile) {
  std::string error;
  const std::optional<FontFile> file = Fonts::find_cjk_font(nullptr, error);
  ASSERT_TRUE(file) << error;
  auto face = std::make_shared<FontFace>(file);
  const Font font(face, 16);
  const double width = font.get_string_size("士兵").x;
  // More window sizes than the faces kept open: size 16 is closed on the way.
  for (int pixels = 17; pixels < 17 + static_cast<int>(FontFace::kCachedSizes) + 4; ++pixels) {
    ASSERT_NE(face->render_line(pixels, "士兵"), nullptr) << pixels;
  }
  EXPECT_EQ(open_handles(file->path), 0);
  // Size 16 has been pushed out by the newer sizes by now, so measuring again must bring it back
  // with the same width.
  EXPECT_EQ(font.get_string_size("士兵").x, width);
}
