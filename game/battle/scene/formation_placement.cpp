/*
 * Lays a group of units out as a block around a target point and returns one place for each. The
 * units are sorted, then listed with the mounted ones first, and Grid hands cells to that list,
 * first in the base block and then in columns beside it. Grid knows just columns, rows and
 * occupants; the last step turns its cells into battlefield points along the facing. Occupants are
 * mapped back through the placing order, so the result lines up with the sorted units.
 */
#include "game/battle/scene/formation_placement.h"

#include <algorithm>

#include "game/battle/unit/bs_team_unit.h"
#include "game/unit/unit_config.h"

namespace sandtable::FormationPlacement {

namespace {

using engine::Vector2;

constexpr int kColumns = static_cast<int>(UnitConfig::FORMATION_COLUMN_MAX_COUNT);
constexpr int kRows = static_cast<int>(UnitConfig::FORMATION_ROW_MAX_COUNT);
constexpr int kFree = -1;
// The rear half of a mounted unit.
constexpr int kTaken = -2;

struct Cell {
  int column = 0;
  int row = 0;
  // A position in the placing order, not an index into the units. Both markers are negative, so a
  // value below 0 means that no unit stands here.
  int occupant = kFree;
};

uint64_t identity(const engine::Ref<BSTeamUnit>& unit) { return unit ? unit->get_instance_id() : 0; }

bool is_mounted(const engine::Ref<BSTeamUnit>& unit) { return unit && unit->is_mounted(); }

// Indices into the units: mounted first, each kind in list order.
std::vector<size_t> placing_order(const BattleUnitList& units) {
  std::vector<size_t> order;
  for (size_t i = 0; i < units.size(); ++i) {
    if (is_mounted(units[i])) order.push_back(i);
  }
  for (size_t i = 0; i < units.size(); ++i) {
    if (!is_mounted(units[i])) order.push_back(i);
  }
  return order;
}

class Grid {
 public:
  Grid() {
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) cells_.push_back({column, row});
    }
  }

  // Fills the base grid in cell order; returns how many units found a cell there.
  size_t fill_base(const std::vector<bool>& mounted) {
    size_t placed = 0;
    for (size_t i = 0; i < cells_.size() && placed < mounted.size(); ++i) {
      Cell& cell = cells_[i];
      if (cell.occupant != kFree) continue;
      cell.occupant = static_cast<int>(placed);
      // The cell behind is always still unvisited, so this never evicts a unit. With ten columns,
      // 12 mounted units fill row 0 and two cells of row 2, and block the cells behind them.
      if (mounted[placed] && cell.row < kRows - 1) cells_[i + kColumns].occupant = kTaken;
      ++placed;
    }
    return placed;
  }

  // The rest column by column beside the grid, from the front.
  void fill_overflow(const std::vector<bool>& mounted, size_t from) {
    int column = kColumns, row = 0;
    auto advance = [&] {
      if (++row >= kRows) {
        row = 0;
        ++column;
      }
    };
    for (size_t placing = from; placing < mounted.size(); ++placing) {
      cells_.push_back({column, row, static_cast<int>(placing)});
      advance();
      ++overflow_cells_;
      // Row 0 here means the column has just wrapped: the rear half would fall behind the last
      // row, so it takes no cell.
      if (mounted[placing] && row != 0) {
        cells_.push_back({column, row, kTaken});
        advance();
      }
    }
  }

  int column_count(size_t unit_count) const {
    if (unit_count <= static_cast<size_t>(kColumns)) return static_cast<int>(unit_count);
    if (overflow_cells_ == 0) return kColumns;
    return cells_.back().column + 1;
  }

  // Column 0 alone decides.
  int row_count() const {
    int rows = 1;
    for (int row = 1; row < kRows; ++row) {
      // A kTaken cell counts as filled, so a single mounted unit makes two rows.
      if (cells_[static_cast<size_t>(row * kColumns)].occupant == kFree) break;
      rows = row + 1;
    }
    return rows;
  }

  const std::vector<Cell>& cells() const { return cells_; }

 private:
  std::vector<Cell> cells_;
  size_t overflow_cells_ = 0;
};

Vector2 facing_of(Vector2 facing, const BattleUnitList& units, Vector2 target) {
  if (facing == Vector2()) facing = _get_move_direction(units, target);
  facing = facing.normalized();
  // Still zero when the target lies on the centroid.
  if (facing == Vector2()) facing = {1.0, 0.0};
  if (facing.x < 0.0) facing = -facing;
  return facing;
}

}  // namespace

std::vector<Vector2> _get_mouse_target_list(Vector2 mouse_target, BattleUnitList& units, Vector2 facing) {
  if (units.empty()) return {};
  // The same units get the same places however the caller listed them. Null units have identity 0
  // and come first.
  std::stable_sort(units.begin(), units.end(),
                   [](const auto& a, const auto& b) { return identity(a) < identity(b); });
  const std::vector<size_t> order = placing_order(units);
  std::vector<bool> mounted;
  for (size_t index : order) mounted.push_back(is_mounted(units[index]));

  Grid grid;
  grid.fill_overflow(mounted, grid.fill_base(mounted));

  const Vector2 front = facing_of(facing, units, mouse_target);
  const Vector2 right{-front.y, front.x};
  const double half_x = static_cast<double>(UnitConfig::FORMATION_SPACING_X) / 2.0;
  const double half_y = static_cast<double>(UnitConfig::FORMATION_SPACING_Y) / 2.0;
  // Cell (0, 0), set so that the block is centred on the target. Twelve foot units in ten columns
  // make two rows, so it lies half a row spacing ahead and 4.5 column spacings to the side.
  const Vector2 corner = mouse_target + front * ((grid.row_count() - 1) * half_y) -
                         right * ((grid.column_count(units.size()) - 1) * half_x);
  std::vector<Vector2> places(units.size());
  for (const Cell& cell : grid.cells()) {
    if (cell.occupant < 0) continue;
    places[order[static_cast<size_t>(cell.occupant)]] = corner +
                                                       right * (static_cast<double>(UnitConfig::FORMATION_SPACING_X) * cell.column) -
                                                       front * (static_cast<double>(UnitConfig::FORMATION_SPACING_Y) * cell.row);
  }
  return places;
}

Vector2 _get_move_direction(const BattleUnitList& units, Vector2 target) {
  Vector2 sum;
  for (const engine::Ref<BSTeamUnit>& unit : units) {
    if (unit) sum += target - unit->get_global_position();
  }
  return sum / static_cast<double>(units.size());
}

}  // namespace sandtable::FormationPlacement
