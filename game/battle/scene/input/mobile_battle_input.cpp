/*
 * Turns touches into orders, box selection, view slides and pinch zoom. A single touch starts as a
 * possible tap; moving the view far enough makes it a slide, holding it makes it a formation
 * order, and a second finger can make it a box or a pinch. Flags record what the touch has become,
 * and the release reads them to choose the outcome. The fixed step counts the hold and runs the
 * clock for double taps.
 */
#include "game/battle/scene/input/mobile_battle_input.h"

#include "engine/input/input_event.h"
#include "game/battle/scene/input/battle_camera.h"
#include "game/battle/scene/input/battle_input_debug.h"
#include "game/battle/scene/input/battle_input_target.h"
#include "game/battle/scene/input/formation_set_effect.h"
#include "game/battle/scene/input/prepare_formation_progress.h"
#include "game/battle/scene/input/zoom_bar.h"
#include "game/state/global_user_setting.h"
#include "game/unit/unit_config.h"

namespace sandtable {

namespace {

const GlobalUserSetting& settings() { return GlobalUserSetting::instance(); }

}  // namespace

void MobileBattleInput::input_func(const engine::InputEvent& event) {
  // The hold is tested when an event arrives, not in the fixed step. It must come before the
  // dispatch: for a finger held still, the release may be the first event after the hold, and
  // on_release has to find is_setting_formation set.
  begin_formation_if_held();
  if (const auto* drag = event.as<engine::InputEventScreenDrag>()) {
    on_drag(drag->index, drag->position, drag->relative);
  } else if (const auto* touch = event.as<engine::InputEventScreenTouch>()) {
    touch->pressed ? on_press(touch->index, touch->position) : on_release();
  }
}

void MobileBattleInput::begin_formation_if_held() {
  if (is_two_finger_gesture() || is_setting_formation || !is_screen_single_press) return;
  if (screen_touch_counter < UnitConfig::BUTTON_LEFT_FORMATION_SET_DURATION_MOBILE) return;
  is_setting_formation = true;
  arrow().show_effect();
  battle_input_debug("触发设置阵型");
}

void MobileBattleInput::on_drag(int finger, engine::Vector2 at, engine::Vector2 relative) {
  if (is_two_finger_gesture()) {
    // During a two-finger gesture the anchor follows the first finger, as one corner of the box
    // and one end of the pinch.
    if (finger == 0) start_mouse_position = at;
    if (finger == 1) {
      mobile_double_double_finger_region_end_position = at;
      if (mobile_double_finger_zooming_doing) pinch_sample();
    }
    return;
  }
  // The finger is drawing a box here, so the view must stay still.
  if (target().is_region_mode()) return;
  if (is_setting_formation) {
    arrow().update_data(start_mouse_position, target().pointer_position());
    return;
  }
  camera().slide(relative, settings().bs_slide_reversal);
  // Measured from where the camera stood at the press, so small jitters still count as a tap. A
  // shift of (12, 16) gives exactly 400 and is not yet a slide.
  if (is_screen_single_press &&
      camera().get_position().distance_squared_to(camera2d_move_start_position) > kSlideDistanceSquared) {
    is_screen_single_click = false;
    // Zero also stops the count in step_press, so a slide can't turn into a formation later.
    screen_touch_counter = 0;
    ring().break_up();
    battle_input_debug("判定为滑动屏幕");
  }
}

void MobileBattleInput::on_press(int finger, engine::Vector2 at) {
  battle_input_debug(engine::String("点击屏幕 = ") + engine::Variant(at).to_string());
  if (finger == 0) start_mouse_position = at;
  if (finger == 1 && !is_two_finger_gesture()) {
    is_screen_single_click = false;
    is_screen_single_press = false;
    screen_touch_counter = 0;
    mobile_double_double_finger_region_end_position = at;
    ring().break_up();
    battle_input_debug("触发双指操作");
    if (settings().bs_double_finger_region) {
      mobile_double_finger_region_doing = true;
      target()._box_unit_switch_begin();
    }
    if (settings().bs_double_finger_zooming) mobile_double_finger_zooming_doing = true;
  }
  // Asked again because the flags may have been set just above.
  if (is_two_finger_gesture()) return;
  camera2d_move_start_position = camera().get_position();
  if (target().is_region_mode()) {
    target()._box_unit_switch_begin();
    return;
  }
  is_screen_single_click = true;
  is_screen_single_press = true;
  screen_touch_counter = 1;
  ring().start();
}

// Lifting either finger ends a two-finger gesture; the release doesn't look at the finger's index.
void MobileBattleInput::on_release() {
  // Whatever the touch became, its hold is over.
  ring().break_up();
  if (mobile_double_finger_region_doing) {
    mobile_double_finger_region_doing = false;
    target()._box_unit_switch_end();
    battle_input_debug("解除双指操作: 框选");
  }
  if (mobile_double_finger_zooming_doing) {
    mobile_double_finger_zooming_doing = false;
    // Zero marks that there is no sample yet, so the next pinch begins with a fresh distance.
    double_finger_distance = 0.0;
    battle_input_debug("解除双指操作: 放大缩小");
  }
  if (target().is_box_unit_switch()) {
    target()._box_unit_switch_end();
    target().end_region_mode();
    return;
  }
  is_screen_single_press = false;
  // Tested before the tap, since is_screen_single_click is still true after a still hold.
  if (is_setting_formation) {
    is_setting_formation = false;
    give_formation_order(target().pointer_position());
    battle_input_debug("设置阵型成功");
  } else if (is_screen_single_click) {
    tap_order();
  } else {
    camera().limit_position();
  }
}

void MobileBattleInput::pinch_sample() {
  const double distance = mobile_double_double_finger_region_end_position.distance_to(start_mouse_position);
  if (double_finger_distance == 0.0) {
    double_finger_distance = distance;
    return;
  }
  double change = distance - double_finger_distance;
  // Unless reversed, spreading the fingers shows less of the field: 30 units further apart lowers
  // the scale by 0.1.
  if (!settings().bs_double_finger_zooming_reversal) change = -change;
  camera().change_scale(change / BattleCamera::kPinchDivisor);
  zoom_bar().update_button_position(camera().get_scale_ratio());
  double_finger_distance = distance;
}

void MobileBattleInput::tap_order() {
  is_screen_single_click = false;
  screen_touch_counter = 0;
  ring().break_up();
  const engine::Vector2 tap = target().pointer_position();
  bool attack = target().get_move_type() == UnitConstant::MOVE_TYPE_ENUM::MOVE_AND_ATTACK;
  // Each move type has its own switch for whether a double tap gives the other order.
  const bool tested = attack ? settings().bs_double_click_move : settings().bs_double_click_move_attack;
  // The first tap has already given its own order, and the second replaces the type. With the
  // setting off, the tap isn't recorded either.
  if (tested && is_double_tap(tap)) attack = !attack;
  if (attack) {
    target()._mouse_click_walk_attack(tap);
  } else {
    target()._mouse_click_walk(tap);
  }
}

bool MobileBattleInput::is_double_tap(engine::Vector2 at) {
  const int64_t steps = counter - dc_counter;
  const double distance_squared = dc_position.distance_squared_to(at);
  const bool double_tap = steps <= kDoubleTapSteps && distance_squared <= kDoubleTapDistanceSquared;
  if (!double_tap) {
    battle_input_debug(engine::String("双击失败, count = ") + engine::Variant(steps).to_string() +
                       ", distance = " + engine::Variant(distance_squared).to_string());
  }
  // Recorded after a success too, so a third quick tap counts as double against the second.
  dc_position = at;
  dc_counter = counter;
  return double_tap;
}

engine::Vector2 MobileBattleInput::step_press(engine::Vector2 pointer) {
  if (screen_touch_counter > 0) ++screen_touch_counter;
  ++counter;
  return mobile_double_finger_region_doing ? mobile_double_double_finger_region_end_position : pointer;
}

void MobileBattleInput::reset() {
  ring().break_up();
  is_screen_single_click = false;
  is_screen_single_press = false;
  is_setting_formation = false;
  mobile_double_finger_region_doing = false;
  mobile_double_finger_zooming_doing = false;
  double_finger_distance = 0.0;
  dc_position = {};
  // Must go back together with counter. An old value such as 500 against a clock at 0 gives -500
  // steps, which would pass the double-tap limit.
  dc_counter = 0;
  counter = 0;
}

}  // namespace sandtable
