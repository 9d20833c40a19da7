// The physics space's point and shape queries.
#include "engine/physics/physics_space.h"

#include <algorithm>
#include <limits>

#include "engine/physics/physics_space_util.h"
#include "engine/physics/shape_2d.h"

namespace engine {

using physics_detail::Aabb;
using physics_detail::Core;

using physics_detail::contains_id;
using physics_detail::transform_core;

// ---------------------------------------------------------------------------------------------
// Queries

bool PhysicsSpace::filter_part(const Part& p, uint32_t mask, bool bodies, bool areas,
                               const std::vector<uint64_t>& exclude) {
  // One shared bit is enough: a part on layer 4 passes mask 6 (4 & 6 = 4) and is turned down by
  // mask 3 (4 & 3 = 0).
  if ((p.layer & mask) == 0) return false;
  if (p.is_area ? !areas : !bodies) return false;
  return exclude.empty() || !contains_id(exclude, p.id);
}


// Each grid offers the entries of the point's cell; a part is tested by box, then by exact
// distance. Hits are sorted by id and shape owner, so the result does not depend on grid or cell
// order. A negative max_results means no limit, and zero gives an empty list.
std::vector<ShapeResult2D> PhysicsSpace::intersect_point(const PointQueryParameters2D& q, int max_results) {
  ensure_synced();
  struct Hit {
    uint64_t id;
    int owner;
    int object;
    // The object slot takes no part in order or equality: several pieces of one shape owner count
    // as one hit.
    bool operator<(const Hit& o) const { return id < o.id || (id == o.id && owner < o.owner); }
    bool operator==(const Hit& o) const { return id == o.id && owner == o.owner; }
  };
  std::vector<Hit> found;
  for (const Grid& grid : grids_) {
    if (!grid.may_hold(q.collision_mask, q.collide_with_bodies, q.collide_with_areas)) continue;
    int x0, y0, x1, y1;
    grid.cells_of({q.position.x, q.position.y, q.position.x, q.position.y}, x0, y0, x1, y1);
    grid.for_each(x0, y0, x1, y1, [&](const CellEntry& e) {
      // The entry carries its own copy of the layer, so most misses are settled before the part is
      // read.
      if ((e.layer & q.collision_mask) == 0) return;
      const int part = e.part;
      const Part& p = parts_[part];
      if (!filter_part(p, q.collision_mask, q.collide_with_bodies, q.collide_with_areas, q.exclude)) return;
      if (q.position.x < p.aabb.x0 || q.position.x > p.aabb.x1 || q.position.y < p.aabb.y0 || q.position.y > p.aabb.y1)
        return;
      const Core& core = cores_[static_cast<size_t>(part)];
      // A point exactly on the edge has distance 0 and is a hit here, whereas intersect_shape
      // wants a real overlap.
      if (physics_detail::point_signed_distance(q.position, core.points, core.radius, nullptr) <= 0.0) {
        found.push_back({p.id, p.owner, p.object});
      }
    });
  }
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  // The cut comes after sorting and merging, so the limit counts distinct shapes and keeps those
  // with the lowest ids.
  if (max_results >= 0 && found.size() > static_cast<size_t>(max_results))
    found.resize(static_cast<size_t>(max_results));
  std::vector<ShapeResult2D> out;
  out.reserve(found.size());
  for (const Hit& h : found) out.push_back({records_[h.object].node, h.id, h.owner});
  return out;
}

// Bodies and areas are gathered in separate passes into one list, each pass leaving its own sorted
// run without duplicates. The runs are merged at the end and cut to the limit. A query without a
// shape, or whose shape has no points, finds nothing.
std::vector<ShapeResult2D> PhysicsSpace::intersect_shape(const ShapeQueryParameters2D& q, int max_results) {
  ensure_synced();
  std::vector<ShapeResult2D> out;
  if (!q.shape) return out;
  // Kept per thread so that later queries reuse the memory.
  thread_local Core local, world;
  q.shape->get_core(local.points, local.radius);
  if (local.points.empty()) return out;
  transform_core(q.transform, local, world);
  // Added after the transform, so the margin is in world units and is not scaled with the shape. A
  // negative margin counts as zero. The box below must be taken after this to include it.
  world.radius += std::max(0.0, q.margin);
  const Aabb box = world.aabb();
  const bool query_is_point = world.points.size() == 1;
  struct Hit {
    uint64_t id;
    int owner;
    CollisionObject2D* node;
    bool operator<(const Hit& o) const { return id < o.id || (id == o.id && owner < o.owner); }
    bool operator==(const Hit& o) const { return id == o.id && owner == o.owner; }
  };
  thread_local std::vector<Hit> found;
  found.clear();
  // A fresh stamp for the query: a part whose stamp equals it was already looked at, so nothing
  // has to be cleared between queries.
  const uint32_t stamp = next_stamp();
  const bool want_areas = q.collide_with_areas, want_bodies = q.collide_with_bodies;
  const size_t limit = max_results < 0 ? std::numeric_limits<size_t>::max() : static_cast<size_t>(max_results);
  // Whether a part overlaps the query, from the entry alone for a circle against a circle.
  auto overlaps = [&](const CellEntry& e) {
    if (query_is_point && (e.flags & kCircleFlag)) {
      const Circle& c = circles_[static_cast<size_t>(e.part)];
      // Touching is no overlap: radii 3 and 2 with centres 5 apart give 25 < 25, which is false.
      // Squares spare the root.
      const double dx = c.x - world.points[0].x, dy = c.y - world.points[0].y, rr = c.r + world.radius;
      return dx * dx + dy * dy < rr * rr;
    }
    if (!box.overlaps(parts_[static_cast<size_t>(e.part)].aabb)) return false;
    const Core& core = cores_[static_cast<size_t>(e.part)];
    const double sd = query_is_point ? physics_detail::point_signed_distance(world.points[0], core.points,
                                                                             core.radius + world.radius, nullptr)
                                     : physics_detail::signed_distance(world, core, nullptr);
    return sd < 0.0;
  };
  auto wanted = [&](const CellEntry& e) {
    return (e.layer & q.collision_mask) != 0 && (q.exclude.empty() || !contains_id(q.exclude, e.id));
  };
  size_t bodies_end = 0;
  for (int kind = 0; kind < 2; ++kind) {
    if (kind == 0 ? !want_bodies : !want_areas) continue;
    const size_t kind_start = found.size();
    // Both sums run over the grids this kind may lie in: the cells the query's box reaches, and
    // the cells there are.
    size_t cells = 0, covered = 0;
    for (const Grid& grid : grids_) {
      if (!grid.may_hold(q.collision_mask, kind == 0, kind == 1)) continue;
      int x0, y0, x1, y1;
      grid.cells_of(box, x0, y0, x1, y1);
      covered += static_cast<size_t>(x1 - x0 + 1) * static_cast<size_t>(y1 - y0 + 1);
      cells += static_cast<size_t>(grid.w()) * static_cast<size_t>(grid.h());
    }
    // The serial walk starts at a quarter of the cells: with 100 cells, 30 covered gives 120 >=
    // 100 and walks the lists, 20 gives 80 and visits the cells.
    if (covered * 4 >= cells) {
      // Most of the space: the parts of each grid the mask sees, in serial order, which is the
      // order of the results, so each walk ends at the limit and the runs only need merging.
      int runs = 0;
      for (const Grid& grid : grids_) {
        if (!grid.may_hold(q.collision_mask, kind == 0, kind == 1)) continue;
        const size_t run = found.size();
        for (const CellEntry& e : grid.serial()) {
          // The limit holds for each run by itself, since the lowest results of the merged list
          // must be among the lowest of their own run.
          if (found.size() - run >= limit) break;
          if (!wanted(e)) continue;
          // Once one piece of a shape is found, its other pieces, which follow it in serial order,
          // need no test.
          if (found.size() > run && found.back().id == e.id && found.back().owner == e.owner) continue;
          if (overlaps(e)) found.push_back({e.id, e.owner, e.node});
        }
        // The first run has nothing before it to merge with; each later one joins the sorted
        // stretch that starts at kind_start.
        if (run > kind_start && found.size() > run) {
          std::inplace_merge(found.begin() + static_cast<std::ptrdiff_t>(kind_start),
                             found.begin() + static_cast<std::ptrdiff_t>(run), found.end());
        }
        ++runs;
      }
      if (runs > 1) {
        // A shape's pieces may lie in grids of different sizes.
        found.erase(std::unique(found.begin() + static_cast<std::ptrdiff_t>(kind_start), found.end()), found.end());
      }
      // Marks where the bodies stop and the areas begin; it stays 0 when bodies are not wanted.
      if (kind == 0) bodies_end = found.size();
      continue;
    }
    for (const Grid& grid : grids_) {
      if (!grid.may_hold(q.collision_mask, kind == 0, kind == 1)) continue;
      int x0, y0, x1, y1;
      grid.cells_of(box, x0, y0, x1, y1);
      grid.for_each(x0, y0, x1, y1, [&](const CellEntry& e) {
        if (!wanted(e)) return;
        if (!(query_is_point && (e.flags & kCircleFlag))) {
          // A circle seen from two cells is found twice, which the sort below merges; other
          // parts are looked at once.
          uint32_t& seen = stamps_[static_cast<size_t>(e.part)];
          if (seen == stamp) return;
          seen = stamp;
        }
        if (overlaps(e)) found.push_back({e.id, e.owner, e.node});
      });
    }
    // Taken after the walk, because push_back may move the storage and leave an earlier iterator
    // dangling.
    const auto first = found.begin() + static_cast<std::ptrdiff_t>(kind_start);
    std::sort(first, found.end());
    found.erase(std::unique(first, found.end()), found.end());
    if (kind == 0) bodies_end = found.size();
  }
  // Bodies, then areas, each in order: one run.
  if (bodies_end > 0 && bodies_end < found.size()) {
    std::inplace_merge(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(bodies_end), found.end());
  }
  // Each pass may bring up to the limit or more, so the final cut is made here: with a limit of 3,
  // three bodies and three areas leave the three lowest in the merged order.
  const size_t count = std::min(found.size(), limit);
  out.reserve(count);
  for (size_t i = 0; i < count; ++i) out.push_back({found[i].node, found[i].id, found[i].owner});
  return out;
}

}  // namespace engine
