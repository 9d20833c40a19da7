#pragma once

#include <memory>
#include <string>

#include "battle_object_fixture.h"
#include "engine/ui/label.h"
#include "game/battle/object/crewed_machine.h"

namespace sandtable::test_support {

// Siege machines on a headless field with idle foot soldiers of the player around them.
class SiegeMachineTest : public BattleObjectTest {
 protected:
  template <typename T>
  T* place_machine(engine::Vector2 at) {
    T* machine = tree_->get_root()->add_child(engine::instance_scene_as<T>(T::SCENE_PATH));
    machine->set_global_position(at);
    return machine;
  }

  BSTeamUnit* foot_soldier(engine::Vector2 at) { return spawn(soldier(kFootSoldier), at); }

  // Asks for a crew and steps until it has arrived, at most `limit` ticks.
  template <typename Machine>
  void man(Machine& machine, int limit = 900) {
    for (int64_t i = 0; i < machine.get_crew().worker_need_count(); ++i) {
      foot_soldier(machine.get_global_position() + engine::Vector2(60.0, -20.0 + 40.0 * static_cast<double>(i)));
    }
    machine.need_worker();
    for (int i = 0; i < limit && !machine.get_crew().is_complete(); ++i) step();
    ASSERT_TRUE(machine.get_crew().is_complete());
  }

  // The player's focus-fire order at the enemy.
  static void choose(BallistaOrderNode& ballista, BSTeamUnit* enemy) {
    BattleUnitList enemies{enemy};
    ballista.set_enemy_list(enemies);
  }

  template <typename Machine>
  static std::string require_count(const Machine& machine) { return machine.get_require_count()->get_text(); }
};

}  // namespace sandtable::test_support
