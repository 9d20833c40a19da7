/*
 * Turns a list of world teams into charge orders for their battle units. Each subclass fetches its
 * own side's list from the battle scene and hands it to the shared loop, which finds a team's
 * units by the team's id.
 */
#include "game/battle/unit/soldier_control_stript.h"

#include "engine/core/log.h"
#include "game/battle/unit/battle_sides_node.h"
#include "game/battle/unit/bs_team_unit.h"
#include "game/state/ws_team_node.h"

namespace sandtable {

SoldierControlStript::SoldierControlStript(std::string name) : Node2D(std::move(name)) {}

// The cast gives null under a parent of any other type, and the charge orders then return without
// doing anything.
void SoldierControlStript::_enter_tree() { battle_scene_node = dynamic_cast<BattleSidesNode*>(get_parent()); }

void SoldierControlStript::all_charge(const std::vector<const WSTeamNode*>& ws_team_node_list) {
  if (!battle_scene_node) return;
  for (const WSTeamNode* team : ws_team_node_list) {
    if (!team) continue;
    const BattleSidesNode::UnitNodeList* units = battle_scene_node->get_team_node_list(team->get_team_id());
    if (!units) {
      // The set-up lists every team of the battle; a team it missed charges nothing.
      engine::print_error("全军冲锋：队伍 " + team->get_team_id() + " 没有战斗单位列表");
      continue;
    }
    for (const engine::Ref<BSTeamUnit>& unit : *units) {
      // The references are weak: a unit whose node is gone yields null and is passed over.
      if (BSTeamUnit* node = unit.get()) node->charge();
    }
  }
}

void EnemyControlStript::charge_overwrite() {
  if (battle_scene_node) all_charge(battle_scene_node->get_enemy_node_list());
}

void TeammateControlStript::charge_overwrite() {
  if (battle_scene_node) all_charge(battle_scene_node->get_assert_node_list());
}

}  // namespace sandtable
