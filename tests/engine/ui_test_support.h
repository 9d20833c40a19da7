/*
 * Gives interface tests a scene tree with a layer for controls, a listener behind them and helpers
 * that act as the pointer. Each helper event is pushed into the input queue and flushed at once,
 * so its effects can be checked on the next line. Input options and held buttons are shared by the
 * whole process, so the fixture resets them before a test and puts the options back after it.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/input/input_queue.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/display.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/control.h"
#include "engine/ui/gui.h"

namespace ui_test {

// Counts what reaches the world behind the interface.
class WorldListener : public engine::Node {
 public:
  WorldListener() : Node("World") {}
  void _unhandled_input(const engine::InputEvent& event) override {
    // Presses and releases both count, and so do mouse and finger: with emulation on, one click
    // that gets through can add more than two.
    if (event.as<engine::InputEventMouseButton>() || event.as<engine::InputEventScreenTouch>()) ++presses_and_releases;
  }
  int presses_and_releases = 0;
};

// A tree with an interface layer, and pointer input sent the way the platform sends it:
// through the input queue, so on the mobile platform every press comes as the mouse and
// as a finger.
class UiTest : public ::testing::Test {
 protected:
  // A derived fixture that overrides this must call it first, since add() needs the layer made
  // here.
  void SetUp() override {
    engine::Display::set_design_size({640, 360});
    saved_options_ = engine::Input::get_options();
    engine::Input::set_options({});
    engine::Input::state().release_all();
    world_ = tree_.get_root()->create_child<WorldListener>();
    layer_ = tree_.get_root()->create_child<engine::CanvasLayer>();
  }
  void TearDown() override { engine::Input::set_options(saved_options_); }

  static void use_mobile_input() {
    engine::Input::set_options({.emulate_touch_from_mouse = true, .emulate_mouse_from_touch = true});
  }

  template <typename T, typename... A>
  T* add(engine::Rect2 rect, A&&... args) {
    T* control = layer_->create_child<T>(std::forward<A>(args)...);
    control->set_rect(rect);
    return control;
  }

  void send(std::unique_ptr<engine::InputEvent> event) {
    queue_.push(std::move(event));
    queue_.flush(tree_);
  }
  void press(engine::Vector2 at, engine::MouseButton button = engine::MouseButton::LEFT) {
    // No motion is sent before a press; the position is just noted, so that the next move is
    // measured from here.
    mouse_at_ = at;
    send(std::make_unique<engine::InputEventMouseButton>(button, true, at));
  }
  void release(engine::Vector2 at, engine::MouseButton button = engine::MouseButton::LEFT) {
    // A release away from the press first sends the motion there, as a real pointer would; at the
    // same spot move() sends nothing.
    move(at);
    send(std::make_unique<engine::InputEventMouseButton>(button, false, at));
  }
  void move(engine::Vector2 to) {
    if (to == mouse_at_) return;
    auto motion = std::make_unique<engine::InputEventMouseMotion>();
    motion->position = motion->global_position = to;
    // Worked out before mouse_at_ takes the new position, or the step would always be zero.
    motion->relative = to - mouse_at_;
    motion->button_mask = engine::Input::state().get_mouse_button_mask();
    mouse_at_ = to;
    send(std::move(motion));
  }
  void click(engine::Vector2 at) {
    press(at);
    release(at);
  }
  void wheel(engine::Vector2 at, engine::MouseButton notch) {
    // A wheel notch is a button of its own, pressed and released at one spot.
    press(at, notch);
    release(at, notch);
  }
  void touch(int finger, bool down, engine::Vector2 at) {
    send(std::make_unique<engine::InputEventScreenTouch>(finger, down, at));
  }
  void frame() { tree_.advance_frame(1.0 / 60.0); }
  void layout() { engine::Gui::of(tree_).update_layout(); }

  engine::SceneTree tree_;
  engine::InputQueue queue_;
  WorldListener* world_ = nullptr;
  engine::CanvasLayer* layer_ = nullptr;

 private:
  engine::InputOptions saved_options_;
  engine::Vector2 mouse_at_;
};

}  // namespace ui_test
