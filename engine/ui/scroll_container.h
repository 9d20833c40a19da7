#pragma once

#include "engine/ui/container.h"
#include "engine/ui/press_tracker.h"

namespace engine {

class InputEventMouseButton;

// Shows a window onto its first child, which may be larger. The view moves by the wheel,
// by dragging a finger or the mouse across it (also when the drag starts on a button in
// the list, which then lets go of its press), or by setting the scroll values, which stay
// between 0 and the content's overhang.
class ScrollContainer : public Container {
 public:
  ScrollContainer();
  std::string get_class() const override { return "ScrollContainer"; }

  void set_enable_h_scroll(bool enabled);
  bool is_h_scroll_enabled() const { return h_enabled_; }
  void set_enable_v_scroll(bool enabled);
  bool is_v_scroll_enabled() const { return v_enabled_; }

  void set_h_scroll(double value);
  double get_h_scroll() const { return scroll_.x; }
  void set_v_scroll(double value);
  double get_v_scroll() const { return scroll_.y; }
  // How far the content reaches past the view, as of the last layout.
  double get_max_h_scroll() const { return max_scroll_.x; }
  double get_max_v_scroll() const { return max_scroll_.y; }

  // One wheel notch, and how far a press must move before it becomes a drag.
  static constexpr double kWheelStep = 32.0;
  static constexpr double kDragThreshold = 10.0;

 protected:
  Vector2 _get_minimum_size() const override;
  void _layout_children() override;
  void _gui_input(const InputEvent& event) override;
  bool _intercept_input(const InputEvent& event) override;
  void _capture_lost() override;

 private:
  Control* get_content() const;
  void scroll_to(Vector2 scroll);
  // The wheel or a drag; true when it moved the view.
  bool handle_pointer(const InputEvent& event);
  // True when the wheel moved the view (or could, for the release half of a notch).
  bool handle_wheel(const InputEventMouseButton& wheel);
  // True while the pointer drags the view.
  bool handle_drag(const InputEvent& event);
  bool can_scroll_h() const { return h_enabled_ && max_scroll_.x > 0.0; }
  bool can_scroll_v() const { return v_enabled_ && max_scroll_.y > 0.0; }

  Vector2 scroll_;
  Vector2 max_scroll_;
  bool h_enabled_ = false;
  bool v_enabled_ = true;
  PressTracker press_;
  Vector2 press_origin_;
  bool dragging_ = false;
};

}  // namespace engine
