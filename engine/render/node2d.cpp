/*
 * Converts between local and global transforms and tracks their changes by stamps. Global setters
 * bring the value into the parent's space and then use the local setters, which do the stamping.
 */
#include "engine/render/node2d.h"

#include <algorithm>

namespace engine {

Node2D::Node2D(std::string name) : CanvasItem(std::move(name)) {
  stamp();
  // Entering a tree can change the global transform without a setter running, so it needs a new
  // stamp too.
  tree_entered.connect([this] { stamp(); });
}

// The matrix is rebuilt from the three parts, so skew in `t` is not kept.
void Node2D::set_transform(const Transform2D& t) {
  position_ = t.origin;
  rotation_ = t.get_rotation();
  scale_ = t.get_scale();
  rebuild_transform();
}

Transform2D Node2D::get_global_transform() const {
  const CanvasItem* parent = parent_item();
  return parent ? parent->get_global_transform() * get_transform() : get_transform();
}

void Node2D::set_global_transform(const Transform2D& t) {
  const CanvasItem* parent = parent_item();
  set_transform(parent ? parent->get_global_transform().affine_inverse() * t : t);
}

void Node2D::set_global_position(Vector2 p) {
  const CanvasItem* parent = parent_item();
  set_position(parent ? parent->get_global_transform().affine_inverse().xform(p) : p);
}

void Node2D::set_global_rotation(double radians) {
  const CanvasItem* parent = parent_item();
  set_rotation(parent ? radians - parent->get_global_transform().get_rotation() : radians);
}

void Node2D::look_at(Vector2 global_point) {
  // Adds only the missing angle: facing 0.5 with the point at 2.0 turns by 1.5.
  rotate((global_point - get_global_position()).angle() - get_global_rotation());
}

uint64_t Node2D::get_global_transform_stamp() const {
  // While the clock stands still, no Node2D was stamped and the kept answer holds.
  if (global_stamp_clock_ == clock_) return global_stamp_;
  uint64_t newest = stamp_;
  if (const Node2D* parent2d = parent_node_2d()) {
    newest = std::max(newest, parent2d->get_global_transform_stamp());
  } else if (parent_item()) {
    // As the largest value, kUnstamped also wins the std::max in Node2D descendants.
    newest = kUnstamped;
  }
  global_stamp_ = newest;
  global_stamp_clock_ = clock_;
  return newest;
}

}  // namespace engine
