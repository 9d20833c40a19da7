/*
 * Ties a ray node to the physics space for as long as it is in the tree, and keeps the result of
 * its last cast. Entering the tree looks up the ancestors the ray depends on and registers it;
 * leaving the tree or destruction unregisters it. A cast turns the global transform into a
 * segment, asks the space for a hit with the mask and the exclude list, and stores the answer
 * through take_hit. `space_` doubles as the mark of being registered, so without it a forced
 * update does nothing.
 */
#include "engine/physics/ray_cast_2d.h"

#include <algorithm>

#include "engine/physics/collision_object_2d.h"
#include "engine/physics/physics_space.h"

namespace engine {

RayCast2D::RayCast2D() : RayCast2D("RayCast2D") {}

RayCast2D::RayCast2D(std::string name) : Node2D(std::move(name)) {
  tree_entered.connect([this] { join_space(); });
  tree_exiting.connect([this] { leave_space(); });
}

RayCast2D::~RayCast2D() { leave_space(); }

void RayCast2D::join_space() {
  if (space_) return;
  space_ = PhysicsSpace::of(*this);
  if (!space_) return;
  // Finds the nearest ancestor that is a collision object. This must come before rebuild_exclude,
  // which reads `parent_object_`.
  parent_object_.reset();
  for (Node* n = get_parent(); n; n = n->get_parent()) {
    if (auto* o = dynamic_cast<CollisionObject2D*>(n)) {
      parent_object_ = Ref<CollisionObject2D>(o);
      break;
    }
  }
  parent_item_ = parent_item();
  parent_node2d_ = parent_node_2d();
  grandparent_item_ = parent_node2d_ ? parent_node2d_->parent_item() : nullptr;
  rebuild_exclude();
  space_->add_ray_cast(this);
}

void RayCast2D::leave_space() {
  // Runs on leaving the tree and again from the destructor; the null check makes the second call
  // do nothing.
  if (!space_) return;
  space_->remove_ray_cast(this);
  space_ = nullptr;
}

void RayCast2D::set_collision_mask_bit(int bit, bool value) {
  // Shifting a 32-bit value by a negative count or by more than 31 is undefined, so such bits are
  // ignored.
  if (bit < 0 || bit > 31) return;
  mask_ = value ? (mask_ | (1u << bit)) : (mask_ & ~(1u << bit));
}

bool RayCast2D::get_collision_mask_bit(int bit) const { return bit >= 0 && bit <= 31 && (mask_ & (1u << bit)) != 0; }

void RayCast2D::add_exception(const CollisionObject2D* object) {
  if (!object) return;
  const uint64_t id = object->get_instance_id();
  // Each id is stored once, and as a number, so an exception doesn't keep its object alive.
  if (std::find(exceptions_.begin(), exceptions_.end(), id) == exceptions_.end()) exceptions_.push_back(id);
  rebuild_exclude();
}

void RayCast2D::remove_exception(const CollisionObject2D* object) {
  if (object) std::erase(exceptions_, object->get_instance_id());
  rebuild_exclude();
}

// Starts afresh from the exceptions and then adds the parent, so the parent's id never enters
// `exceptions_` and turning the parent's exclusion off can't lose an exception the caller added.
void RayCast2D::rebuild_exclude() {
  exclude_.assign(exceptions_.begin(), exceptions_.end());
  if (exclude_parent_) {
    if (CollisionObject2D* parent = parent_object_.get()) exclude_.push_back(parent->get_instance_id());
  }
}

void RayCast2D::force_raycast_update() {
  if (!space_) return;
  // The sync comes first, so the cast that follows runs against an up-to-date space.
  space_->ensure_synced();
  update(*space_, get_global_transform());
}

void RayCast2D::segment(const Transform2D& global, Vector2& from, Vector2& to) const {
  from = global.origin;
  // `cast_to_` goes through the whole transform, so the node's scale and rotation change the ray:
  // at (100, 0) with scale 2, a cast to (0, 50) ends at (100, 100).
  to = global.xform(cast_to_);
}

void RayCast2D::update(PhysicsSpace& space, const Transform2D& global) {
  Vector2 from, to;
  segment(global, from, to);
  RayResult2D hit;
  const bool colliding =
      space.ray_cast(space.serial_scratch(), from, to, mask_, bodies_, areas_, exclude_, false, &hit);
  take_hit(colliding, hit);
}

// A miss clears the collider and the shape but leaves the point and normal of the last hit, so
// callers should ask is_colliding before reading those.
void RayCast2D::take_hit(bool colliding, const RayResult2D& hit) {
  colliding_ = colliding;
  if (colliding_) {
    // The reference is made anew only when the collider differs, which spares that work while a
    // ray rests on one object.
    if (collider_.get() != hit.collider) collider_ = Ref<CollisionObject2D>(hit.collider);
    shape_ = hit.shape;
    point_ = hit.position;
    normal_ = hit.normal;
  } else {
    collider_.reset();
    shape_ = -1;
  }
}

}  // namespace engine
