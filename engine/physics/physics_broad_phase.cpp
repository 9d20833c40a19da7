// The physics space's broad phase: grids by kind, size tier and layer, and the placing of parts in them.
#include "engine/physics/physics_space.h"

#include <algorithm>
#include <bit>

namespace engine {

using physics_detail::Aabb;
using physics_detail::Core;

namespace {

constexpr int kGridCellCap = 1 << 18;
// Quarter cells for small bodies (a crowd's units: short rays and steps meet few), cells of
// the size set, and eight times as big for shapes wide both ways.
constexpr double kTierScale[3] = {0.25, 1.0, 8.0};
// Layer groups with a grid of their own; the parts of further layers share one grid.
constexpr size_t kGroupGrids = 48;
}  // namespace

void PhysicsSpace::reset_grids() {
  for (size_t g = 0; g < grids_.size(); ++g) {
    Grid& grid = grids_[g];
    grid.reset(cell_size_ * kTierScale[grid.group().tier], static_cast<int>(g), grid_shared());
  }
  // The serial lists are emptied: every roster counts as changed.
  for (uint64_t& changes : area_roster_changes_) ++changes;
}

// Large means wide both ways (a wide area): a long thin shape (a border) touches few cells.
// Only small circle bodies (units, which crowd) go in quarter cells. Areas are looked for by
// circle queries a few hundred pixels wide, which walk ten times as many quarter cells and meet
// each small area in more of them; a wall's small pieces seldom crowd.
int PhysicsSpace::tier_of(const Part& p) const {
  const double w = p.aabb.x1 - p.aabb.x0, h = p.aabb.y1 - p.aabb.y0;
  if (std::min(w, h) > cell_size_ * 2.0) return 2;
  const bool small = std::max(w, h) <= cell_size_ * 0.25;
  return small && !p.is_area && p.circle ? 0 : 1;
}

int PhysicsSpace::grid_for(const Part& p) {
  const int tier = tier_of(p);
  int shared = -1;
  for (size_t g = 0; g < grids_.size(); ++g) {
    const Grid::Group& group = grids_[g].group();
    if (group.areas != p.is_area || group.tier != tier) continue;
    if (!group.shared && group.layer == p.layer) return static_cast<int>(g);
    if (group.shared) shared = static_cast<int>(g);
  }
  const bool over_cap = grids_.size() >= kGroupGrids;
  if (over_cap && shared >= 0) return shared;
  grids_.emplace_back();
  grids_.back().set_group({p.is_area, tier, p.layer, over_cap});
  grids_.back().reset(cell_size_ * kTierScale[tier], static_cast<int>(grids_.size() - 1), grid_shared());
  return static_cast<int>(grids_.size() - 1);
}

void PhysicsSpace::Grid::reset(double cell_size, int index, const Shared& shared) {
  index_ = index;
  shared_ = shared;
  ++*shared_.layout;
  rebuilt_ = *shared_.pass;
  changed_.assign(1, 0);
  cell_ = cell_size;
  inv_ = 1.0 / cell_size;
  ox_ = oy_ = 0;
  w_ = h_ = 1;
  cells_.reset(1);
  serial_.clear();
  parts_in_ = 0;
  layers_ = masks_ = 0;
}

bool PhysicsSpace::Grid::ensure(const Aabb& box, std::vector<Part>& parts) {
  const int bx0 = Grid::floor_cell(box.x0, inv_), by0 = Grid::floor_cell(box.y0, inv_);
  const int bx1 = Grid::floor_cell(box.x1, inv_), by1 = Grid::floor_cell(box.y1, inv_);
  if (bx0 >= ox_ && by0 >= oy_ && bx1 < ox_ + w_ && by1 < oy_ + h_) return true;
  // Grow to the union with some slack.
  int nx0 = std::min(ox_, bx0), ny0 = std::min(oy_, by0);
  int nx1 = std::max(ox_ + w_ - 1, bx1), ny1 = std::max(oy_ + h_ - 1, by1);
  const int slack_x = std::max(2, (nx1 - nx0 + 1) / 4), slack_y = std::max(2, (ny1 - ny0 + 1) / 4);
  if (bx0 < ox_) nx0 -= slack_x;
  if (bx1 >= ox_ + w_) nx1 += slack_x;
  if (by0 < oy_) ny0 -= slack_y;
  if (by1 >= oy_ + h_) ny1 += slack_y;
  const int64_t cells = static_cast<int64_t>(nx1 - nx0 + 1) * static_cast<int64_t>(ny1 - ny0 + 1);
  if (cells > kGridCellCap) return false;
  ox_ = nx0;
  oy_ = ny0;
  w_ = nx1 - nx0 + 1;
  h_ = ny1 - ny0 + 1;
  cells_.reset(static_cast<size_t>(cells));
  changed_.assign(static_cast<size_t>(cells), 0);
  rebuilt_ = *shared_.pass;
  ++*shared_.layout;
  parts_in_ = 0;
  for (size_t i = 0; i < parts.size(); ++i) {
    Part& p = parts[i];
    if (p.object < 0 || p.cx1 < p.cx0 || p.grid != index_) continue;
    p.cx1 = p.cx0 - 1;
    insert(static_cast<int>(i), p);
  }
  return true;
}

PhysicsSpace::CellEntry PhysicsSpace::Grid::entry_for(int part, const Part& p) const {
  const bool circle = (*shared_.cores)[static_cast<size_t>(part)].points.size() == 1;
  const uint32_t flags = (p.is_area ? kAreaFlag : 0u) | (p.monitorable ? kMonitorableFlag : 0u) |
                         (circle ? kCircleFlag : 0u) | (p.has_exceptions ? kExceptionsFlag : 0u);
  return CellEntry{p.id, p.node, part, p.owner, p.layer, p.mask, flags};
}

void PhysicsSpace::Grid::stamp_cells(int x0, int y0, int x1, int y1) {
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) changed_[index_of(x, y)] = *shared_.pass;
  }
}

bool PhysicsSpace::Grid::changed_after(uint64_t pass, int x0, int y0, int x1, int y1) const {
  if (rebuilt_ > pass) return true;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      if (changed_[index_of(x, y)] > pass) return true;
    }
  }
  return false;
}

void PhysicsSpace::Grid::insert(int part, Part& p) {
  ++parts_in_;
  note_layers(p);
  cells_of(p.aabb, p.cx0, p.cy0, p.cx1, p.cy1);
  const CellEntry entry = entry_for(part, p);
  for (int y = p.cy0; y <= p.cy1; ++y) {
    for (int x = p.cx0; x <= p.cx1; ++x) cells_.push(index_of(x, y), entry);
  }
  stamp_cells(p.cx0, p.cy0, p.cx1, p.cy1);
}

void PhysicsSpace::Grid::note_layers(const Part& p) {
  if ((p.layer & ~layers_) == 0 && (p.mask & ~masks_) == 0) return;
  layers_ |= p.layer;
  masks_ |= p.mask;
  ++*shared_.layout;  // areas may meet this grid now
}

void PhysicsSpace::Grid::refresh(int part, const Part& p) {
  note_layers(p);
  const CellEntry entry = entry_for(part, p);
  for (int y = p.cy0; y <= p.cy1; ++y) {
    for (int x = p.cx0; x <= p.cx1; ++x) {
      for (CellEntry& e : cells_.cell(index_of(x, y))) {
        if (e.part == part) e = entry;
      }
    }
  }
  stamp_cells(p.cx0, p.cy0, p.cx1, p.cy1);
}

void PhysicsSpace::Grid::remove(int part, Part& p) {
  stamp_cells(p.cx0, p.cy0, p.cx1, p.cy1);
  for (int y = p.cy0; y <= p.cy1; ++y) {
    for (int x = p.cx0; x <= p.cx1; ++x) {
      cells_.erase_first(index_of(x, y), [part](const CellEntry& e) { return e.part == part; });
    }
  }
  p.cx1 = p.cx0 - 1;
  --parts_in_;
}

void PhysicsSpace::Grid::move(int part, Part& p) {
  int x0, y0, x1, y1;
  cells_of(p.aabb, x0, y0, x1, y1);
  if (p.cx1 >= p.cx0 && x0 == p.cx0 && y0 == p.cy0 && x1 == p.cx1 && y1 == p.cy1) return;
  if (p.cx1 >= p.cx0) remove(part, p);
  insert(part, p);
}


int PhysicsSpace::new_part() {
  int part;
  if (!free_parts_.empty()) {
    part = free_parts_.back();
    free_parts_.pop_back();
  } else {
    part = static_cast<int>(parts_.size());
    parts_.emplace_back();
    cores_.emplace_back();
    circles_.emplace_back();
    stamps_.push_back(0);
  }
  Part& p = parts_[part];
  p.cx1 = p.cx0 - 1;
  stamps_[static_cast<size_t>(part)] = 0;
  return part;
}

void PhysicsSpace::free_part(int part) {
  Part& p = parts_[part];
  if (p.is_area && p.object >= 0) records_[static_cast<size_t>(p.object)].area_recheck = true;
  if (p.cx1 >= p.cx0) {
    grid_of(p).remove(part, p);
    serial_drop(part);
  }
  p.object = -1;
  p.owner = -1;
  free_parts_.push_back(part);
}

void PhysicsSpace::drop_owner_parts(OwnerCache& oc) {
  for (int part : oc.parts) free_part(part);
  oc.parts.clear();
}

void PhysicsSpace::place_part(int part) {
  Part& p = parts_[part];
  if (p.is_area) records_[static_cast<size_t>(p.object)].area_recheck = true;
  const Core& core = cores_[static_cast<size_t>(part)];
  const bool circle = core.points.size() == 1;
  if (circle) circles_[static_cast<size_t>(part)] = {core.points[0].x, core.points[0].y, core.radius};
  if (circle != p.circle) {
    // The entries say whether to look in circles_.
    p.circle = circle;
    if (p.cx1 >= p.cx0) {
      grid_of(p).refresh(part, p);
      serial_put(part);
    }
  }
  const int wanted = p.cx1 >= p.cx0 && grid_of(p).holds(p, tier_of(p)) ? p.grid : grid_for(p);
  if (p.cx1 >= p.cx0 && p.grid != wanted) {
    grid_of(p).remove(part, p);
    serial_drop(part);
  }
  p.grid = static_cast<uint8_t>(wanted);
  Grid& grid = grid_of(p);
  if (p.cx1 >= p.cx0) {
    // Still over the same cells (and inside the grid): nothing to do.
    const double inv = grid.inv();
    const int x0 = Grid::floor_cell(p.aabb.x0, inv), y0 = Grid::floor_cell(p.aabb.y0, inv);
    const int x1 = Grid::floor_cell(p.aabb.x1, inv), y1 = Grid::floor_cell(p.aabb.y1, inv);
    if (x0 == p.cx0 && y0 == p.cy0 && x1 == p.cx1 && y1 == p.cy1 && grid.contains_cell(x0, y0) &&
        grid.contains_cell(x1, y1)) {
      grid.touch(p);
      return;
    }
  }
  const bool fresh = p.cx1 < p.cx0 && !p.listed;
  grid.ensure(p.aabb, parts_);
  grid.move(part, parts_[part]);
  if (fresh) serial_put(part);
}

void PhysicsSpace::serial_put(int part) {
  const Part& p = parts_[part];
  std::vector<CellEntry>& list = grid_of(p).serial();
  const CellEntry entry = grid_of(p).entry_for(part, p);
  auto it = std::lower_bound(list.begin(), list.end(), entry, [](const CellEntry& x, const CellEntry& y) {
    return serial_less({x.id, x.owner, x.part}, {y.id, y.owner, y.part});
  });
  if (it != list.end() && it->part == part) {
    if (it->layer != entry.layer) count_area_roster_change(entry, it->layer | entry.layer);
    *it = entry;
  } else {
    list.insert(it, entry);
    count_area_roster_change(entry, entry.layer);
    parts_[part].listed = true;
  }
}

void PhysicsSpace::serial_drop(int part) {
  const Part& p = parts_[part];
  std::vector<CellEntry>& list = grid_of(p).serial();
  const CellEntryKey key{p.id, p.owner, part};
  auto it = std::lower_bound(list.begin(), list.end(), key, [](const CellEntry& x, const CellEntryKey& k) {
    return serial_less({x.id, x.owner, x.part}, k);
  });
  if (it != list.end() && it->part == part) {
    count_area_roster_change(*it, it->layer);
    list.erase(it);
  }
  parts_[part].listed = false;
}

void PhysicsSpace::count_area_roster_change(const CellEntry& entry, uint32_t layers) {
  if ((entry.flags & kAreaFlag) == 0) return;
  for (uint32_t rest = layers; rest != 0; rest &= rest - 1) ++area_roster_changes_[std::countr_zero(rest)];
}

uint64_t PhysicsSpace::get_area_roster_version(uint32_t layers) const {
  // Each count only grows, so the sum moves whenever one of them does.
  uint64_t version = 0;
  for (uint32_t rest = layers; rest != 0; rest &= rest - 1) version += area_roster_changes_[std::countr_zero(rest)];
  return version;
}

}  // namespace engine
