/*
 * Builds a battle from its stored record: the map, both sides' units, the light and the interface
 * counts. init_date_by_battle_id drives it and first has the whole record checked, since the later
 * steps dereference teams without testing them. The map comes before the units because their
 * places are fractions of map_size, and the sides are sorted out before any team is placed. Each
 * team's living units land in team_id_team_node_list_dic, which placement, selection and
 * get_team_node_list all read.
 */
#include "engine/core/log.h"
#include "engine/render/camera2d.h"
#include "engine/render/canvas_modulate.h"
#include "engine/render/y_sort.h"
#include "engine/scene/scene_library.h"
#include "game/battle/object/bs_base_map.h"
#include "game/battle/scene/battle_scene.h"
#include "game/battle/scene/formation_placement.h"
#include "game/battle/scene/input/battle_camera.h"
#include "game/battle/unit/bs_team_unit_variants.h"
#include "game/battle/unit/soldier_control_stript.h"
#include "game/state/common_constants.h"
#include "game/state/common_utils.h"
#include "game/state/game_config.h"
#include "game/state/global_army_data.h"
#include "game/state/global_army_data_utils.h"
#include "game/state/global_common_data.h"
#include "game/state/global_player_data.h"
#include "game/state/global_user_setting.h"
#include "game/unit/hero_utils.h"
#include "game/unit/unit_utils.h"
#include "game/world/ws_team_unit.h"

namespace sandtable {

namespace {

namespace Group = UnitConstant::GROUP_TYPE_ENUM;

constexpr double kFirstTeamShift = 75.0;
constexpr double kTeamSpacing = 150.0;
constexpr engine::Vector2 kCameraAhead{300.0, 0.0};
constexpr float kRainDarkening = 0.15f;

// Null both when the lookup finds no node and when the node found is not a WSTeamUnit;
// _check_battle_record relies on this to refuse a battle.
WSTeamUnit* team_node(const engine::String& team_id) {
  return dynamic_cast<WSTeamUnit*>(GlobalArmyDataUtils::get_ws_team_node(team_id));
}

engine::Array battle_groups(const engine::String& battle_id) {
  return GlobalArmyDataUtils::get_battle_data_by_battle_id(battle_id).as_dictionary().get("battle_group_list").as_array();
}

}  // namespace

// Only reads, so a refused battle leaves the scene as it was. It covers what the setup takes for
// granted: the battle record, the player's own team, every team named in a group, and the hero
// record behind every hero in those teams.
bool BattleScene::_check_battle_record(const engine::String& battle_id) const {
  if (GlobalArmyDataUtils::get_battle_data_by_battle_id(battle_id).is_nil()) {
    engine::print_error("战斗记录不存在, battle_id = ", battle_id);
    return false;
  }
  if (!dynamic_cast<WSTeamUnit*>(GlobalArmyData::instance().get_my_ws_team_node())) {
    engine::print_error("玩家部队未注册, battle_id = ", battle_id);
    return false;
  }
  for (const engine::Variant& group : battle_groups(battle_id)) {
    for (const engine::Variant& team_id : group.as_dictionary().get("group").as_array()) {
      const WSTeamUnit* team = team_node(team_id.as_string());
      if (!team) {
        engine::print_error("部队未注册, team_id = ", team_id);
        return false;
      }
      for (const engine::Variant& record : team->team_data) {
        const engine::Dictionary unit_json = record.as_dictionary();
        if (UnitUtils::is_hero(unit_json) && !HeroUtils::get_hero_json(unit_json.get("hero_uid").as_string())) {
          engine::print_error("英雄记录不存在, hero_uid = ", unit_json.get("hero_uid"));
          return false;
        }
      }
    }
  }
  return true;
}

// The order matters. The map gives map_size for placing, the sides give is_player_assert, and the
// three _init_team_node calls fill the totals, the shortcut groups and the player's list that the
// later lines hand on.
bool BattleScene::init_date_by_battle_id(const engine::String& battle_id) {
  if (!_check_battle_record(battle_id)) return false;
  _init_map();
  battle_node_json = _get_battle_node_json(battle_id);
  // Set before the player's team is placed, because _get_center_position_json chooses the player's
  // starting point by it.
  is_player_assert = !battle_node_json.assert_node_list.empty();
  _init_team_node({battle_node_json.my_node}, Group::PLAYER);
  _init_team_node(battle_node_json.assert_node_list, Group::FRIEND);
  _init_team_node(battle_node_json.enemy_node_list, Group::ENEMY);
  _init_light();
  bs_unit_count_interface_node->init_data(player_unit_total, enemy_unit_total, teammate_unit_total);
  _select_unit_list(_get_my_unit_node_list());
  _update_soldier_button_show_or_hide();
  is_init_finish = true;
  enemy_control_stript_node->charge_overwrite();
  teammate_control_stript_node->charge_overwrite();
  _handle_user_setting_interface();
  _user_setting_hide_zoom_bar_node();
  if (GameConfig::PLATFORM == CommonConstants::PLATFORM_ENUM::MOBILE) _update_zoom_bar_button_position();
  bs_organize_interface_node->init_data(_get_shortcut_count_list());
  weather_icon_node->refresh_auto();
  return true;
}

void BattleScene::_init_map() {
  real_map_node = map_node->add_child(engine::instance_scene_as<BSBaseMap>(map_scene_path_));
  BSBaseMap& map = *real_map_node;
  for (engine::Node* child : map.get_children()) {
    auto* objects = dynamic_cast<engine::Node2D*>(child);
    if (objects && objects->get_name() == "ObjectYsort") {
      CommonUtils::move_node(*objects, engine::Ref<engine::Node>(sort_layer_node));
    }
  }
  map_size = map.map_size;
  GlobalCommonData& common = GlobalCommonData::instance();
  common.map_size = map_size;
  // The one map has no line-of-sight obstacles.
  common.battle_need_check_block_view = false;
  // The limits are for the camera's position, while what it looks at is position plus offset. On
  // one axis, with a map of 2000, an offset of 600 and a camera_lessen of 100, the position runs
  // from -500 to 1300, so position plus offset stays between 100 and 1900.
  battle_camera_->camera_min_vector = engine::Vector2() - camera_node->get_offset() + camera_lessen;
  battle_camera_->camera_max_vector = map_size - camera_node->get_offset() - camera_lessen;
  background_node->set_rect({{0.0, 0.0}, map_size});
}

// The group that names the player becomes the allies, without the player, who is kept apart as
// my_node. With the player as "a", the groups [a, b] and [c] give allies [b] and enemies [c]. This
// expects one group per side, as each assignment replaces the list held before.
BattleScene::BattleNodeJson BattleScene::_get_battle_node_json(const engine::String& battle_id) const {
  GlobalArmyData& army = GlobalArmyData::instance();
  const engine::String my_team_id = army.get_my_team_id();
  BattleNodeJson sides;
  sides.my_node = dynamic_cast<WSTeamUnit*>(army.get_my_ws_team_node());
  std::vector<engine::String> allies, enemies;
  for (const engine::Variant& entry : battle_groups(battle_id)) {
    std::vector<engine::String> ids;
    bool holds_player = false;
    for (const engine::Variant& team_id : entry.as_dictionary().get("group").as_array()) {
      if (team_id.as_string() == my_team_id) {
        holds_player = true;
      } else {
        ids.push_back(team_id.as_string());
      }
    }
    (holds_player ? allies : enemies) = std::move(ids);
  }
  for (const engine::String& id : allies) sides.assert_node_list.emplace_back(team_node(id));
  for (const engine::String& id : enemies) sides.enemy_node_list.emplace_back(team_node(id));
  return sides;
}

// The unit is already in the tree under unit_y_sort_node when it is returned, so a caller that
// gives it up has to free it. A side with no scene of its own gives null.
BSTeamUnit* BattleScene::_instance_bs_team_unit(GroupType side) {
  const char* path = side == Group::PLAYER   ? BSTeamUnitPlayer::SCENE_PATH
                     : side == Group::FRIEND ? BSTeamUnitTeammate::SCENE_PATH
                     : side == Group::ENEMY  ? BSTeamUnitEnemy::SCENE_PATH
                                             : nullptr;
  if (!path) return nullptr;
  return unit_y_sort_node->add_child(engine::instance_scene_as<BSTeamUnit>(path));
}

void BattleScene::_init_team_node(const std::vector<TeamRef>& team_nodes, GroupType side) {
  // An empty side must stop here: the centres are computed from size() - 1, which would wrap
  // around for an unsigned zero.
  if (team_nodes.empty()) return;
  // The references pick the side's counters once for the whole loop; a side that is neither PLAYER
  // nor FRIEND counts as enemy.
  int64_t& count = side == Group::PLAYER ? player_unit_count : side == Group::FRIEND ? teammate_unit_count : enemy_unit_count;
  int64_t& total = side == Group::PLAYER ? player_unit_total : side == Group::FRIEND ? teammate_unit_total : enemy_unit_total;
  for (const TeamRef& team : team_nodes) {
    auto units = std::make_shared<BattleUnitList>();
    for (int64_t i = 0; i < team->team_data.size(); ++i) {
      engine::Dictionary record = team->team_data[i].as_dictionary();
      if (!UnitUtils::is_living_by_json(record)) continue;
      record["team_id"] = team->team_id;
      // The index is the place in team_data with the dead counted in, so it still points at the
      // right record. For living, dead, living, the two units get 0 and 2.
      record["unit_index"] = i;
      BSTeamUnit* unit = _instance_bs_team_unit(side);
      if (!unit) continue;
      // A record the unit cannot be built from leaves no unit behind to count or wait for.
      if (!unit->init_data_overwrite(record)) {
        unit->queue_free();
        continue;
      }
      unit->connect_sign_to_battle_scene(*this);
      units->emplace_back(unit);
      ++count;
      ++total;
      if (side == Group::PLAYER) _handle_shortcut_unit_node_dic(units->back());
    }
    // Stored even when no unit was built, because placement dereferences the entry of every team
    // in the list.
    team_id_team_node_list_dic[team->team_id] = units;
  }
  // Runs after the loop, as placing looks the units up by team id in the dictionary just filled.
  const auto centres = _get_center_position_json(side, team_nodes);
  _handle_unit_init_position(centres);
  if (side == Group::PLAYER) {
    // Puts the camera's view 300 to the right of the player's centre, with the offset taken off
    // because the camera adds it. The player's side holds a single team, so the front entry is the
    // player's.
    camera_node->set_position(centres.front().second - camera_node->get_offset() + kCameraAhead);
  }
}

// Shortcut 0 means the unit belongs to no group. Groups are kept in the order in which their first
// unit appears, and that is also the order in which _get_shortcut_count_list reports them.
void BattleScene::_handle_shortcut_unit_node_dic(const engine::Ref<BSTeamUnit>& unit) {
  const int64_t shortcut = GlobalUserSetting::instance().get_soldier_shortcut(unit->get_uid());
  if (shortcut == 0) return;
  auto group = std::find_if(shortcut_unit_node_dic.begin(), shortcut_unit_node_dic.end(),
                            [shortcut](const auto& entry) { return entry.first == shortcut; });
  if (group == shortcut_unit_node_dic.end()) {
    shortcut_unit_node_dic.emplace_back(shortcut, std::make_shared<BattleUnitList>());
    // Appending may move the vector's storage, so the iterator is taken afresh instead of reusing
    // the one from the search.
    group = std::prev(shortcut_unit_node_dic.end());
  }
  group->second->push_back(unit);
}

engine::Array BattleScene::_get_shortcut_count_list() const {
  engine::Array list;
  for (const auto& [shortcut, units] : shortcut_unit_node_dic) {
    list.append(engine::Dictionary{{"shortcut", shortcut}, {"count", static_cast<int64_t>(units->size())}});
  }
  return list;
}

// Starting points are fractions of the map. On a map of 2000 by 1200 the player starts from (500,
// 600) alone and from (400, 800) with allies, and the enemies' base point is (1500, 600). The
// result keeps the order of team_nodes.
std::vector<std::pair<engine::String, engine::Vector2>> BattleScene::_get_center_position_json(
    GroupType side, const std::vector<TeamRef>& team_nodes) const {
  const double width = map_size.x, height = map_size.y;
  engine::Vector2 centre;
  if (side == Group::PLAYER) {
    centre = is_player_assert ? engine::Vector2(width / 5.0, height / 1.5) : engine::Vector2(width / 4.0, height / 2.0);
  } else if (side == Group::FRIEND) {
    centre = {width / 3.0, height / 2.0};
  } else {
    centre = {width - width / 4.0, height / 2.0};
  }
  centre.y += kFirstTeamShift * static_cast<double>(team_nodes.size() - 1);
  std::vector<std::pair<engine::String, engine::Vector2>> centres;
  for (const TeamRef& team : team_nodes) {
    centres.emplace_back(team->team_id, centre);
    centre.y += kTeamSpacing;
  }
  return centres;
}

void BattleScene::_handle_unit_init_position(const std::vector<std::pair<engine::String, engine::Vector2>>& centres) {
  for (const auto& [team_id, centre] : centres) _handle_unit_init_position_by_team_id_and_position(team_id, centre);
}

void BattleScene::_handle_unit_init_position_by_team_id_and_position(const engine::String& team_id,
                                                                     engine::Vector2 centre) {
  // The team has to be registered already: an unknown id would create an empty pointer here and
  // dereference it.
  BattleUnitList& units = *team_id_team_node_list_dic[team_id];
  // Every team, whichever side it is on, is laid out for the same facing, along positive x.
  const std::vector<engine::Vector2> places = FormationPlacement::_get_mouse_target_list(centre, units, {1.0, 0.0});
  for (size_t i = 0; i < units.size(); ++i) units[i]->set_global_position(places[i]);
}

// The controller's present colour is the default. Sandbox mode puts the player's colour in its
// place and is tested first, so the night setting has no say there.
void BattleScene::_init_light() {
  const GlobalCommonData& common = GlobalCommonData::instance();
  engine::Color color = day_and_night_controller_node->get_color();
  if (common.current_game_mode == CommonConstants::GAME_MODE_ENUM::SANDBOX_MODE) {
    color = GlobalPlayerData::instance().day_and_night_color;
  } else if (common.bs_day_or_night_enum == WSConstant::DAY_AND_NIGHT_TYPE_ENUM::NIGHT) {
    color = CommonConstants::NIGHT_COLOR;
  }
  // Rain takes 0.15 from red and green and leaves blue alone, so the scene turns both darker and
  // bluer: (0.6, 0.6, 0.7) becomes (0.45, 0.45, 0.7).
  if (common.bs_is_rain) {
    color.r -= kRainDarkening;
    color.g -= kRainDarkening;
  }
  day_and_night_controller_node->set_color(color);
}

namespace {

// Gives plain pointers in the same order as the references, with no ownership passed to the
// caller.
std::vector<const WSTeamNode*> team_nodes_of(const std::vector<BattleScene::TeamRef>& teams) {
  std::vector<const WSTeamNode*> nodes;
  for (const BattleScene::TeamRef& team : teams) nodes.push_back(team.get());
  return nodes;
}

}  // namespace

std::vector<const WSTeamNode*> BattleScene::get_enemy_node_list() const {
  return team_nodes_of(battle_node_json.enemy_node_list);
}

std::vector<const WSTeamNode*> BattleScene::get_assert_node_list() const {
  return team_nodes_of(battle_node_json.assert_node_list);
}

// Uses find because indexing would add an entry for an unknown team, which a const method cannot
// do. The caller gets null for such a team, and otherwise a pointer into the list the scene holds.
const BattleSidesNode::UnitNodeList* BattleScene::get_team_node_list(const engine::String& team_id) const {
  const auto found = team_id_team_node_list_dic.find(team_id);
  return found == team_id_team_node_list_dic.end() ? nullptr : found->second.get();
}

void BattleScene::_handle_user_setting_interface() {
  soldier_type_select_button_list_box_node->user_setting_hide_move_type_change_button();
  soldier_type_select_button_list_box_node->user_setting_hide_region_button();
  soldier_type_select_button_list_box_node->reset();
}

}  // namespace sandtable
