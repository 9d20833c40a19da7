#pragma once

#include "engine/core/variant.h"
#include "game/state/battle_constants.h"

namespace sandtable {
class WSTeamUnit;
}

// The battle records as the battle scene keeps them.
namespace sandtable::BattleUtils {

void save_battle_data(const engine::String& first_team_id, const engine::String& second_team_id,
                      BattleConstants::JOIN_BATTLE_TYPE_ENUM::Value join_type);
// The team's army record and registration go; its node is freed at the end of the frame.
void delete_team_data(WSTeamUnit& team_node);
// Removes the dead soldiers' records in place; heroes stay whatever befell them.
void delete_death_unit_data(engine::Array team_data);

}  // namespace sandtable::BattleUtils
