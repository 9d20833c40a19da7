/*
 * Paints the world map as separate tile pictures, one job each. A job paints the ground straight
 * into pixels, then sets a transform from map units to its tile and draws fields, roads, water,
 * mountains and trees, later ones covering earlier. Roads are worked out first because fields keep
 * clear of them and trees keep clear of both. Ripples aside, shapes that cross a tile border match
 * because their random choices are seeded from place names, grid cells or map positions, not from
 * the tile; new features must do the same.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "game/world/world_map_data.h"
#include "tools/artgen/generators.h"
#include "tools/artgen/noise.h"
#include "tools/artgen/palette.h"
#include "tools/artgen/shapes.h"

// The world map: land, sea, lake, mountains, forests and roads, drawn from the same table
// the navigation mesh is built from, as 8 by 8 half-size tiles. Locations are their own pictures.
namespace artgen {

namespace {

using namespace shapes;
using sandtable::MapLocation;
using sandtable::MapObstacle;
using sandtable::MapPoint;
using sandtable::MapPolygon;
using sandtable::MapTerrain;
using sandtable::WorldMapData;

constexpr int kTiles = 8;
constexpr double kScale = 0.5;
constexpr double kTileMapWidth = WorldMapData::MAP_WIDTH / kTiles;
constexpr double kTileMapHeight = WorldMapData::MAP_HEIGHT / kTiles;
// The cast drops a part pixel, so a map side should divide by 16 (8 tiles at half size) for tiles
// to meet exactly.
constexpr int kTileWidth = static_cast<int>(kTileMapWidth * kScale);
constexpr int kTileHeight = static_cast<int>(kTileMapHeight * kScale);
constexpr uint64_t kGroundSeed = 0x5eed0001;
constexpr uint64_t kForestSeed = 0x5eed0002;
constexpr double kTreeSpacing = 26.0;
constexpr double kRoadWidth = 16.0;
constexpr double kReliefStep = 40.0;
constexpr double kReliefStrength = 4.0;

// Which locations a road joins, by name.
constexpr std::array<std::pair<const char*, const char*>, 7> kRoads{{
    {"Castle0001", "Village0001"},
    {"Castle0001", "City0001"},
    {"Castle0001", "Wharf0001"},
    {"City0001", "Village0002"},
    {"City0001", "Village0004"},
    {"Village0001", "Village0003"},
    {"Village0003", "Village0002"},
}};

constexpr uint64_t kShoreSeed = 0x5eed0003;
constexpr uint64_t kFieldSeed = 0x5eed0004;
constexpr double kShoreStep = 110.0;
// How far a shore or a foot of the hills may wander inside the outline the teams walk round.
constexpr double kShoreWander = 55.0;

// Points within 30 of the map's side don't wander, so water or hills that run off the map still
// reach its side.
bool near_map_edge(Point p) {
  constexpr double kMargin = 30.0;
  return p.x < kMargin || p.y < kMargin || p.x > WorldMapData::MAP_WIDTH - kMargin ||
         p.y > WorldMapData::MAP_HEIGHT - kMargin;
}

// The drawn edge of water or hills: the outline's corners rounded off and its straight runs
// made to wander, always inside the outline, so no team ever stands in drawn water.
std::vector<Point> natural_outline(const MapObstacle& obstacle) {
  const MapPolygon& outline = obstacle.outline;
  double area = 0.0;
  for (size_t i = 0; i < outline.size(); ++i) {
    const MapPoint& a = outline[i];
    const MapPoint& b = outline[(i + 1) % outline.size()];
    area += a.x * b.y - b.x * a.y;
  }
  // The sum is twice the signed area, and its sign turns the edge normals below inward for either
  // winding. The square 0,0 1,0 1,1 0,1 has a positive area, and its first edge gets the normal
  // 0,1, which points into it.
  const double inward = area > 0.0 ? 1.0 : -1.0;
  std::vector<Point> points;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Point a{outline[i].x, outline[i].y};
    const Point b{outline[(i + 1) % outline.size()].x, outline[(i + 1) % outline.size()].y};
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    // A run of 350 gives 3 pieces of about 117; a run shorter than kShoreStep stays one piece. The
    // far corner is left to the next edge, which starts there.
    const int pieces = std::max(1, static_cast<int>(length / kShoreStep));
    const Point normal{-(b.y - a.y) / length * inward, (b.x - a.x) / length * inward};
    for (int k = 0; k < pieces; ++k) {
      const Point p = along(a, b, static_cast<double>(k) / pieces);
      const double wander = near_map_edge(p) ? 0.0 : fractal_noise(kShoreSeed, p.x / 300.0, p.y / 300.0, 2) * kShoreWander;
      points.push_back({p.x + normal.x * wander, p.y + normal.y * wander});
    }
  }
  // Two rounds of corner cutting.
  for (int round = 0; round < 2; ++round) {
    // Each edge keeps just its points at a quarter and three quarters, which drops the corners and
    // doubles the count: 10 points become 40 after both rounds.
    std::vector<Point> cut;
    for (size_t i = 0; i < points.size(); ++i) {
      const Point a = points[i];
      const Point b = points[(i + 1) % points.size()];
      cut.push_back(along(a, b, 0.25));
      cut.push_back(along(a, b, 0.75));
    }
    points = std::move(cut);
  }
  return points;
}

// A water's or a range's drawn outline, worked out once for all the tiles.
const std::vector<Point>& drawn_outline(size_t obstacle_index) {
  // Built on the first call, in the order of WorldMapData::obstacles(), so the index must come
  // from that same list.
  static const std::vector<std::vector<Point>> outlines = [] {
    std::vector<std::vector<Point>> all;
    for (const MapObstacle& obstacle : WorldMapData::obstacles()) all.push_back(natural_outline(obstacle));
    return all;
  }();
  return outlines[obstacle_index];
}

void obstacle_path(cairo_t* cr, const MapObstacle& obstacle) {
  std::vector<Point> points;
  for (const MapPoint& p : obstacle.outline) points.push_back({p.x, p.y});
  polygon_path(cr, points);
}

// A road's curve: from gate to gate, bowed to one side by a seeded amount.
std::vector<Point> road_points(const MapLocation& from, const MapLocation& to) {
  // Seeded from both names, so a road bends the same way on whichever tile draws it; swapping the
  // pair in kRoads changes the seed.
  Random random(from.name + to.name);
  const Point a{from.gate.x, from.gate.y};
  const Point b{to.gate.x, to.gate.y};
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double bow = random.range(-0.18, 0.18);
  // The control point sits off the midpoint, at right angles to the road, by bow times its length.
  // A quadratic curve reaches half that: over 1000 units a bow of 0.18 puts the control 180 off
  // and the road's middle 90 off.
  const Point control{(a.x + b.x) / 2.0 - dy * bow, (a.y + b.y) / 2.0 + dx * bow};
  std::vector<Point> points;
  for (int i = 0; i <= 24; ++i) {
    const double t = i / 24.0;
    const double u = 1.0 - t;
    points.push_back({u * u * a.x + 2 * u * t * control.x + t * t * b.x, u * u * a.y + 2 * u * t * control.y + t * t * b.y});
  }
  return points;
}

std::vector<std::vector<Point>> all_roads() {
  std::vector<std::vector<Point>> roads;
  for (const auto& [from, to] : kRoads) {
    const MapLocation* a = WorldMapData::find_location(from);
    const MapLocation* b = WorldMapData::find_location(to);
    if (a && b) roads.push_back(road_points(*a, *b));
  }
  return roads;
}

double distance_to_polyline(Point p, const std::vector<Point>& line_points) {
  double best = 1e18;
  for (size_t i = 1; i < line_points.size(); ++i) {
    const Point a = line_points[i - 1];
    const Point b = line_points[i];
    const double vx = b.x - a.x;
    const double vy = b.y - a.y;
    // t is the nearest point's place along the segment, held to its ends. The floor of 1e-9 avoids
    // dividing by zero when both ends coincide; t is then 0 and the distance is to that point.
    const double t = std::clamp(((p.x - a.x) * vx + (p.y - a.y) * vy) / std::max(vx * vx + vy * vy, 1e-9), 0.0, 1.0);
    best = std::min(best, std::hypot(p.x - a.x - vx * t, p.y - a.y - vy * t));
  }
  return best;
}

// The ground: meadow tones varied by noise, written pixel by pixel.
void paint_ground(Canvas& canvas, double map_x, double map_y) {
  // Cairo needs a flush before its pixels are written directly, and the mark_dirty below so it
  // sees the change.
  cairo_surface_flush(canvas.surface());
  unsigned char* data = cairo_image_surface_get_data(canvas.surface());
  const int stride = cairo_image_surface_get_stride(canvas.surface());
  for (int y = 0; y < canvas.height(); ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < canvas.width(); ++x) {
      // Noise is sampled in map units, not tile pixels, so tones run on across tile borders: pixel
      // 10 is 20 units into the tile.
      const double mx = map_x + x / kScale;
      const double my = map_y + y / kScale;
      const double broad = fractal_noise(kGroundSeed, mx / 900.0, my / 900.0, 3);
      const double fine = value_noise(kGroundSeed + 9, mx / 40.0, my / 40.0);
      // Rolling ground: the broad tone is read as height and lit from the upper left.
      const double east = fractal_noise(kGroundSeed, (mx + kReliefStep) / 900.0, my / 900.0, 3) - broad;
      const double south = fractal_noise(kGroundSeed, mx / 900.0, (my + kReliefStep) / 900.0, 3) - broad;
      const double light = std::clamp(-(east + south) * kReliefStrength, -0.12, 0.12);
      // Broad noise up to 0.35 is plain GRASS and from about 0.8 fully GRASS_DARK; below 0.42 the
      // next line mixes in another tone, up to 60 percent at 0.22.
      Rgba c = palette::GRASS.mix(palette::GRASS_DARK, std::clamp((broad - 0.35) * 2.2, 0.0, 1.0));
      c = c.mix(Rgba::hex(0xb4b468), std::clamp((0.42 - broad) * 3.0, 0.0, 0.6));
      c = c.shade(0.96 + fine * 0.08 + light);
      const auto channel = [](double v) { return static_cast<uint32_t>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); };
      row[x] = 0xff000000u | channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
    }
  }
  cairo_surface_mark_dirty(canvas.surface());
}

// Strokes are centred on the shore, so half their width falls on either side. The 90 stroke leaves
// a beach 45 wide on land, its outer 28 dry and inner 17 wet; deep water then hides the other
// half.
void paint_water(cairo_t* cr, const std::vector<Point>& shore) {
  // A beach of pale sand, wet sand at the waterline; inside, deep water with lighter shallows
  // and a line of surf along the shore.
  for (const auto& [width, colour] : {std::pair{90.0, palette::SAND.shade(1.06)}, std::pair{34.0, palette::SAND.shade(0.86)}}) {
    polygon_path(cr, shore);
    set_color(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
  }
  // The clip keeps the water colours off the beach. Inside it the strokes go widest first, so the
  // narrower ones nearer the shore stay on top: bands reach 110, 65, 25 and 6 units in.
  Saved saved(cr);
  polygon_path(cr, shore);
  cairo_clip(cr);
  set_color(cr, palette::WATER_DEEP);
  cairo_paint(cr);
  for (const auto& [width, colour] : {std::pair{220.0, palette::WATER.mix(palette::WATER_DEEP, 0.5)},
                                      std::pair{130.0, palette::WATER}, std::pair{50.0, palette::WATER.shade(1.22)},
                                      std::pair{12.0, Rgba{0.95, 0.97, 1.0, 0.7}}}) {
    polygon_path(cr, shore);
    set_color(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
  }
}

void paint_water_ripples(cairo_t* cr, const std::vector<Point>& shore, double map_x, double map_y) {
  Saved saved(cr);
  polygon_path(cr, shore);
  cairo_clip(cr);
  // Seeded by the tile's corner, so a tile redraws the same. Arcs are scattered over the tile and
  // the clip drops those not on this water.
  Random random(static_cast<uint64_t>(map_x * 31 + map_y));
  for (int i = 0; i < 50; ++i) {
    const double x = map_x + random.range(0.0, kTileMapWidth);
    const double y = map_y + random.range(0.0, kTileMapHeight);
    cairo_move_to(cr, x - 18.0, y);
    cairo_curve_to(cr, x - 8.0, y - 7.0, x + 8.0, y - 7.0, x + 18.0, y);
  }
  set_color(cr, Rgba{1.0, 1.0, 1.0, 0.35});
  cairo_set_line_width(cr, 4.0);
  cairo_stroke(cr);
}

void paint_mountain(cairo_t* cr, const MapObstacle& mountain, const std::vector<Point>& foot) {
  // Foothills: the ground browns and darkens as it rises toward the range.
  for (const auto& [width, alpha] : {std::pair{360.0, 0.22}, std::pair{240.0, 0.3}, std::pair{120.0, 0.4}}) {
    // These translucent strokes pile up toward the foot: cover is about 0.22 from 180 to 120 units
    // out, 0.45 down to 60, and 0.67 next to it. The fill below hides their inner halves.
    polygon_path(cr, foot);
    set_color(cr, palette::MOUNTAIN.mix(palette::GRASS_DARK, 0.45).with_alpha(alpha));
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
  }
  polygon_path(cr, foot);
  fill(cr, palette::MOUNTAIN.mix(palette::GRASS_DARK, 0.3));
  // Peaks on a jittered grid whose feet stand inside the range, drawn back to front, lit from
  // the upper left, the higher ones in the range's heart and capped with snow.
  double min_x = 1e9, max_x = -1e9, min_y = 1e9, max_y = -1e9;
  for (const MapPoint& p : mountain.outline) {
    min_x = std::min(min_x, p.x);
    max_x = std::max(max_x, p.x);
    min_y = std::min(min_y, p.y);
    max_y = std::max(max_y, p.y);
  }
  polygon_path(cr, foot);
  // The foot is kept as a path so the inside test can append it again for a probe. The test then
  // clears the current path, so nothing leaks into the next peak's shape.
  cairo_path_t* range = cairo_copy_path(cr);
  cairo_new_path(cr);
  const auto inside = [&](double x, double y) {
    cairo_append_path(cr, range);
    const bool in = cairo_in_fill(cr, x, y);
    cairo_new_path(cr);
    return in;
  };
  for (double y = min_y; y < max_y + 60.0; y += 75.0) {
    for (double x = min_x; x < max_x; x += 110.0) {
      // Seeded by grid position, so a peak that crosses a tile border comes out the same on both
      // sides.
      Random random(static_cast<uint64_t>(x * 7919 + y * 104729));
      const double px = x + random.range(-30.0, 30.0);
      const double py = y + random.range(-18.0, 18.0);
      if (!inside(px, py + 20.0)) continue;
      // Taller where the range is deep: all four neighbours a step away are still inside.
      const int depth = inside(px - 110.0, py) + inside(px + 110.0, py) + inside(px, py - 90.0) + inside(px, py + 90.0);
      const double h = random.range(80.0, 120.0) + depth * 18.0;
      const double w = h * random.range(0.8, 1.0);
      polygon_path(cr, {{px - w, py + h * 0.35}, {px - w * 0.1, py - h * 0.65}, {px + w, py + h * 0.35}});
      fill_outlined(cr, palette::MOUNTAIN.shade(1.02), palette::OUTLINE.with_alpha(0.75), 4.0);
      polygon_path(cr, {{px - w * 0.1, py - h * 0.65}, {px + w, py + h * 0.35}, {px + w * 0.15, py + h * 0.35}});
      fill(cr, palette::MOUNTAIN.shade(0.68));
      if (h > 150.0) {
        polygon_path(cr, {{px - w * 0.38, py - h * 0.3}, {px - w * 0.1, py - h * 0.65}, {px + w * 0.22, py - h * 0.32},
                          {px + w * 0.02, py - h * 0.38}, {px - w * 0.16, py - h * 0.28}});
        fill(cr, palette::MOUNTAIN_SNOW);
      }
    }
  }
  cairo_path_destroy(range);
}

void paint_roads(cairo_t* cr, const std::vector<std::vector<Point>>& roads) {
  // The darker, wider pass finishes for all roads before the surface pass starts, so no road's
  // edge is drawn across another at a junction. It shows 3 units on either side.
  for (const double width : {kRoadWidth + 6.0, kRoadWidth}) {
    for (const std::vector<Point>& road : roads) {
      cairo_move_to(cr, road.front().x, road.front().y);
      for (const Point& p : road) cairo_line_to(cr, p.x, p.y);
      set_color(cr, width > kRoadWidth ? palette::ROAD.shade(0.7) : palette::ROAD);
      cairo_set_line_width(cr, width);
      cairo_stroke(cr);
    }
  }
}

// A worked field near a village or the city: a turned rectangle of one crop with its furrows.
struct Field {
  Point centre;
  double width;
  double height;
  double angle;
  Rgba crop;
};

// True when p is inside an outline or within distance of it: a stroke twice as wide as distance
// covers that far on both sides. Cairo's hit tests ignore the clip and canvas size, so points off
// the tile get the same answer. The call changes the line width and clears the current path, so
// make it between shapes and set the width before stroking.
bool near_obstacle(cairo_t* probe, Point p, double distance) {
  for (const MapObstacle& obstacle : WorldMapData::obstacles()) {
    obstacle_path(probe, obstacle);
    cairo_set_line_width(probe, distance * 2.0);
    const bool near = cairo_in_fill(probe, p.x, p.y) || cairo_in_stroke(probe, p.x, p.y);
    cairo_new_path(probe);
    if (near) return true;
  }
  return false;
}

// Around each village and the city a patchwork of plots on a turned grid, hedged apart, with
// meadow left where a road, water or hills come near.
std::vector<Field> all_fields(cairo_t* probe, const std::vector<std::vector<Point>>& roads) {
  constexpr std::array<Rgba, 4> kCrops{Rgba::hex(0xd8c070), Rgba::hex(0xa4bc5c), Rgba::hex(0xb08a5a), Rgba::hex(0xc8b060)};
  constexpr double kPlotWidth = 96.0;
  constexpr double kPlotHeight = 64.0;
  constexpr double kHedge = 8.0;
  std::vector<Field> fields;
  for (const MapLocation& place : WorldMapData::locations()) {
    if (place.kind != sandtable::MapLocationKind::VILLAGE && place.kind != sandtable::MapLocationKind::CITY) continue;
    Random random(kFieldSeed ^ Random(place.name).next());
    const double angle = random.range(-0.4, 0.4);
    const Point centre{place.position.x, place.position.y};
    const double reach_x = random.range(360.0, 460.0);
    const double reach_y = random.range(260.0, 340.0);
    for (double v = -reach_y; v <= reach_y; v += kPlotHeight + kHedge) {
      for (double u = -reach_x; u <= reach_x; u += kPlotWidth + kHedge) {
        // An ellipse that reaches 1.0 at its rim. Below 0.18 the middle is left free for the place
        // itself: with reach_x 400 that is about 170 units to either side.
        const double spread = (u * u) / (reach_x * reach_x) + (v * v) / (reach_y * reach_y);
        const bool kept = random.unit() > 0.2;
        if (spread > 1.0 || spread < 0.18 || !kept) continue;
        // The same turn that paint_fields makes with cairo_rotate, so plots line up with the grid
        // and the hedges stay even.
        const Point at{centre.x + u * std::cos(angle) - v * std::sin(angle), centre.y + u * std::sin(angle) + v * std::cos(angle)};
        bool clear = !near_obstacle(probe, at, 110.0);
        for (const std::vector<Point>& road : roads) clear = clear && distance_to_polyline(at, road) > 55.0;
        if (!clear) continue;
        fields.push_back({at, kPlotWidth, kPlotHeight, angle,
                          kCrops[static_cast<size_t>(random.integer(0, static_cast<int>(kCrops.size()) - 1))]});
      }
    }
  }
  return fields;
}

void paint_fields(cairo_t* cr, const std::vector<Field>& fields) {
  for (const Field& field : fields) {
    Saved saved(cr);
    cairo_translate(cr, field.centre.x, field.centre.y);
    cairo_rotate(cr, field.angle);
    rounded_rect_path(cr, -field.width / 2, -field.height / 2, field.width, field.height, 6.0);
    fill_outlined(cr, field.crop, palette::OUTLINE_SOFT.with_alpha(0.45), 3.0);
    // For a plot 64 high the furrows run from -24 to 21, six of them.
    for (double y = -field.height / 2 + 8.0; y < field.height / 2 - 4.0; y += 9.0) {
      line(cr, {-field.width / 2 + 5.0, y}, {field.width / 2 - 5.0, y}, 2.0, field.crop.shade(0.84));
    }
  }
}

// A tree may stand on open ground away from water, mountains, places, fields and roads.
bool tree_fits(cairo_t* probe, Point p, const std::vector<std::vector<Point>>& roads, const std::vector<Field>& fields) {
  for (const Field& field : fields) {
    // A plot's corner is about 58 from its centre, so the limit of 78 leaves room for the largest
    // crown, 20 in radius.
    if (std::hypot(p.x - field.centre.x, p.y - field.centre.y) < field.width * 0.5 + 30.0) return false;
  }
  if (near_obstacle(probe, p, 60.0)) return false;
  for (const MapLocation& place : WorldMapData::locations()) {
    if (std::hypot(p.x - place.position.x, p.y - place.position.y) < 260.0) return false;
  }
  for (const std::vector<Point>& road : roads) {
    if (distance_to_polyline(p, road) < 40.0) return false;
  }
  return true;
}

void paint_forests(cairo_t* cr, double map_x, double map_y, const std::vector<std::vector<Point>>& roads,
                   const std::vector<Field>& fields) {
  // Trees rooted up to 40 outside the tile are included, because a crown and its shadow reach up
  // to 25 and would otherwise be cut off at the border.
  const double margin = 40.0;
  const int first_col = static_cast<int>(std::floor((map_x - margin) / kTreeSpacing));
  const int last_col = static_cast<int>(std::ceil((map_x + kTileMapWidth + margin) / kTreeSpacing));
  const int first_row = static_cast<int>(std::floor((map_y - margin) / kTreeSpacing));
  const int last_row = static_cast<int>(std::ceil((map_y + kTileMapHeight + margin) / kTreeSpacing));
  struct Tree {
    Point at;
    double radius;
    double tone;
  };
  std::vector<Tree> trees;
  for (int row = first_row; row <= last_row; ++row) {
    for (int col = first_col; col <= last_col; ++col) {
      // Row fills the high half of the seed and col the low half. The uint32_t cast matters at the
      // map's left side, where col is negative (-2 for map_x 0): widened with its sign it would
      // overwrite the row bits.
      Random random(kForestSeed ^ (static_cast<uint64_t>(row) << 32 | static_cast<uint32_t>(col)));
      const Point p{(col + random.range(0.0, 0.9)) * kTreeSpacing, (row + random.range(0.0, 0.9)) * kTreeSpacing};
      const double density = fractal_noise(kForestSeed, p.x / 700.0, p.y / 700.0, 3);
      // No trees below 0.58; there the chance starts at 0.24, is 0.6 at a density of 0.7, and
      // reaches 1 at about 0.83, so forests thin out toward their edges.
      if (density < 0.58 || random.unit() > (density - 0.5) * 3.0) continue;
      if (!tree_fits(cr, p, roads, fields)) continue;
      trees.push_back({p, random.range(14.0, 20.0), random.range(0.9, 1.1)});
    }
  }
  // Back to front, so crowns overlap as they would seen from above the south.
  std::sort(trees.begin(), trees.end(), [](const Tree& a, const Tree& b) { return a.at.y < b.at.y; });
  // Shadows get their own pass, so none falls on a neighbour's crown.
  for (const Tree& tree : trees) {
    ellipse_path(cr, tree.at.x + 5.0, tree.at.y + tree.radius * 0.8, tree.radius, tree.radius * 0.45);
    fill(cr, Rgba{0.1, 0.15, 0.05, 0.3});
  }
  for (const Tree& tree : trees) {
    ellipse_path(cr, tree.at.x, tree.at.y, tree.radius, tree.radius);
    fill_shaded(cr, palette::FOREST.shade(tree.tone), palette::FOREST_DARK.shade(0.7), 3.0, 5.0);
  }
}

void draw_tile(Canvas& canvas, int col, int row) {
  const double map_x = col * kTileMapWidth;
  const double map_y = row * kTileMapHeight;
  // Goes first and outside the transform, because it overwrites pixels directly and takes the
  // tile's corner instead.
  paint_ground(canvas, map_x, map_y);
  cairo_t* cr = canvas.cr();
  Saved saved(cr);
  cairo_scale(cr, kScale, kScale);
  cairo_translate(cr, -map_x, -map_y);
  const std::vector<std::vector<Point>> roads = all_roads();
  const std::vector<Field> fields = all_fields(cr, roads);
  paint_fields(cr, fields);
  paint_roads(cr, roads);
  const std::vector<MapObstacle>& obstacles = WorldMapData::obstacles();
  for (size_t i = 0; i < obstacles.size(); ++i) {
    // Anything that isn't a mountain is painted as water. Mountains wait for the second loop, so
    // their foothill tint lies over beaches nearby.
    if (obstacles[i].terrain == MapTerrain::MOUNTAIN) continue;
    paint_water(cr, drawn_outline(i));
    paint_water_ripples(cr, drawn_outline(i), map_x, map_y);
  }
  for (size_t i = 0; i < obstacles.size(); ++i) {
    if (obstacles[i].terrain == MapTerrain::MOUNTAIN) paint_mountain(cr, obstacles[i], drawn_outline(i));
  }
  paint_forests(cr, map_x, map_y, roads, fields);
}

}  // namespace

void add_world_map(JobRegistry& jobs) {
  for (int col = 0; col < kTiles; ++col) {
    for (int row = 0; row < kTiles; ++row) {
      // The column comes before the row in the file name.
      jobs.add_picture("resource/ws/map/world_map_" + std::to_string(col) + "_" + std::to_string(row) + ".png",
                       kTileWidth, kTileHeight, [col, row](Canvas& canvas) { draw_tile(canvas, col, row); });
    }
  }
}

}  // namespace artgen
