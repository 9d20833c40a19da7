/*
 * Registers bodies and areas with the physics space of their tree and forwards later changes to
 * it. Entering the tree gives an object its space_ and slot_, which the other methods use together
 * as its handle; leaving clears both, and with a null space_ a setter changes local state alone.
 * Kinematic bodies move through the space's body_move, one leg per call. An area's switches go
 * through call_unlocked, so a change made during a physics callback waits until the callbacks are
 * done, while its overlap queries read the space directly.
 */
#include "engine/physics/collision_object_2d.h"

#include <algorithm>

#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/physics/physics_space.h"
#include "engine/scene/engine_settings.h"

namespace engine {

namespace {
// Returns bits with one bit set or cleared: bit 5 set on the value 1 gives 33. A bit outside 0 to
// 31 leaves the value as it was, since shifting by 32 or more is undefined.
uint32_t with_bit(uint32_t bits, int bit, bool value) {
  if (bit < 0 || bit > 31) return bits;
  const uint32_t m = 1u << bit;
  return value ? (bits | m) : (bits & ~m);
}
bool has_bit(uint32_t bits, int bit) { return bit >= 0 && bit <= 31 && (bits & (1u << bit)) != 0; }
}  // namespace

// ---------------------------------------------------------------------------------------------
// CollisionObject2D

CollisionObject2D::CollisionObject2D(ObjectKind kind, std::string name) : Node2D(std::move(name)), kind_(kind) {
  tree_entered.connect([this] { join_space(); });
  tree_exiting.connect([this] { leave_space(); });
}

CollisionObject2D::~CollisionObject2D() {
  leave_space();
  // The shape nodes may be destroyed after this object, and their detach would then call into it.
  // The pointer is cleared directly, because detach would erase from owners_ during this loop.
  for (ShapeOwner2D* owner : owners_) owner->object_ = nullptr;
}

void CollisionObject2D::join_space() {
  if (space_) return;
  PhysicsSpace* space = PhysicsSpace::of(*this);
  if (!space) return;
  space_ = space;
  const auto kind = kind_ == ObjectKind::AREA        ? PhysicsSpace::Kind::AREA
                    : kind_ == ObjectKind::KINEMATIC ? PhysicsSpace::Kind::KINEMATIC
                                                     : PhysicsSpace::Kind::STATIC;
  slot_ = space->add_object(this, kind);
}

void CollisionObject2D::leave_space() {
  if (!space_) return;
  PhysicsSpace* space = space_;
  const int slot = slot_;
  // space_ and slot_ stay set until the space has let go of the object, so code that runs during
  // the removal still finds them valid.
  space->remove_object(slot);
  space_ = nullptr;
  slot_ = -1;
}

void CollisionObject2D::set_collision_layer(uint32_t layer) {
  layer_ = layer;
  if (space_) space_->object_params_changed(slot_);
}

void CollisionObject2D::set_collision_mask(uint32_t mask) {
  mask_ = mask;
  if (space_) space_->object_params_changed(slot_);
}

void CollisionObject2D::set_collision_layer_bit(int bit, bool value) {
  set_collision_layer(with_bit(layer_, bit, value));
}
bool CollisionObject2D::get_collision_layer_bit(int bit) const { return has_bit(layer_, bit); }
void CollisionObject2D::set_collision_mask_bit(int bit, bool value) { set_collision_mask(with_bit(mask_, bit, value)); }
bool CollisionObject2D::get_collision_mask_bit(int bit) const { return has_bit(mask_, bit); }

ShapeOwner2D* CollisionObject2D::get_shape_owner(int index) const {
  return index >= 0 && index < static_cast<int>(owners_.size()) ? owners_[static_cast<size_t>(index)] : nullptr;
}

void CollisionObject2D::params_changed() {
  if (space_) space_->object_params_changed(slot_);
}

void CollisionObject2D::transform_stamped() {
  if (space_) space_->object_moved(slot_);
}

void CollisionObject2D::force_update_transform() {
  if (space_) space_->resync_object(slot_);
}

void CollisionObject2D::add_shape_owner(ShapeOwner2D* owner) {
  if (std::find(owners_.begin(), owners_.end(), owner) != owners_.end()) return;
  owners_.push_back(owner);
  if (space_) space_->object_shapes_changed(slot_);
}

void CollisionObject2D::remove_shape_owner(ShapeOwner2D* owner) {
  auto it = std::find(owners_.begin(), owners_.end(), owner);
  if (it == owners_.end()) return;
  // Owners behind the erased one move down by one, so shape indices from earlier queries no longer
  // match; the space is told to read the shapes again.
  owners_.erase(it);
  if (space_) space_->object_shapes_changed(slot_);
}

// ---------------------------------------------------------------------------------------------
// Bodies

void PhysicsBody2D::add_collision_exception_with(const CollisionObject2D* other) {
  if (!other) return;
  // The exception is kept as an instance id, not a pointer, so it cannot dangle when the other
  // object is deleted. It is entered on this body alone.
  const uint64_t id = other->get_instance_id();
  if (!has_collision_exception_with(id)) exceptions_.push_back(id);
  params_changed();
}

void PhysicsBody2D::remove_collision_exception_with(const CollisionObject2D* other) {
  if (other) std::erase(exceptions_, other->get_instance_id());
  params_changed();
}

bool PhysicsBody2D::has_collision_exception_with(uint64_t id) const {
  return std::find(exceptions_.begin(), exceptions_.end(), id) != exceptions_.end();
}

// Moves by velocity times one scaled physics step, and on each hit continues with the leftover
// motion turned along the surface. It returns the velocity turned the same way, and slides_ holds
// the hits of the latest call. After max_slides hits the rest of the motion is dropped. Outside a
// space nothing can be hit, so the whole motion is applied.
Vector2 KinematicBody2D::move_and_slide(Vector2 velocity, int max_slides) {
  slides_.clear();
  const double delta = Engine::kPhysicsStep * Engine::get_time_scale();
  Vector2 motion = velocity * delta;
  if (!space_) {
    set_global_position(get_global_position() + motion);
    return velocity;
  }
  PhysicsSpace::SlideLegs legs;
  for (int i = 0; i < max_slides; ++i) {
    // The squared length is compared, so this stops at a leftover motion of 1e-9 or less.
    if (motion.length_squared() <= 1e-18) break;
    KinematicCollision2D collision;
    if (!space_->body_move(slot_, motion, margin_, false, &collision, &legs)) break;
    // The normal and the remainder must be read before the collision is moved into slides_.
    const Vector2 n = collision.normal;
    motion = collision.remainder.slide(n);
    velocity = velocity.slide(n);
    slides_.push_back(std::move(collision));
  }
  return velocity;
}

std::optional<KinematicCollision2D> KinematicBody2D::move_and_collide(Vector2 motion, bool test_only) {
  if (!space_) {
    if (!test_only) set_global_position(get_global_position() + motion);
    return std::nullopt;
  }
  KinematicCollision2D collision;
  if (!space_->body_move(slot_, motion, margin_, test_only, &collision)) return std::nullopt;
  return collision;
}

bool KinematicBody2D::test_move(Vector2 motion) { return move_and_collide(motion, true).has_value(); }

void KinematicBody2D::teleport(Vector2 global_position) {
  set_global_position(global_position);
  // The space would otherwise read the new position only at its next sync; a query right after the
  // teleport must already see it.
  force_update_transform();
}

// ---------------------------------------------------------------------------------------------
// Area2D

void Area2D::set_monitoring(bool monitoring) {
  if (monitoring == monitoring_) return;
  PhysicsSpace* space = get_space();
  auto apply = [this, monitoring] {
    // This may run later than the call that made it, so the flag is compared again and the space
    // is looked up anew: the area may have left it meanwhile.
    if (monitoring_ == monitoring) return;
    monitoring_ = monitoring;
    if (PhysicsSpace* s = get_space()) {
      s->object_params_changed(slot_);
      if (!monitoring) s->area_monitoring_off(slot_);
    }
  };
  if (space) {
    space->call_unlocked(*this, apply);
  } else {
    apply();
  }
}

void Area2D::set_monitorable(bool monitorable) {
  if (monitorable == monitorable_) return;
  PhysicsSpace* space = get_space();
  auto apply = [this, monitorable] {
    monitorable_ = monitorable;
    if (PhysicsSpace* s = get_space()) s->object_params_changed(slot_);
  };
  if (space) {
    space->call_unlocked(*this, apply);
  } else {
    apply();
  }
}

std::vector<PhysicsBody2D*> Area2D::get_overlapping_bodies() const {
  std::vector<PhysicsBody2D*> out;
  if (!get_space()) return out;
  // The flag true asks for bodies and false for areas; the unchecked casts here and in
  // get_overlapping_areas rely on that split.
  for (CollisionObject2D* o : get_space()->overlaps_of(slot_, true)) out.push_back(static_cast<PhysicsBody2D*>(o));
  return out;
}

std::vector<Area2D*> Area2D::get_overlapping_areas() const {
  std::vector<Area2D*> out;
  if (!get_space()) return out;
  for (CollisionObject2D* o : get_space()->overlaps_of(slot_, false)) out.push_back(static_cast<Area2D*>(o));
  return out;
}

bool Area2D::overlaps_body(const Object* body) const {
  // The cast yields null for a null pointer as well as for an object that is no body, so both
  // answer false.
  return get_space() && dynamic_cast<const PhysicsBody2D*>(body) && get_space()->overlaps_object(slot_, body);
}

bool Area2D::overlaps_area(const Object* area) const {
  return get_space() && dynamic_cast<const Area2D*>(area) && get_space()->overlaps_object(slot_, area);
}

}  // namespace engine
