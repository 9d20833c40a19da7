/*
 * Keeps track of which world teams fight each other and finds the records and nodes of teams by
 * id. Two dictionaries must agree: battle_army_data maps a team to its battle and side, and
 * battle_data maps a battle to its sides with their team lists. add_battle_info picks the battle
 * and side, add_battle_json moves the team there, and record_on_side writes both dictionaries. A
 * side's id is the id of the team that founded it, and a new battle takes the attacker's id. When
 * a side loses its last team, end_battle removes the battle with its memberships.
 */
#include "game/state/global_army_data_utils.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "game/state/global_army_data.h"
#include "game/state/ws_team_node.h"

namespace sandtable::GlobalArmyDataUtils {

namespace {

constexpr const char* kTeamId = "team_id";
constexpr const char* kBattleId = "battle_id";
constexpr const char* kGroupId = "group_id";
constexpr const char* kBattleGroupList = "battle_group_list";
constexpr const char* kGroup = "group";

GlobalArmyData& army() { return GlobalArmyData::instance(); }

// The team's membership, unless the battle it names is over.
engine::Variant live_membership(const engine::String& team_id) {
  // Null for a team without a membership. One that names a vanished battle is treated the same way
  // but is not erased here.
  const engine::Variant membership = army().battle_army_data.get(team_id);
  if (!membership.is_dictionary()) return {};
  if (!army().battle_data.has(membership.as_dictionary().get(kBattleId))) return {};
  return membership;
}

// The group returned shares its data with the battle record, so edits to its team list change the
// battle. Null when no side has the id.
engine::Variant find_group(const engine::Dictionary& battle, const engine::Variant& group_id) {
  for (const engine::Variant& group : battle.get(kBattleGroupList).as_array()) {
    if (group.as_dictionary().get(kGroupId) == group_id) return group;
  }
  return {};
}

engine::Dictionary new_group(const engine::String& group_id, const engine::String& team_id) {
  return engine::Dictionary{{kGroupId, group_id}, {kGroup, engine::Array{team_id}}};
}

// Erases the battle record and every membership that names it: its sides list every team
// whose membership names it.
void end_battle(const engine::Variant& battle_id) {
  const engine::Variant battle = army().battle_data.get(battle_id);
  if (!battle.is_dictionary()) return;
  for (const engine::Variant& group : battle.as_dictionary().get(kBattleGroupList).as_array()) {
    for (const engine::Variant& team_id : group.as_dictionary().get(kGroup).as_array()) {
      const engine::Variant membership = army().battle_army_data.get(team_id);
      // A team that has since joined another battle keeps its new membership.
      if (membership.as_dictionary().get(kBattleId) == battle_id) army().battle_army_data.erase(team_id);
    }
  }
  army().battle_data.erase(battle_id);
}

// Takes the team off one side; true when nobody is left on it.
bool take_off_side(const engine::Dictionary& battle, const engine::Variant& group_id, const engine::String& team_id) {
  // The list is the one stored in the battle, so erasing here updates the record. An emptied side
  // stays listed; the caller decides what follows.
  engine::Array teams = find_group(battle, group_id).as_dictionary().get(kGroup).as_array();
  teams.erase(team_id);
  return teams.is_empty();
}

// Creates whatever is missing, the battle or the side, and otherwise appends to the side. It does
// not look for duplicates, so the team must not already be on that side; add_battle_json sees to
// this.
void record_on_side(const engine::String& team_id, const engine::String& battle_id, const engine::String& group_id) {
  army().battle_army_data[team_id] =
      engine::Dictionary{{kTeamId, team_id}, {kBattleId, battle_id}, {kGroupId, group_id}};
  const engine::Variant battle = army().battle_data.get(battle_id);
  if (!battle.is_dictionary()) {
    army().battle_data[battle_id] = engine::Dictionary{
        {kBattleId, battle_id},
        {kBattleGroupList, engine::Array{new_group(group_id, team_id)}},
    };
    return;
  }
  const engine::Variant group = find_group(battle.as_dictionary(), group_id);
  if (group.is_dictionary()) {
    group.as_dictionary().get(kGroup).as_array().append(team_id);
  } else {
    battle.as_dictionary().get(kBattleGroupList).as_array().append(new_group(group_id, team_id));
  }
}

// Casts across from the team interface to the scene node behind it; null for a null pointer or a
// team that is not a node.
engine::Node* as_node(WSTeamNode* team) { return dynamic_cast<engine::Node*>(team); }

}  // namespace

// If A attacks B and neither fights, battle "A" starts with side "B" holding B, then side "A"
// holding A. If C then attacks B, C joins side "A"; if C assists B, C joins side "B".
void add_battle_info(const engine::String& first_team_id, const engine::String& second_team_id,
                     BattleConstants::JOIN_BATTLE_TYPE_ENUM::Value join_type) {
  const engine::Variant first_membership = live_membership(first_team_id);
  const bool first_fights = first_membership.is_dictionary();
  const engine::Variant fighting = first_fights ? first_membership : live_membership(second_team_id);
  // When both teams already fight, the first one's battle counts and the second team is moved into
  // it.
  const engine::String& newcomer = first_fights ? second_team_id : first_team_id;

  if (!fighting.is_dictionary()) {
    if (join_type == BattleConstants::JOIN_BATTLE_TYPE_ENUM::ASSIST) {
      engine::print_error("出问题, _battle_army_data不可能为null");
      return;
    }
    // A new battle under the attacker's id, the attacked side first.
    add_battle_json(second_team_id, first_team_id, second_team_id);
    // The first call has created the battle, so this one only adds the second side.
    add_battle_json(first_team_id, first_team_id, first_team_id);
    return;
  }

  const engine::Dictionary membership = fighting.as_dictionary();
  const engine::String battle_id = membership.get(kBattleId).as_string();
  if (join_type == BattleConstants::JOIN_BATTLE_TYPE_ENUM::ASSIST) {
    add_battle_json(newcomer, battle_id, membership.get(kGroupId).as_string());
    return;
  }
  // With no side against the fighting team yet, the attacker founds one.
  const engine::Variant opposed = get_hostility_group_id(membership);
  add_battle_json(newcomer, battle_id, opposed.is_nil() ? newcomer : opposed.as_string());
}

// The first team's membership takes precedence; the second is consulted only when the first has no
// live battle.
engine::Variant get_battle_army_data(const engine::String& first_team_id, const engine::String& second_team_id) {
  const engine::Variant first = live_membership(first_team_id);
  return first.is_dictionary() ? first : live_membership(second_team_id);
}

void add_battle_json(const engine::String& team_id, const engine::String& battle_id, const engine::String& group_id) {
  const engine::Variant current = live_membership(team_id);
  if (current.is_dictionary()) {
    const engine::Variant current_battle = current.as_dictionary().get(kBattleId);
    const engine::Variant current_group = current.as_dictionary().get(kGroupId);
    // Joining the same side again changes nothing, which keeps the team from being listed twice.
    if (current_battle == engine::Variant(battle_id) && current_group == engine::Variant(group_id)) return;
    // Leaving a side, for another side or another battle: the others fight on unless the
    // side is left with nobody.
    const bool emptied =
        take_off_side(army().battle_data.get(current_battle).as_dictionary(), current_group, team_id);
    // The new place is recorded before the old battle is ended. On a move to another battle,
    // end_battle then sees a membership naming the new one and leaves it alone. On a change of
    // side within one battle, the mover's membership goes with the rest: if A, alone on its side
    // against B, joins B's side, the battle ends and both are free.
    record_on_side(team_id, battle_id, group_id);
    if (emptied) end_battle(current_battle);
    return;
  }
  record_on_side(team_id, battle_id, group_id);
}

// Returns the earliest listed side other than the team's own, even if there are several; null when
// no other side exists.
engine::Variant get_hostility_group_id(const engine::Dictionary& membership) {
  const engine::Variant own_group = membership.get(kGroupId);
  const engine::Variant battle = army().battle_data.get(membership.get(kBattleId));
  for (const engine::Variant& group : battle.as_dictionary().get(kBattleGroupList).as_array()) {
    const engine::Variant group_id = group.as_dictionary().get(kGroupId);
    if (group_id != own_group) return group_id;
  }
  return {};
}

engine::Variant get_battle_army_data_by_team_id(const engine::String& team_id) { return live_membership(team_id); }

engine::Variant get_battle_data_by_team_id(const engine::String& team_id) {
  const engine::Variant membership = live_membership(team_id);
  if (!membership.is_dictionary()) return {};
  return army().battle_data.get(membership.as_dictionary().get(kBattleId));
}

engine::Variant get_battle_data_by_battle_id(const engine::String& battle_id) {
  return army().battle_data.get(battle_id);
}

// Ends the battle for all its teams, not just this one. The stored membership is read directly and
// copied before the erase, so a stale one naming a finished battle is removed too.
void remove_all_battle_info(const engine::String& team_id) {
  const engine::Variant membership = army().battle_army_data.get(team_id);
  army().battle_army_data.erase(team_id);
  if (membership.is_dictionary()) end_battle(membership.as_dictionary().get(kBattleId));
}

// Leaves the team's entry in team_id_node_data in place.
void remove_lose_team_data(const engine::String& team_id) {
  remove_all_battle_info(team_id);
  army().army_data.erase(team_id);
}

// Touches neither of the battle dictionaries.
void delete_team_data(const engine::String& team_id) {
  army().army_data.erase(team_id);
  army().team_id_node_data.erase(team_id);
}

void save_team(WSTeamNode& node) {
  engine::Node* scene_node = as_node(&node);
  if (!scene_node) {
    engine::print_error("队伍节点不是场景节点, 无法登记: ", node.get_team_id());
    return;
  }
  const engine::String& team_id = node.get_team_id();
  // The player's team gets no record in army_data, and a record already stored there is kept
  // rather than overwritten.
  if (!node.get_is_player() && !army().army_data.has(team_id)) army().army_data[team_id] = node.get_data_json();
  // The first live node under an id keeps its place; it is replaced only once it is gone or queued
  // for deletion.
  if (!get_ws_team_node(team_id)) army().team_id_node_data[team_id] = engine::Ref<engine::Node>(scene_node);
}

WSTeamNode* get_ws_team_node(const engine::String& team_id) {
  auto* node = dynamic_cast<engine::Node*>(army().team_id_node_data.get(team_id).as_object());
  // A node waiting to be freed still exists until then but already counts as gone.
  if (!node || node->is_queued_for_deletion()) return nullptr;
  return dynamic_cast<WSTeamNode*>(node);
}

// Passing null clears the handle, after which GlobalArmyData reports no player's team.
void set_my_ws_team_node(WSTeamNode* node) { army().my_ws_team_node = as_node(node); }

// Offers at most one side to assist. If side "A" is hostile to the player and side "B" is not, the
// result is one entry with B's id and name.
engine::Array get_choose_assist_json_list(const WSTeamNode& player_team, const engine::String& fighting_team_id) {
  engine::Array choices;
  const engine::Variant battle = get_battle_data_by_team_id(fighting_team_id);
  if (!battle.is_dictionary()) return choices;

  // Each side is judged by its founder; a side whose founder is gone is judged by nobody.
  engine::Variant candidate_group_id;
  const WSTeamNode* candidate = nullptr;
  bool has_hostile_side = false;
  for (const engine::Variant& group : battle.as_dictionary().get(kBattleGroupList).as_array()) {
    const engine::Variant group_id = group.as_dictionary().get(kGroupId);
    const WSTeamNode* founder = get_ws_team_node(group_id.as_string());
    if (!founder) continue;
    if (player_team.is_hostile_to(*founder)) {
      has_hostile_side = true;
    } else {
      // A later side that is not hostile replaces an earlier one, so the last in list order is
      // offered.
      candidate = founder;
      candidate_group_id = group_id;
    }
  }
  // When the judged sides are all hostile or all not hostile, the list stays empty.
  if (candidate && has_hostile_side) {
    choices.append(
        engine::Dictionary{{"assert_team_id", candidate_group_id}, {"assert_team_name", candidate->get_team_name()}});
  }
  return choices;
}

}  // namespace sandtable::GlobalArmyDataUtils
