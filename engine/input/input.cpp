/*
 * Tracks which keys and mouse buttons are held and derives from them when named actions change.
 * Events pass through parse_event(), which updates the held state and stamps a changed action with
 * the current frame; the "just" queries compare that stamp with frame_. So begin_frame() has to
 * run before a frame's events are parsed, or changes are stamped with the old frame.
 */
#include "engine/input/input.h"

#include <vector>

#include "engine/input/input_map.h"

namespace engine {

void InputState::hold(const InputEvent& event, bool down) {
  if (const auto* key = event.as<InputEventKey>()) {
    if (down) {
      keys_.insert(static_cast<int32_t>(key->keycode));
    } else {
      keys_.erase(static_cast<int32_t>(key->keycode));
    }
  } else if (const auto* button = event.as<InputEventMouseButton>()) {
    const int bit = mouse_button_bit(button->button_index);
    buttons_ = down ? (buttons_ | bit) : (buttons_ & ~bit);
  }
}

void InputState::parse_event(const InputEvent& event) {
  if (const auto* mouse = event.as<InputEventMouse>()) mouse_position_ = mouse->global_position;
  const bool changes_hold = (event.as<InputEventKey>() || event.as<InputEventMouseButton>()) && !event.is_echo();
  if (!changes_hold) return;

  // Actions are sampled before and after hold(), so only a real change is stamped: with ui_accept
  // on Enter and Space, pressing Space while Enter is held changes nothing, and neither does
  // letting go of just one of them.
  std::vector<const std::string*> actions;
  InputMap::instance().actions_of_event(event, actions);
  std::vector<bool> held_before;
  for (const std::string* action : actions) held_before.push_back(is_action_pressed(*action));
  hold(event, event.is_pressed());
  for (size_t i = 0; i < actions.size(); ++i) {
    const bool held_now = is_action_pressed(*actions[i]);
    if (held_now == held_before[i]) continue;
    ActionChange& change = changes_[*actions[i]];
    (held_now ? change.pressed_frame : change.released_frame) = frame_;
  }
}

// Stamps first and clears second, since is_action_pressed() reads the very state being emptied.
void InputState::release_all() {
  for (const std::string& action : InputMap::instance().get_actions()) {
    if (is_action_pressed(action)) changes_[action].released_frame = frame_;
  }
  keys_.clear();
  buttons_ = 0;
}

bool InputState::is_action_pressed(std::string_view action) const {
  const std::vector<ActionTrigger>* triggers = InputMap::instance().get_action_triggers(action);
  if (!triggers) return false;
  for (const ActionTrigger& trigger : *triggers) {
    if (const Key* key = std::get_if<Key>(&trigger); key && is_key_pressed(*key)) return true;
    if (const MouseButton* button = std::get_if<MouseButton>(&trigger); button && is_mouse_button_pressed(*button)) {
      return true;
    }
  }
  return false;
}

// A press and a release parsed in one frame leave both stamps equal to frame_, so both "just"
// queries answer true.
bool InputState::is_action_just_pressed(std::string_view action) const {
  auto it = changes_.find(std::string(action));
  return it != changes_.end() && it->second.pressed_frame == frame_;
}

bool InputState::is_action_just_released(std::string_view action) const {
  auto it = changes_.find(std::string(action));
  return it != changes_.end() && it->second.released_frame == frame_;
}

namespace Input {

namespace {
InputOptions options;
}

InputState& state() {
  static InputState input;
  return input;
}

const InputOptions& get_options() { return options; }
void set_options(const InputOptions& value) { options = value; }

}  // namespace Input
}  // namespace engine
