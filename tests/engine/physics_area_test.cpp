#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "physics_test_util.h"

using namespace engine;
using physics_test::World;

namespace {

class PhysicsAreaTest : public ::testing::Test {
 protected:
  void SetUp() override { Engine::set_time_scale(1.0); }

  void watch(Area2D* area) {
    const std::string name = area->get_name();
    area->body_entered.connect([this, name](PhysicsBody2D* b) { log.push_back(name + "+" + b->get_name()); });
    area->body_exited.connect([this, name](PhysicsBody2D* b) { log.push_back(name + "-" + b->get_name()); });
    area->area_entered.connect([this, name](Area2D* a) { log.push_back(name + "+" + a->get_name()); });
    area->area_exited.connect([this, name](Area2D* a) { log.push_back(name + "-" + a->get_name()); });
  }

  std::vector<std::string> log;  // before the world: the world's teardown still reports exits
  World w;
};

}  // namespace

TEST_F(PhysicsAreaTest, ScriptedWalkEntersAndLeavesInOrder) {
  Area2D* a = w.circle_area({100, 0}, 20, "A");
  Area2D* b = w.circle_area({135, 0}, 20, "B");  // overlaps A
  watch(a);
  watch(b);
  KinematicBody2D* walker = w.ball({0, 0}, 5, "Walker");
  std::vector<std::string> timeline;
  for (int x = 0; x <= 200; x += 10) {
    walker->set_position({static_cast<double>(x), 0});
    log.clear();
    w.tree.run_physics_step();
    for (const auto& e : log) timeline.push_back(std::to_string(x) + ":" + e);
  }
  // The areas see each other on the first step (A first: lower creation serial).
  const std::vector<std::string> expected = {"0:A+B",        "0:B+A",        "80:A+Walker",
                                             "120:B+Walker", "130:A-Walker", "160:B-Walker"};
  EXPECT_EQ(timeline, expected);
}

TEST_F(PhysicsAreaTest, OverlapListsAreThoseOfTheLastStepInCreationOrder) {
  Area2D* area = w.circle_area({0, 0}, 50, "Area");
  KinematicBody2D* second = w.ball({500, 0}, 5, "Second");
  KinematicBody2D* first = w.ball({500, 0}, 5, "First");  // created later
  second->set_position({10, 0});
  first->set_position({-10, 0});
  EXPECT_TRUE(area->get_overlapping_bodies().empty());  // not until a step
  w.tree.run_physics_step();
  auto bodies = area->get_overlapping_bodies();
  ASSERT_EQ(bodies.size(), 2u);
  EXPECT_EQ(bodies[0], second);
  EXPECT_EQ(bodies[1], first);
  EXPECT_TRUE(area->overlaps_body(first));
}

TEST_F(PhysicsAreaTest, ExitFiresWhenTheBodyIsFreed) {
  Area2D* area = w.circle_area({0, 0}, 50, "Area");
  watch(area);
  KinematicBody2D* body = w.ball({0, 0}, 5, "Body");
  w.tree.run_physics_step();
  EXPECT_EQ(log, std::vector<std::string>{"Area+Body"});
  log.clear();
  body->queue_free();
  EXPECT_TRUE(log.empty());
  w.tree.delete_queued();  // the body leaves the tree: the exit comes while it still exists
  EXPECT_EQ(log, std::vector<std::string>{"Area-Body"});
  EXPECT_TRUE(area->get_overlapping_bodies().empty());
  w.tree.run_physics_step();
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(PhysicsAreaTest, ExitFiresWhenTheShapeIsDisabledAndEnterWhenEnabled) {
  Area2D* area = w.circle_area({0, 0}, 50, "Area");
  watch(area);
  KinematicBody2D* body = w.ball({0, 0}, 5, "Body");
  w.tree.run_physics_step();
  auto* shape = body->get_node_as<CollisionShape2D>("CollisionShape2D");
  shape->set_disabled(true);
  EXPECT_EQ(log, std::vector<std::string>{"Area+Body"});  // overlaps are those of the last step
  w.tree.run_physics_step();
  EXPECT_EQ(log, (std::vector<std::string>{"Area+Body", "Area-Body"}));
  shape->set_disabled(false);
  w.tree.run_physics_step();
  EXPECT_EQ(log, (std::vector<std::string>{"Area+Body", "Area-Body", "Area+Body"}));
}

TEST_F(PhysicsAreaTest, MonitorableMonitoringAndAreaFree) {
  Area2D* watcher = w.circle_area({0, 0}, 50, "Watcher");
  Area2D* other = w.circle_area({10, 0}, 5, "Other");
  watch(watcher);
  watch(other);
  w.tree.run_physics_step();
  EXPECT_EQ(log, (std::vector<std::string>{"Watcher+Other", "Other+Watcher"}));
  log.clear();
  other->set_monitorable(false);
  w.tree.run_physics_step();
  EXPECT_EQ(log, std::vector<std::string>{"Watcher-Other"});
  log.clear();
  other->set_monitorable(true);
  w.tree.run_physics_step();
  EXPECT_EQ(log, std::vector<std::string>{"Watcher+Other"});
  log.clear();
  watcher->set_monitoring(false);  // reports its exits at once
  EXPECT_EQ(log, std::vector<std::string>{"Watcher-Other"});
  log.clear();
  watcher->set_monitoring(true);
  w.tree.run_physics_step();
  EXPECT_EQ(log, std::vector<std::string>{"Watcher+Other"});
  log.clear();
  // Freeing an area: its own exits first, then those of the areas that saw it.
  std::unique_ptr<Node> removed = w.world->remove_child(other);
  EXPECT_EQ(log, (std::vector<std::string>{"Other-Watcher", "Watcher-Other"}));
}

TEST_F(PhysicsAreaTest, ChangesMadeInACallbackWaitUntilTheCallbacksAreOver) {
  Area2D* first = w.circle_area({0, 0}, 50, "First");
  Area2D* second = w.circle_area({0, 0}, 50, "Second");
  watch(second);
  KinematicBody2D* body = w.ball({0, 0}, 5, "Body");
  auto* shape = body->get_node_as<CollisionShape2D>("CollisionShape2D");
  first->body_entered.connect([&](PhysicsBody2D*) {
    shape->set_disabled(true);
    EXPECT_FALSE(shape->is_disabled());  // deferred
    EXPECT_TRUE(w.space().is_locked());
  });
  w.tree.run_physics_step();
  EXPECT_TRUE(shape->is_disabled());
  // Second still saw the body in the same step, and loses it in the next.
  EXPECT_EQ(log, (std::vector<std::string>{"Second+First", "Second+Body"}));
  w.tree.run_physics_step();
  EXPECT_EQ(log, (std::vector<std::string>{"Second+First", "Second+Body", "Second-Body"}));
}

TEST_F(PhysicsAreaTest, LayersAndMasksFilterOverlaps) {
  Area2D* hurt = w.circle_area({0, 0}, 10, "Hurt");
  hurt->set_collision_layer(0);
  hurt->set_collision_layer_bit(4, true);
  hurt->set_collision_mask(0);
  watch(hurt);
  Area2D* arrow = w.circle_area({0, 0}, 2, "Arrow");
  arrow->set_collision_layer(0);
  arrow->set_collision_mask(0);
  w.tree.run_physics_step();
  EXPECT_TRUE(log.empty());
  arrow->set_collision_mask_bit(4, true);  // arming: now the hurt area sees it
  w.tree.run_physics_step();
  EXPECT_EQ(log, std::vector<std::string>{"Hurt+Arrow"});
}

TEST_F(PhysicsAreaTest, RadiusChangedAtRunTime) {
  Area2D* view = w.circle_area({0, 0}, 10, "View");
  watch(view);
  w.ball({50, 0}, 5, "Team");
  w.tree.run_physics_step();
  EXPECT_TRUE(log.empty());
  auto* shape = view->get_node_as<CollisionShape2D>("CollisionShape2D");
  std::static_pointer_cast<CircleShape2D>(shape->get_shape())->set_radius(60);
  w.tree.run_physics_step();
  EXPECT_EQ(log, std::vector<std::string>{"View+Team"});
}

// A shape set up before any space read it is free to change; one swapped in is read at once.
TEST_F(PhysicsAreaTest, ShapeSwappedInThenChangedIsSeenAtTheNextStep) {
  Area2D* view = w.circle_area({0, 0}, 10, "View");
  watch(view);
  w.ball({50, 0}, 5, "Team");
  w.tree.run_physics_step();
  ASSERT_TRUE(log.empty());
  const uint64_t before = Shape2D::get_global_version();
  auto wide = std::make_shared<CircleShape2D>(1.0);
  wide->set_radius(60);
  EXPECT_EQ(Shape2D::get_global_version(), before) << "no space holds a shape it never read";
  view->get_node_as<CollisionShape2D>("CollisionShape2D")->set_shape(wide);
  w.tree.run_physics_step();
  EXPECT_EQ(log, std::vector<std::string>{"View+Team"});
  wide->set_radius(20);
  EXPECT_GT(Shape2D::get_global_version(), before);
  w.tree.run_physics_step();
  EXPECT_EQ(log, (std::vector<std::string>{"View+Team", "View-Team"}));
}

TEST_F(PhysicsAreaTest, InactiveSpaceStopsAndPausedTreeKeepsStepping) {
  Area2D* area = w.circle_area({0, 0}, 50, "Area");
  watch(area);
  w.ball({0, 0}, 5, "Body");
  w.tree.set_pause(true);
  w.tree.run_physics_step();
  EXPECT_EQ(log, std::vector<std::string>{"Area+Body"});
  log.clear();
  w.space().set_active(false);
  area->set_position({1000, 0});
  w.tree.run_physics_step();
  EXPECT_TRUE(log.empty());
  w.space().set_active(true);
  w.tree.run_physics_step();
  EXPECT_EQ(log, std::vector<std::string>{"Area-Body"});
}

TEST_F(PhysicsAreaTest, FreeingAUnitReportsItsBodyAndItsHurtArea) {
  Area2D* forest = w.circle_area({0, 0}, 100, "Forest");
  watch(forest);
  KinematicBody2D* unit = w.ball({0, 0}, 10, "Unit");
  auto* hurt = unit->create_child<Area2D>("HurtBox");
  hurt->create_child<CollisionShape2D>("Shape", std::make_shared<CircleShape2D>(10));
  w.tree.run_physics_step();
  EXPECT_EQ(log, (std::vector<std::string>{"Forest+Unit", "Forest+HurtBox"}));
  log.clear();
  unit->queue_free();
  w.tree.delete_queued();  // children leave first
  EXPECT_EQ(log, (std::vector<std::string>{"Forest-HurtBox", "Forest-Unit"}));
}

namespace {

// A still area and a small body in it, both inside one cell of the body's grid, then one
// change that takes the body out of what the area sees.
struct StillAreaCase {
  const char* name;
  std::function<void(KinematicBody2D&)> change;
};

class StillAreaTable : public PhysicsAreaTest, public ::testing::WithParamInterface<StillAreaCase> {};

}  // namespace

TEST_P(StillAreaTable, AStillAreaSeesTheBodyLeaveAndComeBack) {
  Area2D* area = w.circle_area({16, 16}, 6, "Area");
  KinematicBody2D* ball = w.ball({16, 16}, 2, "Ball");
  watch(area);
  w.tree.run_physics_step();
  ASSERT_EQ(log, std::vector<std::string>{"Area+Ball"});
  log.clear();
  for (int i = 0; i < 3; ++i) w.tree.run_physics_step();
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(area->get_overlapping_bodies().size(), 1u);
  GetParam().change(*ball);
  w.tree.run_physics_step();
  EXPECT_EQ(log, std::vector<std::string>{"Area-Ball"});
  EXPECT_TRUE(area->get_overlapping_bodies().empty());
  // Back where it was, as it was: the area sees it enter again.
  log.clear();
  ball->set_position({16, 16});
  ball->set_collision_layer(1);
  ball->set_collision_mask(1);
  ball->get_shape_owner(0)->set_position({0, 0});
  ball->get_shape_owner(0)->set_disabled(false);
  w.tree.run_physics_step();
  EXPECT_EQ(log, std::vector<std::string>{"Area+Ball"});
}

INSTANTIATE_TEST_SUITE_P(
    Changes, StillAreaTable,
    ::testing::Values(StillAreaCase{"MovesOutWithinItsCell", [](KinematicBody2D& b) { b.set_position({28, 28}); }},
                      StillAreaCase{"ShapeNodeMovesOut",
                                    [](KinematicBody2D& b) { b.get_shape_owner(0)->set_position({12, 12}); }},
                      StillAreaCase{"SlidesOut", [](KinematicBody2D& b) { b.move_and_collide({12, 12}); }},
                      // The body's grid is left empty.
                      StillAreaCase{"ShapeDisabled",
                                    [](KinematicBody2D& b) { b.get_shape_owner(0)->set_disabled(true); }},
                      StillAreaCase{"LayerAndMaskLeave",
                                    [](KinematicBody2D& b) {
                                      b.set_collision_layer(2);
                                      b.set_collision_mask(2);
                                    }}),
    [](const ::testing::TestParamInfo<StillAreaCase>& info) { return std::string(info.param.name); });

// A unit's hurt box (a 7 x 14 rectangle under its body) is carried by the body's motion across
// cells: a point query finds it where it is right after each move, and a still sensor (8 x 8,
// centred at x = 150) sees it come and go when the boxes overlap, at x = 150 only.
TEST_F(PhysicsAreaTest, AHurtBoxCarriedByItsBodyIsMetWhereItIs) {
  auto sensor = std::make_unique<Area2D>("Sensor");
  Area2D* still = w.with_shape(std::move(sensor), {150, 0}, std::make_shared<RectangleShape2D>(Vector2{4, 4}));
  watch(still);
  KinematicBody2D* unit = w.ball({0, 0}, 5, "Unit");
  unit->set_collision_layer(4);  // the sensor sees only the hurt box
  unit->set_collision_mask(0);
  auto* hurt = unit->create_child<Area2D>("Hurt");
  hurt->create_child<CollisionShape2D>("Shape", std::make_shared<RectangleShape2D>(Vector2{3.5, 7}));
  w.tree.run_physics_step();
  std::vector<std::string> timeline;
  for (int k = 1; k <= 24; ++k) {
    unit->move_and_slide({600, 0});  // 10 px a step
    const double x = 10.0 * k;
    ASSERT_NEAR(unit->get_position().x, x, 1e-9);
    PointQueryParameters2D q;
    q.position = {x + 3, 6};
    q.collide_with_areas = true;
    q.collide_with_bodies = false;
    const auto hits = w.space().intersect_point(q);
    ASSERT_EQ(hits.size(), 1u) << "at x " << x;
    EXPECT_EQ(hits[0].collider, hurt) << "at x " << x;
    log.clear();
    w.tree.run_physics_step();
    for (const auto& e : log) timeline.push_back(std::to_string(k * 10) + ":" + e);
  }
  EXPECT_EQ(timeline, (std::vector<std::string>{"150:Sensor+Hurt", "160:Sensor-Hurt"}));
}

// Still areas are not looked at again unless a cell they cover changed. When an area made
// before them leaves, the later ones shift down the list of areas; each must still watch its
// own cells, so the last one sees a body that comes into it.
TEST_F(PhysicsAreaTest, StillAreasWatchTheirOwnCellsAfterAnEarlierAreaLeaves) {
  Area2D* first = w.circle_area({0, 0}, 8, "A");
  Area2D* middle = w.circle_area({200, 0}, 8, "B");
  Area2D* last = w.circle_area({400, 0}, 8, "C");
  watch(middle);
  watch(last);
  w.ball({400, 300}, 5, "Anchor");  // the bodies' cells span the field from the start
  KinematicBody2D* body = w.ball({1000, 0}, 5, "Body");
  w.tree.run_physics_step();
  w.tree.run_physics_step();
  first->queue_free();
  w.tree.delete_queued();
  w.tree.run_physics_step();
  EXPECT_TRUE(log.empty());
  body->set_position({400, 0});
  w.tree.run_physics_step();
  EXPECT_EQ(log, std::vector<std::string>{"C+Body"});
  EXPECT_TRUE(last->overlaps_body(body));
}
