/*
 * Measures and places children along one axis, with along(), across() and make() mapping that axis
 * to x or y so that rows and columns share the code. The minimum size adds up the children's
 * minimums and gaps along the line and takes the largest across it. Layout takes the gaps out of
 * the container's length, has line_lengths() divide the rest, then walks a cursor down the line.
 */
#include "engine/ui/box_container.h"

#include <cmath>

#include "engine/ui/theme.h"

namespace engine {

namespace {

double along(Vector2 v, bool vertical) { return vertical ? v.y : v.x; }
double across(Vector2 v, bool vertical) { return vertical ? v.x : v.y; }
Vector2 make(double along_value, double across_value, bool vertical) {
  return vertical ? Vector2{across_value, along_value} : Vector2{along_value, across_value};
}

}  // namespace

BoxContainer::BoxContainer(bool vertical, std::string name)
    : Container(std::move(name)), vertical_(vertical), separation_(default_theme().separation) {}

void BoxContainer::set_alignment(Alignment alignment) {
  alignment_ = alignment;
  update_minimum_size();
}

void BoxContainer::set_separation(double separation) {
  separation_ = separation;
  update_minimum_size();
}

Vector2 BoxContainer::_get_minimum_size() const {
  const std::vector<Control*> children = get_layout_children();
  double line = 0.0;
  double thickness = 0.0;
  for (const Control* child : children) {
    const Vector2 m = child->get_combined_minimum_size();
    line += along(m, vertical_);
    thickness = std::max(thickness, across(m, vertical_));
  }
  // The empty check matters: size() is unsigned, so size() - 1 would wrap to a huge number of
  // gaps.
  if (!children.empty()) line += separation_ * static_cast<double>(children.size() - 1);
  return make(line, thickness, vertical_);
}

std::vector<double> BoxContainer::line_lengths(const std::vector<Control*>& children, double room) const {
  std::vector<double> lengths;
  std::vector<size_t> stretching;
  double fixed = 0.0;
  for (size_t i = 0; i < children.size(); ++i) {
    lengths.push_back(along(children[i]->get_combined_minimum_size(), vertical_));
    const int flags = vertical_ ? children[i]->get_v_size_flags() : children[i]->get_h_size_flags();
    if (flags & SizeFlags::EXPAND) {
      stretching.push_back(i);
    } else {
      fixed += lengths[i];
    }
  }
  // Share the room by ratio; a child whose share is below its minimum keeps the minimum
  // and leaves the sharing, which then starts over with less room.
  double space = room - fixed;
  // With 300 to share at equal ratios and minimums of 200, 50 and 50, each share is first 100. The
  // first child keeps its 200 and drops out, and the others split the remaining 100 into 50 each.
  // Each restart removes one child, so the loop ends.
  bool settled = false;
  while (!settled && !stretching.empty()) {
    settled = true;
    double ratios = 0.0;
    for (size_t i : stretching) ratios += children[i]->get_stretch_ratio();
    for (auto it = stretching.begin(); it != stretching.end(); ++it) {
      const double share = ratios > 0.0 ? space * children[*it]->get_stretch_ratio() / ratios : 0.0;
      if (share < lengths[*it]) {
        space -= lengths[*it];
        stretching.erase(it);
        settled = false;
        // The erase invalidates the iterator, and the shares already checked were worked out from
        // the old space and ratios.
        break;
      }
    }
    if (settled) {
      for (size_t i : stretching) lengths[i] = ratios > 0.0 ? space * children[i]->get_stretch_ratio() / ratios : 0.0;
    }
  }
  return lengths;
}

void BoxContainer::_layout_children() {
  const std::vector<Control*> children = get_layout_children();
  if (children.empty()) return;
  const Vector2 size = get_size();
  const double room = along(size, vertical_) - separation_ * static_cast<double>(children.size() - 1);
  const std::vector<double> lengths = line_lengths(children, room);
  double used = 0.0;
  for (double length : lengths) used += length;
  double cursor = 0.0;
  if (used < room) {
    const double factor = alignment_ == Alignment::BEGIN ? 0.0 : (alignment_ == Alignment::CENTER ? 0.5 : 1.0);
    // With 100 of room and 71 used, centring starts at 14, the floor of 14.5. An overfull line
    // starts at 0 and runs past the end.
    cursor = std::floor((room - used) * factor);
  }
  for (size_t i = 0; i < children.size(); ++i) {
    // Whole pixels, so text and borders stay sharp.
    const double start = std::round(cursor);
    // Both edges are rounded from the exact cursor, so errors don't add up: three lengths of 33.4
    // without gaps end at 33, 67 and 100, giving widths of 33, 34 and 33.
    const double end = std::round(cursor + lengths[i]);
    const Vector2 extent = make(end - start, across(size, vertical_), vertical_);
    fit_child_in_rect(*children[i], {make(start, 0.0, vertical_), extent});
    cursor += lengths[i] + separation_;
  }
}

}  // namespace engine
