/*
 * Drives battle units through a running scene tree and checks the state they end in, from set-up
 * by a record through orders, movement, crew work and walls to death. The tests spawn units
 * through the shared fixture, give an order or force a status through _change_action_status,
 * advance the simulation with step, and then read fields, nodes and signals. Weather, map size,
 * navigation and user settings sit in singletons that units draw on, so a test sets them before
 * the spawn or order they should affect. Small fakes take the place of the scene, a machine and a
 * planted shield.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "battle_unit_fixture.h"
#include "engine/animation/animation_player.h"
#include "engine/navigation/navigation_2d.h"
#include "engine/navigation/navigation_polygon.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/physics/shape_2d.h"
#include "engine/physics/ray_cast_2d.h"
#include "game/battle/unit/debuff_tag.h"
#include "game/battle/unit/hurt_box.h"
#include "game/battle/unit/ray_detect.h"
#include "game/state/global_user_setting.h"
#include "game/world/navigation_agent_custom.h"

namespace sandtable::test_support {
namespace {

using engine::Vector2;
namespace Status = UnitConstant::ACTION_STATUS_ENUM;
namespace Worker = UnitConstant::MACHINE_WORKER_STATUS_ENUM;

// Rain and night multiply: together they give a speed of 0.9 * 0.95 = 0.855 and a reach of 0.9 *
// 0.9 = 0.81. remote_atk_ratio follows rain alone, so it has no column and is worked out in its
// own check.
TEST_F(BattleUnitTest, WeatherFactorsAtSetUp) {
  struct Case {
    const char* name;
    bool rain;
    bool night;
    double speed;
    double reach;
  };
  const Case cases[] = {{"none", false, false, 1, 1}, {"rain", true, false, 0.9, 0.9},
                        {"night", false, true, 0.95, 0.9}, {"both", true, true, 0.855, 0.81}};
  for (const Case& c : cases) {
    // Both globals are written on every pass and before the spawn, because the factors are read
    // straight after it with no step between, and a leftover value would mix two cases.
    GlobalCommonData::instance().bs_is_rain = c.rain;
    GlobalCommonData::instance().bs_day_or_night_enum =
        c.night ? WSConstant::DAY_AND_NIGHT_TYPE_ENUM::NIGHT : WSConstant::DAY_AND_NIGHT_TYPE_ENUM::DAY;
    BSTeamUnit* unit = spawn(soldier(kFootSoldier));
    EXPECT_NEAR(unit->infantry_speed_multiple, c.speed, 1e-12) << c.name;
    EXPECT_NEAR(unit->cavalry_speed_multiple_init, c.speed, 1e-12) << c.name;
    EXPECT_NEAR(unit->remote_attack_range_ratio, c.reach, 1e-12) << c.name;
    EXPECT_NEAR(unit->remote_shoot_accuracy_ratio, c.reach, 1e-12) << c.name;
    EXPECT_NEAR(unit->remote_atk_ratio, c.rain ? 0.9 : 1.0, 1e-12) << c.name;
  }
}

TEST_F(BattleUnitTest, SidesFacingsLayersAndGroups) {
  // Held in a variable because spawning the enemy writes its side back into the caller's record,
  // which the first check reads.
  engine::Dictionary enemy_record = soldier(kFootSoldier);
  BSTeamUnit* player = spawn(soldier(kFootSoldier));
  BSTeamUnit* enemy = spawn<BSTeamUnitEnemy>(enemy_record);
  BSTeamUnit* ally = spawn<BSTeamUnitTeammate>(soldier(kFootSoldier));
  EXPECT_EQ(enemy_record.get("group_type").as_int(), UnitConstant::GROUP_TYPE_ENUM::ENEMY);
  EXPECT_EQ(player->direction, UnitConstant::DIRECTION_ENUM::RIGHT);
  EXPECT_EQ(enemy->direction, UnitConstant::DIRECTION_ENUM::LEFT);
  EXPECT_EQ(enemy->attack_direction, UnitConstant::DIRECTION_ENUM::LEFT);
  EXPECT_EQ(enemy->search_enemy_collision_layer, UnitConstant::SELECT_MT_LAYER);
  EXPECT_EQ(ally->search_enemy_collision_layer, UnitConstant::SELECT_ET_LAYER);
  // One bit tells the sides apart, 18 for the player and 19 for the enemy. The added 16 is bit 4,
  // which both share.
  EXPECT_EQ(player->get_hurt_box()->get_collision_layer(), (1u << 18) | 16u);
  EXPECT_EQ(enemy->get_hurt_box()->get_collision_layer(), (1u << 19) | 16u);
  EXPECT_TRUE(player->is_in_group("unit_player"));
  EXPECT_TRUE(enemy->is_in_group("unit_enemy"));
  EXPECT_EQ(player->get_hurt_box()->get_real_node(), player);
  EXPECT_EQ(player->get_ray_detect()->get_real_ray_count(), 3);
  EXPECT_EQ(player->action_status, Status::IDLE);
}

TEST_F(BattleUnitTest, HorseDownLeavesTheCallersHorse) {
  engine::Dictionary record = soldier(kRider);
  auto unit = engine::instance_scene_as<BSTeamUnitPlayer>(BSTeamUnitPlayer::SCENE_PATH);
  BSTeamUnitPlayer* node = tree_->get_root()->add_child(std::move(unit));
  // Passing true brings a rider's record in on foot.
  ASSERT_TRUE(node->init_data_overwrite(record, true));
  EXPECT_FALSE(node->is_mounted());
  // The emptied horse went into a copy only.
  EXPECT_FALSE(record.has("horse"));
}

// The soldier key has no values behind it, so the set-up returns false. The node is already in the
// tree and goes on being stepped, so the unit itself has to ignore both the push and the steps:
// its position and counter must stay as they were.
TEST_F(BattleUnitTest, ARecordWithoutValuesLeavesTheUnitInert) {
  auto unit = engine::instance_scene_as<BSTeamUnitPlayer>(BSTeamUnitPlayer::SCENE_PATH);
  BSTeamUnitPlayer* node = tree_->get_root()->add_child(std::move(unit));
  EXPECT_FALSE(node->init_data_overwrite(soldier("no_such_soldier_9999")));
  EXPECT_FALSE(node->is_init_finish());
  node->knock_back({100, 0});
  const Vector2 before = node->get_global_position();
  const int64_t counter = node->counter;
  step(5);
  EXPECT_EQ(node->get_global_position(), before);
  EXPECT_EQ(node->counter, counter);
}

TEST_F(BattleUnitTest, ChargeWidensTheSearchToTheMap) {
  GlobalCommonData::instance().map_size = {4000, 2400};
  BSTeamUnit* unit = spawn<BSTeamUnitEnemy>(soldier(kFootSoldier));
  unit->charge();
  EXPECT_TRUE(unit->is_charge);
  // 4000 + 2400 = 6400. The sum of the two sides is longer than the map's diagonal of about 4665,
  // so no spot on the map lies beyond the range.
  EXPECT_EQ(unit->values->want_attack_range, 6400);
  EXPECT_TRUE(unit->get_hate_degree_system()->is_run());
}

// The order within a death matters to listeners: living_status is already DEATH when unit_die goes
// out, while action_status turns to DIE only after it. Once dead, the unit accepts no further
// status, order or selection.
TEST_F(BattleUnitTest, DeathIsFinalAndNoticedOnce) {
  FakeBattleScene scene;
  BSTeamUnit* unit = spawn(soldier(kFootSoldier));
  BSTeamUnit* killer = spawn<BSTeamUnitEnemy>(soldier(kFootSoldier), {200, 100});
  unit->connect_sign_to_battle_scene(scene);
  std::vector<std::pair<int, int>> seen;
  // The handler copies both statuses at the moment of the signal. Read after the call, both would
  // show a dead unit and the order would be lost.
  unit->unit_die.connect([&](engine::String, engine::Variant, int64_t, int64_t) {
    seen.emplace_back(unit->living_status, unit->action_status);
  });
  unit->selected();
  unit->_change_action_status(Status::DIE, killer);
  // The repeat must not send a second notice, and the walk after it must not bring the unit back.
  // The two size checks of 1 and the final status cover this.
  unit->_change_action_status(Status::DIE, killer);
  unit->_change_action_status(Status::WALK);
  ASSERT_EQ(scene.player_deaths.size(), 1u);
  EXPECT_EQ(scene.player_deaths[0].attacker_side.as_int(), UnitConstant::GROUP_TYPE_ENUM::ENEMY);
  EXPECT_EQ(scene.player_deaths[0].team_id, "team_test");
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].first, UnitConstant::LIVING_STATUS_ENUM::DEATH);
  EXPECT_NE(seen[0].second, Status::DIE);
  EXPECT_EQ(unit->action_status, Status::DIE);
  // Selected once alive and once dead: the marker has to be off in the end, whatever the first
  // selection did.
  unit->selected();
  EXPECT_FALSE(unit->get_node_as<engine::Node2D>("SelectedEffect")->is_visible());
  // The shape and the hurt box are looked at a step later, which leaves the unit free to switch
  // them off outside the status change itself.
  step(1);
  EXPECT_TRUE(unit->get_body_shape()->is_disabled());
  EXPECT_FALSE(unit->get_hurt_box()->is_monitorable());
  unit->set_walk_target({300, 100});
  EXPECT_EQ(unit->action_status, Status::DIE);
}

// With no attacker given, the side has to arrive as nil and not as a number that a listener could
// take for a real group.
TEST_F(BattleUnitTest, DeathWithoutAttackerHasNoSide) {
  FakeBattleScene scene;
  BSTeamUnit* unit = spawn<BSTeamUnitEnemy>(soldier(kFootSoldier));
  unit->connect_sign_to_battle_scene(scene);
  unit->_change_action_status(Status::DIE);
  ASSERT_EQ(scene.enemy_deaths.size(), 1u);
  EXPECT_TRUE(scene.enemy_deaths[0].attacker_side.is_nil());
}

// A search or a chase is turned into the status that fits the target: in reach it becomes ATTACK,
// out of reach WALK_TO_ATTACK, and a search without a target stays a search. IDLE is taken as
// asked even with an enemy in reach.
TEST_F(BattleUnitTest, TransitionsByTargetReachAndShield) {
  BSTeamUnit* unit = spawn(soldier(kFootSoldier));
  BSTeamUnit* near = spawn<BSTeamUnitEnemy>(soldier(kFootSoldier), {110, 100});
  BSTeamUnit* far = spawn<BSTeamUnitEnemy>(soldier(kFootSoldier), {600, 100});
  using ActionStatus = BSTeamUnit::ActionStatus;
  struct Case {
    const char* name;
    BSTeamUnit* target;
    ActionStatus requested;
    ActionStatus ends_in;
  };
  const Case cases[] = {
      {"search with living target in reach", near, Status::WALK_AND_SEARCH, Status::ATTACK},
      {"search with target out of reach", far, Status::WALK_AND_SEARCH, Status::WALK_TO_ATTACK},
      {"search without target", nullptr, Status::WALK_AND_SEARCH, Status::WALK_AND_SEARCH},
      {"chase in reach", near, Status::WALK_TO_ATTACK, Status::ATTACK},
      {"chase out of reach", far, Status::WALK_TO_ATTACK, Status::WALK_TO_ATTACK},
      {"idle", near, Status::IDLE, Status::IDLE},
      {"machine", nullptr, Status::MACHINE_WORKING, Status::MACHINE_WORKING},
  };
  for (const Case& c : cases) {
    // Written straight to the field, past _change_action_status, so that a row starts from IDLE
    // without the side effects of leaving the status before.
    unit->action_status = Status::IDLE;
    unit->set_attack_target(c.target);
    unit->_change_action_status(c.requested);
    EXPECT_EQ(unit->action_status, c.ends_in) << c.name;
  }
}

// A planted great shield with the strength it has left.
class FakePlacedShield : public engine::Node2D, public PlacedGreatShieldNode {
 public:
  explicit FakePlacedShield(double e_hp) : Node2D("FakePlacedShield"), e_hp_(e_hp) {}
  double get_e_hp() const override { return e_hp_; }
  engine::Dictionary get_b_shield_json() const override { return {{"uid", "h_shield_0001"}, {"e_hp", e_hp_}}; }
  // The deletion is queued and not immediate, so the caller can finish its work with the node
  // first.
  void take_back() override { queue_free(); }

 private:
  double e_hp_;
};

// Some requests pass through an in-between status. A lance-charging rider goes to UP_LANCH before
// attacking, a great shield on the back is planted first, and a planted one is taken back before
// the unit moves off. A shield with 0 strength left is not worth the detour: that row goes
// straight to WALK.
TEST_F(BattleUnitTest, LanceAndGreatShieldDiversions) {
  using ActionStatus = BSTeamUnit::ActionStatus;
  struct Case {
    const char* name;
    const char* kind;
    bool lance_charging;
    bool shield_on_back;
    double planted_e_hp;  // below 0: nothing planted
    ActionStatus old_status;
    ActionStatus requested;
    ActionStatus ends_in;
  };
  const Case cases[] = {
      {"attack while lance-charging", kRider, true, false, -1, Status::WALK_TO_ATTACK, Status::ATTACK, Status::UP_LANCH},
      {"attack with a great shield to plant", kFootSoldier, false, true, -1, Status::WALK_TO_ATTACK, Status::ATTACK,
       Status::PLACE_H_SHIELD},
      {"walk with a standing planted shield", kFootSoldier, false, false, 300, Status::IDLE, Status::WALK,
       Status::TAKE_BACK_H_SHIELD},
      {"walk with a broken planted shield", kFootSoldier, false, false, 0, Status::IDLE, Status::WALK, Status::WALK},
      {"chase with a standing planted shield", kFootSoldier, false, false, 300, Status::IDLE, Status::WALK_TO_ATTACK,
       Status::TAKE_BACK_H_SHIELD},
      {"walk out of planting", kFootSoldier, false, false, -1, Status::PLACE_H_SHIELD, Status::WALK, Status::WALK},
  };
  for (const Case& c : cases) {
    BSTeamUnit* unit = spawn(soldier(c.kind));
    // The target is far away so that a chase does not turn into an attack by itself. In the chase
    // row the diversion is then the shield's doing.
    BSTeamUnit* far = spawn<BSTeamUnitEnemy>(soldier(kFootSoldier), {700, 100});
    unit->set_attack_target(far);
    // The sprint animation is what makes the unit count as lance-charging here; no separate flag
    // is set.
    if (c.lance_charging) unit->_handle_animation(UnitConstant::ANIMATION_RIGHT_LANCE_SPRINT_NAME);
    if (c.shield_on_back) {
      unit->values->b_shield_json = engine::Dictionary{{"uid", "h_shield_0001"}};
      unit->values->main_weapon = engine::Dictionary{{"uid", "th_bow_0001"}};
    }
    if (c.planted_e_hp >= 0) {
      // The flag and the node go together: the flag says that a shield is planted, and the node
      // answers how much strength it has left. The tree owns the node.
      unit->_has_place_h_shield = true;
      unit->place_h_shield_node = tree_->get_root()->add_child(std::make_unique<FakePlacedShield>(c.planted_e_hp));
    }
    unit->action_status = c.old_status;
    unit->_change_action_status(c.requested);
    EXPECT_EQ(unit->action_status, c.ends_in) << c.name;
    auto* ring = unit->get_node_as<engine::AnimationPlayer>("PlaceHShieldEffect/AnimationPlayer");
    // The ring plays "place" both for planting and for taking back. Leaving PLACE_H_SHIELD for
    // another status switches it to "cancel", as in the last row. In the remaining rows no
    // animation has been assigned, so the name is empty.
    const bool ring_runs = c.ends_in == Status::PLACE_H_SHIELD || c.ends_in == Status::TAKE_BACK_H_SHIELD;
    EXPECT_EQ(ring->get_assigned_animation(), ring_runs ? "place" : (c.old_status == Status::PLACE_H_SHIELD ? "cancel" : ""))
        << c.name;
  }
}

// The two distances lie on either side of the 100 px limit: at 60 the check drops the hate flag,
// at 300 it keeps it. Both units are held in place so that the distance alone decides.
TEST_F(BattleUnitTest, AHatePursuitEndsWithin100PxAtThe30StepCheck) {
  struct Case {
    const char* name;
    double distance;
    bool still_hate;
  };
  for (const Case& c : {Case{"near", 60, false}, Case{"far", 300, true}}) {
    BSTeamUnit* unit = spawn<BSTeamUnitEnemy>(soldier(kFootSoldier), {100, 100});
    // Out of reach at the switch, so that the unit chases.
    BSTeamUnit* shooter = spawn(soldier(kFootSoldier), {100 + c.distance, 3000});
    unit->values->walk_acceleration = 0;  // stands still: the distance stays
    unit->values->attack_range_square = 0;  // and never strikes
    unit->charge();
    unit->change_attack_target_bo_hate(shooter);
    unit->get_hate_degree_system()->is_hate_attack = true;
    // Moved in after the switch of target. With both units at y 100 the gap is just the row's
    // distance, against at least 2900 px when the chase began.
    shooter->set_global_position({100 + c.distance, 100});
    step(30);
    // The status is asserted first, because a unit that had left the chase could have lost its
    // flag for another reason.
    ASSERT_EQ(unit->action_status, Status::WALK_TO_ATTACK) << c.name;
    EXPECT_EQ(unit->get_hate_degree_system()->is_hate_attack, c.still_hate) << c.name;
  }
}

// In charge mode IDLE stops the hate system and a chase starts it again, but MACHINE_WORKING
// leaves it running. Leaving the chase is therefore not in itself a stop.
TEST_F(BattleUnitTest, ChargeModeStartsHateOnChaseAndResetsElsewhere) {
  BSTeamUnit* unit = spawn<BSTeamUnitEnemy>(soldier(kFootSoldier));
  BSTeamUnit* far = spawn(soldier(kFootSoldier), {600, 100});
  unit->charge();
  unit->_change_action_status(Status::IDLE);
  EXPECT_FALSE(unit->get_hate_degree_system()->is_run());
  unit->set_attack_target(far);
  unit->_change_action_status(Status::WALK_TO_ATTACK);
  EXPECT_TRUE(unit->get_hate_degree_system()->is_run());
  unit->_change_action_status(Status::MACHINE_WORKING);
  EXPECT_TRUE(unit->get_hate_degree_system()->is_run());
}

// From rest, a gain of 5 a step reaches 60 after 60 / 5 = 12 steps. Both values are set by hand so
// that the count does not hang on the soldier's own data.
TEST_F(BattleUnitTest, FootSoldierAcceleratesTo60In12Steps) {
  BSTeamUnit* unit = spawn(soldier(kFootSoldier));
  unit->values->speed_real = 60;
  unit->values->walk_acceleration = 5;
  unit->set_walk_target({900, 100});
  double speed = 0;
  int steps = 0;
  // The 1e-9 absorbs rounding in the vector length. The limit of 100 ends the loop if the speed is
  // never reached, and the count check then fails instead of the test hanging.
  while (speed < 60.0 - 1e-9 && steps < 100) {
    step();
    ++steps;
    speed = unit->walk_vector.length();
  }
  EXPECT_EQ(steps, 12);
  // Shows that the speed holds at its cap: unchecked, 30 more steps would add another 150.
  step(30);
  EXPECT_NEAR(unit->walk_vector.length(), 60.0, 1e-6);
}

// Both weather factors apply to the cap: 60 * 0.9 * 0.95 = 51.3. The globals come before the
// spawn, since a unit already has its factors when spawn returns.
TEST_F(BattleUnitTest, RainAndNightCapTheSpeedAt51_3) {
  GlobalCommonData::instance().bs_is_rain = true;
  GlobalCommonData::instance().bs_day_or_night_enum = WSConstant::DAY_AND_NIGHT_TYPE_ENUM::NIGHT;
  BSTeamUnit* unit = spawn(soldier(kFootSoldier));
  unit->values->speed_real = 60;
  unit->set_walk_target({900, 100});
  step(60);
  EXPECT_NEAR(unit->walk_vector.length(), 51.3, 1e-6);
}

// The count pins how fast a push dies away, on average just under 3 a step (100 / 34 is about
// 2.94). A change to that rate shows up here.
TEST_F(BattleUnitTest, KnockBackOf100EndsAfter34Steps) {
  BSTeamUnit* unit = spawn(soldier(kFootSoldier));
  unit->knock_back({100, 0});
  int steps = 0;
  // Waits for the vector to equal zero, so the push has to land on zero and not merely approach
  // it.
  while (unit->knock_back_vector != Vector2() && steps < 100) {
    step();
    ++steps;
  }
  EXPECT_EQ(steps, 34);
  // The push must have moved the body too, not just run down as a number.
  EXPECT_GT(unit->get_global_position().x, 100.0);
}

TEST_F(BattleUnitTest, RiderKilledAtGallopSlidesAndRestsAfter44Steps) {
  BSTeamUnit* rider = spawn(soldier(kRider));
  ASSERT_TRUE(rider->is_mounted());
  // The gallop is set directly, which spares the run-up and fixes the start of the slide at 130.
  rider->walk_vector = {130, 0};
  rider->_change_action_status(Status::DIE);
  // Read before the first step: the sliding animation has to be chosen within the change to DIE,
  // while the speed is still there.
  EXPECT_TRUE(rider->_get_current_animation_name().ends_with("_move_horse")) << rider->_get_current_animation_name();
  int steps = 0;
  // Rest is recognised by the unit switching off its own physics processing, which has to wait
  // until the slide is over.
  while (rider->is_physics_processing() && steps < 100) {
    step();
    ++steps;
  }
  EXPECT_EQ(steps, 44);
}

TEST_F(BattleUnitTest, AHerosTagStaysWhileHisBodySlidesAndGoesOnceItRests) {
  BSTeamUnit* hero = spawn(hero_item(kCompanionUid));
  const auto* tag = hero->get_node_as<engine::Node2D>("Tag");
  // Makes sure there is a tag to hide; with an empty node the visibility checks would prove
  // little.
  ASSERT_EQ(tag->get_child_count(), 1);
  hero->walk_vector = {30, 0};
  hero->_change_action_status(Status::DIE);
  step();
  EXPECT_TRUE(tag->is_visible_in_tree()) << "still sliding";
  // Starts at 1 for the step already made above.
  int steps = 1;
  while (hero->walk_vector != engine::Vector2() && steps < 100) {
    step();
    ++steps;
  }
  // The unit gets one step after coming to a stop in which to hide the tag.
  step();
  EXPECT_FALSE(tag->is_visible_in_tree());
}

TEST_F(BattleUnitTest, CorpseHidingFadesTheRestingBodyOnce) {
  GlobalUserSetting::instance().bs_corpse_hide = true;
  BSTeamUnit* unit = spawn(soldier(kFootSoldier));
  unit->_change_action_status(Status::DIE);
  // The unit dies standing, so there is no slide to wait for and two steps are enough for the fade
  // to begin. The body stays in the tree while it fades, and with physics off no later step can
  // start the fade anew.
  step(2);
  EXPECT_EQ(unit->_get_current_animation_name(), "disappear");
  EXPECT_FALSE(unit->is_physics_processing());
  EXPECT_TRUE(unit->is_inside_tree());
  // The setting belongs to a singleton and outlives the unit, so it is put back by hand. The
  // checks above are EXPECT, which carry on after a failure, so this line is reached even then.
  GlobalUserSetting::instance().bs_corpse_hide = false;
}

TEST_F(BattleUnitTest, FacingFromTheSteeringVector) {
  BSTeamUnit* unit = spawn(soldier(kFootSoldier), {100, 300});
  // This target lies straight above, so the order itself has no sideways part, and the expected
  // facing is LEFT. That is a real change, as a player unit starts facing RIGHT.
  unit->set_walk_target({100, 0});
  step(3);
  EXPECT_EQ(unit->direction, UnitConstant::DIRECTION_ENUM::LEFT);
  unit->set_walk_target({400, 300});
  step(20);
  EXPECT_EQ(unit->direction, UnitConstant::DIRECTION_ENUM::RIGHT);
}

// The lock stops the walk but not the bookkeeping around it: the order still clears lance_again,
// sets the arrival distance and stores the facing for later, while the status stays IDLE.
TEST_F(BattleUnitTest, LockedUnitIgnoresOrdersButEndsAPullAwayAndKeepsTheFacing) {
  BSTeamUnit* unit = spawn(soldier(kFootSoldier));
  // Raised first so that the order has something to clear.
  unit->_set_lance_again(true);
  unit->set_allow_move(false);
  unit->set_walk_target_by_position_and_direction({400, 100}, UnitConstant::DIRECTION_ENUM::LEFT);
  EXPECT_FALSE(unit->lance_again);
  EXPECT_EQ(unit->prevent_shaking_square, 4.0);
  EXPECT_EQ(unit->action_status, Status::IDLE);
  EXPECT_EQ(unit->future_direction, UnitConstant::DIRECTION_ENUM::LEFT);
}

TEST_F(BattleUnitTest, HeldOrdersRunAtTheEndOfTheTakeUpAndTheLastWins) {
  BSTeamUnit* unit = spawn(soldier(kFootSoldier));
  unit->set_walk_target({300, 100});
  // Puts the unit on its way, so that a path to (300, 100) is still in place when the take-up
  // begins.
  step(5);
  unit->_change_action_status(Status::UP_LANCH);
  unit->set_walk_target({100, 400});
  unit->set_walk_target({500, 100});
  EXPECT_EQ(unit->action_status, Status::UP_LANCH);
  // The take-up lasts until its animation ends; the stale path's arrival must not cut it.
  step(30);
  EXPECT_EQ(unit->action_status, Status::UP_LANCH);
  // The two checks bracket the end of the animation: it is still running 30 steps after the change
  // and over after 60.
  step(30);
  EXPECT_EQ(unit->action_status, Status::WALK);
  const std::vector<Vector2> path = unit->get_navigation_agent()->get_nav_path();
  // The end of the path tells which order was carried out. (500, 100) was given last, and (100,
  // 400) has been dropped without being walked.
  EXPECT_EQ(path.back(), Vector2(500, 100));
}

// The unit starts out facing RIGHT, so LEFT at the end comes from the facing stored with the
// order. The 2 px allowance is there because arrival need not hit the point exactly.
TEST_F(BattleUnitTest, ArrivalIdlesAndTurnsToTheStoredFacing) {
  BSTeamUnit* unit = spawn(soldier(kFootSoldier));
  unit->set_walk_target_by_position_and_direction({160, 100}, UnitConstant::DIRECTION_ENUM::LEFT);
  step(200);
  EXPECT_EQ(unit->action_status, Status::IDLE);
  EXPECT_EQ(unit->direction, UnitConstant::DIRECTION_ENUM::LEFT);
  EXPECT_NEAR(unit->get_global_position().x, 160.0, 2.0);
}

TEST_F(BattleUnitTest, MoveOrderClearsTheTargetAndMoveAndSearchKeepsIt) {
  BSTeamUnit* unit = spawn(soldier(kFootSoldier));
  BSTeamUnit* enemy = spawn<BSTeamUnitEnemy>(soldier(kFootSoldier), {700, 100});
  unit->set_attack_target(enemy);
  unit->set_walk_and_search_target({400, 100});
  // With a distant target already set, a move-and-search order becomes a chase at once. The point
  // is kept beside it instead of being walked to now.
  EXPECT_EQ(unit->action_status, Status::WALK_TO_ATTACK);
  EXPECT_EQ(unit->walk_and_search_target, Vector2(400, 100));
  unit->set_walk_target({300, 300});
  EXPECT_EQ(unit->attack_target.get(), nullptr);
  // The zero vector stands for no stored point. A plain move order wipes both the target and the
  // point, so the unit cannot drift back to an earlier search.
  EXPECT_EQ(unit->walk_and_search_target, Vector2());
}

// The terrain factor takes the place of the weather factor and is not multiplied with it: in rain
// a foot soldier has 0.9 in the forest and not 0.81, a rider 0.65 and not 0.585. Leaving brings
// the weather back, 0.9 in rain and 1.0 when dry.
TEST_F(BattleUnitTest, TerrainReplacesAndRestoresTheWeatherFactors) {
  struct Case {
    const char* name;
    const char* kind;
    bool rain;
    double inside;
    double outside;
  };
  const Case cases[] = {{"foot dry", kFootSoldier, false, 0.9, 1.0}, {"foot rain", kFootSoldier, true, 0.9, 0.9},
                        {"rider dry", kRider, false, 0.65, 1.0}, {"rider rain", kRider, true, 0.65, 0.9}};
  for (const Case& c : cases) {
    GlobalCommonData::instance().bs_is_rain = c.rain;
    BSTeamUnit* unit = spawn(soldier(c.kind));
    unit->enter_terrain(TerrainConstants::TERRAIN_TYPE_ENUM::FOREST);
    unit->enter_terrain(TerrainConstants::TERRAIN_TYPE_ENUM::FOREST);  // a second, overlapping area
    // Dividing by the base speed leaves the bare factor, so the rows do not depend on the
    // soldier's values.
    EXPECT_NEAR(unit->_get_max_speed() / unit->speed, c.inside, 1e-12) << c.name;
    EXPECT_TRUE(unit->get_debuff_tag()->is_visible()) << c.name;
    // Overlapping areas are not counted: a single exit undoes both entries, and the debuff tag
    // goes with it.
    unit->out_terrain(TerrainConstants::TERRAIN_TYPE_ENUM::FOREST);  // leaving one of the two
    EXPECT_NEAR(unit->_get_max_speed() / unit->speed, c.outside, 1e-12) << c.name;
    EXPECT_FALSE(unit->get_debuff_tag()->is_visible()) << c.name;
  }
}

TEST_F(BattleUnitTest, WallLayersReachTheRays) {
  BSTeamUnit* unit = spawn(soldier(kFootSoldier));
  // One bit is cleared and one set, so the change is seen in both directions.
  unit->update_collision_mask(6, false);
  unit->update_collision_mask(7, true);
  EXPECT_FALSE(unit->get_collision_mask_bit(6));
  EXPECT_TRUE(unit->get_collision_mask_bit(7));
  // The cast is unchecked and needs the detector's first child to be a ray. The rays must see the
  // same walls as the body, or the unit would steer by obstacles that do not stop it.
  auto* ray = static_cast<engine::RayCast2D*>(unit->get_ray_detect()->get_child(0));
  EXPECT_EQ(ray->get_collision_mask(), unit->get_collision_mask());
}

class CrewTest : public BattleUnitTest {
 protected:
  void SetUp() override {
    // The base comes first so that the tree is ready to take the machine, which it then owns. The
    // members below are plain pointers for use within a test.
    BattleUnitTest::SetUp();
    machine_ = tree_->get_root()->add_child(std::make_unique<FakeMachine>(Vector2(36, 16)));
    machine_->set_global_position({300, 100});
    crew_ = spawn(soldier(kFootSoldier));
  }
  FakeMachine* machine_ = nullptr;
  BSTeamUnit* crew_ = nullptr;
};

TEST_F(CrewTest, CallApproachArrivalAndDismissal) {
  // The number is the slot. The machine hears the same number again when the worker arrives and
  // when he leaves, which ties the three calls together.
  crew_->machine_call_worker(machine_, 1, {290, 100});
  EXPECT_EQ(crew_->action_status, Status::WALK);
  EXPECT_EQ(crew_->machine_worker_status, Worker::ONROAD);
  step(400);
  // At his post the worker has neither body collision nor ray steering, so he can stand right up
  // against the machine.
  EXPECT_TRUE(crew_->get_body_shape()->is_disabled());
  EXPECT_FALSE(crew_->get_ray_detect()->is_launch());
  EXPECT_EQ(machine_->reached, std::vector<int64_t>{1});
  EXPECT_EQ(crew_->machine_worker_status, Worker::IN_POSITION);
  EXPECT_EQ(crew_->action_status, Status::MACHINE_WORKING);
  crew_->cancel_work();
  EXPECT_EQ(machine_->cancelled, std::vector<int64_t>{1});
  EXPECT_EQ(crew_->machine_worker_status, Worker::NO_WORK);
  EXPECT_EQ(crew_->action_status, Status::WALK);
  // 1.2 times the offset from the machine, beyond the unit.
  const Vector2 offset = crew_->get_global_position() - machine_->get_global_position();
  // Had the unit stopped exactly on (290, 100), the offset would be (-10, 0) and the path would
  // end at (278, 100). This is checked before the next step, since walking changes the position
  // that both sides are worked out from.
  EXPECT_EQ(crew_->get_navigation_agent()->get_nav_path().back(), crew_->get_global_position() + offset * 1.2);
  step(1);
  EXPECT_FALSE(crew_->get_body_shape()->is_disabled());
  EXPECT_TRUE(crew_->get_ray_detect()->is_launch());
}

// A new order on the way counts as leaving, so the machine gets its slot back at once. Death gives
// the slot back too, but unlike a dismissal it must not switch the body's collision on again.
TEST_F(CrewTest, AnOrderOnTheWayFreesTheSlotAndDeathKeepsCollisionOff) {
  crew_->machine_call_worker(machine_, 0, {290, 100});
  step(2);
  crew_->set_walk_target({100, 300});
  EXPECT_EQ(machine_->cancelled, std::vector<int64_t>{0});
  EXPECT_EQ(crew_->machine_worker_status, Worker::NO_WORK);
  crew_->machine_call_worker(machine_, 2, {290, 100});
  crew_->_change_action_status(Status::DIE);
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(machine_->cancelled, (std::vector<int64_t>{0, 2}));
  step(1);
  EXPECT_TRUE(crew_->get_body_shape()->is_disabled());
}

// Dismissed before he arrives, the worker does not step away from the machine: his path is cut to
// end at his own position.
TEST_F(CrewTest, DismissalOnTheWayStopsWhereTheUnitStands) {
  crew_->machine_call_worker(machine_, 0, {290, 100});
  step(20);
  ASSERT_EQ(crew_->machine_worker_status, Worker::ONROAD);
  crew_->cancel_work();
  EXPECT_EQ(machine_->cancelled, std::vector<int64_t>{0});
  EXPECT_EQ(crew_->machine_worker_status, Worker::NO_WORK);
  EXPECT_EQ(crew_->get_navigation_agent()->get_nav_path().back(), crew_->get_global_position());
}

// The lock keeps the unit from walking but not from being assigned, so the worker status and the
// action status part ways here.
TEST_F(CrewTest, LockedUnitCalledStaysOnRoad) {
  crew_->set_allow_move(false);
  crew_->machine_call_worker(machine_, 0, {290, 100});
  EXPECT_EQ(crew_->machine_worker_status, Worker::ONROAD);
  EXPECT_EQ(crew_->action_status, Status::IDLE);
}

// A wall across x 200 to 220, open between y 180 and 240.
class WallTest : public BattleUnitTest {
 protected:
  void SetUp() override {
    BattleUnitTest::SetUp();
    add_wall_piece(0, 180);
    add_wall_piece(240, 400);
  }
  // The shape takes half extents and the body sits at the centre: 0 to 180 gives a centre at y 90
  // and a half height of 90, and 240 to 400 gives 320 and 80.
  void add_wall_piece(double top, double bottom) {
    auto* wall = tree_->get_root()->create_child<engine::StaticBody2D>("Wall");
    wall->set_position({210, (top + bottom) / 2});
    wall->create_child<engine::CollisionShape2D>(
        "CollisionShape2D", std::make_shared<engine::RectangleShape2D>(Vector2(10, (bottom - top) / 2)));
  }
  // The two obstacles repeat the rectangles of the wall bodies. Nothing links them, so a change to
  // the wall has to be made in both places. This has to run before the walk order, because without
  // a navigation node the path is a straight line.
  void add_navigation() {
    auto* navigation = tree_->get_root()->create_child<engine::Navigation2D>();
    auto mesh = std::make_shared<engine::NavigationPolygon>();
    mesh->add_outline({{0, 0}, {400, 0}, {400, 400}, {0, 400}});
    mesh->add_obstacle({{200, 0}, {220, 0}, {220, 180}, {200, 180}});
    mesh->add_obstacle({{200, 240}, {220, 240}, {220, 400}, {200, 400}});
    mesh->set_obstacle_margin(8);
    mesh->make_polygons_from_outlines();
    navigation->create_child<engine::NavigationRegion2D>()->set_navigation_polygon(mesh);
    GlobalCommonData::instance().set_nav_node(navigation);
  }
  // Steps until the unit idles; the steps taken, or -1.
  int walk_until_idle(BSTeamUnit& unit, int limit) {
    // The step comes before the check, so a unit that is already idle gives 1, and a result above
    // 0 means success.
    for (int n = 1; n <= limit; ++n) {
      step();
      if (unit.action_status == Status::IDLE) return n;
    }
    return -1;
  }
};

TEST_F(WallTest, ThePathGoesAroundTheWallThroughTheGap) {
  add_navigation();
  BSTeamUnit* unit = spawn(soldier(kFootSoldier), {100, 60});
  unit->set_walk_target({300, 60});
  const std::vector<Vector2> path = unit->get_navigation_agent()->get_nav_path();
  // A detour has at least a start, one turn and an end; a straight path would have two points and
  // leave the loop below nothing to check.
  ASSERT_GE(path.size(), 3u);
  // Just the turning points are checked, since both ends lie at y 60. Every turn has to be at or
  // below the lower edge of the upper wall piece.
  for (size_t i = 1; i + 1 < path.size(); ++i) EXPECT_GE(path[i].y, 180.0);
  EXPECT_GT(walk_until_idle(*unit, 60 * 20), 0);
  EXPECT_NEAR(unit->get_global_position().x, 300.0, 2.0);
  EXPECT_NEAR(unit->get_global_position().y, 60.0, 2.0);
}

// The straight line at y 300 runs into the lower wall piece, which spans y 240 to 400. With no
// navigation to plan a way round, the ray detector is what turns the unit.
TEST_F(WallTest, WithoutNavigationTheUnitWalksStraightAndTheRaysBendIt) {
  BSTeamUnit* unit = spawn(soldier(kFootSoldier), {100, 300});
  std::vector<Vector2> steering;
  unit->get_ray_detect()->direction_refreshed.connect([&](Vector2 d) { steering.push_back(d); });
  unit->set_walk_target({300, 300});
  EXPECT_EQ(unit->get_navigation_agent()->get_nav_path().size(), 2u);  // own position and the point
  step(60 * 4);
  ASSERT_FALSE(steering.empty());
  EXPECT_EQ(steering.front(), Vector2(1, 0));
  // The middle ray meets the wall: the detector turns the unit aside, to the positive side first.
  const bool bent = std::any_of(steering.begin(), steering.end(), [](Vector2 d) { return d.y > 0.5; });
  EXPECT_TRUE(bent);
  EXPECT_GT(unit->get_global_position().y, 300.0);
  // The unit has been turned aside but is still in front of the wall, whose near face is at x 200;
  // it must not have been pushed through.
  EXPECT_LT(unit->get_global_position().x, 200.0);
}

TEST_F(BattleUnitTest, TaskFinishedNoticeCarriesTheSideAndBoat) {
  struct Case {
    const char* name;
    BSTeamUnit* unit;
    int64_t side;
  };
  const Case cases[] = {{"player", spawn(soldier(kFootSoldier)), UnitConstant::GROUP_TYPE_ENUM::PLAYER},
                        {"ally", spawn<BSTeamUnitTeammate>(soldier(kFootSoldier)), UnitConstant::GROUP_TYPE_ENUM::FRIEND},
                        {"enemy", spawn<BSTeamUnitEnemy>(soldier(kFootSoldier)), UnitConstant::GROUP_TYPE_ENUM::ENEMY}};
  for (const Case& c : cases) {
    std::vector<std::pair<int64_t, int64_t>> notices;
    c.unit->task_finish_sign.connect([&](int64_t side, int64_t boat) { notices.emplace_back(side, boat); });
    c.unit->boat_index = 2;
    c.unit->set_has_task(true);
    c.unit->_change_action_status(Status::IDLE);
    c.unit->_change_action_status(Status::IDLE);  // the flag is spent
    ASSERT_EQ(notices.size(), 1u) << c.name;
    // int64_t{2} makes the pair's type the same as that of the stored notices.
    EXPECT_EQ(notices[0], std::make_pair(c.side, int64_t{2})) << c.name;
  }
}

TEST_F(BattleUnitTest, APlayerHeroReportsItsHitPoints) {
  FakeBattleScene scene;
  auto* hero = spawn(hero_item(kCompanionUid));
  hero->connect_sign_to_battle_scene(scene);
  // The cast needs spawn to create a BSTeamUnitPlayer when no type is named. The handler is called
  // directly, so no damage calculation comes into it and the 40 has to reach the scene unchanged.
  static_cast<BSTeamUnitPlayer*>(hero)->_hero_hurt(hero->get_uid(), 40);
  ASSERT_EQ(scene.hero_hurts.size(), 1u);
  EXPECT_EQ(scene.hero_hurts[0].first, kCompanionUid);
  EXPECT_EQ(scene.hero_hurts[0].second, 40);
}

TEST_F(BattleUnitTest, RevivalGivesAnInjuryAndKeepsHpAtZero) {
  BSTeamUnit* unit = spawn(soldier(kFootSoldier));
  unit->hp = 0;
  unit->_change_action_status(Status::DIE);
  // Repeated because the injury value need not be the same each time; 50 calls test the bounds of
  // 500 and 1000 better than one.
  for (int i = 0; i < 50; ++i) {
    unit->change_living_status_to_injury();
    EXPECT_GE(unit->injury_value, 500);
    EXPECT_LE(unit->injury_value, 1000);
  }
  const engine::Dictionary data = unit->get_need_update_data();
  EXPECT_EQ(data.get("hp").as_int(), 0);
  EXPECT_EQ(data.get("living_status").as_int(), UnitConstant::LIVING_STATUS_ENUM::SERIOUS_INJURY);
  // The revival changes the living status in the data handed on, while on the field the unit stays
  // down and its hp stays 0.
  EXPECT_EQ(unit->action_status, Status::DIE);
}

}  // namespace
}  // namespace sandtable::test_support
