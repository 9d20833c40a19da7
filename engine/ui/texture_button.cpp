/*
 * Picks a picture from the button's draw mode at each draw and falls back to the normal one. The
 * setters store a picture and request a redraw; the normal picture and the expand flag also affect
 * the minimum size.
 */
#include "engine/ui/texture_button.h"

#include "engine/render/texture.h"

namespace engine {

TextureButton::TextureButton() : BaseButton("TextureButton") {}

void TextureButton::set_normal_texture(std::shared_ptr<Texture> texture) {
  normal_ = std::move(texture);
  update_minimum_size();
  update();
}

void TextureButton::set_pressed_texture(std::shared_ptr<Texture> texture) {
  pressed_ = std::move(texture);
  update();
}

void TextureButton::set_hover_texture(std::shared_ptr<Texture> texture) {
  hover_ = std::move(texture);
  update();
}

void TextureButton::set_disabled_texture(std::shared_ptr<Texture> texture) {
  disabled_ = std::move(texture);
  update();
}

void TextureButton::set_expand(bool expand) {
  expand_ = expand;
  update_minimum_size();
  update();
}

const std::shared_ptr<Texture>& TextureButton::texture_for_state() const {
  // The explicit return type keeps this a reference to a member; without it the lambda would
  // return a copy and the method a dangling reference.
  auto either = [this](const std::shared_ptr<Texture>& wanted) -> const std::shared_ptr<Texture>& {
    return wanted ? wanted : normal_;
  };
  switch (get_draw_mode()) {
    case DrawMode::DISABLED:
      return either(disabled_);
    case DrawMode::PRESSED:
    case DrawMode::HOVER_PRESSED:
      return either(pressed_);
    case DrawMode::HOVER:
      return either(hover_);
    case DrawMode::NORMAL:
      break;
  }
  return normal_;
}

Vector2 TextureButton::_get_minimum_size() const {
  if (expand_ || !normal_) return {};
  return normal_->get_size();
}

void TextureButton::_draw() {
  const std::shared_ptr<Texture>& texture = texture_for_state();
  // Empty when neither the state's picture nor the normal one is set.
  if (!texture) return;
  // Unexpanded, the state's picture keeps its own size, which may differ from the normal one's.
  draw_texture_rect(texture, {{}, expand_ ? get_size() : texture->get_size()});
}

}  // namespace engine
