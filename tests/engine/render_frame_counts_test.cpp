// The renderer's per-frame counts of draws and texture changes, which the window benchmark
// prints to show where a frame's drawing goes.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/render_backend.h"
#include "engine/render/texture.h"

using namespace engine;

namespace {

struct Surface {
  Surface() : surface(SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface) {}
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface;
};

// One draw of a frame: which of two textures (or none, for plain triangles), in what colour.
struct Draw {
  int texture;  // 0, 1, or -1 for none
  Color color;
  Vector2 at{};  // the picture's top-left corner on the 32 x 32 output
};

struct Case {
  const char* name;
  std::vector<Draw> draws;
  FrameCounts expected;
};

const Color kWhite(1, 1, 1, 1);
const Color kBright(1.5, 1, 1, 1);  // drawn twice: its excess is added in a second pass
const Color kClear(1, 1, 1, 0);     // shows nothing, so is not drawn

}  // namespace

TEST(RenderFrameCounts, DrawsAndTextureChangesOfEachFrame) {
  const std::vector<Case> cases = {
      // A texture rect covers 4 x 4 pixels, the triangle half of 8 x 8.
      {"nothing drawn", {}, {0, 0, 0.0}},
      {"one texture thrice", {{0, kWhite}, {0, kWhite}, {0, kWhite}}, {3, 1, 48.0}},
      {"two textures taking turns", {{0, kWhite}, {1, kWhite}, {0, kWhite}, {1, kWhite}}, {4, 4, 64.0}},
      {"two textures in runs", {{0, kWhite}, {0, kWhite}, {1, kWhite}, {1, kWhite}}, {4, 2, 64.0}},
      {"a bright tint draws twice, one texture", {{0, kBright}}, {2, 1, 32.0}},
      {"a clear colour draws nothing", {{0, kClear}, {1, kWhite}}, {1, 1, 16.0}},
      {"plain triangles between textures", {{0, kWhite}, {-1, kWhite}, {0, kWhite}}, {3, 3, 64.0}},
      {"a picture partly off the output", {{0, kWhite, {30, -1}}}, {1, 1, 6.0}},
      {"a picture wholly off the output", {{0, kWhite, {40, 0}}, {0, kWhite, {-4, 0}}}, {2, 1, 0.0}},
  };
  const std::shared_ptr<Texture> textures[2] = {Texture::filled(4, 4, Color(1, 0, 0, 1), "red"),
                                                Texture::filled(4, 4, Color(0, 0, 1, 1), "blue")};
  const Rect2 rect({0, 0}, {4, 4});
  const Vertex triangle[3] = {{{0, 0}, kWhite, {0, 0}}, {{8, 0}, kWhite, {1, 0}}, {{0, 8}, kWhite, {0, 1}}};
  const int indices[3] = {0, 1, 2};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Surface target;
    std::string error;
    const auto backend = RenderBackend::for_surface(target.surface.get(), error);
    ASSERT_NE(backend, nullptr) << error;
    // A frame before, so that the counts are the last frame's alone, and a texture left over
    // from it does not pass for the first one of the next.
    backend->draw_texture_rect(*textures[1], rect, rect, Transform2D(), kWhite, false, false);
    backend->present();
    for (const Draw& draw : c.draws) {
      if (draw.texture < 0) {
        backend->draw_triangles(nullptr, triangle, indices);
      } else {
        backend->draw_texture_rect(*textures[draw.texture], rect, Rect2(draw.at, rect.size), Transform2D(), draw.color,
                                   false, false);
      }
    }
    backend->present();
    EXPECT_EQ(backend->get_last_frame_counts().draw_calls, c.expected.draw_calls);
    EXPECT_EQ(backend->get_last_frame_counts().texture_switches, c.expected.texture_switches);
    EXPECT_DOUBLE_EQ(backend->get_last_frame_counts().covered_pixels, c.expected.covered_pixels);
  }
}
