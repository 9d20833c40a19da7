/*
 * Follows a flyer from its launch to its fading: the choice of landing point, the arc, the arming
 * of its hit box, the landing and its picture. init_data fixes the landing point, the arc and the
 * share of the path flown per tick, so accuracy, arc and speed changes are made before it; start
 * then launches the flyer, and physics steps move it until is_launch drops. Tests that need an
 * exact landing use a flyer without scatter, while the scatter itself is checked over many shots.
 */
#include <cmath>

#include "battle_object_fixture.h"
#include "engine/platform/resource_files.h"
#include "engine/render/texture.h"
#include "game/battle/unit/battle_collision_layers.h"
#include "game/equipment/weapon_utils.h"

namespace sandtable {
namespace {

using test_support::BattleObjectTest;
using Group = UnitConstant::GROUP_TYPE_ENUM::Value;

constexpr engine::Vector2 kLaunch{100, 1000};

TEST_F(BattleObjectTest, LandingAreaLeadsByMotionAndScattersByDistance) {
  struct Case {
    double distance;
    engine::Vector2 move;
    double accuracy;
    double lead;
    double half_extent;
  };
  // The half extent is 2 + 38 * distance / 800: 21 at 400, 40 at 800 and 59 at 1200, so it goes on
  // growing past 800. An accuracy below 1 divides it, 40 / 0.9 being about 44.4. The lead is the
  // full motion at 800 and nothing at 0 or 0.5.
  const Case cases[] = {
      {800, {50, 0}, 1.0, 50, 40},   {400, {0, 0}, 1.0, 0, 21},     {0, {50, 0}, 1.0, 0, 2},
      {0.5, {50, 0}, 1.0, 0, 2.0 + 0.5 * 38 / 800}, {1200, {0, 0}, 1.0, 0, 59},
      {800, {0, 0}, 0.9, 0, 40 / 0.9}, {800, {0, 0}, 0.81, 0, 40 / 0.81},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    const engine::Vector2 aim = kLaunch + engine::Vector2(c.distance, 0);
    double widest = 0.0;
    // No shot may leave the square, and the widest must come within a tenth of its edge, so
    // scatter that is too wide or too narrow fails.
    for (int shot = 0; shot < 300; ++shot) {
      ParabolaFlyer02* flyer = make_flyer();
      if (c.accuracy != 1.0) flyer->update_precision_vector_scope(c.accuracy);
      flyer->init_data(kLaunch, aim, 10, {Group::ENEMY}, c.move, true);
      const engine::Vector2 off = flyer->to_position - (aim + engine::Vector2(c.lead, 0));
      ASSERT_LE(std::abs(off.x), c.half_extent + 1e-9);
      ASSERT_LE(std::abs(off.y), c.half_extent + 1e-9);
      widest = std::max({widest, std::abs(off.x), std::abs(off.y)});
      flyer->queue_free();
    }
    EXPECT_GT(widest, 0.9 * c.half_extent);
    // Gives the queued removals a step to run before the next row makes its flyers.
    step();
  }
}

TEST_F(BattleObjectTest, ArcFactorFollowsDistanceAndFlattensForBolts) {
  struct Case {
    double distance;
    double factor;
  };
  // The factor is 0.05 + distance / 2000: 700 gives 0.4 and 900 gives 0.5. The bolt is expected to
  // have exactly half of it.
  for (const Case& c : {Case{700, 0.4}, Case{200, 0.15}, Case{0, 0.05}, Case{900, 0.5}}) {
    SCOPED_TRACE(c.distance);
    ParabolaFlyer02* arrow = make_flyer();
    arrow->init_data(kLaunch, kLaunch + engine::Vector2(c.distance, 0), 10, {Group::ENEMY}, {}, true);
    EXPECT_NEAR(arrow->height_scale, c.factor, 1e-9);
    ParabolaFlyer02* bolt = make_flyer();
    bolt->update_fly_radian(123.0);
    bolt->update_speed(1.3);
    bolt->init_data(kLaunch, kLaunch + engine::Vector2(c.distance, 0), 10, {Group::ENEMY}, {}, true);
    EXPECT_NEAR(bolt->height_scale, c.factor / 2, 1e-9);
    EXPECT_NEAR(bolt->speed, 15.6, 1e-9);
    // The share flown per tick is speed over distance, for example 15.6 / 700 or about 0.022. At
    // distance 0 there is no such quotient to compare.
    if (c.distance > 0) {
      EXPECT_NEAR(bolt->pre_time, 15.6 / c.distance, 1e-12);
    }
  }
}

TEST_F(BattleObjectTest, SlowMotionTakesTwoAndAHalfTimesTheTicks) {
  const engine::Vector2 aim = kLaunch + engine::Vector2(600, 0);
  // The first flight must end before the speed changes, because the time control is shared by all
  // flyers. Without scatter both flights cover the same 600.
  const int normal = ticks_to_land(*exact_flyer(kLaunch, aim));
  TimeSpeedControl::instance().time_slow();
  const int slow = ticks_to_land(*exact_flyer(kLaunch, aim));
  // Ticks are whole numbers, so the ratio of the two counts can only come close to 2.5.
  EXPECT_NEAR(static_cast<double>(slow) / normal, 2.5, 0.05);
}

TEST_F(BattleObjectTest, ArmsNearTheLandingPointAndTakesTheTargetLayer) {
  struct Case {
    std::optional<double> check_square;
    double radius;
  };
  // The override is a squared distance, so 100 * 100 stands for a radius of 100; without one the
  // radius is 40.
  for (const Case& c : {Case{std::nullopt, 40}, Case{100.0 * 100.0, 100}}) {
    SCOPED_TRACE(c.radius);
    FlyerOverrides overrides;
    overrides.flyer_check_distance_max_square = c.check_square;
    ParabolaFlyer02* flyer = exact_flyer(kLaunch, kLaunch + engine::Vector2(700, 0), overrides);
    double last_unarmed = 0.0;
    // The loop also stops at the landing, so a flyer that never arms fails the assertion below
    // instead of looping for ever.
    while (!flyer->is_check_hit() && flyer->is_launch) {
      last_unarmed = flyer->get_global_position().distance_to(flyer->to_position);
      EXPECT_EQ(flyer->get_hit_box()->get_collision_mask() & BattleCollisionLayers::FLYER_TARGET, 0u);
      step();
    }
    ASSERT_TRUE(flyer->is_check_hit());
    EXPECT_LT(flyer->get_global_position().distance_to(flyer->to_position), c.radius);
    // The last unarmed position may lie inside the radius by at most one tick of flight, which
    // means the arming was not late.
    EXPECT_GE(last_unarmed, c.radius - flyer->speed);
    EXPECT_NE(flyer->get_hit_box()->get_collision_mask() & BattleCollisionLayers::FLYER_TARGET, 0u);
  }
}

TEST_F(BattleObjectTest, LandsByTimeLimitAtTheUnitsDrawingOrder) {
  // The curve's parameter runs on past 1 beyond the landing point; past 1.1 a flyer lands
  // whatever its height.
  constexpr double kTimeLimit = 1.1;
  struct Case {
    const char* name;
    engine::Vector2 aim;
    bool fall_out_of_reach;
  };
  const Case cases[] = {{"aimed ahead", kLaunch + engine::Vector2(500, 0), false},
                        {"aimed up the screen", kLaunch + engine::Vector2(0, -500), false},
                        {"its fall too deep to reach", kLaunch + engine::Vector2(500, 0), true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ParabolaFlyer02* flyer = exact_flyer(kLaunch, c.aim);
    // Set after the start, this puts the fall's end out of reach, so only the time limit can land
    // the flyer.
    if (c.fall_out_of_reach) flyer->real_fall_stage_y = 1e6;
    ticks_to_land(*flyer);
    EXPECT_FALSE(flyer->is_launch);
    EXPECT_GT(flyer->time, c.fall_out_of_reach ? kTimeLimit : 1.0);
    // Time advances by pre_time per tick, so it can pass the limit by one such step at most.
    EXPECT_LE(flyer->time, kTimeLimit + flyer->pre_time + 1e-12);
    EXPECT_EQ(flyer->get_z_index(), UnitConfig::BS_UNIT_Z_INDEX);
    EXPECT_FALSE(flyer->is_check_hit());
  }
}

// Launch and aim coincide, so the distance is zero. The checks make sure that no division by it
// leaves a rotation that is not a number.
TEST_F(BattleObjectTest, AShotAtItsOwnLaunchPointLandsThereOnTheFirstTick) {
  ParabolaFlyer02* flyer = exact_flyer(kLaunch, kLaunch);
  EXPECT_EQ(flyer->real_fall_stage_y, 0.0);
  EXPECT_EQ(flyer->to_position, kLaunch);
  step();
  EXPECT_FALSE(flyer->is_launch);
  EXPECT_EQ(flyer->get_global_position(), kLaunch);
  EXPECT_FALSE(std::isnan(flyer->get_global_rotation()));
}

TEST_F(BattleObjectTest, LandedFlyersFadeAfterTheTimerOrAtOnce) {
  struct Case {
    bool need_adhere;
    bool arrow_hide;
    int fade_after_ticks;
  };
  for (const Case& c : {Case{true, false, 600}, Case{true, true, 0}, Case{false, false, 0}}) {
    SCOPED_TRACE(c.fade_after_ticks);
    GlobalUserSetting::instance().bs_arrow_hide = c.arrow_hide;
    ParabolaFlyer02* flyer = make_flyer();
    flyer->init_data(kLaunch, kLaunch + engine::Vector2(300, 0), 10, {Group::ENEMY}, {}, c.need_adhere);
    flyer->start();
    // The reference is kept so that the flyer can still be asked about after it has been freed.
    engine::Ref<ParabolaFlyer02> alive = flyer;
    ticks_to_land(*flyer);
    // The long row is checked ten ticks before its 600 are up and again 60 ticks later, at 650.
    // The other rows are checked right at the landing and 40 ticks on, so a fade at once still
    // takes some ticks.
    step(c.fade_after_ticks - 10 > 0 ? c.fade_after_ticks - 10 : 0);
    EXPECT_TRUE(engine::is_alive(alive));
    step(c.fade_after_ticks > 0 ? 60 : 40);
    EXPECT_FALSE(engine::is_alive(alive));
  }
}

TEST_F(BattleObjectTest, AWeaponsRowGivesItsFlyersTheirPictureAndTint) {
  struct Case {
    const char* weapon_uid;
    bool own_picture;
    engine::Color tint;
  };
  // The build's drawn pictures, so that each path loads as itself.
  const auto saved_root = engine::Resources::get_root();
  engine::Resources::set_root(SANDTABLE_BUILD_ROOT);
  // Pictures already cached from the previous root would otherwise be reused for the same paths.
  engine::TextureCache::instance().clear();
  const engine::Color untinted(1, 1, 1, 1);
  // Each weapon twice: later shots of a weapon look like its first.
  for (const Case& c : {Case{"", false, untinted}, Case{"th_crossbow_0001", false, untinted},
                        Case{"th_crossbow_0004", true, engine::Color(0.6f, 0.6f, 0.6f, 1)},
                        Case{"th_crossbow_0004", true, engine::Color(0.6f, 0.6f, 0.6f, 1)},
                        Case{"oh_throw_0001", true, untinted}}) {
    SCOPED_TRACE(c.weapon_uid);
    ParabolaFlyer02* flyer = make_flyer();
    flyer->init_data(kLaunch, kLaunch + engine::Vector2(300, 0), 10, {Group::ENEMY}, {}, true, 0, 1, c.weapon_uid);
    // A weapon without a picture of its own, like an empty uid, is expected to show the default
    // one.
    const std::string expected =
        c.own_picture ? WeaponUtils::get_weapon_json_by_uid(c.weapon_uid).get("throw_texture_path").as_string()
                      : ParabolaFlyer02::DEFAULT_TEXTURE_PATH;
    ASSERT_NE(flyer->get_sprite_texture(), nullptr);
    EXPECT_EQ(flyer->get_sprite_texture()->get_path(), expected);
    EXPECT_EQ(flyer->get_color(), c.tint);
  }
  engine::Resources::set_root(saved_root);
  engine::TextureCache::instance().clear();
}

}  // namespace
}  // namespace sandtable
