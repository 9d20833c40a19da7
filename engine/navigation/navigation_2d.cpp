/*
 * Joins the polygon meshes of many regions into one graph in the Navigation2D's local space and
 * answers closest-point and path queries on it. Regions register with their nearest Navigation2D
 * ancestor on entering the tree; later changes only mark the graph dirty or flip an on/off flag.
 * Public queries call refresh() first, which rebuilds if needed. A path query snaps both ends to
 * polygons, searches polygon to polygon through shared portals, then pulls the route tight.
 * Searches write to shared scratch members, so two must not run at once on one node.
 */
#include "engine/navigation/navigation_2d.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "engine/physics/geometry_2d.h"

namespace engine {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// The point of portal segment [a, b] through which a walk from p to goal is shortest,
// taken as the crossing of the straight line when there is one, else the better end.
Vector2 portal_point(Vector2 p, Vector2 goal, Vector2 a, Vector2 b) {
  // With p (0, 0), goal (10, 0) and a portal from (5, 2) to (5, 6) there is no crossing; going by
  // the ends costs about 10.8 and 15.6, so (5, 2) is taken. A tie goes to a.
  Vector2 hit;
  if (Geometry2D::segment_intersects_segment(p, goal, a, b, &hit)) return hit;
  const double da = p.distance_to(a) + a.distance_to(goal);
  const double db = p.distance_to(b) + b.distance_to(goal);
  return da <= db ? a : b;
}


}  // namespace

// ---------------------------------------------------------------------------------------------
// NavigationRegion2D

NavigationRegion2D::NavigationRegion2D() : NavigationRegion2D("NavigationRegion2D") {}

NavigationRegion2D::NavigationRegion2D(std::string name) : Node2D(std::move(name)) {
  tree_entered.connect([this] { attach(); });
  tree_exiting.connect([this] { detach(); });
}

NavigationRegion2D::~NavigationRegion2D() { detach(); }

// Stops at the nearest Navigation2D above; without one the region stays unattached and takes part
// in no search.
void NavigationRegion2D::attach() {
  if (navigation_) return;
  for (Node* n = get_parent(); n; n = n->get_parent()) {
    if (auto* nav = dynamic_cast<Navigation2D*>(n)) {
      navigation_ = nav;
      nav->add_region(this);
      return;
    }
  }
}

// Both tree_exiting and the destructor end up here, so a second call has to do nothing; clearing
// navigation_ ensures that.
void NavigationRegion2D::detach() {
  if (!navigation_) return;
  Navigation2D* nav = navigation_;
  navigation_ = nullptr;
  nav->remove_region(this);
}

void NavigationRegion2D::set_navigation_polygon(std::shared_ptr<NavigationPolygon> polygon) {
  polygon_ = std::move(polygon);
  // Marked explicitly because refresh() compares only presence and version number: a different
  // polygon with an equal version would otherwise go unnoticed.
  if (navigation_) navigation_->mark_dirty();
}

void NavigationRegion2D::set_enabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (navigation_) navigation_->region_switched(this);
}

// ---------------------------------------------------------------------------------------------
// Navigation2D

Navigation2D::Navigation2D() : Navigation2D("Navigation2D") {}
Navigation2D::Navigation2D(std::string name) : Node2D(std::move(name)) {}

// Regions may outlive this node; clearing their back pointers makes their later detach() a no-op
// instead of a call into a destroyed object.
Navigation2D::~Navigation2D() {
  for (RegionState& r : regions_) r.region->navigation_ = nullptr;
}

// Keeps regions_ sorted by instance id, so polygon numbering, which settles ties in closest(),
// does not depend on the order of attachment.
void Navigation2D::add_region(NavigationRegion2D* region) {
  const uint64_t id = region->get_instance_id();
  auto pos =
      std::lower_bound(regions_.begin(), regions_.end(), id, [](const RegionState& r, uint64_t v) { return r.id < v; });
  RegionState state;
  state.region = region;
  state.id = id;
  // region_on_ runs parallel to regions_ and is extended first, because inserting into regions_
  // invalidates pos, from which the index is computed.
  region_on_.insert(region_on_.begin() + (pos - regions_.begin()), region->enabled_);
  regions_.insert(pos, state);
  dirty_ = true;
}

void Navigation2D::remove_region(NavigationRegion2D* region) {
  // Runs backwards so that erasing does not shift entries still to be visited. Polygons keep their
  // old region indexes until the rebuild that dirty_ forces.
  for (size_t i = regions_.size(); i-- > 0;) {
    if (regions_[i].region != region) continue;
    regions_.erase(regions_.begin() + static_cast<std::ptrdiff_t>(i));
    region_on_.erase(region_on_.begin() + static_cast<std::ptrdiff_t>(i));
  }
  dirty_ = true;
}

void Navigation2D::set_edge_connection_margin(double margin) {
  // A negative margin counts as zero, which leaves only borders lying exactly on one line to be
  // joined.
  edge_margin_ = std::max(0.0, margin);
  dirty_ = true;
}

void Navigation2D::region_switched(const NavigationRegion2D* region) {
  for (size_t i = 0; i < regions_.size(); ++i) {
    if (regions_[i].region == region) region_on_[i] = region->enabled_;
  }
}

// The combined mesh holds every region, switched on or off: a switch only changes which
// polygons a search may enter, so a gate opens and shuts without a rebuild.
void Navigation2D::refresh() {
  // Changes of transform and mesh content are found by comparing with what the last rebuild
  // recorded, so moving a node needs no notification. A region without a mesh may move freely
  // without causing a rebuild.
  const Transform2D nav_xf = get_global_transform();
  if (!(nav_xf == nav_xf_)) dirty_ = true;
  for (RegionState& r : regions_) {
    const NavigationRegion2D* region = r.region;
    const uint64_t version = region->polygon_ ? region->polygon_->get_version() : 0;
    if ((region->polygon_ != nullptr) != r.has_mesh || version != r.version) dirty_ = true;
    if (r.has_mesh && !(region->get_global_transform() == r.xf)) dirty_ = true;
  }
  if (dirty_) rebuild();
}

// Works in stages that depend on each other: gather polygons and join those sharing an edge within
// a region, join borders across regions, flatten the links and label connected parts, then lay the
// lookup grid. Polygon indexes from before the call mean nothing afterwards.
void Navigation2D::rebuild() {
  dirty_ = false;
  ++build_count_;
  nav_xf_ = get_global_transform();
  nav_inv_ = nav_xf_.affine_inverse();
  points_.clear();
  polys_.clear();
  links_.clear();
  struct Boundary {
    int poly;
    int region;
    Vector2 a, b;
  };
  std::vector<Boundary> boundary;
  std::vector<std::vector<Link>> links;
  for (size_t ri = 0; ri < regions_.size(); ++ri) {
    RegionState& rs = regions_[ri];
    NavigationRegion2D* region = rs.region;
    rs.has_mesh = region->polygon_ != nullptr;
    rs.version = region->polygon_ ? region->polygon_->get_version() : 0;
    rs.xf = region->get_global_transform();
    if (!rs.has_mesh) continue;
    const NavigationPolygon& mesh = *region->polygon_;
    // Region space to global, then into this node's local space, where all points_ are kept.
    const Transform2D xf = nav_inv_ * rs.xf;
    // A mirroring transform reverses the winding. poly_contains() and the left and right of
    // portals both rely on the interior lying on the positive cross side, so the vertex order is
    // turned back.
    const bool flip = xf.determinant() < 0.0;
    const std::vector<Vector2>& verts = mesh.get_vertices();
    // Edges of this region by vertex pair, to join its own polygons.
    std::vector<std::pair<uint64_t, std::pair<int, int>>> edges;
    for (int pi = 0; pi < mesh.get_polygon_count(); ++pi) {
      std::vector<int> idx = mesh.get_polygon(pi);
      if (flip) std::reverse(idx.begin(), idx.end());
      Poly poly;
      poly.region = static_cast<int>(ri);
      poly.first = static_cast<int>(points_.size());
      poly.count = static_cast<int>(idx.size());
      poly.x0 = poly.y0 = kInf;
      poly.x1 = poly.y1 = -kInf;
      for (int v : idx) {
        const Vector2 p = xf.xform(verts[static_cast<size_t>(v)]);
        points_.push_back(p);
        poly.x0 = std::min(poly.x0, p.x);
        poly.y0 = std::min(poly.y0, p.y);
        poly.x1 = std::max(poly.x1, p.x);
        poly.y1 = std::max(poly.y1, p.y);
      }
      const int gp = static_cast<int>(polys_.size());
      polys_.push_back(poly);
      links.emplace_back();
      for (int k = 0; k < poly.count; ++k) {
        const uint32_t a = static_cast<uint32_t>(idx[static_cast<size_t>(k)]);
        const uint32_t b = static_cast<uint32_t>(idx[static_cast<size_t>((k + 1) % poly.count)]);
        // The key is the directed edge, start vertex in the high half. Two neighbours with the
        // same winding walk their shared edge in opposite directions: 3 to 7 in one is 7 to 3 in
        // the other, so swapping the halves gives the key to look for.
        edges.push_back({(static_cast<uint64_t>(a) << 32) | b, {gp, k}});
      }
    }
    std::sort(edges.begin(), edges.end());
    for (const auto& [key, where] : edges) {
      const uint64_t reverse = (key << 32) | (key >> 32);
      // The (-1, -1) sorts before any real polygon and edge index, so the search lands on the
      // first entry with that key.
      auto it = std::lower_bound(edges.begin(), edges.end(), std::make_pair(reverse, std::make_pair(-1, -1)));
      const Poly& p = polys_[static_cast<size_t>(where.first)];
      const Vector2 a = points_[static_cast<size_t>(p.first + where.second)];
      const Vector2 b = points_[static_cast<size_t>(p.first + (where.second + 1) % p.count)];
      if (it != edges.end() && it->first == reverse && it->second.first != where.first) {
        // The interior is on the left of a -> b, so someone walking out through the edge has b on
        // the left and a on the right.
        links[static_cast<size_t>(where.first)].push_back({it->second.first, b, a});
      } else {
        // Edges without a partner in their own region are the candidates for joining to other
        // regions.
        boundary.push_back({where.first, static_cast<int>(ri), a, b});
      }
    }
  }
  // Borders of different regions that lie on one line and overlap become portals.
  if (!boundary.empty()) {
    // Coarse buckets spare testing all pairs of border edges. An edge enters every bucket its box
    // touches once grown by the margin, so two edges close enough to join share at least one.
    const double bucket = 64.0;
    std::vector<std::pair<int64_t, int>> keyed;
    for (size_t i = 0; i < boundary.size(); ++i) {
      const Boundary& e = boundary[i];
      const int x0 = static_cast<int>(std::floor((std::min(e.a.x, e.b.x) - edge_margin_) / bucket));
      const int x1 = static_cast<int>(std::floor((std::max(e.a.x, e.b.x) + edge_margin_) / bucket));
      const int y0 = static_cast<int>(std::floor((std::min(e.a.y, e.b.y) - edge_margin_) / bucket));
      const int y1 = static_cast<int>(std::floor((std::max(e.a.y, e.b.y) + edge_margin_) / bucket));
      for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
          // x goes through uint32_t so that a negative column does not spread its sign bits over
          // the row in the upper half.
          keyed.push_back(
              {(static_cast<int64_t>(y) << 32) ^ static_cast<int64_t>(static_cast<uint32_t>(x)), static_cast<int>(i)});
        }
      }
    }
    std::sort(keyed.begin(), keyed.end());
    std::vector<std::pair<int, int>> pairs;
    for (size_t s = 0; s < keyed.size();) {
      size_t e = s;
      while (e < keyed.size() && keyed[e].first == keyed[s].first) ++e;
      for (size_t i = s; i < e; ++i) {
        for (size_t j = i + 1; j < e; ++j) {
          const int a = keyed[i].second, b = keyed[j].second;
          if (boundary[static_cast<size_t>(a)].region != boundary[static_cast<size_t>(b)].region) {
            pairs.push_back({std::min(a, b), std::max(a, b)});
          }
        }
      }
      s = e;
    }
    std::sort(pairs.begin(), pairs.end());
    // Two long edges can meet in several buckets; without this their portal would be added more
    // than once.
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    for (const auto& [i, j] : pairs) {
      const Boundary& e1 = boundary[static_cast<size_t>(i)];
      const Boundary& e2 = boundary[static_cast<size_t>(j)];
      const Vector2 d = e1.b - e1.a;
      const double len = d.length();
      // An edge of no length has no direction, and dividing by it would spoil the tests below.
      if (len <= 0.0) continue;
      const Vector2 u = d / len;
      const Vector2 nrm{-u.y, u.x};
      // Both ends of e2 must lie within the margin of the line through e1, which also rules out
      // edges that merely cross it.
      if (std::fabs((e2.a - e1.a).dot(nrm)) > edge_margin_ || std::fabs((e2.b - e1.a).dot(nrm)) > edge_margin_)
        continue;
      // Positions of e2's ends measured along e1. For e1 from (0, 0) to (100, 0) and e2 from (140,
      // 0) to (60, 0) they are 140 and 60, clipped to 60..100, which gives a portal 40 long.
      const double sa = (e2.a - e1.a).dot(u), sb = (e2.b - e1.a).dot(u);
      const double s0 = std::max(0.0, std::min(sa, sb)), s1 = std::min(len, std::max(sa, sb));
      // The overlap must be longer than the margin, and never tiny, so regions touching only at a
      // corner stay separate.
      if (s1 - s0 <= std::max(edge_margin_, 1e-6)) continue;
      const Vector2 x0 = e1.a + u * s0, x1 = e1.a + u * s1;
      // Leaving e1's polygon: its edge runs a -> b with the polygon on the left, so the
      // portal's right end is toward a. The other polygon sees it the other way round.
      links[static_cast<size_t>(e1.poly)].push_back({e2.poly, x1, x0});
      links[static_cast<size_t>(e2.poly)].push_back({e1.poly, x0, x1});
    }
  }
  // Flatten the links and find the connected parts.
  std::vector<int> comp(polys_.size());
  // Union-find over polygons: the smaller root wins a merge, so a part ends up labelled with its
  // lowest polygon index. Switched-off regions are included, so the labels stay valid when a gate
  // opens or shuts.
  std::iota(comp.begin(), comp.end(), 0);
  auto find = [&](int p) {
    while (comp[static_cast<size_t>(p)] != p)
      p = comp[static_cast<size_t>(p)] = comp[static_cast<size_t>(comp[static_cast<size_t>(p)])];
    return p;
  };
  for (size_t p = 0; p < polys_.size(); ++p) {
    polys_[p].links_begin = static_cast<int>(links_.size());
    for (Link l : links[p]) {
      l.to_region = polys_[static_cast<size_t>(l.to)].region;
      links_.push_back(l);
      const int a = find(static_cast<int>(p)), b = find(l.to);
      if (a != b) comp[static_cast<size_t>(std::max(a, b))] = std::min(a, b);
    }
    polys_[p].links_end = static_cast<int>(links_.size());
  }
  for (size_t p = 0; p < polys_.size(); ++p) polys_[p].component = find(static_cast<int>(p));
  // Location grid.
  cells_.clear();
  gw_ = gh_ = 0;
  // With no polygons cells_ stays empty, which locate() checks before dividing by the cell size.
  if (polys_.empty()) return;
  double x0 = kInf, y0 = kInf, x1 = -kInf, y1 = -kInf, area = 0.0;
  for (const Poly& p : polys_) {
    x0 = std::min(x0, p.x0);
    y0 = std::min(y0, p.y0);
    x1 = std::max(x1, p.x1);
    y1 = std::max(y1, p.y1);
    area += (p.x1 - p.x0) * (p.y1 - p.y0);
  }
  // Cells are one and a half times the side of an average polygon's box: a mean area of 10000
  // gives 150. The limits keep tiny or huge polygons from producing extreme grids.
  cell_ = std::clamp(std::sqrt(area / static_cast<double>(polys_.size())) * 1.5, 16.0, 512.0);
  gx0_ = static_cast<int>(std::floor(x0 / cell_));
  gy0_ = static_cast<int>(std::floor(y0 / cell_));
  gw_ = static_cast<int>(std::floor(x1 / cell_)) - gx0_ + 1;
  gh_ = static_cast<int>(std::floor(y1 / cell_)) - gy0_ + 1;
  // Caps the grid at 1048576 cells by doubling the cell size. Origin and extent are counted in
  // cells, so they are worked out again each time.
  while (static_cast<int64_t>(gw_) * gh_ > (1 << 20)) {
    cell_ *= 2.0;
    gx0_ = static_cast<int>(std::floor(x0 / cell_));
    gy0_ = static_cast<int>(std::floor(y0 / cell_));
    gw_ = static_cast<int>(std::floor(x1 / cell_)) - gx0_ + 1;
    gh_ = static_cast<int>(std::floor(y1 / cell_)) - gy0_ + 1;
  }
  cells_.assign(static_cast<size_t>(gw_) * static_cast<size_t>(gh_), {});
  for (size_t i = 0; i < polys_.size(); ++i) {
    const Poly& p = polys_[i];
    const int cx0 = static_cast<int>(std::floor(p.x0 / cell_)) - gx0_,
              cx1 = static_cast<int>(std::floor(p.x1 / cell_)) - gx0_;
    const int cy0 = static_cast<int>(std::floor(p.y0 / cell_)) - gy0_,
              cy1 = static_cast<int>(std::floor(p.y1 / cell_)) - gy0_;
    // A polygon is listed in all cells its bounding box covers, so locate() needs to look in just
    // one cell. Lists fill in index order, and among overlapping polygons the lowest enabled index
    // is found first.
    for (int y = cy0; y <= cy1; ++y) {
      for (int x = cx0; x <= cx1; ++x)
        cells_[static_cast<size_t>(y) * static_cast<size_t>(gw_) + static_cast<size_t>(x)].push_back(
            static_cast<int>(i));
    }
  }
  // Scratch nodes match the new polygon indexes, and the generation counter restarts along with
  // them.
  search_.assign(polys_.size(), SearchNode{});
  generation_ = 0;
}

bool Navigation2D::poly_contains(int poly, Vector2 p) const {
  const Poly& q = polys_[static_cast<size_t>(poly)];
  if (p.x < q.x0 - 1e-7 || p.x > q.x1 + 1e-7 || p.y < q.y0 - 1e-7 || p.y > q.y1 + 1e-7) return false;
  for (int k = 0; k < q.count; ++k) {
    const Vector2 a = points_[static_cast<size_t>(q.first + k)];
    const Vector2 b = points_[static_cast<size_t>(q.first + (k + 1) % q.count)];
    const Vector2 e = b - a;
    // The cross product is the edge length times the signed distance from the edge, so scaling the
    // tolerance by the length allows the same 1e-7 distance for short and long edges. The test
    // holds for convex polygons only.
    if (e.cross(p - a) < -1e-7 * e.length()) return false;
  }
  return true;
}

Vector2 Navigation2D::poly_closest(int poly, Vector2 p) const {
  if (poly_contains(poly, p)) return p;
  const Poly& q = polys_[static_cast<size_t>(poly)];
  Vector2 best;
  double best_d = kInf;
  for (int k = 0; k < q.count; ++k) {
    const Vector2 a = points_[static_cast<size_t>(q.first + k)];
    const Vector2 b = points_[static_cast<size_t>(q.first + (k + 1) % q.count)];
    const Vector2 c = Geometry2D::closest_point_on_segment(p, a, b);
    const double d = c.distance_squared_to(p);
    if (d < best_d) {
      best_d = d;
      best = c;
    }
  }
  return best;
}

int Navigation2D::locate(Vector2 p) const {
  if (cells_.empty()) return -1;
  // Compared as reals first: a point far away (or NaN) has no cell index that fits an int.
  const double fx = std::floor(p.x / cell_) - gx0_, fy = std::floor(p.y / cell_) - gy0_;
  if (!(fx >= 0 && fy >= 0 && fx < gw_ && fy < gh_)) return -1;
  const int cx = static_cast<int>(fx), cy = static_cast<int>(fy);
  for (int poly : cells_[static_cast<size_t>(cy) * static_cast<size_t>(gw_) + static_cast<size_t>(cx)]) {
    if (is_on(poly) && poly_contains(poly, p)) return poly;
  }
  return -1;
}

// Returns the polygon and writes the nearest point to out; -1 means nothing usable was found, and
// out is then left untouched. Switched-off regions are passed over.
int Navigation2D::closest(Vector2 p, Vector2* out) const {
  if (polys_.empty()) return -1;
  const int inside = locate(p);
  if (inside >= 0) {
    *out = p;
    return inside;
  }
  // Rings of cells around the point, until no nearer polygon can be found.
  const double fx = std::floor(p.x / cell_) - gx0_, fy = std::floor(p.y / cell_) - gy0_;
  if (std::isnan(fx) || std::isnan(fy)) return -1;
  // Also catches positions whose cell number would not fit the int conversion further down.
  if (fx < -4 || fy < -4 || fx > gw_ + 4 || fy > gh_ + 4) {
    // Far outside: every polygon.
    int best = -1;
    double best_d = kInf;
    for (size_t i = 0; i < polys_.size(); ++i) {
      if (!is_on(static_cast<int>(i))) continue;
      const Vector2 c = poly_closest(static_cast<int>(i), p);
      const double d = c.distance_squared_to(p);
      if (d < best_d) {
        best_d = d;
        best = static_cast<int>(i);
        *out = c;
      }
    }
    return best;
  }
  const int cx = static_cast<int>(fx), cy = static_cast<int>(fy);
  // Enough rings to reach any cell of the grid, so the loop ends even if all regions are off.
  const int far = std::max({std::abs(cx), std::abs(cy), std::abs(cx - gw_), std::abs(cy - gh_)}) + 1;
  int best = -1;
  double best_d = kInf;
  // A first hit does not end the search, since the next ring may hold something nearer. With cells
  // of 100 and a best distance of 150, ring 2 is still scanned and ring 3 stops the loop.
  for (int r = 0; r <= far; ++r) {
    // Every point of ring r lies at least (r - 1) cells away.
    if (best >= 0 && (r - 1) * cell_ > std::sqrt(best_d)) break;
    for (int y = cy - r; y <= cy + r; ++y) {
      if (y < 0 || y >= gh_) continue;
      const bool edge_row = (y == cy - r || y == cy + r);
      // Visits only the outline of the square: top and bottom rows in full, other rows just at
      // their two ends. Ring 0 counts as an edge row, so the step is never zero.
      for (int x = cx - r; x <= cx + r; x += (edge_row ? 1 : 2 * r)) {
        if (x >= 0 && x < gw_) {
          for (int poly : cells_[static_cast<size_t>(y) * static_cast<size_t>(gw_) + static_cast<size_t>(x)]) {
            if (!is_on(poly)) continue;
            const Vector2 c = poly_closest(poly, p);
            const double d = c.distance_squared_to(p);
            // Equal distances go to the lower index, so the answer does not depend on the order in
            // which cells are visited.
            if (d < best_d || (d == best_d && poly < best)) {
              best_d = d;
              best = poly;
              *out = c;
            }
          }
        }
        if (!edge_row && r == 0) break;
      }
    }
  }
  return best;
}

// Counts only polygons in enabled regions.
int Navigation2D::get_polygon_count() {
  refresh();
  int count = 0;
  for (size_t i = 0; i < polys_.size(); ++i) count += is_on(static_cast<int>(i)) ? 1 : 0;
  return count;
}

Vector2 Navigation2D::get_closest_point(Vector2 point) {
  refresh();
  Vector2 local = nav_inv_.xform(point), c;
  // With no polygon to snap to, the point comes back unchanged.
  if (closest(local, &c) < 0) return point;
  return nav_xf_.xform(c);
}

// Takes and returns global positions. The result is empty when an end has no polygon or no route
// is open; otherwise it has at least two points. With optimize off the route runs through portal
// midpoints.
std::vector<Vector2> Navigation2D::get_simple_path(Vector2 start_global, Vector2 end_global, bool optimize) {
  refresh();
  std::vector<Vector2> path;
  Vector2 start, end;
  const int sp = closest(nav_inv_.xform(start_global), &start);
  const int ep = closest(nav_inv_.xform(end_global), &end);
  if (sp < 0 || ep < 0) return path;
  // Different parts cannot be joined whatever is switched on, so the search is skipped. Equal
  // parts may still be cut off by a disabled region.
  if (polys_[static_cast<size_t>(sp)].component != polys_[static_cast<size_t>(ep)].component) return path;
  std::vector<std::pair<Vector2, Vector2>> portals;  // (left, right)
  // Within one polygon there are no portals, and the straight line is the path.
  if (sp != ep) {
    // Nodes count as seen or closed only if stamped with the current generation, which saves
    // clearing them for each search. When the counter wraps to 0, old stamps could match again, so
    // they are wiped once.
    if (++generation_ == 0) {
      for (SearchNode& n : search_) n.seen = n.closed = 0;
      generation_ = 1;
    }
    const uint32_t gen = generation_;
    // The standard heap functions keep the largest item on top; the reversed comparison brings up
    // the lowest estimate.
    const auto later = std::greater<HeapItem>();
    SearchNode& first = search_[static_cast<size_t>(sp)];
    first.g = 0.0;
    first.pos = start;
    first.parent = -1;
    first.seen = gen;
    std::vector<HeapItem>& open = open_;
    open.clear();
    open.push_back({start.distance_to(end), sp});
    bool found = false;
    while (!open.empty()) {
      std::pop_heap(open.begin(), open.end(), later);
      const HeapItem item = open.back();
      open.pop_back();
      SearchNode& from = search_[static_cast<size_t>(item.poly)];
      // A polygon is pushed again when a cheaper way to it turns up, so outdated copies remain in
      // the heap and are dropped here.
      if (from.closed == gen) continue;
      from.closed = gen;
      if (item.poly == ep) {
        found = true;
        break;
      }
      const Poly& poly = polys_[static_cast<size_t>(item.poly)];
      for (int li = poly.links_begin; li < poly.links_end; ++li) {
        const Link& link = links_[static_cast<size_t>(li)];
        SearchNode& to = search_[static_cast<size_t>(link.to)];
        if (to.closed == gen || !region_on_[static_cast<size_t>(link.to_region)]) continue;
        // Cost is measured through a single chosen point per portal, so it is an estimate: the
        // chain of polygons is good but not proven shortest.
        const Vector2 pe = portal_point(from.pos, end, link.left, link.right);
        const double g = from.g + from.pos.distance_to(pe);
        if (to.seen != gen || g < to.g) {
          to.seen = gen;
          to.g = g;
          to.pos = pe;
          to.parent = item.poly;
          to.parent_link = li;
          open.push_back({g + pe.distance_to(end), link.to});
          std::push_heap(open.begin(), open.end(), later);
        }
      }
    }
    if (!found) return path;
    // Parents lead from the end back to the start, hence the reversal afterwards.
    for (int p = ep; p != sp; p = search_[static_cast<size_t>(p)].parent) {
      const Link& link = links_[static_cast<size_t>(search_[static_cast<size_t>(p)].parent_link)];
      portals.push_back({link.left, link.right});
    }
    std::reverse(portals.begin(), portals.end());
  }
  if (!optimize) {
    path.push_back(start);
    for (const auto& [l, r] : portals) path.push_back((l + r) * 0.5);
    path.push_back(end);
  } else {
    // String pulling through the portals (the "simple stupid funnel").
    portals.insert(portals.begin(), {start, start});
    // The end acts as a last portal of zero width, so the loop also checks whether a corner blocks
    // the final stretch.
    portals.push_back({end, end});
    path.push_back(start);
    // The funnel is the wedge from apex to the left and right points, through which a straight
    // line can still pass. Portals narrow it; when one side crosses the other, the crossed point
    // becomes a corner of the path and the new apex.
    Vector2 apex = start, left = start, right = start;
    size_t apex_i = 0, left_i = 0, right_i = 0;
    for (size_t i = 1; i < portals.size(); ++i) {
      const Vector2 l = portals[i].first, r = portals[i].second;
      // Right side: r tightens the funnel when it lies left of (or on) the right edge.
      if ((right - apex).cross(r - apex) >= 0.0) {
        // An apex equal to right means the funnel has just collapsed to a point, so any r is
        // accepted. Otherwise r must still lie to the right of the left edge.
        if (apex == right || (left - apex).cross(r - apex) < 0.0) {
          right = r;
          right_i = i;
        } else {
          path.push_back(left);
          apex = left;
          apex_i = left_i;
          left = right = apex;
          left_i = right_i = apex_i;
          // The loop's increment moves on to the portal after the corner; those beyond it are
          // scanned again, because they were judged from the old apex.
          i = apex_i;
          continue;
        }
      }
      // Mirror of the right side. From (0, 0) through a portal with left (5, 3) and right (5, 1)
      // to the end (10, 0), the end falls right of both edges, so (5, 1) becomes a corner and the
      // path is (0, 0), (5, 1), (10, 0).
      if ((left - apex).cross(l - apex) <= 0.0) {
        if (apex == left || (right - apex).cross(l - apex) > 0.0) {
          left = l;
          left_i = i;
        } else {
          path.push_back(right);
          apex = right;
          apex_i = right_i;
          left = right = apex;
          left_i = right_i = apex_i;
          i = apex_i;
          continue;
        }
      }
    }
    path.push_back(end);
  }
  // Back to global positions, without repeated points; a start equal to the end stays twice.
  std::vector<Vector2> out;
  out.reserve(path.size());
  // The last point is left to the lines below. Comparison is done in local space, where the path
  // was computed.
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    if (!out.empty() && path[i].is_equal_approx(nav_inv_.xform(out.back()))) continue;
    out.push_back(nav_xf_.xform(path[i]));
  }
  // When the last corner coincides with the end, the corner gives way so that the end itself
  // closes the path; the size check protects the start.
  if (out.size() >= 2 && path.back().is_equal_approx(nav_inv_.xform(out.back()))) out.pop_back();
  out.push_back(nav_xf_.xform(path.back()));
  return out;
}

}  // namespace engine
