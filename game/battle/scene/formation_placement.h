#pragma once

#include <vector>

#include "engine/core/math.h"
#include "game/battle/unit/battle_unit_list.h"

// The block formation of a group of battle units at a point.
namespace sandtable::FormationPlacement {

// Sorts the units in place by identity, then gives one place per unit in that new order:
// mounted units first, rows of up to ten across the facing, up to five rows, further columns
// beside the block. A zero facing faces from the units toward the target; a facing toward
// smaller x is turned round. Empty for no units.
std::vector<engine::Vector2> _get_mouse_target_list(engine::Vector2 mouse_target, BattleUnitList& units,
                                                    engine::Vector2 facing = {});
// The target minus the units' centroid; the list must not be empty.
engine::Vector2 _get_move_direction(const BattleUnitList& units, engine::Vector2 target);

}  // namespace sandtable::FormationPlacement
