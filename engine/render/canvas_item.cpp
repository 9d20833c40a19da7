#include "engine/render/canvas_item.h"

namespace engine {

void CanvasItem::set_visible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  visibility_changed.emit();
}

const CanvasItem* CanvasItem::parent_item() const { return dynamic_cast<const CanvasItem*>(get_parent()); }

bool CanvasItem::is_visible_in_tree() const {
  for (const CanvasItem* item = this; item; item = item->parent_item()) {
    if (!item->visible_) return false;
  }
  return true;
}

int CanvasItem::get_effective_z_index() const {
  const CanvasItem* parent = parent_item();
  return (z_relative_ && parent) ? parent->get_effective_z_index() + z_index_ : z_index_;
}

Transform2D CanvasItem::get_global_transform() const {
  const CanvasItem* parent = parent_item();
  return parent ? parent->get_global_transform() : Transform2D();
}

}  // namespace engine
