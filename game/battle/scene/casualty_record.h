#pragma once

#include <vector>

#include "engine/core/variant.h"
#include "game/unit/unit_attribute_values_utils.h"

namespace sandtable {

// One team's losses at the end of a battle: the values of its units that end it seriously
// injured and dead, in the team's unit order.
struct CasualtyRecord {
  std::vector<UnitAttributeValuesUtils::ValuesPtr> injured_values_list;
  std::vector<UnitAttributeValuesUtils::ValuesPtr> death_values_list;
  engine::String team_name;
};

}  // namespace sandtable
