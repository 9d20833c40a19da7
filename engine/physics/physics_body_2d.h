#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/physics/collision_object_2d.h"

namespace engine {

// Base of static and kinematic bodies.
class PhysicsBody2D : public CollisionObject2D {
 public:
  std::string get_class() const override { return "PhysicsBody2D"; }

  // This body and `other` no longer collide (either way); areas still see both.
  void add_collision_exception_with(const CollisionObject2D* other);
  void remove_collision_exception_with(const CollisionObject2D* other);
  bool has_collision_exception_with(uint64_t instance_id) const;
  const std::vector<uint64_t>& get_collision_exceptions() const { return exceptions_; }

 protected:
  using CollisionObject2D::CollisionObject2D;

 private:
  std::vector<uint64_t> exceptions_;
};

// A body that never moves by itself: walls, obstacles. Its shapes may be built at run time,
// for instance as CollisionPolygon2D children made from an offset polyline.
class StaticBody2D : public PhysicsBody2D {
 public:
  StaticBody2D() : PhysicsBody2D(ObjectKind::STATIC, "StaticBody2D") {}
  explicit StaticBody2D(std::string name) : PhysicsBody2D(ObjectKind::STATIC, std::move(name)) {}
  std::string get_class() const override { return "StaticBody2D"; }
};

// What a kinematic motion ran into.
struct KinematicCollision2D {
  Vector2 position;   // contact point, on the collider's surface (near enough)
  Vector2 normal;     // from the collider toward the moving body
  Vector2 travel;     // the motion done
  Vector2 remainder;  // the motion left
  Ref<CollisionObject2D> collider;
  uint64_t collider_id = 0;
  int collider_shape = -1;

  CollisionObject2D* get_collider() const { return collider.get(); }
};

// A body moved by code, which stops at and slides along other bodies. Its collision mask
// says which bodies' layers stop it; areas never do.
class KinematicBody2D : public PhysicsBody2D {
 public:
  KinematicBody2D() : PhysicsBody2D(ObjectKind::KINEMATIC, "KinematicBody2D") {}
  explicit KinematicBody2D(std::string name) : PhysicsBody2D(ObjectKind::KINEMATIC, std::move(name)) {}
  std::string get_class() const override { return "KinematicBody2D"; }

  // Moves by velocity × the physics delta (Engine::kPhysicsStep × the time scale, so slow
  // motion shortens the step), sliding along what it hits for up to `max_slides` legs, and
  // returns the velocity that remains once the hits have taken away their normal parts.
  Vector2 move_and_slide(Vector2 velocity, int max_slides = 4);
  // Moves by `motion` until the first hit, which is returned; nothing moves with test_only.
  std::optional<KinematicCollision2D> move_and_collide(Vector2 motion, bool test_only = false);
  // Would `motion` from here hit something?
  bool test_move(Vector2 motion);

  // The hits of the last move_and_slide, in order.
  int get_slide_count() const { return static_cast<int>(slides_.size()); }
  const KinematicCollision2D& get_slide_collision(int index) const { return slides_.at(static_cast<size_t>(index)); }
  bool is_on_wall() const { return !slides_.empty(); }

  // The gap kept between this body and what it stops at (default 0.08 px).
  void set_safe_margin(double margin) { margin_ = margin > 0.0 ? margin : 0.0; }
  double get_safe_margin() const { return margin_; }

  // Places the body (global position) without any collision; the space sees it at once.
  void teleport(Vector2 global_position);

 private:
  std::vector<KinematicCollision2D> slides_;
  double margin_ = 0.08;
};

}  // namespace engine
