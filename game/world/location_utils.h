#pragma once

#include "engine/core/variant.h"

// Look-ups of locations by name.
namespace sandtable::LocationUtils {

// The world-scene list that holds the location: "Village0001" gives "VillageList".
engine::String get_ysort_node_name_by_location_name(const engine::String& location_name);

}  // namespace sandtable::LocationUtils
