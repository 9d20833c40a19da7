#include <gtest/gtest.h>

#include <cmath>

#include "physics_test_util.h"

using namespace engine;
using physics_test::World;

namespace {

class PhysicsMotionTest : public ::testing::Test {
 protected:
  void SetUp() override { Engine::set_time_scale(1.0); }
  void TearDown() override { Engine::set_time_scale(1.0); }
  World w;
};

constexpr double kMargin = 0.08;

}  // namespace

// Wall spanning x 90..110; a ball of radius 10 running into it stops one margin short.
TEST_F(PhysicsMotionTest, HeadOnIntoAWallStopsAtTheSafeMargin) {
  w.wall({100, 0}, {10, 100});
  KinematicBody2D* ball = w.ball({0, 0});
  Vector2 left;
  for (int i = 0; i < 20; ++i) left = ball->move_and_slide({600, 0});
  EXPECT_NEAR(ball->get_position().x, 80.0 - kMargin, 1e-6);
  EXPECT_NEAR(ball->get_position().y, 0.0, 1e-9);
  EXPECT_NEAR(left.x, 0.0, 1e-9);
  EXPECT_EQ(ball->get_slide_count(), 1);
  EXPECT_NEAR(ball->get_slide_collision(0).normal.x, -1.0, 1e-9);
  EXPECT_EQ(ball->get_slide_collision(0).get_collider()->get_name(), "Wall");
}

TEST_F(PhysicsMotionTest, SlidesAlongAWallAtFortyFiveDegrees) {
  w.wall({100, 0}, {10, 1000});
  KinematicBody2D* ball = w.ball({0, 0});
  Vector2 left;
  const int steps = 30;
  for (int i = 0; i < steps; ++i) left = ball->move_and_slide({600, 600});
  // Every step keeps its full 10 px along y; x stops at the wall.
  EXPECT_NEAR(ball->get_position().x, 80.0 - kMargin, 1e-6);
  EXPECT_NEAR(ball->get_position().y, 10.0 * steps, 1e-6);
  EXPECT_NEAR(left.x, 0.0, 1e-9);
  EXPECT_NEAR(left.y, 600.0, 1e-9);
}

TEST_F(PhysicsMotionTest, SlidesAcrossTheSeamOfTwoWallPieces) {
  w.wall({100, -50}, {10, 50});
  w.wall({100, 50}, {10, 50});
  KinematicBody2D* ball = w.ball({80.0 - kMargin, -80});
  for (int i = 0; i < 16; ++i) ball->move_and_slide({30, 600});
  EXPECT_NEAR(ball->get_position().y, -80 + 160.0, 1e-6);
  EXPECT_NEAR(ball->get_position().x, 80.0 - kMargin, 1e-6);
}

TEST_F(PhysicsMotionTest, StopsInACorner) {
  w.wall({100, 0}, {10, 200});
  w.wall({0, 100}, {200, 10});
  KinematicBody2D* ball = w.ball({0, 0});
  Vector2 left;
  for (int i = 0; i < 30; ++i) left = ball->move_and_slide({600, 400});
  EXPECT_NEAR(ball->get_position().x, 80.0 - kMargin, 1e-6);
  EXPECT_NEAR(ball->get_position().y, 80.0 - kMargin, 1e-6);
  EXPECT_NEAR(left.length(), 0.0, 1e-9);
}

TEST_F(PhysicsMotionTest, TwoBodiesPushingEachOtherStopFaceToFace) {
  KinematicBody2D* a = w.ball({0, 0}, 10, "A");
  KinematicBody2D* b = w.ball({100, 0}, 10, "B");
  Vector2 va, vb;
  for (int i = 0; i < 30; ++i) {
    va = a->move_and_slide({300, 0});
    vb = b->move_and_slide({-300, 0});
  }
  const double gap = b->get_position().x - a->get_position().x;
  EXPECT_GE(gap, 20.0);
  EXPECT_LE(gap, 20.0 + 2 * kMargin + 1e-6);
  EXPECT_NEAR(va.x, 0.0, 1e-9);
  EXPECT_NEAR(vb.x, 0.0, 1e-9);
  EXPECT_EQ(a->get_slide_collision(0).get_collider(), b);
}

TEST_F(PhysicsMotionTest, BodiesSlideRoundEachOther) {
  KinematicBody2D* a = w.ball({0, 0}, 10, "A");
  w.ball({100, 5}, 10, "Still");
  for (int i = 0; i < 60; ++i) a->move_and_slide({300, 0});
  EXPECT_GT(a->get_position().x, 120.0);  // passed by
  EXPECT_LT(a->get_position().y, 0.0);    // on the side away from the other's centre
}

TEST_F(PhysicsMotionTest, TimeScaleShortensTheStep) {
  KinematicBody2D* ball = w.ball({0, 0});
  Engine::set_time_scale(0.4);
  for (int i = 0; i < 10; ++i) ball->move_and_slide({600, 0});
  EXPECT_NEAR(ball->get_position().x, 0.4 * 100.0, 1e-9);
  Engine::set_time_scale(1.0);
  for (int i = 0; i < 10; ++i) ball->move_and_slide({600, 0});
  EXPECT_NEAR(ball->get_position().x, 140.0, 1e-9);
}

TEST_F(PhysicsMotionTest, MaskDecidesWhatStopsTheBody) {
  StaticBody2D* wall = w.wall({100, 0}, {10, 100});
  wall->set_collision_layer(0);
  wall->set_collision_layer_bit(6, true);
  KinematicBody2D* ball = w.ball({0, 0});
  ball->set_collision_mask_bit(6, false);
  ball->set_collision_mask_bit(7, true);
  for (int i = 0; i < 20; ++i) ball->move_and_slide({600, 0});
  EXPECT_NEAR(ball->get_position().x, 200.0, 1e-9);  // walked through
  ball->set_position({0, 0});
  ball->set_collision_mask_bit(6, true);
  for (int i = 0; i < 20; ++i) ball->move_and_slide({600, 0});
  EXPECT_NEAR(ball->get_position().x, 80.0 - kMargin, 1e-6);
}

TEST_F(PhysicsMotionTest, TeleportAndExceptions) {
  KinematicBody2D* a = w.ball({0, 0}, 10, "A");
  KinematicBody2D* b = w.ball({500, 0}, 10, "B");
  b->set_position({40, 0});  // seen before the next motion, without any step
  for (int i = 0; i < 5; ++i) a->move_and_slide({600, 0});
  EXPECT_NEAR(a->get_position().x, 20.0 - kMargin, 1e-6);
  a->add_collision_exception_with(b);
  for (int i = 0; i < 5; ++i) a->move_and_slide({600, 0});
  EXPECT_NEAR(a->get_position().x, 70.0 - kMargin, 1e-6);
}

TEST_F(PhysicsMotionTest, MoveAndCollideReportsTheHit) {
  w.wall({100, 0}, {10, 100});
  KinematicBody2D* ball = w.ball({0, 0});
  EXPECT_TRUE(ball->test_move({100, 0}));
  EXPECT_EQ(ball->get_position(), Vector2(0, 0));
  EXPECT_FALSE(ball->move_and_collide({50, 0}).has_value());
  auto hit = ball->move_and_collide({50, 0});
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->travel.x, 30.0 - kMargin, 1e-6);
  EXPECT_NEAR(hit->remainder.x, 20.0 + kMargin, 1e-6);
  EXPECT_NEAR(hit->position.x, 90.0, 1e-6);
  EXPECT_NEAR(hit->normal.x, -1.0, 1e-9);
}

TEST_F(PhysicsMotionTest, OverlappingBodiesArePushedApart) {
  w.wall({100, 0}, {10, 100});
  KinematicBody2D* ball = w.ball({95, 0});  // deep inside the wall's left half
  ball->move_and_slide({0, 0.0001});
  EXPECT_LE(ball->get_position().x, 80.0 + 1e-6);
}

TEST_F(PhysicsMotionTest, RotatedAndPolygonShapesCollide) {
  auto body = std::make_unique<StaticBody2D>("Diamond");
  body->set_position({100, 0});
  body->set_rotation(PI / 4);
  body->create_child<CollisionShape2D>("Shape", std::make_shared<RectangleShape2D>(Vector2{10, 10}));
  w.world->add_child(std::move(body));
  KinematicBody2D* ball = w.ball({0, 0});
  for (int i = 0; i < 20; ++i) ball->move_and_slide({600, 0});
  EXPECT_NEAR(ball->get_position().x, 100 - 10 * std::sqrt(2.0) - 10 - kMargin, 1e-6);

  // A concave wall from a polygon: an L whose inner corner catches the ball.
  auto l_wall = std::make_unique<StaticBody2D>("L");
  l_wall->create_child<CollisionPolygon2D>(
      "Polygon", std::vector<Vector2>{{300, -100}, {320, -100}, {320, 100}, {200, 100}, {200, 80}, {300, 80}});
  w.world->add_child(std::move(l_wall));
  KinematicBody2D* other = w.ball({250, 0}, 10, "Other");
  for (int i = 0; i < 30; ++i) other->move_and_slide({600, 600});
  EXPECT_NEAR(other->get_position().x, 290 - kMargin, 1e-6);
  EXPECT_NEAR(other->get_position().y, 70 - kMargin, 1e-6);
}
