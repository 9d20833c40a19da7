/*
 * Turns the player's box drag and click orders into a selection and into walking targets for its
 * units. A finished box replaces the selection with the living units of the player's team that
 * stand inside it. The walk, walk-and-attack and formation orders first narrow the selection by
 * the chosen soldier kinds, then replace it with a living copy, and then hand each unit the place
 * that shares its index. They all work on players_control, so the narrowing and the copy must come
 * before the places are computed.
 */
#include <algorithm>

#include "engine/scene/scene_library.h"
#include "game/battle/scene/battle_scene.h"
#include "game/battle/scene/formation_placement.h"
#include "game/battle/scene/input/battle_input_debug.h"
#include "game/battle/unit/bs_team_unit.h"
#include "game/state/common_utils.h"
#include "game/ui/mouse_click.h"
#include "game/world/ws_team_unit.h"

// The selection box and the two orders, as the input drives them.
namespace sandtable {

namespace {

// The corners may come in either order on each axis, and the edges count as inside. With corners
// (300, 200) and (100, 50) the point (100, 120) passes, since 100 lies within 100..300 and 120
// within 50..200.
bool inside(engine::Vector2 point, engine::Vector2 corner_a, engine::Vector2 corner_b) {
  return point.x >= std::min(corner_a.x, corner_b.x) && point.x <= std::max(corner_a.x, corner_b.x) &&
         point.y >= std::min(corner_a.y, corner_b.y) && point.y <= std::max(corner_a.y, corner_b.y);
}

// A new list: the selection may be a group's or the team's own list, which keeps its fallen.
SharedBattleUnitList living_copy(const BattleUnitList& units) {
  return std::make_shared<BattleUnitList>(BattleScene::_get_living_unit_list(units));
}

}  // namespace

void BattleScene::_box_unit_switch_begin() {
  battle_input_debug("开始框选士兵");
  box_unit_switch = true;
}

void BattleScene::_box_unit_switch_end() {
  battle_input_debug("框选士兵结束");
  box_unit_switch = false;
  _box_unit_select_list();
  bs_organize_interface_node->unchoose_exclude_by_shortcut(-1);
}

void BattleScene::update_box_unit(engine::Vector2 start_position, engine::Vector2 end_position) {
  box_start_position_ = start_position;
  box_end_position_ = end_position;
}

// The new list is handed over even when it is empty, so a box around nobody asks for an empty
// selection instead of keeping the old one.
void BattleScene::_box_unit_select_list() {
  auto selection = std::make_shared<BattleUnitList>();
  if (battle_node_json.my_node) {
    for (const engine::Ref<BSTeamUnit>& unit : *team_id_team_node_list_dic[battle_node_json.my_node->team_id]) {
      if (unit && unit->living_status == UnitConstant::LIVING_STATUS_ENUM::LIVING &&
          inside(unit->get_position(), box_start_position_, box_end_position_)) {
        selection->push_back(unit);
      }
    }
  }
  _select_unit_list(selection);
}

void BattleScene::_handle_fight_type_select() {
  // Reading the kinds also clears them, so one choice narrows one order. With no kind chosen the
  // selection stays as it is.
  const engine::Array kinds = soldier_type_select_button_list_box_node->get_select_result_and_clear();
  if (kinds.is_empty()) return;
  auto narrowed = std::make_shared<BattleUnitList>();
  for (const engine::Ref<BSTeamUnit>& unit : *players_control) {
    if (unit && kinds.has(engine::Variant(static_cast<int64_t>(unit->values->fight_type)))) narrowed->push_back(unit);
  }
  _select_unit_list(narrowed);
}

void BattleScene::_mouse_right_click_effect(engine::Vector2 vector) {
  auto* marker = add_child(engine::instance_scene_as<MouseClick>(MouseClick::SCENE_PATH));
  marker->set_position(vector);
  marker->click_right();
}

void BattleScene::_formation_order(engine::Vector2 anchor, engine::Vector2 point) {
  // The drag does two jobs: its direction becomes the facing of every unit, and the vector itself
  // goes into the layout of the places.
  const engine::Vector2 drag = point - anchor;
  _handle_fight_type_select();
  players_control = living_copy(*players_control);
  const UnitConstant::DIRECTION_ENUM::Value facing = CommonUtils::get_direction(drag);
  const std::vector<engine::Vector2> places =
      FormationPlacement::_get_mouse_target_list(anchor, *players_control, drag);
  // Places and units are paired by index alone, so players_control must not change between
  // computing the places and this loop.
  for (size_t i = 0; i < players_control->size(); ++i) {
    (*players_control)[i]->set_walk_target_by_position_and_direction(places[i], facing);
  }
}

void BattleScene::_mouse_click_walk(engine::Vector2 mouse_target) {
  _handle_fight_type_select();
  players_control = living_copy(*players_control);
  auto* marker = add_child(engine::instance_scene_as<MouseClick>(MouseClick::SCENE_PATH));
  marker->set_position(mouse_target);
  marker->click_left();
  const std::vector<engine::Vector2> places = FormationPlacement::_get_mouse_target_list(mouse_target, *players_control);
  for (size_t i = 0; i < players_control->size(); ++i) (*players_control)[i]->set_walk_target(places[i]);
}

void BattleScene::_mouse_click_walk_attack(engine::Vector2 mouse_target) {
  _handle_fight_type_select();
  players_control = living_copy(*players_control);
  _mouse_right_click_effect(mouse_target);
  const std::vector<engine::Vector2> places = FormationPlacement::_get_mouse_target_list(mouse_target, *players_control);
  for (size_t i = 0; i < players_control->size(); ++i) (*players_control)[i]->set_walk_and_search_target(places[i]);
}

}  // namespace sandtable
