/*
 * Draws a styled box or a plain colour over the control's whole size; a panel without its own
 * style uses the theme's.
 */
#include "engine/ui/panel.h"

namespace engine {

void Panel::set_style(const StyleBox& style) {
  style_ = style;
  update();
}

const StyleBox& Panel::get_style() const { return style_ ? *style_ : get_theme().panel; }

void Panel::_draw() { get_style().draw(*this, {{}, get_size()}); }

void ColorRect::set_color(Color color) {
  color_ = color;
  update();
}

void ColorRect::_draw() { draw_rect({{}, get_size()}, color_); }

}  // namespace engine
