#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/canvas_bounds.h"
#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

namespace engine {

class CanvasLayer;
class Font;
class Node2D;
class Texture;

// Anything drawn on the canvas: visibility, tint and draw order.
//
// Drawing: a subclass overrides _draw() and calls the draw_* functions from it. What they
// record is kept and drawn every frame, moved by the item's global transform and tinted by
// its modulate, until update() asks for a new drawing. The drawing pass draws canvas
// layers in layer order (the world, with the current camera, is layer 0), and inside a
// layer items by effective z index, then in tree order, parents before children. Items
// whose drawing (with their descendants') lies outside the view are left out.
class CanvasItem : public Node {
 public:
  CanvasItem() { set_canvas_kind(CanvasKind::ITEM); }
  explicit CanvasItem(std::string name) : Node(std::move(name)) { set_canvas_kind(CanvasKind::ITEM); }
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

  // The transform from this item's space to its parent item's (identity for non-spatial items).
  virtual Transform2D get_transform() const { return Transform2D(); }
  // The transform from this item's space to the canvas (identity for non-spatial items).
  virtual Transform2D get_global_transform() const;

  // Drawing callback; see the class comment.
  virtual void _draw() {}
  // Asks for the custom draw callback to run again before the next frame is drawn.
  void update() {
    redraw_requested_ = true;
    invalidate_bounds();
  }
  bool is_redraw_requested() const { return redraw_requested_; }
  void clear_redraw_request() { redraw_requested_ = false; }

  // Custom drawing, only from inside _draw(). Positions and sizes are in the item's space;
  // a width of 1 or less is one screen pixel.
  void draw_line(Vector2 from, Vector2 to, Color color, double width = 1.0);
  // A texture, if given, repeats along the line.
  void draw_polyline(std::span<const Vector2> points, Color color, double width = 1.0,
                     std::shared_ptr<Texture> texture = nullptr);
  void draw_rect(const Rect2& rect, Color color, bool filled = true, double width = 1.0);
  void draw_circle(Vector2 center, double radius, Color color, bool filled = true, double width = 1.0);
  void draw_colored_polygon(std::span<const Vector2> points, Color color);
  // One colour per point, blended across the polygon.
  void draw_polygon(std::span<const Vector2> points, std::span<const Color> colors);
  void draw_texture(std::shared_ptr<Texture> texture, Vector2 position, Color modulate = Color());
  void draw_texture_rect(std::shared_ptr<Texture> texture, const Rect2& rect, Color modulate = Color());
  // `source` is in texture pixels.
  void draw_texture_rect_region(std::shared_ptr<Texture> texture, const Rect2& rect, const Rect2& source,
                                Color modulate = Color(), bool flip_h = false, bool flip_v = false);
  // Triangles, three indices each; uvs run 0 to 1 across the texture, when there is one.
  void draw_triangles(std::span<const Vertex> vertices, std::span<const int> indices,
                      std::shared_ptr<Texture> texture = nullptr);
  // `position` is the top-left corner of the line box (see Font).
  void draw_string(std::shared_ptr<Font> font, Vector2 position, std::string_view text, Color color = Color());

  // The recorded drawing; the drawing pass calls refresh_drawing() first, which runs
  // _draw() when an update was asked for.
  const DrawList& get_draw_list() const { return draw_list_; }
  void refresh_drawing();
  // What the recorded drawing covers, in the item's space.
  const CanvasBounds& get_draw_bounds() const { return draw_bounds_; }
  // What the item and its visible descendants cover, in the item's space, after refreshing
  // their drawings. Worked out again only after something below changed: a transform, a
  // drawing, a visibility or a child.
  const CanvasBounds& get_subtree_bounds() { return bounds_dirty_ ? work_out_subtree_bounds() : subtree_bounds_; }
  // Whether get_subtree_bounds() is cheap: known, or the item has few children. A container
  // of many moving children is better looked at child by child, so it counts as reaching
  // everywhere inside the bounds of the items above it.
  bool has_cheap_subtree_bounds() const { return !bounds_dirty_ || get_child_count() <= kChildrenForBounds; }
  static constexpr int kChildrenForBounds = 64;

  // The nearest canvas layer above this item; null for the world.
  CanvasLayer* get_canvas_layer() const;
  // From canvas coordinates to the screen's design coordinates: the current camera for
  // the world, the layer's own transform inside a canvas layer.
  Transform2D get_canvas_transform() const;
  // The pointer in canvas coordinates and in this item's space.
  Vector2 get_global_mouse_position() const;
  Vector2 get_local_mouse_position() const;

  // The parent when it is a canvas item.
  const CanvasItem* parent_item() const;
  // The item as a Node2D, or null: asked for every parent on every transform read, where a
  // dynamic_cast would cost more than the read itself.
  virtual const Node2D* as_node_2d() const { return nullptr; }
  // The parent when it is a Node2D.
  const Node2D* parent_node_2d() const {
    const CanvasItem* parent = parent_item();
    return parent ? parent->as_node_2d() : nullptr;
  }

 protected:
  // A rectangle in the item's space that cuts its drawing and its descendants'; none by
  // default. The cut is the rectangle's bounding box on screen.
  virtual std::optional<Rect2> get_clip_rect() const { return std::nullopt; }

  // What the drawing pass does with an item besides drawing its own commands.
  enum class CanvasRole : uint8_t { ITEM, Y_SORT, LIGHT, CANVAS_MODULATE, SPRITE_STACK };
  virtual CanvasRole canvas_role() const { return CanvasRole::ITEM; }
  friend class CanvasRenderer;
  friend class SpriteStack;

  // True when every change of the item's transform reaches invalidate_parent_bounds() (a
  // Node2D's does); other items have their bounds worked out every frame.
  virtual bool has_tracked_transform() const { return false; }
  // The subtree bounds of this item and its ancestors need working out again.
  void invalidate_bounds();
  void invalidate_parent_bounds();
  void placed_in_tree() override { invalidate_parent_bounds(); }

 private:
  DrawList* recording_list();
  // The nearest canvas item above, through plain nodes but not through a canvas layer.
  CanvasItem* enclosing_item() const;
  // What the item covers itself, besides its draw list: a light's glow, a layer-wide tint.
  CanvasBounds own_bounds() const;
  const CanvasBounds& work_out_subtree_bounds();

  // The flags an update reads first: a sheet layer changing frame touches little else of the item.
  bool bounds_dirty_ = true;
  bool redraw_requested_ = true;
  bool visible_ = true;
  bool z_relative_ = true;
  bool in_draw_ = false;
  int z_index_ = 0;
  Color modulate_;
  Color self_modulate_;
  DrawList draw_list_;
  CanvasBounds draw_bounds_;
  CanvasBounds subtree_bounds_;

 public:
  Signal<> visibility_changed;
};

}  // namespace engine
