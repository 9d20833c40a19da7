/*
 * Builds a siege demonstration that plays itself, from a battle record and an order script written
 * here as dictionaries. The constructor has both parsed before it adds a child, so a refusal of
 * either leaves an empty scene that does nothing further. Otherwise a child node calls run_step on
 * each physics step, which passes the battle and the current step number to the orders, while
 * _process watches for the gate key.
 */
#include "game/dev/siege_dev_scene.h"

#include <cstdio>
#include <utility>

#include "engine/input/input.h"
#include "engine/input/input_map.h"
#include "engine/scene/scene_tree.h"
#include "game/battle/object/bs_map_siege_dev.h"
#include "game/battle/scene/battle_scene.h"
#include "game/dev/dev_battle_scene.h"
#include "game/dev/dev_machine_orders.h"

namespace sandtable {

namespace {

engine::Dictionary soldier(const char* uid) {
  return engine::Dictionary{{"unit_type", int64_t{1}}, {"soldier_uid", uid}, {"hp", int64_t{-1}}};
}

// Crews first; the ram goes for the gate once its crew has had time to come.
engine::Array siege_script() {
  // These steps are compared with the count kept by run_step: 10 for the crews, 30 for the
  // catapult and 400 for the ram, which leaves the crews 390 steps.
  return engine::Array{
      engine::Dictionary{{"step", SiegeDevScene::CREW_CALL_STEP}, {"order", "crew"}},
      engine::Dictionary{{"step", SiegeDevScene::CATAPULT_ORDER_STEP}, {"order", "shell"}, {"point", engine::Array{1500.0, 560.0}}},
      engine::Dictionary{{"step", SiegeDevScene::RAM_ORDER_STEP}, {"order", "ram_gate"}},
  };
}

engine::Dictionary siege_record() {
  engine::Array player, enemy;
  player.append(engine::Dictionary{
      {"unit_type", int64_t{0}}, {"hero_uid", "hero_4a2b3324-9471-d6d1-dd23-2acd1fe598d2"}, {"is_leader", true}});
  for (int i = 0; i < 16; ++i) player.append(soldier("soldier_0001"));
  for (int i = 0; i < 12; ++i) enemy.append(soldier("wild_soldier_0001"));
  // The ids in battle_groups repeat the team_id values above them, one group a side: a hero and 16
  // soldiers against 12.
  return engine::Dictionary{
      {"mode", "sandbox"},
      {"player_money", int64_t{0}},
      {"teams", engine::Array{engine::Dictionary{{"team_id", "team_siege_player"}, {"team_data", player}},
                              engine::Dictionary{{"team_id", "team_siege_city"}, {"team_data", enemy}}}},
      {"battle_groups", engine::Array{engine::Array{"team_siege_player"}, engine::Array{"team_siege_city"}}},
  };
}

// Steps the demonstration while the battle keeps the tree paused.
class SiegeStepper : public engine::Node {
 public:
  explicit SiegeStepper(SiegeDevScene& owner) : Node("SiegeStepper"), owner_(owner) {
    set_pause_mode(engine::PauseMode::PROCESS);
  }
  void _physics_process(double /*delta*/) override { owner_.run_step(); }

 private:
  // The scene owns the stepper as its child, so the reference stays good for the stepper's whole
  // life.
  SiegeDevScene& owner_;
};

}  // namespace

SiegeDevScene::SiegeDevScene() : Node("SiegeDevScene") {
  set_pause_mode(engine::PauseMode::PROCESS);
  std::string error;
  std::optional<DevBattleRecord> record = DevBattleRecord::parse(siege_record(), error);
  if (!record) {
    std::fprintf(stderr, "sandtable: the siege record is refused: %s\n", error.c_str());
    return;
  }
  std::optional<DevMachineOrders> orders = DevMachineOrders::parse(siege_script(), error);
  if (!orders) {
    std::fprintf(stderr, "sandtable: the siege orders are refused: %s\n", error.c_str());
    return;
  }
  orders_ = std::move(*orders);
  dev_battle_node = add_child(std::make_unique<DevBattleScene>(std::move(*record), BSMapSiegeDev::SCENE_PATH));
  add_child(std::make_unique<SiegeStepper>(*this));
  engine::InputMap& actions = engine::InputMap::instance();
  // The input map is shared, so a second scene finds the action there and does not bind the key
  // again.
  if (!actions.has_action(GATE_ACTION)) {
    actions.add_action(GATE_ACTION);
    actions.action_add_trigger(GATE_ACTION, engine::key_for_char('o'));
  }
}

// _process uses dev_battle_node without a check; turning it off here after a refusal keeps it from
// a null pointer.
void SiegeDevScene::_ready() { set_process(dev_battle_node != nullptr); }

void SiegeDevScene::run_step() {
  // The count starts at 0 and is passed on before it rises, so step 10 comes on the eleventh call.
  if (dev_battle_node) orders_.give_orders(*get_tree(), *dev_battle_node->get_battle_scene(), step_++);
}

void SiegeDevScene::_process(double /*delta*/) {
  if (engine::Input::is_action_just_pressed(GATE_ACTION)) {
    dev_battle_node->get_battle_scene()->_on_SoldierButtonList_open_or_close_wall_door();
  }
}

}  // namespace sandtable
