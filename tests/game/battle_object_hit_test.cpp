/*
 * Flies arrows, bolts and stones at units and shields in a stepped scene and checks who is hurt,
 * what stays stuck and what is freed. A test places its targets, launches a flyer, then advances
 * time with step or fly; the hits come out of the stepping, except in one test that calls the hurt
 * box handlers by hand. Sixty ticks make a second of battle time. A flyer that is questioned after
 * it may have been freed is held in an engine::Ref and tested with is_alive first. ShieldTest
 * builds on FlyerHitTest, so shields meet the same flat shots as units.
 */
#include <cmath>
#include <numbers>

#include "battle_object_fixture.h"
#include "engine/physics/area_2d.h"
#include "engine/render/animated_sprite.h"
#include "engine/render/sprite.h"
#include "engine/render/line2d.h"
#include "game/battle/object/catapult_flyer.h"
#include "game/battle/object/fire_lock_shoot_effect.h"
#include "game/battle/object/h_shield_place.h"
#include "game/battle/object/parabola_flyer_adhere.h"
#include "game/battle/unit/hurt_box.h"
#include "game/battle/unit/hurt_effect.h"
#include "game/unit/unit_utils.h"

namespace sandtable {
namespace {

using test_support::BattleObjectTest;
using test_support::FakeBattleScene;
using test_support::kFootSoldier;
using Group = UnitConstant::GROUP_TYPE_ENUM::Value;

// Units and shields stand at this y. Flat shots travel 14 above it, at 286, which is where they
// cross the hurt boxes.
constexpr double kRow = 300.0;

class FlyerHitTest : public BattleObjectTest {
 protected:
  // A flat shot along the hurt boxes' row, armed from launch.
  ParabolaFlyer02* flat_shot(double from_x, double to_x, int64_t penetrate = 1, bool adhere = true, int64_t attack = 10) {
    ParabolaFlyer02* flyer = make_flyer();
    FlyerOverrides overrides;
    // No arc and no scatter: with both scopes at zero the path is the same straight line on each
    // run, so the tests can name the unit that is hit.
    overrides.height_scale_scope = {0.0, 0.0};
    overrides.precision_vector_scope = {{{0, 0}, {0, 0}}};
    overrides.penetrate_count = penetrate;
    // This is a squared distance: 1.0e9 is about 31,600 pixels, far longer than any flight here,
    // so the limit does not end a shot early.
    overrides.flyer_check_distance_max_square = 1.0e9;
    flyer->init_data({from_x, kRow - 14}, {to_x, kRow - 14}, static_cast<double>(attack), {Group::ENEMY}, {}, adhere,
                     0, 1, {}, overrides);
    flyer->start();
    return flyer;
  }

  // Steps until the flyer stops, is freed or runs out of ticks, and returns the steps used. The
  // Ref is needed because a step may free the flyer; is_alive has to be asked before is_launch,
  // which would otherwise be read from a freed node.
  int fly(ParabolaFlyer02* flyer, int ticks = 120) {
    engine::Ref<ParabolaFlyer02> alive = flyer;
    int t = 0;
    for (; t < ticks && engine::is_alive(alive) && alive->is_launch; ++t) step();
    return t;
  }
};

TEST_F(FlyerHitTest, PenetrationCountsTargetsAndSkipsTheShootersSide) {
  // The bolt starts at 100 and meets its own side at 160 first, then enemies at 200, 260, 320 and
  // 380. With three penetrations the one at 380 must stay whole, and the unit at 160 must not use
  // up a penetration.
  std::vector<BSTeamUnit*> enemies;
  for (double x : {200.0, 260.0, 320.0, 380.0}) enemies.push_back(spawn<BSTeamUnitEnemy>(soldier(kFootSoldier), {x, kRow}));
  BSTeamUnit* own = spawn(soldier(kFootSoldier), {160, kRow});
  const int64_t own_hp = own->hp;
  const int64_t enemy_hp = enemies[0]->hp;
  ParabolaFlyer02* bolt = flat_shot(100, 600, 3);
  fly(bolt);
  EXPECT_EQ(own->hp, own_hp);
  // The loss is the attack of 10 after defence. All four enemies are the same soldier kind, so the
  // values of the first serve for the others.
  const int64_t damage = UnitUtils::get_damage(10, enemies[0]->values->def);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(enemies[i]->hp, enemy_hp - damage) << i;
  EXPECT_EQ(enemies[3]->hp, enemy_hp);
  // Stuck in the third, as a still copy.
  EXPECT_EQ(enemies[2]->get_node("FlyerAdhereList/Body")->get_child_count(), 1);
  // A unit the bolt passes through keeps no copy; one is left where the last penetration is spent.
  EXPECT_EQ(enemies[0]->get_node("FlyerAdhereList/Body")->get_child_count(), 0);
}

TEST_F(FlyerHitTest, ANonStickingOrHiddenArrowFadesAtOnce) {
  struct Case {
    bool adhere;
    bool arrow_hide;
    int copies;
  };
  // The first arrow may not stick, so no copy is made. The second does stick, but with arrows
  // hidden its copy fades at once instead of waiting ten seconds.
  for (const Case& c : {Case{false, false, 0}, Case{true, true, 1}}) {
    GlobalUserSetting::instance().bs_arrow_hide = c.arrow_hide;
    BSTeamUnit* enemy = spawn<BSTeamUnitEnemy>(soldier(kFootSoldier), {300, kRow});
    engine::Ref<ParabolaFlyer02> flyer = flat_shot(200, 600, 1, c.adhere);
    fly(flyer.get(), 20);
    engine::Node* holder = enemy->get_node("FlyerAdhereList/Body");
    EXPECT_EQ(holder->get_child_count(), c.copies);
    // Forty ticks are two thirds of a second, enough for the half-second fade but far short of the
    // ten-second stay.
    step(40);
    EXPECT_EQ(holder->get_child_count(), 0);
    EXPECT_FALSE(engine::is_alive(flyer));
    // Both cases use the same spot, so this enemy has to be gone before the next arrow flies.
    enemy->queue_free();
    step();
  }
}

TEST_F(FlyerHitTest, AStuckArrowFadesAfterTenSecondsOfBattleTimeNotCountingPauses) {
  BSTeamUnit* enemy = spawn<BSTeamUnitEnemy>(soldier(kFootSoldier), {300, kRow});
  fly(flat_shot(200, 600), 20);
  engine::Node* holder = enemy->get_node("FlyerAdhereList/Body");
  ASSERT_EQ(holder->get_child_count(), 1);
  // 560 ticks are less than the 600 a copy stays. If the 300 paused ticks counted, the total of
  // 860 would already be past the end of the fade at about 630. The last 80 bring the unpaused
  // time to 640.
  step(560);
  tree_->set_pause(true);
  step(300);
  tree_->set_pause(false);
  EXPECT_EQ(holder->get_child_count(), 1);
  // Ten seconds after the hit the fade starts; it takes half a second more.
  step(80);
  EXPECT_EQ(holder->get_child_count(), 0);
}

TEST_F(FlyerHitTest, AnArrowInALeftFacingUnitLooksAsItFlewAndTurnsWithIt) {
  BSTeamUnit* enemy = spawn<BSTeamUnitEnemy>(soldier(kFootSoldier), {300, kRow});
  ASSERT_EQ(enemy->direction, UnitConstant::DIRECTION_ENUM::LEFT);
  ParabolaFlyer02* flyer = make_flyer();
  FlyerOverrides overrides;
  overrides.precision_vector_scope = {{{0, 0}, {0, 0}}};
  overrides.flyer_check_distance_max_square = 1.0e9;
  // The start lies 46 higher than the target, and the height scope keeps its default, so the arrow
  // arrives at a slant and a wrong rotation or mirror would show.
  flyer->init_data({100, kRow - 60}, {300, kRow - 14}, 10, {Group::ENEMY}, {}, true, 0, 1, {}, overrides);
  flyer->start();
  double rotation = 0.0;
  engine::Vector2 position;
  engine::Node* holder = enemy->get_node("FlyerAdhereList/Body");
  for (int t = 0; t < 120 && holder->get_child_count() == 0; ++t) {
    // Taken before each step, because the tick that hits replaces the flyer with its copy. The
    // values left after the loop are those of the last tick in flight.
    rotation = flyer->get_global_rotation();
    position = flyer->get_global_position();
    step();
  }
  ASSERT_EQ(holder->get_child_count(), 1);
  auto* copy = dynamic_cast<ParabolaFlyerAdhere*>(holder->get_children()[0]);
  ASSERT_NE(copy, nullptr);
  const engine::Transform2D seen = copy->get_global_transform();
  // A negative determinant means a mirrored transform. The unit faces left, yet the copy must not
  // look mirrored when it sticks.
  EXPECT_GT(seen.determinant(), 0.0);
  // Comparing cosine and sine avoids a false difference where angles wrap at a full turn. The 0.2
  // leaves room for the last tick's change of slope.
  EXPECT_NEAR(std::cos(seen.get_rotation()), std::cos(rotation), 0.2);
  EXPECT_NEAR(std::sin(seen.get_rotation()), std::sin(rotation), 0.2);
  EXPECT_LT(copy->get_global_position().distance_to(position), 20.0);
  enemy->_change_node_direction(UnitConstant::DIRECTION_ENUM::RIGHT);
  // Turning the unit now mirrors what hangs on its body, the copy included, so the sign flips.
  EXPECT_LT(copy->get_global_transform().determinant(), 0.0);
}

TEST_F(FlyerHitTest, AKillAfterTheShooterWasFreedNamesNoAttacker) {
  FakeBattleScene scene;
  BSTeamUnit* shooter = spawn(soldier(kFootSoldier), {100, kRow});
  BSTeamUnit* enemy = spawn<BSTeamUnitEnemy>(soldier(kFootSoldier), {300, kRow});
  // The scene has to be connected before the hit, or the death would not be recorded.
  enemy->connect_sign_to_battle_scene(scene);
  ParabolaFlyer02* flyer = flat_shot(110, 600, 1, true, enemy->hp * 10);
  flyer->set_origin_node(shooter);
  // The shooter is freed while the arrow is still in flight. The step carries out the deletion, so
  // the hit data is built with the origin node already gone and must come back empty rather than
  // point at it.
  shooter->queue_free();
  step();
  EXPECT_EQ(flyer->get_hit().attacker, nullptr);
  EXPECT_TRUE(flyer->get_hit().special_attr.is_empty());
  fly(flyer);
  EXPECT_EQ(enemy->hp, 0);
  ASSERT_EQ(scene.enemy_deaths.size(), 1u);
  EXPECT_TRUE(scene.enemy_deaths[0].attacker_side.is_nil());
}

TEST_F(BattleObjectTest, TheStoneLandsNearItsAimAndThrowsBackBothSides) {
  // The landing point is scattered at random by up to 50 on each axis, so one throw would prove
  // little; 200 are drawn.
  for (int shot = 0; shot < 200; ++shot) {
    CatapultFlyer stone;
    stone.init_data({0, 0}, {400, 300}, 1.2, 4);
    ASSERT_LE(std::abs(stone.to_position.x - 400), 50.0);
    ASSERT_LE(std::abs(stone.to_position.y - 300), 50.0);
  }
  BSTeamUnit* own = spawn(soldier(kFootSoldier), {400, 300});
  BSTeamUnit* enemy = spawn<BSTeamUnitEnemy>(soldier(kFootSoldier), {420, 300});
  const int64_t own_hp = own->hp, enemy_hp = enemy->hp;
  auto* stone = tree_->get_root()->add_child(engine::instance_scene_as<CatapultFlyer>(CatapultFlyer::SCENE_PATH));
  stone->init_data({410, 286}, {410, 286}, 1.2, 4);
  // Overwrites the scattered points from init_data, so that the burst is exactly between the two
  // units and the directions below can be computed.
  stone->to_position = stone->init_position = stone->mid_position = {410, 286};
  // Bursts on its second tick, once the blast area has seen what stands in it.
  stone->pre_t = 0.6;
  stone->start();
  step(2);
  ASSERT_TRUE(stone->has_exploded());
  EXPECT_LT(own->hp, own_hp);
  EXPECT_LT(enemy->hp, enemy_hp);
  for (BSTeamUnit* unit : {own, enemy}) {
    // Each unit is thrown along the ray from the burst through itself. The unit at (400, 300) is
    // offset by (-10, 14), about (-0.58, 0.81) when normalized, and the one at (420, 300) gets the
    // mirror image. A dot product of 1 means the same direction.
    const engine::Vector2 away = (unit->get_global_position() - engine::Vector2(410, 286)).normalized();
    EXPECT_NEAR(unit->knock_back_vector.length(), CatapultFlyer::KNOCK_BACK_SPEED, 1e-6);
    EXPECT_NEAR(unit->knock_back_vector.normalized().dot(away), 1.0, 1e-6);
  }
}

TEST_F(BattleObjectTest, AStoneWithNoWayToGoBurstsAtOnce) {
  auto* stone = tree_->get_root()->add_child(engine::instance_scene_as<CatapultFlyer>(CatapultFlyer::SCENE_PATH));
  stone->init_data({50, 50}, {50, 50}, 1.2, 4);
  // init_data scatters the landing point even when start and aim are equal, so the path is forced
  // to zero length here.
  stone->to_position = stone->mid_position = stone->init_position;
  stone->pre_t = 1.0e6;
  stone->start();
  step();
  EXPECT_TRUE(stone->has_exploded());
  // Dividing by a path length of zero would give NaN, which would then spread through the node's
  // transform.
  EXPECT_FALSE(std::isnan(stone->get_global_position().x));
}

TEST_F(BattleObjectTest, AShotLineRunsFromMuzzleToTargetInWorldPointsAndGoesAfterATenthOfASecond) {
  BSTeamUnit* shooter = spawn(soldier(kFootSoldier), {300, 200});
  auto* line = shooter->add_child(engine::instance_scene_as<FireLockShootEffect>(FireLockShootEffect::SCENE_PATH));
  const engine::Vector2 muzzle{318, 183}, target{520, 186};
  line->init_data(muzzle, target);
  line->action();
  // The line hangs under a shooter at (300, 200), and its points are stored in the line's own
  // space. They are brought to world space before comparing, so an offset added twice would show.
  EXPECT_EQ(line->get_line()->get_global_transform().xform(line->get_line()->get_point_position(0)), muzzle);
  EXPECT_EQ(line->get_line()->get_global_transform().xform(line->get_line()->get_point_position(1)), target);
  EXPECT_EQ(line->get_flash()->get_global_position(), muzzle);
  engine::Ref<FireLockShootEffect> alive = line;
  // Four ticks are 0.067 seconds and eight are 0.133, on either side of the tenth of a second.
  step(4);
  EXPECT_TRUE(engine::is_alive(alive));
  step(4);
  EXPECT_FALSE(engine::is_alive(alive));
}

class ShieldTest : public FlyerHitTest {
 protected:
  // Puts a shield up ready to be hit. The record is a Dictionary, whose copies share their
  // contents, so damage to the shield can be read back from the caller's record.
  HShieldPlace* plant(engine::Dictionary record, engine::Vector2 at = {300, kRow}) {
    auto* shield = tree_->get_root()->add_child(engine::instance_scene_as<HShieldPlace>(HShieldPlace::SCENE_PATH));
    shield->set_global_position(at);
    shield->init_data(record, {1, 0});
    shield->place_finish();
    return shield;
  }
};

TEST_F(ShieldTest, FiftyArrowsOfAHundredBreakFiveThousandAndTheLastSticks) {
  engine::Dictionary record{{"uid", "h_shield_0001"}, {"e_hp", int64_t{5000}}};
  HShieldPlace* shield = plant(record);
  for (int arrow = 1; arrow <= 50; ++arrow) {
    // Each arrow is flown to its end before the next one starts, so the strength falls by 100 at a
    // time: 100 after the 49th and 0 after the 50th.
    fly(flat_shot(200, 600, 1, true, 100), 30);
    ASSERT_EQ(shield->is_alive, arrow < 50) << arrow;
  }
  EXPECT_EQ(record.get("e_hp").as_int(), 0);
  // Every arrow stuck in it; the fiftieth among them.
  EXPECT_EQ(shield->get_body()->get_child_count(), 50);
  // The break shows over the shield.
  ASSERT_EQ(shield->get_node("HurtEffectList")->get_child_count(), 1);
  auto* effect = dynamic_cast<HurtEffect*>(shield->get_node("HurtEffectList")->get_child(0));
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->get_global_position(), shield->get_global_position() + engine::Vector2(0, -12));
  EXPECT_EQ(effect->get_sprite()->get_animation(), "hurt_shield_break_0");
  EXPECT_TRUE(effect->get_sprite()->is_playing());
  engine::Ref<ParabolaFlyer02> later = flat_shot(200, 600, 1, true, 100);
  fly(later.get(), 30);
  ASSERT_TRUE(engine::is_alive(later));
  // The shield stood at 300. An arrow that is beyond 400 and still alive was not stopped by the
  // broken one.
  EXPECT_GT(later->get_global_position().x, 400.0);
}

TEST_F(ShieldTest, ABoltLosesOnePenetrationAndAnOwnSideArrowIsStopped) {
  HShieldPlace* shield = plant(engine::Dictionary{{"uid", "h_shield_0001"}, {"e_hp", int64_t{5000}}});
  ParabolaFlyer02* bolt = flat_shot(200, 600, 3);
  // Fifteen ticks carry the bolt past the shield at 300 but not to its end at 600, so it is still
  // in flight when it is read.
  fly(bolt, 15);
  EXPECT_EQ(bolt->penetrate_count, 2);
  EXPECT_TRUE(bolt->is_check_hit());
  // An arrow of the player's own side shot at the enemy: the shield tests no side.
  engine::Ref<ParabolaFlyer02> own = make_flyer();
  FlyerOverrides overrides;
  overrides.height_scale_scope = {0.0, 0.0};
  overrides.precision_vector_scope = {{{0, 0}, {0, 0}}};
  overrides.flyer_check_distance_max_square = 1.0e9;
  // The groups differ from the {ENEMY} of flat_shot, and the shield stops this arrow all the same.
  own->init_data({200, kRow - 14}, {600, kRow - 14}, 10, {Group::PLAYER, Group::FRIEND}, {}, true, 0, 1, {}, overrides);
  own->start();
  fly(own.get(), 30);
  EXPECT_FALSE(engine::is_alive(own));
  EXPECT_GE(shield->get_body()->get_child_count(), 1);
}

TEST_F(ShieldTest, ATakenBackShieldIsPlantedAgainWithItsStrength) {
  engine::Dictionary record{{"uid", "h_shield_0001"}, {"e_hp", int64_t{1300}}};
  HShieldPlace* first = plant(record);
  fly(flat_shot(200, 600, 1, true, 100), 30);
  EXPECT_EQ(first->get_e_hp(), 1200);
  first->take_back();
  EXPECT_FALSE(first->is_alive);
  // The second shield gets the record the first one used, so it starts at 1300 - 100 = 1200 and
  // not at full strength.
  HShieldPlace* second = plant(first->get_b_shield_json(), {320, kRow});
  EXPECT_EQ(second->get_e_hp(), 1200);
  EXPECT_EQ(second->get_b_shield_json().get("uid").as_string(), "h_shield_0001");
  // Written from outside after planting: the shield reads its strength from the shared record and
  // keeps no number of its own.
  record["e_hp"] = int64_t{7};
  EXPECT_EQ(second->get_e_hp(), 7);
}

TEST_F(ShieldTest, AFlyerStuckElsewhereInTheSameStepNoLongerCounts) {
  HShieldPlace* shield = plant(engine::Dictionary{{"e_hp", int64_t{500}}});
  BSTeamUnit* enemy = spawn<BSTeamUnitEnemy>(soldier(kFootSoldier), {600, kRow});
  const int64_t hp = enemy->hp;
  ParabolaFlyer02* flyer = flat_shot(500, 900);
  // No step runs in this test, so the damage check is switched on by hand. The handlers are then
  // called one after another, as if several areas had been entered within one tick.
  flyer->update_damage_check(true);
  enemy->_on_HurtBox_area_entered(flyer->get_hit_box());
  const int64_t hit_hp = hp - UnitUtils::get_damage(10, enemy->values->def);
  ASSERT_EQ(enemy->hp, hit_hp);
  // The single penetration went to the enemy. Both this call and the repeated one on the enemy
  // must find the flyer spent, or one arrow would do damage twice.
  shield->_on_HurtBox_area_entered(flyer->get_hit_box());
  enemy->_on_HurtBox_area_entered(flyer->get_hit_box());
  EXPECT_EQ(shield->get_e_hp(), 500);
  EXPECT_EQ(enemy->hp, hit_hp);
  EXPECT_EQ(enemy->get_node("FlyerAdhereList/Body")->get_child_count(), 1);
}

TEST_F(ShieldTest, FacingPicksTheFrameAndMirror) {
  struct Case {
    engine::Vector2 facing;
    int frame;
    bool flipped;
  };
  // Mostly sideways facings give frame 1, mirrored when x is negative; the mostly upward one gives
  // frame 2. The slanted samples show that the larger component decides.
  for (const Case& c : {Case{{1, 0}, 1, false}, Case{{-1, 0.5}, 1, true}, Case{{0.3, -1}, 2, false}}) {
    HShieldPlace* shield = plant(engine::Dictionary{{"e_hp", 10}});
    shield->init_data(shield->get_b_shield_json(), c.facing);
    EXPECT_EQ(shield->get_picture()->get_frame(), c.frame);
    EXPECT_EQ(shield->get_picture()->is_flipped_h(), c.flipped);
  }
}

}  // namespace
}  // namespace sandtable
