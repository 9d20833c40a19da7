/*
 * Draws a frame in two phases: a walk over the tree that gathers, then a replay that draws.
 * render() opens layer 0 with the camera's transform and walks from the root; visit_item() files
 * entries, lights and a tint into the layer its context names, and CanvasLayer nodes open further
 * layers on the way. After the walk the layers are sorted by number and draw_layer() replays them
 * through the backend. Layers, pending children and vertex buffers are members reused from frame
 * to frame, so a render() must not start inside another one.
 */
#include "engine/render/canvas_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera2d.h"
#include "engine/render/canvas_item.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/canvas_modulate.h"
#include "engine/render/display.h"
#include "engine/render/font.h"
#include "engine/render/light2d.h"
#include "engine/render/sprite_stack.h"
#include "engine/render/stroke.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_tree.h"

namespace engine {

namespace {

// A white disc that fades to nothing at its rim, for lights without a texture.
std::shared_ptr<Texture> make_light_disc() {
  constexpr int size = 128;
  std::vector<uint32_t> pixels(size * size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const double dx = (x + 0.5) / (size * 0.5) - 1.0;
      const double dy = (y + 0.5) / (size * 0.5) - 1.0;
      // The corners lie further than 1 from the centre. Without the clamp their negative falloff
      // would turn positive when squared and show as faint light.
      const double falloff = std::max(0.0, 1.0 - std::sqrt(dx * dx + dy * dy));
      // Squaring softens the rim: halfway out the falloff is 0.5, so alpha is 0.25 * 255 + 0.5,
      // cut to 64.
      const auto alpha = static_cast<uint32_t>(falloff * falloff * 255.0 + 0.5);
      pixels[static_cast<size_t>(y * size + x)] = alpha << 24 | 0x00FFFFFFu;
    }
  }
  return Texture::from_pixels(size, size, pixels.data(), "<light>");
}

Rect2 intersection(const Rect2& a, const Rect2& b) {
  const Vector2 lo{std::max(a.position.x, b.position.x), std::max(a.position.y, b.position.y)};
  const Vector2 hi{std::min(a.end().x, b.end().x), std::min(a.end().y, b.end().y)};
  // Rectangles that do not meet give a size of zero, not a negative one: spans 0..10 and 20..30
  // give lo 20, hi 10 and width 0.
  return Rect2(lo, {std::max(0.0, hi.x - lo.x), std::max(0.0, hi.y - lo.y)});
}

// The screen rectangle a clip rectangle of an item covers, cut by the clip around it.
std::optional<Rect2> clip_on_screen(const Rect2& local, const Transform2D& xform, const std::optional<Rect2>& outer) {
  const Rect2 box = transform_rect(xform, local);
  return outer ? intersection(box, *outer) : box;
}

}  // namespace

CanvasRenderer::CanvasRenderer() : light_disc_(make_light_disc()) {}

// Returns an index, not a reference, because emplace_back() may move the layers opened earlier.
// Slots of past frames are reused, and clearing their vectors keeps the memory; whatever a frame
// leaves in a Layer has to be reset here.
size_t CanvasRenderer::open_layer(int number, const Transform2D& xform) {
  if (layers_used_ == layers_.size()) layers_.emplace_back();
  Layer& layer = layers_[layers_used_];
  layer.number = number;
  layer.xform = xform;
  layer.modulate = Color();
  layer.has_modulate = false;
  layer.entries.clear();
  layer.lights.clear();
  return layers_used_++;
}

// The start of a chain: the layer's own transform, no inherited tint and z 0. CanvasLayers pass no
// clip, so a clip above them does not cut them.
CanvasRenderer::Context CanvasRenderer::layer_context(size_t layer, const Clip& clip) const {
  return {layer, layers_[layer].xform, Color(), 0, clip, clip ? intersection(*clip, output_) : output_};
}

void CanvasRenderer::render(SceneTree& tree, RenderBackend& backend, Color clear_color) {
  // The walk reads output_ for its views and screen_ for each layer's transform, so both are set
  // before a layer is opened.
  output_ = {{}, backend.get_output_size()};
  screen_ = ViewportFit::fit(Display::get_design_size(), output_.size).design_to_output();
  const Camera2D* camera = Camera2D::get_current(&tree);

  layers_used_ = 0;
  // The right-hand transform applies first: world to design picture by the camera, then design
  // picture to output pixels.
  const size_t world = open_layer(0, camera ? screen_ * camera->get_canvas_transform() : screen_);
  visit_children(*tree.get_root(), layer_context(world, std::nullopt), false);

  layer_order_.clear();
  // Pointers into layers_ are taken after the walk, when it no longer grows.
  for (size_t i = 0; i < layers_used_; ++i) layer_order_.push_back(&layers_[i]);
  // Stable, so equal numbers keep the order they were opened in. The world is opened first, and a
  // CanvasLayer numbered 0 therefore draws over it.
  std::stable_sort(layer_order_.begin(), layer_order_.end(),
                   [](const Layer* a, const Layer* b) { return a->number < b->number; });

  backend.clear(clear_color);
  for (Layer* layer : layer_order_) draw_layer(*layer, backend);
}

// pending_children_ serves as one stack for the whole recursion: each call owns the range from
// `first`, nested calls push and pop behind it, and the final resize drops the range.
void CanvasRenderer::visit_children(Node& node, const Context& context, bool y_sort) {
  // Items out of view are dropped before the sort, so a y-sort costs what shows.
  const size_t first = pending_children_.size();
  for (int i = 0; i < node.get_child_count(); ++i) {
    Node* child = node.get_child(i);
    if (child->get_canvas_kind() != CanvasKind::ITEM) {
      // Nodes that are not items have no position, so under a y-sort they take their place as if
      // at y 0.
      pending_children_.push_back({0.0, child, {}});
      continue;
    }
    auto& item = static_cast<CanvasItem&>(*child);
    // A hidden item takes its whole subtree with it, including lights and CanvasLayers below it.
    if (!item.is_visible()) continue;
    const Transform2D local = item.get_transform();
    const Transform2D xform = context.xform * local;
    // When the subtree bounds are not cheap to get, the item is visited anyway and visit_item()
    // tests its own drawing alone.
    if (item.has_cheap_subtree_bounds() && !item.get_subtree_bounds().may_show_in(context.view, xform)) continue;
    // The sort key is y in the parent's space, so a camera that turns does not reorder siblings.
    pending_children_.push_back({local.origin.y, child, xform});
  }
  if (y_sort) {
    std::stable_sort(pending_children_.begin() + static_cast<ptrdiff_t>(first), pending_children_.end(),
                     [](const Pending& a, const Pending& b) { return a.y < b.y; });
  }
  // Nested visits append behind this range, so index rather than iterate.
  const size_t last = pending_children_.size();
  // A nested push may reallocate the vector and end the reference passed here. The callees must
  // finish with it before they descend; visit_item() copies xform into the child context first.
  for (size_t i = first; i < last; ++i) visit(pending_children_[i], context);
  pending_children_.resize(first);
}

void CanvasRenderer::visit(const Pending& pending, const Context& context) {
  Node& node = *pending.node;
  switch (node.get_canvas_kind()) {
    case CanvasKind::ITEM: visit_item(static_cast<CanvasItem&>(node), pending.xform, context); return;
    case CanvasKind::LAYER: {
      auto& canvas_layer = static_cast<CanvasLayer&>(node);
      if (!canvas_layer.is_visible()) return;
      // Built from screen_ alone, so neither the camera nor items above move the layer.
      const size_t opened = open_layer(canvas_layer.get_layer(), screen_ * canvas_layer.get_transform());
      visit_children(node, layer_context(opened, std::nullopt), false);
      return;
    }
    // The clip carries through, while transform, tint and z gathered above are dropped.
    case CanvasKind::NONE:
      // A plain node breaks the chain: the items below it start again from their layer.
      visit_children(node, layer_context(context.layer, context.clip), false);
      return;
  }
}

void CanvasRenderer::visit_item(CanvasItem& item, const Transform2D& xform, const Context& context) {
  const Color inherited = context.color * item.get_modulate();
  // Below a parent at z 2, an index of 3 gives 5 when relative and 3 when not.
  const int z = item.is_z_relative() ? context.z + item.get_z_index() : item.get_z_index();
  const CanvasItem::CanvasRole role = item.canvas_role();
  const std::optional<Rect2> own_clip = item.get_clip_rect();
  const Clip clip = own_clip ? clip_on_screen(*own_clip, xform, context.clip) : context.clip;
  const Rect2 view = own_clip ? intersection(*clip, output_) : context.view;
  Layer& layer = layers_[context.layer];
  // The first visible CanvasModulate met in a layer wins; later ones are ignored.
  if (role == CanvasItem::CanvasRole::CANVAS_MODULATE && !layer.has_modulate) {
    layer.modulate = static_cast<const CanvasModulate&>(item).get_color();
    layer.has_modulate = true;
  } else if (role == CanvasItem::CanvasRole::LIGHT) {
    const auto& light = static_cast<const Light2D&>(item);
    // A light keeps just its transform: clip, z and inherited tint do not reach it.
    if (light.is_enabled()) layer.lights.push_back({&light, xform});
  }
  const bool layers_composited =
      role == CanvasItem::CanvasRole::SPRITE_STACK && static_cast<SpriteStack&>(item).refresh_composite();
  // Must come before the list and bounds are read, or a changed item would be drawn from its
  // previous recording.
  item.refresh_drawing();
  // Tests the item's own drawing, so an item out of view can still have children that show. Its
  // self-modulate goes into the entry but not into what the children inherit.
  if (!item.get_draw_list().empty() && item.get_draw_bounds().may_show_in(view, xform)) {
    layer.entries.push_back({&item, xform, inherited * item.get_self_modulate(), z, clip});
  }
  if (layers_composited) return;
  // Children may open layers, which moves `layer`; it is not used below.
  visit_children(item, {context.layer, xform, inherited, z, clip, view}, role == CanvasItem::CanvasRole::Y_SORT);
}

void CanvasRenderer::draw_layer(Layer& layer, RenderBackend& backend) {
  auto by_z = [](const Entry& a, const Entry& b) { return a.z < b.z; };
  // Entries arrive in walk order, which is often sorted already; the check then spares the sort.
  // Stability keeps walk order within one z.
  if (!std::is_sorted(layer.entries.begin(), layer.entries.end(), by_z)) {
    std::stable_sort(layer.entries.begin(), layer.entries.end(), by_z);
  }
  Clip current_clip;
  for (const Entry& entry : layer.entries) {
    if (entry.clip != current_clip) {
      backend.set_clip(entry.clip);
      current_clip = entry.clip;
    }
    // The layer's tint is applied here and not during the walk, since its CanvasModulate may come
    // after items already filed.
    const Color color = layer.has_modulate ? entry.color * layer.modulate : entry.color;
    for (const DrawCommand& command : entry.item->get_draw_list().commands()) {
      draw_command(command, entry.xform, color, backend);
    }
  }
  // Leaves the backend unclipped for the lights and for the next layer, which assumes no clip at
  // its start.
  if (current_clip) backend.set_clip(std::nullopt);
  for (const LightEntry& entry : layer.lights) {
    const Texture& texture = entry.light->get_texture() ? *entry.light->get_texture() : *light_disc_;
    backend.draw_texture_rect(texture, {{}, texture.get_size()}, entry.light->get_light_rect(), entry.xform,
                              entry.light->get_light_color(), false, false, BlendMode::ADD);
  }
}

void CanvasRenderer::draw_command(const DrawCommand& command, const Transform2D& xform, Color color,
                                  RenderBackend& backend) {
  if (const auto* rect = std::get_if<TextureRectCommand>(&command)) {
    backend.draw_texture_rect(*rect->texture, rect->source, rect->rect, xform, color * rect->color, rect->flip_h,
                              rect->flip_v);
  } else if (const auto* mesh = std::get_if<MeshCommand>(&command)) {
    vertices_.clear();
    // Vertices are moved to output pixels here and keep their order, so the recorded indices stay
    // valid.
    for (const Vertex& v : mesh->vertices) vertices_.push_back({xform.xform(v.position), v.color * color, v.uv});
    backend.draw_triangles(mesh->texture.get(), vertices_, mesh->indices);
  } else if (const auto* stroke = std::get_if<StrokeCommand>(&command)) {
    // The root of the determinant is the mean scale: axes scaled by 2 and 8 give 4. A mirrored
    // transform has a negative determinant, hence fabs().
    build_stroke(*stroke, xform, std::sqrt(std::fabs(xform.determinant())), stroke->color * color, vertices_, indices_);
    backend.draw_triangles(stroke->texture.get(), vertices_, indices_);
  } else if (const auto* text = std::get_if<TextCommand>(&command)) {
    // Rasterised at the pixel size it will cover, then drawn back at design size.
    const double scale = xform.y.length();
    // A size 16 font at scale 1.5 is rasterised at 24 pixels; a resulting 120x30 line is placed as
    // 80x20 units, which xform brings back to 120x30.
    const int pixels = static_cast<int>(std::lround(text->font->get_size() * scale));
    // Also keeps a scale of zero from reaching the division below.
    if (pixels < 1) return;
    const std::shared_ptr<Texture> line = text->font->face()->render_line(pixels, text->text);
    if (!line) return;
    backend.draw_texture_rect(*line, {{}, line->get_size()}, {text->position, line->get_size() / scale}, xform,
                              color * text->color, false, false);
  }
}

}  // namespace engine
