/*
 * Times how long the software path takes to draw and present one frame of many sprites sharing a
 * single texture. The scene, the camera and the SDL surface are built before the timed loop, so an
 * iteration covers only the canvas renderer's pass over the tree and the backend's present. Both
 * benchmarks go through the same function and differ only in the tint and camera zoom.
 */
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/camera2d.h"
#include "engine/render/canvas_renderer.h"
#include "engine/render/display.h"
#include "engine/render/render_backend.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_tree.h"

using namespace engine;

namespace {

constexpr int kSprites = 5000;

// A 32×32 figure with soft, transparent edges, like the unit art.
std::shared_ptr<Texture> figure_texture() {
  std::vector<uint32_t> pixels(32 * 32);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const double dx = x - 15.5, dy = y - 15.5;
      // The centre 15.5 lies midway between pixels 0 and 31, which keeps the disc symmetric. In
      // row 15, x = 0 gives 240.5, outside 225, and x = 1 gives 210.5, inside. Each pixel takes
      // one of two values, with no blend at the rim.
      const bool inside = dx * dx + dy * dy < 15.0 * 15.0;
      pixels[static_cast<size_t>(y * 32 + x)] = inside ? 0xFFB08040u : 0x00000000u;
    }
  }
  return Texture::from_pixels(32, 32, pixels.data(), "figure");
}

// Frames of 5,000 sprites from one texture, drawn by the software renderer offscreen at the
// design size. `tinted` gives every sprite its own colour and zooms the camera, as a battle does.
void draw_sprites(benchmark::State& state, bool tinted) {
  Display::set_design_size({640, 360});
  SceneTree tree;
  const std::shared_ptr<Texture> texture = figure_texture();
  Random random(42);
  for (int i = 0; i < kSprites; ++i) {
    auto* sprite = tree.get_root()->create_child<Sprite>();
    sprite->set_texture(texture);
    sprite->set_position({random.randf_range(0, 640), random.randf_range(0, 360)});
    // The colour draws come from the same stream as the positions, so from the second sprite on
    // the tinted scene has a different layout from the plain one.
    if (tinted) sprite->set_modulate(Color(random.randf(), random.randf(), random.randf()));
  }
  if (tinted) {
    auto* camera = tree.get_root()->create_child<Camera2D>();
    camera->set_position({320, 180});
    camera->set_zoom({1.3, 1.3});
    camera->make_current();
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 640, 360, 32, SDL_PIXELFORMAT_ARGB8888);
  std::string error;
  std::unique_ptr<RenderBackend> backend = RenderBackend::for_surface(surface, error);
  if (!backend) {
    // The message is handed over before the return destroys the string, and the surface has no
    // owner, so this path must free it too.
    state.SkipWithError(error.c_str());
    SDL_FreeSurface(surface);
    return;
  }
  CanvasRenderer renderer;
  for (auto _ : state) {
    renderer.render(tree, *backend);
    backend->present();
  }
  // The backend draws into the surface, so it has to go first.
  backend.reset();
  SDL_FreeSurface(surface);
}

void BM_SoftwareSprites5000(benchmark::State& state) { draw_sprites(state, false); }
void BM_SoftwareSprites5000TintedZoomed(benchmark::State& state) { draw_sprites(state, true); }

}  // namespace

BENCHMARK(BM_SoftwareSprites5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoftwareSprites5000TintedZoomed)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
