/*
 * Paints the boxes behind controls, either as a filled rectangle with four border strips or as a
 * textured nine-patch, and builds the default looks from a few shared colours. StyleBox::draw
 * picks the way by whether a texture is set and leaves the textured case to draw_nine_patch, which
 * can also be called directly with a region, a tint or no centre. The Theme constructor fills in
 * the looks, and default_theme keeps one shared instance.
 */
#include "engine/ui/theme.h"

#include <algorithm>

#include "engine/render/canvas_item.h"
#include "engine/render/font.h"
#include "engine/render/texture.h"

namespace engine {

StyleBox StyleBox::flat(Color bg, Color border, double border_width, Sides content_margins) {
  StyleBox style;
  style.bg_color = bg;
  style.border_color = border;
  style.border_width = border_width;
  style.content_margins = content_margins;
  return style;
}

void StyleBox::draw(CanvasItem& item, const Rect2& rect) const {
  if (texture) {
    draw_nine_patch(item, texture, rect, {{}, texture->get_size()}, texture_margins);
    return;
  }
  if (bg_color.a > 0.0f) item.draw_rect(rect, bg_color);
  if (border_width <= 0.0 || border_color.a <= 0.0f) return;
  // Four strips inside the edge, so the border never spills out of the box.
  const double w = std::min({border_width, rect.size.x * 0.5, rect.size.y * 0.5});
  const Vector2 p = rect.position;
  const Vector2 s = rect.size;
  // The top and bottom strips take the full width and the side strips fit between them, so no
  // corner is painted twice and a translucent border stays even. A 10 by 4 box with a border of 3
  // gets w = 2, and its side strips have no height left.
  item.draw_rect({p, {s.x, w}}, border_color);
  item.draw_rect({{p.x, p.y + s.y - w}, {s.x, w}}, border_color);
  item.draw_rect({{p.x, p.y + w}, {w, s.y - 2 * w}}, border_color);
  item.draw_rect({{p.x + s.x - w, p.y + w}, {w, s.y - 2 * w}}, border_color);
}

void draw_nine_patch(CanvasItem& item, const std::shared_ptr<Texture>& texture, const Rect2& rect,
                     const Rect2& source, const Sides& margins, bool draw_center, Color modulate) {
  if (!texture || rect.size.x <= 0.0 || rect.size.y <= 0.0) return;
  // Borders that do not fit shrink in proportion.
  const double fit_x = margins.total().x > rect.size.x ? rect.size.x / margins.total().x : 1.0;
  const double fit_y = margins.total().y > rect.size.y ? rect.size.y / margins.total().y : 1.0;
  // Each array holds the four cut lines of one axis. Margins of 10 and 30 on a rectangle 20 wide
  // give fit_x = 0.5, so the cuts fall at 0, 5, 5 and 20 and the middle column vanishes.
  const double dst_x[4] = {rect.position.x, rect.position.x + margins.left * fit_x,
                           rect.end().x - margins.right * fit_x, rect.end().x};
  const double dst_y[4] = {rect.position.y, rect.position.y + margins.top * fit_y,
                           rect.end().y - margins.bottom * fit_y, rect.end().y};
  // The source cuts keep the full margins, so a shrunken border still shows its whole strip of the
  // picture.
  const double src_x[4] = {source.position.x, source.position.x + margins.left, source.end().x - margins.right,
                           source.end().x};
  const double src_y[4] = {source.position.y, source.position.y + margins.top, source.end().y - margins.bottom,
                           source.end().y};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      if (!draw_center && row == 1 && col == 1) continue;
      const Rect2 dst{dst_x[col], dst_y[row], dst_x[col + 1] - dst_x[col], dst_y[row + 1] - dst_y[row]};
      const Rect2 src{src_x[col], src_y[row], src_x[col + 1] - src_x[col], src_y[row + 1] - src_y[row]};
      // A zero margin or borders that meet leave empty cells, which have nothing to draw.
      if (dst.size.x <= 0.0 || dst.size.y <= 0.0 || src.size.x <= 0.0 || src.size.y <= 0.0) continue;
      item.draw_texture_rect_region(texture, dst, src, modulate);
    }
  }
}

Theme::Theme() {
  // Member initialisers run before this body, so accent_color is already set. The boxes copy it:
  // changing accent_color later does not recolour them.
  const Color border = Color::from_rgba8(98, 104, 120);
  const Sides button_padding{8, 4, 8, 4};
  panel = StyleBox::flat(Color::from_rgba8(34, 37, 46), border, 1, {6, 6, 6, 6});
  popup_panel = StyleBox::flat(Color::from_rgba8(28, 30, 38), border, 1, {4, 4, 4, 4});
  button_normal = StyleBox::flat(Color::from_rgba8(60, 66, 82), border, 1, button_padding);
  button_hover = StyleBox::flat(Color::from_rgba8(76, 84, 104), Color::from_rgba8(150, 156, 170), 1, button_padding);
  button_pressed = StyleBox::flat(Color::from_rgba8(42, 46, 58), accent_color, 1, button_padding);
  button_disabled = StyleBox::flat(Color::from_rgba8(48, 50, 56), Color::from_rgba8(70, 72, 80), 1, button_padding);
  line_edit = StyleBox::flat(Color::from_rgba8(22, 24, 30), border, 1, {6, 3, 6, 3});
  line_edit_focus = StyleBox::flat(Color::from_rgba8(22, 24, 30), accent_color, 1, {6, 3, 6, 3});
  progress_background = StyleBox::flat(Color::from_rgba8(22, 24, 30), border, 1);
  progress_fill = StyleBox::flat(accent_color);
}

std::shared_ptr<Font> Theme::get_font(int size) const { return Font::get(size); }

Theme& default_theme() {
  // Built on the first call, so it does not depend on the order in which globals of other files
  // are constructed.
  static Theme theme;
  return theme;
}

}  // namespace engine
