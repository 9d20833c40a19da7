#pragma once

#include "engine/core/math.h"
#include "engine/scene/node.h"

namespace engine {

// Anything drawn on the canvas: visibility, tint and draw order.
class CanvasItem : public Node {
 public:
  using Node::Node;
  std::string get_class() const override { return "CanvasItem"; }

  void set_visible(bool visible);
  bool is_visible() const { return visible_; }
  // Visible itself and through every canvas-item ancestor.
  bool is_visible_in_tree() const;
  void show() { set_visible(true); }
  void hide() { set_visible(false); }

  // Tints this item and its children.
  void set_modulate(Color c) { modulate_ = c; }
  Color get_modulate() const { return modulate_; }
  // Tints this item only.
  void set_self_modulate(Color c) { self_modulate_ = c; }
  Color get_self_modulate() const { return self_modulate_; }

  void set_z_index(int z) { z_index_ = z; }
  int get_z_index() const { return z_index_; }
  void set_z_as_relative(bool relative) { z_relative_ = relative; }
  bool is_z_relative() const { return z_relative_; }
  // The z the item is drawn at: its own, added to its parent's when relative.
  int get_effective_z_index() const;

  // The transform from this item's space to the canvas (identity for non-spatial items).
  virtual Transform2D get_global_transform() const;

  // Asks for the custom draw callback to run again before the next frame is drawn.
  void update() { redraw_requested_ = true; }
  bool is_redraw_requested() const { return redraw_requested_; }
  void clear_redraw_request() { redraw_requested_ = false; }

  Signal<> visibility_changed;

 protected:
  const CanvasItem* parent_item() const;

 private:
  Color modulate_;
  Color self_modulate_;
  int z_index_ = 0;
  bool visible_ = true;
  bool z_relative_ = true;
  bool redraw_requested_ = true;
};

}  // namespace engine
