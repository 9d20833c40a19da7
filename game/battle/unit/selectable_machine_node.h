#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/battle/unit/battle_unit_list.h"
#include "game/battle/unit/battlefield_object_nodes.h"
#include "game/unit/bs_team_unit_node.h"

namespace sandtable {

// A siege machine the player may select: its body stands in the player's node group and
// answers these beside its engine class. Each kind adds the orders it takes.
class SelectableMachineNode : public BiologyNode {
 public:
  virtual void selected() = 0;
  virtual void cancel_selected() = 0;
};

class BatteringRamOrderNode : public SelectableMachineNode {
 public:
  // Drives there with its crew; without a crew it stays.
  virtual void set_walk_target(engine::Vector2 point) = 0;
  // Drives to the gate's attack point and rams it; without a crew it stays.
  virtual void attack_door(CityWallDoorNode& door) = 0;
  virtual void need_worker() = 0;
  virtual void cancel_need_worker() = 0;
};

class CatapultOrderNode : public SelectableMachineNode {
 public:
  // Throws at the point.
  virtual void set_attack_position(engine::Vector2 point) = 0;
};

class BallistaOrderNode : public SelectableMachineNode {
 public:
  // The first of the list becomes its target; an empty list keeps the one it has.
  virtual void set_enemy_list(BattleUnitList& enemies) = 0;
  virtual void need_worker() = 0;
  virtual void cancel_need_worker() = 0;
};

// A weak handle to a machine by its interface: empty once the machine's node is gone.
template <typename Machine>
class MachineRef {
 public:
  MachineRef(engine::Object& node, Machine& machine) : node_(node), machine_(&machine) {}
  Machine* get() const { return node_ ? machine_ : nullptr; }
  Machine* operator->() const { return get(); }
  Machine& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  engine::Ref<engine::Object> node_;
  Machine* machine_;
};

using BatteringRamList = std::vector<MachineRef<BatteringRamOrderNode>>;
using CatapultList = std::vector<MachineRef<CatapultOrderNode>>;
using BallistaList = std::vector<MachineRef<BallistaOrderNode>>;

}  // namespace sandtable
