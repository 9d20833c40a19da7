#pragma once

#include <cstdint>

#include "game/battle/scene/input/battle_input_scheme.h"

namespace sandtable {

// Mouse and keys: left click moves, a left hold or drag boxes, right click moves and
// attacks, a right hold sets a formation's facing, the wheel zooms and the arrows pan.
class PcBattleInput final : public BattleInputScheme {
 public:
  using BattleInputScheme::BattleInputScheme;

  void input_func(const engine::InputEvent& event) override;
  void input_wheel(const engine::InputEvent& event) override;
  // A press the last battle never saw released must not box or order in the next one.
  void reset() override;

  void _mouse_left_click_pressed();
  void _mouse_left_click_release();
  void _mouse_right_click_counter_begin();
  void _mouse_right_click_release();
  void _button_right_counter_end() { button_right_counter_switch = false; }

  bool is_mouse_left_pressed = false;
  int64_t button_left_counter = 0;
  bool button_right_counter_switch = false;
  int64_t button_right_counter = 0;
  bool button_right_is_release = true;

 protected:
  engine::Vector2 step_press(engine::Vector2 pointer) override;
  void step_camera_keys() override;
  void give_formation_order(engine::Vector2 point) override;

 private:
  void step_right_hold(engine::Vector2 pointer);
  void step_left_hold(engine::Vector2 pointer);
};

}  // namespace sandtable
