#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/physics/collision_object_2d.h"

namespace engine {

class PhysicsBody2D;

// A region that reports the bodies and areas overlapping it. Overlaps are computed each
// physics step; the signals come then, and the overlap lists are those of the last step.
// Exit signals also come when the other side leaves the tree (at once, while it still
// exists), or at the next step when it is disabled or stops being monitorable. An area that
// leaves the tree or stops monitoring first reports exits for all it overlapped.
class Area2D : public CollisionObject2D {
 public:
  Area2D() : CollisionObject2D(ObjectKind::AREA, "Area2D") {}
  explicit Area2D(std::string name) : CollisionObject2D(ObjectKind::AREA, std::move(name)) {}
  std::string get_class() const override { return "Area2D"; }

  // Watches for overlaps (default on).
  void set_monitoring(bool monitoring);
  bool is_monitoring() const { return monitoring_; }
  // Can be seen by monitoring areas (default on).
  void set_monitorable(bool monitorable);
  bool is_monitorable() const { return monitorable_; }

  // In creation order.
  std::vector<PhysicsBody2D*> get_overlapping_bodies() const;
  std::vector<Area2D*> get_overlapping_areas() const;
  bool overlaps_body(const Object* body) const;
  bool overlaps_area(const Object* area) const;

  Signal<PhysicsBody2D*> body_entered;
  Signal<PhysicsBody2D*> body_exited;
  Signal<Area2D*> area_entered;
  Signal<Area2D*> area_exited;

 private:
  friend class PhysicsSpace;
  bool monitoring_ = true;
  bool monitorable_ = true;
};

}  // namespace engine
