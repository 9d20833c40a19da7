/*
 * Passes both team ids and the join type straight to GlobalArmyDataUtils, which adds the battle
 * record; nothing is kept here.
 */
#include "game/battle/scene/battle_utils.h"

#include "game/state/global_army_data_utils.h"

namespace sandtable::BattleUtils {

void save_battle_data(const engine::String& first_team_id, const engine::String& second_team_id,
                      BattleConstants::JOIN_BATTLE_TYPE_ENUM::Value join_type) {
  GlobalArmyDataUtils::add_battle_info(first_team_id, second_team_id, join_type);
}

}  // namespace sandtable::BattleUtils
