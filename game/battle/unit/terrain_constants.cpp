/*
 * Looks up a terrain's effects in the constant table and tells forest areas by how their name
 * begins.
 */
#include "game/battle/unit/terrain_constants.h"

#include <cctype>

namespace sandtable::TerrainUtils {

std::vector<TerrainConstants::TerrainEffect> get_terrain_effect_json(TerrainConstants::TERRAIN_TYPE_ENUM::Value type) {
  for (const TerrainConstants::TerrainEffectRow& row : TerrainConstants::TERRAIN_EFFECT_PARAM_DIC) {
    if (row.type == type) return {row.effects.begin(), row.effects.end()};
  }
  return {};
}

bool is_forest_area_name(std::string_view name) {
  const std::string_view prefix = TerrainConstants::TERRAIN_TYPE_NAME_ENUM::FOREST;
  if (name.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    // Only the name is upper-cased, so the prefix constant must stay in capitals: "Forest_2"
    // matches, "my_forest" does not. The cast keeps bytes above 127 from reaching toupper as
    // negative values.
    if (std::toupper(static_cast<unsigned char>(name[i])) != prefix[i]) return false;
  }
  return true;
}

}  // namespace sandtable::TerrainUtils
