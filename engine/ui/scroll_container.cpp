/*
 * Moves its first layout child behind a clipped view by giving it a negative position. Layout
 * works out how far the content overhangs, and scroll_to() keeps the offset within that, whether
 * it comes from a setter, the wheel or a drag. Input arrives either by interception or as the
 * container's own, and both routes share handle_pointer(), whose result says whether the event was
 * used here.
 */
#include "engine/ui/scroll_container.h"

#include <cmath>

#include "engine/input/input_event.h"

namespace engine {

namespace {

// The content's length along an axis: its minimum, and the whole view when it fills.
double content_length(double minimum, double view, bool fills) { return fills ? std::max(minimum, view) : minimum; }

}  // namespace

ScrollContainer::ScrollContainer() : Container("ScrollContainer") {
  set_mouse_filter(MouseFilter::STOP);
  set_clip_contents(true);
}

void ScrollContainer::set_enable_h_scroll(bool enabled) {
  h_enabled_ = enabled;
  update_minimum_size();
}

void ScrollContainer::set_enable_v_scroll(bool enabled) {
  v_enabled_ = enabled;
  update_minimum_size();
}

void ScrollContainer::set_h_scroll(double value) { scroll_to({value, scroll_.y}); }

void ScrollContainer::set_v_scroll(double value) { scroll_to({scroll_.x, value}); }

void ScrollContainer::scroll_to(Vector2 scroll) {
  // The limits date from the last layout, so a value set before the content was laid out is
  // clamped to the old overhang, which starts at 0.
  scroll_ = {clamp(scroll.x, 0.0, max_scroll_.x), clamp(scroll.y, 0.0, max_scroll_.y)};
  if (Control* content = get_content()) content->set_position(-scroll_);
}

Control* ScrollContainer::get_content() const {
  const std::vector<Control*> children = get_layout_children();
  return children.empty() ? nullptr : children.front();
}

Vector2 ScrollContainer::_get_minimum_size() const {
  const Control* content = get_content();
  if (!content) return {};
  const Vector2 m = content->get_combined_minimum_size();
  // A scrolling axis asks for no room, as the view can be smaller than the content; a fixed axis
  // needs the content's full minimum.
  return {h_enabled_ ? 0.0 : m.x, v_enabled_ ? 0.0 : m.y};
}

void ScrollContainer::_layout_children() {
  Control* content = get_content();
  if (!content) {
    max_scroll_ = scroll_ = {};
    return;
  }
  const Vector2 view = get_size();
  const Vector2 m = content->get_combined_minimum_size();
  const Vector2 length{content_length(m.x, view.x, content->get_h_size_flags() & SizeFlags::FILL),
                       content_length(m.y, view.y, content->get_v_size_flags() & SizeFlags::FILL)};
  // Content with a minimum of 300 in a view of 200 can scroll by 100; with a minimum of 150 the
  // overhang is 0, filling or not.
  max_scroll_ = {h_enabled_ ? std::max(0.0, length.x - view.x) : 0.0,
                 v_enabled_ ? std::max(0.0, length.y - view.y) : 0.0};
  // Not scrolling along an axis means the content fits the view along it.
  const Vector2 size{h_enabled_ ? length.x : view.x, v_enabled_ ? length.y : view.y};
  content->set_rect({{}, size});
  // set_rect() put the content back at the origin, so the offset is applied again, clamped to the
  // new limits.
  scroll_to(scroll_);
}

bool ScrollContainer::handle_wheel(const InputEventMouseButton& wheel) {
  const bool sideways = wheel.button_index == MouseButton::WHEEL_LEFT || wheel.button_index == MouseButton::WHEEL_RIGHT;
  // When the content cannot move vertically, an up or down wheel scrolls sideways instead.
  const bool vertical = !sideways && can_scroll_v();
  if (!vertical && !can_scroll_h()) return false;
  // The release half of a notch is used up without a second step.
  if (!wheel.pressed) return true;
  const bool back = wheel.button_index == MouseButton::WHEEL_UP || wheel.button_index == MouseButton::WHEEL_LEFT;
  const double step = back ? -kWheelStep : kWheelStep;
  scroll_to(vertical ? scroll_ + Vector2{0.0, step} : scroll_ + Vector2{step, 0.0});
  return true;
}

bool ScrollContainer::handle_drag(const InputEvent& event) {
  const PressTracker::Result r = press_.feed(event);
  switch (r.step) {
    case PressTracker::Step::PRESS:
      press_origin_ = r.position;
      dragging_ = false;
      // Not claimed yet, as the press may turn out to be a plain click on something in the
      // content.
      return false;
    case PressTracker::Step::MOVE: {
      if (!dragging_) {
        const Vector2 moved = r.position - press_origin_;
        // The distance must exceed the threshold: 10 is still a press, 11 a drag. Once set, the
        // flag holds until release, even if the pointer returns to its origin.
        dragging_ = (can_scroll_v() && std::fabs(moved.y) > kDragThreshold) ||
                    (can_scroll_h() && std::fabs(moved.x) > kDragThreshold);
      }
      // Subtracted so the content follows the pointer: moving down by 5 lowers the offset by 5.
      if (dragging_) scroll_to(scroll_ - r.relative);
      return dragging_;
    }
    case PressTracker::Step::RELEASE: {
      // Read before the reset, so the release ending a drag is claimed while that of a simple
      // press is not.
      const bool was_dragging = dragging_;
      dragging_ = false;
      return was_dragging;
    }
    case PressTracker::Step::NONE:
      break;
  }
  return false;
}

bool ScrollContainer::handle_pointer(const InputEvent& event) {
  // The range test relies on the wheel buttons having consecutive values, from WHEEL_UP to
  // WHEEL_RIGHT.
  if (const auto* button = event.as<InputEventMouseButton>();
      button && button->button_index >= MouseButton::WHEEL_UP && button->button_index <= MouseButton::WHEEL_RIGHT) {
    return handle_wheel(*button);
  }
  return handle_drag(event);
}

bool ScrollContainer::_intercept_input(const InputEvent& event) { return handle_pointer(event); }

void ScrollContainer::_gui_input(const InputEvent& event) {
  if (handle_pointer(event)) accept_event();
}

void ScrollContainer::_capture_lost() {
  // The release may never arrive here, so the press is dropped; otherwise the old holder would
  // block later presses.
  press_.cancel();
  dragging_ = false;
}

}  // namespace engine
