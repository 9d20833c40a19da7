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
    ASSERT_TRUE(start(battle({team("me", soldiers(kFoot, 4)), team("them", soldiers(kFoot, 4))},
                             {Array{"me"}, Array{"them"}})));
    step();
  }

  void finger(bool down, engine::Vector2 at) { send(std::make_unique<engine::InputEventScreenTouch>(0, down, at)); }
  void finger_drag(engine::Vector2 to) {
    auto drag = std::make_unique<engine::InputEventScreenDrag>();
    drag->position = to;
    send(std::move(drag));
  }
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
  EXPECT_NEAR(bar.get_button_ratio(), 0.75, 1e-9) << "the opening zoom of 1.3";
  finger(true, {x, rect.position.y + 40.0});
  finger_drag({x, rect.position.y + rect.size.y + 30.0});
  EXPECT_DOUBLE_EQ(scene_->get_battle_camera().camera_scale, 1.5);
  finger_drag({x, rect.position.y - 30.0});
  EXPECT_DOUBLE_EQ(scene_->get_battle_camera().camera_scale, 0.7);
  EXPECT_NEAR(bar.get_button_ratio(), 0.0, 1e-9);
  finger(false, {x, rect.position.y - 30.0});
  EXPECT_EQ(click_markers(), 0u);
}

TEST_F(BattleSceneInputTest, OnThePcTheWheelZoomsOverThePanelsUntilInputStops) {
  scene_->set_input_platform(Platform::PC);
  const engine::Rect2 bar = scene_->get_zoom_bar()->get_global_rect();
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
  EXPECT_EQ(scene_->players_control->size(), 3u);
  EXPECT_EQ(units_of("me").size(), 4u) << "the team's own list keeps its fallen";
}

TEST_F(BattleSceneInputTest, TheSlowMotionButtonTogglesTimeOnThePc) {
  auto* button = scene_->get_node_as<engine::Control>("CanvasLayer/Button");
  ASSERT_EQ(button->is_visible(), GameConfig::PLATFORM == Platform::PC);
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
  EXPECT_DOUBLE_EQ(ring.get_playback_speed(), normal / 0.4);
  EXPECT_DOUBLE_EQ(scene_->get_battle_camera().camera_zomm_update_speed, 15.0);
}

TEST_F(BattleSceneInputTest, ClosingEndsTheBoxAndTheArrowAndReturnsTheZoomToItsStart) {
  scene_->get_battle_camera().camera_scale = 0.7;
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

}  // namespace
}  // namespace sandtable
