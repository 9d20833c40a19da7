/*
 * Measures distances and casts rays against convex cores, which are point lists grown by a radius:
 * one point makes a disc, two a capsule, more a rounded polygon. The distance between two cores
 * becomes that of the origin from their Minkowski difference b - a, with the radii added, so
 * point_signed_distance() does the work for nearly every pair. Polygons must have positive area,
 * since edge normals are taken as outward from the winding. Distances are negative inside.
 */
#include "engine/physics/collision_math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::physics_detail {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Outward normal of edge a -> b of a positive-area polygon.
Vector2 edge_normal(Vector2 a, Vector2 b) {
  const Vector2 e = b - a;
  const double len = e.length();
  // A zero-length edge gives the zero vector instead of a division by zero; ray_segment_entering()
  // then rejects it, as its dot product is 0.
  return len > 0.0 ? Vector2{e.y / len, -e.x / len} : Vector2{};
}

// Earliest t in [0, 1] at which origin + t * motion enters the disc (c, r).
bool ray_disc(Vector2 origin, Vector2 motion, Vector2 c, double r, double* t_out) {
  const Vector2 m = origin - c;
  const double a = motion.length_squared();
  if (a <= 0.0) return false;
  const double b = m.dot(motion);
  const double cc = m.length_squared() - r * r;
  if (b >= 0.0) return false;  // moving away or tangent
  const double disc = b * b - a * cc;
  if (disc < 0.0) return false;
  // The smaller root is the entry. From (0, 0) moving (10, 0) at a disc of radius 1 around (5, 0):
  // a = 100, b = -50, cc = 24, disc = 100, so t = (50 - 10) / 100 = 0.4. A start inside the disc
  // makes t negative, which counts as no hit.
  const double t = (-b - std::sqrt(disc)) / a;
  if (t < 0.0 || t > 1.0) return false;
  *t_out = t;
  return true;
}

// Earliest t at which the ray crosses segment (a, b), entering against outward normal n.
bool ray_segment_entering(Vector2 origin, Vector2 motion, Vector2 a, Vector2 b, Vector2 n, double* t_out) {
  const double dn = motion.dot(n);
  // Leaving or parallel motion is no entry, and this also keeps the division below from having a
  // zero divisor.
  if (dn >= 0.0) return false;
  const double t = (a - origin).dot(n) / dn;
  if (t < 0.0 || t > 1.0) return false;
  const Vector2 hit = origin + motion * t;
  const Vector2 e = b - a;
  const double s = (hit - a).dot(e);
  // e is not normalised, so s runs from 0 to the squared length; both ends count as hits.
  if (s < 0.0 || s > e.length_squared()) return false;
  *t_out = t;
  return true;
}

}  // namespace

Aabb Core::aabb() const {
  // The box starts inverted so that the first point sets all four sides.
  Aabb box{kInf, kInf, -kInf, -kInf};
  for (Vector2 p : points) {
    box.x0 = std::min(box.x0, p.x);
    box.y0 = std::min(box.y0, p.y);
    box.x1 = std::max(box.x1, p.x);
    box.y1 = std::max(box.y1, p.y);
  }
  return box.grown(radius);
}

Vector2 Core::support(Vector2 direction) const {
  Vector2 best = points.empty() ? Vector2{} : points[0];
  double best_dot = best.dot(direction);
  for (size_t i = 1; i < points.size(); ++i) {
    const double d = points[i].dot(direction);
    // The strict comparison keeps the earliest point on a tie.
    if (d > best_dot) {
      best_dot = d;
      best = points[i];
    }
  }
  return best;
}

double point_signed_distance(Vector2 p, const std::vector<Vector2>& core, double radius, Vector2* normal) {
  const size_t n = core.size();
  if (n == 0) {
    if (normal) *normal = {};
    return kInf;
  }
  if (n == 1) return point_circle_signed_distance(p, core[0], radius, normal);
  if (n == 2) {
    const Vector2 a = core[0], b = core[1];
    const Vector2 e = b - a;
    const double len2 = e.length_squared();
    const double t = len2 > 0.0 ? std::clamp((p - a).dot(e) / len2, 0.0, 1.0) : 0.0;
    const Vector2 q = a + e * t;
    const Vector2 d = p - q;
    const double len = d.length();
    if (normal) {
      if (len > 0.0) {
        *normal = d / len;
      } else {
        // A point on the segment itself has no direction away from it, so the segment's normal
        // stands in, or (0, -1) when both ends coincide.
        const Vector2 perp = edge_normal(a, b);
        *normal = perp == Vector2{} ? Vector2{0.0, -1.0} : perp;
      }
    }
    return len - radius;
  }
  // Polygon: the largest edge distance tells inside from outside.
  double max_edge = -kInf;
  size_t max_i = 0;
  for (size_t i = 0; i < n; ++i) {
    const Vector2 a = core[i], b = core[(i + 1) % n];
    const Vector2 nn = edge_normal(a, b);
    const double d = (p - a).dot(nn);
    if (d > max_edge) {
      max_edge = d;
      max_i = i;
    }
  }
  // Inside, the largest edge distance belongs to the nearest edge. In a 10 by 10 square, a point 1
  // from the right side and 5 from top and bottom gives -1, or -3 with radius 2.
  if (max_edge <= 0.0) {
    if (normal) *normal = edge_normal(core[max_i], core[(max_i + 1) % n]);
    return max_edge - radius;
  }
  // Outside, edge distances fall short near corners: a point 3 and 4 beyond two sides of a square
  // has a largest edge distance of 4 but is 5 from the corner. Hence the search for the closest
  // point on the border.
  double best = kInf;
  Vector2 best_q;
  for (size_t i = 0; i < n; ++i) {
    const Vector2 a = core[i], b = core[(i + 1) % n];
    const Vector2 e = b - a;
    const double len2 = e.length_squared();
    const double t = len2 > 0.0 ? std::clamp((p - a).dot(e) / len2, 0.0, 1.0) : 0.0;
    const Vector2 q = a + e * t;
    const double d2 = p.distance_squared_to(q);
    if (d2 < best) {
      best = d2;
      best_q = q;
    }
  }
  const double len = std::sqrt(best);
  if (normal) *normal = len > 0.0 ? (p - best_q) / len : edge_normal(core[max_i], core[(max_i + 1) % n]);
  return len - radius;
}

namespace {

// The Minkowski difference of `na` points given by `a_at` and the core b.
template <typename PointOfA>
void minkowski_difference_of(size_t na, PointOfA a_at, const std::vector<Vector2>& b, std::vector<Vector2>& out) {
  // out is cleared before the inputs are read, so it must not be one of them. An empty core on
  // either side leaves it empty, which signed_distance_of() reports as infinity.
  out.clear();
  if (na == 1) {
    const Vector2 a0 = a_at(0);
    out.reserve(b.size());
    for (Vector2 q : b) out.push_back(q - a0);
    return;
  }
  if (b.size() == 1) {
    // b - a for a convex polygon a: -a keeps its orientation (a point reflection).
    out.reserve(na);
    for (size_t i = 0; i < na; ++i) out.push_back(b[0] - a_at(i));
    return;
  }
  // Convex hull of all differences (few points: monotone chain).
  thread_local std::vector<Vector2> pts;
  pts.clear();
  pts.reserve(na * b.size());
  for (Vector2 q : b) {
    for (size_t i = 0; i < na; ++i) pts.push_back(q - a_at(i));
  }
  // The chain needs points ordered by x, then y; sorting also puts duplicates side by side for
  // unique().
  std::sort(pts.begin(), pts.end(), [](Vector2 x, Vector2 y) { return x.x < y.x || (x.x == y.x && x.y < y.y); });
  pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
  if (pts.size() < 3) {
    out = pts;
    return;
  }
  out.resize(pts.size() * 2);
  size_t k = 0;
  auto cross3 = [](Vector2 o, Vector2 p, Vector2 q) { return (p - o).cross(q - o); };
  // Lower chain: points that make no left turn are popped, so the hull has positive area and no
  // collinear points. If all points lie on one line, the two ends remain and the result is handled
  // as a segment.
  for (size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && cross3(out[k - 2], out[k - 1], pts[i]) <= 0.0) --k;
    out[k++] = pts[i];
  }
  // The upper chain runs back from the last point; lower stops it from popping the finished lower
  // chain.
  for (size_t i = pts.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && cross3(out[k - 2], out[k - 1], pts[i]) <= 0.0) --k;
    out[k++] = pts[i];
  }
  // The upper chain ends on the starting point again, so that last entry is dropped.
  out.resize(k - 1);
}

// a_at supplies the points of a by index, so a shifted core needs no copy. Two discs skip the
// Minkowski difference and compare centres directly.
template <typename PointOfA>
double signed_distance_of(size_t na, PointOfA a_at, double a_radius, const Core& b, Vector2* normal) {
  if (na == 1 && b.points.size() == 1) {
    return point_circle_signed_distance(a_at(0), b.points[0], a_radius, normal) - b.radius;
  }
  thread_local std::vector<Vector2> m;
  minkowski_difference_of(na, a_at, b.points, m);
  // Translating a by s touches b when s lies in m; s = 0 now. The point 0 seen from m.
  Vector2 n;
  // The normal points from b towards a. When d is negative, moving a by -d along it brings the two
  // just into contact.
  const double d = point_signed_distance(Vector2{}, m, a_radius + b.radius, &n);
  if (normal) *normal = n;
  return d;
}

}  // namespace

void minkowski_difference(const std::vector<Vector2>& a, const std::vector<Vector2>& b, std::vector<Vector2>& out) {
  minkowski_difference_of(a.size(), [&a](size_t i) { return a[i]; }, b, out);
}

double signed_distance(const Core& a, const Core& b, Vector2* normal) {
  const auto& pa = a.points;
  return signed_distance_of(pa.size(), [&pa](size_t i) { return pa[i]; }, a.radius, b, normal);
}

double signed_distance(const Core& a, Vector2 offset, const Core& b, Vector2* normal) {
  const auto& pa = a.points;
  return signed_distance_of(pa.size(), [&pa, offset](size_t i) { return pa[i] + offset; }, a.radius, b, normal);
}

bool ray_enter_circle(Vector2 origin, Vector2 motion, Vector2 centre, double radius, double* t_out,
                      Vector2* normal_out) {
  double t;
  // A positive radius is required because the normal is divided by it.
  if (radius <= 0.0 || motion.length_squared() <= 0.0 || !ray_disc(origin, motion, centre, radius, &t)) return false;
  *t_out = t;
  if (normal_out) *normal_out = ((origin + motion * t) - centre) / radius;
  return true;
}

bool ray_enter(Vector2 origin, Vector2 motion, const std::vector<Vector2>& core, double radius, double* t_out,
               Vector2* normal_out) {
  const size_t n = core.size();
  if (n == 0 || motion.length_squared() <= 0.0) return false;
  double best = kInf;
  Vector2 best_n;
  double t;
  // The grown border consists of discs around the points and edges pushed out by the radius; the
  // earliest entry among them wins. With radius 0 the discs drop out, so a lone point cannot be
  // hit.
  if (radius > 0.0) {
    for (Vector2 c : core) {
      if (ray_disc(origin, motion, c, radius, &t) && t < best) {
        best = t;
        best_n = ((origin + motion * t) - c) / radius;
      }
    }
  }
  if (n == 2) {
    const Vector2 nn = edge_normal(core[0], core[1]);
    // A segment has no inside, so it is tested from both sides.
    for (const Vector2 side : {nn, -nn}) {
      const Vector2 off = side * radius;
      if (ray_segment_entering(origin, motion, core[0] + off, core[1] + off, side, &t) && t < best) {
        best = t;
        best_n = side;
      }
    }
  } else if (n >= 3) {
    for (size_t i = 0; i < n; ++i) {
      const Vector2 a = core[i], b = core[(i + 1) % n];
      const Vector2 nn = edge_normal(a, b);
      const Vector2 off = nn * radius;
      if (ray_segment_entering(origin, motion, a + off, b + off, nn, &t) && t < best) {
        best = t;
        best_n = nn;
      }
    }
  }
  // On a miss, t_out and normal_out keep their old values.
  if (best == kInf) return false;
  *t_out = best;
  if (normal_out) *normal_out = best_n;
  return true;
}

}  // namespace engine::physics_detail
