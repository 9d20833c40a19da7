/*
 * Fights a recorded battle from set-up to result inside a scene of its own. _ready builds the
 * record's teams, opens the battle and pauses the tree. A child stepper keeps running during the
 * pause and calls run_step, which gives the orders due or, once the battle has closed, prints the
 * result and quits.
 */
#include "game/dev/dev_battle_scene.h"

#include <cstdio>

#include "engine/scene/scene_tree.h"
#include "game/battle/scene/battle_scene.h"

namespace sandtable {

namespace {

// Steps the script while the tree is paused.
class ScriptStepper : public engine::Node {
 public:
  explicit ScriptStepper(DevBattleScene& owner) : Node("ScriptStepper"), owner_(owner) {
    // Without this the pause set in _ready would stop the script too.
    set_pause_mode(engine::PauseMode::PROCESS);
  }
  void _physics_process(double /*delta*/) override { owner_.run_step(); }

 private:
  DevBattleScene& owner_;
};

}  // namespace

DevBattleScene::DevBattleScene(DevBattleRecord record, const std::string& map_scene_path)
    : Node("DevBattleScene"), record_(std::move(record)) {
  teams_node = create_child<engine::Node>("Teams");
  battle_scene_node = add_child(std::make_unique<BattleScene>());
  // An empty path leaves the battle scene's own choice of map.
  if (!map_scene_path.empty()) battle_scene_node->set_dev_map_scene_path(map_scene_path);
  add_child(std::make_unique<ScriptStepper>(*this));
}

void DevBattleScene::_ready() {
  if (!battle_scene_node->init_date_by_battle_id(record_.build(*teams_node))) {
    std::fputs("sandtable: the battle cannot be set up\n", stderr);
    get_tree()->quit();
    return;
  }
  battle_scene_node->open();
  // As the campaign runs a battle: the world under it stands, the battle goes on.
  get_tree()->set_pause(true);
}

void DevBattleScene::run_step() {
  if (!battle_scene_node->is_open()) {
    std::printf("the battle ended: %s\n",
                battle_scene_node->battle_result == BattleConstants::BATTLE_RESULT_ENUM::WIN ? "WIN" : "LOSE");
    get_tree()->quit();
    return;
  }
  // The counter goes up once per physics step, so each step number is played once.
  record_.give_orders(*battle_scene_node, step_++);
}

}  // namespace sandtable
