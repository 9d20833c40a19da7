/*
 * Places a frame relative to the node and passes it on for drawing with the mirror flags; the
 * frame size comes from the caller.
 */
#include "engine/render/sprite_base.h"

#include "engine/render/texture.h"

namespace engine {

void SpriteBase::set_centered(bool centered) {
  centered_ = centered;
  update();
}

void SpriteBase::set_offset(Vector2 offset) {
  offset_ = offset;
  update();
}

void SpriteBase::set_flip_h(bool flip) {
  flip_h_ = flip;
  update();
}

void SpriteBase::set_flip_v(bool flip) {
  flip_v_ = flip;
  update();
}

Rect2 SpriteBase::frame_rect(Vector2 frame_size) const {
  // Flooring the half size keeps the corner whole: a 15 x 15 frame starts at (-7, -7), before the
  // offset.
  const Vector2 corner = centered_ ? (frame_size * 0.5).floor() * -1.0 : Vector2{};
  return {corner + offset_, frame_size};
}

void SpriteBase::draw_frame(std::shared_ptr<Texture> texture, const Rect2& source) {
  if (!texture || source.size.x <= 0 || source.size.y <= 0) return;
  draw_texture_rect_region(std::move(texture), frame_rect(source.size), source, Color(), flip_h_, flip_v_);
}

}  // namespace engine
