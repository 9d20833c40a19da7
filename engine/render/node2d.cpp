#include "engine/render/node2d.h"

namespace engine {

void Node2D::set_transform(const Transform2D& t) {
  position_ = t.origin;
  rotation_ = t.get_rotation();
  scale_ = t.get_scale();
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
  position_ = parent ? parent->get_global_transform().affine_inverse().xform(p) : p;
}

void Node2D::set_global_rotation(double radians) {
  const CanvasItem* parent = parent_item();
  rotation_ = parent ? radians - parent->get_global_transform().get_rotation() : radians;
}

void Node2D::look_at(Vector2 global_point) {
  rotate((global_point - get_global_position()).angle() - get_global_rotation());
}

}  // namespace engine
