/*
 * Feeds simulated mouse, key and touch events to the two battle input schemes and checks the
 * orders that reach a recording target. Each fixture selects its scheme in SetUp; a test then
 * presses, moves, runs physics steps and releases, and compares the recorded names and points, or
 * the state of the camera, arrow, ring and zoom bar. Steps matter as much as events, because holds
 * are measured in them and some orders are only issued in the step after a release. Table tests
 * keep one scheme for all their rows, so each pass first puts back the state that the row before
 * it changed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle_input_fixture.h"
#include "game/battle/scene/input/mobile_battle_input.h"
#include "game/battle/scene/input/pc_battle_input.h"

namespace sandtable::test_support {
namespace {

namespace Platform = CommonConstants::PLATFORM_ENUM;
using MoveType = UnitConstant::MOVE_TYPE_ENUM::Value;
using Names = std::vector<std::string>;

// ---- Mouse and keys ----

class PcBattleInputTest : public BattleInputTest {
 protected:
  void SetUp() override {
    BattleInputTest::SetUp();
    use_scheme(Platform::PC);
  }
  // Sends one half of a wheel notch, so that a test can check the down and the up event
  // separately.
  void wheel_event(engine::MouseButton notch, bool down) {
    send(std::make_unique<engine::InputEventMouseButton>(notch, down, engine::Vector2{320.0, 180.0}));
  }
};

// Fifteen steps leave the box closed and the sixteenth opens it, although the pointer never moved.
// Once a box has opened, the release ends it and gives no move order.
TEST_F(PcBattleInputTest, ALeftPressHeldSixteenStepsBoxesWithoutAMove) {
  press({100.0, 100.0});
  step(15);
  EXPECT_FALSE(target_->box_open);
  step();
  EXPECT_TRUE(target_->box_open);
  EXPECT_EQ(target_->box_selections, 1) << "the box selects in the step it opens";
  EXPECT_EQ(target_->box_start, field({100.0, 100.0}));
  release({100.0, 100.0});
  EXPECT_EQ(target_->names(), (Names{"box_begin", "box_end"}));
}

TEST_F(PcBattleInputTest, ALeftDragBoxesOnlyWhenWiderAndTallerThanThirty) {
  struct Case {
    engine::Vector2 drag;
    Names calls;
  };
  // Both sides must exceed 30: 100 by 20 fails on height, and 30 by 40 fails because exactly 30 is
  // not enough. The last row shows that the size counts without its sign.
  const Case cases[] = {
      {{100.0, 20.0}, {"move"}},
      {{30.0, 40.0}, {"move"}},
      {{31.0, 31.0}, {"box_begin", "box_end"}},
      {{-40.0, -35.0}, {"box_begin", "box_end"}},
  };
  for (const Case& c : cases) {
    target_->calls.clear();
    const engine::Vector2 from{200.0, 200.0};
    press(from);
    move(from + c.drag);
    // Three steps stay far below the sixteen that open a box by holding, so only the size of the
    // drag decides here.
    step(3);
    release(from + c.drag);
    EXPECT_EQ(target_->names(), c.calls) << c.drag.x << " x " << c.drag.y;
    // A drag too small for a box is a click, and its order goes to the point of release, not of
    // the press.
    if (c.calls == Names{"move"}) {
      EXPECT_EQ(target_->calls.front().point, field(from + c.drag));
    }
  }
}

// The 50 by 60 drag opens the box in the first step. The second position is only 10 wide from the
// press, yet the box stays open and selects again: the size limit applies to opening, not to
// following.
TEST_F(PcBattleInputTest, ABoxFollowsThePointerEveryStep) {
  press({100.0, 100.0});
  move({150.0, 160.0});
  step();
  EXPECT_EQ(target_->box_end, field({150.0, 160.0}));
  move({90.0, 40.0});
  step();
  EXPECT_EQ(target_->box_end, field({90.0, 40.0}));
  EXPECT_EQ(target_->box_selections, 2);
}

TEST_F(PcBattleInputTest, ARightReleaseSeenAtNineteenMovesAndAttacksAtTwentySetsTheFormation) {
  struct Case {
    int steps_before_release;
    Names calls;
    bool arrow_shown;
  };
  // The release is handled one step after the steps listed: 18 plus 1 makes nineteen, still an
  // attack, and 19 plus 1 makes twenty, which sets a formation.
  const Case cases[] = {{18, {"attack"}, false}, {19, {"formation"}, true}};
  for (const Case& c : cases) {
    target_->calls.clear();
    arrow_->set_visible(false);
    const engine::Vector2 from{300.0, 150.0};
    const engine::Vector2 to{360.0, 130.0};
    press(from, engine::MouseButton::RIGHT);
    move(to);
    step(c.steps_before_release);
    release(to, engine::MouseButton::RIGHT);
    EXPECT_TRUE(target_->calls.empty()) << "the release waits for the next step";
    step();
    ASSERT_EQ(target_->names(), c.calls) << c.steps_before_release;
    // A formation is anchored where the button went down, while an attack goes to where it came
    // up.
    EXPECT_EQ(target_->calls.front().point, c.arrow_shown ? field(from) : field(to));
    EXPECT_EQ(arrow_->is_visible(), c.arrow_shown);
    step(5);
    EXPECT_EQ(target_->calls.size(), 1u) << "one order per release";
  }
  // The calls still hold the last row, so this is the formation's second point, the place of
  // release.
  EXPECT_EQ(target_->calls.front().second_point, field({360.0, 130.0}));
  EXPECT_TRUE(arrow_->is_hiding());
}

// The pointer ends 100 straight below the press. As y grows downward, the direction (0, 1) is a
// quarter turn, hence pi / 2.
TEST_F(PcBattleInputTest, ARightHoldPointsTheArrowFromThePressTowardThePointer) {
  press({300.0, 150.0}, engine::MouseButton::RIGHT);
  step(19);
  EXPECT_FALSE(arrow_->is_visible());
  move({300.0, 250.0});
  step();
  EXPECT_TRUE(arrow_->is_visible());
  EXPECT_EQ(arrow_->get_position(), field({300.0, 150.0}));
  EXPECT_NEAR(arrow_->get_rotation(), M_PI / 2.0, 1e-9);
}

TEST_F(PcBattleInputTest, EveryWheelEventStepsTheZoomWithinItsBounds) {
  camera_->camera_scale = 1.3;
  // Each event takes 0.08 off the scale: 1.30, 1.22, 1.14 and so on to 0.74, where the next step
  // would give 0.66 and is held at 0.70.
  const double ups[] = {1.22, 1.14, 1.06, 0.98, 0.90, 0.82, 0.74, 0.70, 0.70};
  for (size_t i = 0; i < std::size(ups); ++i) {
    // Down and up events alternate, and both must step the zoom.
    wheel_event(engine::MouseButton::WHEEL_UP, i % 2 == 0);
    EXPECT_NEAR(camera_->camera_scale, ups[i], 1e-9) << "event " << i + 1;
  }
  // 1.46 plus 0.08 would be 1.54, so the upper bound of 1.5 applies at once.
  camera_->camera_scale = 1.46;
  wheel_event(engine::MouseButton::WHEEL_DOWN, true);
  EXPECT_DOUBLE_EQ(camera_->camera_scale, 1.5);
  wheel_event(engine::MouseButton::WHEEL_DOWN, false);
  EXPECT_DOUBLE_EQ(camera_->camera_scale, 1.5);
}

TEST_F(PcBattleInputTest, TheZoomGlidesATenthOfTheWayEachStepAtAnyTimeScale) {
  camera_->camera_scale = 0.7;
  step();
  EXPECT_NEAR(camera_node_->get_zoom().x, 0.97, 1e-9);
  camera_->camera_zomm_update_speed = camera_->camera_zomm_update_speed_init / 0.4;
  scheme_->physics_step(0.4 / 60.0);
  EXPECT_NEAR(camera_node_->get_zoom().y, 0.97 - 0.027, 1e-9);
}

// A step pans by 15, and of two opposite keys left and up win. From 1675 a step still reaches 1690
// and the next one stays there, while the other axis goes on; 330 likewise goes to 315 and no
// further.
TEST_F(PcBattleInputTest, ArrowKeysPanLeftOverRightAndUpOverDownUpToTheirBounds) {
  struct Case {
    std::vector<engine::Key> held;
    engine::Vector2 start;
    engine::Vector2 after_one, after_two;
  };
  const Case cases[] = {
      {{engine::Key::LEFT, engine::Key::RIGHT}, {1000.0, 1000.0}, {985.0, 1000.0}, {970.0, 1000.0}},
      {{engine::Key::UP, engine::Key::DOWN}, {1000.0, 1000.0}, {1000.0, 985.0}, {1000.0, 970.0}},
      {{engine::Key::RIGHT, engine::Key::DOWN}, {1675.0, 1000.0}, {1690.0, 1015.0}, {1690.0, 1030.0}},
      {{engine::Key::LEFT}, {330.0, 1000.0}, {315.0, 1000.0}, {315.0, 1000.0}},
  };
  for (const Case& c : cases) {
    camera_node_->set_position(c.start);
    for (engine::Key held : c.held) key(held, true);
    step();
    EXPECT_EQ(camera_node_->get_position(), c.after_one);
    step();
    EXPECT_EQ(camera_node_->get_position(), c.after_two);
    // A key left down would carry over into the next row: LEFT from the first row would beat RIGHT
    // in the third.
    for (engine::Key held : c.held) key(held, false);
  }
}

TEST_F(PcBattleInputTest, TheResetDropsPressesTheLastBattleNeverSawReleased) {
  press({100.0, 100.0});
  press({300.0, 150.0}, engine::MouseButton::RIGHT);
  scheme_->reset();
  // Forty steps pass both the sixteen of the box and the twenty of the formation, so a press that
  // survived the reset would show itself here.
  step(40);
  release({100.0, 100.0});
  release({300.0, 150.0}, engine::MouseButton::RIGHT);
  step(2);
  EXPECT_FALSE(arrow_->is_visible());
  EXPECT_EQ(target_->names(), (Names{"move"})) << "only the release itself, with no box and no formation";
}

TEST_F(PcBattleInputTest, TouchesAndOtherButtonsDoNothing) {
  touch(0, true, {100.0, 100.0});
  touch(0, false, {100.0, 100.0});
  press({100.0, 100.0}, engine::MouseButton::MIDDLE);
  release({100.0, 100.0}, engine::MouseButton::MIDDLE);
  // The steps follow the releases because a right release only gives its order in a later step.
  step(30);
  EXPECT_TRUE(target_->calls.empty());
}

// ---- Touch, by mouse through the engine's emulation ----

class MobileBattleInputTest : public BattleInputTest {
 protected:
  void SetUp() override {
    BattleInputTest::SetUp();
    use_scheme(Platform::MOBILE);
  }
  // The cast relies on SetUp having chosen the mobile scheme.
  MobileBattleInput& mobile() const { return static_cast<MobileBattleInput&>(*scheme_); }
  // With ctrl held, the engine's emulation turns a wheel notch into a two-finger pinch, so this
  // reaches the scheme as touches.
  void ctrl_wheel_up() {
    send_with(std::make_unique<engine::InputEventMouseButton>(engine::MouseButton::WHEEL_UP, true,
                                                              engine::Vector2{320.0, 180.0}),
              {.ctrl = true});
  }
};

TEST_F(MobileBattleInputTest, ASecondQuickTapNearTheFirstGivesTheOtherOrder) {
  struct Case {
    MoveType move_type;
    int steps_between;
    engine::Vector2 offset;
    Names calls;
  };
  // Twenty steps between the taps still make a double tap and twenty-one do not. The offset (21,
  // 21) is about 29.7 long and counts as near, while 31 is too far. Under plain MOVE a double tap
  // changes nothing here.
  const Case cases[] = {
      {UnitConstant::MOVE_TYPE_ENUM::MOVE_AND_ATTACK, 20, {0.0, 0.0}, {"attack", "move"}},
      {UnitConstant::MOVE_TYPE_ENUM::MOVE_AND_ATTACK, 20, {21.0, 21.0}, {"attack", "move"}},
      {UnitConstant::MOVE_TYPE_ENUM::MOVE_AND_ATTACK, 21, {0.0, 0.0}, {"attack", "attack"}},
      {UnitConstant::MOVE_TYPE_ENUM::MOVE_AND_ATTACK, 5, {31.0, 0.0}, {"attack", "attack"}},
      {UnitConstant::MOVE_TYPE_ENUM::MOVE, 5, {0.0, 0.0}, {"move", "move"}},
  };
  for (const Case& c : cases) {
    target_->calls.clear();
    target_->move_type = c.move_type;
    // The long pause keeps the last tap of one row from pairing with the first tap of the next.
    step(100);
    click({200.0, 200.0});
    step(c.steps_between);
    click(engine::Vector2{200.0, 200.0} + c.offset);
    EXPECT_EQ(target_->names(), c.calls) << c.steps_between << " steps, " << c.offset.x;
  }
}

// The second tap pairs with the first and the third with the second. If a pair used up both its
// taps, the third would count as a first tap and give an attack.
TEST_F(MobileBattleInputTest, AThirdQuickTapCountsAsADoubleTapOfTheSecond) {
  target_->move_type = UnitConstant::MOVE_TYPE_ENUM::MOVE_AND_ATTACK;
  for (int i = 0; i < 3; ++i) {
    click({200.0, 200.0});
    step(5);
  }
  EXPECT_EQ(target_->names(), (Names{"attack", "move", "move"}));
}

// Without this switch two quick taps under MOVE give two moves; with it the second becomes an
// attack.
TEST_F(MobileBattleInputTest, WithItsSwitchOnADoubleTapUnderMoveAttacks) {
  GlobalUserSetting::instance().bs_double_click_move_attack = true;
  step(100);
  click({200.0, 200.0});
  step(3);
  click({200.0, 200.0});
  EXPECT_EQ(target_->names(), (Names{"move", "attack"}));
}

TEST_F(MobileBattleInputTest, ATapOrdersAtTheFingerAndBreaksUpTheRing) {
  press({250.0, 120.0});
  EXPECT_TRUE(ring_->is_visible());
  release({250.0, 120.0});
  ASSERT_EQ(target_->names(), (Names{"move"}));
  EXPECT_EQ(target_->calls.front().point, field({250.0, 120.0}));
  EXPECT_FALSE(ring_->is_visible());
}

// A finger travel of 16 moves the view 19.2 and is still a tap; 17 moves it 20.4 and is a slide
// without an order. The view moves in both rows, even when the touch ends as a tap.
TEST_F(MobileBattleInputTest, ACameraTravelOfTwentyOrLessStaysATap) {
  struct Case {
    double finger_travel;
    Names calls;
  };
  // The view travels 1.2 times the finger, against it.
  const Case cases[] = {{16.0, {"move"}}, {17.0, {}}};
  for (const Case& c : cases) {
    target_->calls.clear();
    camera_node_->set_position({1000.0, 1000.0});
    press({200.0, 200.0});
    move({200.0 + c.finger_travel, 200.0});
    release({200.0 + c.finger_travel, 200.0});
    EXPECT_EQ(target_->names(), c.calls) << c.finger_travel;
    EXPECT_NEAR(camera_node_->get_position().x, 1000.0 - 1.2 * c.finger_travel, 1e-9);
  }
}

// With the reversal off the view goes the same way as the finger: 1650 + 1.2 * 50 = 1710. The
// bound of 1680 is only applied when the finger lifts.
TEST_F(MobileBattleInputTest, ASlideFollowsTheSettingAndIsLimitedAtTheRelease) {
  GlobalUserSetting::instance().bs_slide_reversal = false;
  camera_node_->set_position({1650.0, 1000.0});
  press({200.0, 200.0});
  move({250.0, 200.0});
  EXPECT_DOUBLE_EQ(camera_node_->get_position().x, 1710.0) << "past the bound while the finger is down";
  release({250.0, 200.0});
  EXPECT_DOUBLE_EQ(camera_node_->get_position().x, 1680.0);
  EXPECT_TRUE(target_->calls.empty());
}

TEST_F(MobileBattleInputTest, AHoldOfTwentyNineStepsThenADragSetsTheFormation) {
  struct Case {
    int held_steps;
    Names calls;
  };
  // After 28 steps the drag is still a slide, and its view travel of 72 is too long for a tap, so
  // no order follows. One step more turns the same drag into a formation.
  const Case cases[] = {{28, {}}, {29, {"formation"}}};
  for (const Case& c : cases) {
    target_->calls.clear();
    camera_node_->set_position({1000.0, 1000.0});
    arrow_->set_visible(false);
    const engine::Vector2 from{200.0, 200.0};
    const engine::Vector2 to{260.0, 200.0};
    press(from);
    step(c.held_steps);
    move(to);
    // The arrow must react to the move itself, as no step runs in between.
    EXPECT_EQ(arrow_->is_visible(), !c.calls.empty()) << c.held_steps;
    release(to);
    ASSERT_EQ(target_->names(), c.calls) << c.held_steps;
    // The remaining checks read the first call, which the sliding row does not have.
    if (c.calls.empty()) continue;
    EXPECT_EQ(target_->calls.front().point, field(from));
    EXPECT_EQ(target_->calls.front().second_point, field(to));
    EXPECT_EQ(arrow_->get_position(), field(from));
    EXPECT_NEAR(arrow_->get_rotation(), 0.0, 1e-9);
    EXPECT_TRUE(arrow_->is_hiding());
  }
}

TEST_F(MobileBattleInputTest, AFingerHeldStillEntersFormationModeAtItsRelease) {
  press({200.0, 200.0});
  step(40);
  release({200.0, 200.0});
  ASSERT_EQ(target_->names(), (Names{"formation"}));
  // Without a drag there is no direction, so both points of the formation are the same.
  EXPECT_EQ(target_->calls.front().point, target_->calls.front().second_point);
}

TEST_F(MobileBattleInputTest, ASecondFingerCancelsTheTapAndTheHold) {
  press({200.0, 200.0});
  step(10);
  touch(1, true, {300.0, 260.0});
  EXPECT_FALSE(ring_->is_visible());
  // Together with the ten steps before, this is well past the 29 of a hold. Only the box made by
  // the two fingers may appear.
  step(40);
  touch(1, false, {300.0, 260.0});
  release({200.0, 200.0});
  EXPECT_EQ(target_->names(), (Names{"box_begin", "box_end"}));
  EXPECT_FALSE(mobile().is_setting_formation);
}

// With shift held the emulation supplies two fingers: the first stays at the press and the second
// follows the mouse.
TEST_F(MobileBattleInputTest, ShiftDragBoxesFromTheFirstFingerToTheSecond) {
  send_with(std::make_unique<engine::InputEventMouseButton>(engine::MouseButton::LEFT, true,
                                                            engine::Vector2{100.0, 100.0}),
            {.shift = true});
  move({220.0, 190.0});
  step();
  EXPECT_EQ(target_->box_start, field({100.0, 100.0}));
  EXPECT_EQ(target_->box_end, field({220.0, 190.0}));
  release({220.0, 190.0});
  EXPECT_EQ(target_->names(), (Names{"box_begin", "box_end"}));
}

TEST_F(MobileBattleInputTest, APinchThreeHundredWiderLowersTheZoomByOneToItsBound) {
  GlobalUserSetting& settings = GlobalUserSetting::instance();
  // Two fingers can either box or zoom, so the box is switched off to leave only the zoom.
  settings.bs_double_finger_region = false;
  settings.bs_double_finger_zooming = true;
  camera_->camera_scale = 1.3;
  press({100.0, 100.0});
  touch(1, true, {200.0, 100.0});
  drag_finger(1, {200.0, 100.0}, {200.0, 100.0});
  EXPECT_DOUBLE_EQ(camera_->camera_scale, 1.3) << "the first sample only measures";
  // The gap grows from 100 to 190, and 90 / 300 = 0.3 comes off 1.3. The bar shows the place
  // within 0.7 to 1.5: 0.3 / 0.8 = 0.375.
  drag_finger(1, {200.0, 100.0}, {290.0, 100.0});
  EXPECT_NEAR(camera_->camera_scale, 1.0, 1e-9);
  EXPECT_NEAR(zoom_bar_->get_button_ratio(), 0.375, 1e-9);
  // A further 210 would take off 0.7, so the scale stops at 0.7 and the bar at 0.
  drag_finger(1, {290.0, 100.0}, {500.0, 100.0});
  EXPECT_DOUBLE_EQ(camera_->camera_scale, 0.7);
  EXPECT_NEAR(zoom_bar_->get_button_ratio(), 0.0, 1e-9);
  touch(1, false, {500.0, 100.0});
  release({100.0, 100.0});
  EXPECT_TRUE(target_->calls.empty());
  // The stored distance is cleared so that the next pinch begins by measuring again.
  EXPECT_DOUBLE_EQ(mobile().double_finger_distance, 0.0);
}

TEST_F(MobileBattleInputTest, CtrlWheelPinchesTheZoomDownToItsBound) {
  GlobalUserSetting& settings = GlobalUserSetting::instance();
  settings.bs_double_finger_region = false;
  settings.bs_double_finger_zooming = true;
  camera_->camera_scale = 1.3;
  ctrl_wheel_up();
  // One notch widens the pinch by 20, and a widening of 300 is worth 1.0 of zoom.
  EXPECT_NEAR(camera_->camera_scale, 1.3 - 20.0 / 300.0, 1e-9);
  // Nine notches already cover the 0.6 down to the bound; the others must not go below it.
  for (int i = 0; i < 12; ++i) ctrl_wheel_up();
  EXPECT_DOUBLE_EQ(camera_->camera_scale, 0.7);
  EXPECT_TRUE(target_->calls.empty()) << "a pinch gives no order";
}

TEST_F(MobileBattleInputTest, AWheelWithoutCtrlDoesNotZoom) {
  camera_->camera_scale = 1.3;
  wheel({320.0, 180.0}, engine::MouseButton::WHEEL_UP);
  EXPECT_DOUBLE_EQ(camera_->camera_scale, 1.3);
}

TEST_F(MobileBattleInputTest, RegionModeBoxesToTheFingerAndEndsWithIt) {
  target_->region_mode = true;
  press({100.0, 100.0});
  move({180.0, 160.0});
  step();
  EXPECT_EQ(target_->box_start, field({100.0, 100.0}));
  EXPECT_EQ(target_->box_end, field({180.0, 160.0}));
  EXPECT_DOUBLE_EQ(camera_node_->get_position().x, 1000.0) << "no slide in region mode";
  release({180.0, 160.0});
  // The box ends before region mode does, and that end also clears the mode on the target.
  EXPECT_EQ(target_->names(), (Names{"box_begin", "box_end", "region_end"}));
  EXPECT_FALSE(target_->region_mode);
}

TEST_F(MobileBattleInputTest, TheRingFillsInThirtySteps) {
  ring_->init_data(30);
  press({100.0, 100.0});
  for (int i = 0; i < 29; ++i) frame();
  EXPECT_LT(ring_->get_progress(), 1.0);
  frame();
  EXPECT_NEAR(ring_->get_progress(), 1.0, 1e-9);
}

// The second press is close enough to the first tap to make a double tap. Had either the touch or
// the last tap outlived the reset, its release could have added an order.
TEST_F(MobileBattleInputTest, TheResetForgetsTheTouchAndTheLastTap) {
  target_->move_type = UnitConstant::MOVE_TYPE_ENUM::MOVE_AND_ATTACK;
  step(100);
  click({200.0, 200.0});
  press({200.0, 200.0});
  scheme_->reset();
  EXPECT_FALSE(mobile().is_screen_single_press);
  EXPECT_EQ(mobile().counter, 0);
  release({200.0, 200.0});
  EXPECT_EQ(target_->names(), (Names{"attack"})) << "the touch under way no longer taps";
}

}  // namespace
}  // namespace sandtable::test_support
