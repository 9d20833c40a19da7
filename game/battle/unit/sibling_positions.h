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
      const auto* item = parent && parent->get_canvas_kind() == engine::CanvasKind::ITEM
                             ? static_cast<const engine::CanvasItem*>(parent)
                             : nullptr;
      has_item_ = item != nullptr;
      if (item) parent_xf_ = item->get_global_transform();
    }
    const engine::Vector2 local = node.get_transform().origin;
    return has_item_ ? parent_xf_.xform(local) : local;
  }

 private:
  const engine::Node* parent_ = nullptr;
  bool read_ = false;
  bool has_item_ = false;
  engine::Transform2D parent_xf_;
};

}  // namespace sandtable
