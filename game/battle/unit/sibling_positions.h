#pragma once

#include "engine/render/canvas_item.h"
#include "engine/render/node2d.h"

namespace sandtable {

// Global positions of nodes that mostly share one parent, the parent's global transform read
// once: the very values get_global_position() gives, cheaper in a loop over a crowd.
class SiblingPositions {
 public:
  engine::Vector2 of(const engine::Node2D& node) {
    const engine::Node* parent = node.get_parent();
    if (parent != parent_ || !read_) {
      parent_ = parent;
      read_ = true;
      const engine::CanvasItem* item = item_of(parent);
      has_item_ = item != nullptr;
      parent_xf_ = item ? item->get_global_transform() : engine::Transform2D();
    }
    const engine::Vector2 local = node.get_transform().origin;
    return has_item_ ? parent_xf_.xform(local) : local;
  }
  // Whether the last node's parent neither turns nor scales what it holds.
  bool is_parent_upright() const { return is_upright(parent_xf_); }
  // The same of any parent.
  static bool is_upright_parent(const engine::Node* parent) {
    const engine::CanvasItem* item = item_of(parent);
    return !item || is_upright(item->get_global_transform());
  }

  static bool is_upright(const engine::Transform2D& xf) {
    return xf.x == engine::Vector2(1.0, 0.0) && xf.y == engine::Vector2(0.0, 1.0);
  }

 private:
  static const engine::CanvasItem* item_of(const engine::Node* parent) {
    return parent && parent->get_canvas_kind() == engine::CanvasKind::ITEM ? static_cast<const engine::CanvasItem*>(parent)
                                                                         : nullptr;
  }

  const engine::Node* parent_ = nullptr;
  bool read_ = false;
  bool has_item_ = false;
  engine::Transform2D parent_xf_;
};

}  // namespace sandtable
