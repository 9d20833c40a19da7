#pragma once

#include <vector>

#include "engine/ui/control.h"

namespace engine {

// A control that places its children itself, by their minimum sizes and size flags.
// Hidden children and popups take no room. The pointer passes through the container's
// empty space.
class Container : public Control {
 public:
  explicit Container(std::string name);
  std::string get_class() const override { return "Container"; }

  // Puts a child into a rectangle: all of it with FILL, else at its minimum size,
  // at the start, centre or end.
  static void fit_child_in_rect(Control& child, const Rect2& rect);

 protected:
  // The visible control children, in order.
  std::vector<Control*> get_layout_children() const;
  // The largest minimum size among them.
  static Vector2 largest_minimum_size(const std::vector<Control*>& children);
};

}  // namespace engine
