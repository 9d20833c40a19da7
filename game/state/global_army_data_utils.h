#pragma once

#include "engine/core/variant.h"
#include "game/state/battle_constants.h"

namespace sandtable {
class WSTeamNode;
}

// The registries of the army state: world team nodes by team id, army records, and the
// battles under way with each fighting team's membership. A battle's id is the id of the team
// that opened it and a side's group id that of its founding team.
namespace sandtable::GlobalArmyDataUtils {

// Records that the first team fights the second: a new battle, or the one of them that
// already fights is joined on the opposite side (attack) or on its side (assistance).
void add_battle_info(const engine::String& first_team_id, const engine::String& second_team_id,
                     BattleConstants::JOIN_BATTLE_TYPE_ENUM::Value join_type);
// The first team's membership, else the second's, else null.
engine::Variant get_battle_army_data(const engine::String& first_team_id, const engine::String& second_team_id);
// Puts one team on one side of one battle. The team leaves the side it was on, in this
// battle or another; that battle ends only when the side is left with nobody.
void add_battle_json(const engine::String& team_id, const engine::String& battle_id, const engine::String& group_id);
// The group id of the first side of the membership's battle that is not its own; null if none.
engine::Variant get_hostility_group_id(const engine::Dictionary& membership);

// A membership whose battle record is gone counts as none: these return null then.
engine::Variant get_battle_army_data_by_team_id(const engine::String& team_id);
engine::Variant get_battle_data_by_team_id(const engine::String& team_id);
engine::Variant get_battle_data_by_battle_id(const engine::String& battle_id);

// Ends the team's battle: its record goes, and with it every membership naming it.
void remove_all_battle_info(const engine::String& team_id);
void remove_lose_team_data(const engine::String& team_id);
// Erases the army record and the node registration; the battle membership stays.
void delete_team_data(const engine::String& team_id);

// Registers a node (and an AI team's own army record) under its team id; never replaces
// a living registration.
void save_team(WSTeamNode& node);
// The living node registered under the id, else null.
WSTeamNode* get_ws_team_node(const engine::String& team_id);
void set_my_ws_team_node(WSTeamNode* node);

// The side of the fighting team's battle that the player may join: one choice
// (assert_team_id, assert_team_name) when one side is hostile to the player and another is not.
engine::Array get_choose_assist_json_list(const WSTeamNode& player_team, const engine::String& fighting_team_id);

}  // namespace sandtable::GlobalArmyDataUtils
