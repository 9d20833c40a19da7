#pragma once

#include <optional>
#include <string_view>
#include <vector>

// Terrain of a battlefield area and what it does to the units standing in it.
namespace sandtable::TerrainConstants {

namespace TERRAIN_TYPE_ENUM {
enum Value { COMMON, FOREST };
}

// The text with which the names of a map's forest areas begin (in any case).
namespace TERRAIN_TYPE_NAME_ENUM {
inline constexpr std::string_view FOREST = "FOREST";
}

// One member of the battle unit and the value it takes inside the terrain.
struct TerrainEffect {
  std::string_view member;
  double value;
};

}  // namespace sandtable::TerrainConstants

namespace sandtable::TerrainUtils {

// The effect row of a terrain type; empty for a type without one.
std::vector<TerrainConstants::TerrainEffect> get_terrain_effect_json(TerrainConstants::TERRAIN_TYPE_ENUM::Value type);

// Whether an area of that name is a forest area: its name begins with "FOREST" in any case.
bool is_forest_area_name(std::string_view name);

}  // namespace sandtable::TerrainUtils
