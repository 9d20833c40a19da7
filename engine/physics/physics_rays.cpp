// The physics space's rays: the walk over each grid's cells, ray queries, ray cast nodes.
#include "engine/physics/physics_space.h"

#include "engine/core/profile.h"
#include "engine/core/worker_pool.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_space_util.h"
#include "engine/physics/ray_cast_2d.h"

namespace engine {

using physics_detail::Aabb;
using physics_detail::Core;

using physics_detail::contains_id;
using physics_detail::kInf;
using physics_detail::local_transform;
using physics_detail::segment_hits_box;

namespace {
// Far beyond the rounding of a distance at the field's scale: a point this far outside a
// part's box cannot be found inside the part.
constexpr double kInsideSlack = 1e-6;
}  // namespace

bool PhysicsSpace::ray_cast(Scratch& scratch, Vector2 from, Vector2 to, uint32_t mask, bool bodies, bool areas,
                            const std::vector<uint64_t>& exclude, bool hit_from_inside, RayResult2D* out) const {
  const Vector2 d = to - from;
  const uint32_t stamp = scratch.next_part_mark();
  std::vector<uint32_t>& seen = scratch.part_marks();
  double best_t = kInf;
  uint64_t best_id = 0;
  int best_owner = -1;
  CollisionObject2D* best_node = nullptr;
  Vector2 best_n;
  const double len2 = d.length_squared(), inv_len2 = len2 > 0.0 ? 1.0 / len2 : 0.0;
  const double seg_x0 = std::min(from.x, to.x), seg_x1 = std::max(from.x, to.x);
  const double seg_y0 = std::min(from.y, to.y), seg_y1 = std::max(from.y, to.y);
  for (const Grid& grid : grids_) {
    if (!grid.may_hold(mask, bodies, areas)) continue;
    auto test_cell = [&](int cx, int cy) {
      cx = std::clamp(cx, grid.ox(), grid.ox() + grid.w() - 1);
      cy = std::clamp(cy, grid.oy(), grid.oy() + grid.h() - 1);
      for (const CellEntry& e : grid.cell(cx, cy)) {
        if ((e.layer & mask) == 0 || ((e.flags & kAreaFlag) ? !areas : !bodies)) continue;
        const int part = e.part;
        Vector2 n;
        double t;
        if (e.flags & kCircleFlag) {
          // A circle is tested from the entry and circles_ alone: in a crowd's cell most are
          // turned down by the segment's box.
          const Circle& c = circles_[static_cast<size_t>(part)];
          if (c.x + c.r < seg_x0 || c.x - c.r > seg_x1 || c.y + c.r < seg_y0 || c.y - c.r > seg_y1) continue;
          const Vector2 centre{c.x, c.y};
          const double along = std::clamp((centre - from).dot(d) * inv_len2, 0.0, 1.0);
          if ((from + d * along).distance_squared_to(centre) > c.r * c.r) continue;
          if (!Scratch::mark(seen, part, stamp)) continue;
          if (!exclude.empty() && contains_id(exclude, e.id)) continue;
          if ((from - centre).length() - c.r <= 0.0) {
            if (!hit_from_inside) continue;
            t = 0.0;
            n = Vector2{};
          } else if (!physics_detail::ray_enter_circle(from, d, centre, c.r, &t, &n)) {
            continue;
          }
        } else {
          if (!Scratch::mark(seen, part, stamp)) continue;
          if (!exclude.empty() && contains_id(exclude, e.id)) continue;
          // Boxes first: most wall pieces in a cell lie beside a short ray, and a start outside
          // a piece's box is outside the piece, which spares the polygon's inside test.
          const Aabb& box = parts_[static_cast<size_t>(part)].aabb;
          if (box.x1 < seg_x0 || box.x0 > seg_x1 || box.y1 < seg_y0 || box.y0 > seg_y1) continue;
          if (!segment_hits_box(from, d, box)) continue;
          const Core& core = cores_[static_cast<size_t>(part)];
          const Aabb near = box.grown(kInsideSlack);
          const bool may_be_inside = from.x >= near.x0 && from.x <= near.x1 && from.y >= near.y0 && from.y <= near.y1;
          if (may_be_inside && physics_detail::point_signed_distance(from, core.points, core.radius, nullptr) <= 0.0) {
            if (!hit_from_inside) continue;
            t = 0.0;
            n = Vector2{};
          } else if (!physics_detail::ray_enter(from, d, core.points, core.radius, &t, &n)) {
            continue;
          }
        }
        if (t < best_t || (t == best_t && (e.id < best_id || (e.id == best_id && e.owner < best_owner)))) {
          best_t = t;
          best_id = e.id;
          best_owner = e.owner;
          best_node = e.node;
          best_n = n;
        }
      }
    };
    // Cells along the segment (Amanatides and Woo), stopping once a hit lies before the next;
    // only the part of the segment over the grid's cells is walked.
    const double cell = grid.cell_size(), inv = grid.inv();
    {
      // A short ray (the steering rays) over at most two cells each way: the cells of its box,
      // without the walk's setup.
      int x0, y0, x1, y1;
      grid.cells_of({seg_x0, seg_y0, seg_x1, seg_y1}, x0, y0, x1, y1);
      if (x1 - x0 <= 1 && y1 - y0 <= 1) {
        for (int y = y0; y <= y1; ++y) {
          for (int x = x0; x <= x1; ++x) test_cell(x, y);
        }
        continue;
      }
    }
    const Aabb bounds{grid.ox() * cell, grid.oy() * cell, (grid.ox() + grid.w()) * cell, (grid.oy() + grid.h()) * cell};
    double t0 = 0.0, t1 = 1.0;
    {
      const double lo[2] = {bounds.x0, bounds.y0}, hi[2] = {bounds.x1, bounds.y1};
      const double o[2] = {from.x, from.y}, dir[2] = {d.x, d.y};
      for (int k = 0; k < 2; ++k) {
        if (dir[k] == 0.0) continue;
        double a = (lo[k] - o[k]) / dir[k], b = (hi[k] - o[k]) / dir[k];
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
      }
      if (t0 > t1) t0 = t1 = 0.0;  // misses the cells: the clamped border cells still answer
    }
    const Vector2 s0 = from + d * t0, s1 = from + d * t1;
    int x = std::clamp(Grid::floor_cell(s0.x, inv), grid.ox(), grid.ox() + grid.w() - 1);
    int y = std::clamp(Grid::floor_cell(s0.y, inv), grid.oy(), grid.oy() + grid.h() - 1);
    const int xe = std::clamp(Grid::floor_cell(s1.x, inv), grid.ox(), grid.ox() + grid.w() - 1);
    const int ye = std::clamp(Grid::floor_cell(s1.y, inv), grid.oy(), grid.oy() + grid.h() - 1);
    const int sx = d.x > 0 ? 1 : (d.x < 0 ? -1 : 0), sy = d.y > 0 ? 1 : (d.y < 0 ? -1 : 0);
    double tmx = sx != 0 ? ((x + (sx > 0 ? 1 : 0)) * cell - from.x) / d.x : kInf;
    double tmy = sy != 0 ? ((y + (sy > 0 ? 1 : 0)) * cell - from.y) / d.y : kInf;
    const double tdx = sx != 0 ? cell / std::fabs(d.x) : kInf, tdy = sy != 0 ? cell / std::fabs(d.y) : kInf;
    const int max_steps = std::abs(xe - x) + std::abs(ye - y) + 2;
    for (int steps = 0; steps <= max_steps; ++steps) {
      test_cell(x, y);
      if (x == xe && y == ye) break;
      if (tmx < tmy) {
        if (best_t <= tmx) break;
        x += sx;
        tmx += tdx;
      } else {
        if (best_t <= tmy) break;
        y += sy;
        tmy += tdy;
      }
    }
  }
  if (!best_node) return false;
  if (out) {
    out->position = from + d * best_t;
    out->normal = best_n;
    out->collider = best_node;
    out->collider_id = best_id;
    out->shape = best_owner;
  }
  return true;
}

std::optional<RayResult2D> PhysicsSpace::intersect_ray(const RayQueryParameters2D& q) {
  ensure_synced();
  RayResult2D result;
  if (!ray_cast(serial_scratch(), q.from, q.to, q.collision_mask, q.collide_with_bodies,
                q.collide_with_areas, q.exclude, q.hit_from_inside, &result)) {
    return std::nullopt;
  }
  return result;
}


namespace {
// Rays a worker takes at a time; fewer than two such ranges are cast inline.
constexpr size_t kRaysPerRange = 256;
}  // namespace

// The segments first (the transform cache is not shared out), then the casts of the enabled rays
// on the worker pool into their slots, then the results in ray order.
void PhysicsSpace::update_ray_casts() {
  static ProfileCounter phase_time("space_rays");
  ProfileScope scope(phase_time);
  ray_slots_.clear();
  for (const RayCastRec& rec : rays_) {
    RayCast2D* ray = rec.node;
    if (!ray->enabled_) {
      ray->colliding_ = false;
      ray->collider_.reset();
      continue;
    }
    // Parent and grandparent were found when the ray joined: no type tests per step.
    Transform2D parent_xf;
    if (ray->parent_node2d_) {
      parent_xf = cache_.global(ray->parent_node2d_, ray->grandparent_item_);
    } else if (ray->parent_item_) {
      parent_xf = cache_.global(ray->parent_item_);
    }
    RaySlot& slot = ray_slots_.emplace_back();
    slot.ray = ray;
    ray->segment(parent_xf * local_transform(ray), slot.from, slot.to);
  }
  WorkerPool& pool = WorkerPool::shared();
  std::vector<Scratch>& scratch = fitted_scratch(pool.thread_count());
  pool.run(ray_slots_.size(), kRaysPerRange, [&](int worker, size_t begin, size_t end) {
    for (size_t i = begin; i < end; ++i) {
      RaySlot& slot = ray_slots_[i];
      const RayCast2D& ray = *slot.ray;
      slot.hit = ray_cast(scratch[static_cast<size_t>(worker)], slot.from, slot.to, ray.mask_, ray.bodies_,
                          ray.areas_, ray.exclude_, false, &slot.result);
    }
  });
  for (const RaySlot& slot : ray_slots_) slot.ray->take_hit(slot.hit, slot.result);
}

}  // namespace engine
