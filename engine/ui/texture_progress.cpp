#include "engine/ui/texture_progress.h"

#include <cmath>

#include "engine/render/texture.h"

namespace engine {

namespace {

// The part of a picture of `size` shown at `ratio`.
Rect2 filled_part(Vector2 size, double ratio, TextureProgress::FillMode mode) {
  using Mode = TextureProgress::FillMode;
  const double w = std::round(size.x * ratio);
  const double h = std::round(size.y * ratio);
  switch (mode) {
    case Mode::RIGHT_TO_LEFT:
      return {{size.x - w, 0.0}, {w, size.y}};
    case Mode::TOP_TO_BOTTOM:
      return {{0.0, 0.0}, {size.x, h}};
    case Mode::BOTTOM_TO_TOP:
      return {{0.0, size.y - h}, {size.x, h}};
    case Mode::LEFT_TO_RIGHT:
      break;
  }
  return {{0.0, 0.0}, {w, size.y}};
}

}  // namespace

TextureProgress::TextureProgress() : Range("TextureProgress") { set_mouse_filter(MouseFilter::PASS); }

void TextureProgress::set_under_texture(std::shared_ptr<Texture> texture) {
  under_ = std::move(texture);
  update_minimum_size();
  update();
}

void TextureProgress::set_progress_texture(std::shared_ptr<Texture> texture) {
  progress_ = std::move(texture);
  update_minimum_size();
  update();
}

void TextureProgress::set_over_texture(std::shared_ptr<Texture> texture) {
  over_ = std::move(texture);
  update_minimum_size();
  update();
}

void TextureProgress::set_fill_mode(FillMode mode) {
  fill_mode_ = mode;
  update();
}

Vector2 TextureProgress::_get_minimum_size() const {
  Vector2 size;
  for (const auto* texture : {&under_, &progress_, &over_}) {
    if (*texture) size = {std::max(size.x, (*texture)->get_size().x), std::max(size.y, (*texture)->get_size().y)};
  }
  return size;
}

void TextureProgress::_draw() {
  if (under_) draw_texture(under_, {});
  if (progress_) {
    const Rect2 part = filled_part(progress_->get_size(), get_as_ratio(), fill_mode_);
    if (part.size.x > 0.0 && part.size.y > 0.0) draw_texture_rect_region(progress_, part, part);
  }
  if (over_) draw_texture(over_, {});
}

}  // namespace engine
