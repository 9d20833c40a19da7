/*
 * Builds an army team on the world map from its stored record and leaves its decisions to the AI
 * child. init_data fills the team and then starts the AI, a reached destination goes back to the
 * AI as a stage check, and a meeting turns straight into a fight.
 */
#include "game/world/ws_team_unit_army.h"

#include "engine/physics/area_2d.h"
#include "engine/scene/scene_library.h"
#include "game/state/global_army_data_utils.h"
#include "game/unit/unit_utils.h"
#include "game/world/ws_team_ai_execute.h"

namespace sandtable {

void WSTeamUnitArmy::register_scene() {
  engine::SceneLibrary::instance().register_scene(SCENE_PATH, [] { return std::make_unique<WSTeamUnitArmy>(); });
}

WSTeamUnitArmy::WSTeamUnitArmy() : WSTeamUnit("WSTeamUnitArmy") {
  // An army's view circle sees nothing by itself; its AI searches with its own area.
  check_box_node->set_monitoring(false);
}

void WSTeamUnitArmy::init_data(engine::Dictionary army_json, engine::Navigation2D* nav_node) {
  data_json = army_json;
  has_data_json = true;
  team_data = army_json.get("team_data").as_array();
  set_position({army_json.get("position_x").as_float(), army_json.get("position_y").as_float()});
  assign_record_members(army_json);
  _update_group_skill(team_data);
  // When the leader's record yields no look, an empty dictionary stands in, so the default body
  // and hair are worn.
  update_leader_look(UnitAttributeValuesUtils::tranfer_json(UnitUtils::get_leader_json(team_data)).value_or(engine::Dictionary()));
  leader_values = UnitAttributeValuesUtils::instance_by_json(UnitUtils::get_leader_json(team_data));
  // A deep copy, so set_extra_resources and set_available_resources change this dictionary and not
  // data_json. Units and goods are dropped from it because team_data and goods_list hold them.
  other_info_dic = army_json.duplicate(true);
  other_info_dic.erase("team_data");
  other_info_dic.erase("goods_list");
  refresh_summary_display();
  refresh_investigation_display();
  update_view_distance_by_day_and_night();
  set_navigation(nav_node);
  // Comes after the records, position and navigation are set, since the AI is handed this team to
  // work on.
  ws_team_ai_execute_node->execute_ai(*this);
  common_tail();
}

void WSTeamUnitArmy::handle_team_meet(WSTeamUnit& other) {
  // The team whose handler runs is entered as the attacker, before either side's battle call.
  GlobalArmyDataUtils::add_battle_info(team_id, other.team_id, BattleConstants::JOIN_BATTLE_TYPE_ENUM::ATTACK);
  battle(other);
  other.battle(*this);
}

void WSTeamUnitArmy::_handle_reached() { ws_team_ai_execute_node->ai_stage_task_finish_check(); }

}  // namespace sandtable
