#pragma once

#include <memory>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/input_event.h"

namespace engine {

// Makes a desktop play like a touch screen and a touch screen drive the pointer, as the
// options ask. Every raw event still comes out; pointer events come before the touch
// events they make, so the pointer already stands on the finger when the touch arrives.
//
// emulate_touch_from_mouse:
// - the left button is the first finger: press, drag, release; holding still holds it;
// - Shift + left button puts the first finger down where pressed and a second finger under
//   the pointer, which then drags the second finger (two-finger boxes and pinches);
// - Ctrl + wheel pinches around the pointer, one step per notch (wheel up spreads the
//   fingers), instead of scrolling.
// emulate_mouse_from_touch: the first finger of a touch screen also presses, moves and
// releases the left button.
class TouchEmulator {
 public:
  using Events = std::vector<std::unique_ptr<InputEvent>>;
  void translate(std::unique_ptr<InputEvent> raw, const InputOptions& options, Events& out);

  // Half the distance between the two fingers of a wheel pinch, and how far one notch
  // moves the second finger, in screen units.
  static constexpr double kPinchHalfSpan = 60.0;
  static constexpr double kPinchStep = 20.0;

 private:
  void from_mouse_button(const InputEventMouseButton& button, Events& out);
  void from_mouse_motion(const InputEventMouseMotion& motion, Events& out);
  void lift_fingers(Vector2 at, Events& out);
  void pinch(Vector2 center, bool spread, Events& out);
  static void pointer_from_touch(const InputEvent& touch, Events& out);

  enum class Fingers : uint8_t { NONE, ONE, TWO };
  Fingers fingers_ = Fingers::NONE;
  Vector2 first_finger_;
};

}  // namespace engine
