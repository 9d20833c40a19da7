/*
 * Drives a single ballista through its life in a stepped scene: crewing, finding or being given a
 * target, turning, firing and running out of bolts. A test places an enemy, mans the machine,
 * steps until an action status or a bolt appears, and then checks the machine's public fields.
 * Waiting is bounded by a tick limit, so a state that is never reached ends in a failed
 * expectation and not in a hang. Crew changes take effect at once, while turning and firing need
 * steps.
 */
#include <cmath>

#include "engine/render/remote_transform2d.h"
#include "engine/ui/label.h"
#include "game/battle/object/ballista0001.h"
#include "siege_machine_fixture.h"

namespace sandtable::test_support {
namespace {

using engine::Vector2;
namespace State = BallistaConstants::ACTION_STATUS_ENUM;

class BallistaTest : public SiegeMachineTest {
 protected:
  // The base fixture has to be set up first, because placing the machine relies on it.
  void SetUp() override {
    SiegeMachineTest::SetUp();
    ballista_ = place_machine<Ballista0001>({400, 300});
  }
  // An enemy that only stands there, unhurt by anything.
  BSTeamUnit* dummy_enemy(Vector2 at) {
    BSTeamUnit* enemy = spawn<BSTeamUnitEnemy>(soldier(kFootSoldier), at);
    // 2^50 hit points outlast any number of 800-point bolts fired here, and the shift needs a
    // 64-bit one. With its physics off the enemy neither walks nor fights back, so range and angle
    // stay fixed.
    enemy->hp = int64_t{1} << 50;
    enemy->set_physics_process(false);
    return enemy;
  }
  // Looks at direct children of the root, which is where fired bolts are found. The pointers are
  // good just for the moment, since a later step may free a bolt.
  std::vector<ParabolaFlyer02*> bolts() const {
    std::vector<ParabolaFlyer02*> list;
    for (engine::Node* child : tree_->get_root()->get_children()) {
      if (auto* bolt = dynamic_cast<ParabolaFlyer02*>(child)) list.push_back(bolt);
    }
    return list;
  }
  // Tests done before each step, so it takes no step if the condition already holds. Reaching the
  // limit is silent, which is why callers check the state again afterwards.
  template <typename Done>
  void step_until(Done done, int limit) {
    for (int i = 0; i < limit && !done(); ++i) step();
  }
  Ballista0001* ballista_ = nullptr;
};

TEST_F(BallistaTest, ReadyFacesLeftWithFortyBoltsAndNoCrew) {
  EXPECT_EQ(ballista_->current_angle_degree, 180.0);
  EXPECT_EQ(ballista_->direction, UnitConstant::DIRECTION_ENUM::LEFT);
  EXPECT_EQ(ballista_->action_status, State::NO_WORKER);
  EXPECT_EQ(ballista_->get_ammo_count_label()->get_text(), "40");
  EXPECT_FALSE(ballista_->get_ammo_count_label()->is_visible());
  EXPECT_EQ(require_count(*ballista_), "2");
  EXPECT_DOUBLE_EQ(ballista_->want_attack_range_square, Ballista0001::SEARCH_RADIUS * Ballista0001::SEARCH_RADIUS);
  // Posts are mirrored behind the leftward bow.
  for (const auto* post : ballista_->get_crew().posts()) EXPECT_GT(post->get_position().x, 0.0);
}

TEST_F(BallistaTest, TheFortiethBoltLeavesItOutOfAmmoAndSearchingNoMore) {
  dummy_enemy({100, 300});
  man(*ballista_);
  // 8000 ticks for 40 bolts leaves 200 ticks for each shot.
  step_until([&] { return ballista_->action_status == State::NO_AMMO; }, 8000);
  EXPECT_EQ(ballista_->action_status, State::NO_AMMO);
  EXPECT_EQ(ballista_->ammo_count, 0);
  EXPECT_EQ(ballista_->get_ammo_count_label()->get_text(), "0");
  // With the target cleared and the enemy still standing in range, a machine that went on
  // searching would pick it up again or turn within the 200 ticks.
  ballista_->attack_target.reset();
  const double angle = ballista_->current_angle_degree;
  step(200);
  EXPECT_EQ(ballista_->action_status, State::NO_AMMO);
  EXPECT_FALSE(engine::is_alive(ballista_->attack_target));
  EXPECT_EQ(ballista_->current_angle_degree, angle);
}

TEST_F(BallistaTest, ABoltCarriesTheBallistasValuesAndSide) {
  BSTeamUnit* enemy = dummy_enemy({100, 300});
  man(*ballista_);
  // Stopping at the first bolt means the values are read before a second one can fly and before
  // the next is loaded.
  step_until([&] { return !bolts().empty(); }, 400);
  ASSERT_EQ(bolts().size(), 1u);
  const ParabolaFlyer02& bolt = *bolts().front();
  EXPECT_EQ(ballista_->attack_target.get(), enemy);
  EXPECT_EQ(bolt.atk, 800);
  EXPECT_EQ(bolt.penetrate_count, 3);
  EXPECT_DOUBLE_EQ(bolt.speed, 16.0);
  EXPECT_DOUBLE_EQ(bolt.knockback_length, 100.0);
  EXPECT_DOUBLE_EQ(bolt.flyer_length, 42.0);
  EXPECT_DOUBLE_EQ(bolt.flyer_check_distance_max_square, 10000.0);
  EXPECT_DOUBLE_EQ(bolt.crit_prob, 0.5);
  EXPECT_DOUBLE_EQ(bolt.crit_atk_ratio, 2.0);
  EXPECT_EQ(bolt.height_scale_scope, (std::array<double, 2>{0.05, 0.01}));
  EXPECT_EQ(bolt.precision_vector_scope, (std::array<Vector2, 2>{Vector2(30, 30), Vector2(5, 5)}));
  EXPECT_EQ(bolt.target_group_type_list, std::vector{UnitConstant::GROUP_TYPE_ENUM::ENEMY});
  EXPECT_TRUE(bolt.need_adhere);
  ASSERT_EQ(bolt.get_shooter(), ballista_);
  // The bolt knows its side through its shooter, so the shooter must also be a GroupTypeNode.
  EXPECT_EQ(dynamic_cast<const GroupTypeNode*>(bolt.get_shooter())->get_group_type(),
            UnitConstant::GROUP_TYPE_ENUM::PLAYER);
  EXPECT_EQ(ballista_->ammo_count, 39);
  // The stock and the loaded bolt are separate: 39 remain, but none is on the bow right after the
  // shot.
  EXPECT_FALSE(ballista_->is_has_ammo);
}

TEST_F(BallistaTest, AKillByABoltCountsForThePlayersSide) {
  BSTeamUnit* enemy = spawn<BSTeamUnitEnemy>(soldier(kFootSoldier), {100, 300});
  enemy->set_physics_process(false);
  // One hit point makes the first hit fatal, whatever the damage roll.
  enemy->hp = 1;
  std::vector<engine::Variant> killer_sides;
  enemy->unit_die.connect(*enemy, [&killer_sides](const engine::String&, const engine::Variant& side, int64_t, int64_t) {
    killer_sides.push_back(side);
  });
  man(*ballista_);
  step_until([&] { return !killer_sides.empty(); }, 1200);
  ASSERT_EQ(killer_sides.size(), 1u);
  // The side arrives as an integer inside a Variant, so the enum value is cast before comparing.
  EXPECT_EQ(killer_sides.front(), engine::Variant(static_cast<int64_t>(UnitConstant::GROUP_TYPE_ENUM::PLAYER)));
}

TEST_F(BallistaTest, AChosenTargetOutOfRangeIsTurnedToThenDropped) {
  man(*ballista_);
  // At 150 degrees, beyond the range.
  const Vector2 far = Vector2(400, 300) + Vector2(std::cos(M_PI * 5 / 6), std::sin(M_PI * 5 / 6)) *
                                              (Ballista0001::SEARCH_RADIUS + 100.0);
  BSTeamUnit* enemy = dummy_enemy(far);
  choose(*ballista_, enemy);
  step_until([&] { return ballista_->action_status == State::SHEER; }, 100);
  ASSERT_EQ(ballista_->action_status, State::SHEER);
  // 30 degrees at 0.6 a tick.
  step_until([&] { return ballista_->action_status != State::SHEER; }, 100);
  EXPECT_NEAR(ballista_->current_angle_degree, 150.0, 1.0);
  EXPECT_EQ(ballista_->action_status, State::SEARCH_ENEMY);
  // The range is judged after the turn: the target is let go with no bolt spent.
  EXPECT_FALSE(engine::is_alive(ballista_->attack_target));
  EXPECT_EQ(ballista_->ammo_count, 40);
}

TEST_F(BallistaTest, AFreedTargetCountsAsDropped) {
  man(*ballista_);
  // Straight above, a quarter turn away: 90 / 0.6 = 150 ticks. The machine is therefore still
  // turning when the enemy is freed.
  BSTeamUnit* enemy = dummy_enemy({400, 0});
  choose(*ballista_, enemy);
  step_until([&] { return ballista_->action_status == State::SHEER; }, 100);
  ASSERT_EQ(ballista_->action_status, State::SHEER);
  enemy->queue_free();
  step(2);
  EXPECT_EQ(ballista_->action_status, State::SEARCH_ENEMY);
  EXPECT_FALSE(engine::is_alive(ballista_->attack_target));
}

TEST_F(BallistaTest, ACrewMemberLeavingMidShotStopsTheFiring) {
  dummy_enemy({100, 300});
  man(*ballista_);
  step_until([&] { return ballista_->action_status == State::ATTACK; }, 400);
  ASSERT_EQ(ballista_->action_status, State::ATTACK);
  // Ordering one crew member to walk off takes him out of the crew. The status changes within the
  // call, before any step.
  ballista_->get_crew().slots()[1]->soldier_node->set_walk_target({700, 700});
  EXPECT_EQ(ballista_->action_status, State::NO_WORKER);
  // A shot already begun must not finish later: after 60 ticks there is no bolt, and both the
  // stock and the loaded bolt are untouched.
  step(60);
  EXPECT_TRUE(bolts().empty());
  EXPECT_EQ(ballista_->ammo_count, 40);
  EXPECT_TRUE(ballista_->is_has_ammo);
  EXPECT_EQ(ballista_->action_status, State::NO_WORKER);
}

TEST_F(BallistaTest, TurningIsNotSlowedInSlowMotion) {
  man(*ballista_);
  TimeSpeedControl::instance().time_slow();
  choose(*ballista_, dummy_enemy({400, 0}));
  step_until([&] { return ballista_->action_status == State::SHEER; }, 200);
  ASSERT_EQ(ballista_->action_status, State::SHEER);
  const double before = ballista_->current_angle_degree;
  step(10);
  // Ten ticks at 0.6 degrees are 6 degrees even in slow motion. The absolute value leaves open
  // which way it turns.
  EXPECT_NEAR(std::fabs(ballista_->current_angle_degree - before), 6.0, 1e-9);
  // The drawn part has to follow the angle the logic works with.
  EXPECT_NEAR(ballista_->get_rotate_main()->get_rotation_degrees(), ballista_->current_angle_degree, 1e-9);
}

}  // namespace
}  // namespace sandtable::test_support
