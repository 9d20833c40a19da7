/*
 * Measures and draws one line made of an optional icon followed by text, inside a theme box chosen
 * by the button's draw mode. The minimum size and the drawing both take the font, icon size and
 * separation into account, so a change to how one adds them up must be made in the other. Setters
 * that affect measurements also call update_minimum_size(), while purely visual ones just redraw.
 */
#include "engine/ui/button.h"

#include <cmath>

#include "engine/render/font.h"
#include "engine/render/texture.h"
#include "engine/ui/theme.h"

namespace engine {

Button::Button() : Button(std::string()) {}

Button::Button(std::string text) : Button("Button", std::move(text)) {}

Button::Button(std::string name, std::string text) : BaseButton(std::move(name)), text_(std::move(text)) {}

void Button::set_text(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  update_minimum_size();
  update();
}

void Button::set_icon(std::shared_ptr<Texture> icon) {
  icon_ = std::move(icon);
  update_minimum_size();
  update();
}

void Button::set_flat(bool flat) {
  flat_ = flat;
  update();
}

void Button::set_text_align(HAlign align) {
  text_align_ = align;
  update();
}

void Button::set_font_size(int size) {
  font_size_ = size;
  update_minimum_size();
  update();
}

// Looked up at each call, so a button without its own size follows its theme.
int Button::get_font_size() const { return font_size_ > 0 ? font_size_ : get_theme().font_size; }

void Button::set_font_color(Color color) {
  font_color_ = color;
  update();
}

const StyleBox& Button::style() const {
  const Theme& theme = get_theme();
  switch (get_draw_mode()) {
    case DrawMode::DISABLED:
      return theme.button_disabled;
    case DrawMode::PRESSED:
    case DrawMode::HOVER_PRESSED:
      return theme.button_pressed;
    case DrawMode::HOVER:
      return theme.button_hover;
    case DrawMode::NORMAL:
      break;
  }
  return theme.button_normal;
}

Color Button::text_color() const {
  // The disabled colour wins even over a colour set on the button.
  if (is_disabled()) return get_theme().font_color_disabled;
  return font_color_.value_or(get_theme().font_color);
}

Rect2 Button::content_rect() const { return style().content_margins.inset({{}, get_size()}); }

Vector2 Button::_get_minimum_size() const {
  const std::shared_ptr<Font> font = get_theme().get_font(get_font_size());
  // Empty text counts for neither width nor height, so an icon alone sets the content size.
  Vector2 content = text_.empty() ? Vector2{} : Vector2{font->get_string_size(text_).x, font->get_height()};
  if (icon_) {
    const Vector2 icon = icon_->get_size();
    content.x += icon.x + (text_.empty() ? 0.0 : get_theme().separation);
    content.y = std::max(content.y, icon.y);
  }
  // Uses the normal box's margins whatever the state, so hovering or pressing doesn't change the
  // minimum size.
  return Vector2{std::ceil(content.x), std::ceil(content.y)} + get_theme().button_normal.content_margins.total();
}

void Button::_draw() {
  // A flat button still gets its box while hovered, held or toggled on.
  const bool resting = get_draw_mode() == DrawMode::NORMAL || get_draw_mode() == DrawMode::DISABLED;
  if (!flat_ || !resting) style().draw(*this, {{}, get_size()});
  const Rect2 inner = content_rect();
  const std::shared_ptr<Font> font = get_theme().get_font(get_font_size());
  const double text_width = text_.empty() ? 0.0 : font->get_string_size(text_).x;
  const double icon_width = icon_ ? icon_->get_width() + (text_.empty() ? 0.0 : get_theme().separation) : 0.0;
  const double content_width = icon_width + text_width;
  // Icon and text are aligned as one block: content 61 wide in 100 of space, centred, starts 19
  // in, the floor of 19.5. Content wider than the space gives a negative offset unless aligned
  // left.
  double x = inner.position.x + std::floor(align_offset(inner.size.x, content_width, align_factor(text_align_)));
  if (icon_) {
    const double y = inner.position.y + std::floor((inner.size.y - icon_->get_height()) * 0.5);
    draw_texture(icon_, {x, y}, is_disabled() ? Color(1, 1, 1, 0.5f) : Color());
    x += icon_width;
  }
  if (!text_.empty()) {
    const double y = inner.position.y + std::floor((inner.size.y - font->get_height()) * 0.5);
    draw_string(font, {x, y}, text_, text_color());
  }
}

}  // namespace engine
