/*
 * Drives a catapult tick by tick through its cycle of turning toward a point, throwing, reloading
 * and, once the stones run out, standing idle. The fixture hangs one catapult in the scene tree; a
 * test gives it a point, steps until some state shows, then reads its public fields, icons and
 * label. Waits are bounded, so a state that never comes cannot hang the run.
 */
#include <cmath>

#include "engine/render/sprite.h"
#include "engine/ui/label.h"
#include "game/battle/object/catapult.h"
#include "game/battle/object/catapult_flyer.h"
#include "siege_machine_fixture.h"

namespace sandtable::test_support {
namespace {

using engine::Vector2;
namespace State = CatapultConstants::ACTION_STATUS_ENUM;

class CatapultTest : public SiegeMachineTest {
 protected:
  // The base set-up has to come first, since tree_ is used right after it. The node lives in the
  // tree; catapult_ only points at it.
  void SetUp() override {
    SiegeMachineTest::SetUp();
    catapult_ = tree_->get_root()->add_child(engine::instance_scene_as<Catapult>(Catapult::SCENE_PATH));
  }
  // Asks done before each step, so a condition that already holds costs 0 ticks. A wait that runs
  // out returns limit, which is why callers check the state again afterwards.
  template <typename Done>
  int ticks_until(Done done, int limit) {
    int ticks = 0;
    for (; ticks < limit && !done(); ++ticks) step();
    return ticks;
  }
  int stones() const {
    int count = 0;
    for (engine::Node* child : catapult_->get_children()) count += dynamic_cast<CatapultFlyer*>(child) ? 1 : 0;
    return count;
  }
  Catapult* catapult_ = nullptr;
};

TEST_F(CatapultTest, ReadyItStandsAtItsPlaceWithTwentyStones) {
  EXPECT_EQ(catapult_->get_global_position(), Vector2(200, 500));
  EXPECT_EQ(catapult_->get_ammo_count_label()->get_text(), "20");
  EXPECT_EQ(catapult_->action_status, State::IDLE);
  step(30);
  EXPECT_EQ(catapult_->action_status, State::IDLE);
}

// The point lies straight below, at 90 degrees because y grows downward. At 0.2 degrees a tick,
// 441 ticks turn 88.2 degrees, 1.8 short of the goal.
TEST_F(CatapultTest, AQuarterTurnTakes441TicksAndStopsShort) {
  catapult_->set_attack_position({200, 900});
  step();
  ASSERT_EQ(catapult_->action_status, State::SHEER);
  EXPECT_TRUE(catapult_->get_arrows_icon()->is_visible());
  EXPECT_FALSE(catapult_->get_ammo_count_label()->is_visible());
  EXPECT_EQ(ticks_until([&] { return catapult_->action_status != State::SHEER; }, 1000), 441);
  EXPECT_NEAR(catapult_->get_arrows_icon()->get_rotation_degrees(), 88.2, 1e-6);
  EXPECT_NEAR(catapult_->current_angle_degree, 88.2, 1e-9);
  EXPECT_EQ(catapult_->action_status, State::SHOOT);
}

// From 170 to -170 the short way is 20 degrees across the 180 line, but the angle never wraps: it
// runs down through 0. That makes 338.2 degrees at 0.2 a tick, or 1691 ticks, ending at -168.2.
TEST_F(CatapultTest, ATurnAcrossTheBackLineTakesTheLongWay) {
  catapult_->current_angle_degree = 170.0;
  const double toward = -170.0 * M_PI / 180.0;
  catapult_->set_attack_position(Vector2(200, 500) + Vector2(std::cos(toward), std::sin(toward)) * 300.0);
  step();
  ASSERT_EQ(catapult_->action_status, State::SHEER);
  // 340 degrees, stopping 1.8 short.
  EXPECT_EQ(ticks_until([&] { return catapult_->action_status != State::SHEER; }, 3000), 1691);
  EXPECT_NEAR(catapult_->current_angle_degree, -168.2, 1e-6);
}

TEST_F(CatapultTest, ThrowsReloadsAndThrowsAgainAtThePoint) {
  catapult_->current_angle_degree = 0.0;
  catapult_->set_attack_position({600, 500});
  ticks_until([&] { return stones() == 1; }, 200);
  EXPECT_EQ(catapult_->get_ammo_count_label()->get_text(), "19");
  // is_has_ammo is already false although 19 stones remain, so it must not be read as the supply
  // being empty.
  EXPECT_FALSE(catapult_->is_has_ammo);
  ticks_until([&] { return catapult_->action_status == State::KRELOAD; }, 200);
  EXPECT_EQ(catapult_->action_status, State::KRELOAD);
  EXPECT_TRUE(catapult_->get_kreload_icon()->is_visible());
  EXPECT_FALSE(catapult_->get_arrows_icon()->is_visible());
  EXPECT_FALSE(catapult_->get_ammo_count_label()->is_visible());
  ticks_until([&] { return catapult_->ammo_count == 18; }, 400);
  EXPECT_EQ(catapult_->ammo_count, 18);
}

TEST_F(CatapultTest, TheStoneLobsHighAtAboutFourPixelsATick) {
  catapult_->current_angle_degree = 0.0;
  catapult_->set_attack_position({600, 500});
  ticks_until([&] { return stones() == 1; }, 200);
  CatapultFlyer* stone = nullptr;
  for (engine::Node* child : catapult_->get_children()) {
    if (auto* flyer = dynamic_cast<CatapultFlyer*>(child)) stone = flyer;
  }
  ASSERT_NE(stone, nullptr);
  const double length = stone->init_position.distance_to(stone->to_position);
  ASSERT_GT(length, 300.0);
  // The curve's middle point stands 1.2 lengths above the midpoint; 4 px of the length each tick.
  const Vector2 midpoint = (stone->init_position + stone->to_position) / 2.0;
  EXPECT_NEAR(stone->mid_position.x, midpoint.x, 1e-9);
  EXPECT_NEAR(midpoint.y - stone->mid_position.y, 1.2 * length, 1e-9);
  // pre_t is the share of the curve covered in a tick: a length of 400 gives 0.01, so 100 ticks of
  // flight.
  EXPECT_NEAR(stone->pre_t, 4.0 / length, 1e-12);
}

TEST_F(CatapultTest, APointGivenDuringAThrowWaitsForItsEnd) {
  catapult_->set_attack_position({600, 500});
  ticks_until([&] { return catapult_->is_shooting; }, 200);
  ASSERT_TRUE(catapult_->is_shooting);
  // While is_shooting holds, the new point is only kept back and flagged; attack_target changes
  // when the throw ends.
  catapult_->set_attack_position({600, 700});
  EXPECT_EQ(catapult_->attack_target, Vector2(600, 500));
  EXPECT_TRUE(catapult_->is_attack_target_change);
  ticks_until([&] { return !catapult_->is_shooting; }, 200);
  EXPECT_EQ(catapult_->attack_target, Vector2(600, 700));
  EXPECT_FALSE(catapult_->is_attack_target_change);
}

TEST_F(CatapultTest, APointGivenWhileTurningOrReloadingTakesOverAtOnce) {
  // Both passes use the same catapult, so the second starts from wherever the first left it.
  // Reaching KRELOAD takes a turn and a throw first, hence the wide limit of 3000.
  for (const Catapult::Status waiting : {State::SHEER, State::KRELOAD}) {
    SCOPED_TRACE(CatapultConstants::status_name(waiting));
    catapult_->set_attack_position({200, 100});
    ticks_until([&] { return catapult_->action_status == waiting; }, 3000);
    ASSERT_EQ(catapult_->action_status, waiting);
    catapult_->set_attack_position({500, 800});
    EXPECT_EQ(catapult_->attack_target, Vector2(500, 800));
  }
}

TEST_F(CatapultTest, OutOfStonesItStopsThrowingAndShowsNone) {
  catapult_->ammo_count = 1;
  catapult_->set_attack_position({600, 500});
  ticks_until([&] { return catapult_->ammo_count == 0; }, 300);
  // Long enough for another throw: the reload test above allows 400 ticks for one. With no stones
  // left the catapult must rest in IDLE, with its label shown again.
  step(600);
  EXPECT_EQ(catapult_->ammo_count, 0);
  EXPECT_EQ(catapult_->get_ammo_count_label()->get_text(), "0");
  EXPECT_EQ(catapult_->action_status, State::IDLE);
  EXPECT_TRUE(catapult_->get_ammo_count_label()->is_visible());
}

}  // namespace
}  // namespace sandtable::test_support
