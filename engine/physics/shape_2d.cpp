/*
 * Gives each shape its setters and its description as a convex core: a few points plus a radius
 * around them. Setters bring the value into range first, then call changed() so that spaces notice
 * the new version. Apart from the polygon's, they return early when the value stays the same,
 * which keeps the version still.
 */
#include "engine/physics/shape_2d.h"

#include <algorithm>

#include "engine/physics/geometry_2d.h"

namespace engine {

void CircleShape2D::set_radius(double radius) {
  // A negative radius becomes 0, and so does NaN, since std::max keeps its first argument when the
  // comparison fails.
  radius = std::max(0.0, radius);
  if (radius == radius_) return;
  radius_ = radius;
  changed();
}

void CircleShape2D::get_core(std::vector<Vector2>& points, double& radius) const {
  points.assign(1, Vector2{});
  radius = radius_;
}

void RectangleShape2D::set_extents(Vector2 extents) {
  extents = extents.abs();
  if (extents == extents_) return;
  extents_ = extents;
  changed();
}

void RectangleShape2D::get_core(std::vector<Vector2>& points, double& radius) const {
  const Vector2 e = extents_;
  points = {{-e.x, -e.y}, {e.x, -e.y}, {e.x, e.y}, {-e.x, e.y}};
  radius = 0.0;
}

void CapsuleShape2D::set_radius(double radius) {
  radius = std::max(0.0, radius);
  if (radius == radius_) return;
  radius_ = radius;
  changed();
}

void CapsuleShape2D::set_height(double height) {
  height = std::max(0.0, height);
  if (height == height_) return;
  height_ = height;
  changed();
}

void CapsuleShape2D::get_core(std::vector<Vector2>& points, double& radius) const {
  // With height 20 and radius 10 the core runs from y -10 to 10 and the capsule from -20 to 20. At
  // height 0 both ends would coincide, so a single point is given, as for a circle.
  if (height_ > 0.0) {
    points = {{0.0, -height_ * 0.5}, {0.0, height_ * 0.5}};
  } else {
    points.assign(1, Vector2{});
  }
  radius = radius_;
}

void ConvexPolygonShape2D::set_points(std::vector<Vector2> points) {
  // The hull isn't compared with the old one, so setting the same points again still counts as a
  // change.
  points_ = Geometry2D::convex_hull(std::move(points));
  changed();
}

void ConvexPolygonShape2D::get_core(std::vector<Vector2>& points, double& radius) const {
  points = points_;
  radius = 0.0;
}

void SegmentShape2D::set_a(Vector2 a) {
  if (a == a_) return;
  a_ = a;
  changed();
}

void SegmentShape2D::set_b(Vector2 b) {
  if (b == b_) return;
  b_ = b;
  changed();
}

void SegmentShape2D::get_core(std::vector<Vector2>& points, double& radius) const {
  // Equal ends collapse to one point, so the core never holds a segment of zero length.
  if (a_ == b_) {
    points.assign(1, a_);
  } else {
    points = {a_, b_};
  }
  radius = 0.0;
}

}  // namespace engine
