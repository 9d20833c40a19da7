/*
 * Feeds GUI input through a PressTracker and turns its steps into signals, virtual calls and
 * redraws. The tracker knows whether a press is under way, held_inside_ whether the pointer is
 * still over the button, and pressed_ holds the toggle state. Drawing code reads all three through
 * get_draw_mode().
 */
#include "engine/ui/base_button.h"

namespace engine {

BaseButton::BaseButton(std::string name) : Control(std::move(name)) {}

void BaseButton::set_disabled(bool disabled) {
  if (disabled == disabled_) return;
  disabled_ = disabled;
  if (disabled) press_.cancel();
  update();
}

void BaseButton::set_toggle_mode(bool toggle) {
  // Released while still a toggle, so `toggled` reports it.
  if (!toggle) set_pressed(false);
  toggle_mode_ = toggle;
}

void BaseButton::set_pressed(bool pressed) {
  if (!toggle_mode_ || pressed == pressed_) return;
  pressed_ = pressed;
  update();
  toggled.emit(pressed_);
}

BaseButton::DrawMode BaseButton::get_draw_mode() const {
  if (disabled_) return DrawMode::DISABLED;
  const bool down = is_held() || pressed_;
  // A toggle that is on shows HOVER_PRESSED under a resting pointer, but PRESSED while held or not
  // hovered.
  if (down) return is_hovered() && !is_held() ? DrawMode::HOVER_PRESSED : DrawMode::PRESSED;
  return is_hovered() ? DrawMode::HOVER : DrawMode::NORMAL;
}

void BaseButton::_gui_input(const InputEvent& event) {
  const PressTracker::Result r = press_.feed(event);
  if (r.step == PressTracker::Step::NONE) return;
  accept_event();
  if (disabled_) {
    press_.cancel();
    return;
  }
  switch (r.step) {
    case PressTracker::Step::PRESS:
      held_inside_ = true;
      update();
      button_down.emit();
      break;
    case PressTracker::Step::MOVE:
      if (has_point(r.position) != held_inside_) {
        held_inside_ = !held_inside_;
        update();
      }
      break;
    case PressTracker::Step::RELEASE: {
      update();
      button_up.emit();
      // A release outside ends with button_up alone. Inside, the toggle flips first, so `toggled`
      // precedes `pressed` and handlers of `pressed` read the new state.
      if (!has_point(r.position)) break;
      if (toggle_mode_) set_pressed(!pressed_);
      _pressed();
      pressed.emit();
      break;
    }
    case PressTracker::Step::NONE:
      break;
  }
}

void BaseButton::_capture_lost() {
  press_.cancel();
  update();
}

}  // namespace engine
