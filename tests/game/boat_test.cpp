/*
 * Checks a single boat's handling: heading frames, permission to move, speeding up, braking,
 * turning, ripples and soldier counts. Boats are placed under the tree's root and initialised for
 * a side, but take no walk target until allow_move is called. Tests then give a target, step the
 * tree in ticks of a sixtieth of a second and read the boat's public state. The expected numbers
 * follow from fixed changes per tick, so a changed rate or tick length shifts them.
 */
#include "engine/animation/animation_player.h"
#include "engine/render/sprite.h"
#include "engine/ui/label.h"
#include "game/battle/object/boat_count_icon.h"
#include "game/battle/object/bs_boat0001.h"
#include "game/battle/object/bs_ware_animation0002.h"
#include "siege_machine_fixture.h"

namespace sandtable::test_support {
namespace {

using engine::Vector2;
namespace State = BoatConstants::ACTION_STATUS_ENUM;
using Group = UnitConstant::GROUP_TYPE_ENUM::Value;

class BoatTest : public BattleObjectTest {
 protected:
  // The boat comes back still forbidden to move, so a test that wants it to sail must call
  // allow_move itself. The tree owns the boat; the pointer is borrowed.
  BSBoat0001* place_boat(Vector2 at, Group group = UnitConstant::GROUP_TYPE_ENUM::PLAYER) {
    BSBoat0001* boat = tree_->get_root()->add_child(engine::instance_scene_as<BSBoat0001>(BSBoat0001::SCENE_PATH));
    boat->set_global_position(at);
    boat->init_data(group, 0);
    return boat;
  }
  // Tests the condition before each step, so 0 means that it held at once. A result equal to the
  // limit does not tell whether it was met on the last step, so callers check the state
  // afterwards.
  template <typename Done>
  int ticks_until(Done done, int limit) {
    int ticks = 0;
    for (; ticks < limit && !done(); ++ticks) step();
    return ticks;
  }
};

TEST(BoatHeadingTest, FramesCountClockwiseFromEast) {
  struct Case {
    double degrees;
    int frame;
  };
  // A frame spans 360 / 32 = 11.25 degrees centred on its heading, so frame 0 reaches 5.625
  // degrees to either side: 5 stays at 0, 6 gives 1, and -6 wraps round to 31. Since 174 / 11.25
  // is about 15.47, it rounds down to 15, and both 180 and -180 land on 16.
  const Case cases[] = {{0, 0}, {5, 0}, {6, 1}, {-5, 0}, {-6, 31}, {90, 8}, {180, 16}, {-180, 16}, {-90, 24}, {174, 15}};
  for (const Case& c : cases) EXPECT_EQ(BoatConstants::heading_frame(c.degrees), c.frame) << c.degrees;
}

TEST_F(BoatTest, SidesStartFacingEachOther) {
  BSBoat0001* player = place_boat({200, 200});
  BSBoat0001* enemy = place_boat({600, 200}, UnitConstant::GROUP_TYPE_ENUM::ENEMY);
  EXPECT_EQ(player->part_frame, 0);
  EXPECT_EQ(player->current_angle_vector, Vector2(1, 0));
  EXPECT_EQ(enemy->part_frame, 16);
  EXPECT_EQ(enemy->get_boat_body()->get_frame(), 16);
  EXPECT_EQ(enemy->current_angle_vector, Vector2(-1, 0));
  EXPECT_FLOAT_EQ(enemy->get_boat_flag()->get_modulate().r, 0.80f);
}

TEST_F(BoatTest, ANewBoatIgnoresOrdersUntilAllowedToMove) {
  BSBoat0001* boat = place_boat({200, 200});
  // An order given too early is dropped and not kept for later, which is why it is repeated after
  // allow_move.
  boat->set_walk_target({800, 200});
  step(30);
  EXPECT_EQ(boat->action_status, State::IDLE);
  EXPECT_EQ(boat->get_global_position(), Vector2(200, 200));
  boat->allow_move();
  boat->set_walk_target({800, 200});
  EXPECT_EQ(boat->action_status, State::MOVE);
  step(30);
  EXPECT_GT(boat->get_global_position().x, 200.0);
}

TEST_F(BoatTest, AtFullSpeedItBrakesFifteenPixelsOutAndStopsBeyond) {
  BSBoat0001* boat = place_boat({0, 200});
  boat->allow_move();
  boat->set_walk_target({1000, 200});
  Vector2 before_brake;
  ticks_until(
      [&] {
        // Runs ahead of every step and stops recording once braking is on, so before_brake ends up
        // as the position at the start of the tick in which braking began.
        if (!boat->need_brake) before_brake = boat->get_global_position();
        return boat->need_brake;
      },
      3000);
  ASSERT_TRUE(boat->need_brake);
  EXPECT_LT(before_brake.distance_to({1000, 200}), 15.0);
  // The first of 75 brakings from 60 px/s came in the same tick.
  EXPECT_DOUBLE_EQ(boat->walk_vector.x, 60.0 - 0.8);
  // Repeated 0.8 steps may leave a rounding crumb for one more tick.
  EXPECT_NEAR(ticks_until([&] { return boat->action_status == State::IDLE; }, 200), 75, 1);
  // Braking takes 0.8 px/s off per tick, so the ticks run at 59.2, 58.4 and so on down to 0. These
  // speeds add up to 2220, and at 60 ticks a second that makes 37 pixels. Braking starts less than
  // 15 pixels short, so the boat rests about 22 pixels past its target.
  EXPECT_NEAR(boat->get_global_position().x - before_brake.x, 37.0, 0.5);
  EXPECT_EQ(boat->move_target, Vector2());
}

TEST_F(BoatTest, AStopAbandonsTheTarget) {
  BSBoat0001* boat = place_boat({0, 200});
  boat->allow_move();
  boat->set_walk_target({2000, 200});
  step(120);
  boat->stop();
  ticks_until([&] { return boat->action_status == State::IDLE; }, 300);
  EXPECT_EQ(boat->action_status, State::IDLE);
  EXPECT_EQ(boat->move_target, Vector2());
  const Vector2 rest = boat->get_global_position();
  // Another second of ticks shows that no leftover speed or target moves the boat again.
  step(60);
  EXPECT_EQ(boat->get_global_position(), rest);
}

TEST_F(BoatTest, TheTurningRateBuildsUpToItsLimitInTwentyTicks) {
  BSBoat0001* boat = place_boat({200, 200});
  boat->allow_move();
  // The target lies a quarter turn from the starting heading, far enough to keep the boat turning
  // through all 25 ticks.
  boat->set_walk_target({200, 1200});
  std::vector<double> rates;
  for (int i = 0; i < 25; ++i) {
    step();
    rates.push_back(boat->angle_change_pre_degree);
  }
  // The rate grows by 0.01 a tick, so rates[i] is 0.01 * (i + 1) until it meets the limit: index
  // 18 gives 0.19, index 19 gives 0.2, and index 24 is still 0.2.
  EXPECT_NEAR(rates[0], 0.01, 1e-12);
  EXPECT_NEAR(rates[18], 0.19, 1e-12);
  EXPECT_NEAR(rates[19], 0.2, 1e-12);
  EXPECT_NEAR(rates[24], 0.2, 1e-12);
}

TEST_F(BoatTest, ASailingBoatLaysFifteenRipplesEveryTenTicksThatFade) {
  BSBoat0001* boat = place_boat({200, 200});
  // Ripples are counted among the root's children: they are the boat's siblings, so they do not
  // travel with it.
  auto ripples = [this] {
    int count = 0;
    for (engine::Node* child : tree_->get_root()->get_children()) count += dynamic_cast<BsWareAnimation0002*>(child) ? 1 : 0;
    return count;
  };
  boat->allow_move();
  boat->set_walk_target({2000, 200});
  step(9);
  EXPECT_EQ(ripples(), 0);
  step();
  EXPECT_EQ(ripples(), 15);
  step(10);
  // The second batch comes on tick 20, and the total of 30 also requires the first batch to have
  // lived through those ten ticks.
  EXPECT_EQ(ripples(), 30);
  boat->stop();
  // A braking boat is still in MOVE, so the wait for the ripples to fade starts once it has come
  // to rest. RUN_SECONDS * 60 turns their lifetime into ticks, with two ticks to spare.
  for (int i = 0; i < 200 && boat->action_status == State::MOVE; ++i) step();
  step(static_cast<int>(BsWareAnimation0002::RUN_SECONDS * 60) + 2);
  EXPECT_EQ(ripples(), 0);
}

TEST_F(BoatTest, CountIconsShowTheSoldiersAboard) {
  BSBoat0001* boat = place_boat({200, 200});
  EXPECT_EQ(boat->get_melee_count_icon()->get_count()->get_text(), "0");
  boat->update_unit_count(engine::Dictionary{{"melee", 7}, {"remote", 3}});
  EXPECT_EQ(boat->get_melee_count_icon()->get_count()->get_text(), "7");
  EXPECT_EQ(boat->get_remote_count_icon()->get_count()->get_text(), "3");
  boat->selected();
  EXPECT_TRUE(boat->get_selected_effect()->is_visible());
  boat->select_cancel();
  EXPECT_FALSE(boat->get_selected_effect()->is_visible());
}

TEST_F(BoatTest, ForbiddenToMoveItBrakesToRest) {
  BSBoat0001* boat = place_boat({0, 200});
  boat->allow_move();
  boat->set_walk_target({2000, 200});
  step(120);
  boat->forbid_move();
  EXPECT_EQ(boat->get_animation_player()->get_current_animation(), "stop_icon_show");
  ticks_until([&] { return boat->action_status == State::IDLE; }, 300);
  EXPECT_EQ(boat->walk_vector, Vector2());
  // The ban outlasts the braking: an order given at rest is dropped too.
  boat->set_walk_target({0, 200});
  EXPECT_EQ(boat->action_status, State::IDLE);
}

}  // namespace
}  // namespace sandtable::test_support
