#pragma once

#include <set>
#include <string>

namespace sandtable::BattleRegistryCheck {

// What is wrong with the battle registry, empty when nothing is: every membership names a
// battle whose side (its group id) holds its team, and no battle names a removed team.
std::string get_faults(const std::set<std::string>& removed_team_ids);

}  // namespace sandtable::BattleRegistryCheck
