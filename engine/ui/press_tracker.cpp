/*
 * Reduces mouse and touch events to the press, moves and release of a single pointer. The holder
 * is set by the first accepted press, and later events are matched against it until its release or
 * a cancel.
 */
#include "engine/ui/press_tracker.h"

#include "engine/input/input_event.h"

namespace engine {

namespace {
constexpr PointerId kLeftButton{PointerId::Source::MOUSE, static_cast<int>(MouseButton::LEFT)};
}  // namespace

std::optional<PointerId> pressing_pointer(const InputEvent& event) {
  if (const auto* button = event.as<InputEventMouseButton>()) {
    return PointerId{PointerId::Source::MOUSE, static_cast<int>(button->button_index)};
  }
  if (const auto* touch = event.as<InputEventScreenTouch>()) return PointerId{PointerId::Source::TOUCH, touch->index};
  return std::nullopt;
}

std::optional<Vector2> pointer_position(const InputEvent& event) {
  if (const auto* mouse = event.as<InputEventMouse>()) return mouse->position;
  if (const auto* touch = event.as<InputEventScreenTouch>()) return touch->position;
  if (const auto* drag = event.as<InputEventScreenDrag>()) return drag->position;
  return std::nullopt;
}

PressTracker::Result PressTracker::feed(const InputEvent& event) {
  if (const auto* motion = event.as<InputEventMouseMotion>()) {
    // An empty holder equals no pointer, so motion without a press gives NONE.
    if (holder_ == kLeftButton) return {Step::MOVE, motion->position, motion->relative};
    return {};
  }
  if (const auto* drag = event.as<InputEventScreenDrag>()) {
    const PointerId finger{PointerId::Source::TOUCH, drag->index};
    if (holder_ == finger) return {Step::MOVE, drag->position, drag->relative};
    return {};
  }
  const std::optional<PointerId> pointer = pressing_pointer(event);
  if (!pointer || (pointer->source == PointerId::Source::MOUSE && *pointer != kLeftButton)) return {};
  // Safe to dereference: a pointer was found, so the event is a mouse button or a touch, and both
  // carry a position.
  const Vector2 at = *pointer_position(event);
  if (event.is_pressed()) {
    // A second press, from a copy or another finger, leaves the first holder in place.
    if (holder_) return {};
    holder_ = pointer;
    return {Step::PRESS, at, {}};
  }
  // Also drops a release that follows cancel(), since the holder is then empty.
  if (holder_ != pointer) return {};
  holder_.reset();
  return {Step::RELEASE, at, {}};
}

}  // namespace engine
