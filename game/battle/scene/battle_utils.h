#pragma once

#include "engine/core/variant.h"
#include "game/state/battle_constants.h"

// The battle records as the battle scene keeps them.
namespace sandtable::BattleUtils {

void save_battle_data(const engine::String& first_team_id, const engine::String& second_team_id,
                      BattleConstants::JOIN_BATTLE_TYPE_ENUM::Value join_type);

}  // namespace sandtable::BattleUtils
