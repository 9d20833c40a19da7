#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/collision_math.h"
#include "engine/physics/shape_2d.h"
#include "engine/render/node2d.h"

namespace engine {

class CollisionObject2D;

// Base of the shape nodes. A shape node gives its shape to its parent when that parent is a
// body or an area; its own transform places the shape in the parent's frame.
class ShapeOwner2D : public Node2D {
 public:
  ~ShapeOwner2D() override;
  std::string get_class() const override { return "ShapeOwner2D"; }

  // A disabled shape collides with nothing and is seen by no area or query. Set during a
  // physics callback (an area signal), the change takes effect right after the callbacks.
  void set_disabled(bool disabled);
  bool is_disabled() const { return disabled_; }

  // The body or area that holds this shape; null when the parent is neither.
  CollisionObject2D* get_collision_object() const { return object_; }

  // The shape in the node's own frame, as convex cores (collision_math.h), and a number that
  // changes whenever they do.
  virtual void get_local_cores(std::vector<physics_detail::Core>& out) const = 0;
  virtual uint64_t get_geometry_version() const = 0;

 protected:
  explicit ShapeOwner2D(std::string name);
  void transform_stamped() override;

 private:
  friend class CollisionObject2D;
  void attach();
  void detach();
  CollisionObject2D* object_ = nullptr;
  bool disabled_ = false;
};

class CollisionShape2D : public ShapeOwner2D {
 public:
  CollisionShape2D() : ShapeOwner2D("CollisionShape2D") {}
  explicit CollisionShape2D(std::string name) : ShapeOwner2D(std::move(name)) {}
  CollisionShape2D(std::string name, std::shared_ptr<Shape2D> shape) : ShapeOwner2D(std::move(name)) {
    set_shape(std::move(shape));
  }
  std::string get_class() const override { return "CollisionShape2D"; }

  void set_shape(std::shared_ptr<Shape2D> shape);
  const std::shared_ptr<Shape2D>& get_shape() const { return shape_; }

  void get_local_cores(std::vector<physics_detail::Core>& out) const override;
  uint64_t get_geometry_version() const override;

 private:
  std::shared_ptr<Shape2D> shape_;
  uint64_t serial_ = 0;
};

// A polygon shape node. SOLIDS: the area inside the polygon (any simple polygon; it is cut
// into convex pieces). SEGMENTS: only its edges, as a closed line.
class CollisionPolygon2D : public ShapeOwner2D {
 public:
  enum class BuildMode : uint8_t { SOLIDS, SEGMENTS };

  CollisionPolygon2D() : ShapeOwner2D("CollisionPolygon2D") {}
  explicit CollisionPolygon2D(std::string name) : ShapeOwner2D(std::move(name)) {}
  CollisionPolygon2D(std::string name, std::vector<Vector2> polygon) : ShapeOwner2D(std::move(name)) {
    set_polygon(std::move(polygon));
  }
  std::string get_class() const override { return "CollisionPolygon2D"; }

  void set_polygon(std::vector<Vector2> polygon);
  const std::vector<Vector2>& get_polygon() const { return polygon_; }
  void set_build_mode(BuildMode mode);
  BuildMode get_build_mode() const { return mode_; }

  void get_local_cores(std::vector<physics_detail::Core>& out) const override;
  uint64_t get_geometry_version() const override { return version_; }

 private:
  void rebuild();
  std::vector<Vector2> polygon_;
  BuildMode mode_ = BuildMode::SOLIDS;
  std::vector<physics_detail::Core> cores_;
  uint64_t version_ = 1;
};

}  // namespace engine
