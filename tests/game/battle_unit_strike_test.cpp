/*
 * Drives battle units through single blows, shots and weapon changes and checks what reaches the
 * target, what is in the striker's hand and which status follows. A typical test builds a soldier
 * record with armed(), spawns a unit from it, places a dummy() as its attack target and then
 * either calls an attack method directly or enters the attack status and steps the scene until the
 * animation strikes. Calling directly isolates the rules of a blow, while stepping also covers the
 * animation timing. The rain flag, the cosmetics switch and the texture cache are shared by the
 * whole process, so the tests put them back or clear them around the action they observe.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "battle_unit_fixture.h"
#include "engine/animation/animation_player.h"
#include "engine/render/animated_sprite.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "game/battle/object/fire_lock_shoot_effect.h"
#include "game/battle/object/parabola_flyer02.h"
#include "game/battle/unit/battle_cosmetics.h"
#include "game/battle/unit/hurt_effect.h"
#include "game/equipment/weapon_utils.h"

namespace sandtable::test_support {
namespace {

using engine::Dictionary;
using engine::Vector2;
namespace Status = UnitConstant::ACTION_STATUS_ENUM;
namespace Direction = UnitConstant::DIRECTION_ENUM;

// Stores outcomes by value in the order they are reported, so a test can check both how many blows
// were counted and what a given one carried.
class Outcomes : public HurtObserver {
 public:
  void on_hurt(const BSTeamUnit& /*unit*/, const HurtOutcome& outcome) override { list.push_back(outcome); }
  std::vector<HurtOutcome> list;
};

// Fights with the rolls taken out: every blow lands, nothing crits, nothing blocks and no
// defence softens it, so a target loses exactly the attack it is dealt.
class StrikeTest : public BattleUnitTest {
 protected:
  // Takes at most three uids, one for each weapon slot, and keeps their order. The first one is
  // what the unit holds after spawning, so a test that needs a bow in hand lists it first.
  static Dictionary armed(const char* kind, std::initializer_list<const char*> weapons) {
    Dictionary record = soldier(kind);
    const char* slots[] = {"weapon1", "weapon2", "weapon3"};
    size_t index = 0;
    for (const char* uid : weapons) record[slots[index++]] = Dictionary{{"uid", uid}};
    // The remaining slots are written too, so the record holds only the weapons the test named,
    // whatever soldier() filled in.
    for (; index < 3; ++index) record[slots[index]] = Dictionary{{"uid", ""}};
    return record;
  }

  // Also at the animations' own pace, whatever the load.
  static void sure_blows(BSTeamUnit& striker) {
    // These values cover the striker's side only; dummy() removes the target's defence and
    // blocking. A test that wants another attack speed must set it after this call, or it is
    // overwritten here.
    striker.values->hit_ratio_min = 1.0;
    striker.values->crit_prob = 0.0;
    striker.values->attack_speed_multiple = 1.0;
  }

  // The round default of 1000 lets a test read the loss straight from hp: an attack of 90 leaves
  // 910. A small hp such as 5 or 1 makes the first blow a kill.
  BSTeamUnitEnemy* dummy(Vector2 position, int64_t hp = 1000) {
    auto* target = spawn<BSTeamUnitEnemy>(armed(kFootSoldier, {"oh_sword_0001"}), position);
    target->hp = hp;
    target->values->def = 0.0;
    target->values->block_prob = 0.0;
    target->values->b_shield_block_prob = 0.0;
    return target;
  }

  // Looks only at direct children of the root and skips flyers already queued for deletion, which
  // stay in the tree until they are freed. The result follows child order, so back() is the flyer
  // added last.
  std::vector<ParabolaFlyer02*> flyers() const {
    std::vector<ParabolaFlyer02*> found;
    for (engine::Node* child : tree_->get_root()->get_children()) {
      if (auto* flyer = dynamic_cast<ParabolaFlyer02*>(child); flyer && !flyer->is_queued_for_deletion()) {
        found.push_back(flyer);
      }
    }
    return found;
  }

  // Reduces a uid to its weapon kind, for example "th_bow_0001" to "th_bow", so tests compare
  // kinds without depending on the number at the end.
  static std::string kind_in_hand(const BSTeamUnit& unit) {
    return WeaponUtils::get_name_prefix(unit.values->main_weapon.get("uid", "").as_string());
  }

  // Pictures are missing in test runs, so a sprite's path is told by what the cache was asked.
  static bool was_requested(const std::string& path) {
    // The list covers everything asked for since the cache was last cleared. Clear it right before
    // the action under test, or a request made while spawning can answer for it.
    const std::vector<std::string> paths = engine::TextureCache::instance().requested_paths();
    return std::find(paths.begin(), paths.end(), path) != paths.end();
  }

  static bool icon_playing(BSTeamUnit& unit) {
    return unit.get_node_as<engine::AnimationPlayer>("ChangeWeaponEffect/AnimationPlayer")->is_playing();
  }
};

TEST_F(StrikeTest, ABowMakesItsShotsThenGoesAndTheNextWeaponShowsItsIcon) {
  BSTeamUnit* archer = spawn(armed(kFootSoldier, {"th_bow_0001", "oh_sword_0001"}));
  archer->attack_target = dummy({400, 100});
  // With three shots in the counter, the two in the loop leave one, and the third call both shoots
  // and spends the bow.
  archer->values->main_weapon["shot_count"] = int64_t{3};
  const double weight_with_bow = archer->values->weight;
  for (int shot = 0; shot < 2; ++shot) archer->_attack_remote();
  // A stale speed, to see the lighter load take effect at once.
  archer->speed = 1.0;
  // Cleared between the second and third shot, so the icon request found below can only come from
  // the change of weapon.
  engine::TextureCache::instance().clear();
  archer->_attack_remote();
  EXPECT_EQ(flyers().size(), 3u);
  EXPECT_EQ(kind_in_hand(*archer), "oh_sword");
  // The spent bow must also leave the unit's stored record, not just its hand.
  EXPECT_EQ(archer->values->json.get("weapon1").as_dictionary().get("uid").as_string(), "");
  EXPECT_FALSE(archer->is_has_remote_weapon);
  EXPECT_TRUE(was_requested("resource/ui/weapon_type_icon_oh_sword.png"));
  EXPECT_TRUE(icon_playing(*archer));
  EXPECT_DOUBLE_EQ(archer->values->weight, weight_with_bow - 5.0);
  // The stale 1.0 has to be replaced by the recomputed speed in the same call that drops the bow,
  // without any step of the scene.
  EXPECT_EQ(archer->speed, static_cast<double>(archer->values->speed_real));
  // A late release frame of the bow animation shoots nothing.
  archer->_attack_remote();
  // The sword is in hand by now, so the count stays at three.
  EXPECT_EQ(flyers().size(), 3u);
}

TEST_F(StrikeTest, AGradedCounterWithAFractionShootsUntilItIsSpent) {
  BSTeamUnit* archer = spawn(armed(kFootSoldier, {"th_bow_0001", "oh_sword_0001"}));
  archer->attack_target = dummy({400, 100});
  // Each shot takes one off: 2.5 becomes 1.5 and then 0.5, which still counts as a shot left. The
  // third shot spends it and the sword comes out. Cutting the counter down to a whole number would
  // end the bow after two.
  archer->values->main_weapon["shot_count"] = 2.5;
  for (int shot = 0; shot < 3; ++shot) {
    EXPECT_EQ(kind_in_hand(*archer), "th_bow") << shot;
    archer->_attack_remote();
  }
  EXPECT_EQ(flyers().size(), 3u);
  EXPECT_EQ(kind_in_hand(*archer), "oh_sword");
}

TEST_F(StrikeTest, ShotsCarryTheShootersValuesAndTheWeaponsFlight) {
  struct Case {
    const char* weapon;
    double speed;
    double arc_far;
  };
  // The crossbow is given as a ratio to the bow: 12.0 * 1.3 is a speed of 15.6, with half the arc
  // at the far end.
  const Case cases[] = {{"th_bow_0001", 12.0, 0.4}, {"th_crossbow_0001", 12.0 * 1.3, 0.2}};
  for (const Case& c : cases) {
    BSTeamUnit* shooter = spawn(armed(kFootSoldier, {c.weapon}), {100, 300});
    BSTeamUnit* target = dummy({500, 300});
    shooter->attack_target = target;
    // Flyers from the earlier case may still be in the tree, so the check is for one more than
    // before and not for a total of one.
    const size_t before = flyers().size();
    // The attack passed in is the one the flyer must carry, which is why atk is expected to be 40
    // whatever the shooter's own value.
    shooter->_attack_remote(40.0);
    ASSERT_EQ(flyers().size(), before + 1) << c.weapon;
    const ParabolaFlyer02* flyer = flyers().back();
    EXPECT_DOUBLE_EQ(flyer->speed, c.speed) << c.weapon;
    EXPECT_DOUBLE_EQ(flyer->height_scale_scope[0], c.arc_far) << c.weapon;
    // The shot starts 15 px above the shooter's position, since y grows downwards: 300 - 15 = 285.
    EXPECT_EQ(flyer->init_position, Vector2(100, 285)) << c.weapon;
    EXPECT_EQ(flyer->atk, 40) << c.weapon;
    EXPECT_EQ(flyer->target_group_type_list, shooter->values->enemy_group_type) << c.weapon;
    EXPECT_EQ(flyer->get_shooter(), shooter) << c.weapon;
    EXPECT_EQ(flyer->penetrate_count, 1) << c.weapon;
  }
}

TEST_F(StrikeTest, AMatchlockInRainHitsAtOnceWithNineTenthsAsAMeleeCut) {
  GlobalCommonData::instance().bs_is_rain = true;
  BSTeamUnit* musketeer = spawn(armed(kFootSoldier, {"oh_firelock_0001"}));
  BSTeamUnit* target = dummy({300, 100});
  Outcomes outcomes;
  target->set_hurt_observer(&outcomes);
  sure_blows(*musketeer);
  musketeer->values->atk = 100.0;
  musketeer->attack_target = target;
  musketeer->_attack_remote();
  // Reset before the first check, because a failing ASSERT leaves the test at once and would let
  // the rain fall on the tests that follow.
  GlobalCommonData::instance().bs_is_rain = false;

  EXPECT_TRUE(flyers().empty());
  // Rain leaves nine tenths of the attack: 100 * 0.9 = 90. No step is taken before this check, so
  // the damage must land within the call itself.
  EXPECT_EQ(target->hp, 1000 - 90);
  ASSERT_EQ(outcomes.list.size(), 1u);
  EXPECT_EQ(outcomes.list[0].attack_type, UnitConstant::ATTACK_BIG_TYPE_ENUM::MELEE);
  // The newest effect is the last child, so back() is the one made by this blow.
  auto* cut = dynamic_cast<HurtEffect*>(target->get_node("HurtEffectList")->get_children().back());
  ASSERT_NE(cut, nullptr);
  EXPECT_TRUE(cut->get_sprite()->get_animation().starts_with("hurt_")) << cut->get_sprite()->get_animation();
  // A name beginning with "hurt_bow" would also pass the "hurt_" check above, so the arrow wound
  // has to be ruled out separately.
  EXPECT_FALSE(cut->get_sprite()->get_animation().starts_with("hurt_bow")) << cut->get_sprite()->get_animation();
  // The trace runs from 18 px ahead of the unit to the target's hurt area.
  FireLockShootEffect* trace = nullptr;
  for (engine::Node* child : musketeer->get_children()) {
    if (auto* effect = dynamic_cast<FireLockShootEffect*>(child)) trace = effect;
  }
  ASSERT_NE(trace, nullptr);
  // The musketeer stands at x 100, which puts the flash at 100 + 18 = 118.
  EXPECT_EQ(trace->get_flash()->get_global_position(), Vector2(118, 83));
}

TEST_F(StrikeTest, WithoutCosmeticsTheMatchlockDrawsNoTraceAndHitsTheSame) {
  // The switch is global and goes back on right after the shot, before any check. The damage must
  // not depend on whether the trace is drawn.
  BattleCosmetics::set_enabled(false);
  BSTeamUnit* musketeer = spawn(armed(kFootSoldier, {"oh_firelock_0001"}));
  BSTeamUnit* target = dummy({300, 100});
  sure_blows(*musketeer);
  musketeer->values->atk = 50.0;
  musketeer->attack_target = target;
  musketeer->_attack_remote();
  BattleCosmetics::set_enabled(true);
  // In dry weather the full attack lands: 1000 - 50 = 950, without the tenth that rain takes off.
  EXPECT_EQ(target->hp, 1000 - 50);
  for (engine::Node* child : musketeer->get_children()) EXPECT_EQ(dynamic_cast<FireLockShootEffect*>(child), nullptr);
}

TEST_F(StrikeTest, TheFirearmRatioScalesOnlyShots) {
  struct Case {
    bool firearm;
    double multiple;
    bool lands;
  };
  // The base chance is made certain by sure_blows(), so the multiple alone decides. At 0.0 the
  // matchlock misses, while the sword with the same 0.0 still lands, which shows that melee
  // ignores it.
  const Case cases[] = {{true, 1.0, true}, {true, 0.0, false}, {false, 0.0, true}};
  for (const Case& c : cases) {
    BSTeamUnit* striker = spawn(armed(kFootSoldier, {c.firearm ? "oh_firelock_0001" : "oh_sword_0001"}));
    BSTeamUnit* target = dummy({110, 100});
    sure_blows(*striker);
    striker->remote_hit_rate_multiple = c.multiple;
    striker->attack_target = target;
    if (c.firearm) {
      striker->_attack_remote();
    } else {
      striker->_attack_melee();
    }
    // The attack is left at the weapon's own value, so only the fact of a loss is checked and not
    // its size.
    EXPECT_EQ(target->hp < 1000, c.lands) << c.firearm << " " << c.multiple;
  }
}

TEST_F(StrikeTest, AMeleeBlowPassesTheStrikersFacingAndAttributesAndAKillClearsTheTarget) {
  BSTeamUnit* axeman = spawn(armed(kFootSoldier, {"th_axe_0001"}));
  BSTeamUnit* target = dummy({110, 100}, 5);
  sure_blows(*axeman);
  // The target faces left: a blow from a unit facing left lands in its back.
  axeman->direction = Direction::LEFT;
  axeman->values->atk = 10.0;
  axeman->attack_target = target;
  axeman->_attack_melee();
  // An attack of 10 on 5 hp ends at 0 and not at -5: hp stops at zero.
  EXPECT_EQ(target->hp, 0);
  EXPECT_EQ(axeman->attack_target.get(), nullptr);
  // A blow with no target, or by a fallen unit, does nothing.
  axeman->_attack_melee();
  BSTeamUnit* second = dummy({110, 100});
  axeman->attack_target = second;
  axeman->living_status = UnitConstant::LIVING_STATUS_ENUM::DEATH;
  axeman->_attack_melee();
  EXPECT_EQ(second->hp, 1000);
  // The copy is the weapon's special attributes at the moment, not the unit's own map.
  Dictionary copy = axeman->copy_weapon_special_attr_dic();
  EXPECT_EQ(copy, axeman->values->weapon_special_attr_dic);
  EXPECT_TRUE(copy.has("attack_bonus_shield"));
  // Writing to the copy must leave the unit's map alone, so that whoever holds a copy can change
  // it without altering later blows.
  copy["attack_bonus_shield"] = 9.0;
  EXPECT_NE(axeman->values->weapon_special_attr_dic.get("attack_bonus_shield").as_float(), 9.0);
}

TEST_F(StrikeTest, AttackAnimationsStrikeAndShootAtTheirFrames) {
  BSTeamUnit* swordsman = spawn(armed(kFootSoldier, {"oh_sword_0001"}), {100, 100});
  BSTeamUnit* archer = spawn(armed(kFootSoldier, {"th_bow_0001"}), {100, 400});
  BSTeamUnit* near_target = dummy({110, 100});
  BSTeamUnit* far_target = dummy({500, 400});
  for (BSTeamUnit* unit : {swordsman, archer}) sure_blows(*unit);
  swordsman->attack_target = near_target;
  archer->attack_target = far_target;
  // Set after sure_blows(), which would put the speed back to 1.0. At double speed the release
  // frame at 0.75 s comes at 0.375 s.
  archer->values->attack_speed_multiple = 2.0;
  swordsman->_change_action_status(Status::ATTACK);
  archer->_change_action_status(Status::ATTACK);
  EXPECT_EQ(swordsman->_get_current_animation_name(), "attack_one_hand");
  EXPECT_EQ(archer->_get_current_animation_name(), "attack_bow");
  const int64_t shots = archer->values->main_weapon.get("shot_count").as_int();
  // The blow of "attack_one_hand" falls at 0.4 s; the bow at double speed looses at 0.375 s.
  step(20);
  EXPECT_EQ(near_target->hp, 1000);
  EXPECT_TRUE(flyers().empty());
  // The step counts fit 60 steps a second: 20 steps are 0.333 s, short of both marks, and 26 steps
  // are 0.433 s, past both. A change to either animation's strike time needs new counts here.
  step(6);
  EXPECT_LT(near_target->hp, 1000);
  EXPECT_EQ(flyers().size(), 1u);
  EXPECT_EQ(archer->values->main_weapon.get("shot_count").as_int(), shots - 1);
}

TEST_F(StrikeTest, ForbiddingRangedDrawsTheMeleeWeaponAndAllowingWaitsForTheTakeOut) {
  BSTeamUnit* archer = spawn(armed(kFootSoldier, {"th_bow_0001", "oh_sword_0001"}));
  archer->attack_target = dummy({500, 100});
  archer->_change_action_status(Status::ATTACK);
  // Forbidding acts at once: it changes the weapon and breaks off the running attack. Allowing
  // only lifts the ban, and the bow returns when _maybe_change_weapon() next runs.
  archer->forbidden_remote();
  EXPECT_TRUE(archer->is_forbidden_remote);
  EXPECT_EQ(kind_in_hand(*archer), "oh_sword");
  EXPECT_EQ(archer->action_status, Status::IDLE);
  // Forbidden, the bow stays put however far the target.
  archer->_maybe_change_weapon();
  EXPECT_EQ(kind_in_hand(*archer), "oh_sword");
  archer->allow_remote();
  EXPECT_EQ(kind_in_hand(*archer), "oh_sword");
  archer->_maybe_change_weapon();
  EXPECT_EQ(kind_in_hand(*archer), "th_bow");
}

TEST_F(StrikeTest, TheMeleeGroupIsOneHandBeforeTwoHandElseTheDefaultSword) {
  struct Case {
    std::initializer_list<const char*> weapons;
    const char* melee_kind;
  };
  // In the first case the two-handed sword sits in an earlier slot than the axe, yet the axe is
  // drawn, so the kind of grip outranks slot order. The last case carries no melee weapon and
  // falls back to the default.
  const Case cases[] = {{{"th_bow_0001", "th_sword_0001", "oh_axe_0001"}, "oh_axe"},
                        {{"th_bow_0001", "th_sword_0001"}, "th_sword"},
                        {{"th_bow_0001"}, "oh_sword"}};
  for (const Case& c : cases) {
    BSTeamUnit* unit = spawn(armed(kFootSoldier, c.weapons));
    ASSERT_EQ(kind_in_hand(*unit), "th_bow");
    unit->_change_to_melee();
    EXPECT_EQ(kind_in_hand(*unit), c.melee_kind);
  }
  BSTeamUnit* bowman = spawn(armed(kFootSoldier, {"th_bow_0001"}));
  bowman->_change_to_melee();
  // The table compares kinds only; this checks the full uid, so another one-handed sword would not
  // pass as the default.
  EXPECT_EQ(bowman->values->main_weapon.get("uid").as_string(), "oh_sword_0001");
}

TEST_F(StrikeTest, TheBowComesBackOnceNoTargetObjectIsWithin120Px) {
  struct Case {
    const char* name;
    double target_x;  // the archer stands at x 100; 0 means no target object
    bool target_dead;
    bool bow_back;
  };
  // The pair at 100 px and 121 px brackets the limit of 120 px. The fallen target shows that
  // distance to the object counts, whether or not it still lives.
  const Case cases[] = {{"target at 100 px", 200, false, false}, {"fallen target at 100 px", 200, true, false},
                        {"target at 121 px", 221, false, true},  {"no target", 0, false, true}};
  for (const Case& c : cases) {
    BSTeamUnit* archer = spawn(armed(kFootSoldier, {"th_bow_0001", "oh_sword_0001"}));
    archer->_change_to_melee();
    if (c.target_x != 0) {
      BSTeamUnit* target = dummy({c.target_x, 100});
      if (c.target_dead) target->living_status = UnitConstant::LIVING_STATUS_ENUM::DEATH;
      archer->attack_target = target;
    }
    // Spawning and the change to melee may already have asked for icons, so the cache is cleared
    // to leave only what the next call requests.
    engine::TextureCache::instance().clear();
    archer->_maybe_change_weapon();
    EXPECT_EQ(kind_in_hand(*archer), c.bow_back ? "th_bow" : "oh_sword") << c.name;
    EXPECT_EQ(was_requested("resource/ui/weapon_type_icon_th_bow.png"), c.bow_back) << c.name;
  }
}

TEST_F(StrikeTest, AnArcherHitUpCloseTakesHisSwordAndTheAttacker) {
  BSTeamUnit* archer = spawn(armed(kFootSoldier, {"th_bow_0001", "oh_sword_0001"}));
  BSTeamUnit* far_target = dummy({600, 100});
  BSTeamUnit* attacker = dummy({150, 100});
  sure_blows(*attacker);
  // Enough hp to survive the blow, since the reaction checked below is that of a living unit.
  archer->hp = 1000;
  archer->attack_target = far_target;
  archer->_change_action_status(Status::ATTACK);
  attacker->attack_target = archer;
  attacker->_attack_melee();
  EXPECT_EQ(kind_in_hand(*archer), "oh_sword");
  // The blow replaces the target 500 px away with the attacker 50 px away, and the idle status
  // lets the archer start afresh with the sword.
  EXPECT_EQ(archer->attack_target.get(), attacker);
  EXPECT_EQ(archer->action_status, Status::IDLE);
}

TEST_F(StrikeTest, ABrokenShieldShowsNoIconAndAChargeKeepsItsReach) {
  GlobalCommonData::instance().map_size = {2000, 1000};
  BSTeamUnit* unit = spawn(armed(kFootSoldier, {"oh_sword_0001", "shield_0001"}));
  unit->charge();
  step(90);
  // The icon must be at rest before the shield breaks; an animation still running from earlier
  // would make the next check fail for the wrong reason.
  ASSERT_FALSE(icon_playing(*unit));
  // A blow from the front on a worn-out shield breaks it.
  unit->values->block_prob = 1.0;
  unit->values->offhand_weapon["e_hp"] = 1.0;
  unit->hurt(10, Direction::LEFT);
  EXPECT_FALSE(icon_playing(*unit));
  EXPECT_EQ(unit->values->offhand_weapon.get("uid").as_string(), "");
  // The charge sets a reach of 3000, and losing the shield must not recompute it from the weapon
  // in hand.
  EXPECT_EQ(unit->values->want_attack_range, 3000.0);
  unit->_change_to_melee();
  EXPECT_TRUE(icon_playing(*unit));
  // The squared reach is stored separately, so it is checked after the weapon change too: a range
  // and a square that disagree would give different answers to the same distance test.
  EXPECT_EQ(unit->values->want_attack_range_square, 3000.0 * 3000.0);
}

TEST_F(StrikeTest, ARiderShootsOnTheMoveWithTheBodyTurnedAndTheHorseRunning) {
  BSTeamUnit* rider = spawn(armed(kRider, {"th_bow_0001", "oh_sword_0001"}), {300, 100});
  ASSERT_TRUE(rider->is_mounted());
  EXPECT_TRUE(rider->is_allow_mobile_shoot);
  BSTeamUnit* target = dummy({100, 100});
  rider->attack_target = target;
  // The walk goes right while the target stands to the left, so the riding and shooting directions
  // differ. Giving the order must not drop the attack target.
  rider->set_walk_target({3000, 100});
  EXPECT_EQ(rider->attack_target.get(), target);
  step(2);
  EXPECT_EQ(rider->_get_current_animation_name(), "attack_bow_horse");
  EXPECT_EQ(rider->get_horse_animation_player()->get_assigned_animation(), "horse_move");
  rider->_change_body_direction_when_move_attack();
  // Two directions are kept: direction follows the ride and turns the horse, while
  // attack_direction follows the target and turns the rider's body.
  EXPECT_EQ(rider->direction, Direction::RIGHT);
  EXPECT_EQ(rider->attack_direction, Direction::LEFT);
  EXPECT_TRUE(rider->get_node_as<engine::Sprite>("Body")->is_flipped_h());
  EXPECT_FALSE(rider->get_node_as<engine::Sprite>("Horse")->is_flipped_h());
  // Out of reach, the body turns back with the horse and the rider just rides.
  target->set_global_position({-5000, 100});
  step(1);
  EXPECT_EQ(rider->_get_current_animation_name(), "walk_move_horse");
  EXPECT_EQ(rider->attack_direction, Direction::RIGHT);
  EXPECT_FALSE(rider->get_node_as<engine::Sprite>("Body")->is_flipped_h());
  // Forbidden ranged weapons stop shooting from the saddle at the next weapon change.
  rider->forbidden_remote();
  EXPECT_FALSE(rider->is_allow_mobile_shoot);
}

TEST_F(StrikeTest, AttackFacingTurnsTheWholeUnitAndStraightAboveMeansLeft) {
  BSTeamUnit* unit = spawn(armed(kFootSoldier, {"oh_sword_0001"}), {100, 100});
  // The target shares the unit's x, so the horizontal difference is 0 and counts as left. The
  // second target, 50 px to the right, turns the unit round.
  unit->attack_target = dummy({100, 50});
  unit->_handle_attack_direction();
  EXPECT_EQ(unit->direction, Direction::LEFT);
  EXPECT_EQ(unit->attack_direction, Direction::LEFT);
  unit->attack_target = dummy({150, 100});
  unit->_handle_attack_direction();
  EXPECT_EQ(unit->direction, Direction::RIGHT);
  EXPECT_FALSE(unit->get_node_as<engine::Sprite>("Body")->is_flipped_h());
}

TEST_F(StrikeTest, TheCycleCheckSwitchesAnArcherPressedCloseAndSendsHimAfterTheTarget) {
  BSTeamUnit* archer = spawn(armed(kFootSoldier, {"th_bow_0001", "oh_sword_0001"}));
  BSTeamUnit* target = dummy({200, 100});
  archer->attack_target = target;
  sure_blows(*archer);
  archer->_change_action_status(Status::ATTACK);
  ASSERT_EQ(archer->action_status, Status::ATTACK);
  // "attack_bow" checks at 1.15 s: 100 px is within the bow's change distance of 120 px.
  step(70);
  EXPECT_EQ(kind_in_hand(*archer), "oh_sword");
  EXPECT_EQ(archer->attack_target.get(), target);
  // The sword does not reach 100 px, so after the switch the archer keeps his target and walks to
  // it instead of striking from where he stands.
  EXPECT_EQ(archer->action_status, Status::WALK_TO_ATTACK);
}

TEST_F(StrikeTest, TheCycleCheckAfterAKillFindsNoOneAndIdles) {
  BSTeamUnit* swordsman = spawn(armed(kFootSoldier, {"oh_sword_0001"}));
  BSTeamUnit* target = dummy({110, 100}, 1);
  sure_blows(*swordsman);
  swordsman->attack_target = target;
  swordsman->_change_action_status(Status::ATTACK);
  // The blow at 0.4 s kills; the check at 0.75 s finds nobody else.
  step(30);
  EXPECT_EQ(target->living_status, UnitConstant::LIVING_STATUS_ENUM::DEATH);
  EXPECT_EQ(swordsman->attack_target.get(), nullptr);
  // At 60 steps a second, 30 steps are 0.5 s, between the blow and the check. The target is
  // already gone, but the status stays until the check runs; 20 more steps reach 0.833 s, past
  // 0.75 s.
  EXPECT_EQ(swordsman->action_status, Status::ATTACK);
  step(20);
  EXPECT_EQ(swordsman->action_status, Status::IDLE);
}

}  // namespace
}  // namespace sandtable::test_support
