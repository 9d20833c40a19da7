#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

// Polygon helpers for physics, navigation and the map builders. Polygon operations go through
// Clipper (integer coordinates, 1/1000 px); triangulation and convex decomposition are our own.
//
// Orientation: a polygon's signed area is the shoelace sum, positive for a counter-clockwise
// polygon in y-up maths (which looks clockwise on a y-down screen). Outer boundaries returned
// here have a positive area and holes a negative one.
namespace engine::Geometry2D {

using Polygon = std::vector<Vector2>;

struct PolygonWithHoles {
  Polygon outer;               // positive area
  std::vector<Polygon> holes;  // negative area
};

double polygon_signed_area(const Polygon& polygon);
bool is_polygon_clockwise(const Polygon& polygon);  // signed area below zero
// Even-odd rule; a point on the border may count either way.
bool is_point_in_polygon(Vector2 point, const Polygon& polygon);
Vector2 closest_point_on_segment(Vector2 point, Vector2 a, Vector2 b);
// Proper or touching intersection of segments ab and cd; the point is written when given.
bool segment_intersects_segment(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Vector2* point = nullptr);

// Smallest convex polygon holding the points, positive area, no collinear points. One or two
// points come back as they are (duplicates removed).
Polygon convex_hull(std::vector<Vector2> points);
bool is_polygon_convex(const Polygon& polygon);

// Grows an open polyline by `delta` on each side with round joins and round ends (a wall
// 2 × delta thick). The result may hold several polygons; holes (negative area) appear when
// the line closes on itself. `arc_tolerance` is the greatest gap in pixels between a round
// part and its true arc.
std::vector<Polygon> offset_polyline(const Polygon& polyline, double delta, double arc_tolerance = 0.05);
// Grows (delta > 0) or shrinks a closed polygon with round joins.
std::vector<Polygon> offset_polygon(const Polygon& polygon, double delta, double arc_tolerance = 0.05);

// Boolean operations on simple polygons; outer parts have positive area, holes negative.
std::vector<Polygon> merge_polygons(const Polygon& a, const Polygon& b);
std::vector<Polygon> intersect_polygons(const Polygon& a, const Polygon& b);
std::vector<Polygon> clip_polygons(const Polygon& a, const Polygon& b);  // a minus b

// The region that `outlines` enclose by the even-odd rule (an outline inside another makes a
// hole, one inside that an island), minus the union of `obstacles` grown by `obstacle_margin`,
// as outer boundaries with their holes.
std::vector<PolygonWithHoles> build_polygons(const std::vector<Polygon>& outlines,
                                             const std::vector<Polygon>& obstacles = {}, double obstacle_margin = 0.0);

// Triangulates a simple polygon with holes. The vertices are the outer's followed by each
// hole's, in order; the result is a list of index triples, each of positive area. With
// `delaunay`, diagonals are flipped until the triangulation is constrained Delaunay.
std::vector<int> triangulate_polygon(const Polygon& outer, const std::vector<Polygon>& holes = {},
                                     bool delaunay = true);

// Merges the triangles (index triples over `vertices`) into convex polygons by removing
// diagonals while the union stays convex (Hertel-Mehlhorn), longest diagonals first. Each
// result is a list of vertex indices with positive area.
std::vector<std::vector<int>> merge_triangles_into_convex(const std::vector<Vector2>& vertices,
                                                          const std::vector<int>& triangles, int max_vertices = 32);

// A simple polygon (either orientation) as convex pieces of positive area.
std::vector<Polygon> decompose_polygon_in_convex(const Polygon& polygon);

}  // namespace engine::Geometry2D
