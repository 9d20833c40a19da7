#pragma once

#include "engine/render/canvas_item.h"

namespace engine {

// A canvas item with a position, rotation and scale relative to its parent.
class Node2D : public CanvasItem {
 public:
  using CanvasItem::CanvasItem;
  Node2D() : CanvasItem("Node2D") {}
  std::string get_class() const override { return "Node2D"; }

  void set_position(Vector2 p) { position_ = p; }
  Vector2 get_position() const { return position_; }
  void set_rotation(double radians) { rotation_ = radians; }
  double get_rotation() const { return rotation_; }
  void set_rotation_degrees(double degrees) { rotation_ = deg2rad(degrees); }
  double get_rotation_degrees() const { return rad2deg(rotation_); }
  void set_scale(Vector2 s) { scale_ = s; }
  Vector2 get_scale() const { return scale_; }
  void translate(Vector2 offset) { position_ += offset; }
  void rotate(double radians) { rotation_ += radians; }

  Transform2D get_transform() const override { return Transform2D::from_parts(position_, rotation_, scale_); }
  void set_transform(const Transform2D& t);
  Transform2D get_global_transform() const override;
  void set_global_transform(const Transform2D& t);
  Vector2 get_global_position() const { return get_global_transform().origin; }
  void set_global_position(Vector2 p);
  double get_global_rotation() const { return get_global_transform().get_rotation(); }
  void set_global_rotation(double radians);

  Vector2 to_local(Vector2 global_point) const { return get_global_transform().affine_inverse().xform(global_point); }
  Vector2 to_global(Vector2 local_point) const { return get_global_transform().xform(local_point); }
  // Turns the item so that its +x axis points at the global point.
  void look_at(Vector2 global_point);

 private:
  Vector2 position_;
  double rotation_ = 0.0;
  Vector2 scale_{1.0, 1.0};
};

}  // namespace engine
