#pragma once

#include <memory>
#include <vector>

#include "engine/core/variant.h"
#include "game/unit/unit_attribute_values.h"

namespace sandtable {

// One team's losses at the end of a battle, as the end page lists them.
struct CasualtyStatistics {
  std::vector<std::shared_ptr<UnitAttributeValues>> injured_values_list;
  std::vector<std::shared_ptr<UnitAttributeValues>> death_values_list;
  engine::String team_name;
};

}  // namespace sandtable
