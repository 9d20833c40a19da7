#pragma once

#include <cstdint>

#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "engine/render/node2d.h"

namespace sandtable {

class BattleScene;
class BattleToolData;
class WSTeamUnitArmy;

// Fights a campaign battle without a world: the two unit lists become hidden world teams,
// a battle between them is recorded and handed to a battle scene of its own, and at the end
// both teams go again before the result is passed on. It pauses the tree for the battle and
// leaves unpausing to its caller.
class BattleTool : public engine::Node2D {
 public:
  static constexpr const char* SCENE_PATH = "BattleTool";
  static void register_scene();

  BattleTool();
  std::string get_class() const override { return "BattleTool"; }

  // The lists become the templates' `team_data` as they are, not copied.
  void init_data(engine::Array my_team_json_list, engine::Array enemy_team_json_list);
  // False when the battle scene refuses the battle: both teams are gone again and the tree
  // keeps running.
  bool start_battle();
  void _on_BattleScene_campaign_mode_battle_end_sign(int64_t battle_result, engine::Dictionary statistics);

  BattleScene* get_battle_scene() const { return battle_scene_node; }
  BattleToolData* get_battle_tool_data() const { return battle_tool_data_node; }
  engine::Node* get_army_node_list() const { return army_node_list_node; }

  // The battle result (WIN or LOSE) and {my_id_count, enemy_id_count}.
  engine::Signal<int64_t, engine::Dictionary> campaign_mode_battle_end_sign;

 private:
  WSTeamUnitArmy* _create_hidden_team(engine::Dictionary team_json);
  void _delete_hidden_teams();

  BattleScene* battle_scene_node = nullptr;
  BattleToolData* battle_tool_data_node = nullptr;
  engine::Node* army_node_list_node = nullptr;
};

}  // namespace sandtable
