/*
 * Draws a picture either as a whole, placed by a stretch mode, or as a nine-patch over the
 * control's size. Setters store their value and ask for a new minimum size, a redraw or both; the
 * target rectangle is worked out afresh at each draw.
 */
#include "engine/ui/texture_rect.h"

#include <cmath>

#include "engine/render/texture.h"
#include "engine/ui/theme.h"

namespace engine {

TextureRect::TextureRect() : Control("TextureRect") { set_mouse_filter(MouseFilter::PASS); }

void TextureRect::set_texture(std::shared_ptr<Texture> texture) {
  texture_ = std::move(texture);
  update_minimum_size();
  update();
}

void TextureRect::set_expand(bool expand) {
  expand_ = expand;
  update_minimum_size();
}

void TextureRect::set_stretch_mode(StretchMode mode) {
  stretch_mode_ = mode;
  update();
}

void TextureRect::set_flip_h(bool flip) {
  flip_h_ = flip;
  update();
}

void TextureRect::set_flip_v(bool flip) {
  flip_v_ = flip;
  update();
}

Vector2 TextureRect::_get_minimum_size() const {
  // An expanding picture asks for no room, so the control can become smaller than it.
  return texture_ && !expand_ ? texture_->get_size() : Vector2{};
}

void TextureRect::_draw() {
  if (!texture_) return;
  const Vector2 size = get_size();
  const Vector2 own = texture_->get_size();
  Rect2 rect{{}, size};
  switch (stretch_mode_) {
    case StretchMode::KEEP:
      rect = {{}, own};
      break;
    case StretchMode::KEEP_CENTERED:
      // Floored to start on whole units; a picture larger than the control gets a negative offset
      // and sticks out on both sides.
      rect = {((size - own) * 0.5).floor(), own};
      break;
    case StretchMode::KEEP_ASPECT_CENTERED: {
      // The smaller ratio makes both sides fit: a 100 by 50 picture in 200 by 200 scales by min(2,
      // 4) = 2 to 200 by 100, placed at (0, 50).
      const double scale = std::min(size.x / own.x, size.y / own.y);
      const Vector2 fitted = own * scale;
      rect = {(size - fitted) * 0.5, fitted};
      break;
    }
    // Keeps the rectangle set above, the control's full size, so proportions may change.
    case StretchMode::SCALE:
      break;
  }
  draw_texture_rect_region(texture_, rect, {{}, own}, Color(), flip_h_, flip_v_);
}

NinePatchRect::NinePatchRect() : Control("NinePatchRect") { set_mouse_filter(MouseFilter::PASS); }

void NinePatchRect::set_texture(std::shared_ptr<Texture> texture) {
  texture_ = std::move(texture);
  update();
}

void NinePatchRect::set_patch_margins(const Sides& margins) {
  margins_ = margins;
  update_minimum_size();
  update();
}

void NinePatchRect::set_region_rect(const Rect2& region) {
  region_ = region;
  update();
}

void NinePatchRect::set_draw_center(bool draw) {
  draw_center_ = draw;
  update();
}

void NinePatchRect::_draw() {
  if (!texture_) return;
  // Without a region of its own, the whole picture is the source.
  const Rect2 source = region_.value_or(Rect2({}, texture_->get_size()));
  draw_nine_patch(*this, texture_, {{}, get_size()}, source, margins_, draw_center_);
}

}  // namespace engine
