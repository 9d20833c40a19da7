#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/physics/shape_2d.h"
#include "engine/scene/engine_settings.h"
#include "engine/scene/scene_tree.h"
#include "game/battle/unit/hate_degree_system.h"
#include "game/battle/unit/ray_detect.h"
#include "game/battle/unit/terrain_constants.h"
#include "game/unit/bs_team_unit_node.h"

namespace sandtable {
namespace {

using engine::Vector2;

// The expected vectors are written with rounded decimals, hence the wide default tolerance. The
// name tells which table row failed.
void expect_near(Vector2 actual, Vector2 expected, const char* name, double tolerance = 0.05) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << name;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << name;
}

TEST(RayDetectFan, BuildsTheMiddleRayAndPairsFromCountAndLength) {
  struct Case {
    const char* name;
    int count;
    int length;
    std::vector<Vector2> rays;
  };
  // The number of rays is 1 + 2 * (count / 2) in whole numbers, so 2 and 3 both give three rays
  // and 6 gives seven. In the rows built from parameters the middle ray is 1.3 times the length:
  // 15 gives 19.5 and 25 gives 32.5. The default fan keeps a middle ray of 15.
  const Case cases[] = {
      {"unit default", 2, 15, {{15, 0}, {2, 7}, {2, -7}}},
      {"odd count builds one pair", 3, 15, {{19.5, 0}, {2, 7}, {2, -7}}},
      {"three pairs", 6, 25, {{32.5, 0}, {12.5, 8.5}, {12.5, -8.5}, {4, 12}, {4, -12}, {-4.5, 8.5}, {-4.5, -8.5}}},
  };
  for (const Case& c : cases) {
    RayDetect detect;
    if (c.count == 2) {
      detect.create_ray_list();
    } else {
      detect.create_ray_list_by_param(c.count, c.length);
    }
    ASSERT_EQ(detect.get_real_ray_count(), static_cast<int>(c.rays.size())) << c.name;
    // The order is part of the contract: the middle ray first, then pairs with the positive y
    // before the negative. The danger list in the steering test uses the same indices.
    for (size_t i = 0; i < c.rays.size(); ++i) expect_near(detect.get_ray_vector_list()[i], c.rays[i], c.name);
    EXPECT_EQ(detect.get_child_count(), static_cast<int>(c.rays.size())) << c.name;
  }
}

TEST(RayDetectSteering, FollowsTheEightRowTable) {
  struct Case {
    const char* name;
    std::vector<int> danger;
    double degrees;
  };
  // Most angles are the direction of the sum of the free rays (15, 0), (2, 7) and (2, -7). With
  // the positive ray in danger that is (17, -7), or -22.38 degrees. If just the middle is blocked,
  // the sum (4, 0) would lead straight into the obstacle, so the positive ray's 74.05 is expected
  // instead. With no ray free the unit turns by 90.
  const Case cases[] = {
      {"none", {0, 0, 0}, 0.0},        {"middle", {1, 0, 0}, 74.05},     {"positive", {0, 1, 0}, -22.38},
      {"negative", {0, 0, 1}, 22.38},  {"middle and positive", {1, 1, 0}, -74.05},
      {"middle and negative", {1, 0, 1}, 74.05}, {"both sides", {0, 1, 1}, 0.0}, {"all", {1, 1, 1}, 90.0},
  };
  RayDetect detect;
  detect.create_ray_list();
  detect.launch();
  for (const Case& c : cases) {
    detect.set_danger_list_for_test(c.danger);
    const Vector2 direction = detect.get_origin_direction();
    EXPECT_NEAR(direction.angle() * 180.0 / M_PI, c.degrees, 0.05) << c.name;
    EXPECT_NEAR(direction.length(), 1.0, 1e-9) << c.name;
  }
  detect.delaunch();
  // The last row left all three rays in danger, so getting (1, 0) shows that a stopped detector no
  // longer looks at the list.
  expect_near(detect.get_origin_direction(), {1, 0}, "stopped");
}

class RayDetectInTree : public ::testing::Test {
 protected:
  // The time scale is global to the engine. Resetting it here also covers a test that ends early
  // at a failed ASSERT.
  void TearDown() override { engine::Engine::set_time_scale(1.0); }

  RayDetect& add_detect() {
    // The tree owns the detector, and detect_ merely points to it. This must run before
    // steps_to_refresh, which reads detect_.
    detect_ = tree_.get_root()->add_child(std::make_unique<RayDetect>());
    detect_->create_ray_list();
    return *detect_;
  }
  // Steps until the first refresh; returns the steps taken.
  int steps_to_refresh() {
    for (int n = 1; n <= 1000; ++n) {
      tree_.advance_frame(1.0 / 60.0);
      // The direction is the zero vector until the first refresh and has length 1 afterwards, so
      // any other value marks the refresh. This works once per detector, as the direction does not
      // return to zero.
      if (detect_->get_direction(0.0) != Vector2()) return n;
    }
    return -1;
  }

  engine::SceneTree tree_;
  RayDetect* detect_ = nullptr;
};

TEST_F(RayDetectInTree, ZeroUntilTheFirstRefreshThenStraightAhead) {
  RayDetect& detect = add_detect();
  EXPECT_EQ(detect.get_direction(1.0), Vector2());
  detect.launch();
  EXPECT_LE(steps_to_refresh(), 10);
  // The stored direction is relative to the heading: (1, 0) turned by a quarter circle becomes (0,
  // 1).
  expect_near(detect.get_direction(M_PI / 2), {0, 1}, "turned by the heading");
}

TEST_F(RayDetectInTree, RefreshesEvery25StepsInSlowTime) {
  // The interval stretches with slow time: 10 steps at normal speed become 10 / 0.4 = 25.
  engine::Engine::set_time_scale(0.4);
  RayDetect& detect = add_detect();
  detect.launch();
  ASSERT_GT(steps_to_refresh(), 0);
  std::vector<int64_t> counters;
  detect.direction_refreshed.connect([&](Vector2) { counters.push_back(detect.get_counter()); });
  for (int i = 0; i < 100; ++i) tree_.advance_frame(1.0 / 60.0);
  // Any 100 steps in a row contain exactly four multiples of 25, so the count does not depend on
  // where the first refresh fell.
  ASSERT_EQ(counters.size(), 4u);
  for (int64_t counter : counters) EXPECT_EQ(counter % 25, 0);
}

TEST_F(RayDetectInTree, DelaunchKeepsTheLastDirection) {
  auto* post = tree_.get_root()->create_child<engine::StaticBody2D>("Post");
  // A circle of radius 2 at x = 12 covers 10 to 14 on the middle ray, which is 15 long, and stays
  // clear of the side rays. The detector then steers along (2, 7), whose unit vector has y = 0.96,
  // above the 0.9 checked below.
  post->set_position({12, 0});
  post->create_child<engine::CollisionShape2D>("CollisionShape2D", std::make_shared<engine::CircleShape2D>(2.0));
  RayDetect& detect = add_detect();
  detect.launch();
  ASSERT_GT(steps_to_refresh(), 0);
  const Vector2 blocked = detect.get_direction(0.0);
  detect.delaunch();
  post->queue_free();
  // Thirty steps would hold three refreshes if the detector were still running, and with the post
  // gone they would point straight ahead.
  for (int i = 0; i < 30; ++i) tree_.advance_frame(1.0 / 60.0);
  EXPECT_EQ(detect.get_direction(0.0), blocked);
  EXPECT_GT(blocked.y, 0.9);
}

// Stops the detector from a physics callback that runs after its own, once armed.
class Stopper : public engine::Node {
 public:
  explicit Stopper(RayDetect& detect) : Node("Stopper"), detect_(detect) {}
  void _physics_process(double) override {
    // At normal speed a refresh falls due when the counter reaches a multiple of 10. Stopping in
    // that same step, after the detector's own callback, leaves the refresh scheduled but the
    // detector already stopped.
    if (armed && detect_.is_launch() && detect_.get_counter() % 10 == 0) detect_.delaunch();
  }
  bool armed = false;

 private:
  RayDetect& detect_;
};

TEST_F(RayDetectInTree, ARefreshScheduledBeforeDelaunchGoesStraight) {
  auto* post = tree_.get_root()->create_child<engine::StaticBody2D>("Post");
  post->set_position({12, 0});
  post->create_child<engine::CollisionShape2D>("CollisionShape2D", std::make_shared<engine::CircleShape2D>(2.0));
  RayDetect& detect = add_detect();
  // Added after the detector so that its physics callback comes second. It stays unarmed until the
  // first refresh has passed, which has to see the post.
  auto* stopper = tree_.get_root()->add_child(std::make_unique<Stopper>(detect));
  detect.launch();
  ASSERT_GT(steps_to_refresh(), 0);
  EXPECT_NEAR(detect.get_direction(0.0).angle() * 180.0 / M_PI, 74.05, 0.05);  // the post blocks the middle ray
  stopper->armed = true;
  for (int i = 0; i < 10; ++i) tree_.advance_frame(1.0 / 60.0);
  EXPECT_FALSE(detect.is_launch());
  // Unlike a stop between refreshes, which keeps the last direction, the pending refresh still
  // runs here and replaces 74.05 degrees with straight ahead.
  expect_near(detect.get_direction(0.0), {1, 0}, "late refresh");
}

TEST(Terrain, ForestRowAndAreaNames) {
  const auto forest = TerrainUtils::get_terrain_effect_json(TerrainConstants::TERRAIN_TYPE_ENUM::FOREST);
  ASSERT_EQ(forest.size(), 2u);
  EXPECT_EQ(forest[0].member, "infantry_speed_multiple");
  EXPECT_DOUBLE_EQ(forest[0].value, 0.9);
  EXPECT_EQ(forest[1].member, "cavalry_speed_multiple");
  EXPECT_DOUBLE_EQ(forest[1].value, 0.65);
  EXPECT_TRUE(TerrainUtils::get_terrain_effect_json(TerrainConstants::TERRAIN_TYPE_ENUM::COMMON).empty());
  // The name has to begin with "forest" in any mix of case, and anything may follow. "FORES" is
  // too short and "xFOREST" does not begin with it.
  for (const char* name : {"FOREST", "forest2", "FoReSt_north"}) EXPECT_TRUE(TerrainUtils::is_forest_area_name(name)) << name;
  for (const char* name : {"FORES", "Lake", "xFOREST"}) EXPECT_FALSE(TerrainUtils::is_forest_area_name(name)) << name;
}

// A unit that only owns a hate-degree system: a target and the switches it is ordered.
class FakeHateUnit : public engine::Node2D, public BSTeamUnitNode, public HateDegreeOwner {
 public:
  FakeHateUnit() : Node2D("FakeHateUnit") {
    // The system becomes a child of the unit, which owns it, and init_data makes the same unit the
    // one it questions and gives orders to.
    hate = add_child(std::make_unique<HateDegreeSystem>());
    hate->init_data(this);
  }
  UnitConstant::BIOLOGY_TYPE_ENUM::Value get_biology_type() const override { return UnitConstant::BIOLOGY_TYPE_ENUM::SOLDIER; }
  UnitConstant::LIVING_STATUS_ENUM::Value get_living_status() const override { return living; }
  const std::shared_ptr<UnitAttributeValues>& get_values() const override { return values; }
  UnitConstant::GROUP_TYPE_ENUM::Value get_group_type() const override { return UnitConstant::GROUP_TYPE_ENUM::ENEMY; }
  UnitConstant::MACHINE_WORKER_STATUS_ENUM::Value get_machine_worker_status() const override {
    return UnitConstant::MACHINE_WORKER_STATUS_ENUM::NO_WORK;
  }
  bool get_is_has_remote_weapon() const override { return false; }
  engine::Node2D* get_hate_attack_target() const override { return target.get(); }
  // Keeps a record of each order, so a test can tell one switch from several, and takes the
  // shooter as the new target.
  void change_attack_target_bo_hate(engine::Node2D* shooter) override {
    switched_to.push_back(shooter);
    target = shooter;
  }

  HateDegreeSystem* hate = nullptr;
  engine::Ref<engine::Node2D> target;
  std::vector<engine::Node2D*> switched_to;
  UnitConstant::LIVING_STATUS_ENUM::Value living = UnitConstant::LIVING_STATUS_ENUM::LIVING;
  std::shared_ptr<UnitAttributeValues> values = std::make_shared<UnitAttributeValues>();
};

TEST(HateDegree, HitSequences) {
  // Events: 'h' missile hit by shooter (index), 'm' melee reset, 'd' target moves to distance,
  // 'n' target dropped, 'k' shooter dies, 'f' shooter freed.
  struct Event {
    char kind;
    int value;
  };
  struct Case {
    const char* name;
    bool started;
    double start_distance;
    std::vector<Event> events;
    int switched_to;  // shooter index, -1 none
    bool hate_attack;
  };
  // The first hit stores the squared distance to the target, and a later hit switches if the
  // distance has grown. From 100 to 300 that is 10000 against 90000, so the second shooter is
  // attacked; an equal distance does nothing. A melee reset forgets the first hit, so the hit at
  // 300 merely sets a new baseline. Without a target the baseline is 0, and even a distance of 10
  // counts as growth.
  const Case cases[] = {
      {"not charging", false, 100, {{'h', 0}, {'d', 300}, {'h', 0}}, -1, false},
      {"one hit", true, 100, {{'h', 0}}, -1, false},
      {"growing distance", true, 100, {{'h', 0}, {'d', 300}, {'h', 1}}, 1, true},
      {"equal distance", true, 100, {{'h', 0}, {'h', 1}}, -1, false},
      {"melee between", true, 100, {{'h', 0}, {'m', 0}, {'d', 300}, {'h', 1}}, -1, false},
      {"no target at first hit", true, -1, {{'h', 0}, {'d', 10}, {'h', 1}}, 1, true},
      {"latest living shooter", true, 100, {{'h', 0}, {'k', 1}, {'d', 300}, {'h', 1}}, 0, true},
      // The second arrow's shooter fell while it flew; the first was freed since.
      {"all shooters gone", true, 100, {{'h', 0}, {'f', 0}, {'k', 1}, {'d', 300}, {'h', 1}}, -1, true},
  };
  for (const Case& c : cases) {
    engine::SceneTree tree;
    auto* unit = tree.get_root()->add_child(std::make_unique<FakeHateUnit>());
    auto* target = tree.get_root()->create_child<engine::Node2D>("Target");
    std::vector<FakeHateUnit*> shooters;
    for (int i = 0; i < 2; ++i) shooters.push_back(tree.get_root()->add_child(std::make_unique<FakeHateUnit>()));
    // The unit stands at the origin, so the target's x is the distance. A negative start leaves
    // the unit without a target until a 'd' event gives it one.
    if (c.start_distance >= 0) {
      target->set_position({c.start_distance, 0});
      unit->target = target;
    }
    if (c.started) unit->hate->start();
    for (const Event& e : c.events) {
      switch (e.kind) {
        case 'h': unit->hate->add_hate_unit(shooters[static_cast<size_t>(e.value)]); break;
        case 'm': unit->hate->reset_and_stop(); unit->hate->start(); break;
        case 'd': target->set_position({static_cast<double>(e.value), 0}); unit->target = target; break;
        case 'k': shooters[static_cast<size_t>(e.value)]->living = UnitConstant::LIVING_STATUS_ENUM::DEATH; break;
        // The node goes away when the frame is advanced. Its entry in shooters must not be used by
        // a later event of that row.
        case 'f': shooters[static_cast<size_t>(e.value)]->queue_free(); tree.advance_frame(1.0 / 60.0); break;
      }
    }
    if (c.switched_to < 0) {
      EXPECT_TRUE(unit->switched_to.empty()) << c.name;
    } else {
      ASSERT_EQ(unit->switched_to.size(), 1u) << c.name;
      EXPECT_EQ(unit->switched_to[0], shooters[static_cast<size_t>(c.switched_to)]) << c.name;
    }
    EXPECT_EQ(unit->hate->is_hate_attack, c.hate_attack) << c.name;
    // A hate attack ends the run even when no living shooter was left to switch to, as in the last
    // row.
    if (c.hate_attack) {
      EXPECT_FALSE(unit->hate->is_run()) << c.name;
    }
  }
}

TEST(HateDegree, FirstHitWithoutTargetSetsABaselineOfZero) {
  engine::SceneTree tree;
  auto* unit = tree.get_root()->add_child(std::make_unique<FakeHateUnit>());
  auto* shooter = tree.get_root()->add_child(std::make_unique<FakeHateUnit>());
  unit->hate->start();
  unit->hate->add_hate_unit(shooter);
  EXPECT_EQ(unit->hate->get_pre_attack_distance_square(), 0.0);
  unit->hate->add_hate_unit(shooter);
  EXPECT_EQ(unit->hate->get_hate_value(), 0);  // no target: neither count nor baseline change
  // The same shooter hit twice and is held twice: entries are counted per hit, not per shooter.
  EXPECT_EQ(unit->hate->get_hate_unit_count(), 2u);
}

}  // namespace
}  // namespace sandtable
