/*
 * Measures and tests plain polygons, offsets and combines them through Clipper, and cuts them into
 * triangles or convex pieces. Clipper works on integers, so those routines convert both ways and
 * their results lie on a grid of 1/1000. Triangulation runs EarCut, turns the triangles to
 * positive orientation and can then flip edges toward Delaunay; merging into convex pieces depends
 * on that orientation to find shared edges. Positive means a positive shoelace sum, but EarCut's
 * three-point area has the opposite sign. No state is kept between calls.
 */
#include "engine/physics/geometry_2d.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <polyclipping/clipper.hpp>
#include <unordered_map>

namespace engine::Geometry2D {

namespace {

// Integer units per world unit. Coordinates round to the nearest thousandth, so 1.2346 becomes
// 1235 and comes back as 1.235, and points that round to the same unit merge.
constexpr double kClipperScale = 1000.0;

ClipperLib::IntPoint to_int(Vector2 p) {
  return {static_cast<ClipperLib::cInt>(std::llround(p.x * kClipperScale)),
          static_cast<ClipperLib::cInt>(std::llround(p.y * kClipperScale))};
}

Vector2 from_int(const ClipperLib::IntPoint& p) {
  return {static_cast<double>(p.X) / kClipperScale, static_cast<double>(p.Y) / kClipperScale};
}

ClipperLib::Path to_path(const Polygon& polygon) {
  ClipperLib::Path path;
  path.reserve(polygon.size());
  for (Vector2 p : polygon) path.push_back(to_int(p));
  return path;
}

Polygon from_path(const ClipperLib::Path& path) {
  Polygon out;
  out.reserve(path.size());
  for (const auto& p : path) out.push_back(from_int(p));
  return out;
}

// Clipper's orientation and ours agree: both use the shoelace sign of the raw coordinates.
std::vector<Polygon> from_paths(const ClipperLib::Paths& paths) {
  std::vector<Polygon> out;
  out.reserve(paths.size());
  for (const auto& path : paths) {
    // A contour needs three points to enclose anything, so shorter ones are dropped. Holes stay in
    // the list as contours of their own, wound against the outer ones.
    if (path.size() >= 3) out.push_back(from_path(path));
  }
  return out;
}

// Both inputs are filled by the nonzero rule, so each may be wound either way, and a part covered
// twice in the same direction still counts as inside.
std::vector<Polygon> boolean(const Polygon& a, const Polygon& b, ClipperLib::ClipType type) {
  ClipperLib::Clipper clipper;
  clipper.StrictlySimple(true);
  clipper.AddPath(to_path(a), ClipperLib::ptSubject, true);
  clipper.AddPath(to_path(b), ClipperLib::ptClip, true);
  ClipperLib::Paths result;
  clipper.Execute(type, result, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
  return from_paths(result);
}

// Twice the signed area of the triangle abc: 1 for (0,0), (1,0), (0,1), negative for the reverse
// order, and 0 when the points lie on a line.
double cross3(Vector2 a, Vector2 b, Vector2 c) { return (b - a).cross(c - a); }

}  // namespace

// Shoelace formula; the index wraps around, so the first point need not be repeated at the end.
// The square (0,0), (2,0), (2,2), (0,2) sums to 8 and gives 4, and -4 when reversed. An empty
// polygon gives 0.
double polygon_signed_area(const Polygon& polygon) {
  double sum = 0.0;
  const size_t n = polygon.size();
  for (size_t i = 0; i < n; ++i) sum += polygon[i].cross(polygon[(i + 1) % n]);
  return sum * 0.5;
}

// Clockwise as seen with y pointing up. A polygon of zero area answers false.
bool is_polygon_clockwise(const Polygon& polygon) { return polygon_signed_area(polygon) < 0.0; }

bool is_point_in_polygon(Vector2 point, const Polygon& polygon) {
  bool inside = false;
  const size_t n = polygon.size();
  // Counts the edges crossed by a ray toward greater x; an odd count means inside. For an empty
  // polygon j wraps around, but the loop does not run.
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const Vector2 a = polygon[i], b = polygon[j];
    // The strict comparison at both ends counts a vertex at the ray's height once where the
    // outline passes through it. It also passes over level edges, so the division never has b.y
    // equal to a.y.
    if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x) {
      inside = !inside;
    }
  }
  return inside;
}

Vector2 closest_point_on_segment(Vector2 point, Vector2 a, Vector2 b) {
  const Vector2 ab = b - a;
  const double len2 = ab.length_squared();
  // A segment of no length would divide by zero; its single point is the answer.
  if (len2 <= 0.0) return a;
  // For the point (3,4) and the segment (0,0) to (10,0), t is 30 / 100 = 0.3 and the result (3,0).
  // The clamp makes points beyond an end answer with that end.
  const double t = std::clamp((point - a).dot(ab) / len2, 0.0, 1.0);
  return a + ab * t;
}

// Solves a + t * r = c + u * s with cross products. Both t and u must lie in [0, 1], so touching
// ends count as a hit. Collinear segments answer false even where they overlap, and the point is
// written only on a hit.
bool segment_intersects_segment(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Vector2* point) {
  const Vector2 r = b - a, s = d - c;
  const double denom = r.cross(s);
  if (std::fabs(denom) < 1e-12) return false;  // parallel
  const double t = (c - a).cross(s) / denom;
  const double u = (c - a).cross(r) / denom;
  if (t < 0.0 || t > 1.0 || u < 0.0 || u > 1.0) return false;
  if (point) *point = a + r * t;
  return true;
}

// Andrew's monotone chain: sorts by x and then y, builds the lower chain rightward and the upper
// chain back. Popping on a zero or negative turn drops collinear points and leaves the hull in
// positive orientation. Fewer than three distinct points come back sorted, without a hull.
Polygon convex_hull(std::vector<Vector2> points) {
  std::sort(points.begin(), points.end(), [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  points.erase(std::unique(points.begin(), points.end()), points.end());
  if (points.size() < 3) return points;
  Polygon hull(points.size() * 2);
  size_t k = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    while (k >= 2 && cross3(hull[k - 2], hull[k - 1], points[i]) <= 0.0) --k;
    hull[k++] = points[i];
  }
  // The bound keeps the upper chain from popping points of the finished lower one. The walk ends
  // at the first point again, which is why the resize drops the last entry.
  for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && cross3(hull[k - 2], hull[k - 1], points[i]) <= 0.0) --k;
    hull[k++] = points[i];
  }
  hull.resize(k - 1);
  return hull;
}

bool is_polygon_convex(const Polygon& polygon) {
  const size_t n = polygon.size();
  if (n < 3) return false;
  int sign = 0;
  for (size_t i = 0; i < n; ++i) {
    const double c = cross3(polygon[i], polygon[(i + 1) % n], polygon[(i + 2) % n]);
    // Straight corners have no turn and are passed over; when all are straight, sign stays 0 and
    // the answer is false. Only turn directions are compared, so the polygon must be simple for
    // true to mean convex.
    if (c == 0.0) continue;
    const int s = c > 0.0 ? 1 : -1;
    if (sign != 0 && s != sign) return false;
    sign = s;
  }
  return sign != 0;
}

std::vector<Polygon> offset_polyline(const Polygon& polyline, double delta, double arc_tolerance) {
  if (polyline.empty() || delta <= 0.0) return {};
  ClipperLib::ClipperOffset offset;
  // Clipper takes the tolerance in its own units. The floor of 0.001 is one step of the integer
  // grid, which finer arcs could not use.
  offset.ArcTolerance = std::max(arc_tolerance, 0.001) * kClipperScale;
  offset.AddPath(to_path(polyline), ClipperLib::jtRound, ClipperLib::etOpenRound);
  ClipperLib::Paths result;
  offset.Execute(result, delta * kClipperScale);
  return from_paths(result);
}

std::vector<Polygon> offset_polygon(const Polygon& polygon, double delta, double arc_tolerance) {
  if (polygon.size() < 3) return {};
  ClipperLib::ClipperOffset offset;
  offset.ArcTolerance = std::max(arc_tolerance, 0.001) * kClipperScale;
  ClipperLib::Path path = to_path(polygon);
  // Turned to the outer orientation, so that a positive delta grows the polygon whichever way the
  // caller wound it.
  if (!ClipperLib::Orientation(path)) ClipperLib::ReversePath(path);
  offset.AddPath(path, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
  ClipperLib::Paths result;
  offset.Execute(result, delta * kClipperScale);
  return from_paths(result);
}

std::vector<Polygon> merge_polygons(const Polygon& a, const Polygon& b) { return boolean(a, b, ClipperLib::ctUnion); }
std::vector<Polygon> intersect_polygons(const Polygon& a, const Polygon& b) {
  return boolean(a, b, ClipperLib::ctIntersection);
}
std::vector<Polygon> clip_polygons(const Polygon& a, const Polygon& b) {
  return boolean(a, b, ClipperLib::ctDifference);
}

namespace {

// Takes two levels of the tree at a time: an outer boundary and its holes make one piece, and the
// recursion treats what lies inside a hole as new outer boundaries. Outers come out positive and
// holes negative, whatever the tree's winding.
void collect_tree(const ClipperLib::PolyNode* node, std::vector<PolygonWithHoles>& out) {
  for (const ClipperLib::PolyNode* child : node->Childs) {
    // Children of the root and of holes are outer boundaries.
    if (child->IsHole()) continue;
    if (child->Contour.size() < 3) continue;
    PolygonWithHoles piece;
    piece.outer = from_path(child->Contour);
    if (polygon_signed_area(piece.outer) < 0.0) std::reverse(piece.outer.begin(), piece.outer.end());
    for (const ClipperLib::PolyNode* hole : child->Childs) {
      if (hole->Contour.size() >= 3) {
        Polygon h = from_path(hole->Contour);
        if (polygon_signed_area(h) > 0.0) std::reverse(h.begin(), h.end());
        piece.holes.push_back(std::move(h));
      }
      collect_tree(hole, out);  // islands inside the hole
    }
    out.push_back(std::move(piece));
  }
}

}  // namespace

std::vector<PolygonWithHoles> build_polygons(const std::vector<Polygon>& outlines,
                                             const std::vector<Polygon>& obstacles, double obstacle_margin) {
  ClipperLib::Paths subject;
  {
    ClipperLib::Clipper clipper;
    for (const Polygon& outline : outlines) {
      if (outline.size() >= 3) clipper.AddPath(to_path(outline), ClipperLib::ptSubject, true);
    }
    // Even-odd filling turns an outline nested in another into a hole, and one nested in that into
    // an island. The result winds holes against their outers, so the nonzero fill further down
    // still leaves them open: 1 - 1 = 0.
    clipper.Execute(ClipperLib::ctUnion, subject, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
  }
  ClipperLib::Paths clip;
  for (const Polygon& obstacle : obstacles) {
    if (obstacle.size() < 3) continue;
    ClipperLib::Path path = to_path(obstacle);
    // The obstacles are filled nonzero together, so they must all be wound one way. Where two
    // overlap the windings then add up to 2; opposite ones would give 1 - 1 = 0 and leave the
    // overlap standing.
    if (!ClipperLib::Orientation(path)) ClipperLib::ReversePath(path);
    if (obstacle_margin > 0.0) {
      ClipperLib::ClipperOffset offset;
      offset.ArcTolerance = 0.1 * kClipperScale;
      offset.AddPath(path, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
      ClipperLib::Paths grown;
      offset.Execute(grown, obstacle_margin * kClipperScale);
      for (auto& g : grown) clip.push_back(std::move(g));
    } else {
      clip.push_back(std::move(path));
    }
  }
  ClipperLib::Clipper clipper;
  clipper.StrictlySimple(true);
  clipper.AddPaths(subject, ClipperLib::ptSubject, true);
  if (!clip.empty()) clipper.AddPaths(clip, ClipperLib::ptClip, true);
  ClipperLib::PolyTree tree;
  clipper.Execute(ClipperLib::ctDifference, tree, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
  std::vector<PolygonWithHoles> out;
  collect_tree(&tree, out);
  return out;
}

// ---------------------------------------------------------------------------------------------
// Ear clipping with hole bridging, after the well-known "earcut" method (linked rings, holes
// joined to the outer ring by bridges, then clipping with local cures and splits as fallbacks).
// Large rings keep their nodes on a z-order curve too, so an ear test looks only at the nodes
// near its triangle, and the bridge search looks only at the edges crossing its height: the
// whole stays near n log n on a map of thousands of holes.

namespace {

// Triangulates an outer ring with holes. The holes are first joined into the outer ring, so the
// ear loop has a single ring to cut. Nodes live in one vector and link by index, because
// split_polygon appends to it and would invalidate pointers.
class EarCut {
 public:
  std::vector<int> run(const std::vector<Vector2>& pts, const std::vector<int>& hole_starts) {
    pts_ = &pts;
    nodes_.clear();
    nodes_.reserve(pts.size() * 3 / 2 + 16);
    triangles_.clear();
    // The points hold the outer ring first and then the holes, so each hole's start is also the
    // end of the ring before it.
    const int outer_end = hole_starts.empty() ? static_cast<int>(pts.size()) : hole_starts[0];
    int outer = linked_list(0, outer_end, true);
    if (outer < 0 || next(outer) == prev(outer)) return {};
    if (!hole_starts.empty()) outer = eliminate_holes(hole_starts, outer);
    if (pts.size() > kHashedFrom) start_hashing(pts);
    earcut_linked(outer, 0);
    return triangles_;
  }

 private:
  // One vertex of a ring. Several nodes can share the input index i, since split_polygon copies
  // both ends of a diagonal. The z links are -1 at the ends of the z list and while there is no
  // list.
  struct N {
    int i;
    double x, y;
    int prev = -1, next = -1;
    int prev_z = -1, next_z = -1;
    uint32_t z = 0;
    uint32_t seen = 0;
    bool steiner = false;
    bool removed = false;
  };
  static constexpr size_t kHashedFrom = 80;

  int next(int n) const { return nodes_[n].next; }
  int prev(int n) const { return nodes_[n].prev; }
  const N& at(int n) const { return nodes_[n]; }

  // Opposite in sign to cross3: (0,0), (1,0), (0,1) gives -1. In the rings as linked here, a
  // negative value marks a convex corner, zero a straight one and a positive value a reflex one.
  static double area(const N& p, const N& q, const N& r) {
    return (q.y - p.y) * (r.x - q.x) - (q.x - p.x) * (r.y - q.y);
  }
  double area(int p, int q, int r) const { return area(at(p), at(q), at(r)); }
  bool equals(int a, int b) const { return at(a).x == at(b).x && at(a).y == at(b).y; }

  double signed_area(int start, int end) const {
    double sum = 0.0;
    for (int i = start, j = end - 1; i < end; j = i++) {
      sum += ((*pts_)[j].x - (*pts_)[i].x) * ((*pts_)[i].y + (*pts_)[j].y);
    }
    return sum;
  }

  int insert_node(int i, int last) {
    const int p = static_cast<int>(nodes_.size());
    nodes_.push_back({i, (*pts_)[i].x, (*pts_)[i].y});
    if (last < 0) {
      nodes_[p].prev = p;
      nodes_[p].next = p;
    } else {
      nodes_[p].next = nodes_[last].next;
      nodes_[p].prev = last;
      nodes_[nodes_[last].next].prev = p;
      nodes_[last].next = p;
    }
    return p;
  }

  // The node keeps its own links, and callers rely on it: filter_points steps back through
  // prev(p), and cure_local_intersections reads next(p), after p is gone.
  void remove_node(int p) {
    N& n = nodes_[p];
    nodes_[n.next].prev = n.prev;
    nodes_[n.prev].next = n.next;
    if (n.prev_z >= 0) nodes_[n.prev_z].next_z = n.next_z;
    if (n.next_z >= 0) nodes_[n.next_z].prev_z = n.prev_z;
    n.removed = true;
  }

  // ---- z-order curve over the ring's bounding box

  void start_hashing(const std::vector<Vector2>& pts) {
    double x0 = pts[0].x, y0 = pts[0].y, x1 = x0, y1 = y0;
    for (const Vector2& p : pts) {
      x0 = std::min(x0, p.x);
      y0 = std::min(y0, p.y);
      x1 = std::max(x1, p.x);
      y1 = std::max(y1, p.y);
    }
    const double extent = std::max(x1 - x0, y1 - y0);
    hashed_ = extent > 0.0;
    min_x_ = x0;
    min_y_ = y0;
    // The longer side of the box maps to 0 to 32767, 15 bits per axis, so an interleaved value
    // fits in 30 bits. A box without extent leaves hashing off.
    inv_size_ = hashed_ ? 32767.0 / extent : 0.0;
  }

  // Interleaves the bits of both cell coordinates, x in the even places: cell (3, 1) gives 5 | 2 =
  // 7. The value never falls when x or y grows, which lets is_ear_hashed bound a box by the values
  // of two corners.
  uint32_t z_order(double px, double py) const {
    auto spread = [](uint32_t v) {
      v = (v | (v << 8)) & 0x00FF00FFu;
      v = (v | (v << 4)) & 0x0F0F0F0Fu;
      v = (v | (v << 2)) & 0x33333333u;
      return (v | (v << 1)) & 0x55555555u;
    };
    const auto x = static_cast<uint32_t>(std::clamp((px - min_x_) * inv_size_, 0.0, 32767.0));
    const auto y = static_cast<uint32_t>(std::clamp((py - min_y_) * inv_size_, 0.0, 32767.0));
    return spread(x) | (spread(y) << 1);
  }

  // Links the ring's nodes in z order.
  void index_curve(int start) {
    z_scratch_.clear();
    int p = start;
    do {
      nodes_[p].z = z_order(nodes_[p].x, nodes_[p].y);
      z_scratch_.push_back(p);
      p = next(p);
    } while (p != start);
    std::sort(z_scratch_.begin(), z_scratch_.end(),
              [this](int a, int b) { return nodes_[a].z < nodes_[b].z || (nodes_[a].z == nodes_[b].z && a < b); });
    for (size_t k = 0; k < z_scratch_.size(); ++k) {
      N& n = nodes_[z_scratch_[k]];
      n.prev_z = k > 0 ? z_scratch_[k - 1] : -1;
      n.next_z = k + 1 < z_scratch_.size() ? z_scratch_[k + 1] : -1;
    }
  }

  // ---- rows of the ring's edges by height, while holes are joined

  int row_of(double y) const {
    // The clamp puts the greatest height in the last row: with heights 0 to 10 and 5 rows, y = 10
    // computes 5 and becomes 4. When all points share one height, rows_inv_ is 0 and row 0 takes
    // them.
    return std::clamp(static_cast<int>((y - rows_y0_) * rows_inv_), 0, static_cast<int>(rows_.size()) - 1);
  }

  // Files edge p -> next(p) under every row it spans. Rows only grow: a stale entry (a removed
  // node, or a node whose edge changed) is checked against the ring when read.
  void file_edge(int p) {
    // Rows exist only while holes are joined. filter_points and split_polygon also call this
    // during the ear cutting, where it must do nothing.
    if (rows_.empty()) return;
    const double ya = at(p).y, yb = at(next(p)).y;
    const int r1 = row_of(std::max(ya, yb));
    for (int r = row_of(std::min(ya, yb)); r <= r1; ++r) rows_[static_cast<size_t>(r)].push_back(p);
  }

  void file_ring(int start) {
    int p = start;
    do {
      file_edge(p);
      p = next(p);
    } while (p != start);
  }

  int linked_list(int start, int end, bool clockwise) {
    int last = -1;
    if (end - start < 1) return -1;
    // The points are linked forward or backward so that the outer ring turns out positive and a
    // hole negative. After a hole is joined, the interior then lies on the same side along the
    // whole ring.
    if (clockwise == (signed_area(start, end) > 0)) {
      for (int i = start; i < end; ++i) last = insert_node(i, last);
    } else {
      for (int i = end - 1; i >= start; --i) last = insert_node(i, last);
    }
    // Input that repeats its first point at the end would leave an edge of no length.
    if (last >= 0 && equals(last, next(last))) {
      const int n = next(last);
      remove_node(last);
      last = n;
    }
    return last;
  }

  // Drops nodes that equal their successor or lie straight between their neighbours, from start to
  // end, or around the whole ring without an end. A drop steps back one node, since that corner
  // has changed too, and moves end there, as end may be the node dropped. The node returned is
  // still on the ring.
  int filter_points(int start, int end = -1) {
    if (start < 0) return start;
    if (end < 0) end = start;
    int p = start;
    bool again;
    do {
      again = false;
      // A hole of a single point looks doubled and straight once it is bridged; the steiner mark
      // keeps it.
      if (!at(p).steiner && (equals(p, next(p)) || area(prev(p), p, next(p)) == 0.0)) {
        remove_node(p);
        p = end = prev(p);
        file_edge(p);
        if (p == next(p)) break;
        again = true;
      } else {
        p = next(p);
      }
    } while (again || p != end);
    return end;
  }

  void emit(int a, int b, int c) {
    triangles_.push_back(at(a).i);
    triangles_.push_back(at(b).i);
    triangles_.push_back(at(c).i);
  }

  // Cuts ears until two nodes remain. When a full round finds none, the next pass first filters
  // the ring, the one after cures local crossings, and the last splits the ring in two. For a
  // square with nodes 0 1 2 3, starting at 3, it emits 2 3 0, goes on at 1 and emits 0 1 2.
  void earcut_linked(int ear, int pass) {
    if (ear < 0) return;
    // The z list is built at pass 0 alone; later passes can go on using it because remove_node
    // unlinks nodes there too.
    if (pass == 0 && hashed_) index_curve(ear);
    int stop = ear;
    int guard = 0;
    while (prev(ear) != next(ear)) {
      if (++guard > 50000000) return;
      const int p = prev(ear), n = next(ear);
      if (hashed_ ? is_ear_hashed(ear) : is_ear(ear)) {
        emit(p, ear, n);
        remove_node(ear);
        // Moves past n, whose corner has just changed, so the cuts do not all fan out from one
        // vertex. The stop moves as well, because a cut can create new ears and the round must
        // count afresh.
        ear = next(n);
        stop = next(n);
        continue;
      }
      ear = n;
      if (ear == stop) {
        if (pass == 0) {
          earcut_linked(filter_points(ear), 1);
        } else if (pass == 1) {
          ear = cure_local_intersections(filter_points(ear));
          earcut_linked(ear, 2);
        } else {
          split_earcut(ear);
        }
        break;
      }
    }
  }

  static bool point_in_triangle(double ax, double ay, double bx, double by, double cx, double cy, double px,
                                double py) {
    // Expects the corners in positive orientation; points on the border count as inside.
    return (cx - px) * (ay - py) >= (ax - px) * (cy - py) && (ax - px) * (by - py) >= (bx - px) * (ay - py) &&
           (bx - px) * (cy - py) >= (cx - px) * (by - py);
  }

  bool is_ear(int ear) const {
    const N &a = at(prev(ear)), &b = at(ear), &c = at(next(ear));
    if (area(a, b, c) >= 0) return false;
    const double x0 = std::min({a.x, b.x, c.x}), y0 = std::min({a.y, b.y, c.y});
    const double x1 = std::max({a.x, b.x, c.x}), y1 = std::max({a.y, b.y, c.y});
    int p = next(next(ear));
    const int stop = prev(ear);
    while (p != stop) {
      const N& q = at(p);
      // Only reflex or straight vertices are taken as blocking: if the ring has a vertex inside
      // the triangle, one of those is inside too.
      if (q.x >= x0 && q.x <= x1 && q.y >= y0 && q.y <= y1 &&
          point_in_triangle(a.x, a.y, b.x, b.y, c.x, c.y, q.x, q.y) && area(prev(p), p, next(p)) >= 0) {
        return false;
      }
      p = next(p);
    }
    return true;
  }

  bool is_ear_hashed(int ear) const {
    const N &a = at(prev(ear)), &b = at(ear), &c = at(next(ear));
    if (area(a, b, c) >= 0) return false;
    const double x0 = std::min({a.x, b.x, c.x}), y0 = std::min({a.y, b.y, c.y});
    const double x1 = std::max({a.x, b.x, c.x}), y1 = std::max({a.y, b.y, c.y});
    const uint32_t min_z = z_order(x0, y0), max_z = z_order(x1, y1);
    const int ia = prev(ear), ic = next(ear);
    auto blocks = [&](int p) {
      const N& q = at(p);
      return p != ia && p != ic && q.x >= x0 && q.x <= x1 && q.y >= y0 && q.y <= y1 &&
             point_in_triangle(a.x, a.y, b.x, b.y, c.x, c.y, q.x, q.y) && area(prev(p), p, next(p)) >= 0;
    };
    // A point in the triangle's box has a curve value between min_z and max_z. Walking from the
    // ear in both directions until the value leaves that range therefore meets each candidate, and
    // blocks rejects the others met on the way.
    for (int p = b.prev_z; p >= 0 && at(p).z >= min_z; p = at(p).prev_z) {
      if (blocks(p)) return false;
    }
    for (int n = b.next_z; n >= 0 && at(n).z <= max_z; n = at(n).next_z) {
      if (blocks(n)) return false;
    }
    return true;
  }

  static int sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }
  bool on_segment(int p, int q, int r) const {
    return at(q).x <= std::max(at(p).x, at(r).x) && at(q).x >= std::min(at(p).x, at(r).x) &&
           at(q).y <= std::max(at(p).y, at(r).y) && at(q).y >= std::min(at(p).y, at(r).y);
  }
  // Two segments cross when the ends of each lie on different sides of the other. A zero means an
  // end on the other's line, and on_segment then decides whether it touches, which counts as a
  // hit.
  bool intersects(int p1, int q1, int p2, int q2) const {
    const int o1 = sign(area(p1, q1, p2)), o2 = sign(area(p1, q1, q2));
    const int o3 = sign(area(p2, q2, p1)), o4 = sign(area(p2, q2, q1));
    if (o1 != o2 && o3 != o4) return true;
    if (o1 == 0 && on_segment(p1, p2, q1)) return true;
    if (o2 == 0 && on_segment(p1, q2, q1)) return true;
    if (o3 == 0 && on_segment(p2, p1, q2)) return true;
    if (o4 == 0 && on_segment(p2, q1, q2)) return true;
    return false;
  }
  // Tells whether the line from a toward b starts into the interior. At a convex corner b must be
  // on the inner side of both edges; at a reflex corner one of them is enough.
  bool locally_inside(int a, int b) const {
    return area(prev(a), a, next(a)) < 0 ? area(a, b, next(a)) >= 0 && area(a, prev(a), b) >= 0
                                         : area(a, b, prev(a)) < 0 || area(a, next(a), b) < 0;
  }
  bool middle_inside(int a, int b) const {
    // Parity test for the diagonal's midpoint. A diagonal that crosses no edge can still run
    // wholly outside, across a bay of the ring.
    int p = a;
    bool inside = false;
    const double px = (at(a).x + at(b).x) / 2, py = (at(a).y + at(b).y) / 2;
    do {
      const N& c = at(p);
      const N& d = at(next(p));
      if (((c.y > py) != (d.y > py)) && d.y != c.y && (px < (d.x - c.x) * (py - c.y) / (d.y - c.y) + c.x))
        inside = !inside;
      p = next(p);
    } while (p != a);
    return inside;
  }
  bool intersects_polygon(int a, int b) const {
    int p = a;
    do {
      // Edges that share an end with the diagonal touch it by nature and are skipped. Input
      // indices are compared instead of nodes, because a bridge leaves two nodes on one point.
      if (at(p).i != at(a).i && at(next(p)).i != at(a).i && at(p).i != at(b).i && at(next(p)).i != at(b).i &&
          intersects(p, next(p), a, b)) {
        return true;
      }
      p = next(p);
    } while (p != a);
    return false;
  }
  // Neighbours are refused, since their diagonal would cut nothing off. The last alternative
  // accepts two nodes on the same spot with reflex corners, which parts a ring where it touches
  // itself.
  bool is_valid_diagonal(int a, int b) const {
    return at(next(a)).i != at(b).i && at(prev(a)).i != at(b).i && !intersects_polygon(a, b) &&
           ((locally_inside(a, b) && locally_inside(b, a) && middle_inside(a, b) &&
             (area(prev(a), a, prev(b)) != 0.0 || area(a, prev(b), b) != 0.0)) ||
            (equals(a, b) && area(prev(a), a, next(a)) > 0 && area(prev(b), b, next(b)) > 0));
  }

  // Where the edge into p crosses the edge out of its successor, this emits the triangle a, p, b
  // and drops the two nodes between a and b, which removes the small loop. The walk starts anew at
  // b, since the old start may be one of the dropped nodes.
  int cure_local_intersections(int start) {
    int p = start;
    do {
      const int a = prev(p), b = next(next(p));
      if (!equals(a, b) && intersects(a, p, next(p), b) && locally_inside(a, b) && locally_inside(b, a)) {
        emit(a, p, b);
        remove_node(p);
        remove_node(next(p));
        p = start = b;
      }
      p = next(p);
    } while (p != start);
    return filter_points(p);
  }

  // Links a to b, and copies of them back, so one ring becomes two, or two rings become one when a
  // hole is bridged. The ring 0 1 2 3 with a = 0 and b = 2 becomes 0 2 3 and, on the copies, 0 1
  // 2. The copy of b is returned as the way into the second part.
  int split_polygon(int a, int b) {
    const int a2 = static_cast<int>(nodes_.size());
    nodes_.push_back({at(a).i, at(a).x, at(a).y});
    const int b2 = static_cast<int>(nodes_.size());
    nodes_.push_back({at(b).i, at(b).x, at(b).y});
    // Both neighbours are read first, because the relinking overwrites next(a) and prev(b).
    const int an = next(a), bp = prev(b);
    nodes_[a].next = b;
    nodes_[b].prev = a;
    nodes_[a2].next = an;
    nodes_[an].prev = a2;
    nodes_[b2].next = a2;
    nodes_[a2].prev = b2;
    nodes_[bp].next = b2;
    nodes_[b2].prev = bp;
    for (int p : {a, a2, b2, bp}) file_edge(p);
    return b2;
  }

  // Tries pairs of nodes until one makes a valid diagonal, then cuts both halves from pass 0,
  // which also gives each its own z list. If no pair fits, the rest of the ring gets no triangles.
  void split_earcut(int start) {
    int a = start;
    do {
      int b = next(next(a));
      while (b != prev(a)) {
        if (at(a).i != at(b).i && is_valid_diagonal(a, b)) {
          int c = split_polygon(a, b);
          a = filter_points(a, next(a));
          c = filter_points(c, next(c));
          earcut_linked(a, 0);
          earcut_linked(c, 0);
          return;
        }
        b = next(b);
      }
      a = next(a);
    } while (a != start);
  }

  int get_leftmost(int start) const {
    int p = start, leftmost = start;
    do {
      if (at(p).x < at(leftmost).x || (at(p).x == at(leftmost).x && at(p).y < at(leftmost).y)) leftmost = p;
      p = next(p);
    } while (p != start);
    return leftmost;
  }

  bool sector_contains_sector(int m, int p) const {
    return area(prev(m), m, prev(p)) < 0 && area(next(p), m, next(m)) < 0;
  }

  // The ring's vertex to join a hole to: seen from the hole's leftmost point, the nearest edge
  // crossing its height on the left, then the vertex inside that reach nearest its direction.
  int find_hole_bridge(int hole) {
    const double hx = at(hole).x, hy = at(hole).y;
    double qx = -std::numeric_limits<double>::infinity();
    int m = -1;
    for (int p : rows_[static_cast<size_t>(row_of(hy))]) {
      if (at(p).removed) continue;
      const N& c = at(p);
      const N& d = at(next(p));
      // Only edges running toward smaller y count: the outer ring is linked positively, so these
      // have the interior on the side of greater x, where the hole is. qx keeps the crossing
      // nearest to the hole.
      if (hy <= c.y && hy >= d.y && d.y != c.y) {
        const double x = c.x + (hy - c.y) * (d.x - c.x) / (d.y - c.y);
        if (x <= hx && x > qx) {
          qx = x;
          m = c.x < d.x ? p : next(p);
          if (x == hx) return m;
        }
      }
    }
    if (m < 0) return -1;
    const double mx = at(m).x, my = at(m).y;
    // A vertex in the triangle between hole, crossing and m could hide m, so the one at the
    // flattest angle from the hole takes its place. From (5,5), with the crossing at (2,5) and m
    // at (2,0), the vertex (4,4) has tan 1 and (3,4) has 0.5, so (3,4) is preferred.
    double tan_min = std::numeric_limits<double>::infinity();
    // A node can be filed under several rows; the stamp makes each count once per search. When the
    // counter wraps to 0 the old stamps are cleared, so that none matches by chance.
    if (++seen_ == 0) {
      for (N& n : nodes_) n.seen = 0;
      seen_ = 1;
    }
    const int r1 = row_of(std::max(hy, my));
    for (int r = row_of(std::min(hy, my)); r <= r1; ++r) {
      for (int p : rows_[static_cast<size_t>(r)]) {
        N& c = nodes_[p];
        if (c.removed || c.seen == seen_) continue;
        c.seen = seen_;
        if (hx >= c.x && c.x >= mx && hx != c.x &&
            point_in_triangle(hy < my ? hx : qx, hy, mx, my, hy < my ? qx : hx, hy, c.x, c.y)) {
          const double tan = std::fabs(hy - c.y) / (hx - c.x);
          if (locally_inside(p, hole) &&
              (tan < tan_min ||
               (tan == tan_min && (c.x > at(m).x || (c.x == at(m).x && sector_contains_sector(m, p)))))) {
            m = p;
            tan_min = tan;
          }
        }
      }
    }
    return m;
  }

  int eliminate_hole(int hole, int outer) {
    const int bridge = find_hole_bridge(hole);
    // With no edge to its left the hole is left out and the ring stays as it was.
    if (bridge < 0) return outer;
    file_ring(hole);  // its edges become the ring's
    const int bridge_reverse = split_polygon(bridge, hole);
    filter_points(bridge_reverse, next(bridge_reverse));
    // The bridge can leave doubled or straight nodes at either end, and the ring's former entry
    // node may be among those dropped, so the caller must go on with the node returned.
    return filter_points(bridge, next(bridge));
  }

  int eliminate_holes(const std::vector<int>& hole_starts, int outer) {
    std::vector<int> queue;
    for (size_t h = 0; h < hole_starts.size(); ++h) {
      const int start = hole_starts[h];
      const int end = h + 1 < hole_starts.size() ? hole_starts[h + 1] : static_cast<int>(pts_->size());
      const int list = linked_list(start, end, false);
      if (list < 0) continue;
      if (list == next(list)) nodes_[list].steiner = true;
      queue.push_back(get_leftmost(list));
    }
    // Holes are joined from left to right: each looks for its bridge toward smaller x, so a hole
    // standing in that direction must already belong to the ring.
    std::sort(queue.begin(), queue.end(),
              [this](int a, int b) { return at(a).x < at(b).x || (at(a).x == at(b).x && at(a).i < at(b).i); });
    double y0 = (*pts_)[0].y, y1 = y0;
    for (const Vector2& p : *pts_) {
      y0 = std::min(y0, p.y);
      y1 = std::max(y1, p.y);
    }
    // One row for every four points, within 1 and 65536: 400 points give 100 rows. The height
    // range covers the holes too, as their edges are filed when they join.
    rows_.assign(std::clamp<size_t>(pts_->size() / 4, 1, 1 << 16), {});
    rows_y0_ = y0;
    rows_inv_ = y1 > y0 ? static_cast<double>(rows_.size()) / (y1 - y0) : 0.0;
    file_ring(outer);
    for (int hole : queue) outer = eliminate_hole(hole, outer);
    rows_.clear();
    return outer;
  }

  const std::vector<Vector2>* pts_ = nullptr;
  std::vector<N> nodes_;
  bool hashed_ = false;
  double min_x_ = 0.0, min_y_ = 0.0, inv_size_ = 0.0;
  std::vector<int> z_scratch_;
  std::vector<std::vector<int>> rows_;
  double rows_y0_ = 0.0, rows_inv_ = 0.0;
  uint32_t seen_ = 0;
  std::vector<int> triangles_;
};

// One key for both directions of an edge, the smaller index in the upper half: (7, 3) and (3, 7)
// both give 3 * 2^32 + 7. The code that unpacks keys relies on this layout.
uint64_t edge_key(int a, int b) {
  const uint32_t lo = static_cast<uint32_t>(std::min(a, b)), hi = static_cast<uint32_t>(std::max(a, b));
  return (static_cast<uint64_t>(lo) << 32) | hi;
}

bool in_circumcircle(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
  // a, b, c with positive orientation: d strictly inside their circumcircle.
  const double adx = a.x - d.x, ady = a.y - d.y;
  const double bdx = b.x - d.x, bdy = b.y - d.y;
  const double cdx = c.x - d.x, cdy = c.y - d.y;
  const double det = (adx * adx + ady * ady) * (bdx * cdy - cdx * bdy) -
                     (bdx * bdx + bdy * bdy) * (adx * cdy - cdx * ady) +
                     (cdx * cdx + cdy * cdy) * (adx * bdy - bdx * ady);
  // The determinant grows with the fourth power of the lengths, as the squared scale does, so the
  // tolerance does not depend on size. Four points on one circle give about 0 and answer false,
  // which keeps a square's diagonal from flipping back and forth.
  const double scale = (adx * adx + ady * ady + bdx * bdx + bdy * bdy + cdx * cdx + cdy * cdy);
  return det > 1e-12 * scale * scale;
}

// Lawson flips of every interior edge that is not locally Delaunay.
void make_delaunay(const std::vector<Vector2>& v, std::vector<int>& tris) {
  const int count = static_cast<int>(tris.size() / 3);
  std::unordered_map<uint64_t, std::pair<int, int>> edges;  // edge -> (triangle, triangle)
  edges.reserve(tris.size() * 2);
  auto add_edge = [&](int t, int a, int b) {
    // The second triangle on an edge replaces the -1. An edge that keeps the -1 is on the border
    // and is not flipped.
    auto [it, fresh] = edges.try_emplace(edge_key(a, b), t, -1);
    if (!fresh) it->second.second = t;
  };
  for (int t = 0; t < count; ++t) {
    for (int k = 0; k < 3; ++k) add_edge(t, tris[t * 3 + k], tris[t * 3 + (k + 1) % 3]);
  }
  std::vector<uint64_t> stack;
  stack.reserve(edges.size());
  for (const auto& [key, pair] : edges) {
    if (pair.second >= 0) stack.push_back(key);
  }
  std::sort(stack.begin(), stack.end());  // a fixed order, whatever the hash map's
  auto opposite = [&](int t, int a, int b) {
    for (int k = 0; k < 3; ++k) {
      const int x = tris[t * 3 + k];
      if (x != a && x != b) return x;
    }
    return -1;
  };
  auto replace_tri = [&](int a, int b, int from, int to) {
    auto it = edges.find(edge_key(a, b));
    if (it == edges.end()) return;
    if (it->second.first == from)
      it->second.first = to;
    else if (it->second.second == from)
      it->second.second = to;
  };
  size_t guard = 0;
  // Bounds the edges taken from the stack, in case rounding keeps flips going: 100 triangles allow
  // 300 * 64 + 1024 = 20224. Each flip leaves a full triangulation, so stopping early costs only
  // quality.
  const size_t guard_max = tris.size() * 64 + 1024;
  while (!stack.empty() && guard++ < guard_max) {
    const uint64_t key = stack.back();
    stack.pop_back();
    auto it = edges.find(key);
    // A key can lie on the stack more than once, and its edge may have been flipped away since it
    // was pushed.
    if (it == edges.end() || it->second.second < 0) continue;
    const int a = static_cast<int>(key >> 32), b = static_cast<int>(key & 0xffffffffu);
    const int t1 = it->second.first, t2 = it->second.second;
    const int c = opposite(t1, a, b), d = opposite(t2, a, b);
    if (c < 0 || d < 0 || c == d) continue;
    // Orient t1 as (p, q, c) positive.
    int p = a, q = b;
    if (cross3(v[p], v[q], v[c]) < 0) std::swap(p, q);
    if (!in_circumcircle(v[p], v[q], v[c], v[d])) continue;
    // The quad p-d-q-c must be strictly convex for the flip.
    if (cross3(v[c], v[d], v[q]) <= 0 || cross3(v[d], v[c], v[p]) <= 0) continue;
    // New triangles (c, p, d) and (d, q, c), both positive.
    edges.erase(it);
    tris[t1 * 3 + 0] = c;
    tris[t1 * 3 + 1] = p;
    tris[t1 * 3 + 2] = d;
    tris[t2 * 3 + 0] = d;
    tris[t2 * 3 + 1] = q;
    tris[t2 * 3 + 2] = c;
    // Edge p-d moved from t2 to t1; edge q-c moved from t1 to t2.
    replace_tri(p, d, t2, t1);
    replace_tri(q, c, t1, t2);
    edges[edge_key(c, d)] = {t1, t2};
    // Each of the four sides now faces a changed triangle, so it may have stopped being Delaunay
    // and is tested again.
    for (uint64_t k : {edge_key(p, c), edge_key(p, d), edge_key(q, c), edge_key(q, d)}) stack.push_back(k);
  }
}

}  // namespace

// The indices returned count through the outer points and then the holes in order; a hole of fewer
// than three points takes up no numbers. With 4 outer points and one triangular hole, the hole has
// the indices 4 to 6.
std::vector<int> triangulate_polygon(const Polygon& outer, const std::vector<Polygon>& holes, bool delaunay) {
  std::vector<Vector2> pts(outer.begin(), outer.end());
  std::vector<int> hole_starts;
  for (const Polygon& h : holes) {
    if (h.size() < 3) continue;
    hole_starts.push_back(static_cast<int>(pts.size()));
    pts.insert(pts.end(), h.begin(), h.end());
  }
  if (outer.size() < 3) return {};
  EarCut earcut;
  std::vector<int> tris = earcut.run(pts, hole_starts);
  // Earcut gives clockwise triangles in its own sign convention: make them positive here.
  std::vector<int> out;
  out.reserve(tris.size());
  for (size_t t = 0; t + 2 < tris.size(); t += 3) {
    int a = tris[t], b = tris[t + 1], c = tris[t + 2];
    double area = cross3(pts[a], pts[b], pts[c]);
    // A triangle without area has no orientation to correct, so it is left out.
    if (area == 0.0) continue;
    if (area < 0) std::swap(b, c);
    out.push_back(a);
    out.push_back(b);
    out.push_back(c);
  }
  if (delaunay) make_delaunay(pts, out);
  return out;
}

// Starts with one polygon per triangle and removes shared edges, longest first, while the union
// stays convex and within max_vertices. The triangles must have positive orientation, because a
// shared edge is looked up in opposite directions in its two polygons.
std::vector<std::vector<int>> merge_triangles_into_convex(const std::vector<Vector2>& v,
                                                          const std::vector<int>& triangles, int max_vertices) {
  const int count = static_cast<int>(triangles.size() / 3);
  std::vector<std::vector<int>> polys(count);
  std::vector<int> alias(count);  // union-find of merged polygons
  std::iota(alias.begin(), alias.end(), 0);
  auto find = [&](int p) {
    while (alias[p] != p) p = alias[p] = alias[alias[p]];
    return p;
  };
  std::unordered_map<uint64_t, std::pair<int, int>> edges;
  edges.reserve(triangles.size() * 2);
  for (int t = 0; t < count; ++t) {
    polys[t] = {triangles[t * 3], triangles[t * 3 + 1], triangles[t * 3 + 2]};
    for (int k = 0; k < 3; ++k) {
      auto [it, fresh] = edges.try_emplace(edge_key(triangles[t * 3 + k], triangles[t * 3 + (k + 1) % 3]), t, -1);
      if (!fresh) it->second.second = t;
    }
  }
  struct Diagonal {
    double length2;
    uint64_t key;
  };
  std::vector<Diagonal> diagonals;
  for (const auto& [key, pair] : edges) {
    if (pair.second < 0) continue;
    const int a = static_cast<int>(key >> 32), b = static_cast<int>(key & 0xffffffffu);
    diagonals.push_back({v[a].distance_squared_to(v[b]), key});
  }
  // Equal lengths are ordered by key, so the result does not depend on the hash map's order.
  std::sort(diagonals.begin(), diagonals.end(), [](const Diagonal& x, const Diagonal& y) {
    return x.length2 > y.length2 || (x.length2 == y.length2 && x.key < y.key);
  });
  for (const Diagonal& d : diagonals) {
    const auto& pair = edges[d.key];
    // The edge table still names the original triangles; find leads to the polygons that hold them
    // now.
    const int p1 = find(pair.first), p2 = find(pair.second);
    if (p1 == p2) continue;
    const int a = static_cast<int>(d.key >> 32), b = static_cast<int>(d.key & 0xffffffffu);
    std::vector<int>& A = polys[p1];
    std::vector<int>& B = polys[p2];
    // The two shared vertices would be counted twice: two triangles make 3 + 3 - 2 = 4.
    if (static_cast<int>(A.size() + B.size()) - 2 > max_vertices) continue;
    // Locate the shared edge: in A it runs i -> i+1, in B the other way.
    const int na = static_cast<int>(A.size()), nb = static_cast<int>(B.size());
    int ia = -1, ib = -1;
    for (int i = 0; i < na; ++i) {
      const int x = A[i], y = A[(i + 1) % na];
      if ((x == a && y == b) || (x == b && y == a)) {
        ia = i;
        break;
      }
    }
    if (ia < 0) continue;
    const int from = A[ia], to = A[(ia + 1) % na];
    for (int i = 0; i < nb; ++i) {
      if (B[i] == to && B[(i + 1) % nb] == from) {
        ib = i;
        break;
      }
    }
    if (ib < 0) continue;
    // Merged ring: A from `to` around to `from`, then B's vertices strictly between from and to.
    std::vector<int> merged;
    merged.reserve(na + nb - 2);
    // With A = 0 1 2 and B = 0 2 3, the shared edge runs from 2 to 0 in A. A then gives 0 1 2, B
    // adds 3, and the ring is 0 1 2 3.
    for (int k = 0; k < na; ++k) merged.push_back(A[(ia + 1 + k) % na]);  // to ... from
    for (int k = 2; k < nb; ++k) merged.push_back(B[(ib + k) % nb]);      // after from in B, up to before to
    // Convexity is only at stake at the two ends of the removed diagonal.
    auto convex_at = [&](int idx) {
      const int n = static_cast<int>(merged.size());
      const Vector2 p = v[merged[(idx + n - 1) % n]], c = v[merged[idx]], q = v[merged[(idx + 1) % n]];
      // The tolerance scales with the squared edge lengths, so a corner that is straight but for
      // rounding still passes as convex.
      return cross3(p, c, q) >= -1e-9 * (p.distance_squared_to(c) + c.distance_squared_to(q));
    };
    const int idx_from = na - 1;  // position of `from` in merged
    if (!convex_at(0) || !convex_at(idx_from)) continue;
    polys[p1] = std::move(merged);
    polys[p2].clear();
    // The absorbed id now leads to p1, so later diagonals find the merged polygon and the final
    // loop outputs it once.
    alias[p2] = p1;
  }
  std::vector<std::vector<int>> out;
  for (int t = 0; t < count; ++t) {
    if (find(t) == t && polys[t].size() >= 3) out.push_back(std::move(polys[t]));
  }
  return out;
}

// Turns the polygon positive and returns it whole if it is already convex; otherwise it is
// triangulated and merged back into larger pieces. Fewer than three points give no pieces.
std::vector<Polygon> decompose_polygon_in_convex(const Polygon& polygon) {
  if (polygon.size() < 3) return {};
  Polygon outer = polygon;
  if (polygon_signed_area(outer) < 0.0) std::reverse(outer.begin(), outer.end());
  if (is_polygon_convex(outer)) return {outer};
  const std::vector<int> tris = triangulate_polygon(outer, {}, true);
  std::vector<Polygon> out;
  for (const std::vector<int>& piece : merge_triangles_into_convex(outer, tris)) {
    Polygon p;
    p.reserve(piece.size());
    // No holes were passed, so the triangle indices are positions in outer.
    for (int i : piece) p.push_back(outer[i]);
    out.push_back(std::move(p));
  }
  return out;
}

}  // namespace engine::Geometry2D
