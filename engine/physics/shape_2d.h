#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// A collision shape resource. Several collision shape nodes may share one; a change (a new
// radius, say) reaches every body and area that uses it at the next query or physics step.
class Shape2D {
 public:
  enum class Type : uint8_t { CIRCLE, RECTANGLE, CAPSULE, CONVEX_POLYGON, SEGMENT };

  virtual ~Shape2D() = default;
  Type get_type() const { return type_; }
  // Grows with every change of the shape's values.
  uint64_t get_version() const { return version_; }
  // Grows with every change of a shape some space has read.
  static uint64_t get_global_version() { return global_version_; }
  // A space keeps what it read of this shape: from now on its changes must reach every space.
  void note_read() const { read_ = true; }

  // The shape in its own frame as a convex core and a radius (see collision_math.h).
  virtual void get_core(std::vector<Vector2>& points, double& radius) const = 0;

 protected:
  explicit Shape2D(Type type) : type_(type) {}
  // A shape no space has read stales no space: set up before its first step, it costs no
  // shape check over the whole space.
  void changed() {
    ++version_;
    if (read_) ++global_version_;
  }

 private:
  static inline uint64_t global_version_ = 1;
  Type type_;
  mutable bool read_ = false;
  uint64_t version_ = 1;
};

class CircleShape2D : public Shape2D {
 public:
  explicit CircleShape2D(double radius = 10.0) : Shape2D(Type::CIRCLE), radius_(radius) {}
  void set_radius(double radius);
  double get_radius() const { return radius_; }
  void get_core(std::vector<Vector2>& points, double& radius) const override;

 private:
  double radius_;
};

// A rectangle centred on the origin, `extents` being half its size.
class RectangleShape2D : public Shape2D {
 public:
  explicit RectangleShape2D(Vector2 extents = {10.0, 10.0}) : Shape2D(Type::RECTANGLE), extents_(extents) {}
  void set_extents(Vector2 extents);
  Vector2 get_extents() const { return extents_; }
  void set_size(Vector2 size) { set_extents(size * 0.5); }
  Vector2 get_size() const { return extents_ * 2.0; }
  void get_core(std::vector<Vector2>& points, double& radius) const override;

 private:
  Vector2 extents_;
};

// Upright capsule centred on the origin: two half discs of `radius` whose centres lie
// `height` apart on the y axis (the whole capsule is height + 2 × radius tall).
class CapsuleShape2D : public Shape2D {
 public:
  explicit CapsuleShape2D(double radius = 10.0, double height = 20.0)
      : Shape2D(Type::CAPSULE), radius_(radius), height_(height) {}
  void set_radius(double radius);
  double get_radius() const { return radius_; }
  void set_height(double height);
  double get_height() const { return height_; }
  void get_core(std::vector<Vector2>& points, double& radius) const override;

 private:
  double radius_;
  double height_;
};

// A convex polygon; points that are not convex are replaced by their convex hull.
class ConvexPolygonShape2D : public Shape2D {
 public:
  ConvexPolygonShape2D() : Shape2D(Type::CONVEX_POLYGON) {}
  explicit ConvexPolygonShape2D(std::vector<Vector2> points) : ConvexPolygonShape2D() { set_points(std::move(points)); }
  void set_points(std::vector<Vector2> points);
  const std::vector<Vector2>& get_points() const { return points_; }
  void get_core(std::vector<Vector2>& points, double& radius) const override;

 private:
  std::vector<Vector2> points_;
};

// A line segment from a to b (no thickness).
class SegmentShape2D : public Shape2D {
 public:
  SegmentShape2D(Vector2 a = {}, Vector2 b = {0.0, 10.0}) : Shape2D(Type::SEGMENT), a_(a), b_(b) {}
  void set_a(Vector2 a);
  void set_b(Vector2 b);
  Vector2 get_a() const { return a_; }
  Vector2 get_b() const { return b_; }
  void get_core(std::vector<Vector2>& points, double& radius) const override;

 private:
  Vector2 a_;
  Vector2 b_;
};

}  // namespace engine
