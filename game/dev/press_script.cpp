/*
 * Plays a list of scripted mouse clicks, each on a node named by its path and at a given frame.
 * The constructor settles the frame numbers, and the frame step clicks whatever is due, in list
 * order. The first click that fails ends the program, since later ones would build on a state that
 * was not reached.
 */
#include "game/dev/press_script.h"

#include <cstdio>
#include <memory>

#include "engine/input/input_event.h"
#include "engine/render/node2d.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/control.h"

namespace sandtable {

PressScript::PressScript(std::vector<ScriptedPress> presses) : presses_(std::move(presses)) {
  set_name("PressScript");
  // Keeps the script running while the tree is paused, so it can also click through menus that
  // pause the game.
  set_pause_mode(engine::PauseMode::PROCESS);
  int previous = 0;
  for (ScriptedPress& each : presses_) {
    // A negative frame means one gap after the press before it: 10, -1, -1 becomes 10, 10 + gap,
    // 10 + 2 * gap.
    if (each.frame < 0) each.frame = previous + DEFAULT_GAP;
    previous = each.frame;
  }
  set_process(true);
}

void PressScript::_process(double /*delta*/) {
  if (failed_) return;
  ++frame_;
  // List order wins over frame numbers: with frames 30 and 10, both clicks happen at frame 30.
  while (next_ < presses_.size() && presses_[next_].frame <= frame_) {
    if (!press(presses_[next_].path)) {
      failed_ = true;
      get_tree()->quit();
      return;
    }
    ++next_;
  }
}

bool PressScript::press(const std::string& path) {
  // The path is looked up at the time of the click, so it may name a node that an earlier click
  // created.
  engine::Node* target = get_tree()->get_root()->get_node(path);
  auto* item = dynamic_cast<engine::CanvasItem*>(target);
  if (!item) {
    std::fprintf(stderr, "--press: no control or 2D node at %s\n", path.c_str());
    return false;
  }
  if (!item->is_visible_in_tree()) {
    std::fprintf(stderr, "--press: %s is hidden\n", path.c_str());
    return false;
  }
  engine::Vector2 point;
  if (auto* control = dynamic_cast<engine::Control*>(item)) {
    const engine::Rect2 rect = control->get_global_rect();
    // A control is clicked at its centre: position (60, 56) and size (80, 28) give (100, 70).
    point = rect.position + rect.size / 2.0;
  } else if (auto* node = dynamic_cast<engine::Node2D*>(item)) {
    point = node->get_global_position();
  }
  // Mouse events use screen positions, so the canvas transform has to be applied, or a moved or
  // zoomed camera would shift the click.
  point = item->get_canvas_transform().xform(point);
  queue_.push(std::make_unique<engine::InputEventMouseButton>(engine::MouseButton::LEFT, true, point));
  queue_.push(std::make_unique<engine::InputEventMouseButton>(engine::MouseButton::LEFT, false, point));
  // Flushing here delivers press and release before the next scripted click looks for its node.
  queue_.flush(*get_tree());
  return true;
}

}  // namespace sandtable
