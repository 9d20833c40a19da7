/*
 * Compares the army singleton's team memberships with its battles and collects each mismatch as
 * text, changing nothing. One pass goes from teams to battles, the other from battles to removed
 * teams.
 */
#include "game/world/battle_registry_check.h"

#include "game/state/global_army_data.h"

namespace sandtable::BattleRegistryCheck {

namespace {

// Group id and team must match on the same side; a team listed under the opposing side does not
// count. A battle that was not found is no dictionary and holds nobody.
bool side_holds(const engine::Variant& battle, const engine::Variant& group_id, const engine::String& team_id) {
  if (!battle.is_dictionary()) return false;
  for (const engine::Variant& group : battle.as_dictionary().get("battle_group_list").as_array()) {
    const engine::Dictionary side = group.as_dictionary();
    if (side.get("group_id") == group_id && side.get("group").as_array().has(team_id)) return true;
  }
  return false;
}

}  // namespace

std::string get_faults(const std::set<std::string>& removed_team_ids) {
  const GlobalArmyData& army = GlobalArmyData::instance();
  std::string faults;
  for (const engine::DictionaryEntry& entry : army.battle_army_data) {
    const engine::String team_id = entry.key.as_string();
    const engine::Dictionary membership = entry.value.as_dictionary();
    if (!side_holds(army.battle_data.get(membership.get("battle_id")), membership.get("group_id"), team_id)) {
      faults += " the membership of " + team_id + " names no side that holds it;";
    }
  }
  // Starting from the battles finds removed teams that no longer have a membership, which the
  // first pass cannot see.
  for (const engine::DictionaryEntry& entry : army.battle_data) {
    for (const engine::Variant& group : entry.value.as_dictionary().get("battle_group_list").as_array()) {
      for (const engine::Variant& team_id : group.as_dictionary().get("group").as_array()) {
        if (removed_team_ids.contains(team_id.as_string())) faults += " a battle names removed " + team_id.as_string() + ";";
      }
    }
  }
  return faults;
}

}  // namespace sandtable::BattleRegistryCheck
