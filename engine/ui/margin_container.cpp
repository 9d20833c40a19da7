/*
 * Both containers size themselves from their largest child and give every child the same area, so
 * several children overlap.
 */
#include "engine/ui/margin_container.h"

#include <cmath>

namespace engine {

void MarginContainer::set_margins(const Sides& margins) {
  margins_ = margins;
  update_minimum_size();
}

Vector2 MarginContainer::_get_minimum_size() const {
  return largest_minimum_size(get_layout_children()) + margins_.total();
}

void MarginContainer::_layout_children() {
  const Rect2 inner = margins_.inset({{}, get_size()});
  for (Control* child : get_layout_children()) fit_child_in_rect(*child, inner);
}

Vector2 CenterContainer::_get_minimum_size() const { return largest_minimum_size(get_layout_children()); }

void CenterContainer::_layout_children() {
  for (Control* child : get_layout_children()) {
    const Vector2 m = child->get_combined_minimum_size();
    // Floored to whole pixels: a child 40 wide in 101 lands at 30, not 30.5. A child larger than
    // the container gets a negative offset and sticks out on both sides.
    const Vector2 at = ((get_size() - m) * 0.5).floor();
    child->set_rect({at, m});
  }
}

}  // namespace engine
