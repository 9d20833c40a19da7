#pragma once

#include <memory>
#include <string>

#include "engine/scene/node.h"
#include "game/dev/dev_machine_orders.h"

namespace sandtable {

class DevBattleScene;

// A battle on the developer's siege map: the player's foot soldiers beside a ballista, a
// battering ram and a catapult, the enemy behind a city wall. On its own it calls both
// crews, gives the catapult a point beyond the wall and then sends the ram at the gate;
// the O key opens and closes the gate.
class SiegeDevScene : public engine::Node {
 public:
  static constexpr const char* GATE_ACTION = "dev_siege_gate";
  static constexpr int64_t CREW_CALL_STEP = 10;
  static constexpr int64_t CATAPULT_ORDER_STEP = 30;
  static constexpr int64_t RAM_ORDER_STEP = 400;

  SiegeDevScene();
  std::string get_class() const override { return "SiegeDevScene"; }

  void _ready() override;
  void run_step();
  void _process(double delta) override;


 private:
  DevBattleScene* dev_battle_node = nullptr;
  DevMachineOrders orders_;
  int64_t step_ = 0;
};

}  // namespace sandtable
