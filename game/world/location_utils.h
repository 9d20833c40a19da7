#pragma once

#include <cstdint>

#include "engine/core/variant.h"
#include "game/world/build_constants.h"

// Look-ups of locations by name, and the annex slot records of the location state.
namespace sandtable::LocationUtils {

using BuildType = BuildConstants::BUILDING_TYPE_ENUM::Value;
using AnnexStatus = BuildConstants::ANNEX_STATUS_ENUM::Value;

// The world-scene list that holds the location: "Village0001" gives "VillageList".
engine::String get_ysort_node_name_by_location_name(const engine::String& location_name);

// Marks a slot used; a new annex (not an upgrade) takes one of its type's buildable count.
void update_annex_data(const engine::String& location_name, int64_t position_index, BuildType build_type, int64_t star,
                       AnnexStatus status, int64_t progress_percent, bool is_upgrade = false);
// Slots building or finished.
int64_t get_builded_annex_count(const engine::String& location_name);
// A slot record's status; ACTIVE (free) when it has none.
AnnexStatus get_build_status(const engine::Dictionary& slot);
int64_t get_max_build_annex_count(const engine::String& location_name);
// The location's whole annex record; empty for a location without annex slots.
engine::Dictionary get_build_annex_info(const engine::String& location_name);
// The stored tables themselves; empty for a location without annex slots.
engine::Dictionary get_build_annex_info_json(const engine::String& location_name);
engine::Dictionary get_active_build_json(const engine::String& location_name);
// Null when the location has no such slot.
engine::Variant get_annex_position_json(const engine::String& location_name, int64_t position_index);
// The first free slot in slot order; empty when there is none.
engine::Dictionary get_active_annex_position_json(const engine::String& location_name);
void update_annex_build_status(const engine::String& location_name, int64_t position_index, AnnexStatus status);
void update_build_progress(const engine::String& location_name, int64_t position_index, int64_t percent);
// Frees the slot and gives its type's buildable count one back.
void delete_build(const engine::String& location_name, int64_t position_index);

}  // namespace sandtable::LocationUtils
