#pragma once

#include <cstdint>

#include "game/battle/scene/input/battle_input_scheme.h"

namespace sandtable {

// Touch: a tap orders by the move-type switch, a quick second tap gives the other order, a
// long touch sets a formation's facing, one finger slides the view, and a second finger
// opens a box or pinches the zoom, as the settings choose.
class MobileBattleInput final : public BattleInputScheme {
 public:
  using BattleInputScheme::BattleInputScheme;

  static constexpr int64_t kDoubleTapSteps = 20;
  static constexpr double kDoubleTapDistanceSquared = 900.0;
  static constexpr double kSlideDistanceSquared = 400.0;

  void input_func(const engine::InputEvent& event) override;
  void reset() override;

  bool is_two_finger_gesture() const {
    return mobile_double_finger_region_doing || mobile_double_finger_zooming_doing;
  }

  int64_t screen_touch_counter = -1;
  bool is_screen_single_click = false;
  bool is_screen_single_press = false;
  bool is_setting_formation = false;
  bool mobile_double_finger_region_doing = false;
  bool mobile_double_finger_zooming_doing = false;
  engine::Vector2 mobile_double_double_finger_region_end_position;
  double double_finger_distance = 0.0;
  engine::Vector2 camera2d_move_start_position;
  engine::Vector2 dc_position;
  int64_t dc_counter = 0;
  int64_t counter = 0;

 protected:
  engine::Vector2 step_press(engine::Vector2 pointer) override;

 private:
  void begin_formation_if_held();
  void on_drag(int finger, engine::Vector2 at, engine::Vector2 relative);
  void on_press(int finger, engine::Vector2 at);
  void on_release();
  void pinch_sample();
  void tap_order();
  // Tests the tap against the last recorded one, then records it.
  bool is_double_tap(engine::Vector2 at);
};

}  // namespace sandtable
