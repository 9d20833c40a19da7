/*
 * Carries two army records through one battle. The unit lists are put into the records first, then
 * starting the battle builds an army node from each, records the fight and opens the battle scene.
 * The scene's end signal comes back here, where the armies are removed and the result is sent on.
 * Both armies hang under one holder node, which is where the clean-up looks for them.
 */
#include "game/campaign/battle_tool.h"

#include <memory>

#include "engine/scene/scene_library.h"
#include "engine/scene/scene_tree.h"
#include "game/battle/scene/battle_scene.h"
#include "game/campaign/battle_tool_data.h"
#include "game/state/battle_constants.h"
#include "game/state/global_army_data_utils.h"
#include "game/state/global_common_data.h"
#include "game/world/ws_team_unit_army.h"

namespace sandtable {

void BattleTool::register_scene() {
  engine::SceneLibrary::instance().register_scene(SCENE_PATH, [] { return std::make_unique<BattleTool>(); });
}

BattleTool::BattleTool() : Node2D("BattleTool") {
  battle_scene_node = create_child<BattleScene>();
  battle_tool_data_node = create_child<BattleToolData>();
  army_node_list_node = add_child(std::make_unique<engine::Node>("ArmyNodeList"));
  battle_scene_node->campaign_mode_battle_end_sign.connect(this,
                                                          &BattleTool::_on_BattleScene_campaign_mode_battle_end_sign);
  set_visible(false);
}

void BattleTool::init_data(engine::Array my_team_json_list, engine::Array enemy_team_json_list) {
  battle_tool_data_node->my_team_json["team_data"] = my_team_json_list;
  battle_tool_data_node->enemy_team_json["team_data"] = enemy_team_json_list;
}

bool BattleTool::start_battle() {
  WSTeamUnitArmy* my_team = _create_hidden_team(battle_tool_data_node->my_team_json);
  GlobalArmyDataUtils::set_my_ws_team_node(my_team);
  _create_hidden_team(battle_tool_data_node->enemy_team_json);
  // The battle is recorded by team ids alone, so both teams are built before this call.
  GlobalArmyDataUtils::add_battle_info(BattleToolData::MY_TEAM_ID, BattleToolData::ENEMY_TEAM_ID,
                                       BattleConstants::JOIN_BATTLE_TYPE_ENUM::ATTACK);
  // The recorded battle is read back through the player's team to get the id that the scene is set
  // up with.
  const engine::Dictionary battle =
      GlobalArmyDataUtils::get_battle_data_by_team_id(BattleToolData::MY_TEAM_ID).as_dictionary();
  // This exit comes before the scene is opened, the scene type changed and the tree paused, so
  // none of these has to be undone here.
  if (!battle_scene_node->init_date_by_battle_id(battle.get("battle_id").as_string())) {
    _delete_hidden_teams();
    return false;
  }
  battle_scene_node->open();
  GlobalCommonData::instance().current_scene_type = CommonConstants::SCENE_TYPE_ENUM::BATTLE;
  get_tree()->set_pause(true);
  return true;
}

void BattleTool::_on_BattleScene_campaign_mode_battle_end_sign(int64_t battle_result, engine::Dictionary statistics) {
  // The clean-up runs before the signal goes on. The other way round, a listener that started the
  // next battle from within the signal would have its new teams deleted here.
  _delete_hidden_teams();
  campaign_mode_battle_end_sign.emit(battle_result, statistics);
}

WSTeamUnitArmy* BattleTool::_create_hidden_team(engine::Dictionary team_json) {
  auto* team = army_node_list_node->add_child(engine::instance_scene_as<WSTeamUnitArmy>(WSTeamUnitArmy::SCENE_PATH));
  team->init_data(team_json, nullptr);
  team->set_visible(false);
  return team;
}

void BattleTool::_delete_hidden_teams() {
  for (engine::Node* child : army_node_list_node->get_children()) {
    if (auto* team = dynamic_cast<WSTeamUnitArmy*>(child)) team->delete_data_and_node();
  }
}

}  // namespace sandtable
