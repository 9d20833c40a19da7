/*
 * Swaps one selection for another while keeping the units' own selected state in step with the
 * lists. Every change of soldiers goes through _select_unit_list, and the three kinds of machine
 * share replace_machines. Ending a box drag reads the box once and replaces all four lists from
 * it. Lists of soldiers are held by shared pointer, so the current selection may be the same
 * object as a team's stored list.
 */
#include <algorithm>
#include <memory>
#include <utility>

#include "game/battle/scene/battle_scene.h"
#include "game/battle/scene/box_unit.h"
#include "game/battle/unit/bs_team_unit.h"
#include "game/state/debug_config.h"
#include "game/state/global_army_data.h"
#include "game/ui/message_list_interface.h"

// What the player has selected: own units and machines, by box, by group card or whole team.
namespace sandtable {

namespace {

// Without debug text on, the message list is not brought into the tree for it.
void debug_line(const char* line) {
  if (DebugConfig::IS_BS_DEBUG_INFO_SHOW) MessageListInterface::instance().add_debug_info(engine::String(line));
}

// The old machines are cancelled before the new ones are marked, so a machine in both lists ends
// up selected. In the opposite order it would lose its mark.
template <typename Machine>
void replace_machines(std::vector<MachineRef<Machine>>& current, std::vector<MachineRef<Machine>> next) {
  for (const MachineRef<Machine>& machine : current) {
    if (machine) machine->cancel_selected();
  }
  current = std::move(next);
  for (const MachineRef<Machine>& machine : current) {
    if (machine) machine->selected();
  }
}

}  // namespace

// Sorts the caller's list in place, so a team list passed in here stays reordered afterwards.
void BattleScene::_select_unit_list(const SharedBattleUnitList& node_list) {
  // Newest first, so that selecting the same units again hands out the same places.
  std::stable_sort(node_list->begin(), node_list->end(), [](const auto& a, const auto& b) {
    // An empty reference counts as id 0 and sorts behind units with larger ids.
    return (a ? a->get_instance_id() : 0) > (b ? b->get_instance_id() : 0);
  });
  for (const engine::Ref<BSTeamUnit>& unit : *players_control) {
    if (unit) unit->cancel_selected();
  }
  players_control = node_list;
  for (const engine::Ref<BSTeamUnit>& unit : *players_control) {
    if (unit) unit->selected();
  }
  _update_soldier_button_show_or_hide();
}

void BattleScene::_select_catapult_list(CatapultList node_list) {
  replace_machines(catapult_list_control, std::move(node_list));
}

void BattleScene::_select_battering_ram_list(BatteringRamList node_list) {
  replace_machines(battering_ram_list, std::move(node_list));
}

void BattleScene::_select_ballista_list(BallistaList node_list) {
  replace_machines(ballista_list, std::move(node_list));
}

void BattleScene::_box_unit_switch_begin() {
  debug_line("开始框选士兵");
  box_unit_switch = true;
  box_unit_node->update_status(true);
}

void BattleScene::_box_unit_switch_end() {
  debug_line("框选士兵结束");
  box_unit_switch = false;
  box_unit_node->update_status(false);
  // The box keeps its corners after the drag is switched off, so the query still covers the last
  // rectangle drawn.
  _box_unit_select_list();
  _update_soldier_button_show_or_hide();
  bs_organize_interface_node->unchoose_exclude_by_shortcut(-1);
}

// All four kinds are replaced even when the box found none of them, so an empty box clears the
// selection.
void BattleScene::_box_unit_select_list() {
  BoxUnit::Selection covered = box_unit_node->select();
  _select_unit_list(std::make_shared<BattleUnitList>(std::move(covered.soldiers)));
  _select_catapult_list(std::move(covered.catapults));
  _select_battering_ram_list(std::move(covered.battering_rams));
  _select_ballista_list(std::move(covered.ballistae));
}

// A team without an entry gets an empty list stored under its id, so callers can dereference the
// result and share it with the dictionary.
SharedBattleUnitList BattleScene::_get_my_unit_node_list() {
  SharedBattleUnitList& team = team_id_team_node_list_dic[GlobalArmyData::instance().get_my_team_id()];
  if (!team) team = std::make_shared<BattleUnitList>();
  return team;
}

// Reading the buttons also clears them, so a choice narrows one order only. With no type chosen
// the selection stays as it is; with types chosen that no selected unit has, it becomes empty.
void BattleScene::_handle_fight_type_select() {
  const engine::Array fight_types = soldier_type_select_button_list_box_node->get_select_result_and_clear();
  if (fight_types.is_empty()) return;
  auto chosen = std::make_shared<BattleUnitList>();
  for (const engine::Ref<BSTeamUnit>& unit : *players_control) {
    if (unit && fight_types.has(static_cast<int64_t>(unit->values->fight_type))) chosen->push_back(unit);
  }
  _select_unit_list(chosen);
}

}  // namespace sandtable
