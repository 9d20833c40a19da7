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
using sandtable::MapTerrain;
using sandtable::WorldMapData;

constexpr int kTiles = 8;
constexpr double kScale = 0.5;
constexpr double kTileMapWidth = WorldMapData::MAP_WIDTH / kTiles;
constexpr double kTileMapHeight = WorldMapData::MAP_HEIGHT / kTiles;
constexpr int kTileWidth = static_cast<int>(kTileMapWidth * kScale);
constexpr int kTileHeight = static_cast<int>(kTileMapHeight * kScale);
constexpr uint64_t kGroundSeed = 0x5eed0001;
constexpr uint64_t kForestSeed = 0x5eed0002;
constexpr double kTreeSpacing = 26.0;
constexpr double kRoadWidth = 16.0;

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

void obstacle_path(cairo_t* cr, const MapObstacle& obstacle) {
  std::vector<Point> points;
  for (const MapPoint& p : obstacle.outline) points.push_back({p.x, p.y});
  polygon_path(cr, points);
}

// A road's curve: from gate to gate, bowed to one side by a seeded amount.
std::vector<Point> road_points(const MapLocation& from, const MapLocation& to) {
  Random random(from.name + to.name);
  const Point a{from.gate.x, from.gate.y};
  const Point b{to.gate.x, to.gate.y};
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double bow = random.range(-0.18, 0.18);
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
    const double t = std::clamp(((p.x - a.x) * vx + (p.y - a.y) * vy) / std::max(vx * vx + vy * vy, 1e-9), 0.0, 1.0);
    best = std::min(best, std::hypot(p.x - a.x - vx * t, p.y - a.y - vy * t));
  }
  return best;
}

// The ground: meadow tones varied by noise, written pixel by pixel.
void paint_ground(Canvas& canvas, double map_x, double map_y) {
  cairo_surface_flush(canvas.surface());
  unsigned char* data = cairo_image_surface_get_data(canvas.surface());
  const int stride = cairo_image_surface_get_stride(canvas.surface());
  for (int y = 0; y < canvas.height(); ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < canvas.width(); ++x) {
      const double mx = map_x + x / kScale;
      const double my = map_y + y / kScale;
      const double broad = fractal_noise(kGroundSeed, mx / 900.0, my / 900.0, 3);
      const double fine = value_noise(kGroundSeed + 9, mx / 40.0, my / 40.0);
      Rgba c = palette::GRASS.mix(palette::GRASS_DARK, std::clamp((broad - 0.35) * 2.2, 0.0, 1.0));
      c = c.mix(Rgba::hex(0xb4b468), std::clamp((0.42 - broad) * 3.0, 0.0, 0.6));
      c = c.shade(0.96 + fine * 0.08);
      const auto channel = [](double v) { return static_cast<uint32_t>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); };
      row[x] = 0xff000000u | channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
    }
  }
  cairo_surface_mark_dirty(canvas.surface());
}

void paint_water(cairo_t* cr, const MapObstacle& water) {
  // Sand shore outside; inside, deep water with lighter shallows along the shore.
  obstacle_path(cr, water);
  set_color(cr, palette::SAND);
  cairo_set_line_width(cr, 60.0);
  cairo_stroke(cr);
  Saved saved(cr);
  obstacle_path(cr, water);
  cairo_clip(cr);
  cairo_paint(cr);
  set_color(cr, palette::WATER_DEEP);
  cairo_paint(cr);
  for (const auto& [width, colour] : {std::pair{140.0, palette::WATER}, std::pair{40.0, palette::WATER.shade(1.25)}}) {
    obstacle_path(cr, water);
    set_color(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
  }
}

void paint_water_ripples(cairo_t* cr, const MapObstacle& water, double map_x, double map_y) {
  Saved saved(cr);
  obstacle_path(cr, water);
  cairo_clip(cr);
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

void paint_mountain(cairo_t* cr, const MapObstacle& mountain) {
  obstacle_path(cr, mountain);
  set_color(cr, palette::MOUNTAIN.shade(0.8));
  cairo_set_line_width(cr, 40.0);
  cairo_stroke(cr);
  obstacle_path(cr, mountain);
  fill(cr, palette::MOUNTAIN);
  // Peaks on a jittered grid inside the outline, lit from the upper left, snow on the high ones.
  Saved saved(cr);
  obstacle_path(cr, mountain);
  cairo_clip(cr);
  double min_x = 1e9, max_x = -1e9, min_y = 1e9, max_y = -1e9;
  for (const MapPoint& p : mountain.outline) {
    min_x = std::min(min_x, p.x);
    max_x = std::max(max_x, p.x);
    min_y = std::min(min_y, p.y);
    max_y = std::max(max_y, p.y);
  }
  for (double y = min_y - 40.0; y < max_y + 120.0; y += 70.0) {
    for (double x = min_x; x < max_x; x += 90.0) {
      Random random(static_cast<uint64_t>(x * 7919 + y * 104729));
      const double px = x + random.range(-25.0, 25.0);
      const double py = y + random.range(-15.0, 15.0);
      const double h = random.range(70.0, 130.0);
      const double w = h * random.range(0.8, 1.1);
      polygon_path(cr, {{px - w, py + h * 0.35}, {px, py - h * 0.65}, {px + w, py + h * 0.35}});
      fill_outlined(cr, palette::MOUNTAIN.shade(0.92), palette::OUTLINE.with_alpha(0.7), 4.0);
      polygon_path(cr, {{px, py - h * 0.65}, {px + w, py + h * 0.35}, {px + w * 0.2, py + h * 0.35}});
      fill(cr, palette::MOUNTAIN.shade(0.72));
      if (h > 105.0) {
        polygon_path(cr, {{px - w * 0.3, py - h * 0.35}, {px, py - h * 0.65}, {px + w * 0.3, py - h * 0.35},
                          {px + w * 0.1, py - h * 0.3}, {px - w * 0.05, py - h * 0.4}});
        fill(cr, palette::MOUNTAIN_SNOW);
      }
    }
  }
}

void paint_roads(cairo_t* cr, const std::vector<std::vector<Point>>& roads) {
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

// A tree may stand on open ground away from water, mountains, places and roads.
bool tree_fits(cairo_t* probe, Point p, const std::vector<std::vector<Point>>& roads) {
  for (const MapObstacle& obstacle : WorldMapData::obstacles()) {
    obstacle_path(probe, obstacle);
    cairo_set_line_width(probe, 120.0);
    const bool near = cairo_in_fill(probe, p.x, p.y) || cairo_in_stroke(probe, p.x, p.y);
    cairo_new_path(probe);
    if (near) return false;
  }
  for (const MapLocation& place : WorldMapData::locations()) {
    if (std::hypot(p.x - place.position.x, p.y - place.position.y) < 260.0) return false;
  }
  for (const std::vector<Point>& road : roads) {
    if (distance_to_polyline(p, road) < 40.0) return false;
  }
  return true;
}

void paint_forests(cairo_t* cr, double map_x, double map_y, const std::vector<std::vector<Point>>& roads) {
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
      Random random(kForestSeed ^ (static_cast<uint64_t>(row) << 32 | static_cast<uint32_t>(col)));
      const Point p{(col + random.range(0.0, 0.9)) * kTreeSpacing, (row + random.range(0.0, 0.9)) * kTreeSpacing};
      const double density = fractal_noise(kForestSeed, p.x / 700.0, p.y / 700.0, 3);
      if (density < 0.58 || random.unit() > (density - 0.5) * 3.0) continue;
      if (!tree_fits(cr, p, roads)) continue;
      trees.push_back({p, random.range(14.0, 20.0), random.range(0.9, 1.1)});
    }
  }
  // Back to front, so crowns overlap as they would seen from above the south.
  std::sort(trees.begin(), trees.end(), [](const Tree& a, const Tree& b) { return a.at.y < b.at.y; });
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
  paint_ground(canvas, map_x, map_y);
  cairo_t* cr = canvas.cr();
  Saved saved(cr);
  cairo_scale(cr, kScale, kScale);
  cairo_translate(cr, -map_x, -map_y);
  const std::vector<std::vector<Point>> roads = all_roads();
  paint_roads(cr, roads);
  for (const MapObstacle& obstacle : WorldMapData::obstacles()) {
    if (obstacle.terrain == MapTerrain::MOUNTAIN) continue;
    paint_water(cr, obstacle);
    paint_water_ripples(cr, obstacle, map_x, map_y);
  }
  for (const MapObstacle& obstacle : WorldMapData::obstacles()) {
    if (obstacle.terrain == MapTerrain::MOUNTAIN) paint_mountain(cr, obstacle);
  }
  paint_forests(cr, map_x, map_y, roads);
}

}  // namespace

void add_world_map(JobRegistry& jobs) {
  for (int col = 0; col < kTiles; ++col) {
    for (int row = 0; row < kTiles; ++row) {
      jobs.add_picture("resource/ws/map/world_map_" + std::to_string(col) + "_" + std::to_string(row) + ".png",
                       kTileWidth, kTileHeight, [col, row](Canvas& canvas) { draw_tile(canvas, col, row); });
    }
  }
}

}  // namespace artgen
