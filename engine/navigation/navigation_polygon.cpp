/*
 * Stores outlines and obstacles and turns them into a mesh of convex polygons, or takes a mesh
 * given directly. New outlines and obstacles leave the mesh alone until
 * make_polygons_from_outlines() runs. A direct mesh needs its vertices first, because
 * add_polygon() checks indices against them and drops a polygon that fails. Accepted mesh changes
 * raise version_, so a reader can tell that its copy is stale.
 */
#include "engine/navigation/navigation_polygon.h"

#include <algorithm>

#include "engine/physics/geometry_2d.h"

namespace engine {

void NavigationPolygon::add_outline(std::vector<Vector2> outline) {
  if (outline.size() >= 3) outlines_.push_back(std::move(outline));
}

void NavigationPolygon::add_obstacle(std::vector<Vector2> polygon) {
  if (polygon.size() >= 3) obstacles_.push_back(std::move(polygon));
}

void NavigationPolygon::set_vertices(std::vector<Vector2> vertices) {
  vertices_ = std::move(vertices);
  ++version_;
}

void NavigationPolygon::add_polygon(std::vector<int> indices) {
  if (indices.size() < 3) return;
  for (int i : indices) {
    if (i < 0 || i >= static_cast<int>(vertices_.size())) return;
  }
  std::vector<Vector2> pts;
  for (int i : indices) pts.push_back(vertices_[static_cast<size_t>(i)]);
  // Reversing a negative-area polygon gives the stored ones the same winding, whichever way the
  // caller listed it.
  if (Geometry2D::polygon_signed_area(pts) < 0.0) std::reverse(indices.begin(), indices.end());
  polygons_.push_back(std::move(indices));
  ++version_;
}

void NavigationPolygon::clear_polygons() {
  vertices_.clear();
  polygons_.clear();
  ++version_;
}

void NavigationPolygon::make_polygons_from_outlines() {
  vertices_.clear();
  polygons_.clear();
  for (const Geometry2D::PolygonWithHoles& piece :
       Geometry2D::build_polygons(outlines_, obstacles_, obstacle_margin_)) {
    const int base = static_cast<int>(vertices_.size());
    std::vector<Vector2> local(piece.outer.begin(), piece.outer.end());
    for (const auto& hole : piece.holes) local.insert(local.end(), hole.begin(), hole.end());
    const std::vector<int> tris = Geometry2D::triangulate_polygon(piece.outer, piece.holes, true);
    vertices_.insert(vertices_.end(), local.begin(), local.end());
    for (std::vector<int>& poly : Geometry2D::merge_triangles_into_convex(local, tris, 64)) {
      // Indices count from the piece's own first point: after a first piece of 4 vertices, index 0
      // of the second becomes 4.
      for (int& i : poly) i += base;
      polygons_.push_back(std::move(poly));
    }
  }
  ++version_;
}

}  // namespace engine
