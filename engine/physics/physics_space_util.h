/*
 * Stateless helpers that work only on their arguments. They clip a segment against a box, build a
 * node's transform within its parent, carry a convex core with its radius through a transform, and
 * look an id up by a linear search.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/physics/collision_math.h"
#include "engine/render/node2d.h"

// Small helpers shared by the physics space's sources (internal).
namespace engine::physics_detail {

inline constexpr double kInf = std::numeric_limits<double>::infinity();

inline bool segment_hits_box(Vector2 from, Vector2 d, const Aabb& box) {
  double t0 = 0.0, t1 = 1.0;
  const double lo[2] = {box.x0, box.y0}, hi[2] = {box.x1, box.y1};
  const double o[2] = {from.x, from.y}, dir[2] = {d.x, d.y};
  for (int k = 0; k < 2; ++k) {
    // A segment that runs along the other axis would divide by zero here; it lies between the two
    // sides for its whole length or not at all.
    if (dir[k] == 0.0) {
      if (o[k] < lo[k] || o[k] > hi[k]) return false;
      continue;
    }
    double a = (lo[k] - o[k]) / dir[k], b = (hi[k] - o[k]) / dir[k];
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    if (t0 > t1) return false;
  }
  return true;
}

// A node's transform within its parent, without trigonometry for the usual zero rotation.
inline Transform2D local_transform(const Node2D* n) {
  const double rot = n->get_rotation();
  if (rot != 0.0) return n->get_transform();
  const Vector2 sc = n->get_scale();
  return Transform2D({sc.x, 0.0}, {0.0, sc.y}, n->get_position());
}

// The longer axis wins, so under an uneven scale of (2, 3) a radius of 10 becomes 30 in every
// direction.
inline double transform_scale(const Transform2D& xf) { return std::max(xf.x.length(), xf.y.length()); }

inline void transform_core(const Transform2D& xf, const Core& local, Core& out) {
  out.points.resize(local.points.size());
  for (size_t i = 0; i < local.points.size(); ++i) out.points[i] = xf.xform(local.points[i]);
  // A mirroring transform turns the winding round; reversing the points gives back the winding of
  // the local ones.
  if (out.points.size() >= 3 && xf.determinant() < 0.0) std::reverse(out.points.begin(), out.points.end());
  out.radius = local.radius * transform_scale(xf);
}

inline bool contains_id(const std::vector<uint64_t>& ids, uint64_t id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace engine::physics_detail
