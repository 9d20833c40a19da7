/*
 * Feeds input events to the scheme chosen for the platform and keeps the zoom bar and the camera
 * in step. Wheel events come in through _input, the rest through the background control, whose
 * coordinates are first moved into the battlefield's. The scheme has to be built before an event
 * arrives or control_stop runs, since both call it without a check. Once control_stop has set its
 * flag, neither route reaches the scheme.
 */
#include "engine/input/input_event.h"
#include "engine/render/canvas_layer.h"
#include "game/battle/scene/battle_scene.h"
#include "game/battle/scene/box_unit.h"
#include "game/battle/scene/input/battle_camera.h"
#include "game/battle/scene/input/battle_input_scheme.h"
#include "game/battle/scene/input/formation_set_effect.h"
#include "game/battle/scene/input/prepare_formation_progress.h"
#include "game/battle/scene/input/zoom_bar.h"
#include "game/battle/scene/time_speed_control.h"
#include "game/state/game_config.h"

// The battle's side of its input: routing the events to the platform's scheme, and the
// zoom bar.
namespace sandtable {

namespace {

// Below the soldier buttons of a selection of archers and horse archers.
constexpr engine::Vector2 kZoomBarAt{604.0, 140.0};

}  // namespace

void BattleScene::_build_input() {
  zoom_bar_node->set_position(kZoomBarAt);
  zoom_bar_node->update_zoom_sign.connect(this, &BattleScene::_on_ZoomBar_update_zoom_sign);
  // The hold ring hears of each change of time scale, so that it can follow slow motion.
  TimeSpeedControl::instance().time_scale_update_sign.connect(prepare_formation_progress_node,
                                                              &PrepareFormationProgress::time_scale_update);
  set_input_platform(GameConfig::PLATFORM);
}

// Builds a whole new scheme around this scene's nodes. A press that the old scheme was tracking is
// not carried over.
void BattleScene::set_input_platform(CommonConstants::PLATFORM_ENUM::Value platform) {
  input_scheme_ = BattleInputScheme::create(
      platform, {.target = *this,
                 .camera = *battle_camera_,
                 .arrow = *formation_set_effect_node,
                 .ring = *prepare_formation_progress_node,
                 .zoom_bar = *zoom_bar_node});
}

void BattleScene::control_stop() {
  is_control_stop = true;
  // No release reaches a press under way any more: it ends here, its hold ring with it.
  input_scheme_->reset();
}

void BattleScene::_input(const engine::InputEvent& event) {
  if (is_control_stop) return;
  input_scheme_->input_wheel(event);
}

void BattleScene::_on_Background_gui_input(const engine::InputEvent& event) {
  // The control's own space moved into the battlefield's.
  _input_func(*event.xformed_by(background_node->get_transform()));
}

void BattleScene::_input_func(const engine::InputEvent& event) {
  // Pointer events wait until the battle has finished its setup and is visible; the wheel route
  // checks only the stop flag.
  if (!is_visible() || is_control_stop || !is_init_finish) return;
  input_scheme_->input_func(event);
}

engine::Vector2 BattleScene::pointer_position() const { return get_global_mouse_position(); }

void BattleScene::_on_ZoomBar_update_zoom_sign(double ratio) { battle_camera_->set_scale_by_ratio(ratio); }

// The counterpart of the handler above: there the bar sets the camera's scale, here the camera's
// ratio places the bar's button.
void BattleScene::_update_zoom_bar_button_position() {
  zoom_bar_node->update_button_position(battle_camera_->get_scale_ratio());
}

void BattleScene::_on_Button_pressed() {
  if (is_time_slow) {
    time_normal();
  } else {
    time_slow();
  }
}

void BattleScene::update_box_unit(engine::Vector2 start_position, engine::Vector2 end_position) {
  box_unit_node->update_box(start_position, end_position);
}

UnitConstant::MOVE_TYPE_ENUM::Value BattleScene::get_move_type() const {
  return soldier_type_select_button_list_box_node->get_move_type();
}

// Flag, button and label show one state and must change together. When the player presses the
// button, its handler sets just the flag and the label, as the press came from the button itself.
void BattleScene::end_region_mode() {
  mobile_is_allow_region = false;
  soldier_type_select_button_list_box_node->change_region_button(false);
  move_type_label_node->update_region(false);
}

}  // namespace sandtable
