/*
 * Decides whether a stack's layers can be drawn as one picture and keeps that picture current.
 * refresh_composite() reads the visible children into reading_, compares it with look_, and asks
 * the shared cache for a texture only when they differ or no composite is held. A layer that does
 * not qualify drops the composite, and _draw() then draws nothing itself.
 */
#include "engine/render/sprite_stack.h"

#include <cmath>
#include <variant>

#include "engine/render/texture.h"

namespace engine {

namespace {

// The largest composite made; bigger figures draw layer by layer.
constexpr int kMaxCompositeSide = 1024;

// The bound of 2^24 also keeps the later casts to int in range; NaN and infinity fail the test.
bool is_whole(double v) { return v == std::floor(v) && std::fabs(v) < (1 << 24); }
bool is_whole(const Rect2& r) {
  return is_whole(r.position.x) && is_whole(r.position.y) && is_whole(r.size.x) && is_whole(r.size.y);
}
bool within_one(const Color& c) { return c.r <= 1.0f && c.g <= 1.0f && c.b <= 1.0f && c.a <= 1.0f; }

// As the renderer rounds a colour to bytes.
uint32_t to_argb(const Color& c) {
  // Adding 0.5 rounds to nearest: 0.5 gives 127.5, then 128.
  auto byte = [](float v) { return static_cast<uint32_t>(clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return byte(c.a) << 24 | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

}  // namespace

void SpriteStack::set_compositing(bool enabled) {
  compositing_ = enabled;
  if (!enabled) drop_composite();
}

// Returns false in either case so that refresh_composite() can return it directly; a redraw is
// requested only if there was a composite.
bool SpriteStack::drop_composite() {
  if (composite_) {
    composite_.reset();
    look_.pieces.clear();
    update();
  }
  return false;
}

bool SpriteStack::refresh_composite() {
  // The stack's own tint would reach a composite but not its layers.
  if (!compositing_ || !(get_self_modulate() == Color())) return drop_composite();
  // read_look() appends, and a failed or swapped-out reading leaves old pieces behind, so both
  // lists are emptied first.
  reading_.pieces.clear();
  textures_.clear();
  if (!read_look(reading_, textures_)) return drop_composite();
  if (composite_ && reading_ == look_) return true;
  std::shared_ptr<Texture> made = FigureCompositeCache::instance().get(reading_, textures_);
  if (!made) return drop_composite();
  // look_ and composite_ change together, because _draw() places the texture by look_'s box.
  std::swap(look_, reading_);
  composite_ = std::move(made);
  update();
  return true;
}

bool SpriteStack::read_look(FigureLook& look, std::vector<const Texture*>& textures) {
  for (int i = 0; i < get_child_count(); ++i) {
    Node* child = get_child(i);
    if (child->get_canvas_kind() != CanvasKind::ITEM) return false;
    auto& layer = static_cast<CanvasItem&>(*child);
    // Hidden children are skipped before the checks, so they cannot prevent compositing.
    if (layer.is_visible() && !read_layer(layer, look, textures)) return false;
  }
  const FigureLook::Box box = look.box();
  return !look.pieces.empty() && box.width <= kMaxCompositeSide && box.height <= kMaxCompositeSide;
}

bool SpriteStack::read_layer(CanvasItem& layer, FigureLook& look, std::vector<const Texture*>& textures) {
  if (layer.get_child_count() > 0 || layer.get_z_index() != 0 || !layer.is_z_relative()) return false;
  if (layer.canvas_role() != CanvasRole::ITEM || layer.get_clip_rect() || !(layer.get_transform() == Transform2D())) {
    return false;
  }
  const Color tint = layer.get_modulate() * layer.get_self_modulate();
  // Brings the draw list up to date before its commands are read.
  layer.refresh_drawing();
  for (const DrawCommand& command : layer.get_draw_list().commands()) {
    const auto* rect = std::get_if<TextureRectCommand>(&command);
    if (!rect || rect->rect.size != rect->source.size || !is_whole(rect->rect) || !is_whole(rect->source)) return false;
    // The limit applies to the product, so a tint of 2 over a command colour of 0.5 passes.
    const Color color = tint * rect->color;
    if (!within_one(color) || rect->rect.size.x <= 0 || rect->rect.size.y <= 0) return false;
    look.pieces.push_back({rect->texture->get_id(), static_cast<int>(rect->source.position.x),
                           static_cast<int>(rect->source.position.y), static_cast<int>(rect->rect.size.x),
                           static_cast<int>(rect->rect.size.y), static_cast<int>(rect->rect.position.x),
                           static_cast<int>(rect->rect.position.y), to_argb(color), rect->flip_h, rect->flip_v});
    // Pushed in step with the pieces: index i in both lists is the same picture.
    textures.push_back(rect->texture.get());
  }
  return true;
}

void SpriteStack::_draw() {
  if (!composite_) return;
  const FigureLook::Box box = look_.box();
  draw_texture_rect(composite_, Rect2(box.x, box.y, box.width, box.height));
}

}  // namespace engine
