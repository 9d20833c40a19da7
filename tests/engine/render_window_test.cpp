#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/platform/window.h"
#include "engine/platform/windowed_loop.h"
#include "engine/render/display.h"
#include "engine/render/font.h"
#include "engine/render/sprite.h"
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

// Drawn by the window's own renderer: the offscreen driver's, on the graphics card where it
// has one, as a player's window would be.
class OffscreenWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Display::set_design_size({640, 360});
  }

  // One frame in a window `scale` times the design size; null when it cannot be read back.
  std::shared_ptr<Texture> draw_in_window(SceneTree& tree, CanvasRenderer& renderer, double scale) {
    std::string error;
    const auto window = Window::open({.title = "test", .size = {640 * scale, 360 * scale}, .vsync = false}, error);
    EXPECT_NE(window, nullptr) << error;
    if (!window) return nullptr;
    driver_ = window->backend().get_driver_name();
    renderer.render(tree, window->backend());
    return window->backend().read_output();
  }

#if defined(__SANITIZE_ADDRESS__)
  // Mesa's drivers leak as they start and are unloaded before the leak check, too early for a
  // suppression by name to find them.
  __lsan::ScopedDisabler graphics_driver_leaks_;
#endif
  std::string driver_;
};

// Channels of an ARGB pixel, by their shift.
constexpr int kAlpha = 24;
constexpr int kGreen = 8;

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

// Whole and half multiples of the 640 x 360 picture, for the usable areas of common screens.
TEST(WindowFit, TheLargestWholeOrHalfMultipleThatFits) {
  struct Case {
    Vector2 area, window;
  };
  const Case cases[] = {
      {{1280, 690}, {960, 540}},    // a 720-line screen less its panel
      {{1280, 720}, {1280, 720}},   // exactly twice
      {{1920, 1050}, {1600, 900}},  // a 1080-line screen less its panel
      {{2560, 1400}, {2240, 1260}},
      {{1000, 1000}, {960, 540}},   // the narrow side decides
      {{700, 400}, {640, 360}},
      {{500, 300}, {320, 180}},
      {{200, 100}, {320, 180}},  // nothing fits: half the picture
  };
  for (const Case& c : cases) {
    EXPECT_EQ(largest_fitting_multiple({640, 360}, c.area), c.window) << c.area.x << " x " << c.area.y;
  }
}

TEST_F(WindowTest, RunsTheAskedFramesOnTheDummyDriver) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  SceneTree tree;
  auto* counter = tree.get_root()->create_child<FrameCounter>();
  ASSERT_TRUE(run_windowed(tree, {.title = "test", .size = {320, 180}}, 3));
  EXPECT_EQ(counter->frames, 3);
}

// What the loop draws into is known to the frame while the window is open, and no longer after.
TEST_F(WindowTest, TheOutputIsTheWindowWhileItIsOpen) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  SceneTree tree;
  Vector2 seen;
  tree.add_pre_process_hook([&seen](double) { seen = Display::get_output_size(); });
  ASSERT_TRUE(run_windowed(tree, {.title = "test", .size = {320, 180}}, 2));
  EXPECT_EQ(seen, Vector2(320, 180));
  EXPECT_EQ(Display::get_output_size(), Display::get_design_size());
  EXPECT_DOUBLE_EQ(Display::get_output_fit().scale, 1.0);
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

// White text on black: where the line lands, brightness is the raster's coverage.
TEST_F(OffscreenWindowTest, TextStaysSharpAtFractionalWindowScales) {
  const std::string text = "田工目";
  SceneTree tree;
  tree.get_root()->create_child<render_test::Caption>(text, 16)->set_position({20.3, 30.6});
  CanvasRenderer renderer;
  for (const double scale : {1.25, 0.78, 1.1, 1.7}) {
    const auto frame = draw_in_window(tree, renderer, scale);
    ASSERT_NE(frame, nullptr);
    const double drawn_scale = frame->get_width() / 640.0;
    const auto line = Font::get(16)->face()->render_line(static_cast<int>(std::lround(16 * drawn_scale)), text);
    ASSERT_NE(line, nullptr);
    const int raster_edge = sharpest_edge(*line, line->get_width(), line->get_height(), kAlpha);
    const int drawn_edge =
        sharpest_edge(*frame, static_cast<int>(120 * drawn_scale), static_cast<int>(70 * drawn_scale), kGreen);
    EXPECT_GE(drawn_edge, raster_edge * 9 / 10)
        << "at " << scale << "x on " << driver_ << ": the raster's sharpest edge is " << raster_edge;
  }
}

// Pixel art drawn one texel to a device pixel, at a fraction of a pixel, turned by quarter
// turns or mirrored: each texel covers one whole pixel, none is a blend of two texels.
TEST_F(OffscreenWindowTest, PixelArtAlongTheAxesCoversWholePixels) {
  constexpr int width = 13;
  constexpr int height = 7;
  constexpr double kWindowScale = 1.25;
  std::vector<uint32_t> checkers(width * height);
  for (int i = 0; i < width * height; ++i) checkers[static_cast<size_t>(i)] = i % 2 ? 0xFF00FF00u : 0xFF000000u;
  SceneTree tree;
  auto* sprite = tree.get_root()->create_child<Sprite>();
  sprite->set_texture(Texture::from_pixels(width, height, checkers.data(), "checkers"));
  sprite->set_position({40.3, 30.6});
  CanvasRenderer renderer;
  for (const double degrees : {0.0, 90.0, 180.0, 270.0}) {
    for (const double mirror : {1.0, -1.0}) {
      sprite->set_rotation_degrees(degrees);
      sprite->set_scale(Vector2(mirror, 1.0) / kWindowScale);
      const auto frame = draw_in_window(tree, renderer, kWindowScale);
      ASSERT_NE(frame, nullptr);
      int green = 0;
      int blended = 0;
      for (int y = 20; y < 60; ++y) {
        for (int x = 30; x < 70; ++x) {
          const int value = channel(*frame, x, y, kGreen);
          green += value == 255;
          blended += value != 0 && value != 255;
        }
      }
      EXPECT_EQ(green, width * height / 2) << degrees << " degrees, mirror " << mirror << " on " << driver_;
      EXPECT_EQ(blended, 0) << degrees << " degrees, mirror " << mirror << " on " << driver_;
    }
  }
}
