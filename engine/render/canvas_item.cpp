/*
 * Records what an item draws, caches the box its subtree covers, and answers for its visibility, z
 * and transforms through its ancestors. A change marks the bounds dirty up through the enclosing
 * items; the next request for them refreshes the drawings and merges the children's boxes. The
 * draw calls reach the draw list only while refresh_drawing() runs _draw(). For the mouse, the
 * canvas transform and then the item's global one are undone in turn.
 */
#include "engine/render/canvas_item.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/camera2d.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/light2d.h"
#include "engine/render/texture.h"

namespace engine {

namespace {

// Whether canvas items lie below a node that is none: they draw apart from the item above it.
bool holds_canvas_items(const Node& node) {
  // Searches the whole subtree; a canvas layer counts as well as an item.
  for (int i = 0; i < node.get_child_count(); ++i) {
    const Node& child = *node.get_child(i);
    if (child.get_canvas_kind() != CanvasKind::NONE || holds_canvas_items(child)) return true;
  }
  return false;
}

}  // namespace

void CanvasItem::set_visible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  // Only the items above are affected: their boxes leave out hidden children, while this item's
  // own box does not depend on its flag.
  invalidate_parent_bounds();
  visibility_changed.emit();
}

// Looks at the direct parent only, so a plain node in between cuts the chain that visibility, z
// and transforms follow. enclosing_item() passes through such nodes.
const CanvasItem* CanvasItem::parent_item() const {
  const Node* parent = get_parent();
  return parent && parent->get_canvas_kind() == CanvasKind::ITEM ? static_cast<const CanvasItem*>(parent) : nullptr;
}

CanvasItem* CanvasItem::enclosing_item() const {
  for (Node* n = get_parent(); n; n = n->get_parent()) {
    if (n->get_canvas_kind() == CanvasKind::ITEM) return static_cast<CanvasItem*>(n);
    // An item with a layer below it already counts as reaching everywhere, so changes inside the
    // layer need not reach it.
    if (n->get_canvas_kind() == CanvasKind::LAYER) return nullptr;
  }
  return nullptr;
}

void CanvasItem::invalidate_bounds() {
  // A dirty item's enclosing items are dirty already.
  for (CanvasItem* item = this; item && !item->bounds_dirty_; item = item->enclosing_item()) {
    item->bounds_dirty_ = true;
  }
}

void CanvasItem::invalidate_parent_bounds() {
  if (CanvasItem* above = enclosing_item()) above->invalidate_bounds();
}

CanvasBounds CanvasItem::own_bounds() const {
  // A tint of the whole layer shows wherever the view is, so no box may cull it.
  if (canvas_role() == CanvasRole::CANVAS_MODULATE) return CanvasBounds::everywhere();
  CanvasBounds bounds = draw_bounds_;
  if (canvas_role() == CanvasRole::LIGHT) {
    const auto* light = static_cast<const Light2D*>(this);
    if (light->is_enabled()) bounds.add(light->get_light_rect());
  }
  return bounds;
}

const CanvasBounds& CanvasItem::work_out_subtree_bounds() {
  // Must come first: own_bounds() reads the draw bounds that this brings up to date.
  refresh_drawing();
  CanvasBounds bounds = own_bounds();
  // Light settings change unseen, and so do the transforms of untracked children.
  bool keeps = canvas_role() != CanvasRole::LIGHT;
  for (int i = 0; i < get_child_count(); ++i) {
    Node* child = get_child(i);
    if (child->get_canvas_kind() != CanvasKind::ITEM) {
      if (child->get_canvas_kind() == CanvasKind::LAYER || holds_canvas_items(*child)) {
        // Later children cannot narrow this again, as adding to everywhere leaves it so.
        bounds = CanvasBounds::everywhere();
      }
      continue;
    }
    auto* item = static_cast<CanvasItem*>(child);
    // Skipping a hidden child does not stop the result being kept, since showing it marks this
    // item dirty.
    if (!item->visible_) continue;
    if (!item->has_cheap_subtree_bounds()) {
      bounds = CanvasBounds::everywhere();
      // Stays dirty so that the child is asked again next time. One with 65 children and unknown
      // bounds is over the limit now, but may become cheap later.
      keeps = false;
      continue;
    }
    bounds.add(item->get_subtree_bounds(), item->get_transform());
    // Read after get_subtree_bounds(), which settles the child's flag. A child that stays dirty
    // must keep this item dirty too: invalidate_bounds() stops at the first dirty item, so a clean
    // parent above it would miss later changes.
    keeps = keeps && item->has_tracked_transform() && !item->bounds_dirty_;
  }
  subtree_bounds_ = bounds;
  bounds_dirty_ = !keeps;
  return subtree_bounds_;
}

bool CanvasItem::is_visible_in_tree() const {
  // One hidden ancestor is enough. The walk ends at the first parent that is not a canvas item.
  for (const CanvasItem* item = this; item; item = item->parent_item()) {
    if (!item->visible_) return false;
  }
  return true;
}

int CanvasItem::get_effective_z_index() const {
  const CanvasItem* parent = parent_item();
  // A relative z of 2 under a parent drawn at 5 gives 7; when not relative, it stays 2 whatever
  // the parent has.
  return (z_relative_ && parent) ? parent->get_effective_z_index() + z_index_ : z_index_;
}

Transform2D CanvasItem::get_global_transform() const {
  const CanvasItem* parent = parent_item();
  // The parent's transform stands on the left, so a point passes through this item's transform
  // first.
  return parent ? parent->get_global_transform() * get_transform() : get_transform();
}

void CanvasItem::refresh_drawing() {
  if (!redraw_requested_) return;
  // Cleared before _draw(), so an update() called from inside it asks for another drawing next
  // time.
  redraw_requested_ = false;
  draw_list_.clear();
  in_draw_ = true;
  _draw();
  in_draw_ = false;
  // Taken once the recording is complete; the subtree bounds build on it.
  draw_bounds_ = CanvasBounds::of(draw_list_);
}

// Gates the draw calls: outside _draw() it returns null after printing an error, and the callers
// then record nothing.
DrawList* CanvasItem::recording_list() {
  if (in_draw_) return &draw_list_;
  print_error(get_name(), ": draw calls work only inside _draw(); call update() to redraw");
  return nullptr;
}

void CanvasItem::draw_line(Vector2 from, Vector2 to, Color color, double width) {
  if (DrawList* list = recording_list()) list->add_line(from, to, color, width);
}

void CanvasItem::draw_polyline(std::span<const Vector2> points, Color color, double width,
                               std::shared_ptr<Texture> texture) {
  if (DrawList* list = recording_list()) list->add_polyline(points, color, width, false, std::move(texture));
}

void CanvasItem::draw_rect(const Rect2& rect, Color color, bool filled, double width) {
  if (DrawList* list = recording_list()) list->add_rect(rect, color, filled, width);
}

void CanvasItem::draw_circle(Vector2 center, double radius, Color color, bool filled, double width) {
  if (DrawList* list = recording_list()) list->add_circle(center, radius, color, filled, width);
}

void CanvasItem::draw_colored_polygon(std::span<const Vector2> points, Color color) {
  // A span of one colour over the local parameter, which lives until the call returns.
  if (DrawList* list = recording_list()) list->add_polygon(points, std::span<const Color>(&color, 1));
}

void CanvasItem::draw_polygon(std::span<const Vector2> points, std::span<const Color> colors) {
  if (DrawList* list = recording_list()) list->add_polygon(points, colors);
}

void CanvasItem::draw_texture(std::shared_ptr<Texture> texture, Vector2 position, Color modulate) {
  if (!texture) return;
  // Read before the pointer is moved from in the next statement, which may leave it empty.
  const Vector2 size = texture->get_size();
  draw_texture_rect_region(std::move(texture), {position, size}, {{}, size}, modulate);
}

void CanvasItem::draw_texture_rect(std::shared_ptr<Texture> texture, const Rect2& rect, Color modulate) {
  if (!texture) return;
  const Vector2 size = texture->get_size();
  draw_texture_rect_region(std::move(texture), rect, {{}, size}, modulate);
}

void CanvasItem::draw_texture_rect_region(std::shared_ptr<Texture> texture, const Rect2& rect, const Rect2& source,
                                          Color modulate, bool flip_h, bool flip_v) {
  if (DrawList* list = recording_list()) list->add_texture_rect(std::move(texture), source, rect, modulate, flip_h, flip_v);
}

void CanvasItem::draw_triangles(std::span<const Vertex> vertices, std::span<const int> indices,
                                std::shared_ptr<Texture> texture) {
  // Too few indices for one triangle. This comes before the recording check, so such a call prints
  // no error even outside _draw().
  if (indices.size() < 3) return;
  if (DrawList* list = recording_list()) {
    // Vertices and indices are copied, so the caller's arrays may go once this returns.
    list->add_mesh({{vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}, std::move(texture)});
  }
}

void CanvasItem::draw_string(std::shared_ptr<Font> font, Vector2 position, std::string_view text, Color color) {
  // The text is copied too, as a string_view owns nothing.
  if (DrawList* list = recording_list()) list->add_text(std::move(font), std::string(text), position, color);
}

CanvasLayer* CanvasItem::get_canvas_layer() const {
  for (Node* n = get_parent(); n; n = n->get_parent()) {
    if (n->get_canvas_kind() == CanvasKind::LAYER) return static_cast<CanvasLayer*>(n);
  }
  return nullptr;
}

Transform2D CanvasItem::get_canvas_transform() const {
  // A layer takes the place of the camera, so items inside it do not move with the view. In the
  // world without a current camera, canvas and screen coordinates are the same.
  if (const CanvasLayer* layer = get_canvas_layer()) return layer->get_transform();
  const Camera2D* camera = Camera2D::get_current(get_tree());
  return camera ? camera->get_canvas_transform() : Transform2D();
}

Vector2 CanvasItem::get_global_mouse_position() const {
  // Undoes the camera or layer: at a camera zoom of 2, a pointer 10 pixels right of the screen
  // centre is 20 units right of the camera's centre.
  return get_canvas_transform().affine_inverse().xform(Input::get_mouse_position());
}

Vector2 CanvasItem::get_local_mouse_position() const {
  // The second step, from the canvas into this item's space, so the item's own position, rotation
  // and scale are taken out as well.
  return get_global_transform().affine_inverse().xform(get_global_mouse_position());
}

}  // namespace engine
