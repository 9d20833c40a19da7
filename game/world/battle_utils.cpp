/*
 * Passes battle and team removal on to the army records and prunes dead soldiers from a team's
 * unit list.
 */
#include "game/world/battle_utils.h"

#include "game/state/global_army_data_utils.h"
#include "game/unit/unit_utils.h"
#include "game/world/ws_team_unit.h"

namespace sandtable::BattleUtils {

void save_battle_data(const engine::String& first_team_id, const engine::String& second_team_id,
                      BattleConstants::JOIN_BATTLE_TYPE_ENUM::Value join_type) {
  GlobalArmyDataUtils::add_battle_info(first_team_id, second_team_id, join_type);
}

void delete_team_data(WSTeamUnit& team_node) {
  // The id is read from the node, so the records go before the node is queued for freeing.
  GlobalArmyDataUtils::delete_team_data(team_node.get_team_id());
  team_node.queue_free();
}

void delete_death_unit_data(engine::Array team_data) {
  // From the last record, so that a removal never shifts one still to be visited.
  for (int64_t i = team_data.size() - 1; i >= 0; --i) {
    const engine::Dictionary record = team_data[i].as_dictionary();
    // Heroes are skipped before their status is looked at, so a dead hero keeps the record.
    if (UnitUtils::is_hero(record)) continue;
    if (UnitUtils::is_die(UnitUtils::get_living_status_by_json(record))) team_data.remove(i);
  }
}

}  // namespace sandtable::BattleUtils
