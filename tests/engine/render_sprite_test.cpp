/*
 * Checks which cell of its sheet a sprite shows, and how an animated sprite moves through its
 * frames as the scene tree advances. The frame tests set up a bare Sprite and read back
 * rectangles, so nothing is drawn. The animation tests share a fixture that builds two animations
 * at 8 frames a second and steps the tree by exactly one such frame, so at normal time scale the
 * number of steps equals the number of frames moved.
 */
#include <gtest/gtest.h>

#include "engine/render/animated_sprite.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine_settings.h"
#include "engine/scene/scene_tree.h"
#include "render_test_support.h"

using namespace engine;

namespace {

struct FrameCase {
  Vector2 sheet;
  int hframes, vframes, frame;
  Rect2 expected;
};

}  // namespace

// Frame 23 of a 10 x 8 grid is column 23 % 10 = 3 and row 23 / 10 = 2, so with 64 x 64 cells it
// starts at (192, 128).
TEST(SpriteFrames, SheetCellsCountRowByRow) {
  const FrameCase cases[] = {
      {{640, 512}, 10, 8, 0, {0, 0, 64, 64}},
      {{640, 512}, 10, 8, 23, {192, 128, 64, 64}},
      {{640, 512}, 10, 8, 79, {576, 448, 64, 64}},
      {{640, 704}, 10, 11, 105, {320, 640, 64, 64}},
      {{2048, 64}, 32, 1, 31, {1984, 0, 64, 64}},
  };
  for (const FrameCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hframes << " x " << c.vframes << " frame " << c.frame);
    Sprite sprite;
    sprite.set_texture(Texture::filled(static_cast<int>(c.sheet.x), static_cast<int>(c.sheet.y), Color(), "sheet"));
    sprite.set_hframes(c.hframes);
    sprite.set_vframes(c.vframes);
    sprite.set_frame(c.frame);
    EXPECT_EQ(sprite.get_frame_source(), c.expected);
  }
}

TEST(SpriteFrames, RegionIsCutBeforeTheGrid) {
  Sprite sprite;
  sprite.set_texture(Texture::filled(400, 300, Color(), "atlas"));
  sprite.set_region_enabled(true);
  sprite.set_region_rect({100, 50, 200, 100});
  sprite.set_hframes(2);
  sprite.set_frame(1);
  // Two columns split the 200 x 100 region into 100 x 100 cells; frame 1 starts 100 into the
  // region, which itself starts at x = 100.
  EXPECT_EQ(sprite.get_frame_source(), Rect2(200, 50, 100, 100));
}

// A 10 x 8 grid holds frames 0 to 79, so 80 is the first one too high. The limit comes from the
// grid alone, as no texture is set, and a refused value leaves the old one in place.
TEST(SpriteFrames, FramesOutsideTheSheetAreRefused) {
  Sprite sprite;
  sprite.set_hframes(10);
  sprite.set_vframes(8);
  sprite.set_frame(12);
  testing::internal::CaptureStderr();
  sprite.set_frame(80);
  sprite.set_frame(-1);
  sprite.set_hframes(0);
  EXPECT_NE(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(sprite.get_frame(), 12);
  EXPECT_EQ(sprite.get_hframes(), 10);
}

TEST(SpriteFrames, PlacementAroundTheNode) {
  Sprite sprite;
  sprite.set_texture(Texture::filled(64, 64, Color(), "cell"));
  // Centred, the corner is at -64 / 2 = -32 on both axes. An offset is added to that, -32 + 3 =
  // -29 and -32 - 22 = -54, and uncentred the offset itself is the corner.
  EXPECT_EQ(sprite.get_rect(), Rect2(-32, -32, 64, 64));
  sprite.set_offset({3, -22});
  EXPECT_EQ(sprite.get_rect(), Rect2(-29, -54, 64, 64));
  sprite.set_centered(false);
  EXPECT_EQ(sprite.get_rect(), Rect2(3, -22, 64, 64));
}

namespace {

// Four walking frames that loop and three dying ones that do not, at 8 frames a second.
class AnimatedSpriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto frames = std::make_shared<SpriteFrames>();
    const auto sheet = Texture::filled(64, 32, Color(), "sheet");
    for (const char* name : {"walk", "die"}) {
      frames->add_animation(name);
      frames->set_animation_speed(name, 8);
    }
    // Both animations cut the same 4 x 2 sheet: walking takes cells 0 to 3, dying takes 4 to 6.
    frames->add_sheet_frames("walk", sheet, 4, 2, 0, 4);
    frames->add_sheet_frames("die", sheet, 4, 2, 4, 3);
    frames->set_animation_loop("die", false);
    sprite_ = tree_.get_root()->create_child<AnimatedSprite>();
    sprite_->set_sprite_frames(frames);
    sprite_->animation_finished.connect([this] { ++finished_; });
  }
  // The time scale is global to the engine, so without this reset a later test would step at the
  // wrong speed.
  void TearDown() override { Engine::set_time_scale(1.0); }
  void step(int frames = 1) {
    // 0.125 s is one frame at 8 a second and is exact in binary, so repeated steps gather no
    // rounding error.
    for (int i = 0; i < frames; ++i) tree_.advance_frame(0.125);
  }
  SceneTree tree_;
  AnimatedSprite* sprite_ = nullptr;
  int finished_ = 0;
};

}  // namespace

TEST_F(AnimatedSpriteTest, LoopingAnimationStartsOverAndReportsEachEnd) {
  sprite_->play("walk");
  step(3);
  EXPECT_EQ(sprite_->get_frame(), 3);
  EXPECT_EQ(finished_, 0);
  step();
  EXPECT_EQ(sprite_->get_frame(), 0);
  EXPECT_EQ(finished_, 1);
  EXPECT_TRUE(sprite_->is_playing());
}

TEST_F(AnimatedSpriteTest, OneShotStopsOnItsLastFrame) {
  sprite_->play("die");
  step(2);
  EXPECT_EQ(sprite_->get_frame(), 2);
  EXPECT_EQ(finished_, 0);
  // The last frame is shown for its full eighth of a second: two steps reach frame 2, and only the
  // third ends the animation.
  step();
  EXPECT_FALSE(sprite_->is_playing());
  EXPECT_EQ(sprite_->get_frame(), 2);
  EXPECT_EQ(finished_, 1);
  step(5);
  EXPECT_EQ(finished_, 1);
  sprite_->play();
  EXPECT_EQ(sprite_->get_frame(), 0) << "a spent one-shot plays again from the start";
  step();
  EXPECT_EQ(sprite_->get_frame(), 1);
}

// Stopped, the sprite leaves the frame's pass; played, it comes back and steps on.
TEST_F(AnimatedSpriteTest, AStoppedSpriteWaitsOffThePass) {
  step();
  EXPECT_EQ(tree_.get_pass_node_count(NodeCallback::PROCESS), 0u);
  sprite_->play("walk");
  // Playing puts the sprite back in the pass at once, before any step; after a stop, the count is
  // read once a step has run.
  EXPECT_EQ(tree_.get_pass_node_count(NodeCallback::PROCESS), 1u);
  step(2);
  EXPECT_EQ(sprite_->get_frame(), 2);
  sprite_->stop();
  step();
  EXPECT_EQ(tree_.get_pass_node_count(NodeCallback::PROCESS), 0u);
  // Without a name, play goes on with "walk" from the held frame 2, so the next step shows 3.
  sprite_->play();
  step();
  EXPECT_EQ(sprite_->get_frame(), 3);
}

TEST_F(AnimatedSpriteTest, StopHoldsTheFrameAndTimeScaleSlowsIt) {
  sprite_->play("walk");
  step();
  sprite_->stop();
  step(3);
  EXPECT_EQ(sprite_->get_frame(), 1);
  // At half speed a step is worth 0.0625 s, so it takes two to leave frame 1.
  Engine::set_time_scale(0.5);
  sprite_->play();
  step();
  EXPECT_EQ(sprite_->get_frame(), 1);
  step();
  EXPECT_EQ(sprite_->get_frame(), 2);
}

TEST_F(AnimatedSpriteTest, SwitchingAnimationStartsAtItsFirstFrame) {
  sprite_->play("walk");
  step(2);
  // Playing the animation that is already running does not restart it; only a different one begins
  // at frame 0.
  sprite_->play("walk");
  EXPECT_EQ(sprite_->get_frame(), 2);
  sprite_->play("die");
  EXPECT_EQ(sprite_->get_frame(), 0);
  EXPECT_EQ(sprite_->get_animation(), "die");
}
