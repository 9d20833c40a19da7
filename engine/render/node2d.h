#pragma once

#include <cstdint>

#include "engine/render/canvas_item.h"

namespace engine {

// A canvas item with a position, rotation and scale relative to its parent.
//
// Transform stamps let a reader of many transforms (the physics space) skip those that did
// not move: every setter, and entering a tree (under a new parent, perhaps), gives the node
// a fresh stamp from one clock shared by all nodes, so a stamp only grows.
class Node2D : public CanvasItem {
 public:
  Node2D() : Node2D("Node2D") {}
  explicit Node2D(std::string name);
  std::string get_class() const override { return "Node2D"; }

  void set_position(Vector2 p) {
    position_ = p;
    xform_.origin = p;
    stamp();
  }
  Vector2 get_position() const { return position_; }
  void set_rotation(double radians) {
    rotation_ = radians;
    rebuild_transform();
  }
  double get_rotation() const { return rotation_; }
  void set_rotation_degrees(double degrees) { set_rotation(deg2rad(degrees)); }
  double get_rotation_degrees() const { return rad2deg(rotation_); }
  void set_scale(Vector2 s) {
    scale_ = s;
    rebuild_transform();
  }
  Vector2 get_scale() const { return scale_; }
  void translate(Vector2 offset) { set_position(position_ + offset); }
  void rotate(double radians) { set_rotation(rotation_ + radians); }

  // Final, so that every change of it is stamped and reaches the bounds kept for culling.
  Transform2D get_transform() const final { return xform_; }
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

  // The stamp of the last change of this node's own transform.
  uint64_t get_transform_stamp() const { return stamp_; }
  // The newest stamp of this node and its Node2D ancestors: unchanged means the global
  // transform is unchanged. kUnstamped when a canvas item of another kind (a Control), whose
  // moves are not stamped, is among the ancestors. Siblings share their parent's answer
  // while no transform changes in between, so a pass over many nodes walks up once.
  uint64_t get_global_transform_stamp() const;
  const Node2D* as_node_2d() const override { return this; }
  static constexpr uint64_t kUnstamped = UINT64_MAX;
  // The newest stamp given to any node: unchanged means no Node2D transform was set.
  static uint64_t get_transform_clock() { return clock_; }

 protected:
  bool has_tracked_transform() const override { return true; }
  // Told whenever the node's own transform gets a new stamp.
  virtual void transform_stamped() {}

 private:
  void stamp() {
    stamp_ = ++clock_;
    invalidate_parent_bounds();
    transform_stamped();
  }
  void rebuild_transform() {
    xform_ = Transform2D::from_parts(position_, rotation_, scale_);
    stamp();
  }

  static inline uint64_t clock_ = 0;
  Vector2 position_;
  double rotation_ = 0.0;
  Vector2 scale_{1.0, 1.0};
  Transform2D xform_;  // of the parts above, read far more often than set
  uint64_t stamp_ = 0;
  mutable uint64_t global_stamp_ = 0;
  mutable uint64_t global_stamp_clock_ = 0;  // clock_ when global_stamp_ was worked out
};

}  // namespace engine
