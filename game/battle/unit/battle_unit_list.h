#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace sandtable {

class BSTeamUnit;

// Weak handles to battle units: a team's units, a control group, the selection. Shared, so
// that the selection can be a group's own list and a placement can sort a team's list in place.
using BattleUnitList = std::vector<engine::Ref<BSTeamUnit>>;
using SharedBattleUnitList = std::shared_ptr<BattleUnitList>;

}  // namespace sandtable
