/*
 * Follows a mounted lancer through his whole cycle: the charge from a set band of distances, the
 * impact or a pike's stop, the hold that follows, melee while the lance cools, and the ride back
 * out for another charge. rider_facing() sets up the start of a charge and rider_in_hold() carries
 * it on to one of the two holds; step_until() waits for a state instead of a fixed frame.
 * lance_cooling_frame ties the tests together: -1 before any impact or stop, counting up from 1
 * after one, and 0 once the lance is ready again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle_unit_fixture.h"
#include "engine/animation/animation_player.h"
#include "engine/core/random.h"
#include "engine/physics/collision_shape_2d.h"
#include "game/equipment/weapon_constant.h"
#include "game/unit/unit_config.h"

namespace sandtable::test_support {
namespace {

using engine::Vector2;
namespace Status = UnitConstant::ACTION_STATUS_ENUM;
namespace BigType = WeaponConstant::WEAPON_BIG_TYPE_ENUM;

constexpr const char* kLanceRider = "soldier_0006";
constexpr const char* kPikeman = "soldier_000103";
constexpr const char* kSwordsman = "soldier_000102";

// Every hit a unit takes.
class HurtLog : public HurtObserver {
 public:
  void on_hurt(const BSTeamUnit& /*unit*/, const HurtOutcome& outcome) override { hits.push_back(outcome); }
  std::vector<HurtOutcome> hits;
};

class LanceTest : public BattleUnitTest {
 protected:
  // A rider holding his lance with an enemy standing the given distance to his right.
  std::pair<BSTeamUnit*, BSTeamUnit*> rider_facing(double distance, const char* enemy = kSwordsman) {
    BSTeamUnit* rider = spawn(soldier(kLanceRider), {100, 300});
    BSTeamUnit* target = spawn<BSTeamUnitEnemy>(soldier(enemy), {100 + distance, 300});
    target->set_allow_move(false);
    EXPECT_EQ(rider->values->current_weapon_big_type, BigType::ONE_HAND_LANCE);
    rider->set_attack_target(target);
    // No frame has run yet: whether he charges is decided in the first step(), which the caller
    // must make.
    rider->_change_action_status(Status::WALK_TO_ATTACK);
    return {rider, target};
  }

  // Steps until the condition holds, at most the given number of frames; false if it never did.
  template <typename Condition>
  bool step_until(Condition condition, int max_frames) {
    // Checked before each frame and once after the last, so a condition that already holds costs
    // no frame and one that comes true on the last frame still counts.
    for (int i = 0; i < max_frames; ++i) {
      if (condition()) return true;
      step();
    }
    return condition();
  }

  enum class Hold { IMPACT, PIKE_STOP };

  // A rider whose charge has just ended in the lance take-up (impact) or in a pike's stop.
  std::pair<BSTeamUnit*, BSTeamUnit*> rider_in_hold(Hold hold) {
    auto [rider, target] = rider_facing(200, hold == Hold::IMPACT ? kSwordsman : kPikeman);
    // Both live through the whole exchange.
    rider->hp = 100000;
    target->hp = 100000;
    step();
    EXPECT_TRUE(rider->is_lance_sprint());
    if (hold == Hold::IMPACT) {
      // The form r = rider is needed because C++17 does not let a lambda capture a structured
      // binding by its own name.
      EXPECT_TRUE(step_until([r = rider] { return r->action_status == Status::UP_LANCH; }, 120));
    } else {
      // A chance of 1.0 makes the stop certain. The check must come after the charge has begun,
      // since a rider who is not charging is not stopped.
      target->values->weapon_special_attr_dic["prevent_lance_sprint_prob"] = 1.0;
      target->_check_prevent_lance_sprint();
      EXPECT_EQ(rider->action_status, Status::LANCE_SPRINT_STOP);
    }
    return {rider, target};
  }

  // In both states he is busy and a walk order is only kept for later, so tests wait for this to
  // turn false.
  static bool is_held(const BSTeamUnit* unit) {
    return unit->action_status == Status::UP_LANCH || unit->action_status == Status::LANCE_SPRINT_STOP;
  }

  static double distance(const BSTeamUnit* a, const BSTeamUnit* b) {
    return a->get_global_position().distance_to(b->get_global_position());
  }
};

TEST_F(LanceTest, TheChargeStartsBetween120And250Px) {
  struct Case {
    double distance;
    bool charges;
    std::optional<BigType::Value> weapon;
  };
  // Below 120 px he changes to his melee weapon; above 250 px he keeps the lance in hand but
  // walks. 115, 125, 245 and 255 sit 5 px either side of the two limits.
  const Case cases[] = {{200, true, BigType::ONE_HAND_LANCE},        {100, false, BigType::ONE_HAND_MELEE},
                        {300, false, BigType::ONE_HAND_LANCE},       {245, true, BigType::ONE_HAND_LANCE},
                        {255, false, BigType::ONE_HAND_LANCE},       {125, true, BigType::ONE_HAND_LANCE},
                        {115, false, BigType::ONE_HAND_MELEE}};
  for (const Case& c : cases) {
    auto [rider, target] = rider_facing(c.distance);
    step();
    EXPECT_EQ(rider->is_lance_sprint(), c.charges) << c.distance;
    EXPECT_EQ(rider->values->current_weapon_big_type, c.weapon) << c.distance;
    // The charge is 1.3 times the walking speed with the fraction cut off: a speed_real of 75
    // would give 97.5 and so 97.
    const double sprint_speed = std::trunc(static_cast<double>(rider->values->speed_real) * 1.3);
    EXPECT_EQ(rider->speed, c.charges ? sprint_speed : static_cast<double>(rider->values->speed_real)) << c.distance;
    rider->queue_free();
    target->queue_free();
  }
}

TEST_F(LanceTest, FromFarTheRiderLowersTheLanceOnceWithin250Px) {
  auto [rider, target] = rider_facing(300);
  int steps = 0;
  step();
  while (!rider->is_lance_sprint() && steps < 300) {
    EXPECT_EQ(rider->_get_current_animation_name(), "walk_move_horse");
    EXPECT_EQ(rider->speed, static_cast<double>(rider->values->speed_real));
    step();
    ++steps;
  }
  ASSERT_TRUE(rider->is_lance_sprint());
  EXPECT_LT(distance(rider, target), 250.0);
  // He notices the limit only at a frame, so he may be a little inside it; 10 px is the slack
  // allowed.
  EXPECT_GT(distance(rider, target), 240.0);
}

TEST_F(LanceTest, AChargeWhoseTargetDiesEndsInTheWalk) {
  auto [rider, target] = rider_facing(200);
  step();
  ASSERT_TRUE(rider->is_lance_sprint());
  target->_change_action_status(Status::DIE);
  rider->set_walk_target({1000, 300});
  step();
  EXPECT_EQ(rider->_get_current_animation_name(), "walk_move_horse");
  EXPECT_EQ(rider->speed, static_cast<double>(rider->values->speed_real));
}

TEST_F(LanceTest, TheImpactBlowGrowsWithSpeedAndThrowsInfantryBack) {
  struct Case {
    const char* name;
    const char* target_kind;
    bool knocked_back;
  };
  const Case cases[] = {{"infantry", kSwordsman, true}, {"rider", kLanceRider, false}};
  for (const Case& c : cases) {
    BSTeamUnit* rider = spawn(soldier(kLanceRider), {100, 300});
    BSTeamUnit* target = spawn<BSTeamUnitEnemy>(soldier(c.target_kind), {110, 300});
    HurtLog log;
    target->set_hurt_observer(&log);
    // Defence, blocking and critical hits are zeroed and the lowest hit ratio raised to 1.0, so
    // the damage is one exact number: atk 20 at a speed of 150 gives 240, twelve times atk. The
    // 10000 hit points let the target outlive it.
    target->values->def = 0;
    target->values->block_prob = 0;
    target->values->b_shield_block_prob = 0;
    target->hp = 10000;
    rider->values->atk = 20;
    rider->values->hit_ratio_min = 1.0;
    rider->values->crit_prob = 0;
    rider->set_attack_target(target);
    rider->walk_vector = {150, 0};
    rider->_attack_lance();
    ASSERT_EQ(log.hits.size(), 1u) << c.name;
    EXPECT_EQ(log.hits[0].damage, 240) << c.name;
    // Infantry takes over the rider's own velocity as its push; a mounted target takes the damage
    // but no push.
    EXPECT_EQ(target->knock_back_vector, c.knocked_back ? Vector2(150, 0) : Vector2()) << c.name;
    EXPECT_EQ(rider->lance_cooling_frame, 1) << c.name;
    // The log dies at the end of this pass while the target stays in the tree, so the pointer has
    // to be cleared.
    target->set_hurt_observer(nullptr);
  }
}

TEST_F(LanceTest, AnImpactOnAGoneTargetDoesNothing) {
  BSTeamUnit* rider = spawn(soldier(kLanceRider));
  rider->walk_vector = {150, 0};
  rider->_attack_lance();
  EXPECT_EQ(rider->lance_cooling_frame, -1);
}

TEST_F(LanceTest, TheRiderRidesThroughSlowsAndTakesUpHisMeleeWeapon) {
  auto [rider, target] = rider_facing(200);
  step();
  ASSERT_TRUE(rider->is_lance_sprint());
  // Set by hand so that the slowdown has a known start: two frames into the take-up it has lost 5,
  // leaving 145.
  rider->walk_vector = {150, 0};
  rider->_change_action_status(Status::ATTACK);
  EXPECT_EQ(rider->action_status, Status::UP_LANCH);
  const std::string impact = rider->_get_current_animation_name();
  EXPECT_TRUE(impact == "lance_sprint_finish_0002_move_horse" || impact == "lance_sprint_break_move_horse") << impact;
  EXPECT_EQ(impact == "lance_sprint_break_move_horse", rider->is_lance_break);
  step(2);
  // His body shape is off while he rides through the enemy and must be back on when the take-up is
  // over, or he would go on passing through units.
  EXPECT_TRUE(rider->get_body_shape()->is_disabled());
  EXPECT_NEAR(rider->walk_vector.x, 145.0, 1e-9);
  bool finished = false;
  rider->up_lance_finish.connect([&finished] { finished = true; });
  step(60);
  EXPECT_TRUE(finished);
  EXPECT_EQ(rider->values->current_weapon_big_type, BigType::ONE_HAND_MELEE);
  EXPECT_FALSE(rider->get_body_shape()->is_disabled());
  EXPECT_GT(rider->lance_cooling_frame, 0);
}

TEST_F(LanceTest, AboutThreeImpactsInTenBreakTheLance) {
  engine::global_random().set_seed(19);
  int breaks = 0;
  constexpr int kImpacts = 1000;
  BSTeamUnit* rider = spawn(soldier(kLanceRider));
  for (int i = 0; i < kImpacts; ++i) {
    // Every change to UP_LANCH rolls afresh, even from UP_LANCH itself. At a 0.3 chance, 1000
    // rolls give 300 with a standard deviation of about 14.5, so 45 is some three deviations; the
    // seed makes the run repeatable.
    rider->_change_action_status(Status::UP_LANCH);
    breaks += rider->is_lance_break ? 1 : 0;
  }
  EXPECT_NEAR(breaks, 300, 45);
}

TEST_F(LanceTest, ABrokenLanceIsLostAndASecondLanceStays) {
  BSTeamUnit* rider = spawn(soldier(kLanceRider));
  const double weight = rider->values->weight;
  rider->is_lance_break = true;
  // The weapon change at the end of the take-up is where a broken lance leaves the weapon group,
  // taking its weight along; it also clears the flag, so the break is not counted twice.
  rider->_lance_sprint_finish_horse();
  EXPECT_FALSE(rider->values->weapon_group_dic.has(BigType::ONE_HAND_LANCE));
  EXPECT_EQ(rider->values->current_weapon_big_type, BigType::ONE_HAND_MELEE);
  EXPECT_LT(rider->values->weight, weight);
  EXPECT_FALSE(rider->is_lance_break);

  BSTeamUnit* kept = spawn(soldier(kLanceRider));
  kept->_lance_sprint_finish_horse();
  EXPECT_TRUE(kept->values->weapon_group_dic.has(BigType::ONE_HAND_LANCE));
  EXPECT_EQ(kept->values->current_weapon_big_type, BigType::ONE_HAND_MELEE);
}

TEST_F(LanceTest, APikeStopsTheChargeAndTheLanceCoolsFor800Steps) {
  auto [rider, pikeman] = rider_facing(200, kPikeman);
  step();
  ASSERT_TRUE(rider->is_lance_sprint());
  // Told of the charge, the pike bearer turns on the rider and keeps him.
  EXPECT_EQ(pikeman->attack_target.get(), rider);
  EXPECT_TRUE(pikeman->prevent_walk_to_attack_and_search);
  pikeman->stop_lance_sprint();  // not charging: nothing
  EXPECT_NE(pikeman->action_status, Status::LANCE_SPRINT_STOP);
  pikeman->values->weapon_special_attr_dic["prevent_lance_sprint_prob"] = 1.0;
  pikeman->_check_prevent_lance_sprint();
  EXPECT_EQ(rider->action_status, Status::LANCE_SPRINT_STOP);
  EXPECT_EQ(rider->_get_current_animation_name(), "lance_sprint_stop");
  EXPECT_FALSE(rider->get_horse_animation_player()->is_playing());
  EXPECT_EQ(rider->walk_vector, Vector2());
  EXPECT_EQ(rider->get_node("HurtEffectList")->get_child_count(), 1);
  EXPECT_EQ(rider->lance_cooling_frame, 1);
  // The stop sets the count to 1 and each frame adds one, so 799 frames bring it to 800; the frame
  // after that turns it to 0, which means ready.
  step(799);
  EXPECT_EQ(rider->lance_cooling_frame, 800);
  step();
  EXPECT_EQ(rider->lance_cooling_frame, 0);
}

TEST_F(LanceTest, ThePoleStopsWithItsOwnChance) {
  engine::global_random().set_seed(7);
  auto [rider, pikeman] = rider_facing(200, kPikeman);
  step();
  const double prob = pikeman->values->weapon_special_attr_dic.get("prevent_lance_sprint_prob").as_float();
  EXPECT_DOUBLE_EQ(prob, 0.7);
  int stops = 0;
  for (int i = 0; i < 1000; ++i) {
    // A stop ends the charge, so the animation and the status that mark one are put back before
    // every roll; otherwise later checks would find nothing to stop.
    rider->_handle_animation(UnitConstant::ANIMATION_RIGHT_LANCE_SPRINT_NAME, true);
    rider->action_status = Status::WALK_TO_ATTACK;
    pikeman->_check_prevent_lance_sprint();
    stops += rider->action_status == Status::LANCE_SPRINT_STOP ? 1 : 0;
  }
  EXPECT_NEAR(stops, 700, 45);
}

TEST_F(LanceTest, AfterCoolingTheRiderPullsAwayTo140PxAndChargesAgain) {
  struct Case {
    const char* name;
    double hp_ratio;
    bool pulls_away;
  };
  const Case cases[] = {{"healthy", 0.5, true}, {"under 30 %", 0.29, false}};
  for (const Case& c : cases) {
    BSTeamUnit* rider = spawn(soldier(kLanceRider), {200, 300});
    BSTeamUnit* target = spawn<BSTeamUnitEnemy>(soldier(kSwordsman), {280, 300});
    target->set_allow_move(false);
    rider->_change_weapon_by_assist_type(WeaponConstant::CHANGE_WEAPON_ASSIST_TYPE_ENUM::MELEE);
    // 0 is the state cooling ends in, so the 800 frames need not be stepped.
    rider->lance_cooling_frame = 0;
    rider->hp = static_cast<int64_t>(static_cast<double>(rider->values->hp_max) * c.hp_ratio);
    rider->set_attack_target(target);
    rider->_maybe_lance_again();
    EXPECT_EQ(rider->lance_again, c.pulls_away) << c.name;
    if (!c.pulls_away) {
      EXPECT_NE(rider->values->current_weapon_big_type, BigType::ONE_HAND_LANCE) << c.name;
      continue;
    }
    EXPECT_EQ(rider->action_status, Status::WALK) << c.name;
    // Unlike a move order, which drops the target, pulling away keeps it, so he still has someone
    // to charge.
    EXPECT_EQ(rider->attack_target.get(), target) << c.name;
    // The enemy stands at x = 280 and the rider to his left at 200, so he backs off further left
    // until 280 - 140 = 140. That distance lies inside the 120 to 250 px band, which lets him
    // charge from there.
    EXPECT_EQ(rider->walk_target, Vector2(140, 300)) << c.name;
    int steps = 0;
    while (!rider->is_lance_sprint() && steps < 600) {
      step();
      ++steps;
    }
    EXPECT_TRUE(rider->is_lance_sprint()) << c.name;
    EXPECT_GT(distance(rider, target), 120.0) << c.name;
  }
}

TEST_F(LanceTest, AfterTheImpactOrAPikeStopTheRiderFightsOnWithHisMeleeWeapon) {
  for (const Hold hold : {Hold::IMPACT, Hold::PIKE_STOP}) {
    auto [rider, target] = rider_in_hold(hold);
    HurtLog log;
    target->set_hurt_observer(&log);
    ASSERT_TRUE(step_until([r = rider] { return !is_held(r); }, 120)) << static_cast<int>(hold);
    EXPECT_EQ(rider->values->current_weapon_big_type, BigType::ONE_HAND_MELEE);
    // Two melee strikes of his own against the enemy he charged.
    const auto own_strikes = [&log, r = rider] {
      return std::count_if(log.hits.begin(), log.hits.end(), [r](const HurtOutcome& hit) { return hit.attacker == r; });
    };
    EXPECT_TRUE(step_until([&] { return own_strikes() >= 2; }, 300)) << static_cast<int>(hold);
    EXPECT_EQ(rider->attack_target.get(), target);
    target->set_hurt_observer(nullptr);
    rider->queue_free();
    target->queue_free();
    step();
  }
}

TEST_F(LanceTest, OnceCooledTheRiderChargesTheEnemyThatDrewOffAgain) {
  auto [rider, target] = rider_in_hold(Hold::IMPACT);
  ASSERT_TRUE(step_until([r = rider] { return r->action_status == Status::ATTACK; }, 300));
  // Cooling lasts 800 frames from the impact; then the enemy is 200 px off, inside the run-up band.
  ASSERT_TRUE(step_until([r = rider] { return r->lance_cooling_frame == 0; }, 900));
  EXPECT_EQ(rider->values->current_weapon_big_type, BigType::ONE_HAND_MELEE);
  // The enemy cannot move by himself here, and the rider has ridden on since the start, so the new
  // place is measured from where the rider is now.
  target->set_global_position(rider->get_global_position() + Vector2(200, 0));
  // The next strike's check finds him out of reach: the lance comes out and the charge starts.
  ASSERT_TRUE(step_until([r = rider] { return r->is_lance_sprint(); }, 120));
  EXPECT_EQ(rider->values->current_weapon_big_type, BigType::ONE_HAND_LANCE);
  EXPECT_TRUE(step_until([r = rider] { return r->action_status == Status::UP_LANCH; }, 300));
}

TEST_F(LanceTest, AMoveOrderDuringOrAfterTheHoldIsCarriedOut) {
  struct Case {
    const char* name;
    Hold hold;
    bool ordered_during_hold;
  };
  const Case cases[] = {{"during the take-up", Hold::IMPACT, true},
                        {"after the take-up", Hold::IMPACT, false},
                        {"during a pike stop", Hold::PIKE_STOP, true},
                        {"after a pike stop", Hold::PIKE_STOP, false}};
  for (const Case& c : cases) {
    auto [rider, target] = rider_in_hold(c.hold);
    const Vector2 point = rider->get_global_position() + Vector2(0, 300);
    if (c.ordered_during_hold) {
      // An order given in the hold is kept and does not cut it short; the WALK check below shows
      // that it starts when the hold ends.
      rider->set_walk_target(point);
      EXPECT_TRUE(is_held(rider)) << c.name;
    }
    ASSERT_TRUE(step_until([r = rider] { return !is_held(r); }, 120)) << c.name;
    if (!c.ordered_during_hold) {
      // Ten frames let him turn back to the fight, so this order has to pull him out of it.
      step(10);
      rider->set_walk_target(point);
    }
    EXPECT_EQ(rider->action_status, Status::WALK) << c.name;
    EXPECT_EQ(rider->attack_target.get(), nullptr) << c.name;
    EXPECT_TRUE(step_until([r = rider] { return r->action_status == Status::IDLE; }, 600)) << c.name;
    EXPECT_LT(rider->get_global_position().distance_to(point), 3.0) << c.name;
    rider->queue_free();
    target->queue_free();
    step();
  }
}

}  // namespace
}  // namespace sandtable::test_support
