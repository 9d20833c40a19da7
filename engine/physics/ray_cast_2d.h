#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/node2d.h"

namespace engine {

class CollisionObject2D;
class PhysicsSpace;
struct RayResult2D;

// A ray from the node's origin to `cast_to` (in its own frame), tested every physics step
// while enabled (the default). It leaves out the body or area it belongs to (the nearest collision object
// among its ancestors) unless told otherwise, and shapes that contain its origin.
class RayCast2D : public Node2D {
 public:
  RayCast2D();
  explicit RayCast2D(std::string name);
  ~RayCast2D() override;
  std::string get_class() const override { return "RayCast2D"; }

  void set_enabled(bool enabled) { enabled_ = enabled; }
  bool is_enabled() const { return enabled_; }
  void set_cast_to(Vector2 to) { cast_to_ = to; }
  Vector2 get_cast_to() const { return cast_to_; }
  void set_collision_mask(uint32_t mask) { mask_ = mask; }
  uint32_t get_collision_mask() const { return mask_; }
  void set_collision_mask_bit(int bit, bool value);
  bool get_collision_mask_bit(int bit) const;
  void set_collide_with_bodies(bool value) { bodies_ = value; }
  bool is_collide_with_bodies_enabled() const { return bodies_; }
  void set_collide_with_areas(bool value) { areas_ = value; }
  bool is_collide_with_areas_enabled() const { return areas_; }
  void set_exclude_parent_body(bool value) {
    exclude_parent_ = value;
    rebuild_exclude();
  }
  bool get_exclude_parent_body() const { return exclude_parent_; }
  void add_exception(const CollisionObject2D* object);
  void remove_exception(const CollisionObject2D* object);
  void clear_exceptions() {
    exceptions_.clear();
    rebuild_exclude();
  }

  // Tests the ray now.
  void force_raycast_update();

  bool is_colliding() const { return colliding_; }
  // Null when nothing is hit or the collider has been freed.
  CollisionObject2D* get_collider() const { return colliding_ ? collider_.get() : nullptr; }
  int get_collider_shape() const { return colliding_ ? shape_ : -1; }
  Vector2 get_collision_point() const { return point_; }
  Vector2 get_collision_normal() const { return normal_; }

 private:
  friend class PhysicsSpace;
  void join_space();
  void leave_space();
  void update(PhysicsSpace& space, const Transform2D& global);
  // The segment the ray covers when its global transform is `global`.
  void segment(const Transform2D& global, Vector2& from, Vector2& to) const;
  // Keeps what its cast found.
  void take_hit(bool colliding, const RayResult2D& hit);
  // What the ray leaves out, kept as the exceptions and the parent change, not per step.
  void rebuild_exclude();

  bool enabled_ = true;
  Vector2 cast_to_{0.0, 50.0};
  uint32_t mask_ = 1;
  bool bodies_ = true;
  bool areas_ = false;
  bool exclude_parent_ = true;
  std::vector<uint64_t> exceptions_;
  std::vector<uint64_t> exclude_;
  PhysicsSpace* space_ = nullptr;
  Ref<CollisionObject2D> parent_object_;
  const CanvasItem* parent_item_ = nullptr;
  const Node2D* parent_node2d_ = nullptr;
  const CanvasItem* grandparent_item_ = nullptr;

  bool colliding_ = false;
  Ref<CollisionObject2D> collider_;
  int shape_ = -1;
  Vector2 point_;
  Vector2 normal_;
};

}  // namespace engine
