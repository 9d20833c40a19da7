#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// A walkable mesh resource: convex polygons over shared vertices, made from outlines.
//
// Outlines follow the even-odd rule: the first encloses walkable ground, one inside it
// makes a hole, one inside that an island. Obstacles are cut out of the result whatever
// their nesting (they may overlap each other and the border), grown by the obstacle margin.
// make_polygons_from_outlines() builds the mesh with Clipper, then our own triangulation
// (ear clipping with hole bridges, made constrained Delaunay) and merges the triangles into
// convex polygons.
class NavigationPolygon {
 public:
  void add_outline(std::vector<Vector2> outline);
  const std::vector<std::vector<Vector2>>& get_outlines() const { return outlines_; }
  void clear_outlines() { outlines_.clear(); }
  void add_obstacle(std::vector<Vector2> polygon);
  const std::vector<std::vector<Vector2>>& get_obstacles() const { return obstacles_; }
  void clear_obstacles() { obstacles_.clear(); }
  void set_obstacle_margin(double margin) { obstacle_margin_ = margin > 0.0 ? margin : 0.0; }
  double get_obstacle_margin() const { return obstacle_margin_; }

  // Replaces the mesh with one built from the outlines and obstacles.
  void make_polygons_from_outlines();

  // A mesh given directly: vertices, then polygons as convex lists of vertex indices.
  void set_vertices(std::vector<Vector2> vertices);
  void add_polygon(std::vector<int> indices);
  void clear_polygons();

  const std::vector<Vector2>& get_vertices() const { return vertices_; }
  int get_polygon_count() const { return static_cast<int>(polygons_.size()); }
  const std::vector<int>& get_polygon(int index) const { return polygons_.at(static_cast<size_t>(index)); }
  // Grows with every change of the mesh.
  uint64_t get_version() const { return version_; }

 private:
  std::vector<std::vector<Vector2>> outlines_;
  std::vector<std::vector<Vector2>> obstacles_;
  double obstacle_margin_ = 0.0;
  std::vector<Vector2> vertices_;
  std::vector<std::vector<int>> polygons_;
  uint64_t version_ = 1;
};

}  // namespace engine
