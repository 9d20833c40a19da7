/*
 * Checks how position, rotation, scale and z index combine from parent to child, and that the
 * global setter and the converters undo that correctly. Most tests use a three-level tree whose
 * quarter turn and mirroring keep the expected numbers easy to work out by hand. The tree is built
 * anew for each test, so a test may move its nodes freely.
 */
#include <gtest/gtest.h>

#include "engine/render/node2d.h"
#include "engine/scene/scene_tree.h"

using namespace engine;

namespace {

// Compares with a tolerance, because the sine and cosine of a quarter turn are not exact in
// floating point.
void expect_near(Vector2 actual, Vector2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-9);
  EXPECT_NEAR(actual.y, expected.y, 1e-9);
}

// root → Arm (at (100, 50), turned 90°, scale 2) → Hand (at (10, 0), mirrored vertically) → Tip (at (5, 5)).
class TransformTreeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    arm_ = tree_.get_root()->create_child<Node2D>("Arm");
    arm_->set_position({100, 50});
    arm_->set_rotation_degrees(90);
    arm_->set_scale({2, 2});
    hand_ = arm_->create_child<Node2D>("Hand");
    hand_->set_position({10, 0});
    hand_->set_scale({1, -1});
    tip_ = hand_->create_child<Node2D>("Tip");
    tip_->set_position({5, 5});
  }
  SceneTree tree_;
  Node2D* arm_ = nullptr;
  Node2D* hand_ = nullptr;
  Node2D* tip_ = nullptr;
};

}  // namespace

TEST_F(TransformTreeTest, GlobalPositionsComposeParentTransforms) {
  // Hand maps (u, v) to (100 + 2v, 70 + 2u) on the canvas.
  expect_near(hand_->get_global_position(), {100, 70});
  // Arm maps (x, y) to (100 - 2y, 50 + 2x) and Hand maps (u, v) to (10 + u, -v) in Arm. Tip at (5,
  // 5) is thus (15, -5) in Arm and (110, 80) on the canvas.
  expect_near(tip_->get_global_position(), {110, 80});
  expect_near(hand_->to_global({1, 0}), {100, 72});
  expect_near(hand_->to_global({0, 1}), {102, 70});
  EXPECT_NEAR(hand_->get_global_rotation(), PI / 2, 1e-9);
  // The mirroring stays visible as a negative y scale.
  expect_near(hand_->get_global_transform().get_scale(), {2, -2});
}

TEST_F(TransformTreeTest, ToLocalUndoesToGlobal) {
  for (const Vector2 p : {Vector2{0, 0}, Vector2{3, -7}, Vector2{-120.5, 44.25}}) {
    expect_near(tip_->to_local(tip_->to_global(p)), p);
    expect_near(hand_->to_global(hand_->to_local(p)), p);
  }
  expect_near(tip_->to_local({110, 80}), {0, 0});
}

TEST_F(TransformTreeTest, SettingGlobalPositionSolvesForTheLocalOne) {
  tip_->set_global_position({0, 0});
  expect_near(tip_->get_global_position(), {0, 0});
  // Solves 100 + 2v = 0 and 70 + 2u = 0 in Hand's space: u = -35, v = -50.
  expect_near(tip_->get_position(), {-35, -50});
}

TEST_F(TransformTreeTest, APlainNodeStartsTheCanvasAgain) {
  Node* group = arm_->create_child<Node>("Group");
  auto* loose = group->create_child<Node2D>("Loose");
  loose->set_position({1, 1});
  // Group has no transform to pass on, so Arm's is not applied; with it the point would be (98,
  // 52).
  expect_near(loose->get_global_position(), {1, 1});
}

TEST_F(TransformTreeTest, LookAtTurnsTheXAxisToThePoint) {
  Node2D* eye = tree_.get_root()->create_child<Node2D>("Eye");
  eye->set_position({10, 10});
  eye->look_at({10, 50});
  // The point lies straight along +y from the eye, which is a quarter turn from the x axis.
  EXPECT_NEAR(eye->get_global_rotation(), PI / 2, 1e-9);
}

TEST_F(TransformTreeTest, RelativeZAddsUpTheTree) {
  arm_->set_z_index(2);
  hand_->set_z_index(3);
  tip_->set_z_index(-1);
  // 2 + 3 - 1 = 4. Once Hand is absolute, Arm's 2 drops out for Hand and everything below it,
  // which leaves Tip at 3 - 1 = 2.
  EXPECT_EQ(tip_->get_effective_z_index(), 4);
  hand_->set_z_as_relative(false);
  EXPECT_EQ(hand_->get_effective_z_index(), 3);
  EXPECT_EQ(tip_->get_effective_z_index(), 2);
}
