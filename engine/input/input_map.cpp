/*
 * Stores named actions in a flat list and matches events against their triggers. An event is first
 * reduced to one ActionTrigger by trigger_of() and then compared with the stored ones; an event
 * with no trigger form matches no action. Names stay unique because add_action() looks before it
 * appends. Pointers handed out for triggers and names point into actions_, so they must not be
 * kept across a change to the list.
 */
#include "engine/input/input_map.h"

#include <algorithm>
#include <optional>

#include "engine/core/log.h"

namespace engine {

namespace {

// The variant compares the kind before the value, so a key and a mouse button with the same number
// are never equal.
std::optional<ActionTrigger> trigger_of(const InputEvent& event) {
  if (const auto* key = event.as<InputEventKey>()) return ActionTrigger(key->keycode);
  if (const auto* button = event.as<InputEventMouseButton>()) return ActionTrigger(button->button_index);
  return std::nullopt;
}

}  // namespace

InputMap& InputMap::instance() {
  static InputMap map;
  return map;
}

void InputMap::load_defaults() {
  // Replaces the whole list, so actions and bindings added since are lost.
  actions_ = {
      {"ui_left", {Key::LEFT}},
      {"ui_right", {Key::RIGHT}},
      {"ui_up", {Key::UP}},
      {"ui_down", {Key::DOWN}},
      {"ui_accept", {Key::ENTER, Key::KP_ENTER, Key::SPACE}},
      {"ui_cancel", {Key::ESCAPE}},
  };
}

const InputMap::Action* InputMap::find(std::string_view name) const {
  auto it = std::find_if(actions_.begin(), actions_.end(), [&](const Action& a) { return a.name == name; });
  return it == actions_.end() ? nullptr : &*it;
}

void InputMap::add_action(std::string name) {
  if (!has_action(name)) actions_.push_back({std::move(name), {}});
}

void InputMap::erase_action(std::string_view name) {
  std::erase_if(actions_, [&](const Action& a) { return a.name == name; });
}

// Binding a trigger the action already has leaves a single entry.
void InputMap::action_add_trigger(std::string_view name, ActionTrigger trigger) {
  auto* action = const_cast<Action*>(find(name));
  if (!action) {
    print_error("InputMap: no action named ", std::string(name));
    return;
  }
  if (std::find(action->triggers.begin(), action->triggers.end(), trigger) == action->triggers.end()) {
    action->triggers.push_back(trigger);
  }
}

void InputMap::action_erase_triggers(std::string_view name) {
  if (auto* action = const_cast<Action*>(find(name))) action->triggers.clear();
}

// Null means there is no such action; an action without bindings gives an empty list instead.
const std::vector<ActionTrigger>* InputMap::get_action_triggers(std::string_view name) const {
  const Action* action = find(name);
  return action ? &action->triggers : nullptr;
}

std::vector<std::string> InputMap::get_actions() const {
  std::vector<std::string> names;
  for (const Action& a : actions_) names.push_back(a.name);
  return names;
}

bool InputMap::triggers_on(const Action& action, const InputEvent& event) {
  const std::optional<ActionTrigger> trigger = trigger_of(event);
  return trigger && std::find(action.triggers.begin(), action.triggers.end(), *trigger) != action.triggers.end();
}

bool InputMap::event_is_action(const InputEvent& event, std::string_view name) const {
  const Action* action = find(name);
  return action && triggers_on(*action, event);
}

// Appends to out without clearing it; names come in the order of actions_.
void InputMap::actions_of_event(const InputEvent& event, std::vector<const std::string*>& out) const {
  for (const Action& action : actions_) {
    if (triggers_on(action, event)) out.push_back(&action.name);
  }
}

}  // namespace engine
