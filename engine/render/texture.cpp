/*
 * Creates ARGB textures from files, pixel arrays or a flat colour, and caches the file ones by
 * normalized path. A request is looked up in the cache first, then searched for on disk, decoded
 * by SDL_image and converted to the one pixel format the textures use. A request that fails on the
 * way is stored as the shared placeholder, so the disk is not tried again until the cache is
 * cleared.
 */
#include "engine/render/texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/resource_files.h"

namespace engine {

namespace {

// Ids are counted up and not reused, so a copy keyed by the id of a destroyed texture cannot match
// a newer one.
std::atomic<uint64_t> next_texture_id{1};

uint32_t to_argb(Color c) {
  // Adding 0.5 rounds to nearest: a channel of 0.5 gives 127.5 + 0.5, so 128.
  auto channel = [](float v) { return static_cast<uint32_t>(clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return channel(c.a) << 24 | channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
}

SDL_Surface* make_surface(int width, int height) {
  return SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
}

// Magenta and black squares: impossible to mistake for real art.
std::shared_ptr<Texture> make_placeholder() {
  constexpr int size = TextureCache::kPlaceholderSize;
  constexpr int cell = 8;
  std::vector<uint32_t> pixels(size * size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const bool magenta = ((x / cell) + (y / cell)) % 2 == 0;
      pixels[static_cast<size_t>(y * size + x)] = magenta ? 0xFFFF00FFu : 0xFF000000u;
    }
  }
  return Texture::from_pixels(size, size, pixels.data(), "<missing>");
}

SDL_Surface* load_image(const std::filesystem::path& file) {
  // Runs once, on the first load; a failure is remembered and every later call returns null.
  // Missing JPG support alone does not count as failure.
  static const bool image_ready = [] {
    const bool ready = (IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) & IMG_INIT_PNG) != 0;
    if (!ready) print_error("SDL_image cannot read PNG: ", IMG_GetError());
    return ready;
  }();
  if (!image_ready) return nullptr;
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) return nullptr;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  // The decoded surface is freed whether or not the conversion worked; a failed conversion returns
  // null.
  SDL_FreeSurface(loaded);
  return converted;
}

}  // namespace

// The surface must not be null: its size is read here.
Texture::Texture(SDL_Surface* surface, std::string path)
    : surface_(surface), path_(std::move(path)), width_(surface->w), height_(surface->h), id_(next_texture_id++) {}

Texture::~Texture() { SDL_FreeSurface(surface_); }

std::shared_ptr<Texture> Texture::from_pixels(int width, int height, const uint32_t* argb, std::string name) {
  SDL_Surface* surface = make_surface(width, height);
  if (!surface) return nullptr;
  for (int y = 0; y < height; ++y) {
    // SDL may pad rows, so the surface advances by its pitch while the packed source advances by
    // width.
    auto* row = reinterpret_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
    SDL_memcpy(row, argb + static_cast<ptrdiff_t>(y) * width, static_cast<size_t>(width) * 4);
  }
  return std::make_shared<Texture>(surface, std::move(name));
}

std::shared_ptr<Texture> Texture::filled(int width, int height, Color color, std::string name) {
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height), to_argb(color));
  return from_pixels(width, height, pixels.data(), std::move(name));
}

TextureCache& TextureCache::instance() {
  static TextureCache cache;
  return cache;
}

TextureCache::TextureCache() : placeholder_(make_placeholder()) {}

std::shared_ptr<Texture> TextureCache::load(std::string_view path) {
  const std::string key = Resources::normalize_path(path);
  if (key.empty()) return nullptr;
  if (auto it = by_path_.find(key); it != by_path_.end()) return it->second;

  const std::filesystem::path file = Resources::find_file(key, {".png", ".jpg"});
  SDL_Surface* surface = file.empty() ? nullptr : load_image(file);
  std::shared_ptr<Texture> texture;
  if (surface) {
    texture = std::make_shared<Texture>(surface, key);
  } else {
    print_error("missing image ", key, file.empty() ? " (no such file under " + Resources::get_root().string() + ")"
                                                   : " (" + std::string(IMG_GetError()) + ")");
    texture = placeholder_;
  }
  by_path_.emplace(key, texture);
  return texture;
}

std::vector<std::string> TextureCache::requested_paths() const {
  std::vector<std::string> paths;
  paths.reserve(by_path_.size());
  for (const auto& entry : by_path_) paths.push_back(entry.first);
  // The map has no fixed order; sorting makes the list repeatable.
  std::sort(paths.begin(), paths.end());
  return paths;
}

// Textures still held elsewhere live on; a later load of the same path looks for the file again.
void TextureCache::clear() { by_path_.clear(); }

}  // namespace engine
