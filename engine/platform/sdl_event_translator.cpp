/*
 * Maps each SDL event to zero or more engine events, appended to the caller's list in order. Keys
 * and text translate on their own, while pointer events depend on state kept between calls: the
 * last mouse position and time, the held buttons, and the fingers now down. That state makes
 * relative motion, speed and stable finger indices possible, so events must be passed in the order
 * SDL delivers them. Positions go through the window fit, which has to be current before pointer
 * events are translated.
 */
#include "engine/platform/sdl_event_translator.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

namespace engine {

namespace {

KeyModifiers modifiers_of(Uint16 mod) {
  return {(mod & KMOD_SHIFT) != 0, (mod & KMOD_CTRL) != 0, (mod & KMOD_ALT) != 0, (mod & KMOD_GUI) != 0};
}

// SDL's mouse events carry no modifiers, so the keyboard state at the time of translation is used.
KeyModifiers current_modifiers() { return modifiers_of(static_cast<Uint16>(SDL_GetModState())); }

std::optional<MouseButton> button_of(Uint8 sdl_button) {
  switch (sdl_button) {
    case SDL_BUTTON_LEFT: return MouseButton::LEFT;
    case SDL_BUTTON_RIGHT: return MouseButton::RIGHT;
    case SDL_BUTTON_MIDDLE: return MouseButton::MIDDLE;
    // Side buttons have no engine counterpart here; the caller drops their events.
    default: return std::nullopt;
  }
}

// Per second, from two events some milliseconds apart.
Vector2 speed_of(Vector2 relative, uint32_t from_ms, uint32_t to_ms) {
  // The unsigned difference stays right when the millisecond counter wraps, and the floor of 1 ms
  // avoids dividing by zero. A move of 8 units in 16 ms gives 500 per second.
  const double seconds = std::max<uint32_t>(1, to_ms - from_ms) / 1000.0;
  return relative / seconds;
}

}  // namespace

// Gives the lowest index no finger holds: with 0 and 2 taken it returns 1. The loop ends because
// only finitely many fingers are down.
int SdlEventTranslator::free_finger_index() const {
  for (int index = 0;; ++index) {
    const bool taken = std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.index == index; });
    if (!taken) return index;
  }
}

void SdlEventTranslator::translate(const SDL_Event& event, std::vector<std::unique_ptr<InputEvent>>& out) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // A held key arrives as further key-down events with `repeat` set, and these are passed on
      // marked as such.
      auto key = std::make_unique<InputEventKey>(key_from_code(event.key.keysym.sym), event.type == SDL_KEYDOWN,
                                                 event.key.repeat != 0);
      key->modifiers = modifiers_of(event.key.keysym.mod);
      out.push_back(std::move(key));
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const std::optional<MouseButton> button = button_of(event.button.button);
      // Leaves before the position or the button mask is touched, so a dropped event has no effect
      // on later ones.
      if (event.button.which == SDL_TOUCH_MOUSEID || !button) break;
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      mouse_position_ = design_point(event.button.x, event.button.y);
      const int bit = mouse_button_bit(*button);
      // Updated before the event is built, so a press includes its own button in the mask and a
      // release no longer does.
      buttons_ = down ? (buttons_ | bit) : (buttons_ & ~bit);
      auto press = std::make_unique<InputEventMouseButton>(*button, down, mouse_position_);
      press->button_mask = buttons_;
      press->modifiers = current_modifiers();
      out.push_back(std::move(press));
      break;
    }
    case SDL_MOUSEMOTION:
      // Mouse copies of touches are stopped here as well; they would otherwise move
      // `mouse_position_` and spoil the next relative motion.
      if (event.motion.which != SDL_TOUCH_MOUSEID) translate_mouse_motion(event.motion, out);
      break;
    case SDL_MOUSEWHEEL:
      if (event.wheel.which != SDL_TOUCH_MOUSEID) translate_wheel(event.wheel, out);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      // The reverse case: a touch that SDL made from the mouse would take up a finger index.
      if (event.tfinger.touchId != SDL_MOUSE_TOUCHID) translate_finger(event.tfinger, event.type, out);
      break;
    case SDL_TEXTINPUT:
      out.push_back(std::make_unique<InputEventText>(event.text.text));
      break;
    case SDL_TEXTEDITING: {
      auto composition = std::make_unique<InputEventTextComposition>();
      composition->text = event.edit.text;
      composition->cursor = event.edit.start;
      composition->selection_length = event.edit.length;
      out.push_back(std::move(composition));
      break;
    }
    default:
      break;
  }
}

void SdlEventTranslator::translate_mouse_motion(const SDL_MouseMotionEvent& motion,
                                                std::vector<std::unique_ptr<InputEvent>>& out) {
  const Vector2 position = design_point(motion.x, motion.y);
  auto event = std::make_unique<InputEventMouseMotion>();
  event->position = event->global_position = position;
  // Measured in design units from the last position that a motion or button event left, so it must
  // be worked out before `mouse_position_` is overwritten below. SDL's own relative values are in
  // window units.
  event->relative = position - mouse_position_;
  event->speed = speed_of(event->relative, mouse_time_, motion.timestamp);
  event->button_mask = buttons_;
  event->modifiers = current_modifiers();
  mouse_position_ = position;
  mouse_time_ = motion.timestamp;
  out.push_back(std::move(event));
}

void SdlEventTranslator::translate_wheel(const SDL_MouseWheelEvent& wheel,
                                         std::vector<std::unique_ptr<InputEvent>>& out) {
  // A flipped wheel reports its values with the opposite sign; negating them gives the usual
  // direction back. A purely horizontal scroll has y = 0, so the loop below adds nothing.
  const int steps = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.y : wheel.y;
  const MouseButton button = steps > 0 ? MouseButton::WHEEL_UP : MouseButton::WHEEL_DOWN;
  // Each notch is a press and a release, as the buttons it stands for.
  for (int i = 0; i < std::abs(steps); ++i) {
    for (const bool down : {true, false}) {
      auto event = std::make_unique<InputEventMouseButton>(button, down, mouse_position_);
      // The wheel's bit is only in the press, and `buttons_` itself stays as it is, since a notch
      // is never held. For y = 2 this makes four events: press, release, press, release.
      event->button_mask = buttons_ | (down ? mouse_button_bit(button) : 0);
      event->modifiers = current_modifiers();
      out.push_back(std::move(event));
    }
  }
}

void SdlEventTranslator::translate_finger(const SDL_TouchFingerEvent& finger, uint32_t type,
                                          std::vector<std::unique_ptr<InputEvent>>& out) {
  const Vector2 window_size = fit_.output_size;
  // SDL gives finger positions as fractions of the window, so they are scaled to window
  // coordinates first: 0.5 in a window 800 wide is 400.
  const Vector2 position = design_point(finger.x * window_size.x, finger.y * window_size.y);
  auto known = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == finger.fingerId; });
  if (type == SDL_FINGERDOWN) {
    // A second down for a finger already tracked is ignored, so one finger never holds two
    // indices.
    if (known != fingers_.end()) return;
    const int index = free_finger_index();
    // The position and time of the touch are the starting point for the first drag's relative
    // motion and speed.
    fingers_.push_back({finger.fingerId, index, position, finger.timestamp});
    out.push_back(std::make_unique<InputEventScreenTouch>(index, true, position));
    return;
  }
  // A finger whose down was never seen has no index, so its motion or release can't be reported.
  if (known == fingers_.end()) return;
  if (type == SDL_FINGERUP) {
    out.push_back(std::make_unique<InputEventScreenTouch>(known->index, false, position));
    // Frees the index for the next finger. The event is built first because `known` is invalid
    // after the erase.
    fingers_.erase(known);
    return;
  }
  auto event = std::make_unique<InputEventScreenDrag>();
  event->index = known->index;
  event->position = position;
  event->relative = position - known->position;
  event->speed = speed_of(event->relative, known->time, finger.timestamp);
  // Moved on only after the motion and speed are worked out; the next drag is measured from here.
  known->position = position;
  known->time = finger.timestamp;
  out.push_back(std::move(event));
}

}  // namespace engine
