// The physics space's area overlaps: what each monitoring area overlaps, the enter and exit signals.
#include "engine/physics/physics_space.h"

#include <algorithm>

#include "engine/core/profile.h"
#include "engine/core/worker_pool.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/physics_body_2d.h"

namespace engine {

using physics_detail::Aabb;
using physics_detail::Core;

void PhysicsSpace::emit_exit(int area_slot, int other_slot) {
  Record& a = records_[area_slot];
  Record& o = records_[other_slot];
  const uint64_t oid = o.id;
  auto it = std::lower_bound(a.overlaps.begin(), a.overlaps.end(), std::make_pair(oid, other_slot));
  if (it == a.overlaps.end() || it->first != oid) return;
  a.overlaps.erase(it);
  a.area_recheck = true;
  std::erase(o.in_areas, area_slot);
  auto* area = static_cast<Area2D*>(a.node);
  CollisionObject2D* other = o.node;
  if (o.kind == Kind::AREA) {
    area->area_exited.emit(static_cast<Area2D*>(other));
  } else {
    area->body_exited.emit(static_cast<PhysicsBody2D*>(other));
  }
}

void PhysicsSpace::area_monitoring_off(int slot) {
  if (slot < 0 || !records_[slot].live) return;
  std::vector<std::pair<uint64_t, int>> old = records_[slot].overlaps;
  const uint64_t id = records_[slot].id;
  for (const auto& [oid, oslot] : old) {
    if (!records_[slot].live || records_[slot].id != id) return;
    if (records_[oslot].live && records_[oslot].id == oid) emit_exit(slot, oslot);
  }
}


std::vector<CollisionObject2D*> PhysicsSpace::overlaps_of(int slot, bool bodies) const {
  std::vector<CollisionObject2D*> out;
  if (slot < 0 || !records_[slot].live) return out;
  for (const auto& [id, oslot] : records_[slot].overlaps) {
    const Record& o = records_[oslot];
    if ((o.kind != Kind::AREA) == bodies) out.push_back(o.node);
  }
  return out;
}

bool PhysicsSpace::overlaps_object(int slot, const Object* other) const {
  if (slot < 0 || !other || !records_[slot].live) return false;
  const uint64_t id = other->get_instance_id();
  const auto& ov = records_[slot].overlaps;
  auto it = std::lower_bound(ov.begin(), ov.end(), std::make_pair(id, -1));
  return it != ov.end() && it->first == id;
}


// ---------------------------------------------------------------------------------------------
// The step

// Part by part, the grids whose layers its mask sees or whose masks see its layer.
void PhysicsSpace::cover_area(const Record& a, AreaCover& cover) const {
  cover.area_id = a.id;
  cover.layout = grid_layout_;
  cover.cells.clear();
  // An area no grid's layers or masks meet (a hurt box that only queries find) covers nothing:
  // its parts are not looked at.
  if (std::none_of(grids_.begin(), grids_.end(), [&a](const Grid& g) { return g.may_have_met(a); })) return;
  for (int part : a.parts) {
    const Aabb& box = parts_[static_cast<size_t>(part)].aabb;
    for (size_t g = 0; g < grids_.size(); ++g) {
      const Grid& grid = grids_[g];
      if (!grid.may_have_met(a)) continue;
      CoveredCells& c = cover.cells.emplace_back();
      c.part = part;
      c.grid = static_cast<int>(g);
      grid.cells_of(box, c.x0, c.y0, c.x1, c.y1);
    }
  }
}

// Reads the space alone (workers of the area phase run it side by side).
void PhysicsSpace::area_overlaps_now(const Record& a, const AreaCover& cover, Scratch& scratch,
                                     std::vector<std::pair<uint64_t, int>>& found) const {
  found.clear();
  if (!a.monitoring || cover.cells.empty()) return;
  const uint32_t visit = scratch.next_object_mark();
  std::vector<uint32_t>& part_marks = scratch.part_marks();
  std::vector<uint32_t>& object_marks = scratch.object_marks();
  int last_part = -1;
  uint32_t stamp = 0;
  for (const CoveredCells& cells : cover.cells) {
    const Grid& grid = grids_[static_cast<size_t>(cells.grid)];
    if (grid.empty()) continue;
    if (cells.part != last_part) {
      last_part = cells.part;
      stamp = scratch.next_part_mark();
    }
    const int part = cells.part;
    const Part& ap = parts_[static_cast<size_t>(part)];
    const Core& ac = cores_[static_cast<size_t>(part)];
    const bool area_circle = ac.points.size() == 1;
    grid.for_each(cells.x0, cells.y0, cells.x1, cells.y1, [&](const CellEntry& e) {
      if ((a.mask & e.layer) == 0 && (e.mask & a.layer) == 0) return;
      if ((e.flags & kAreaFlag) && !(e.flags & kMonitorableFlag)) return;
      if (area_circle && (e.flags & kCircleFlag)) {
        const Circle& c = circles_[static_cast<size_t>(e.part)];
        const double dx = c.x - ac.points[0].x, dy = c.y - ac.points[0].y, rr = c.r + ac.radius;
        if (dx * dx + dy * dy >= rr * rr) return;
      }
      const int q = e.part;
      if (part_marks[static_cast<size_t>(q)] == stamp || e.id == a.id) return;
      part_marks[static_cast<size_t>(q)] = stamp;
      const Part& qp = parts_[static_cast<size_t>(q)];
      if (!ap.aabb.overlaps(qp.aabb)) return;
      if (object_marks[static_cast<size_t>(qp.object)] == visit) return;
      if (physics_detail::signed_distance(ac, cores_[static_cast<size_t>(q)], nullptr) < 0.0) {
        object_marks[static_cast<size_t>(qp.object)] = visit;
        found.emplace_back(records_[static_cast<size_t>(qp.object)].id, qp.object);
      }
    });
  }
  std::sort(found.begin(), found.end());
}

// Whether a cell the area's parts cover, in a grid it may meet, changed since its last pass.
bool PhysicsSpace::area_surroundings_changed(const Record& a, const AreaCover& cover) const {
  return std::any_of(cover.cells.begin(), cover.cells.end(), [&](const CoveredCells& c) {
    return grids_[static_cast<size_t>(c.grid)].changed_after(a.area_pass, c.x0, c.y0, c.x1, c.y1);
  });
}

namespace {
// Areas a worker takes at a time; fewer than two such ranges are worked out inline.
constexpr size_t kAreasPerRange = 64;
}  // namespace

// Areas in creation order. One whose reported overlaps are what it overlapped at its last pass,
// and around which nothing came, went, moved or changed since, still overlaps the same: it is
// not looked at again. What each area overlaps is worked out on the worker pool into its slot;
// the events are then made from the slots in area order, so that they do not depend on the
// number of threads.
void PhysicsSpace::compute_area_events(std::vector<Event>& events) {
  static ProfileCounter phase_time("space_areas");
  ProfileScope scope(phase_time);
  WorkerPool& pool = WorkerPool::shared();
  std::vector<Scratch>& scratch = fitted_scratch(pool.thread_count());
  if (area_slots_.size() < areas_.size()) area_slots_.resize(areas_.size());
  pool.run(areas_.size(), kAreasPerRange, [&](int worker, size_t begin, size_t end) {
    for (size_t i = begin; i < end; ++i) {
      const Record& a = records_[static_cast<size_t>(areas_[i])];
      AreaSlot& slot = area_slots_[i];
      // An area that moved or changed is looked at anyway; a still one keeps its cells.
      if (a.area_recheck || slot.cover.area_id != a.id || slot.cover.layout != grid_layout_) cover_area(a, slot.cover);
      slot.looked = a.area_recheck || area_surroundings_changed(a, slot.cover);
      if (slot.looked) area_overlaps_now(a, slot.cover, scratch[static_cast<size_t>(worker)], slot.found);
    }
  });
  for (size_t i = 0; i < areas_.size(); ++i) {
    if (!area_slots_[i].looked) continue;
    const int slot = areas_[i];
    const std::vector<std::pair<uint64_t, int>>& found = area_slots_[i].found;
    Record& a = records_[static_cast<size_t>(slot)];
    a.area_pass = area_pass_;
    // Exits, then enters, each by the other side's creation serial.
    const auto& old = a.overlaps;
    size_t oi = 0, ni = 0;
    const size_t first_event = events.size();
    while (oi < old.size() || ni < found.size()) {
      if (ni == found.size() || (oi < old.size() && old[oi].first < found[ni].first)) {
        events.push_back({slot, a.id, old[oi].second, old[oi].first, false});
        ++oi;
      } else if (oi == old.size() || found[ni].first < old[oi].first) {
        events.push_back({slot, a.id, found[ni].second, found[ni].first, true});
        ++ni;
      } else {
        ++oi;
        ++ni;
      }
    }
    // With events its reported overlaps change (or a handler turns them down): read it again.
    a.area_recheck = events.size() > first_event;
    if (events.size() - first_event > 1) {
      std::stable_partition(events.begin() + static_cast<std::ptrdiff_t>(first_event), events.end(),
                            [](const Event& e) { return !e.enter; });
    }
  }
  ++area_pass_;
}

void PhysicsSpace::emit_event(const Event& e) {
  Record& a = records_[e.area];
  if (!a.live || a.id != e.area_id) return;
  Record& o = records_[e.other];
  if (!o.live || o.id != e.other_id) return;
  if (!e.enter) {
    emit_exit(e.area, e.other);
    return;
  }
  auto it = std::lower_bound(a.overlaps.begin(), a.overlaps.end(), std::make_pair(e.other_id, e.other));
  if (it != a.overlaps.end() && it->first == e.other_id) return;
  a.overlaps.insert(it, {e.other_id, e.other});
  a.area_recheck = true;
  o.in_areas.push_back(e.area);
  auto* area = static_cast<Area2D*>(a.node);
  if (o.kind == Kind::AREA) {
    area->area_entered.emit(static_cast<Area2D*>(o.node));
  } else {
    area->body_entered.emit(static_cast<PhysicsBody2D*>(o.node));
  }
}

}  // namespace engine
