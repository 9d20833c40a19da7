/*
 * Draws small vector symbols with cairo, alone or on a round badge. draw() moves and scales the
 * context so that each symbol is laid out in a square of side 1 around the origin, with y pointing
 * down. Each case builds a path, then fills or strokes it before starting the next; later shapes
 * cover earlier ones, so their order matters. Outlines keep their width in the caller's units,
 * while the shapes and the plain cairo strokes grow with the symbol.
 */
#include "tools/artgen/symbols.h"

#include <cmath>
#include <vector>

#include "tools/artgen/palette.h"
#include "tools/artgen/shapes.h"

namespace artgen::symbols {

namespace {

using namespace shapes;

// In pixels, so it has to be multiplied by `px` before cairo gets it.
constexpr double kOutline = 1.4;

// Sizes below are in units of the symbol's square; `px` is one pixel in those units.
void outlined(cairo_t* cr, const Rgba& colour, double px) { fill_outlined(cr, colour, palette::OUTLINE, kOutline * px); }

// Paints a wide stroke in the outline colour and a narrower one over it, leaving `outline` visible
// on both sides. Lines that cross within one path share a single outline, with no dark edge at the
// crossing.
void stroke_twice(cairo_t* cr, double width, double outline, const Rgba& colour) {
  // cairo_stroke() clears the path, so a copy is kept for the second pass. The copy belongs to
  // this function and can be destroyed once appended, as appending copies its contents.
  cairo_path_t* path = cairo_copy_path(cr);
  set_color(cr, palette::OUTLINE);
  cairo_set_line_width(cr, width + 2.0 * outline);
  cairo_stroke(cr);
  cairo_append_path(cr, path);
  cairo_path_destroy(path);
  set_color(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void sword(cairo_t* cr, const Rgba& c, double angle, double px) {
  Saved saved(cr);
  cairo_rotate(cr, angle);
  // Blade, guard and grip join at y = 0.18 and 0.26. The tip at -0.54 lies outside the unit square
  // when upright, but turned by 45 degrees it lands at (0.38, -0.38).
  polygon_path(cr, {{-0.1, -0.42}, {0.0, -0.54}, {0.1, -0.42}, {0.1, 0.18}, {-0.1, 0.18}});
  outlined(cr, c, px);
  rounded_rect_path(cr, -0.2, 0.18, 0.4, 0.08, 0.03);
  outlined(cr, palette::GOLD, px);
  rounded_rect_path(cr, -0.045, 0.26, 0.09, 0.22, 0.03);
  outlined(cr, palette::LEATHER, px);
}

}  // namespace

// `size` must be above 0, since it is divided by and a scale of 0 puts the context into an error
// state. The context should come in without a current path: cairo keeps one until it is drawn or
// cleared, and it would be painted along with the symbol.
void draw(cairo_t* cr, Symbol symbol, Point center, double size, const Rgba& c) {
  Saved saved(cr);
  cairo_translate(cr, center.x, center.y);
  cairo_scale(cr, size, size);
  // Outlines are given in pixels: scale them back.
  const double px = 1.0 / size;
  auto fill_px = [&](const Rgba& colour) { outlined(cr, colour, px); };
  // Takes the width in pixels. Callers pass `size * 0.14`, where `size` cancels against `px` and
  // leaves 0.14 units, so the line grows with the symbol while its outline does not.
  auto stroke_px = [&](double width, const Rgba& colour) { stroke_twice(cr, width * px, kOutline * px, colour); };
  // There is no default case: a value without a case draws nothing.
  switch (symbol) {
    case Symbol::CROSS:
    case Symbol::PLUS:
      polygon_path(cr, {{-0.12, -0.4}, {0.12, -0.4}, {0.12, -0.12}, {0.4, -0.12}, {0.4, 0.12}, {0.12, 0.12},
                        {0.12, 0.4}, {-0.12, 0.4}, {-0.12, 0.12}, {-0.4, 0.12}, {-0.4, -0.12}, {-0.12, -0.12}});
      fill_px(c);
      break;
    case Symbol::MINUS:
      rounded_rect_path(cr, -0.4, -0.12, 0.8, 0.24, 0.05);
      fill_px(c);
      break;
    case Symbol::CLOSE:
      // Both bars go into one path so that they are outlined as one cross.
      cairo_move_to(cr, -0.3, -0.3);
      cairo_line_to(cr, 0.3, 0.3);
      cairo_move_to(cr, 0.3, -0.3);
      cairo_line_to(cr, -0.3, 0.3);
      stroke_px(size * 0.14, c);
      break;
    case Symbol::BLADE:
      polygon_path(cr, {{-0.4, 0.35}, {0.3, -0.35}, {0.42, -0.42}, {0.35, -0.3}, {-0.3, 0.42}});
      fill_px(c);
      break;
    case Symbol::EYE:
      cairo_move_to(cr, -0.45, 0.0);
      cairo_curve_to(cr, -0.2, -0.35, 0.2, -0.35, 0.45, 0.0);
      cairo_curve_to(cr, 0.2, 0.35, -0.2, 0.35, -0.45, 0.0);
      // The white is fixed; `c` colours only the iris drawn over it.
      fill_px(Rgba::hex(0xf4f0e4));
      ellipse_path(cr, 0.0, 0.0, 0.15, 0.15);
      fill_px(c);
      break;
    case Symbol::BOOT:
      polygon_path(cr, {{-0.25, -0.45}, {0.1, -0.45}, {0.1, 0.1}, {0.45, 0.2}, {0.45, 0.42}, {-0.25, 0.42}});
      fill_px(c);
      break;
    case Symbol::HAMMER:
      // The handle comes first, so that the head covers its upper end.
      rounded_rect_path(cr, -0.06, -0.2, 0.12, 0.65, 0.04);
      fill_px(palette::WOOD);
      rounded_rect_path(cr, -0.35, -0.42, 0.7, 0.25, 0.05);
      fill_px(c);
      break;
    case Symbol::COINS:
      // Goes from the bottom coin up, each one 0.2 higher and 0.1 further right. As a coin is 0.28
      // high, it overlaps the one below.
      for (int i = 0; i < 3; ++i) {
        ellipse_path(cr, -0.1 + i * 0.1, 0.25 - i * 0.2, 0.32, 0.14);
        fill_px(c);
      }
      break;
    case Symbol::SACK:
      cairo_move_to(cr, -0.12, -0.3);
      cairo_curve_to(cr, -0.5, 0.0, -0.45, 0.45, 0.0, 0.45);
      cairo_curve_to(cr, 0.45, 0.45, 0.5, 0.0, 0.12, -0.3);
      cairo_close_path(cr);
      fill_px(c);
      // The neck narrows down to y = -0.3, where the body's curves begin and end.
      polygon_path(cr, {{-0.2, -0.45}, {0.2, -0.45}, {0.1, -0.3}, {-0.1, -0.3}});
      fill_px(c.shade(0.8));
      break;
    case Symbol::SCROLL:
      rounded_rect_path(cr, -0.3, -0.38, 0.6, 0.76, 0.06);
      fill_px(Rgba::hex(0xf0e4c4));
      // Three lines at y = -0.18, -0.02 and 0.14, gathered in one path and stroked once, without
      // an outline.
      for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, -0.18, -0.18 + i * 0.16);
        cairo_line_to(cr, 0.18, -0.18 + i * 0.16);
      }
      set_color(cr, c);
      cairo_set_line_width(cr, 0.05);
      cairo_stroke(cr);
      break;
    case Symbol::SWORD:
      sword(cr, c, M_PI / 4.0, px);
      break;
    case Symbol::CROSSED_SWORDS:
      // Positive angles turn clockwise here, so this tip points up and right; the second sword
      // points up and left and lies on top.
      sword(cr, c, M_PI / 4.0, px);
      sword(cr, c, -M_PI / 4.0, px);
      break;
    case Symbol::PIKE:
      cairo_move_to(cr, -0.4, 0.4);
      cairo_line_to(cr, 0.25, -0.25);
      stroke_px(size * 0.07, palette::WOOD);
      polygon_path(cr, {{0.2, -0.32}, {0.45, -0.45}, {0.32, -0.2}});
      fill_px(c);
      break;
    case Symbol::BOW:
      // Stave, string and arrow are painted in that order, so the arrow crosses over both. The
      // string is a plain thin stroke, as an outline would swamp it.
      cairo_move_to(cr, -0.1, -0.45);
      cairo_curve_to(cr, 0.45, -0.2, 0.45, 0.2, -0.1, 0.45);
      stroke_px(size * 0.09, palette::WOOD);
      cairo_move_to(cr, -0.1, -0.45);
      cairo_line_to(cr, -0.1, 0.45);
      set_color(cr, Rgba::hex(0xf0ead8));
      cairo_set_line_width(cr, 0.03);
      cairo_stroke(cr);
      cairo_move_to(cr, -0.35, 0.0);
      cairo_line_to(cr, 0.4, 0.0);
      stroke_px(size * 0.04, c);
      break;
    case Symbol::HORSE_HEAD:
      polygon_path(cr, {{-0.3, 0.45}, {-0.25, -0.1}, {0.0, -0.4}, {0.1, -0.48}, {0.15, -0.35}, {0.45, 0.0},
                        {0.35, 0.12}, {0.05, 0.0}, {0.1, 0.45}});
      fill_px(c);
      break;
    case Symbol::SHIELD:
      polygon_path(cr, {{-0.36, -0.4}, {0.36, -0.4}, {0.36, 0.0}, {0.0, 0.46}, {-0.36, 0.0}});
      fill_px(c);
      break;
    case Symbol::TENT:
      polygon_path(cr, {{-0.45, 0.38}, {0.0, -0.42}, {0.45, 0.38}});
      fill_px(c);
      // The opening goes over the finished body and shares its base line at y = 0.38.
      polygon_path(cr, {{-0.1, 0.38}, {0.0, 0.05}, {0.1, 0.38}});
      fill_px(palette::OUTLINE_SOFT);
      break;
    case Symbol::ARROW_UP:
      polygon_path(cr, {{0.0, -0.45}, {0.4, 0.0}, {0.15, 0.0}, {0.15, 0.42}, {-0.15, 0.42}, {-0.15, 0.0}, {-0.4, 0.0}});
      fill_px(c);
      break;
    case Symbol::ARROW_LEFT:
      polygon_path(cr, {{-0.45, 0.0}, {0.05, -0.4}, {0.05, -0.15}, {0.42, -0.15}, {0.42, 0.15}, {0.05, 0.15}, {0.05, 0.4}});
      fill_px(c);
      break;
    case Symbol::ARROW_RIGHT:
      polygon_path(cr, {{0.45, 0.0}, {-0.05, -0.4}, {-0.05, -0.15}, {-0.42, -0.15}, {-0.42, 0.15}, {-0.05, 0.15}, {-0.05, 0.4}});
      fill_px(c);
      break;
    case Symbol::PLAY:
      polygon_path(cr, {{-0.3, -0.4}, {0.4, 0.0}, {-0.3, 0.4}});
      fill_px(c);
      break;
    case Symbol::PAUSE:
      rounded_rect_path(cr, -0.32, -0.38, 0.22, 0.76, 0.05);
      fill_px(c);
      rounded_rect_path(cr, 0.1, -0.38, 0.22, 0.76, 0.05);
      fill_px(c);
      break;
    case Symbol::STOP:
      rounded_rect_path(cr, -0.35, -0.35, 0.7, 0.7, 0.08);
      fill_px(c);
      break;
    case Symbol::PERSON:
      ellipse_path(cr, 0.0, -0.25, 0.17, 0.17);
      fill_px(c);
      cairo_move_to(cr, -0.32, 0.45);
      cairo_curve_to(cr, -0.32, -0.05, 0.32, -0.05, 0.32, 0.45);
      cairo_close_path(cr);
      fill_px(c);
      break;
    case Symbol::FLAG:
      cairo_move_to(cr, -0.3, 0.45);
      cairo_line_to(cr, -0.3, -0.45);
      stroke_px(size * 0.06, palette::WOOD);
      polygon_path(cr, {{-0.28, -0.42}, {0.4, -0.28}, {-0.28, -0.05}});
      fill_px(c);
      break;
    case Symbol::CHECK:
      cairo_move_to(cr, -0.35, 0.0);
      cairo_line_to(cr, -0.08, 0.28);
      cairo_line_to(cr, 0.38, -0.3);
      stroke_px(size * 0.14, c);
      break;
    case Symbol::WHEEL:
    case Symbol::GEAR:
      // Eight spokes, 45 degrees apart, run from the centre to the middle of the rim; the rim and
      // the hub painted later hide their ends.
      for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4.0;
        cairo_move_to(cr, 0.0, 0.0);
        cairo_line_to(cr, std::cos(a) * 0.4, std::sin(a) * 0.4);
      }
      stroke_px(size * 0.07, c.shade(0.8));
      // The rim is stroked twice by hand, 0.13 wide and then 0.08, which leaves a border of 0.025
      // on each side that grows with the symbol. The ellipse is built again because the first
      // stroke cleared it.
      ellipse_path(cr, 0.0, 0.0, 0.4, 0.4);
      set_color(cr, palette::OUTLINE);
      cairo_set_line_width(cr, 0.13);
      cairo_stroke(cr);
      ellipse_path(cr, 0.0, 0.0, 0.4, 0.4);
      set_color(cr, c);
      cairo_set_line_width(cr, 0.08);
      cairo_stroke(cr);
      ellipse_path(cr, 0.0, 0.0, 0.1, 0.1);
      fill_px(c);
      break;
    case Symbol::HEART:
      // Starts at the lower point, goes up the left side to the notch at (0, -0.15) and comes back
      // down the right.
      cairo_move_to(cr, 0.0, 0.42);
      cairo_curve_to(cr, -0.6, 0.0, -0.3, -0.5, 0.0, -0.15);
      cairo_curve_to(cr, 0.3, -0.5, 0.6, 0.0, 0.0, 0.42);
      fill_px(c);
      break;
    // The braces keep `points` in this case; without them the later labels would jump past its
    // initialization, which does not compile.
    case Symbol::STAR: {
      std::vector<Point> points;
      for (int i = 0; i < 10; ++i) {
        // Even corners are tips and odd ones notches, 36 degrees apart. Starting at -90 degrees
        // puts the first tip at the top, (0, -0.46), and the first notch at about (0.12, -0.16).
        const double r = i % 2 == 0 ? 0.46 : 0.2;
        const double a = -M_PI / 2.0 + i * M_PI / 5.0;
        points.push_back({std::cos(a) * r, std::sin(a) * r});
      }
      polygon_path(cr, points);
      fill_px(c);
      break;
    }
    case Symbol::CRATE:
      rounded_rect_path(cr, -0.38, -0.34, 0.76, 0.68, 0.04);
      fill_px(c);
      // The braces run from corner to corner of the box and are stroked without an outline.
      cairo_move_to(cr, -0.38, -0.34);
      cairo_line_to(cr, 0.38, 0.34);
      cairo_move_to(cr, 0.38, -0.34);
      cairo_line_to(cr, -0.38, 0.34);
      set_color(cr, c.shade(0.6));
      cairo_set_line_width(cr, 0.06);
      cairo_stroke(cr);
      break;
    case Symbol::ANCHOR:
      // Shank, arms and crossbar form one path, so they get a common outline; the ring is then
      // painted over the top of the shank.
      cairo_move_to(cr, 0.0, -0.3);
      cairo_line_to(cr, 0.0, 0.4);
      cairo_move_to(cr, -0.35, 0.1);
      cairo_curve_to(cr, -0.3, 0.45, 0.3, 0.45, 0.35, 0.1);
      cairo_move_to(cr, -0.2, -0.15);
      cairo_line_to(cr, 0.2, -0.15);
      stroke_px(size * 0.08, c);
      ellipse_path(cr, 0.0, -0.38, 0.09, 0.09);
      fill_px(c);
      break;
    case Symbol::LEAF:
      cairo_move_to(cr, -0.4, 0.4);
      cairo_curve_to(cr, -0.4, -0.3, 0.1, -0.45, 0.42, -0.42);
      cairo_curve_to(cr, 0.4, 0.0, 0.2, 0.4, -0.4, 0.4);
      fill_px(c);
      break;
    case Symbol::MOON:
      // The outer arc goes the long way round through the left side, leaving a gap on the right.
      // The negative arc returns along a smaller circle set off to the right, and cairo joins the
      // arcs with short lines, giving a crescent open to the right.
      cairo_arc(cr, 0.0, 0.0, 0.4, 0.6, 2.0 * M_PI - 0.6);
      cairo_arc_negative(cr, 0.15, -0.05, 0.3, 2.0 * M_PI - 0.9, 0.9);
      cairo_close_path(cr);
      fill_px(c);
      break;
    case Symbol::SUN:
      for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4.0;
        // Rays start at 0.3, clear of the disc's radius of 0.24, so a gap stays between them.
        cairo_move_to(cr, std::cos(a) * 0.3, std::sin(a) * 0.3);
        cairo_line_to(cr, std::cos(a) * 0.46, std::sin(a) * 0.46);
      }
      stroke_px(size * 0.06, c);
      ellipse_path(cr, 0.0, 0.0, 0.24, 0.24);
      fill_px(c);
      break;
    case Symbol::RAIN:
      cairo_move_to(cr, -0.38, 0.05);
      cairo_curve_to(cr, -0.5, -0.3, -0.1, -0.45, 0.0, -0.25);
      cairo_curve_to(cr, 0.2, -0.45, 0.5, -0.3, 0.38, 0.05);
      cairo_close_path(cr);
      fill_px(Rgba::hex(0xe0e4ec));
      // The drops start at x = -0.2, 0 and 0.2 and lean 0.08 to the left on the way down. They
      // alone take `c`; the cloud's colour is fixed.
      for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, i * 0.2, 0.18);
        cairo_line_to(cr, i * 0.2 - 0.08, 0.42);
      }
      stroke_px(size * 0.05, c);
      break;
  }
}

// Works in the caller's units, without scaling. `size` must be above 8, or the gold ring has no
// radius left. At size 40 the face has a radius of 18.5, the ring 16, and the symbol's square a
// side of 26.4.
void badge(cairo_t* cr, Symbol symbol, Point center, double size, const Rgba& face, const Rgba& colour) {
  ellipse_path(cr, center.x, center.y, size / 2.0 - 1.5, size / 2.0 - 1.5);
  fill_shaded(cr, face, palette::OUTLINE, 1.5, size * 0.05);
  ellipse_path(cr, center.x, center.y, size / 2.0 - 4.0, size / 2.0 - 4.0);
  set_color(cr, palette::GOLD);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  // Comes last, so the symbol lies over the face and the ring.
  draw(cr, symbol, center, size * 0.66, colour);
}

}  // namespace artgen::symbols
