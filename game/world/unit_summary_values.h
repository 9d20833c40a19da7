#pragma once

#include "engine/core/variant.h"
#include "game/unit/unit_attribute_values_utils.h"

// A unit's values as a team summary reads them. Summaries are rebuilt on every world-map
// blow, so plain soldier records (kind, hp, living status, look and team bookkeeping only)
// share their kind's values, worked out once, with their own leader mark and living status.
namespace sandtable::UnitSummaryValues {

UnitAttributeValuesUtils::ValuesPtr get_values(const engine::Dictionary& unit_json);

}  // namespace sandtable::UnitSummaryValues
