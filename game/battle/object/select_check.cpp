/*
 * Turns mouse reports into one signal per change: the handlers only record the latest state, and
 * _process compares it with what was last announced. An entry and exit between two frames
 * therefore emit nothing.
 */
#include "game/battle/object/select_check.h"


namespace sandtable {

SelectCheck::SelectCheck() {
  set_name("SelectCheck");
  // Clicks on a boat still reach the battle's orders.
  set_mouse_filter(engine::MouseFilter::PASS);
  mouse_entered.connect(this, &SelectCheck::_on_mouse_entered);
  mouse_exited.connect(this, &SelectCheck::_on_mouse_exited);
}

bool SelectCheck::is_mouse_inside() const { return get_global_rect().has_point(get_global_mouse_position()); }

void SelectCheck::_on_mouse_entered() {
  if (is_mouse_inside()) mouse_come_ = true;
}

void SelectCheck::_on_mouse_exited() {
  if (!is_mouse_inside()) mouse_come_ = false;
}

void SelectCheck::_process(double /*delta*/) {
  if (!mouse_in && mouse_come_) {
    mouse_in = true;
    mouse_in_sign.emit();
  } else if (mouse_in && !mouse_come_) {
    mouse_in = false;
    mouse_out_sign.emit();
  }
  // Runs after the comparison, so a loss noticed here is announced on the next frame.
  if (mouse_come_ && !is_mouse_inside()) mouse_come_ = false;
}

}  // namespace sandtable
