#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/navigation/navigation_polygon.h"
#include "engine/render/node2d.h"

namespace engine {

class Navigation2D;

// One walkable region of a Navigation2D (its nearest Navigation2D ancestor). The mesh is in
// the region's own frame. Switching it off takes its polygons out of every path planned
// afterwards (the city gate's passage).
class NavigationRegion2D : public Node2D {
 public:
  NavigationRegion2D();
  explicit NavigationRegion2D(std::string name);
  ~NavigationRegion2D() override;
  std::string get_class() const override { return "NavigationRegion2D"; }

  void set_navigation_polygon(std::shared_ptr<NavigationPolygon> polygon);
  const std::shared_ptr<NavigationPolygon>& get_navigation_polygon() const { return polygon_; }
  void set_enabled(bool enabled);
  bool is_enabled() const { return enabled_; }
  Navigation2D* get_navigation() const { return navigation_; }

 private:
  friend class Navigation2D;
  void attach();
  void detach();
  std::shared_ptr<NavigationPolygon> polygon_;
  bool enabled_ = true;
  Navigation2D* navigation_ = nullptr;
};

// Path finding over the enabled regions below it. Regions connect where their borders
// touch (lie on one line within the edge connection margin and overlap along it).
// Points are global positions.
class Navigation2D : public Node2D {
 public:
  Navigation2D();
  explicit Navigation2D(std::string name);
  ~Navigation2D() override;
  std::string get_class() const override { return "Navigation2D"; }

  // The shortest path from start to end over the enabled polygons (A* over the polygons,
  // then string pulling through the portals). It begins at the start and ends at the end,
  // or at their nearest points on the mesh when they lie outside; optimize = false gives
  // the midpoints of the crossed edges instead of the corner points. Empty when the end
  // cannot be reached (or there is no mesh).
  std::vector<Vector2> get_simple_path(Vector2 start, Vector2 end, bool optimize = true);
  // The nearest point of the mesh (the point itself when inside); the point when no mesh.
  Vector2 get_closest_point(Vector2 point);

  void set_edge_connection_margin(double margin);
  double get_edge_connection_margin() const { return edge_margin_; }

  // Polygons of the regions switched on.
  int get_polygon_count();
  // How often the combined mesh was built: a region's switch never builds it (for tools and tests).
  uint64_t get_build_count() const { return build_count_; }

 private:
  friend class NavigationRegion2D;
  struct Poly {
    int region = 0;  // into regions_
    int first = 0;   // into points_
    int count = 0;
    int links_begin = 0, links_end = 0;
    int component = 0;
    double x0, y0, x1, y1;
  };
  struct Link {
    int to;
    Vector2 left, right;  // portal, as seen leaving this polygon
    int to_region = 0;    // the region of `to`, whose switch the search reads
  };
  struct RegionState {
    NavigationRegion2D* region = nullptr;
    uint64_t id = 0;
    uint64_t version = 0;
    bool has_mesh = false;
    Transform2D xf;
  };

  void add_region(NavigationRegion2D* region);
  void remove_region(NavigationRegion2D* region);
  void mark_dirty() { dirty_ = true; }
  void region_switched(const NavigationRegion2D* region);
  bool is_on(int poly) const { return region_on_[static_cast<size_t>(polys_[static_cast<size_t>(poly)].region)]; }
  void refresh();
  void rebuild();
  int locate(Vector2 p) const;
  int closest(Vector2 p, Vector2* out) const;
  bool poly_contains(int poly, Vector2 p) const;
  Vector2 poly_closest(int poly, Vector2 p) const;

  std::vector<RegionState> regions_;  // by instance id
  std::vector<char> region_on_;       // beside regions_: switched on
  uint64_t build_count_ = 0;
  bool dirty_ = true;
  double edge_margin_ = 0.5;
  Transform2D nav_xf_;
  Transform2D nav_inv_;

  std::vector<Vector2> points_;
  std::vector<Poly> polys_;
  std::vector<Link> links_;
  // Point location grid.
  double cell_ = 64.0;
  int gx0_ = 0, gy0_ = 0, gw_ = 0, gh_ = 0;
  std::vector<std::vector<int>> cells_;

  // Search scratch, one record per polygon, so that a step of the search touches one place.
  struct SearchNode {
    double g = 0.0;
    Vector2 pos;
    int parent = -1;
    int parent_link = -1;
    uint32_t seen = 0;
    uint32_t closed = 0;
  };
  struct HeapItem {
    double f;
    int poly;
    bool operator>(const HeapItem& o) const { return f > o.f || (f == o.f && poly > o.poly); }
  };
  std::vector<SearchNode> search_;
  std::vector<HeapItem> open_;
  uint32_t generation_ = 0;
};

}  // namespace engine
