#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/platform/windowed_loop.h"
#include "engine/scene/scene_tree.h"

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
