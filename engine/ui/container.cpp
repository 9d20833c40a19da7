/*
 * Turns the space a layout grants a child into the child's rectangle, and supplies the child list
 * and minimum sizes that layouts measure from. Each axis is solved separately from its size flags,
 * and the result goes through Control::place, so the child's offsets change along with its
 * rectangle.
 */
#include "engine/ui/container.h"

#include "engine/ui/popup.h"

namespace engine {

namespace {

// Start and length of a child along one axis of its space.
std::pair<double, double> fit_axis(double start, double space, double minimum, int flags) {
  // Space smaller than the minimum does not squeeze the child: it keeps its minimum and runs past
  // the end.
  if (flags & SizeFlags::FILL) return {start, std::max(space, minimum)};
  double offset = 0.0;
  // Rounded down to a whole offset: space 101 and minimum 50 give 25.
  if (flags & SizeFlags::SHRINK_CENTER) offset = std::floor((space - minimum) * 0.5);
  if (flags & SizeFlags::SHRINK_END) offset = space - minimum;
  return {start + offset, minimum};
}

}  // namespace

Container::Container(std::string name) : Control(std::move(name)) { set_mouse_filter(MouseFilter::PASS); }

void Container::fit_child_in_rect(Control& child, const Rect2& rect) {
  const Vector2 minimum = child.get_combined_minimum_size();
  const auto [x, width] = fit_axis(rect.position.x, rect.size.x, minimum.x, child.get_h_size_flags());
  const auto [y, height] = fit_axis(rect.position.y, rect.size.y, minimum.y, child.get_v_size_flags());
  child.place({x, y}, {width, height});
}

std::vector<Control*> Container::get_layout_children() const {
  std::vector<Control*> children;
  for (int i = 0; i < get_child_count(); ++i) {
    auto* child = dynamic_cast<Control*>(get_child(i));
    if (child && child->is_visible() && !dynamic_cast<Popup*>(child)) children.push_back(child);
  }
  return children;
}

Vector2 Container::largest_minimum_size(const std::vector<Control*>& children) {
  Vector2 largest;
  for (const Control* child : children) {
    const Vector2 m = child->get_combined_minimum_size();
    largest = {std::max(largest.x, m.x), std::max(largest.y, m.y)};
  }
  return largest;
}

}  // namespace engine
