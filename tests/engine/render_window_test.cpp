#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/platform/window.h"
#include "engine/platform/windowed_loop.h"
#include "engine/render/display.h"
#include "engine/render/font.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_tree.h"
#include "render_test_support.h"

using namespace engine;

namespace {

class FrameCounter : public Node {
 public:
  FrameCounter() : Node("FrameCounter") {}
  void _process(double) override { ++frames; }
  int frames = 0;
};

// Restores the video driver setting of the run.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* driver = std::getenv("SDL_VIDEODRIVER")) saved_ = driver;
  }
  void TearDown() override {
    if (saved_.empty()) {
      ::unsetenv("SDL_VIDEODRIVER");
    } else {
      ::setenv("SDL_VIDEODRIVER", saved_.c_str(), 1);
    }
  }
  std::string saved_;
};

// One channel of a pixel: 24 picks alpha, 8 green.
int channel(const Texture& image, int x, int y, int shift) {
  const SDL_Surface& surface = *image.surface();
  const auto* row = static_cast<const uint8_t*>(surface.pixels) + static_cast<ptrdiff_t>(y) * surface.pitch;
  return static_cast<int>(reinterpret_cast<const uint32_t*>(row)[x] >> shift & 0xFF);
}

// The steepest step between two neighbouring pixels of the image's top-left width x height:
// a glyph's edge is one full step when it sits on whole pixels, and spread over two when not.
int sharpest_edge(const Texture& image, int width, int height, int shift) {
  int sharpest = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int here = channel(image, x, y, shift);
      if (x + 1 < width) sharpest = std::max(sharpest, std::abs(channel(image, x + 1, y, shift) - here));
      if (y + 1 < height) sharpest = std::max(sharpest, std::abs(channel(image, x, y + 1, shift) - here));
    }
  }
  return sharpest;
}

}  // namespace

TEST_F(WindowTest, RunsTheAskedFramesOnTheDummyDriver) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  SceneTree tree;
  auto* counter = tree.get_root()->create_child<FrameCounter>();
  ASSERT_TRUE(run_windowed(tree, {.title = "test", .size = {320, 180}}, 3));
  EXPECT_EQ(counter->frames, 3);
}

TEST_F(WindowTest, SaysSoWhenThereIsNoDisplay) {
  if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "this machine has a display";
  ::unsetenv("SDL_VIDEODRIVER");
  SceneTree tree;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(run_windowed(tree, {.title = "test"}, 3));
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_NE(errors.find("no display"), std::string::npos) << errors;
  EXPECT_NE(errors.find("--headless"), std::string::npos) << errors;
}

// Drawn by the window's own renderer (the offscreen driver's, on the graphics card where it
// has one), white text on black: where the line lands, brightness is the raster's coverage.
TEST_F(WindowTest, TextStaysSharpAtFractionalWindowScales) {
#if defined(__SANITIZE_ADDRESS__)
  // Mesa's drivers leak as they start and are unloaded before the leak check, too early for a
  // suppression by name to find them.
  __lsan::ScopedDisabler graphics_driver_leaks;
#endif
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  Display::set_design_size({640, 360});
  const std::string text = "田工目";
  SceneTree tree;
  tree.get_root()->create_child<render_test::Caption>(text, 16)->set_position({20.3, 30.6});
  CanvasRenderer renderer;
  for (const double scale : {1.25, 0.78, 1.1, 1.7}) {
    std::string error;
    const auto window = Window::open({.title = "test", .size = {640 * scale, 360 * scale}, .vsync = false}, error);
    ASSERT_NE(window, nullptr) << error;
    renderer.render(tree, window->backend());
    const auto frame = window->backend().read_output();
    ASSERT_NE(frame, nullptr);
    const double drawn_scale = frame->get_width() / 640.0;
    const auto line = Font::get(16)->face()->render_line(static_cast<int>(std::lround(16 * drawn_scale)), text);
    ASSERT_NE(line, nullptr);
    const int raster_edge = sharpest_edge(*line, line->get_width(), line->get_height(), 24);
    const int drawn_edge = sharpest_edge(*frame, static_cast<int>(120 * drawn_scale), static_cast<int>(70 * drawn_scale), 8);
    EXPECT_GE(drawn_edge, raster_edge * 9 / 10)
        << "at " << scale << "x on " << window->backend().get_driver_name() << ": the raster's sharpest edge is "
        << raster_edge;
  }
}
