/*
 * Tests how a siege machine gets, keeps and loses its crew, mostly on a ballista, plus the
 * selection ring and the angle helpers that turn machines. A request for workers opens a marker, a
 * periodic call reserves a slot for a suitable idle soldier, and his arrival binds him to a post.
 * The tests follow that path by stepping the tree, so the number of steps between a request and a
 * check matters.
 */
#include <functional>

#include "engine/render/remote_transform2d.h"
#include "game/world/navigation_agent_custom.h"
#include "engine/render/sprite.h"
#include "game/battle/object/ballista0001.h"
#include "game/battle/object/battering_ram.h"
#include "game/battle/object/catapult.h"
#include "game/battle/object/machine_turning.h"
#include "siege_machine_fixture.h"

namespace sandtable::test_support {
namespace {

using engine::Vector2;
namespace State = BallistaConstants::ACTION_STATUS_ENUM;
namespace Worker = UnitConstant::MACHINE_WORKER_STATUS_ENUM;

// Each test starts with one ballista at (400, 300) that has no crew and has not yet asked for one.
class MachineCrewTest : public SiegeMachineTest {
 protected:
  void SetUp() override {
    SiegeMachineTest::SetUp();
    ballista_ = place_machine<Ballista0001>({400, 300});
  }
  // Steps until the next crew call has run.
  void to_next_call() {
    // Steps at least once, so a counter already on a multiple moves on to the next one: with an
    // interval of 40, a start at 40 ends at 80.
    do {
      step();
    } while (ballista_->counter % MachineCrew::CALL_INTERVAL != 0);
  }
  Ballista0001* ballista_ = nullptr;
};

TEST_F(MachineCrewTest, TwoPostsCallTwoOfThreeIdleSoldiersAndBindThemOnArrival) {
  BSTeamUnit* first = foot_soldier({460, 280});
  BSTeamUnit* second = foot_soldier({460, 320});
  BSTeamUnit* third = foot_soldier({470, 300});
  ballista_->need_worker();
  EXPECT_TRUE(ballista_->get_crew().is_marker_open());
  to_next_call();
  // A reference, so the checks below read the live slots.
  const auto& slots = ballista_->get_crew().slots();
  // The lines below dereference both slots, so the test has to stop here if either is empty.
  ASSERT_TRUE(slots[0] && slots[1]);
  EXPECT_EQ(slots[0]->soldier_node.get(), first);
  EXPECT_EQ(slots[1]->soldier_node.get(), second);
  // The count falls to zero at the call, while both soldiers are still walking: a called soldier
  // already holds his slot.
  EXPECT_EQ(require_count(*ballista_), "0");
  EXPECT_EQ(third->machine_worker_status, Worker::NO_WORK);
  for (BSTeamUnit* called : {first, second}) EXPECT_EQ(called->machine_worker_status, Worker::ONROAD);

  // The walk takes an unknown number of steps, so the loop ends at the first status change and the
  // 900 only bounds a failing run.
  for (int i = 0; i < 900 && ballista_->action_status == State::NO_WORKER; ++i) step();
  EXPECT_NE(ballista_->action_status, State::NO_WORKER);
  EXPECT_FALSE(ballista_->get_crew().is_marker_open());
  EXPECT_FALSE(ballista_->get_no_worker_icon()->is_visible());
  const auto& posts = ballista_->get_crew().posts();
  EXPECT_EQ(posts[0]->get_remote_path(), first->get_path());
  EXPECT_EQ(posts[1]->get_remote_path(), second->get_path());
  // The binding shows in the soldier's position after one more step, when he stands exactly on the
  // post.
  step();
  EXPECT_EQ(first->get_global_position(), posts[0]->get_global_position());
  EXPECT_EQ(first->action_status, UnitConstant::ACTION_STATUS_ENUM::MACHINE_WORKING);
}

TEST_F(MachineCrewTest, SoldiersWhoMayNotServeAreNeverCalled) {
  struct Case {
    const char* name;
    // A function rather than a ready unit, so that each soldier is spawned only when his own case
    // runs.
    std::function<BSTeamUnit*()> make;
  };
  const std::vector<Case> cases = {
      {"cavalry", [this] { return spawn(soldier(kRider), {460, 300}); }},
      {"walking",
       [this] {
         BSTeamUnit* unit = foot_soldier({460, 300});
         unit->set_walk_target({470, 900});
         return unit;
       }},
      {"fighting",
       [this] {
         BSTeamUnit* unit = foot_soldier({460, 300});
         unit->action_status = UnitConstant::ACTION_STATUS_ENUM::ATTACK;
         return unit;
       }},
      {"allied", [this] { return spawn<BSTeamUnitTeammate>(soldier(kFootSoldier), {460, 300}); }},
      {"serving elsewhere",
       [this] {
         BSTeamUnit* unit = foot_soldier({460, 300});
         auto* other = tree_->get_root()->add_child(std::make_unique<FakeMachine>(Vector2(36, 16)));
         other->set_global_position({460, 300});
         // Engages the soldier for another machine's slot 0 at the spot where he already stands.
         unit->machine_call_worker(other, 0, {460, 300});
         return unit;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BSTeamUnit* unit = c.make();
    ballista_->need_worker();
    to_next_call();
    // Both slots still empty after a call has run proves that the soldier was passed over, not
    // merely that no call had come yet.
    EXPECT_EQ(ballista_->get_crew().empty_count(), 2);
    EXPECT_EQ(require_count(*ballista_), "2");
    EXPECT_NE(unit->machine_node.get(), ballista_);
    // Frees the soldier and steps once, so the next case does not start with him on the field.
    unit->queue_free();
    step();
  }
}

TEST_F(MachineCrewTest, ALeaverEmptiesHisSlotAndAReplacementTakesHisPost) {
  man(*ballista_);
  BSTeamUnit* enemy = spawn<BSTeamUnitEnemy>(soldier(kFootSoldier), {100, 300});
  // Gives the ballista a living target first, so that the check below can show that losing a crew
  // member drops it.
  choose(*ballista_, enemy);
  BSTeamUnit* leaver = ballista_->get_crew().slots()[0]->soldier_node.get();
  // A walk order alone makes him leave. No step follows before the checks, so the slot, status,
  // target and marker must all change within this call.
  leaver->set_walk_target({600, 600});
  EXPECT_EQ(ballista_->action_status, State::NO_WORKER);
  EXPECT_FALSE(ballista_->get_crew().slots()[0]);
  // Only the leaver's slot empties; the other soldier keeps his, yet one missing man is enough for
  // NO_WORKER.
  EXPECT_TRUE(ballista_->get_crew().slots()[1]);
  EXPECT_FALSE(engine::is_alive(ballista_->attack_target));
  EXPECT_TRUE(ballista_->get_no_worker_icon()->is_visible());
  EXPECT_TRUE(ballista_->get_crew().is_marker_open());
  // The leaver walks off: his post no longer holds him.
  step(30);
  // Were the post still moving him, he would be at distance 0 after these steps.
  EXPECT_GT(leaver->get_global_position().distance_to(ballista_->get_crew().posts()[0]->get_global_position()), 5.0);

  BSTeamUnit* replacement = foot_soldier({470, 300});
  to_next_call();
  ASSERT_TRUE(ballista_->get_crew().slots()[0]);
  // The replacement must fill slot 0, the one left open, and so ends up at post 0 rather than at a
  // new place.
  EXPECT_EQ(ballista_->get_crew().slots()[0]->soldier_node.get(), replacement);
  for (int i = 0; i < 900 && ballista_->action_status == State::NO_WORKER; ++i) step();
  EXPECT_EQ(ballista_->get_crew().posts()[0]->get_remote_path(), replacement->get_path());
}

TEST_F(MachineCrewTest, AskingWhileMannedOnlyShowsTheMarker) {
  man(*ballista_);
  const auto status = ballista_->action_status;
  // A copy, unlike the references elsewhere in these tests, so it keeps the crew from before the
  // request for comparison.
  const auto slots = ballista_->get_crew().slots();
  ballista_->need_worker();
  EXPECT_TRUE(ballista_->get_crew().is_marker_open());
  EXPECT_EQ(ballista_->action_status, status);
  EXPECT_EQ(ballista_->get_crew().slots()[0]->soldier_node, slots[0]->soldier_node);
}

TEST_F(MachineCrewTest, CallsComeEveryFortyTicksAndEveryHundredInSlowMotion) {
  // Normal speed has to come first, because slow motion stays on once the second round sets it.
  for (const bool slow : {false, true}) {
    SCOPED_TRACE(slow);
    if (slow) TimeSpeedControl::instance().time_slow();
    // A new ballista for each round, so its ticks are counted from the start and not carried over
    // from the round before.
    Ballista0001* ballista = place_machine<Ballista0001>({400, 700});
    BSTeamUnit* soldier = foot_soldier({460, 700});
    ballista->need_worker();
    const int64_t due = slow ? 100 : 40;
    // Stops one tick before the call is due, at 39 or 99; the single step after it must then bring
    // the call. This pins the interval from both sides.
    step(static_cast<int>(due) - 1);
    EXPECT_EQ(soldier->machine_worker_status, Worker::NO_WORK);
    step();
    EXPECT_EQ(soldier->machine_worker_status, Worker::ONROAD);
    ballista->cancel_need_worker();
    // Cancelling also releases a soldier who is still on his way, without a further step.
    EXPECT_EQ(soldier->machine_worker_status, Worker::NO_WORK);
    EXPECT_FALSE(ballista->get_crew().is_marker_open());
    ballista->queue_free();
    soldier->queue_free();
    step();
  }
}

TEST_F(MachineCrewTest, DismissalSendsTheCrewOutward) {
  man(*ballista_);
  // The soldiers are noted before the dismissal, because it empties the slots they are read from.
  std::vector<BSTeamUnit*> crew;
  for (const auto& slot : ballista_->get_crew().slots()) crew.push_back(slot->soldier_node.get());
  ballista_->cancel_need_worker();
  EXPECT_EQ(ballista_->action_status, State::NO_WORKER);
  EXPECT_EQ(ballista_->get_crew().empty_count(), 2);
  EXPECT_EQ(require_count(*ballista_), "2");
  for (BSTeamUnit* soldier : crew) {
    EXPECT_EQ(soldier->machine_worker_status, Worker::NO_WORK);
    const Vector2 offset = soldier->get_global_position() - ballista_->get_global_position();
    // The walk target continues the line from machine to soldier by 1.2 times his offset: one
    // standing at (410, 300) beside a ballista at (400, 300) is sent to (422, 300).
    EXPECT_EQ(soldier->get_navigation_agent()->get_nav_path().back(), soldier->get_global_position() + offset * 1.2);
  }
}

TEST_F(MachineCrewTest, EveryMachineShowsItsRingOnlyWhileSelected) {
  auto* ram = place_machine<BatteringRam>({400, 900});
  auto* catapult = tree_->get_root()->add_child(engine::instance_scene_as<Catapult>(Catapult::SCENE_PATH));
  // Each machine is wrapped in a function with its ring, so that one loop can drive three
  // different types.
  const std::vector<std::pair<std::function<void(bool)>, engine::Sprite*>> machines = {
      {[this](bool on) { on ? ballista_->selected() : ballista_->cancel_selected(); }, ballista_->get_select_effect()},
      {[ram](bool on) { on ? ram->selected() : ram->cancel_selected(); }, ram->get_select_effect()},
      {[catapult](bool on) { on ? catapult->selected() : catapult->cancel_selected(); }, catapult->get_select_effect()},
  };
  for (const auto& [select, ring] : machines) {
    EXPECT_FALSE(ring->is_visible());
    select(true);
    EXPECT_TRUE(ring->is_visible());
    select(false);
    EXPECT_FALSE(ring->is_visible());
  }
  // The list is typed by the common base, through which all three machines must report themselves
  // as living.
  for (const BiologyNode* body : std::initializer_list<const BiologyNode*>{ballista_, ram, catapult}) {
    EXPECT_EQ(body->get_living_status(), UnitConstant::LIVING_STATUS_ENUM::LIVING);
  }
}

// When two angles lie more than 180 apart, one of them shifts by a full turn. From 180 to -170 the
// plain difference is 350; raising the target to 190 leaves a turn of 10.
TEST(MachineTurningTest, UnwrappingTakesTheShortWay) {
  struct Case {
    double current, target, current_after, target_after;
  };
  const Case cases[] = {
      {180, -170, 180, 190},  // target below zero
      {-170, 180, 190, 180},  // current below zero
      {0, 190, 0, -170},      // target past 180
      {200, 10, -160, 10},    // current past 180
      {10, 100, 10, 100},     // already within 180
  };
  for (const Case& c : cases) {
    // Copies, because the call changes both arguments in place and the table is const.
    double current = c.current, target = c.target;
    MachineTurning::unwrap_angles(current, target);
    EXPECT_EQ(current, c.current_after) << c.current << " to " << c.target;
    EXPECT_EQ(target, c.target_after) << c.current << " to " << c.target;
  }
}

TEST(MachineTurningTest, ATurnStepsAndLandsOnTheTarget) {
  for (const double step : {0.6, 0.4, 0.2}) {
    EXPECT_DOUBLE_EQ(MachineTurning::turn_toward(10, 20, step), 10 + step);
    EXPECT_DOUBLE_EQ(MachineTurning::turn_toward(10, -20, step), 10 - step);
    // With half a step left the turn ends on the target: from 10 towards 10.3 with a step of 0.6
    // the result is 10.3, not 10.6.
    EXPECT_DOUBLE_EQ(MachineTurning::turn_toward(10, 10 + step * 0.5, step), 10 + step * 0.5);
  }
}

}  // namespace
}  // namespace sandtable::test_support
