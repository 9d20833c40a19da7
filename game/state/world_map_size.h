#pragma once

namespace sandtable {

// The world map's size in map pixels. Below the map itself, because the checks of a save
// keep every team position inside it.
struct WorldMapSize {
  static constexpr double MAP_WIDTH = 10800.0;
  static constexpr double MAP_HEIGHT = 8000.0;
};

}  // namespace sandtable
