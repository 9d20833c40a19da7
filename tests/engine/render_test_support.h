#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/platform/resource_files.h"
#include "engine/render/canvas_renderer.h"
#include "engine/render/display.h"
#include "engine/render/font.h"
#include "engine/render/node2d.h"
#include "engine/render/render_backend.h"
#include "engine/scene/scene_tree.h"
#include "engine/render/texture.h"

namespace render_test {

namespace fs = std::filesystem;

// A resource folder of its own for each test, removed afterwards.
class ResourceFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("sandtable_render_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_);
    engine::Resources::set_root(root_);
    engine::TextureCache::instance().clear();
  }
  void TearDown() override {
    engine::TextureCache::instance().clear();
    fs::remove_all(root_);
  }

  // Writes a PNG of one colour at `relative` under the resource folder.
  void write_png(const std::string& relative, int width, int height, engine::Color color) {
    const auto texture = engine::Texture::filled(width, height, color, relative);
    const fs::path file = root_ / relative;
    fs::create_directories(file.parent_path());
    ASSERT_EQ(IMG_SavePNG(texture->surface(), file.c_str()), 0) << IMG_GetError();
  }

  fs::path root_;
};

// The build's drawn pictures on the 640 × 360 screen, for the life of a test; the picture
// cache starts and ends empty.
class BuiltPictures {
 public:
  explicit BuiltPictures(const char* build_root) {
    engine::Resources::set_root(build_root);
    engine::TextureCache::instance().clear();
    engine::Display::set_design_size({640, 360});
  }
  ~BuiltPictures() { engine::TextureCache::instance().clear(); }
  BuiltPictures(const BuiltPictures&) = delete;
  BuiltPictures& operator=(const BuiltPictures&) = delete;
};

// One line of white text in the game font, counting its redraws.
class Caption : public engine::Node2D {
 public:
  Caption(std::string text, int size) : engine::Node2D("Caption"), text_(std::move(text)), size_(size) {}
  void _draw() override {
    ++draws;
    draw_string(engine::Font::get(size_), {}, text_, engine::Color(1, 1, 1));
  }
  int draws = 0;

 private:
  std::string text_;
  int size_;
};

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

inline Surface load_png(const fs::path& file) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  SDL_Surface* argb = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  if (loaded) SDL_FreeSurface(loaded);
  return Surface(argb, SDL_FreeSurface);
}

// One frame of the tree drawn the way a screenshot is, kept in memory.
inline Surface draw_frame(engine::SceneTree& tree, engine::CanvasRenderer& renderer) {
  Surface surface(SDL_CreateRGBSurfaceWithFormat(0, 640, 360, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
  std::string error;
  auto backend = engine::RenderBackend::for_surface(surface.get(), error);
  EXPECT_NE(backend, nullptr) << error;
  if (backend) {
    renderer.render(tree, *backend);
    backend->present();
  }
  return surface;
}

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Rgb& c) {
  return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

inline Rgb pixel(const SDL_Surface& surface, int x, int y) {
  const auto* row = static_cast<const uint8_t*>(surface.pixels) + static_cast<ptrdiff_t>(y) * surface.pitch;
  const uint32_t argb = reinterpret_cast<const uint32_t*>(row)[x];
  return {static_cast<int>((argb >> 16) & 0xFF), static_cast<int>((argb >> 8) & 0xFF), static_cast<int>(argb & 0xFF)};
}

}  // namespace render_test
