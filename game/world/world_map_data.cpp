/*
 * Holds the map's ground and places in tables built on first call and kept for the rest of the
 * run, so the references and pointers handed out stay valid. Obstacles are either outlines written
 * out in full or bands grown from a spine; each location's gate is derived from its building's
 * position.
 */
#include "game/world/world_map_data.h"

namespace sandtable {

namespace {

MapLocation location(std::string name, std::string title, MapLocationKind kind, double x, double y) {
  // The gate lies 50 below the building, as y grows downward: a village at (2250, 1550) gets its
  // gate at (2250, 1600). Teams walk there, so a moved building needs walkable ground at that
  // point too.
  return MapLocation{std::move(name), std::move(title), kind, MapPoint{x, y}, MapPoint{x, y + WorldMapData::GATE_OFFSET_Y}};
}

// A band of the given half width along a polyline, as one closed outline.
MapPolygon ridge(const std::vector<MapPoint>& spine, const std::vector<double>& half_widths) {
  // Needs one half width for each spine point. Widths are measured straight up and down, not
  // across the spine's direction: (900, 3400) with 90 gives (900, 3310) and (900, 3490).
  MapPolygon north, south;
  for (size_t i = 0; i < spine.size(); ++i) {
    north.push_back({spine[i].x, spine[i].y - half_widths[i]});
    south.push_back({spine[i].x, spine[i].y + half_widths[i]});
  }
  MapPolygon outline = north;
  // The south side is added backwards, so the outline goes out along the north edge and returns
  // along the south. In spine order it would cross itself.
  outline.insert(outline.end(), south.rbegin(), south.rend());
  return outline;
}

}  // namespace

const MapPolygon& WorldMapData::border() {
  static const MapPolygon edge{{0.0, 0.0}, {MAP_WIDTH, 0.0}, {MAP_WIDTH, MAP_HEIGHT}, {0.0, MAP_HEIGHT}};
  return edge;
}

const std::vector<MapObstacle>& WorldMapData::obstacles() {
  // The sea reaches 20 past the map's top and right edges, which leaves no walkable strip between
  // water and border.
  static const std::vector<MapObstacle> ground{
      // The northern sea: open from x 3900 eastward; its shore runs just north of the wharf.
      {MapTerrain::SEA,
       {{3900.0, -20.0}, {MAP_WIDTH + 20.0, -20.0}, {MAP_WIDTH + 20.0, 1500.0}, {10000.0, 1380.0},
        {9000.0, 1220.0}, {8000.0, 1150.0}, {7000.0, 1050.0}, {6000.0, 960.0}, {5200.0, 900.0},
        {4650.0, 880.0}, {4300.0, 870.0}, {4100.0, 780.0}, {3980.0, 560.0}, {3920.0, 260.0}}},
      {MapTerrain::LAKE,
       {{5900.0, 4080.0}, {6050.0, 3960.0}, {6300.0, 3940.0}, {6500.0, 4030.0}, {6560.0, 4220.0},
        {6450.0, 4410.0}, {6200.0, 4470.0}, {5980.0, 4400.0}, {5860.0, 4250.0}}},
      // The western range, from (900, 3400) to (3600, 4300).
      {MapTerrain::MOUNTAIN,
       ridge({{900.0, 3400.0}, {1600.0, 3600.0}, {2300.0, 3900.0}, {3000.0, 4050.0}, {3600.0, 4300.0}},
             {90.0, 160.0, 180.0, 150.0, 80.0})},
      // The eastern massif around (7600, 5600).
      {MapTerrain::MOUNTAIN,
       {{7150.0, 5450.0}, {7450.0, 5200.0}, {7800.0, 5250.0}, {8050.0, 5500.0}, {8000.0, 5850.0},
        {7700.0, 6000.0}, {7350.0, 5950.0}, {7150.0, 5750.0}}},
  };
  return ground;
}

const std::vector<MapLocation>& WorldMapData::locations() {
  static const std::vector<MapLocation> places{
      location("Castle0001", "铁壁堡", MapLocationKind::CASTLE, 3250.0, 1350.0),
      location("City0001", "河湾城", MapLocationKind::CITY, 3700.0, 2350.0),
      location("Village0001", "柳溪村", MapLocationKind::VILLAGE, 2250.0, 1550.0),
      location("Village0002", "石桥村", MapLocationKind::VILLAGE, 2450.0, 2500.0),
      location("Village0003", "松林村", MapLocationKind::VILLAGE, 1600.0, 2200.0),
      location("Village0004", "麦田村", MapLocationKind::VILLAGE, 4500.0, 2900.0),
      location("Wharf0001", "北港码头", MapLocationKind::WHARF, 4300.0, 950.0),
  };
  return places;
}

const MapLocation* WorldMapData::find_location(const std::string& name) {
  for (const MapLocation& place : locations()) {
    // Matches the node name, not the title players read. The first match wins, so names must stay
    // unique.
    if (place.name == name) return &place;
  }
  return nullptr;
}

}  // namespace sandtable
