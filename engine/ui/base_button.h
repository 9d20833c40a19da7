#pragma once

#include "engine/ui/control.h"
#include "engine/ui/press_tracker.h"

namespace engine {

// What every button shares: a press by the left mouse button or a finger that ends on
// the button fires `pressed`; a toggle button also flips its pressed state. A disabled
// button still takes presses, so nothing under it reacts, but does nothing with them.
class BaseButton : public Control {
 public:
  enum class DrawMode : uint8_t { NORMAL, HOVER, PRESSED, DISABLED, HOVER_PRESSED };

  explicit BaseButton(std::string name);
  std::string get_class() const override { return "BaseButton"; }

  void set_disabled(bool disabled);
  bool is_disabled() const { return disabled_; }
  void set_toggle_mode(bool toggle);
  bool is_toggle_mode() const { return toggle_mode_; }
  // The state of a toggle button; a change emits `toggled`.
  void set_pressed(bool pressed);
  bool is_pressed() const { return pressed_; }
  // Held down by a pointer that is still over it.
  bool is_held() const { return press_.is_down() && held_inside_; }
  DrawMode get_draw_mode() const;

  Signal<> pressed;
  Signal<> button_down;
  Signal<> button_up;
  Signal<bool> toggled;

 protected:
  void _gui_input(const InputEvent& event) override;
  void _capture_lost() override;
  void _hover_changed() override { update(); }
  // A completed press, before `pressed` is emitted.
  virtual void _pressed() {}

 private:
  PressTracker press_;
  bool held_inside_ = false;
  bool disabled_ = false;
  bool toggle_mode_ = false;
  bool pressed_ = false;
};

}  // namespace engine
