/*
 * Checks what the battle map does to sight, flyers and walking: rain effects and sound, forest
 * areas, see-through trees that catch arrows, collision walls built from lines, and speed factors
 * in the wood. Some tests load the whole forest map; others build one object and emit its area
 * signals directly, which needs no physics. Tests of chance use many flyers and accept a band
 * around fifteen in a hundred. Weather and time speed are shared global state, so the rain flag is
 * set before a map is loaded and the time scale is put back afterwards.
 */
#include "battle_object_fixture.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/physics_body_2d.h"
#include "game/battle/object/bs_map_forest200001.h"
#include "game/battle/unit/debuff_tag.h"
#include "game/battle/object/frame_animation_rect.h"
#include "game/battle/object/line_to_static.h"
#include "game/battle/object/map_objects.h"

namespace sandtable {
namespace {

using test_support::BattleObjectTest;
using test_support::kFootSoldier;
using test_support::kRider;
using Group = UnitConstant::GROUP_TYPE_ENUM::Value;

class MapTest : public BattleObjectTest {
 protected:
  // The flag has to be set before the map is added, since the map shows its weather on loading and
  // the rain test checks it without a step in between.
  BSBaseMap* load_map(bool rain) {
    common().bs_is_rain = rain;
    return tree_->get_root()->add_child(engine::instance_scene_as<BSBaseMap>(BSMapForest200001::SCENE_PATH));
  }
};

TEST_F(MapTest, RainShowsPausesAndFollowsTheTimeScale) {
  for (const bool rain : {false, true}) {
    SCOPED_TRACE(rain);
    BSBaseMap* map = load_map(rain);
    engine::AudioStreamPlayer* sound = map->get_environment_audio_player();
    for (FrameAnimationRect* rect : {map->get_rain_effect(), map->get_splash_effect()}) {
      EXPECT_EQ(rect->is_visible(), rain);
      EXPECT_EQ(rect->get_size(), engine::Vector2(2000, 1200));
      const double x_scale = rect->get_scale().x;
      // The scale may be mirrored. At scale 2 the 2000-wide rect covers 4000; with -2 it grows to
      // the left, so it must start at x = 4000 to cover the same 0 to 4000.
      EXPECT_EQ(std::abs(x_scale), 2.0);
      EXPECT_EQ(rect->get_position().x, x_scale < 0 ? 4000.0 : 0.0);
    }
    EXPECT_EQ(sound->get_play_count(), rain ? 1u : 0u);
    map->pause(true);
    EXPECT_EQ(map->get_rain_effect()->is_paused(), rain);
    EXPECT_EQ(map->get_splash_effect()->is_paused(), rain);
    map->pause(false);
    EXPECT_FALSE(map->get_rain_effect()->is_paused());
    // Ending the pause starts the sound again, which makes the second play in rain. A dry map must
    // stay silent through the pause as well.
    EXPECT_EQ(sound->get_play_count(), rain ? 2u : 0u);
    TimeSpeedControl::instance().time_slow();
    // Slow time scales the animation from 15 frames a second to 6, a factor of 0.4.
    EXPECT_DOUBLE_EQ(map->get_rain_effect()->get_fps(), 6.0);
    EXPECT_DOUBLE_EQ(map->get_splash_effect()->get_fps(), 6.0);
    TimeSpeedControl::instance().time_normal();
    EXPECT_DOUBLE_EQ(map->get_rain_effect()->get_fps(), 15.0);
    map->queue_free();
    step();
  }
}

TEST_F(MapTest, ForestAreasAreTerrainChildrenNamedForestInAnyCase) {
  auto map = std::make_unique<BSBaseMap>("Map");
  // Built by hand with the named children a map looks up; they are attached before the map enters
  // the tree.
  map->add_child(std::make_unique<FrameAnimationRect>("SplashEffect", "", 1, 15));
  map->add_child(std::make_unique<FrameAnimationRect>("RainEffect", "", 1, 15));
  map->create_child<engine::AudioStreamPlayer>()->set_name("EnvironmentAudioPlayer");
  auto* terrain = map->create_child<engine::Node2D>("TerrainArea");
  // The match is on the beginning of the name, ignoring case. "FORES" is one letter short and
  // "Wood" does not match. The order of the children is kept.
  for (const char* name : {"FOREST1", "Wood", "forest_a", "FORES", "Forest"}) terrain->create_child<engine::Area2D>(name);
  BSBaseMap* loaded = tree_->get_root()->add_child(std::move(map));
  std::vector<std::string> names;
  for (engine::Area2D* area : loaded->get_forest_areas()) names.push_back(area->get_name());
  EXPECT_EQ(names, (std::vector<std::string>{"FOREST1", "forest_a", "Forest"}));
}

TEST_F(MapTest, ATreeStaysSeeThroughUntilTheLastUnitLeaves) {
  // This tree never enters the scene, so its signal handlers must already be connected by the
  // constructor.
  BaseBSTree tree("", "");
  engine::Area2D* crown = tree.get_lucency_area();
  for (int i = 0; i < 3; ++i) crown->area_entered.emit(nullptr);
  for (int i = 0; i < 2; ++i) {
    crown->area_exited.emit(nullptr);
    EXPECT_FLOAT_EQ(tree.get_modulate().a, 0.5f);
  }
  crown->area_exited.emit(nullptr);
  EXPECT_FLOAT_EQ(tree.get_modulate().a, 1.0f);
  // One exit more than there were entries. The count has to stop at 0: at -1, the next unit to
  // enter would bring it to 0 and the crown would stay opaque above it.
  crown->area_exited.emit(nullptr);
  EXPECT_EQ(tree.get_body_count(), 0);
  EXPECT_FLOAT_EQ(tree.get_modulate().a, 1.0f);
}

TEST_F(MapTest, ATreeCatchesAboutFifteenInAHundredFlyers) {
  auto* tree = tree_->get_root()->add_child(std::make_unique<BaseBSTree>("", ""));
  constexpr int kFlyers = 1000;
  for (int i = 0; i < kFlyers; ++i) {
    ParabolaFlyer02* flyer = make_flyer();
    flyer->init_data({0, 0}, {500, 0}, 10, {Group::ENEMY}, {}, i % 2 == 0);
    flyer->start();
    // Emitting the signal gives each flyer exactly one chance to be caught, without flying it.
    tree->get_flyer_check_area()->area_entered.emit(flyer->get_hit_box());
    // A caught flyer has stopped or is already being deleted. The others would fly on, so they are
    // freed here.
    if (!flyer->is_queued_for_deletion() && flyer->is_launch) flyer->queue_free();
  }
  step();
  const int stuck = tree->get_flyer_adhere_list()->get_child_count();
  // Half the flyers stick when caught; the others stop and fade.
  EXPECT_GT(stuck, kFlyers / 2 * 10 / 100);
  EXPECT_LT(stuck, kFlyers / 2 * 20 / 100);
  for (engine::Node* copy : tree->get_flyer_adhere_list()->get_children()) {
    EXPECT_FLOAT_EQ(dynamic_cast<engine::CanvasItem*>(copy)->get_modulate().a, 0.6f);
  }
}

TEST_F(MapTest, FlyersCrossingATreeAreCaughtAtAboutFifteenInAHundred) {
  auto* tree = tree_->get_root()->add_child(std::make_unique<BaseBSTree>("", ""));
  tree->set_position({500, 500});
  constexpr int kFlyers = 400;
  FlyerOverrides flat;
  flat.height_scale_scope = {0.0, 0.0};
  flat.precision_vector_scope = {{{0, 0}, {0, 0}}};
  for (int i = 0; i < kFlyers; ++i) {
    ParabolaFlyer02* flyer = make_flyer();
    flyer->init_data({200, 460}, {800, 460}, 10, {Group::ENEMY}, {}, true, 0, 1, {}, flat);
    flyer->start();
  }
  // The flyers now cross the crown by themselves and overlap it for several ticks. About 60 of 400
  // are expected, within 32 to 88; a new draw on each tick of overlap would catch far more.
  step(70);
  const int caught = tree->get_flyer_adhere_list()->get_child_count();
  EXPECT_GT(caught, kFlyers * 8 / 100);
  EXPECT_LT(caught, kFlyers * 22 / 100);
}

TEST_F(MapTest, AStraightTwoPointWallIsOnePolygonFourPixelsThickWithRoundEnds) {
  auto* wall = tree_->get_root()->add_child(std::make_unique<LineToStatic>());
  wall->create_static_body({{10, 10}, {110, 10}});
  ASSERT_EQ(wall->get_static_body()->get_child_count(), 1);
  auto* polygon = dynamic_cast<engine::CollisionPolygon2D*>(wall->get_static_body()->get_children()[0]);
  ASSERT_NE(polygon, nullptr);
  double low_x = 1e9, high_x = -1e9, low_y = 1e9, high_y = -1e9;
  for (engine::Vector2 p : polygon->get_polygon()) {
    low_x = std::min(low_x, p.x), high_x = std::max(high_x, p.x);
    low_y = std::min(low_y, p.y), high_y = std::max(high_y, p.y);
  }
  EXPECT_NEAR(high_y - low_y, 4.0, 0.01);
  // The points are 100 apart and each round end adds half the thickness: 100 + 2 + 2 = 104. The
  // tolerance is wider here because an arc made of points falls slightly short of the true circle.
  EXPECT_NEAR(high_x - low_x, 104.0, 0.2);
  // A plain rectangle has four corners; more than eight points show that the ends are really
  // rounded.
  EXPECT_GT(polygon->get_polygon().size(), 8u);
}

TEST_F(MapTest, UnitsWalkingThroughTheWoodGetForestThenWeatherFactors) {
  struct Case {
    const char* soldier;
    bool rain;
    double outside;
    double inside;
  };
  // Inside the wood the forest factor replaces the weather factor. A foot soldier in rain keeps
  // 0.9 there, where multiplying the two would give 0.81.
  for (const Case& c : {Case{kFootSoldier, false, 1.0, 0.9}, Case{kFootSoldier, true, 0.9, 0.9},
                        Case{kRider, true, 0.9, 0.65}}) {
    SCOPED_TRACE(c.soldier);
    BSBaseMap* map = load_map(c.rain);
    BSTeamUnit* unit = spawn(soldier(c.soldier), {1300, 1000});
    const auto factor = [&] {
      return unit->is_mounted() ? unit->cavalry_speed_multiple : unit->infantry_speed_multiple;
    };
    EXPECT_DOUBLE_EQ(factor(), c.outside);
    unit->set_walk_target({2400, 1000});
    double lowest = factor();
    // At most 40 seconds of ticks, so a unit that gets stuck ends the loop instead of hanging the
    // test.
    for (int t = 0; t < 60 * 40 && unit->get_global_position().x < 2350; ++t) {
      step();
      lowest = std::min(lowest, factor());
      if (unit->get_global_position().x > 1700 && unit->get_global_position().x < 1900) {
        ASSERT_DOUBLE_EQ(factor(), c.inside);
        ASSERT_TRUE(unit->get_debuff_tag()->is_visible());
      }
    }
    // Without this, a unit that never reached the wood would skip the checks in the loop
    // unnoticed.
    ASSERT_GT(unit->get_global_position().x, 2300);
    // The minimum over the whole walk also catches a wrong factor that lasts a single tick at the
    // edge of the wood.
    EXPECT_DOUBLE_EQ(lowest, c.inside);
    EXPECT_DOUBLE_EQ(factor(), c.outside);
    unit->queue_free();
    map->queue_free();
    step();
  }
}

}  // namespace
}  // namespace sandtable
