#pragma once

#include <string>
#include <vector>

#include "game/state/world_map_size.h"

namespace sandtable {

// The world map's ground, in map pixels: one table that the navigation mesh, the location
// builders and the map picture all read. Plain values only, so a tool can use it without
// the engine.
struct MapPoint {
  double x = 0.0;
  double y = 0.0;
};

using MapPolygon = std::vector<MapPoint>;

enum class MapTerrain { SEA, LAKE, MOUNTAIN };

// Ground that no team can walk on.
struct MapObstacle {
  MapTerrain terrain = MapTerrain::MOUNTAIN;
  MapPolygon outline;
};

enum class MapLocationKind { CASTLE, CITY, VILLAGE, WHARF };

struct MapLocation {
  std::string name;  // the node's name, e.g. "Village0001"
  std::string title;  // what the player reads on the map and in the castle menu
  MapLocationKind kind = MapLocationKind::VILLAGE;
  MapPoint position;  // where the building stands
  MapPoint gate;      // where teams walk to, on walkable ground
};

class WorldMapData : public WorldMapSize {
 public:
  static constexpr double GATE_OFFSET_Y = 50.0;

  // The map's edge, clockwise from the top-left corner.
  static const MapPolygon& border();
  static const std::vector<MapObstacle>& obstacles();
  // Castle, city, villages and wharf, in the order they are placed.
  static const std::vector<MapLocation>& locations();
  // Null when no location has that name.
  static const MapLocation* find_location(const std::string& name);
};

}  // namespace sandtable
