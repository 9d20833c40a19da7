#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <cmath>

#include "game/world/world_map_background.h"
#include "game/world/world_map_data.h"
#include "tests/tools/artgen/artgen_fixture.h"

namespace {

// Pictures of the fields: the battle's weather overlays and the world map's own pieces.
class ArtgenFieldPieces : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new ArtgenFolder("field_pieces");
    std::vector<std::string> paths(std::begin(kPaths), std::end(kPaths));
    for (int column = 0; column < sandtable::WorldMapBackground::TILE_COLUMNS; ++column) {
      for (int row = 0; row < sandtable::WorldMapBackground::TILE_ROWS; ++row) {
        paths.push_back(sandtable::WorldMapBackground::tile_path(column, row));
      }
    }
    std::vector<const artgen::Job*> jobs;
    for (const std::string& path : paths) {
      const artgen::Job* job = find_job(path);
      ASSERT_NE(job, nullptr) << path;
      jobs.push_back(job);
    }
    ASSERT_TRUE(folder_->draw(jobs).failed.empty());
  }
  static void TearDownTestSuite() {
    tiles_.clear();
    delete folder_;
  }
  static Picture picture(const std::string& path) { return read_picture(folder_->root() / path); }

  struct Rgb {
    int r, g, b;
  };
  // The world map's colour at a map point, read from the tile that holds it.
  static Rgb map_colour(double x, double y) {
    const engine::Vector2 tile = sandtable::WorldMapBackground::TILE_SIZE;
    const int column = static_cast<int>(x / tile.x);
    const int row = static_cast<int>(y / tile.y);
    const std::string path = sandtable::WorldMapBackground::tile_path(column, row);
    auto [it, added] = tiles_.try_emplace(path, nullptr, cairo_surface_destroy);
    if (added) it->second = picture(path);
    cairo_surface_t* surface = it->second.get();
    const double scale = cairo_image_surface_get_width(surface) / tile.x;
    const uint32_t p = pixel_at(surface, static_cast<int>((x - column * tile.x) * scale), static_cast<int>((y - row * tile.y) * scale));
    return {static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff), static_cast<int>(p & 0xff)};
  }
  static bool is_water(Rgb c) { return c.b > c.r + 40 && c.b > c.g; }
  static bool is_grass(Rgb c) { return c.g > c.r && c.g > c.b; }

  static constexpr const char* kPaths[] = {"resource/bs/map/forest200001/rain.png"};
  static ArtgenFolder* folder_;
  static std::map<std::string, Picture> tiles_;
};

ArtgenFolder* ArtgenFieldPieces::folder_ = nullptr;
std::map<std::string, Picture> ArtgenFieldPieces::tiles_;

bool drawn(cairo_surface_t* strip, int x, int y) { return (pixel_at(strip, x, y) >> 24) > 0; }

// The rain's cell is tiled over the field: a streak that leaves the cell at its bottom row goes
// on in its top row, so the tiles meet without a seam.
TEST_F(ArtgenFieldPieces, RainStreaksGoOnAcrossTheTileEdge) {
  for (const char* path : kPaths) {
    const Picture strip = picture(path);
    cairo_surface_t* rain = strip.get();
    const int cell = cairo_image_surface_get_height(rain);
    const int frames = cairo_image_surface_get_width(rain) / cell;
    for (int frame = 0; frame < frames; ++frame) {
      int leaving = 0;
      int going_on = 0;
      for (int x = 0; x < cell; ++x) {
        if (!drawn(rain, frame * cell + x, cell - 1)) continue;
        ++leaving;
        // A streak leans a pixel to the left every few rows; look either side of it.
        bool continued = false;
        for (int dx = -2; dx <= 1; ++dx) continued = continued || drawn(rain, frame * cell + (x + dx + cell) % cell, 0);
        going_on += continued;
      }
      ASSERT_GT(leaving, 0) << path << " frame " << frame;
      EXPECT_GT(going_on, leaving * 9 / 10) << path << " frame " << frame;
    }
  }
}

// The drawn shores keep inside the ground teams may not walk on: just outside a water's
// outline is never water, and the lake's corners are rounded off into its beach.
TEST_F(ArtgenFieldPieces, ShoresAreRoundAndNeverReachPastTheWatersEdge) {
  using sandtable::MapTerrain;
  for (const sandtable::MapObstacle& water : sandtable::WorldMapData::obstacles()) {
    if (water.terrain == MapTerrain::MOUNTAIN) continue;
    const sandtable::MapPolygon& outline = water.outline;
    double cx = 0.0, cy = 0.0;
    for (const sandtable::MapPoint& p : outline) {
      cx += p.x / outline.size();
      cy += p.y / outline.size();
    }
    for (size_t i = 0; i < outline.size(); ++i) {
      const sandtable::MapPoint a = outline[i];
      const sandtable::MapPoint b = outline[(i + 1) % outline.size()];
      const double length = std::hypot(b.x - a.x, b.y - a.y);
      for (double t = 0.1; t < 1.0; t += 0.2) {
        const double x = a.x + (b.x - a.x) * t;
        const double y = a.y + (b.y - a.y) * t;
        if (x < 20 || y < 20 || x > sandtable::WorldMapData::MAP_WIDTH - 20 || y > sandtable::WorldMapData::MAP_HEIGHT - 20) continue;
        // Both sides of the edge, 12 px off: the one away from the middle is dry land.
        const double nx = -(b.y - a.y) / length * 12.0;
        const double ny = (b.x - a.x) / length * 12.0;
        const bool first_outward = std::hypot(x + nx - cx, y + ny - cy) > std::hypot(x - nx - cx, y - ny - cy);
        const double ox = first_outward ? x + nx : x - nx;
        const double oy = first_outward ? y + ny : y - ny;
        EXPECT_FALSE(is_water(map_colour(ox, oy))) << "outside the edge at " << ox << ", " << oy;
      }
    }
    if (water.terrain != MapTerrain::LAKE) continue;
    // A corner of the lake's outline, 20 px in toward the middle, is beach rather than water.
    for (const sandtable::MapPoint& corner : outline) {
      const double d = std::hypot(cx - corner.x, cy - corner.y);
      const Rgb c = map_colour(corner.x + (cx - corner.x) / d * 20.0, corner.y + (cy - corner.y) / d * 20.0);
      EXPECT_FALSE(is_water(c)) << "corner " << corner.x << ", " << corner.y;
    }
  }
}

// Villages and the city stand among their fields: the ground round them is mostly worked
// land, not meadow.
TEST_F(ArtgenFieldPieces, FieldsLieRoundTheVillagesAndTheCity) {
  using sandtable::MapLocationKind;
  for (const sandtable::MapLocation& place : sandtable::WorldMapData::locations()) {
    if (place.kind != MapLocationKind::VILLAGE && place.kind != MapLocationKind::CITY) continue;
    int worked = 0, counted = 0;
    for (double distance = 200.0; distance <= 320.0; distance += 30.0) {
      for (double bearing = 0.0; bearing < 2.0 * M_PI; bearing += M_PI / 24.0) {
        const Rgb c = map_colour(place.position.x + std::cos(bearing) * distance, place.position.y + std::sin(bearing) * distance);
        worked += !is_grass(c);
        ++counted;
      }
    }
    EXPECT_GT(worked, counted / 4) << place.name;
  }
}

}  // namespace
