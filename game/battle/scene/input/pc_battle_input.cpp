/*
 * Turns mouse buttons, the wheel and the arrow keys into orders, box selection and camera moves.
 * Button events mostly record state, and the fixed step measures how long a button is held. A left
 * release ends an open box or orders a walk at once. A right release just sets a flag, and the
 * next fixed step decides between an attack move and a formation.
 */
#include "game/battle/scene/input/pc_battle_input.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "game/battle/scene/input/battle_camera.h"
#include "game/battle/scene/input/battle_input_target.h"
#include "game/battle/scene/input/formation_set_effect.h"
#include "game/unit/unit_config.h"

namespace sandtable {

void PcBattleInput::input_func(const engine::InputEvent& event) {
  const auto* button = event.as<engine::InputEventMouseButton>();
  if (!button) return;
  if (button->button_index == engine::MouseButton::LEFT) {
    button->pressed ? _mouse_left_click_pressed() : _mouse_left_click_release();
  } else if (button->button_index == engine::MouseButton::RIGHT) {
    button->pressed ? _mouse_right_click_counter_begin() : _mouse_right_click_release();
  }
}

void PcBattleInput::input_wheel(const engine::InputEvent& event) {
  // A notch comes as a press and a release, and each counts.
  const auto* button = event.as<engine::InputEventMouseButton>();
  if (!button) return;
  if (button->button_index == engine::MouseButton::WHEEL_UP) camera().wheel_up();
  if (button->button_index == engine::MouseButton::WHEEL_DOWN) camera().wheel_down();
}

// The counters need no reset, since each press sets its own to 0.
void PcBattleInput::reset() {
  is_mouse_left_pressed = false;
  button_right_counter_switch = false;
  button_right_is_release = true;
}

void PcBattleInput::_mouse_left_click_pressed() {
  start_mouse_position = target().pointer_position();
  is_mouse_left_pressed = true;
  button_left_counter = 0;
}

void PcBattleInput::_mouse_left_click_release() {
  is_mouse_left_pressed = false;
  if (target().is_box_unit_switch()) {
    target()._box_unit_switch_end();
  } else {
    target()._mouse_click_walk(target().pointer_position());
  }
}

void PcBattleInput::_mouse_right_click_counter_begin() {
  button_right_is_release = false;
  button_right_counter = 0;
  button_right_counter_switch = true;
  start_mouse_position = target().pointer_position();
}

void PcBattleInput::_mouse_right_click_release() { button_right_is_release = true; }

engine::Vector2 PcBattleInput::step_press(engine::Vector2 pointer) {
  // A right hold under way takes precedence, so the left hold isn't counted meanwhile.
  if (button_right_counter_switch) {
    step_right_hold(pointer);
  } else if (is_mouse_left_pressed) {
    step_left_hold(pointer);
  }
  return pointer;
}

void PcBattleInput::step_right_hold(engine::Vector2 pointer) {
  // Counted before the tests, so a click pressed and released between two steps still gives its
  // order, at count 1.
  ++button_right_counter;
  if (button_right_counter >= UnitConfig::BUTTON_LEFT_FORMATION_SET_DURATION) {
    arrow().update_data(start_mouse_position, pointer);
    // Cancels any fade, so it must come before the order, which starts the fade.
    arrow().show_effect();
    if (button_right_is_release) give_formation_order(pointer);
  } else if (button_right_is_release) {
    target()._mouse_click_walk_attack(pointer);
    _button_right_counter_end();
  }
}

void PcBattleInput::step_left_hold(engine::Vector2 pointer) {
  ++button_left_counter;
  const engine::Vector2 drag = pointer - start_mouse_position;
  const engine::Vector2 box_min = UnitConfig::MOUSE_BOX_UNIT_RECTANGLE_MIN;
  const bool dragged_wide = std::abs(drag.x) > box_min.x && std::abs(drag.y) > box_min.y;
  // The drag must be wide on both axes; a thin one opens the box only after the time limit. The
  // call repeats on every further step of the hold while the condition lasts.
  if (dragged_wide || button_left_counter > UnitConfig::MOUSE_BOX_UNIT_PRESSED_DELTA) target()._box_unit_switch_begin();
}

void PcBattleInput::step_camera_keys() {
  camera().pan({.left = engine::Input::is_action_pressed("ui_left"),
                .right = engine::Input::is_action_pressed("ui_right"),
                .up = engine::Input::is_action_pressed("ui_up"),
                .down = engine::Input::is_action_pressed("ui_down")});
}

void PcBattleInput::give_formation_order(engine::Vector2 point) {
  BattleInputScheme::give_formation_order(point);
  // The release flag stays set until the next right press, so a count left running would give the
  // order again on the next step.
  _button_right_counter_end();
}

}  // namespace sandtable
