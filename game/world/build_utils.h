#pragma once

#include <cstdint>

#include "engine/core/variant.h"
#include "game/world/build_constants.h"

// Rules over the annex catalogue.
namespace sandtable::BuildUtils {

engine::Dictionary get_build_json(BuildConstants::BUILDING_TYPE_ENUM::Value build_type);
// Per attribute (and weight) {min, max}: of that star's row for a star above 0, of all five
// rows otherwise.
engine::Dictionary get_build_attribute_json(BuildConstants::BUILDING_TYPE_ENUM::Value build_type, int64_t star = 0);
// Raising an annex by one star.
int64_t get_upgrade_price(int64_t build_price);

}  // namespace sandtable::BuildUtils
