/*
 * Plays an opened battle through pointer and finger events and checks what the scene does with
 * them: orders, selection, zoom, slow motion, the hold ring and hand-drawn boxes. Helpers build an
 * event and send it through the fixture's queue, which is flushed at once, so an effect can be
 * checked on the next line unless it needs a frame, which step() supplies. Some tests call the
 * scene's methods directly where the gesture itself is not the point. Two further fixtures build
 * on the first: one adds a parameter, the other swaps the player's team through a virtual method.
 */
#include <gtest/gtest.h>

#include "battle_scene_fixture.h"
#include "engine/input/input.h"
#include "engine/input/input_queue.h"
#include "engine/render/camera2d.h"
#include "engine/render/display.h"
#include "engine/ui/control.h"
#include "game/battle/scene/input/battle_camera.h"
#include "game/battle/scene/input/formation_set_effect.h"
#include "game/battle/scene/input/prepare_formation_progress.h"
#include "game/battle/scene/input/zoom_bar.h"
#include "game/ui/mouse_click.h"
#include "game/unit/unit_config.h"

namespace sandtable {
namespace {

using engine::Array;
using test_support::BattleSceneByHandTest;
using test_support::kFoot;
namespace Platform = CommonConstants::PLATFORM_ENUM;
namespace Action = UnitConstant::ACTION_STATUS_ENUM;

class BattleSceneInputTest : public BattleSceneByHandTest {
 protected:
  void SetUp() override {
    BattleSceneByHandTest::SetUp();
    // GoogleTest skips the test body after a fatal failure in SetUp, so no test runs against a
    // battle that did not open.
    ASSERT_TRUE(start(battle({team("me", my_soldiers()), team("them", soldiers(kFoot, 4))},
                             {Array{"me"}, Array{"them"}})));
    step();
  }

  // Called from SetUp and not from a constructor, so an override in a derived fixture decides
  // which units the battle starts with.
  virtual Array my_soldiers() const { return soldiers(kFoot, 4); }

  void mouse_move(engine::Vector2 to) {
    auto motion = std::make_unique<engine::InputEventMouseMotion>();
    motion->position = motion->global_position = to;
    send(std::move(motion));
  }
  // Press and release both carry index 0, so they belong to one touch; finger_drag leaves its
  // event's index at the default.
  void finger(bool down, engine::Vector2 at) { send(std::make_unique<engine::InputEventScreenTouch>(0, down, at)); }
  void finger_drag(engine::Vector2 to) {
    auto drag = std::make_unique<engine::InputEventScreenDrag>();
    drag->position = to;
    send(std::move(drag));
  }
  // Looks at direct children of the scene and adds 1 where the cast succeeds. The tests read it as
  // the trace of taps that reached the battlefield: a tap taken by a panel must leave it at 0.
  size_t click_markers() const {
    size_t markers = 0;
    for (engine::Node* child : scene_->get_children()) markers += dynamic_cast<MouseClick*>(child) != nullptr;
    return markers;
  }
  size_t walking(const char* team_id) {
    size_t count = 0;
    for (const auto& unit : units_of(team_id)) count += unit->action_status == Action::WALK;
    return count;
  }
};

// No unit is chosen first: the order goes to the selection that the opened battle already has.
// After control_stop() the count stays at 1 because the first marker is still a child of the scene
// and the second tap adds none.
TEST_F(BattleSceneInputTest, ATapOnTheBattlefieldMovesTheSelectionUntilInputStops) {
  ASSERT_EQ(walking("me"), 0u);
  tap({320.0, 200.0});
  EXPECT_EQ(walking("me"), 4u);
  EXPECT_EQ(walking("them"), 0u);
  EXPECT_EQ(click_markers(), 1u);
  scene_->control_stop();
  tap({320.0, 200.0});
  EXPECT_EQ(click_markers(), 1u);
}

// With the emulation on, one click can arrive both as a mouse press and as a touch. No marker and
// no walking unit means that neither form got past the button.
TEST_F(BattleSceneInputTest, ATapOnAButtonDoesNotReachTheBattlefield) {
  tap_centre(*scene_->get_node_as<engine::Control>("CanvasLayer/EscMenuButton"));
  EXPECT_TRUE(scene_->get_esc_menu()->is_visible());
  EXPECT_EQ(click_markers(), 0u);
  EXPECT_EQ(walking("me"), 0u);
}

TEST_F(BattleSceneInputTest, TheZoomBarSetsTheZoomFromItsEnds) {
  if (GameConfig::PLATFORM == Platform::PC) GTEST_SKIP() << "the zoom bar is the touch scheme's";
  ZoomBar& bar = *scene_->get_zoom_bar();
  const engine::Rect2 rect = bar.get_global_rect();
  const double x = rect.position.x + rect.size.x / 2.0;
  // The ratio is the zoom's place between the two ends checked below, 0.7 and 1.5: (1.3 - 0.7) /
  // (1.5 - 0.7) = 0.75.
  EXPECT_NEAR(bar.get_button_ratio(), 0.75, 1e-9) << "the opening zoom of 1.3";
  finger(true, {x, rect.position.y + 40.0});
  // The finger goes 30 px past each end of the bar, so the exact 1.5 and 0.7 show that the zoom is
  // held to its range and that the drag keeps its grip outside the bar's rectangle.
  finger_drag({x, rect.position.y + rect.size.y + 30.0});
  EXPECT_DOUBLE_EQ(scene_->get_battle_camera().camera_scale, 1.5);
  finger_drag({x, rect.position.y - 30.0});
  EXPECT_DOUBLE_EQ(scene_->get_battle_camera().camera_scale, 0.7);
  EXPECT_NEAR(bar.get_button_ratio(), 0.0, 1e-9);
  // Lifted above the bar, over other ground, the finger must still not count as a tap on the
  // battlefield.
  finger(false, {x, rect.position.y - 30.0});
  EXPECT_EQ(click_markers(), 0u);
}

TEST_F(BattleSceneInputTest, OnThePcTheWheelZoomsOverThePanelsUntilInputStops) {
  scene_->set_input_platform(Platform::PC);
  const engine::Rect2 bar = scene_->get_zoom_bar()->get_global_rect();
  // Press and release of the wheel together must make a single step, from 1.3 down to 1.14. The
  // scale changes at once, without a frame.
  mouse(engine::MouseButton::WHEEL_UP, true, bar.position);
  mouse(engine::MouseButton::WHEEL_UP, false, bar.position);
  EXPECT_NEAR(scene_->get_battle_camera().camera_scale, 1.14, 1e-9);
  scene_->control_stop();
  mouse(engine::MouseButton::WHEEL_UP, true, bar.position);
  EXPECT_NEAR(scene_->get_battle_camera().camera_scale, 1.14, 1e-9);
}

TEST_F(BattleSceneInputTest, AFormationFacesAlongItsDragAndLeftWithoutOne) {
  struct Case {
    engine::Vector2 drag;
    UnitConstant::DIRECTION_ENUM::Value facing;
  };
  // The sign of the horizontal part decides, not the longer axis: {-5, 90} runs almost straight
  // down and still faces left. A zero drag, a release where the press was, also gives left.
  const Case cases[] = {{{80.0, 10.0}, UnitConstant::DIRECTION_ENUM::RIGHT},
                        {{0.0, 0.0}, UnitConstant::DIRECTION_ENUM::LEFT},
                        {{-5.0, 90.0}, UnitConstant::DIRECTION_ENUM::LEFT}};
  const engine::Vector2 anchor = scene_->map_size / 2.0;
  for (const Case& c : cases) {
    scene_->_formation_order(anchor, anchor + c.drag);
    for (const auto& unit : units_of("me")) {
      EXPECT_EQ(unit->action_status, Action::WALK);
      EXPECT_EQ(unit->future_direction, c.facing) << c.drag.x << ", " << c.drag.y;
    }
  }
}

TEST_F(BattleSceneInputTest, AFormationLeavesTheFallenOutOfTheSelection) {
  kill(*units_of("me").front());
  const engine::Vector2 anchor = scene_->map_size / 2.0;
  scene_->_formation_order(anchor, anchor + engine::Vector2{50.0, 0.0});
  // The order itself drops the dead unit from the selection, 4 to 3. The selection and the team
  // list are separate lists, so the team still counts 4.
  EXPECT_EQ(scene_->players_control->size(), 3u);
  EXPECT_EQ(units_of("me").size(), 4u) << "the team's own list keeps its fallen";
}

TEST_F(BattleSceneInputTest, TheSlowMotionButtonTogglesTimeOnThePc) {
  auto* button = scene_->get_node_as<engine::Control>("CanvasLayer/Button");
  ASSERT_EQ(button->is_visible(), GameConfig::PLATFORM == Platform::PC);
  // The button is shown on the PC alone, so it is made visible by hand to let the test run on
  // either platform.
  button->set_visible(true);
  tap_centre(*button);
  EXPECT_TRUE(scene_->is_time_slow);
  EXPECT_DOUBLE_EQ(TimeSpeedControl::instance().get_current_time_scale(), TimeSpeedControl::SLOW_TIME_SCALE);
  tap_centre(*button);
  EXPECT_FALSE(scene_->is_time_slow);
  EXPECT_EQ(click_markers(), 0u);
}

TEST_F(BattleSceneInputTest, TheHoldRingKeepsRealTimeInSlowMotion) {
  PrepareFormationProgress& ring = *scene_->get_prepare_formation_progress();
  const double normal = ring.get_playback_speed();
  TimeSpeedControl::instance().time_slow();
  // Slow motion runs at 0.4, so the ring has to play 1 / 0.4 = 2.5 times as fast for 2.5 * 0.4 = 1
  // to give real time. No frame passes between the call and the check.
  EXPECT_DOUBLE_EQ(ring.get_playback_speed(), normal / 0.4);
  EXPECT_DOUBLE_EQ(scene_->get_battle_camera().camera_zomm_update_speed, 15.0);
}

// How a touch that showed the hold ring ends.
enum class HoldEnd { FORMATION_RELEASE, TAP, BATTLE_WON, BATTLE_CLOSED, BATTLE_RESET };

std::string hold_end_name(const testing::TestParamInfo<HoldEnd>& info) {
  // Indexed by the enum's value, so the order must match HoldEnd, and a new ending needs its name
  // here. GoogleTest accepts only letters, digits and underscores in these names, and each must be
  // unique.
  static const char* const kNames[] = {"FormationRelease", "Tap", "BattleWon", "BattleClosed", "BattleReset"};
  return kNames[static_cast<int>(info.param)];
}

class HoldRingTest : public BattleSceneInputTest, public testing::WithParamInterface<HoldEnd> {};

TEST_P(HoldRingTest, TheHoldRingGoesWhenTheHoldEnds) {
  scene_->set_input_platform(Platform::MOBILE);
  const PrepareFormationProgress& ring = *scene_->get_prepare_formation_progress();
  const engine::Vector2 at{320.0, 200.0};
  const engine::Vector2 dragged_to = at + engine::Vector2(60.0, 0.0);
  finger(true, at);
  EXPECT_TRUE(ring.is_visible_in_tree());
  // A tap skips the wait, so its finger lifts before the hold becomes a formation. The other
  // endings wait one frame more than the hold's duration, which is counted in frames.
  if (GetParam() != HoldEnd::TAP) {
    // Held into a formation, its facing dragged out.
    step(UnitConfig::BUTTON_LEFT_FORMATION_SET_DURATION_MOBILE + 1);
    finger_drag(dragged_to);
    ASSERT_TRUE(ring.is_visible_in_tree());
  }
  // In the three battle endings the finger is never lifted, so the ring has to go without a
  // release event. The held input does not leak into the next test, because SetUp releases it.
  switch (GetParam()) {
    case HoldEnd::FORMATION_RELEASE:
      finger(false, dragged_to);
      EXPECT_EQ(walking("me"), 4u);
      break;
    case HoldEnd::TAP:
      finger(false, at);
      break;
    case HoldEnd::BATTLE_WON:
      kill_all("them");
      step();
      EXPECT_TRUE(scene_->get_battle_end_menu()->is_visible_in_tree());
      break;
    case HoldEnd::BATTLE_CLOSED:
      scene_->close();
      break;
    case HoldEnd::BATTLE_RESET:
      scene_->reset();
      break;
  }
  EXPECT_FALSE(ring.is_visible_in_tree());
}

INSTANTIATE_TEST_SUITE_P(Each, HoldRingTest,
                         testing::Values(HoldEnd::FORMATION_RELEASE, HoldEnd::TAP, HoldEnd::BATTLE_WON,
                                         HoldEnd::BATTLE_CLOSED, HoldEnd::BATTLE_RESET),
                         hold_end_name);

TEST_F(BattleSceneInputTest, ClosingEndsTheBoxAndTheArrowAndReturnsTheZoomToItsStart) {
  scene_->get_battle_camera().camera_scale = 0.7;
  // Half a second lets the camera's actual zoom follow the new scale. No frame runs after close(),
  // so both the scale and the zoom must be back at 1.3 at once, without easing.
  step(30);
  scene_->_box_unit_switch_begin();
  scene_->get_formation_set_effect()->show_effect();
  scene_->close();
  EXPECT_FALSE(scene_->is_box_unit_switch());
  EXPECT_TRUE(scene_->players_control->empty());
  EXPECT_FALSE(scene_->get_formation_set_effect()->is_visible());
  EXPECT_DOUBLE_EQ(scene_->get_battle_camera().camera_scale, 1.3);
  EXPECT_DOUBLE_EQ(scene_->get_camera()->get_zoom().x, 1.3);
}

// A rider among the foot soldiers, for boxes drawn by hand.
class BattleSceneBoxInputTest : public BattleSceneInputTest {
 protected:
  // Still four units, but with both figure types, so the box test covers riders as well as foot
  // soldiers.
  Array my_soldiers() const override {
    Array list = soldiers(kFoot, 3);
    list.append(soldier(test_support::kMounted));
    return list;
  }

  // Uses the camera as it stands now, so a point must be converted again once the camera has moved
  // or zoomed.
  engine::Vector2 on_screen(engine::Vector2 field_point) const {
    return scene_->get_camera()->world_to_screen(field_point);
  }

  // The player's box gesture between two battlefield points, in the scheme in use.
  void draw_box(Platform::Value platform, engine::Vector2 from, engine::Vector2 to) {
    if (platform == Platform::PC) {
      // The pointer is brought to the starting corner before the press, and a frame runs with the
      // box at full size before the release.
      mouse_move(on_screen(from));
      mouse(engine::MouseButton::LEFT, true, on_screen(from));
      mouse_move(on_screen(to));
      step();
      mouse(engine::MouseButton::LEFT, false, on_screen(to));
    } else {
      // The touch scheme needs its region switch on before the finger goes down, and a finished
      // box turns box mode off, so it is switched on for each box.
      scene_->_on_SoldierTypeSelectButtonListBox_region_switch_button_node(true);
      finger(true, on_screen(from));
      finger_drag(on_screen(to));
      step();
      finger(false, on_screen(to));
    }
  }
};

TEST_F(BattleSceneBoxInputTest, ABoxDrawnByHandTakesWhatItCoversOfTheFiguresInBothSchemes) {
  struct Box {
    const char* name;
    engine::Vector2 from, to;  // from the unit's drawn ring
    bool takes;
  };
  // Wider and taller than 30, so the pointer's drag opens a box at once.
  const Box boxes[] = {{"from the head to just below the ring", {-20, -45}, {20, 3}, true},
                       {"over the grass below the ring", {-20, 12}, {20, 50}, false}};
  // The centre of the 640 by 360 view, taken back through the camera into battlefield coordinates.
  const engine::Vector2 middle = scene_->get_camera()->get_canvas_transform().affine_inverse().xform({320, 180});
  for (const Platform::Value platform : {Platform::PC, Platform::MOBILE}) {
    scene_->set_input_platform(platform);
    for (const auto& unit : units_of("me")) {
      // Alone in the middle of the view, the rest of the team well off.
      for (const auto& other : units_of("me")) other->set_global_position(middle + engine::Vector2(0, 400));
      // The loop above moved this unit away too, so it has to be placed after it.
      unit->set_global_position(middle);
      // Brings the transforms up to date, since the ring's global position read below depends on
      // its parent's.
      unit->force_update_transform();
      step();
      const engine::Vector2 ring = unit->get_node_as<engine::Node2D>("SelectedEffect")->get_global_position();
      // The order matters: the first box selects the unit, so the second, which covers nothing,
      // must also empty that selection.
      for (const Box& box : boxes) {
        SCOPED_TRACE(testing::Message() << (platform == Platform::PC ? "pointer" : "touch") << ", "
                                        << (unit->is_mounted() ? "rider" : "foot") << ": " << box.name);
        draw_box(platform, ring + box.from, ring + box.to);
        const std::vector<BSTeamUnit*> expected = box.takes ? std::vector<BSTeamUnit*>{unit.get()} : std::vector<BSTeamUnit*>{};
        std::vector<BSTeamUnit*> taken;
        for (const auto& selected : *scene_->players_control) taken.push_back(selected.get());
        EXPECT_EQ(taken, expected);
        EXPECT_FALSE(scene_->is_box_unit_switch());
      }
    }
  }
}

}  // namespace
}  // namespace sandtable
