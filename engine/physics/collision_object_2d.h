#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/node2d.h"

namespace engine {

class PhysicsSpace;
class ShapeOwner2D;

// Base of bodies and areas: collision layer and mask (32 bits each) and the shape nodes
// among its children. It joins the tree's physics space when it enters the tree and leaves it
// when it exits (through its own tree_entered and tree_exiting signals, so an override of
// _enter_tree or _exit_tree need not call up).
class CollisionObject2D : public Node2D {
 public:
  ~CollisionObject2D() override;
  std::string get_class() const override { return "CollisionObject2D"; }

  void set_collision_layer(uint32_t layer);
  uint32_t get_collision_layer() const { return layer_; }
  void set_collision_mask(uint32_t mask);
  uint32_t get_collision_mask() const { return mask_; }
  // Bits count from 0 (bit 5 is the value 32).
  void set_collision_layer_bit(int bit, bool value);
  bool get_collision_layer_bit(int bit) const;
  void set_collision_mask_bit(int bit, bool value);
  bool get_collision_mask_bit(int bit) const;

  // The shape nodes (CollisionShape2D, CollisionPolygon2D) that are direct children, in the
  // order they entered; a query result's `shape` indexes this list.
  int get_shape_owner_count() const { return static_cast<int>(owners_.size()); }
  ShapeOwner2D* get_shape_owner(int index) const;

  // The space it is in; null outside a tree.
  PhysicsSpace* get_space() const { return space_; }
  // Hands the current transform to the space now. Moving a node by set_position needs no
  // call: the space reads it before the next query or step; this is for a query at once.
  void force_update_transform();

 protected:
  enum class ObjectKind : uint8_t { STATIC, KINEMATIC, AREA };
  CollisionObject2D(ObjectKind kind, std::string name);
  // Tells the space that layer, mask or the like changed.
  void params_changed();
  // Tells the space that it moved, so that the next sync reads it.
  void transform_stamped() override;

 private:
  friend class PhysicsSpace;
  friend class ShapeOwner2D;
  friend class Area2D;
  friend class KinematicBody2D;
  void join_space();
  void leave_space();
  void add_shape_owner(ShapeOwner2D* owner);
  void remove_shape_owner(ShapeOwner2D* owner);

  ObjectKind kind_;
  uint32_t layer_ = 1;
  uint32_t mask_ = 1;
  PhysicsSpace* space_ = nullptr;
  int slot_ = -1;
  std::vector<ShapeOwner2D*> owners_;
};

}  // namespace engine
