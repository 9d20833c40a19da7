#pragma once

#include "engine/render/node2d.h"
#include "engine/scene/node.h"
#include "game/state/scene_door.h"
#include "game/world/world_screens.h"

namespace sandtable {

class WorldScene;
class WSTeamUnit;
class WSTeamUnitPlayer;

// The root of a sandbox game in play: the world and the battle, one of them shown at a time.
class MainWorld : public engine::Node {
 public:
  static constexpr const char* SCENE_PATH = "tscn/MainWorld";
  static void register_scene();

  struct SCENE_ENUM {
    enum Value { WORLD_SCENE, BATTLE_SCENE };
  };

  MainWorld();
  std::string get_class() const override { return "MainWorld"; }

  void _ready() override;

  // The player chose to fight the met team.
  void battle(WSTeamUnitPlayer* player_team, WSTeamUnit* met_team);
  // The player chose to help a team already fighting.
  void assert_battle(WSTeamUnitPlayer* player_team, const engine::String& assert_team_id);
  // Builds and shows the battle that team takes part in.
  void battle_by_team_id(const engine::String& team_id);
  void change_scene(SCENE_ENUM::Value scene);
  void auto_save();

  WorldScene* get_world_scene_node() const { return world_scene_node; }
  // The battle by its node, for the floors above (tools, tests) that know its class.
  engine::Node2D* get_battle_scene_node() const { return &battle_scene_node.node(); }

 private:
  WorldScene* world_scene_node = nullptr;
  Screen<BattleStage, engine::Node2D> battle_scene_node;
};

}  // namespace sandtable
