#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/input/input_event.h"

namespace engine {

// What is held right now, built from the events as they are dispatched. "Just pressed"
// and "just released" hold for the whole frame in which the change was dispatched: its
// physics steps and its processing.
class InputState {
 public:
  void begin_frame(uint64_t frame) { frame_ = frame; }
  void parse_event(const InputEvent& event);
  // Everything up, as when the window loses the keyboard.
  void release_all();
  // Forgets all input, as at start.
  void clear() { *this = InputState(); }

  bool is_action_pressed(std::string_view action) const;
  bool is_action_just_pressed(std::string_view action) const;
  bool is_action_just_released(std::string_view action) const;
  bool is_key_pressed(Key key) const { return keys_.contains(static_cast<int32_t>(key)); }
  bool is_mouse_button_pressed(MouseButton button) const { return (buttons_ & mouse_button_bit(button)) != 0; }
  int get_mouse_button_mask() const { return buttons_; }
  Vector2 get_mouse_position() const { return mouse_position_; }

 private:
  struct ActionChange {
    uint64_t pressed_frame = UINT64_MAX;
    uint64_t released_frame = UINT64_MAX;
  };
  void hold(const InputEvent& event, bool down);

  std::unordered_set<int32_t> keys_;
  int buttons_ = 0;
  Vector2 mouse_position_;
  std::unordered_map<std::string, ActionChange> changes_;
  uint64_t frame_ = 0;
};

// Engine options the game sets for its platform.
struct InputOptions {
  // The mouse acts as the first finger, and with modifiers as a second (see TouchEmulator).
  bool emulate_touch_from_mouse = false;
  // The first finger of a touch screen also moves and clicks the pointer.
  bool emulate_mouse_from_touch = false;
};

// The game's view of the input.
namespace Input {

InputState& state();
const InputOptions& get_options();
void set_options(const InputOptions& options);

inline bool is_action_pressed(std::string_view action) { return state().is_action_pressed(action); }
inline bool is_action_just_pressed(std::string_view action) { return state().is_action_just_pressed(action); }
inline bool is_action_just_released(std::string_view action) { return state().is_action_just_released(action); }
inline bool is_key_pressed(Key key) { return state().is_key_pressed(key); }
inline bool is_mouse_button_pressed(MouseButton button) { return state().is_mouse_button_pressed(button); }
// Screen (design) coordinates.
inline Vector2 get_mouse_position() { return state().get_mouse_position(); }

}  // namespace Input
}  // namespace engine
