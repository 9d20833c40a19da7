/*
 * Paints the interface's panels, buttons, hexagons and selection frames straight onto a cairo
 * context at the place the caller gives. Each shape is built from the outside in or from the
 * bottom up: a dark edge and a face first, then the lighter border. Paths are inset by half pixels
 * so that thin lines fall on whole pixels.
 */
#include "tools/artgen/frame_style.h"

#include <cmath>
#include <vector>

#include "tools/artgen/noise.h"
#include "tools/artgen/palette.h"
#include "tools/artgen/shapes.h"

namespace artgen::frame_style {

namespace {

using namespace shapes;

Rgba face_colour(Face face) {
  switch (face) {
    case Face::WOOD: return palette::PANEL_WOOD;
    case Face::SLATE: return palette::PANEL_SLATE;
    case Face::PARCHMENT: return Rgba::hex(0xe6d6b0);
  }
  // Reached for a value outside the enum, which then looks like wood.
  return palette::PANEL_WOOD;
}

// Wood grain: faint horizontal streaks, seeded by the panel's size.
void grain(cairo_t* cr, double x, double y, double w, double h, const Rgba& base) {
  // The position is not part of the seed, so panels of equal size share their streaks and a
  // repeated run draws the same ones. A panel of 80 by 76 is seeded with 80076.
  Random random(static_cast<uint64_t>(w * 1000 + h));
  for (double line_y = y + 3; line_y < y + h - 2; line_y += random.range(3.0, 6.0)) {
    cairo_move_to(cr, x, line_y);
    // A streak ends at the height where it starts; just its middle bends, by control points moved
    // up to one pixel.
    cairo_curve_to(cr, x + w * 0.3, line_y + random.range(-1.0, 1.0), x + w * 0.7, line_y + random.range(-1.0, 1.0),
                   x + w, line_y);
    set_color(cr, base.shade(random.range(0.85, 0.95)));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
  }
}

}  // namespace

void panel(cairo_t* cr, double x, double y, double w, double h, Face face, double radius) {
  const Rgba base = face_colour(face);
  rounded_rect_path(cr, x + 0.5, y + 0.5, w - 1, h - 1, radius);
  fill_outlined(cr, base, palette::OUTLINE, 1.0);
  if (face == Face::WOOD) {
    // The clip holds the streaks inside the dark outline and must be gone before the border is
    // stroked, hence the inner block.
    Saved saved(cr);
    rounded_rect_path(cr, x + 2, y + 2, w - 4, h - 4, radius - 1);
    cairo_clip(cr);
    grain(cr, x, y, w, h, base);
  }
  // The border follows the corner two pixels further in, so radius 5 becomes 3. The floor of 1
  // keeps small radii from reaching zero or below.
  rounded_rect_path(cr, x + 2.5, y + 2.5, w - 5, h - 5, std::max(radius - 2, 1.0));
  set_color(cr, face == Face::PARCHMENT ? palette::LEATHER : palette::PANEL_BORDER);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
}

void button(cairo_t* cr, double x, double y, double w, double h) {
  rounded_rect_path(cr, x + 0.5, y + 0.5, w - 1, h - 1, 4.0);
  set_color(cr, palette::OUTLINE);
  cairo_fill(cr);
  // Covers all but a one pixel rim of the dark fill, and that rim is the button's outline.
  rounded_rect_path(cr, x + 1.5, y + 1.5, w - 3, h - 3, 3.0);
  fill_vertical_gradient(cr, y, y + h, Rgba::hex(0x8a6440), Rgba::hex(0x5a3e26));
  rounded_rect_path(cr, x + 2.5, y + 2.5, w - 5, h - 5, 2.5);
  set_color(cr, palette::PANEL_BORDER.with_alpha(0.9));
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  line(cr, {x + 5, y + 3.5}, {x + w - 5, y + 3.5}, 1.0, Rgba{1.0, 1.0, 1.0, 0.25});
}

void hexagon(cairo_t* cr, double cx, double cy, double radius, Face face) {
  // Corners start at 30 degrees and follow every 60, which puts one at the top, one at the bottom
  // and upright sides left and right. The radius is measured to the corners.
  auto hex_path = [&](double r) {
    std::vector<Point> points;
    for (int i = 0; i < 6; ++i) points.push_back(polar({cx, cy}, r, M_PI / 6.0 + i * M_PI / 3.0));
    polygon_path(cr, points);
  };
  hex_path(radius - 0.5);
  fill_shaded(cr, face_colour(face), palette::OUTLINE, 1.2, radius * 0.1);
  hex_path(radius - 3.0);
  set_color(cr, palette::PANEL_BORDER);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
}

void selection(cairo_t* cr, double x, double y, double w, double h, double radius) {
  // The path runs 1.5 pixels inside, half of the 3 pixel stroke, so the outer edge just meets the
  // rectangle.
  rounded_rect_path(cr, x + 1.5, y + 1.5, w - 3, h - 3, radius);
  set_color(cr, palette::OUTLINE.with_alpha(0.6));
  cairo_set_line_width(cr, 3.0);
  cairo_stroke(cr);
  // The stroke used up the path, so it is built again. Gold 1.6 wide over dark 3.0 leaves 0.7 of
  // dark on either side.
  rounded_rect_path(cr, x + 1.5, y + 1.5, w - 3, h - 3, radius);
  set_color(cr, palette::SELECT_GOLD);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
}

}  // namespace artgen::frame_style
