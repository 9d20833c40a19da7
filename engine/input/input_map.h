#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/input/input_event.h"

namespace engine {

// What can trigger an action: a key or a mouse button.
using ActionTrigger = std::variant<Key, MouseButton>;

// Named actions and the keys and buttons bound to them. Out of the box: "ui_left",
// "ui_right", "ui_up" and "ui_down" on the arrow keys, "ui_accept" on Enter and Space, and
// "ui_cancel" on Escape; the game adds its own.
class InputMap {
 public:
  static InputMap& instance();

  void add_action(std::string name);
  bool has_action(std::string_view name) const { return find(name) != nullptr; }
  void erase_action(std::string_view name);
  // Binding to an action that does not exist prints an error and does nothing.
  void action_add_trigger(std::string_view name, ActionTrigger trigger);
  void action_erase_triggers(std::string_view name);
  const std::vector<ActionTrigger>* get_action_triggers(std::string_view name) const;
  std::vector<std::string> get_actions() const;

  bool event_is_action(const InputEvent& event, std::string_view name) const;
  // Every action the event triggers.
  void actions_of_event(const InputEvent& event, std::vector<const std::string*>& out) const;
  // Back to the built-in actions only.
  void load_defaults();

 private:
  InputMap() { load_defaults(); }
  struct Action {
    std::string name;
    std::vector<ActionTrigger> triggers;
  };
  const Action* find(std::string_view name) const;
  static bool triggers_on(const Action& action, const InputEvent& event);

  std::vector<Action> actions_;
};

}  // namespace engine
