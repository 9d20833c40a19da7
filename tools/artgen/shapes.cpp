/*
 * Builds outlines on a cairo context and paints them. The _path functions add to the context's
 * current path, and the fill functions paint and consume it, so a caller builds a path first and
 * then fills it once. Several shapes can be joined in one path before the fill. Coordinates follow
 * cairo's default, with y growing downwards, so positive angles turn clockwise on screen.
 */
#include "tools/artgen/shapes.h"

#include <cmath>

namespace artgen::shapes {

void set_color(cairo_t* cr, const Rgba& color) { cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a); }

void ellipse_path(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // A zero scale would put the cairo context into a lasting error state, so an empty ellipse adds
  // nothing.
  if (rx <= 0.0 || ry <= 0.0) return;
  // The scale holds only while the path is built. Once it is restored, a later stroke has an even
  // width instead of one stretched with the ellipse.
  Saved saved(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0.0, 0.0, 1.0, 0.0, 2.0 * M_PI);
}

void rounded_rect_path(cairo_t* cr, double x, double y, double w, double h, double radius) {
  // The radius is held to half the shorter side so that the corners can't overlap: a 10 by 4 box
  // asked for 6 gets 2. Cairo joins the four arcs with straight edges.
  const double r = std::min(radius, std::min(w, h) / 2.0);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2.0, 0.0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0.0, M_PI / 2.0);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2.0, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr);
}

void polygon_path(cairo_t* cr, const std::vector<Point>& points) {
  if (points.empty()) return;
  cairo_move_to(cr, points.front().x, points.front().y);
  for (size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].x, points[i].y);
  cairo_close_path(cr);
}

void polygon_path(cairo_t* cr, std::initializer_list<Point> points) { polygon_path(cr, std::vector<Point>(points)); }

// Offsets each spine point to both sides by half the local width, then runs down one side and back
// up the other. A spine from (0,0) to (10,0) with widths 4 and 2 gives (0,2), (10,1), (10,-1),
// (0,-2). Fewer than two points add nothing.
void tapered_path(cairo_t* cr, const std::vector<Point>& spine, double start_width, double end_width) {
  if (spine.size() < 2) return;
  std::vector<Point> left;
  std::vector<Point> right;
  for (size_t i = 0; i < spine.size(); ++i) {
    // Inner points take their direction from both neighbours, which smooths the bends; the end
    // points use their single neighbour.
    const Point a = spine[i == 0 ? 0 : i - 1];
    const Point b = spine[i + 1 < spine.size() ? i + 1 : i];
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    // The floor avoids a division by zero when neighbouring points coincide.
    const double length = std::max(std::hypot(dx, dy), 1e-6);
    const double t = static_cast<double>(i) / static_cast<double>(spine.size() - 1);
    const double half = (start_width + (end_width - start_width) * t) / 2.0;
    left.push_back({spine[i].x - dy / length * half, spine[i].y + dx / length * half});
    right.push_back({spine[i].x + dy / length * half, spine[i].y - dx / length * half});
  }
  std::vector<Point> outline = left;
  outline.insert(outline.end(), right.rbegin(), right.rend());
  polygon_path(cr, outline);
}

void limb_path(cairo_t* cr, Point from, Point to, double width) {
  const double angle = std::atan2(to.y - from.y, to.x - from.x);
  const double r = width / 2.0;
  cairo_new_sub_path(cr);
  // Half a circle round each end, joined by the straight sides. When both points are the same, the
  // result is a full circle.
  cairo_arc(cr, to.x, to.y, r, angle - M_PI / 2.0, angle + M_PI / 2.0);
  cairo_arc(cr, from.x, from.y, r, angle + M_PI / 2.0, angle + 1.5 * M_PI);
  cairo_close_path(cr);
}

void fill_outlined(cairo_t* cr, const Rgba& fill_color, const Rgba& outline, double outline_width) {
  set_color(cr, fill_color);
  // The path must survive the fill for the stroke, which lies over the edge with half its width
  // outside the shape.
  cairo_fill_preserve(cr);
  set_color(cr, outline);
  cairo_set_line_width(cr, outline_width);
  cairo_stroke(cr);
}

void fill(cairo_t* cr, const Rgba& color) {
  set_color(cr, color);
  cairo_fill(cr);
}

void line(cairo_t* cr, Point from, Point to, double width, const Rgba& color) {
  cairo_move_to(cr, from.x, from.y);
  cairo_line_to(cr, to.x, to.y);
  set_color(cr, color);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void fill_vertical_gradient(cairo_t* cr, double top, double bottom, const Rgba& top_color, const Rgba& bottom_color) {
  cairo_pattern_t* pattern = cairo_pattern_create_linear(0.0, top, 0.0, bottom);
  cairo_pattern_add_color_stop_rgba(pattern, 0.0, top_color.r, top_color.g, top_color.b, top_color.a);
  cairo_pattern_add_color_stop_rgba(pattern, 1.0, bottom_color.r, bottom_color.g, bottom_color.b, bottom_color.a);
  cairo_set_source(cr, pattern);
  cairo_fill(cr);
  // The context holds its own reference to the pattern, so this releases only ours.
  cairo_pattern_destroy(pattern);
}

void fill_radial(cairo_t* cr, Point center, double radius, const Rgba& inner, const Rgba& outer) {
  cairo_pattern_t* pattern = cairo_pattern_create_radial(center.x, center.y, 0.0, center.x, center.y, radius);
  cairo_pattern_add_color_stop_rgba(pattern, 0.0, inner.r, inner.g, inner.b, inner.a);
  cairo_pattern_add_color_stop_rgba(pattern, 1.0, outer.r, outer.g, outer.b, outer.a);
  cairo_set_source(cr, pattern);
  cairo_fill(cr);
  cairo_pattern_destroy(pattern);
}

void fill_shaded(cairo_t* cr, const Rgba& base, const Rgba& outline, double outline_width, double depth) {
  // The clip and the fill below consume the current path, so a copy is kept for the shifted shape
  // and for the outline.
  cairo_path_t* path = cairo_copy_path(cr);
  set_color(cr, base);
  {
    Saved saved(cr);
    cairo_clip(cr);
    cairo_paint(cr);
    // The copy is added under the shifted matrix, which moves it up and left by depth.
    cairo_translate(cr, -depth, -depth);
    cairo_append_path(cr, path);
    cairo_identity_matrix(cr);
    // With the even-odd rule, the big rectangle around the shifted shape fills everything outside
    // that shape, and the clip keeps only the rim inside the original. The identity matrix puts
    // the rectangle in device units, so it reaches 4096 pixels each way whatever the caller's
    // scale.
    cairo_rectangle(cr, -4096, -4096, 8192, 8192);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    set_color(cr, base.shade(0.72));
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  cairo_append_path(cr, path);
  cairo_path_destroy(path);
  set_color(cr, outline);
  cairo_set_line_width(cr, outline_width);
  cairo_stroke(cr);
}

Point rotate(Point p, Point center, double radians) {
  const double c = std::cos(radians);
  const double s = std::sin(radians);
  const double dx = p.x - center.x;
  const double dy = p.y - center.y;
  return {center.x + dx * c - dy * s, center.y + dx * s + dy * c};
}

// t is not clamped: from (0,0) to (8,4), 0.25 gives (2,1) and 1.5 runs past the end to (12,6).
Point along(Point from, Point to, double t) { return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}; }

Point offset(Point p, double dx, double dy) { return {p.x + dx, p.y + dy}; }

Point polar(Point center, double length, double radians) {
  return {center.x + std::cos(radians) * length, center.y + std::sin(radians) * length};
}

}  // namespace artgen::shapes
