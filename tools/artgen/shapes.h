#pragma once

#include <cairo.h>

#include <initializer_list>
#include <vector>

#include "tools/artgen/canvas.h"

// Small drawing primitives. Every shape is built as the current path, then filled with a flat
// tone and a dark outline: the look of the whole set.
namespace artgen::shapes {

void set_color(cairo_t* cr, const Rgba& color);

void ellipse_path(cairo_t* cr, double cx, double cy, double rx, double ry);
void rounded_rect_path(cairo_t* cr, double x, double y, double w, double h, double radius);
void polygon_path(cairo_t* cr, std::initializer_list<Point> points);
void polygon_path(cairo_t* cr, const std::vector<Point>& points);
// A stroke of changing width along a polyline, as a closed outline (limbs, blades, hair).
void tapered_path(cairo_t* cr, const std::vector<Point>& spine, double start_width, double end_width);
// A capsule between two points: a limb.
void limb_path(cairo_t* cr, Point from, Point to, double width);

// Fills the current path and strokes it with the outline; the path is consumed.
void fill_outlined(cairo_t* cr, const Rgba& fill, const Rgba& outline, double outline_width);
void fill(cairo_t* cr, const Rgba& color);
void line(cairo_t* cr, Point from, Point to, double width, const Rgba& color);
// A vertical two-tone gradient fill of the current path, top to bottom.
void fill_vertical_gradient(cairo_t* cr, double top, double bottom, const Rgba& top_color, const Rgba& bottom_color);
void fill_radial(cairo_t* cr, Point center, double radius, const Rgba& inner, const Rgba& outer);

// Two tones and an outline: the current path filled with `base`, its lower-right rim (what the
// shape leaves uncovered when moved up-left by `depth`) in a darker tone; the path is consumed.
void fill_shaded(cairo_t* cr, const Rgba& base, const Rgba& outline, double outline_width, double depth = 2.0);

Point rotate(Point p, Point center, double radians);
Point along(Point from, Point to, double t);
Point offset(Point p, double dx, double dy);
Point polar(Point center, double length, double radians);

}  // namespace artgen::shapes
