#pragma once

#include <SDL_keycode.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

// Keys by their layout meaning; the values are SDL's key codes, letters and digits are
// their lower-case characters.
enum class Key : int32_t {
  UNKNOWN = SDLK_UNKNOWN,
  ESCAPE = SDLK_ESCAPE,
  ENTER = SDLK_RETURN,
  KP_ENTER = SDLK_KP_ENTER,
  TAB = SDLK_TAB,
  BACKSPACE = SDLK_BACKSPACE,
  DELETE = SDLK_DELETE,
  SPACE = SDLK_SPACE,
  LEFT = SDLK_LEFT,
  RIGHT = SDLK_RIGHT,
  UP = SDLK_UP,
  DOWN = SDLK_DOWN,
  HOME = SDLK_HOME,
  END = SDLK_END,
  PAGE_UP = SDLK_PAGEUP,
  PAGE_DOWN = SDLK_PAGEDOWN,
  SHIFT = SDLK_LSHIFT,
  RIGHT_SHIFT = SDLK_RSHIFT,
  CTRL = SDLK_LCTRL,
  RIGHT_CTRL = SDLK_RCTRL,
  ALT = SDLK_LALT,
  RIGHT_ALT = SDLK_RALT,
  F11 = SDLK_F11,
};

// Any SDL key code, for keys the list above leaves out.
constexpr Key key_from_code(int32_t code) { return static_cast<Key>(code); }
// The key that types a letter or digit: key_for_char('a').
constexpr Key key_for_char(char c) { return static_cast<Key>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); }

enum class MouseButton : uint8_t {
  NONE = 0,
  LEFT = 1,
  RIGHT = 2,
  MIDDLE = 3,
  WHEEL_UP = 4,
  WHEEL_DOWN = 5,
  WHEEL_LEFT = 6,
  WHEEL_RIGHT = 7,
};

// Bits of InputEventMouse::button_mask.
constexpr int mouse_button_bit(MouseButton button) { return 1 << (static_cast<int>(button) - 1); }

enum class InputEventType : uint8_t {
  KEY,
  MOUSE_BUTTON,
  MOUSE_MOTION,
  SCREEN_TOUCH,
  SCREEN_DRAG,
  TEXT,
  TEXT_COMPOSITION,
};

// One input event. Positions are in screen (design) coordinates as they arrive; a control
// gets a copy moved into its own space with xformed_by(). Test the kind with as<T>():
//   if (const auto* touch = event.as<InputEventScreenTouch>()) { ... touch->index ... }
class InputEvent {
 public:
  virtual ~InputEvent() = default;

  InputEventType get_type() const { return type_; }
  template <typename T>
  const T* as() const {
    return T::matches(type_) ? static_cast<const T*>(this) : nullptr;
  }

  virtual std::unique_ptr<InputEvent> clone() const = 0;
  // A copy whose positions (not its global ones) are carried by `xform`; relative motion
  // and speed turn with it but do not move.
  std::unique_ptr<InputEvent> xformed_by(const Transform2D& xform) const;

  // Keys, buttons and touches that went down.
  virtual bool is_pressed() const { return false; }
  // A key held long enough to repeat.
  virtual bool is_echo() const { return false; }
  // Through the action map (InputMap).
  bool is_action(std::string_view action) const;
  bool is_action_pressed(std::string_view action, bool allow_echo = false) const;
  bool is_action_released(std::string_view action) const;

 protected:
  explicit InputEvent(InputEventType type) : type_(type) {}
  InputEvent(const InputEvent&) = default;
  virtual void transform_positions(const Transform2D& /*xform*/) {}

 private:
  InputEventType type_;
};

// Modifier keys held when the event happened.
struct KeyModifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool meta = false;
};

class InputEventKey final : public InputEvent {
 public:
  InputEventKey() : InputEvent(InputEventType::KEY) {}
  InputEventKey(Key key, bool is_down, bool repeat = false) : InputEventKey() {
    keycode = key;
    pressed = is_down;
    echo = repeat;
  }
  static bool matches(InputEventType t) { return t == InputEventType::KEY; }
  std::unique_ptr<InputEvent> clone() const override { return std::make_unique<InputEventKey>(*this); }
  bool is_pressed() const override { return pressed; }
  bool is_echo() const override { return echo; }

  Key keycode = Key::UNKNOWN;
  bool pressed = false;
  bool echo = false;
  KeyModifiers modifiers;
};

// What mouse buttons and motion share.
class InputEventMouse : public InputEvent {
 public:
  static bool matches(InputEventType t) { return t == InputEventType::MOUSE_BUTTON || t == InputEventType::MOUSE_MOTION; }

  Vector2 position;         // moved by xformed_by
  Vector2 global_position;  // always screen coordinates
  int button_mask = 0;      // buttons held, see mouse_button_bit
  KeyModifiers modifiers;

 protected:
  using InputEvent::InputEvent;
  void transform_positions(const Transform2D& xform) override { position = xform.xform(position); }
};

// Wheel steps come as a press and a release of WHEEL_UP or WHEEL_DOWN.
class InputEventMouseButton final : public InputEventMouse {
 public:
  InputEventMouseButton() : InputEventMouse(InputEventType::MOUSE_BUTTON) {}
  InputEventMouseButton(MouseButton button, bool is_down, Vector2 at) : InputEventMouseButton() {
    button_index = button;
    pressed = is_down;
    position = global_position = at;
  }
  static bool matches(InputEventType t) { return t == InputEventType::MOUSE_BUTTON; }
  std::unique_ptr<InputEvent> clone() const override { return std::make_unique<InputEventMouseButton>(*this); }
  bool is_pressed() const override { return pressed; }

  MouseButton button_index = MouseButton::NONE;
  bool pressed = false;
};

class InputEventMouseMotion final : public InputEventMouse {
 public:
  InputEventMouseMotion() : InputEventMouse(InputEventType::MOUSE_MOTION) {}
  static bool matches(InputEventType t) { return t == InputEventType::MOUSE_MOTION; }
  std::unique_ptr<InputEvent> clone() const override { return std::make_unique<InputEventMouseMotion>(*this); }

  Vector2 relative;  // since the last motion
  Vector2 speed;     // per second

 protected:
  void transform_positions(const Transform2D& xform) override;
};

// A finger down or up. Index 0 is the first finger on the screen, 1 the second.
class InputEventScreenTouch final : public InputEvent {
 public:
  InputEventScreenTouch() : InputEvent(InputEventType::SCREEN_TOUCH) {}
  InputEventScreenTouch(int finger, bool is_down, Vector2 at) : InputEventScreenTouch() {
    index = finger;
    pressed = is_down;
    position = at;
  }
  static bool matches(InputEventType t) { return t == InputEventType::SCREEN_TOUCH; }
  std::unique_ptr<InputEvent> clone() const override { return std::make_unique<InputEventScreenTouch>(*this); }
  bool is_pressed() const override { return pressed; }

  int index = 0;
  bool pressed = false;
  Vector2 position;

 protected:
  void transform_positions(const Transform2D& xform) override { position = xform.xform(position); }
};

// A finger that moved while down.
class InputEventScreenDrag final : public InputEvent {
 public:
  InputEventScreenDrag() : InputEvent(InputEventType::SCREEN_DRAG) {}
  static bool matches(InputEventType t) { return t == InputEventType::SCREEN_DRAG; }
  std::unique_ptr<InputEvent> clone() const override { return std::make_unique<InputEventScreenDrag>(*this); }

  int index = 0;
  Vector2 position;
  Vector2 relative;  // since the last drag of this finger
  Vector2 speed;     // per second

 protected:
  void transform_positions(const Transform2D& xform) override;
};

// Text typed or chosen in an input method, UTF-8.
class InputEventText final : public InputEvent {
 public:
  InputEventText() : InputEvent(InputEventType::TEXT) {}
  explicit InputEventText(std::string typed) : InputEventText() { text = std::move(typed); }
  static bool matches(InputEventType t) { return t == InputEventType::TEXT; }
  std::unique_ptr<InputEvent> clone() const override { return std::make_unique<InputEventText>(*this); }

  std::string text;
};

// Text an input method is still composing (pinyin before a character is chosen); shown
// at the cursor but not yet typed. An empty text ends the composition.
class InputEventTextComposition final : public InputEvent {
 public:
  InputEventTextComposition() : InputEvent(InputEventType::TEXT_COMPOSITION) {}
  static bool matches(InputEventType t) { return t == InputEventType::TEXT_COMPOSITION; }
  std::unique_ptr<InputEvent> clone() const override { return std::make_unique<InputEventTextComposition>(*this); }

  std::string text;
  int cursor = 0;            // in code points
  int selection_length = 0;  // in code points
};

}  // namespace engine
