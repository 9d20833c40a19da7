#pragma once

#include <vector>

#include "engine/core/math.h"

// Narrow phase of the physics space (internal). Every shape part is a "rounded convex": a
// convex core of 1 to n points (a point, a segment or a polygon of positive area) grown by a
// radius. A circle is one point with a radius, a capsule two, a rectangle four with none.
namespace engine::physics_detail {

struct Aabb {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool overlaps(const Aabb& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
  bool contains(const Aabb& o) const { return x0 <= o.x0 && o.x1 <= x1 && y0 <= o.y0 && o.y1 <= y1; }
  Aabb grown(double by) const { return {x0 - by, y0 - by, x1 + by, y1 + by}; }
  Aabb merged(const Aabb& o) const {
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
  }
  Aabb translated(Vector2 d) const { return {x0 + d.x, y0 + d.y, x1 + d.x, y1 + d.y}; }
};

struct Core {
  std::vector<Vector2> points;  // convex, positive area when three or more
  double radius = 0.0;

  Aabb aabb() const;
  // The core point farthest along `direction`.
  Vector2 support(Vector2 direction) const;
};

// Signed distance from point `p` to the core grown by `radius` (negative inside), and the
// outward direction of the nearest boundary (from the shape toward the point).
double point_signed_distance(Vector2 p, const std::vector<Vector2>& core, double radius, Vector2* normal);
// The same for a circle (a one-point core), without the core.
inline double point_circle_signed_distance(Vector2 p, Vector2 centre, double radius, Vector2* normal) {
  const Vector2 d = p - centre;
  const double len = d.length();
  if (normal) *normal = len > 0.0 ? d / len : Vector2{0.0, -1.0};
  return len - radius;
}

// Bounds rejects before an exact distance, each sure beyond what rounding could change.
// Circles whose centres lie `offset` apart do not overlap: no recovery push between them.
inline bool circles_clearly_apart(Vector2 offset, double radii) {
  const double reach = radii * (1.0 + 1e-6) + 1e-6;
  return offset.length_squared() > reach * reach;
}
// A motion of `motion_len` from the origin cannot enter the disc: not even its entry time,
// computed near a graze, could come out within the motion.
inline bool disc_out_of_reach(Vector2 centre, double radius, double motion_len) {
  const double reach = (radius + motion_len) * (1.0 + 1e-4);
  return centre.length_squared() > reach * reach;
}

// ray_enter for a circle (a one-point core), without the core.
bool ray_enter_circle(Vector2 origin, Vector2 motion, Vector2 centre, double radius, double* t_out,
                      Vector2* normal_out);

// The Minkowski difference {b - a} of two cores, as a convex core (hull) with no radius.
void minkowski_difference(const std::vector<Vector2>& a, const std::vector<Vector2>& b, std::vector<Vector2>& out);

// Signed distance between two rounded cores (negative when they overlap by that depth) and
// the direction in which `a` must move to separate (from b toward a).
double signed_distance(const Core& a, const Core& b, Vector2* normal);
// The same with `a` moved by `offset`, without a moved copy of it.
double signed_distance(const Core& a, Vector2 offset, const Core& b, Vector2* normal);

// First time t in [0, 1] at which origin + t * motion enters the core grown by radius; false
// when it does not, or when the origin already lies inside (see point_signed_distance).
bool ray_enter(Vector2 origin, Vector2 motion, const std::vector<Vector2>& core, double radius, double* t,
               Vector2* normal);

}  // namespace engine::physics_detail
