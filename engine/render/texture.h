#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"

struct SDL_Surface;

namespace engine {

// An image in memory, 32-bit ARGB. Immutable once made, so a renderer may keep its own
// copy on the graphics card keyed by the id.
class Texture {
 public:
  // Takes ownership of the surface; it must be SDL_PIXELFORMAT_ARGB8888.
  Texture(SDL_Surface* surface, std::string path);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Pixels are 0xAARRGGBB, row by row.
  static std::shared_ptr<Texture> from_pixels(int width, int height, const uint32_t* argb, std::string name);
  static std::shared_ptr<Texture> filled(int width, int height, Color color, std::string name);

  int get_width() const { return width_; }
  int get_height() const { return height_; }
  Vector2 get_size() const { return {static_cast<double>(width_), static_cast<double>(height_)}; }
  // The path it was loaded from, or a name for made images.
  const std::string& get_path() const { return path_; }
  uint64_t get_id() const { return id_; }
  SDL_Surface* surface() const { return surface_; }

 private:
  SDL_Surface* surface_;
  std::string path_;
  int width_;
  int height_;
  uint64_t id_;
};

// Textures by resource path, loaded once. A path with no image gives a placeholder and one
// error line, so a missing picture shows instead of failing.
class TextureCache {
 public:
  static TextureCache& instance();

  // Null only for an empty path.
  std::shared_ptr<Texture> load(std::string_view path);
  bool is_placeholder(const Texture& texture) const { return texture.get_id() == placeholder_->get_id(); }
  // Every path asked for since the last clear, found or not, sorted.
  std::vector<std::string> requested_paths() const;
  // Forgets every texture, so changed files load again; the placeholder stays.
  void clear();

  static constexpr int kPlaceholderSize = 64;

 private:
  TextureCache();
  std::shared_ptr<Texture> placeholder_;
  // Missing paths map to the placeholder, so each is reported once.
  std::unordered_map<std::string, std::shared_ptr<Texture>> by_path_;
};

// The game's way to name a picture: a texture from the cache.
inline std::shared_ptr<Texture> load_texture(std::string_view path) { return TextureCache::instance().load(path); }

}  // namespace engine
