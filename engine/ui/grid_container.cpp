/*
 * Measures the children into column widths and row heights, shares spare room among the expanding
 * tracks and places each child in its cell. The minimum size and the layout pass both start from
 * measure(), so they agree on the tracks, and stretching touches only the layout pass's own copy.
 */
#include "engine/ui/grid_container.h"

#include <cmath>
#include <numeric>

#include "engine/ui/theme.h"

namespace engine {

namespace {

double total(const std::vector<double>& lengths, double separation) {
  // Returns early because size() - 1 would wrap round on an empty list. Three tracks of 10 with
  // separation 4 total 38.
  if (lengths.empty()) return 0.0;
  return std::accumulate(lengths.begin(), lengths.end(), 0.0) + separation * static_cast<double>(lengths.size() - 1);
}

// Grows the expanding tracks equally into the room left over.
void stretch(std::vector<double>& lengths, const std::vector<bool>& expands, double room) {
  const auto count = static_cast<double>(std::count(expands.begin(), expands.end(), true));
  // With room 100 and tracks of 20 and 30, an expanding second track grows by 50 to 80. Without
  // spare room the tracks keep their minimum lengths.
  const double extra = room - std::accumulate(lengths.begin(), lengths.end(), 0.0);
  if (count == 0 || extra <= 0.0) return;
  for (size_t i = 0; i < lengths.size(); ++i) {
    if (expands[i]) lengths[i] += extra / count;
  }
}

}  // namespace

GridContainer::GridContainer()
    : Container("GridContainer"),
      h_separation_(default_theme().separation),
      v_separation_(default_theme().separation) {}

void GridContainer::set_columns(int columns) {
  columns_ = std::max(1, columns);
  update_minimum_size();
}

void GridContainer::set_h_separation(double separation) {
  h_separation_ = separation;
  update_minimum_size();
}

void GridContainer::set_v_separation(double separation) {
  v_separation_ = separation;
  update_minimum_size();
}

GridContainer::Tracks GridContainer::measure(const std::vector<Control*>& children) const {
  Tracks tracks;
  // Unused columns are dropped, so they add no separation. The row count rounds up: 5 children in
  // 3 columns make (5 + 2) / 3 = 2 rows.
  const auto columns = static_cast<size_t>(std::min<int>(columns_, static_cast<int>(children.size())));
  const size_t rows = columns == 0 ? 0 : (children.size() + columns - 1) / columns;
  tracks.widths.assign(columns, 0.0);
  tracks.wide.assign(columns, false);
  tracks.heights.assign(rows, 0.0);
  tracks.tall.assign(rows, false);
  for (size_t i = 0; i < children.size(); ++i) {
    const size_t column = i % columns;
    const size_t row = i / columns;
    const Vector2 m = children[i]->get_combined_minimum_size();
    tracks.widths[column] = std::max(tracks.widths[column], m.x);
    tracks.heights[row] = std::max(tracks.heights[row], m.y);
    if (children[i]->get_h_size_flags() & SizeFlags::EXPAND) tracks.wide[column] = true;
    if (children[i]->get_v_size_flags() & SizeFlags::EXPAND) tracks.tall[row] = true;
  }
  return tracks;
}

Vector2 GridContainer::_get_minimum_size() const {
  const Tracks tracks = measure(get_layout_children());
  return {total(tracks.widths, h_separation_), total(tracks.heights, v_separation_)};
}

void GridContainer::_layout_children() {
  const std::vector<Control*> children = get_layout_children();
  // Past this point there is at least one column and one row, which the size() - 1 below relies
  // on.
  if (children.empty()) return;
  Tracks tracks = measure(children);
  const Vector2 size = get_size();
  stretch(tracks.widths, tracks.wide, size.x - h_separation_ * static_cast<double>(tracks.widths.size() - 1));
  stretch(tracks.heights, tracks.tall, size.y - v_separation_ * static_cast<double>(tracks.heights.size() - 1));
  const size_t columns = tracks.widths.size();
  double y = 0.0;
  for (size_t row = 0; row < tracks.heights.size(); ++row) {
    double x = 0.0;
    for (size_t column = 0; column < columns && row * columns + column < children.size(); ++column) {
      // Both edges are rounded from the exact running position, so rounding errors do not add up.
      // Three columns of 33.4 without separation get edges 0, 33, 67 and 100.
      const Vector2 start{std::round(x), std::round(y)};
      const Vector2 end{std::round(x + tracks.widths[column]), std::round(y + tracks.heights[row])};
      fit_child_in_rect(*children[row * columns + column], {start, end - start});
      x += tracks.widths[column] + h_separation_;
    }
    y += tracks.heights[row] + v_separation_;
  }
}

}  // namespace engine
