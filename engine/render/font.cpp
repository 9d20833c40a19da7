/*
 * Opens one font file at several pixel sizes through SDL_ttf, measures text with it and turns
 * lines into white textures. A Font only holds a size and asks its shared FontFace for the open
 * handle on each measurement. The face reads its file at first need, then keeps recently used
 * sizes and rendered lines, newest at the front. Once opening fails, the face drops its file for
 * good: measurements become estimates, and only lines rendered earlier can still be returned.
 */
#include "engine/render/font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <map>

#include "engine/core/log.h"
#include "engine/render/text_wrap.h"
#include "engine/render/texture.h"

namespace engine {

namespace {

// TTF_Init runs on the first call only; later calls get that first answer, even if it was a
// failure.
bool ttf_ready() {
  static const bool ready = TTF_Init() == 0;
  return ready;
}

int count_code_points(std::string_view text) {
  int count = 0;
  for (size_t pos = 0; pos < text.size(); ++count) next_code_point(text, pos);
  return count;
}

}  // namespace

FontFace::FontFace(std::optional<FontFile> file) : file_(std::move(file)) {
  if (file_ && !ttf_ready()) {
    print_error("SDL_ttf cannot start: ", TTF_GetError());
    file_.reset();
  }
}

FontFace::~FontFace() { close_sizes(); }

// Must run while file_bytes_ is still filled, because the open fonts read from that memory.
void FontFace::close_sizes() {
  for (const OpenSize& size : sizes_) TTF_CloseFont(size.font);
  sizes_.clear();
}

// The message comes first because it needs file_, which is reset below.
void FontFace::fail(std::string_view why) {
  print_error("cannot open font ", file_->path, " face ", file_->face_index, ": ", why);
  close_sizes();
  file_.reset();
  file_bytes_.clear();
}

// Opening at the end makes tellg() give the size. The INT_MAX limit is there because
// SDL_RWFromConstMem takes an int. Empty files are refused, so an empty file_bytes_ means "not
// read yet".
bool FontFace::read_file() {
  std::ifstream in(file_->path, std::ios::binary | std::ios::ate);
  const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
  if (size <= 0 || size > INT_MAX) {
    fail("the file cannot be read");
    return false;
  }
  file_bytes_.resize(static_cast<size_t>(size));
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(file_bytes_.data()), size)) {
    fail("the file cannot be read");
    return false;
  }
  return true;
}

TTF_Font* FontFace::at_pixel_size(int pixels) {
  if (!file_) return nullptr;
  const auto open =
      std::find_if(sizes_.begin(), sizes_.end(), [pixels](const OpenSize& size) { return size.pixels == pixels; });
  if (open != sizes_.end()) {
    // Moves the hit to the front and shifts those before it back by one: sizes 12, 16, 20 asked
    // for 20 become 20, 12, 16.
    std::rotate(sizes_.begin(), open, open + 1);
    return sizes_.front().font;
  }
  if (file_bytes_.empty() && !read_file()) return nullptr;
  SDL_RWops* source = SDL_RWFromConstMem(file_bytes_.data(), static_cast<int>(file_bytes_.size()));
  // The argument 1 hands `source` to SDL_ttf, which closes it with the font, or at once if opening
  // fails.
  TTF_Font* font = source ? TTF_OpenFontIndexRW(source, 1, pixels, file_->face_index) : nullptr;
  if (!font) {
    fail(TTF_GetError());
    return nullptr;
  }
  // Eviction waits until the new size is open. It invalidates the handle handed out earlier for
  // the evicted size.
  if (sizes_.size() == kCachedSizes) {
    TTF_CloseFont(sizes_.back().font);
    sizes_.pop_back();
  }
  sizes_.insert(sizes_.begin(), {pixels, font});
  return font;
}

std::shared_ptr<Texture> FontFace::render_line(int pixels, std::string_view text) {
  if (text.empty()) return nullptr;
  LineKey key{pixels, std::string(text)};
  if (auto it = line_index_.find(key); it != line_index_.end()) {
    // Splicing relinks the node without moving it, so the iterator kept in line_index_ stays
    // valid.
    lines_.splice(lines_.begin(), lines_, it->second);
    return it->second->second;
  }
  TTF_Font* font = at_pixel_size(pixels);
  if (!font) return nullptr;
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, key.second.c_str(), SDL_Color{255, 255, 255, 255});
  if (!rendered) return nullptr;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (!argb) return nullptr;
  auto texture = std::make_shared<Texture>(argb, "<text>");
  lines_.emplace_front(key, texture);
  line_index_.emplace(std::move(key), lines_.begin());
  if (lines_.size() > kCachedLines) {
    // The index entry goes first, since its key is read from the list node that pop_back destroys.
    line_index_.erase(lines_.back().first);
    lines_.pop_back();
  }
  return texture;
}

Font::Font(std::shared_ptr<FontFace> face, int size) : face_(std::move(face)), size_(std::max(1, size)) {}

std::shared_ptr<Font> Font::get(int size) {
  // The font file is located once, on the first call, so Fonts::set_font_file has to come before
  // it to have an effect here.
  static const std::shared_ptr<FontFace> game_face = [] {
    std::string error;
    std::optional<FontFile> file = Fonts::locate_game_font(error);
    if (!file) print_error(error);
    return std::make_shared<FontFace>(std::move(file));
  }();
  static std::map<int, std::shared_ptr<Font>> by_size;
  std::shared_ptr<Font>& font = by_size[size];
  if (!font) font = std::make_shared<Font>(game_face, size);
  return font;
}

double Font::get_height() const {
  TTF_Font* font = face_->at_pixel_size(size_);
  return font ? TTF_FontHeight(font) : size_;
}

double Font::get_ascent() const {
  TTF_Font* font = face_->at_pixel_size(size_);
  return font ? TTF_FontAscent(font) : size_ * 0.8;
}

Vector2 Font::get_string_size(std::string_view text) const {
  TTF_Font* font = face_->at_pixel_size(size_);
  // Without a font, each code point counts as 0.6 of the size: three characters at size 20 measure
  // 36 by 20.
  if (!font) return {0.6 * size_ * count_code_points(text), static_cast<double>(size_)};
  int width = 0;
  int height = 0;
  // Empty text skips measuring and gets width 0 with the full line height; a failed measurement
  // gives a zero size.
  if (!text.empty() && TTF_SizeUTF8(font, std::string(text).c_str(), &width, &height) != 0) return {};
  return {static_cast<double>(width), get_height()};
}

std::vector<std::string> Font::wrap_lines(std::string_view text, double width) const {
  return wrap_text(text, width, [this](std::string_view line) { return get_string_size(line).x; });
}

}  // namespace engine
