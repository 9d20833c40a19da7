/*
 * Records an item's shapes as commands that the renderer replays later. Outlines end up as
 * strokes, while filled rectangles, circles and polygons are cut into indexed triangles and stored
 * as meshes. Input that could not be drawn, such as a missing texture or a polygon without area,
 * adds no command.
 */
#include "engine/render/draw_list.h"

#include <cmath>

namespace engine {

namespace {

// Sums the cross products of neighbouring points, with j starting at the last point to include the
// closing edge. The sign tells the winding.
double signed_area(std::span<const Vector2> points) {
  double area = 0.0;
  for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) area += points[j].cross(points[i]);
  return area * 0.5;
}

bool point_in_triangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  const double d1 = (b - a).cross(p - a);
  const double d2 = (c - b).cross(p - b);
  const double d3 = (a - c).cross(p - c);
  const bool has_negative = d1 < 0 || d2 < 0 || d3 < 0;
  const bool has_positive = d1 > 0 || d2 > 0 || d3 > 0;
  // The point is inside when it lies on one side of all three edges, whichever the winding. A zero
  // counts for neither side, so points on an edge are inside.
  return !(has_negative && has_positive);
}

// Enough segments that the edge stays smooth at the sizes circles are drawn at.
int circle_segments(double radius) { return clamp(static_cast<int>(std::ceil(TAU * radius / 6.0)), 12, 96); }

}  // namespace

std::vector<int> triangulate_polygon(std::span<const Vector2> points) {
  std::vector<int> triangles;
  const int n = static_cast<int>(points.size());
  if (n < 3) return triangles;
  const double area = signed_area(points);
  if (std::fabs(area) < 1e-12) return triangles;
  // Multiplying by this makes convex corners positive in either winding, so is_ear() needs a
  // single test.
  const double orientation = area > 0 ? 1.0 : -1.0;

  std::vector<int> remaining(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) remaining[static_cast<size_t>(i)] = i;
  triangles.reserve(static_cast<size_t>(3 * (n - 2)));

  auto is_ear = [&](size_t i) {
    const size_t count = remaining.size();
    const Vector2 a = points[static_cast<size_t>(remaining[(i + count - 1) % count])];
    const Vector2 b = points[static_cast<size_t>(remaining[i])];
    const Vector2 c = points[static_cast<size_t>(remaining[(i + 1) % count])];
    // Rejects corners that bend inwards and corners on a straight line, which would give an empty
    // triangle.
    if ((b - a).cross(c - b) * orientation <= 0) return false;
    for (size_t k = 0; k < count; ++k) {
      if (k == i || k == (i + count - 1) % count || k == (i + 1) % count) continue;
      // Another remaining point inside or on the edge means the cut would cross the outline.
      if (point_in_triangle(points[static_cast<size_t>(remaining[k])], a, b, c)) return false;
    }
    return true;
  };

  // Each pass removes one ear; a polygon that has none left (self-crossing) stops early.
  while (remaining.size() > 3) {
    bool clipped = false;
    for (size_t i = 0; i < remaining.size(); ++i) {
      if (!is_ear(i)) continue;
      const size_t count = remaining.size();
      triangles.insert(triangles.end(), {remaining[(i + count - 1) % count], remaining[i], remaining[(i + 1) % count]});
      remaining.erase(remaining.begin() + static_cast<ptrdiff_t>(i));
      clipped = true;
      // The erase shifts the indices, so the search starts over on the smaller polygon.
      break;
    }
    // The triangles cut so far are returned, so a self-crossing polygon may come out partly
    // covered. Stopping here also keeps the loop from running forever.
    if (!clipped) return triangles;
  }
  triangles.insert(triangles.end(), remaining.begin(), remaining.end());
  return triangles;
}

void DrawList::add_line(Vector2 from, Vector2 to, Color color, double width) {
  add_stroke({{from, to}, color, width, false, nullptr});
}

void DrawList::add_polyline(std::span<const Vector2> points, Color color, double width, bool closed,
                            std::shared_ptr<Texture> texture) {
  if (points.size() < 2) return;
  add_stroke({std::vector<Vector2>(points.begin(), points.end()), color, width, closed, std::move(texture)});
}

void DrawList::add_rect(const Rect2& rect, Color color, bool filled, double width) {
  // Turns a negative size into a positive one, so the corners run in the same order for each
  // rectangle.
  const Rect2 r = rect.abs();
  const Vector2 corners[4] = {r.position, {r.end().x, r.position.y}, r.end(), {r.position.x, r.end().y}};
  if (!filled) {
    add_polyline(corners, color, width, true);
    return;
  }
  MeshCommand mesh;
  for (Vector2 corner : corners) mesh.vertices.push_back({corner, color, {}});
  mesh.indices = {0, 1, 2, 0, 2, 3};
  add_mesh(std::move(mesh));
}

void DrawList::add_circle(Vector2 center, double radius, Color color, bool filled, double width) {
  if (radius <= 0) return;
  // One segment per 6 units of rim: radius 30 gives 31.4, so 32. Radius 5 falls to the minimum of
  // 12, and radii above 91 reach the cap of 96.
  const int segments = circle_segments(radius);
  std::vector<Vector2> rim;
  rim.reserve(static_cast<size_t>(segments));
  for (int i = 0; i < segments; ++i) rim.push_back(center + Vector2::from_angle(TAU * i / segments) * radius);
  if (!filled) {
    add_polyline(rim, color, width, true);
    return;
  }
  MeshCommand mesh;
  mesh.vertices.push_back({center, color, {}});
  for (Vector2 p : rim) mesh.vertices.push_back({p, color, {}});
  // Vertex 0 is the centre and the rim starts at 1. The modulo closes the fan: with 12 segments
  // the last triangle is 0, 12, 1.
  for (int i = 0; i < segments; ++i) mesh.indices.insert(mesh.indices.end(), {0, 1 + i, 1 + (i + 1) % segments});
  add_mesh(std::move(mesh));
}

void DrawList::add_polygon(std::span<const Vector2> points, std::span<const Color> colors) {
  if (colors.empty()) return;
  MeshCommand mesh;
  mesh.indices = triangulate_polygon(points);
  if (mesh.indices.empty()) return;
  mesh.vertices.reserve(points.size());
  for (size_t i = 0; i < points.size(); ++i) {
    // Colours apply per point when the counts match; otherwise the first colours the whole
    // polygon. Vertices keep the order of the points, which the indices refer to.
    mesh.vertices.push_back({points[i], colors.size() == points.size() ? colors[i] : colors[0], {}});
  }
  add_mesh(std::move(mesh));
}

void DrawList::add_texture_rect(std::shared_ptr<Texture> texture, const Rect2& source, const Rect2& rect, Color color,
                                bool flip_h, bool flip_v) {
  // The renderer dereferences the texture without a test, so a null one must not get into the
  // list.
  if (!texture) return;
  commands_.emplace_back(TextureRectCommand{std::move(texture), source, rect, color, flip_h, flip_v});
}

void DrawList::add_text(std::shared_ptr<Font> font, std::string text, Vector2 position, Color color) {
  if (!font || text.empty()) return;
  commands_.emplace_back(TextCommand{std::move(font), std::move(text), position, color});
}

}  // namespace engine
