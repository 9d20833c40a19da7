#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/ui/control.h"
#include "physics_test_util.h"

using namespace engine;
using physics_test::World;

namespace {

// What a point query finds at `p`: the one body, or the one area, or nothing.
CollisionObject2D* only_hit_at(World& w, Vector2 p, bool areas) {
  PointQueryParameters2D q;
  q.position = p;
  q.collide_with_bodies = !areas;
  q.collide_with_areas = areas;
  const auto hits = w.space().intersect_point(q);
  return hits.size() == 1 ? hits[0].collider : nullptr;
}

// Under the world: Left at the origin holding a static body at (100, 0) with a circle shape
// node and a small area child at (0, 30) from it, and Right at (1000, 0).
struct Scene {
  World w;
  Node2D* left = w.world->create_child<Node2D>("Left");
  Node2D* right = w.world->create_child<Node2D>("Right");
  StaticBody2D* body = nullptr;
  CollisionShape2D* shape = nullptr;
  Area2D* sensor = nullptr;

  Scene() {
    right->set_position({1000, 0});
    auto made = std::make_unique<StaticBody2D>("Body");
    made->set_position({100, 0});
    shape = made->create_child<CollisionShape2D>("Shape", std::make_shared<CircleShape2D>(10));
    auto area = std::make_unique<Area2D>("Sensor");
    area->set_position({0, 30});
    area->create_child<CollisionShape2D>("Shape", std::make_shared<CircleShape2D>(5));
    sensor = made->add_child(std::move(area));
    body = left->add_child(std::move(made));
  }
  bool found_at(Vector2 p) { return only_hit_at(w, p, false) == body; }
  bool sensor_at(Vector2 p) { return only_hit_at(w, p, true) == sensor; }
};

struct MoveCase {
  const char* name;
  std::function<void(Scene&)> move;
  Vector2 now_at;
  Vector2 sensor_now_at;
  bool seen_at_once;  // without waiting for the step (the object re-joined the space)
};

class PhysicsTransformTable : public ::testing::TestWithParam<MoveCase> {};

}  // namespace

// Each move comes after a query of the same step: later queries of that step still see the
// old place (or the new one at once, when the move re-adds the object), and the step reads it.
TEST_P(PhysicsTransformTable, AMoveAfterAQueryIsReadByTheStep) {
  Scene s;
  s.w.tree.run_physics_step();
  ASSERT_TRUE(s.found_at({100, 0}));
  GetParam().move(s);
  EXPECT_EQ(s.found_at(GetParam().now_at), GetParam().seen_at_once);
  EXPECT_EQ(s.found_at({100, 0}), !GetParam().seen_at_once);
  s.w.tree.run_physics_step();
  EXPECT_TRUE(s.found_at(GetParam().now_at));
  EXPECT_FALSE(s.found_at({100, 0}));
  // The body's child area follows it (or stays, when only the body's shape node moved).
  EXPECT_TRUE(s.sensor_at(GetParam().sensor_now_at));
  // Nothing set since: the next steps keep it where it is.
  s.w.tree.run_physics_step();
  EXPECT_TRUE(s.found_at(GetParam().now_at));
  EXPECT_TRUE(s.sensor_at(GetParam().sensor_now_at));
}

INSTANTIATE_TEST_SUITE_P(
    Moves, PhysicsTransformTable,
    ::testing::Values(
        MoveCase{"BodyMoves", [](Scene& s) { s.body->set_position({200, 0}); }, {200, 0}, {200, 30}, false},
        MoveCase{"ParentMoves", [](Scene& s) { s.left->set_position({0, 300}); }, {100, 300}, {100, 330}, false},
        MoveCase{"GrandparentTurns", [](Scene& s) { s.w.world->set_rotation_degrees(90); }, {0, 100}, {-30, 100},
                 false},
        MoveCase{"ShapeNodeMoves", [](Scene& s) { s.shape->set_position({0, 50}); }, {100, 50}, {100, 30}, false},
        MoveCase{"Reparented", [](Scene& s) { s.right->add_child(s.left->remove_child(s.body)); }, {1100, 0},
                 {1100, 30}, true}),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

// A parent move seen by the space after a kinematic child moved on its own in the same step.
TEST(PhysicsTransformTest, ParentMoveAfterAMotionIsReadByTheStep) {
  World w;
  auto* holder = w.world->create_child<Node2D>("Holder");
  auto made = std::make_unique<KinematicBody2D>("Mover");
  made->create_child<CollisionShape2D>("Shape", std::make_shared<CircleShape2D>(10));
  KinematicBody2D* mover = holder->add_child(std::move(made));
  w.tree.run_physics_step();
  mover->move_and_collide({50, 0});
  holder->set_position({0, 400});
  w.tree.run_physics_step();
  PointQueryParameters2D q;
  q.position = {50, 400};
  const auto hits = w.space().intersect_point(q);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].collider, mover);
}

// A body under an interface item, whose moves carry no transform stamps: the step reads it
// again after each move of the item.
TEST(PhysicsTransformTest, ABodyUnderAControlFollowsItsMoves) {
  World w;
  auto* panel = w.world->create_child<Control>("Panel");
  auto made = std::make_unique<StaticBody2D>("Body");
  made->set_position({100, 0});
  made->create_child<CollisionShape2D>("Shape", std::make_shared<CircleShape2D>(10));
  StaticBody2D* body = panel->add_child(std::move(made));
  w.tree.run_physics_step();
  EXPECT_EQ(only_hit_at(w, {100, 0}, false), body);
  for (const Vector2 to : {Vector2{0, 200}, Vector2{300, 200}}) {
    panel->set_position(to);
    w.tree.run_physics_step();
    EXPECT_EQ(only_hit_at(w, to + Vector2{100, 0}, false), body);
    EXPECT_EQ(only_hit_at(w, {100, 0}, false), nullptr);
  }
}
