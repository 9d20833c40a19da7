#include "engine/render/canvas_item.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/camera2d.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/texture.h"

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
  return parent ? parent->get_global_transform() * get_transform() : get_transform();
}

void CanvasItem::refresh_drawing() {
  if (!redraw_requested_) return;
  redraw_requested_ = false;
  draw_list_.clear();
  in_draw_ = true;
  _draw();
  in_draw_ = false;
}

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
  if (DrawList* list = recording_list()) list->add_polygon(points, std::span<const Color>(&color, 1));
}

void CanvasItem::draw_polygon(std::span<const Vector2> points, std::span<const Color> colors) {
  if (DrawList* list = recording_list()) list->add_polygon(points, colors);
}

void CanvasItem::draw_texture(std::shared_ptr<Texture> texture, Vector2 position, Color modulate) {
  if (!texture) return;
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
  if (indices.size() < 3) return;
  if (DrawList* list = recording_list()) {
    list->add_mesh({{vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}, std::move(texture)});
  }
}

void CanvasItem::draw_string(std::shared_ptr<Font> font, Vector2 position, std::string_view text, Color color) {
  if (DrawList* list = recording_list()) list->add_text(std::move(font), std::string(text), position, color);
}

CanvasLayer* CanvasItem::get_canvas_layer() const {
  for (Node* n = get_parent(); n; n = n->get_parent()) {
    if (auto* layer = dynamic_cast<CanvasLayer*>(n)) return layer;
  }
  return nullptr;
}

Transform2D CanvasItem::get_canvas_transform() const {
  if (const CanvasLayer* layer = get_canvas_layer()) return layer->get_transform();
  const Camera2D* camera = Camera2D::get_current(get_tree());
  return camera ? camera->get_canvas_transform() : Transform2D();
}

Vector2 CanvasItem::get_global_mouse_position() const {
  return get_canvas_transform().affine_inverse().xform(Input::get_mouse_position());
}

Vector2 CanvasItem::get_local_mouse_position() const {
  return get_global_transform().affine_inverse().xform(get_global_mouse_position());
}

}  // namespace engine
