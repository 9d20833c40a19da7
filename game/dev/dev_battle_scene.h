#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/node.h"
#include "game/dev/dev_battle_record.h"

namespace sandtable {

class BattleScene;

// A developer battle record fought in the battle scene, outside any world: its hidden teams,
// the scene and the order script; the run ends when the battle scene closes. It pauses with
// the tree, so that the battle's own pause stops the battle.
class DevBattleScene : public engine::Node {
 public:
  // A map scene path in place of the one battle map, for developer maps.
  explicit DevBattleScene(DevBattleRecord record, const std::string& map_scene_path = {});
  std::string get_class() const override { return "DevBattleScene"; }

  void _ready() override;
  // Each fixed step while the tree stands: the orders due, or the end of the run.
  void run_step();

  BattleScene* get_battle_scene() const { return battle_scene_node; }

 private:
  DevBattleRecord record_;
  engine::Node* teams_node = nullptr;
  BattleScene* battle_scene_node = nullptr;
  int64_t step_ = 0;
};

}  // namespace sandtable
