/*
 * Turns a point on the map into orders for whatever is selected. Each order first narrows the
 * selection by the fight type buttons, then drops the dead, and only then reads players_control,
 * because both steps can replace that list. FormationPlacement answers with one place per unit,
 * matched by index, while machines are given the clicked point itself or the list of enemies.
 */
#include <memory>
#include <vector>

#include "engine/scene/scene_library.h"
#include "game/battle/scene/battle_scene.h"
#include "game/battle/scene/box_unit.h"
#include "game/battle/scene/formation_placement.h"
#include "game/battle/unit/bs_team_unit.h"
#include "game/state/common_utils.h"
#include "game/ui/mouse_click.h"
#include "game/unit/unit_config.h"

// The player's orders to the selection: a plain move, a move with focus fire, and a block
// whose facing the player drags out.
namespace sandtable {

void BattleScene::_mouse_click_walk(engine::Vector2 mouse_target) {
  _handle_fight_type_select();
  _units_to_living_selection();
  _add_mouse_click(mouse_target).click_left();
  // The reference is taken after the two selection steps; one taken before them would still name
  // the list they replaced, which may already be released.
  BattleUnitList& units = *players_control;
  const std::vector<engine::Vector2> places = FormationPlacement::_get_mouse_target_list(mouse_target, units);
  for (size_t i = 0; i < units.size(); ++i) units[i]->set_walk_target(places[i]);
  // Rams share the clicked point and take no place in the block.
  for (const MachineRef<BatteringRamOrderNode>& ram : battering_ram_list) {
    if (ram) ram->set_walk_target(mouse_target);
  }
}

void BattleScene::_mouse_click_walk_attack(engine::Vector2 mouse_target) {
  _handle_fight_type_select();
  _units_to_living_selection();
  _mouse_right_click_effect(mouse_target);
  // One list for every unit: each draws from the order the one before it left.
  BattleUnitList enemies = box_unit_node->converged_fire_target_check(
      mouse_target, static_cast<double>(UnitConfig::CONVERGED_FIRE_CIRCLE_RADIUS));
  _add_attack_target_effect(enemies);
  BattleUnitList& units = *players_control;
  const std::vector<engine::Vector2> places = FormationPlacement::_get_mouse_target_list(mouse_target, units);
  for (size_t i = 0; i < units.size(); ++i) {
    units[i]->set_walk_and_search_target(places[i]);
    units[i]->set_enemy_list(enemies);
  }
  for (const MachineRef<CatapultOrderNode>& catapult : catapult_list_control) {
    if (catapult) catapult->set_attack_position(mouse_target);
  }
  for (const MachineRef<BallistaOrderNode>& ballista : ballista_list) {
    if (ballista) ballista->set_enemy_list(enemies);
  }
}

// The facing runs from the anchor to the dragged point: anchor (100, 100) and point (100, 40) give
// (0, -60). The vector shapes the block, and the one direction derived from it goes to every unit.
void BattleScene::_formation_order(engine::Vector2 anchor, engine::Vector2 point) {
  const engine::Vector2 facing = point - anchor;
  _handle_fight_type_select();
  _units_to_living_selection();
  const UnitConstant::DIRECTION_ENUM::Value direction = CommonUtils::get_direction(facing);
  BattleUnitList& units = *players_control;
  const std::vector<engine::Vector2> places = FormationPlacement::_get_mouse_target_list(anchor, units, facing);
  for (size_t i = 0; i < units.size(); ++i) units[i]->set_walk_target_by_position_and_direction(places[i], direction);
}

void BattleScene::_add_attack_target_effect(const BattleUnitList& unit_list) {
  for (const engine::Ref<BSTeamUnit>& unit : unit_list) {
    if (unit) unit->attack_target_effect_show();
  }
}

void BattleScene::_mouse_right_click_effect(engine::Vector2 point) { _add_mouse_click(point).click_right(); }

MouseClick& BattleScene::_add_mouse_click(engine::Vector2 point) {
  auto* click = add_child(engine::instance_scene_as<MouseClick>(MouseClick::SCENE_PATH));
  click->set_position(point);
  return *click;
}

void BattleScene::_units_to_living_selection() {
  // A new list is built instead of erasing in place, because players_control can be the very list
  // stored for the team, which has to keep its dead.
  players_control = std::make_shared<BattleUnitList>(_get_living_unit_list(*players_control));
}

}  // namespace sandtable
