#pragma once

#include <memory>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/touch_emulator.h"

namespace engine {

class SceneTree;

// Events from the platform wait here for the next frame, which dispatches them in order:
// into the input state, then to the scene tree (nodes' _input, the interface, then
// _unhandled_input). Touch emulation happens as they arrive, by the options of Input.
class InputQueue {
 public:
  explicit InputQueue(InputState& state = Input::state()) : state_(state) {}

  void push(std::unique_ptr<InputEvent> event);
  void flush(SceneTree& tree);
  size_t pending() const { return pending_.size(); }

 private:
  InputState& state_;
  TouchEmulator emulator_;
  std::vector<std::unique_ptr<InputEvent>> pending_;
  std::vector<std::unique_ptr<InputEvent>> dispatching_;
};

}  // namespace engine
