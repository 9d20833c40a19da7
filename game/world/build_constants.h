#pragma once

#include <cstdint>

#include "engine/core/variant.h"

// Annex buildings: their kinds, statuses and catalogue. Slot records store the integers.
namespace sandtable::BuildConstants {

namespace BUILDING_TYPE_ENUM {
enum Value { CATTLE_FARM_0001, WINDMILL_0001 };
}
namespace BUILD_ATTRIBUTE_NAME_ENUM {
enum Value { POPULAR_FEELINGS_PERCENT, PROSPEROUS_PERCENT, OUTPUT_COW_PERCENT, OUTPUT_CEREAL_PERCENT, OUTPUT_COW_VALUE };
}
namespace BUILD_NUM_ICON_TYPE_ENUM {
enum Value { ACTIVE, USED };
}
namespace ANNEX_STATUS_ENUM {
enum Value { ACTIVE, FINISH, BUILDING };
}
namespace ANNEX_ORIENTATION_ENUM {
enum Value { LEFT, RIGHT };
}

inline constexpr int64_t STAR_MAX = 5;
// An annex sheet: one row per star, this many frames a row.
inline constexpr int ANNEX_SHEET_COLUMNS = 4;

// The attributes the annex screen shows, in its order.
const engine::Array& SHOW_KEY_LIST();
// Per building type: name, price, click_y_up, texture_path and star_1 … star_5, each with
// its attribute values (keyed by BUILD_ATTRIBUTE_NAME_ENUM) and its weight.
const engine::Dictionary& BUILDING_TYPE_DIC();

}  // namespace sandtable::BuildConstants
