/*
 * Turns a frame number into a rectangle of the texture and draws it. The setters store state and
 * call update(), while _draw() works the rectangle out anew from region, grid and frame.
 */
#include "engine/render/sprite.h"

#include "engine/core/log.h"
#include "engine/render/texture.h"

namespace engine {

// The signal goes out last, so a listener already reads the new texture; setting the same pointer
// again emits nothing.
void Sprite::set_texture(std::shared_ptr<Texture> texture) {
  if (texture == texture_) return;
  texture_ = std::move(texture);
  update();
  texture_changed.emit();
}

void Sprite::set_texture_path(std::string_view path) { set_texture(load_texture(path)); }

void Sprite::set_region_enabled(bool enabled) {
  region_enabled_ = enabled;
  update();
}

void Sprite::set_region_rect(const Rect2& rect) {
  region_rect_ = rect;
  update();
}

void Sprite::set_hframes(int count) {
  if (count < 1) {
    print_error(get_name(), ": hframes must be at least 1, not ", count);
    return;
  }
  hframes_ = count;
  // Uses the new count: going from 4 x 2 to 2 x 2 with frame 7 leaves frame 3.
  frame_ = std::min(frame_, get_frame_count() - 1);
  update();
}

void Sprite::set_vframes(int count) {
  if (count < 1) {
    print_error(get_name(), ": vframes must be at least 1, not ", count);
    return;
  }
  vframes_ = count;
  frame_ = std::min(frame_, get_frame_count() - 1);
  update();
}

void Sprite::set_frame(int frame) {
  if (frame < 0 || frame >= get_frame_count()) {
    print_error(get_name(), ": frame ", frame, " is outside its ", hframes_, " x ", vframes_, " sheet");
    return;
  }
  if (frame == frame_) return;
  frame_ = frame;
  update();
  frame_changed.emit();
}

Rect2 Sprite::get_frame_source() const {
  if (!texture_) return {};
  const Rect2 sheet = region_enabled_ ? region_rect_ : Rect2{{}, texture_->get_size()};
  // A 64 x 32 sheet of 4 x 2 has 16 x 16 cells; frame 6 is column 2, row 1, so it starts at (32,
  // 16).
  const Vector2 cell{sheet.size.x / hframes_, sheet.size.y / vframes_};
  const Vector2 index{static_cast<double>(frame_ % hframes_), static_cast<double>(frame_ / hframes_)};
  return {sheet.position + cell * index, cell};
}

void Sprite::_draw() { draw_frame(texture_, get_frame_source()); }

}  // namespace engine
