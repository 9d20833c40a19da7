/*
 * Checks that RemoteTransform2D hands its global position and rotation to the node named by its
 * path. The target sits under a moved and turned parent, so copying local values would give a
 * wrong place. Each physics step the Driver moves the Machine, and the post with it; the tests
 * then compare the post with the driven node.
 */
#include <gtest/gtest.h>

#include "engine/render/remote_transform2d.h"
#include "engine/scene/scene_tree.h"

using namespace engine;

namespace {

// Turns and moves its parent every physics step; it comes after the post in tree order,
// so a post that passed its transform during the node pass would lag a step behind.
class Driver : public Node {
 public:
  Driver() : Node("Driver") {}
  // Translation is along the parent's axes, so the machine's turning does not bend its path: two
  // steps put it at (2, 0).
  void _physics_process(double /*delta*/) override {
    auto* machine = static_cast<Node2D*>(get_parent());
    machine->translate({1, 0});
    machine->rotate(deg2rad(10));
  }
};

// root → Deck (at (100, 100), turned 90°) → Crew; root → Machine → Post (at (10, 0)), Driver.
class RemoteTransformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Node2D* deck = tree_.get_root()->create_child<Node2D>("Deck");
    deck->set_position({100, 100});
    deck->set_rotation_degrees(90);
    crew_ = deck->create_child<Node2D>("Crew");
    crew_->set_scale({2, 2});
    machine_ = tree_.get_root()->create_child<Node2D>("Machine");
    post_ = machine_->create_child<RemoteTransform2D>();
    post_->set_position({10, 0});
    // Relative to the post: one step up is Machine, two are the root.
    post_->set_remote_path("../../Deck/Crew");
    machine_->create_child<Driver>();
  }

  // A false argument demands that the two differ, not merely that they may.
  void expect_follows(bool position, bool rotation) {
    const Vector2 at = crew_->get_global_position();
    const Vector2 post_at = post_->get_global_position();
    EXPECT_EQ(position, std::abs(at.x - post_at.x) < 1e-9 && std::abs(at.y - post_at.y) < 1e-9);
    // The remainder brings the difference to the nearest multiple of a full turn, so angles a
    // whole turn apart count as equal.
    const double turn = std::remainder(crew_->get_global_rotation() - post_->get_global_rotation(), TAU);
    EXPECT_EQ(rotation, std::abs(turn) < 1e-9);
  }

  SceneTree tree_;
  Node2D* crew_ = nullptr;
  Node2D* machine_ = nullptr;
  RemoteTransform2D* post_ = nullptr;
};

}  // namespace

TEST_F(RemoteTransformTest, TheDrivenNodeTakesTheGlobalPositionAndRotationAfterEachStep) {
  tree_.run_physics_step();
  expect_follows(true, true);
  tree_.run_physics_step();
  expect_follows(true, true);
  // After two steps the machine is at (2, 0) and turned by 20°, with the post 10 units out along
  // its x axis.
  EXPECT_NEAR(post_->get_global_position().x, 2 + 10 * std::cos(deg2rad(20)), 1e-9);
  EXPECT_EQ(crew_->get_scale(), Vector2(2, 2));  // the scale is its own
}

TEST_F(RemoteTransformTest, PositionAndRotationSwitchApart) {
  post_->set_update_rotation(false);
  tree_.run_physics_step();
  expect_follows(true, false);

  post_->set_update_rotation(true);
  post_->set_update_position(false);
  // Read before the step, because the post moves on while the target must stay.
  const Vector2 kept = crew_->get_global_position();
  tree_.run_physics_step();
  expect_follows(false, true);
  EXPECT_NEAR(crew_->get_global_position().x, kept.x, 1e-9);
}

TEST_F(RemoteTransformTest, PausedPostsHoldAndAMissingTargetIsHarmless) {
  tree_.set_pause(true);
  tree_.run_physics_step();
  // Had the post run, the crew would hold the local position (-100, 90), which is global (10, 0)
  // seen from the turned deck.
  EXPECT_EQ(crew_->get_position(), Vector2());
  post_->set_pause_mode(PauseMode::PROCESS);
  machine_->set_pause_mode(PauseMode::PROCESS);
  tree_.run_physics_step();
  expect_follows(true, true);

  // Once the queue is deleted, crew_ points to a destroyed node, so nothing below may use it or
  // call expect_follows.
  crew_->queue_free();
  tree_.delete_queued();
  tree_.run_physics_step();  // nothing to drive
  Node2D* flag = tree_.get_root()->create_child<Node2D>("Flag");
  post_->set_remote_path("/root/Flag");
  // Applies the transform at once, without a physics step.
  post_->force_update();
  EXPECT_EQ(flag->get_global_position(), post_->get_global_position());
}
