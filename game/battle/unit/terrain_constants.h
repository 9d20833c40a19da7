#pragma once

#include <array>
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

struct TerrainEffectRow {
  TERRAIN_TYPE_ENUM::Value type;
  std::array<TerrainEffect, 2> effects;
};

// Terrain type to the members it sets; COMMON has no row.
inline constexpr std::array<TerrainEffectRow, 1> TERRAIN_EFFECT_PARAM_DIC{{
    {TERRAIN_TYPE_ENUM::FOREST, {{{"infantry_speed_multiple", 0.9}, {"cavalry_speed_multiple", 0.65}}}},
}};

}  // namespace sandtable::TerrainConstants

namespace sandtable::TerrainUtils {

// The effect row of a terrain type; empty for a type without one.
std::vector<TerrainConstants::TerrainEffect> get_terrain_effect_json(TerrainConstants::TERRAIN_TYPE_ENUM::Value type);

// Whether an area of that name is a forest area: its name begins with "FOREST" in any case.
bool is_forest_area_name(std::string_view name);

}  // namespace sandtable::TerrainUtils
