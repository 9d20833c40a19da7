#include "engine/input/input_queue.h"

#include "engine/scene/scene_tree.h"

namespace engine {

void InputQueue::push(std::unique_ptr<InputEvent> event) {
  if (event) emulator_.translate(std::move(event), Input::get_options(), pending_);
}

void InputQueue::flush(SceneTree& tree) {
  state_.begin_frame(tree.get_frame());
  // Handlers may push more input; that waits for the next frame.
  dispatching_.swap(pending_);
  for (const std::unique_ptr<InputEvent>& event : dispatching_) {
    state_.parse_event(*event);
    tree.push_input(*event);
  }
  dispatching_.clear();
}

}  // namespace engine
