/*
 * Turns raw events into a stream that also holds emulated touches or pointer events. translate()
 * appends to out, choosing by option and event type; the mouse side keeps fingers_ between calls
 * to remember which emulated fingers are down. Emulated events go straight to out and not back
 * through translate(), so the two options do not feed each other.
 */
#include "engine/input/touch_emulator.h"

namespace engine {

namespace {

std::unique_ptr<InputEvent> touch(int index, bool pressed, Vector2 at) {
  return std::make_unique<InputEventScreenTouch>(index, pressed, at);
}

std::unique_ptr<InputEvent> drag(int index, Vector2 at, Vector2 relative, Vector2 speed) {
  auto event = std::make_unique<InputEventScreenDrag>();
  event->index = index;
  event->position = at;
  event->relative = relative;
  event->speed = speed;
  return event;
}

bool is_wheel(MouseButton button) { return button == MouseButton::WHEEL_UP || button == MouseButton::WHEEL_DOWN; }

}  // namespace

void TouchEmulator::translate(std::unique_ptr<InputEvent> raw, const InputOptions& options, Events& out) {
  if (options.emulate_touch_from_mouse) {
    if (const auto* button = raw->as<InputEventMouseButton>()) {
      // Only with no finger down: during a drag the wheel passes through as an ordinary button
      // event, so a pinch does not reuse fingers 0 and 1 while they are held.
      if (is_wheel(button->button_index) && button->modifiers.ctrl && fingers_ == Fingers::NONE) {
        // The pinch replaces the scroll; the release half of the notch does nothing.
        if (button->pressed) pinch(button->global_position, button->button_index == MouseButton::WHEEL_UP, out);
        return;
      }
      const InputEventMouseButton copy = *button;
      out.push_back(std::move(raw));
      from_mouse_button(copy, out);
      return;
    }
    if (const auto* motion = raw->as<InputEventMouseMotion>()) {
      const InputEventMouseMotion copy = *motion;
      out.push_back(std::move(raw));
      from_mouse_motion(copy, out);
      return;
    }
  }
  if (options.emulate_mouse_from_touch) pointer_from_touch(*raw, out);
  out.push_back(std::move(raw));
}

void TouchEmulator::from_mouse_button(const InputEventMouseButton& button, Events& out) {
  if (button.button_index != MouseButton::LEFT) return;
  const Vector2 at = button.global_position;
  // A press while fingers are down means their release never came (focus lost): lift them.
  lift_fingers(at, out);
  // For a release the lift above was all there is to do; a press goes on to put fingers down.
  if (!button.pressed) return;
  first_finger_ = at;
  out.push_back(touch(0, true, at));
  if (button.modifiers.shift) {
    out.push_back(touch(1, true, at));
    fingers_ = Fingers::TWO;
  } else {
    fingers_ = Fingers::ONE;
  }
}

// With two fingers, finger 1 follows the pointer and lifts at the given point, while finger 0 has
// stayed where it was pressed. Emits nothing when no finger is down.
void TouchEmulator::lift_fingers(Vector2 at, Events& out) {
  if (fingers_ == Fingers::TWO) {
    out.push_back(touch(1, false, at));
    out.push_back(touch(0, false, first_finger_));
  } else if (fingers_ == Fingers::ONE) {
    out.push_back(touch(0, false, at));
  }
  fingers_ = Fingers::NONE;
}

void TouchEmulator::from_mouse_motion(const InputEventMouseMotion& motion, Events& out) {
  if (fingers_ == Fingers::NONE) return;
  const int finger = fingers_ == Fingers::TWO ? 1 : 0;
  out.push_back(drag(finger, motion.global_position, motion.relative, motion.speed));
}

// The whole gesture happens in one call and leaves fingers_ alone. Around (100, 50) the fingers
// land at (40, 50) and (160, 50); spreading moves the second to (180, 50), so their distance goes
// from 120 to 140, and closing takes it to 100 instead.
void TouchEmulator::pinch(Vector2 center, bool spread, Events& out) {
  const Vector2 half{kPinchHalfSpan, 0.0};
  const Vector2 step{spread ? kPinchStep : -kPinchStep, 0.0};
  const Vector2 first = center - half;
  const Vector2 second = center + half;
  out.push_back(touch(0, true, first));
  out.push_back(touch(1, true, second));
  // A first sample at rest, then the step, so a reader of distances sees the change.
  out.push_back(drag(1, second, {}, {}));
  // The speed treats the step as taken in a sixtieth of a second: 20 units become 1200 per second.
  out.push_back(drag(1, second + step, step, step * 60.0));
  out.push_back(touch(1, false, second + step));
  out.push_back(touch(0, false, first));
}

// Fingers other than the first make no pointer event.
void TouchEmulator::pointer_from_touch(const InputEvent& event, Events& out) {
  if (const auto* t = event.as<InputEventScreenTouch>(); t && t->index == 0) {
    auto button = std::make_unique<InputEventMouseButton>(MouseButton::LEFT, t->pressed, t->position);
    button->button_mask = t->pressed ? mouse_button_bit(MouseButton::LEFT) : 0;
    out.push_back(std::move(button));
  } else if (const auto* d = event.as<InputEventScreenDrag>(); d && d->index == 0) {
    auto motion = std::make_unique<InputEventMouseMotion>();
    motion->position = motion->global_position = d->position;
    motion->relative = d->relative;
    motion->speed = d->speed;
    // A drag implies the finger is down, so the left button is reported as held.
    motion->button_mask = mouse_button_bit(MouseButton::LEFT);
    out.push_back(std::move(motion));
  }
}

}  // namespace engine
