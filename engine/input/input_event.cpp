/*
 * Copies events into another coordinate space and tests them against the action map, leaving it to
 * the event's own type to say which fields move.
 */
#include "engine/input/input_event.h"

#include "engine/input/input_map.h"

namespace engine {

std::unique_ptr<InputEvent> InputEvent::xformed_by(const Transform2D& xform) const {
  std::unique_ptr<InputEvent> copy = clone();
  copy->transform_positions(xform);
  return copy;
}

bool InputEvent::is_action(std::string_view action) const { return InputMap::instance().event_is_action(*this, action); }

bool InputEvent::is_action_pressed(std::string_view action, bool allow_echo) const {
  return is_pressed() && (allow_echo || !is_echo()) && is_action(action);
}

bool InputEvent::is_action_released(std::string_view action) const {
  // Mouse motion and text report is_pressed() as false too, so the type check keeps them from
  // counting as releases.
  const bool releases = (type_ == InputEventType::KEY || type_ == InputEventType::MOUSE_BUTTON) && !is_pressed();
  return releases && is_action(action);
}

void InputEventMouseMotion::transform_positions(const Transform2D& xform) {
  position = xform.xform(position);
  // Offsets and speeds take only the basis: a translation by (100, 0) shifts position but leaves
  // relative as it was.
  relative = xform.basis_xform(relative);
  speed = xform.basis_xform(speed);
}

void InputEventScreenDrag::transform_positions(const Transform2D& xform) {
  position = xform.xform(position);
  relative = xform.basis_xform(relative);
  speed = xform.basis_xform(speed);
}

}  // namespace engine
