/*
 * Ties shape nodes to their parent body or area and turns their shapes into the convex cores that
 * the space collides. A node attaches on entering the tree, and from then on its changes reach the
 * space through that parent. Geometry changes raise a version number before they ask for a resync,
 * so that the space can tell that the cores differ. Polygons are cut into cores once, when they
 * are set, and then copied out on request.
 */
#include "engine/physics/collision_shape_2d.h"

#include "engine/physics/collision_object_2d.h"
#include "engine/physics/geometry_2d.h"
#include "engine/physics/physics_space.h"

namespace engine {

ShapeOwner2D::ShapeOwner2D(std::string name) : Node2D(std::move(name)) {
  tree_entered.connect([this] { attach(); });
  tree_exiting.connect([this] { detach(); });
}

ShapeOwner2D::~ShapeOwner2D() { detach(); }

void ShapeOwner2D::attach() {
  if (object_) return;
  auto* parent = dynamic_cast<CollisionObject2D*>(get_parent());
  if (!parent) return;
  object_ = parent;
  parent->add_shape_owner(this);
}

void ShapeOwner2D::detach() {
  if (!object_) return;
  CollisionObject2D* parent = object_;
  // Cleared before the call, so a detach that happens during or after the removal finds nothing
  // left to do.
  object_ = nullptr;
  parent->remove_shape_owner(this);
}

void ShapeOwner2D::transform_stamped() {
  if (object_ && object_->space_) object_->space_->owner_moved(object_->slot_);
}

void ShapeOwner2D::set_disabled(bool disabled) {
  if (disabled == disabled_) return;
  PhysicsSpace* space = object_ ? object_->get_space() : nullptr;
  // The change may be applied after the node has left its parent, so object_ and its space are
  // looked up again here.
  auto apply = [this, disabled] {
    disabled_ = disabled;
    if (object_ && object_->get_space()) object_->get_space()->resync_object(object_->slot_);
  };
  if (space) {
    space->call_unlocked(*this, apply);
  } else {
    disabled_ = disabled;
  }
}

void CollisionShape2D::set_shape(std::shared_ptr<Shape2D> shape) {
  shape_ = std::move(shape);
  ++serial_;
  // The object's space reads the new shape at once; no other space knew this owner's.
  if (CollisionObject2D* o = get_collision_object()) o->force_update_transform();
}

void CollisionShape2D::get_local_cores(std::vector<physics_detail::Core>& out) const {
  out.clear();
  if (!shape_) return;
  physics_detail::Core core;
  shape_->note_read();
  shape_->get_core(core.points, core.radius);
  if (!core.points.empty()) out.push_back(std::move(core));
}

uint64_t CollisionShape2D::get_geometry_version() const {
  // The serial sits above bit 40 and the shape's own version below it. Swapping in another shape
  // thus changes the number even if both shapes have version 5: serial 1 gives 2^40 + 5, serial 2
  // gives 2^41 + 5.
  return (serial_ << 40) + (shape_ ? shape_->get_version() : 0);
}

void CollisionPolygon2D::set_polygon(std::vector<Vector2> polygon) {
  polygon_ = std::move(polygon);
  rebuild();
}

void CollisionPolygon2D::set_build_mode(BuildMode mode) {
  if (mode == mode_) return;
  mode_ = mode;
  rebuild();
}

void CollisionPolygon2D::rebuild() {
  cores_.clear();
  if (mode_ == BuildMode::SOLIDS) {
    for (auto& piece : Geometry2D::decompose_polygon_in_convex(polygon_)) {
      physics_detail::Core core;
      core.points = std::move(piece);
      cores_.push_back(std::move(core));
    }
  } else {
    const size_t n = polygon_.size();
    for (size_t i = 0; n >= 2 && i < n; ++i) {
      // With two points the closing edge would be the first one again, backwards. Three points
      // give three segments.
      if (n == 2 && i == 1) break;
      const Vector2 a = polygon_[i], b = polygon_[(i + 1) % n];
      if (a == b) continue;
      physics_detail::Core core;
      core.points = {a, b};
      cores_.push_back(std::move(core));
    }
  }
  ++version_;
  if (CollisionObject2D* o = get_collision_object()) o->force_update_transform();
}

void CollisionPolygon2D::get_local_cores(std::vector<physics_detail::Core>& out) const { out = cores_; }

}  // namespace engine
