#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/ui/alignment.h"

namespace engine {

class CanvasItem;
class Font;
class Texture;

// How a box is drawn: a flat colour with a border, or a texture stretched as a nine-patch.
struct StyleBox {
  Color bg_color{0, 0, 0, 0};
  Color border_color{0, 0, 0, 0};
  double border_width = 0.0;
  // When set, drawn instead of the colours, its corners kept by `texture_margins`.
  std::shared_ptr<Texture> texture;
  Sides texture_margins;
  // Room between the box's edge and what it holds.
  Sides content_margins;

  static StyleBox flat(Color bg, Color border = Color(0, 0, 0, 0), double border_width = 0.0,
                       Sides content_margins = {});
  // Draws from inside a _draw() of `item`.
  void draw(CanvasItem& item, const Rect2& rect) const;
};

// Draws the `source` region of a texture over `rect` so that its borders keep their size
// and the middle stretches. Borders wider than the rectangle shrink to fit.
void draw_nine_patch(CanvasItem& item, const std::shared_ptr<Texture>& texture, const Rect2& rect,
                     const Rect2& source, const Sides& margins, bool draw_center = true, Color modulate = Color());

// The looks every control uses unless told otherwise, so a screen built in code is coherent
// without styling each widget. One font (the game's CJK font) in a few sizes.
struct Theme {
  int font_size_small = 11;
  int font_size = 14;
  int font_size_large = 20;

  Color font_color = Color::from_rgba8(236, 232, 224);
  Color font_color_disabled = Color::from_rgba8(132, 134, 140);
  Color font_color_placeholder = Color::from_rgba8(140, 142, 150);
  Color accent_color = Color::from_rgba8(217, 164, 65);

  StyleBox panel;
  StyleBox popup_panel;
  StyleBox button_normal;
  StyleBox button_hover;
  StyleBox button_pressed;
  StyleBox button_disabled;
  StyleBox line_edit;
  StyleBox line_edit_focus;
  StyleBox progress_background;
  StyleBox progress_fill;
  Color switch_off_color = Color::from_rgba8(84, 88, 100);
  Color switch_on_color = Color::from_rgba8(217, 164, 65);
  Color switch_knob_color = Color::from_rgba8(236, 232, 224);

  double separation = 4.0;

  Theme();
  std::shared_ptr<Font> get_font(int size) const;
};

// The theme controls read; a game may change it before building its screens.
Theme& default_theme();

}  // namespace engine
