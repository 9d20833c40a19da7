/*
 * Owns the world map and the battle and switches between them. The constructor creates both, and
 * _ready opens the world and starts the game. A fight is first saved as battle data, then found
 * again by team id, loaded into the battle screen and shown. change_scene also keeps the global
 * scene type in step with what is open.
 */
#include "game/world/main_world.h"

#include "engine/scene/scene_library.h"
#include "game/state/global_army_data_utils.h"
#include "game/state/global_common_data.h"
#include "game/world/battle_utils.h"
#include "game/world/world_scene.h"
#include "game/world/ws_team_unit_player.h"

namespace sandtable {

void MainWorld::register_scene() {
  engine::SceneLibrary::instance().register_scene(SCENE_PATH, [] { return std::make_unique<MainWorld>(); });
}

MainWorld::MainWorld() : Node("MainWorld") {
  world_scene_node = add_child(engine::instance_scene_as<WorldScene>(WorldScene::SCENE_PATH));
  // The back pointer is set before _ready opens the world and starts the game.
  world_scene_node->main_scene_node = this;
  battle_scene_node = SceneDoor::open<BattleStage, engine::Node2D>(*this, BattleStage::SCENE_PATH);
}

void MainWorld::_ready() {
  world_scene_node->open();
  world_scene_node->game_start();
}

void MainWorld::battle(WSTeamUnitPlayer* player_team, WSTeamUnit* met_team) {
  // Must come before battle_by_team_id, which looks up the record saved here.
  BattleUtils::save_battle_data(player_team->get_team_id(), met_team->get_team_id(),
                                BattleConstants::JOIN_BATTLE_TYPE_ENUM::ATTACK);
  battle_by_team_id(player_team->get_team_id());
}

void MainWorld::assert_battle(WSTeamUnitPlayer* player_team, const engine::String& assert_team_id) {
  BattleUtils::save_battle_data(player_team->get_team_id(), assert_team_id,
                                BattleConstants::JOIN_BATTLE_TYPE_ENUM::ASSIST);
  // The battle is looked up by the helped team, which was already fighting, and not by the
  // player's team.
  battle_by_team_id(assert_team_id);
}

void MainWorld::battle_by_team_id(const engine::String& team_id) {
  const engine::Dictionary record = GlobalArmyDataUtils::get_battle_data_by_team_id(team_id).as_dictionary();
  // When the battle cannot be set up from its id, the scene stays as it is.
  if (!battle_scene_node->init_date_by_battle_id(record.get("battle_id").as_string())) return;
  change_scene(SCENE_ENUM::BATTLE_SCENE);
}

void MainWorld::change_scene(SCENE_ENUM::Value scene) {
  GlobalCommonData& common = GlobalCommonData::instance();
  if (scene == SCENE_ENUM::WORLD_SCENE) {
    // The screen being left closes before the other opens, so the two are not open together.
    battle_scene_node->close();
    world_scene_node->open();
    common.current_scene_type = CommonConstants::SCENE_TYPE_ENUM::BIG_MAP;
    // The team may have changed during the battle, so the upgrade marker is worked out afresh on
    // return.
    world_scene_node->check_show_upgrade_icon();
  } else {
    world_scene_node->close();
    battle_scene_node->open();
    common.current_scene_type = CommonConstants::SCENE_TYPE_ENUM::BATTLE;
  }
}

void MainWorld::auto_save() { world_scene_node->auto_save(); }

}  // namespace sandtable
