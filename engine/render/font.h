#pragma once

#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/font_locator.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Texture;

// One font file, read once into memory and opened from there at whatever pixel sizes are
// asked for; the sizes used last stay open, so resizing the window never piles up faces.
// The lines it has rasterised are kept, so unchanged labels are not rendered again.
class FontFace {
 public:
  // An empty file gives a face that measures by estimate and draws nothing.
  explicit FontFace(std::optional<FontFile> file);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  bool is_valid() const { return file_.has_value(); }
  // Null when the file cannot be opened at that size. Good until another size is opened.
  TTF_Font* at_pixel_size(int pixels);
  // The line in white, for tinting; null for empty text or a face without a file.
  std::shared_ptr<Texture> render_line(int pixels, std::string_view text);

  static constexpr size_t kCachedLines = 1024;
  // Enough for every size of the interface, in design and in window pixels at once.
  static constexpr size_t kCachedSizes = 16;

 private:
  struct OpenSize {
    int pixels;
    TTF_Font* font;
  };
  bool read_file();
  void close_sizes();
  void fail(std::string_view why);

  std::optional<FontFile> file_;
  std::vector<unsigned char> file_bytes_;  // SDL_ttf reads glyphs from here for as long as a size is open
  std::vector<OpenSize> sizes_;  // most recently used first
  using LineKey = std::pair<int, std::string>;
  struct LineKeyHash {
    size_t operator()(const LineKey& k) const { return std::hash<std::string>()(k.second) ^ std::hash<int>()(k.first); }
  };
  std::list<std::pair<LineKey, std::shared_ptr<Texture>>> lines_;  // most recently used first
  std::unordered_map<LineKey, decltype(lines_)::iterator, LineKeyHash> line_index_;
};

// The game's font at one size, in design pixels. Measuring is in design pixels; drawing
// rasterises at the screen's real pixel size, so text stays sharp at any window size.
class Font {
 public:
  Font(std::shared_ptr<FontFace> face, int size);

  // The game font (see Fonts::locate_game_font) at `size` design pixels. When no font can
  // be found this prints why once, measures by estimate and draws nothing.
  static std::shared_ptr<Font> get(int size);

  int get_size() const { return size_; }
  double get_height() const;
  double get_ascent() const;
  Vector2 get_string_size(std::string_view text) const;
  // Lines that fit `width`; Chinese breaks between characters (see wrap_text).
  std::vector<std::string> wrap_lines(std::string_view text, double width) const;
  const std::shared_ptr<FontFace>& face() const { return face_; }

 private:
  std::shared_ptr<FontFace> face_;
  int size_;
};

}  // namespace engine
