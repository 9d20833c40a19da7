#pragma once

#include <memory>

#include "game/state/unit_constant.h"
#include "game/unit/unit_attribute_values.h"

namespace sandtable {

// What the unit tests read of a body on the battlefield: a battle unit or a siege machine.
// The battle's node classes implement it beside their engine base class.
class BiologyNode {
 public:
  virtual ~BiologyNode() = default;

  virtual UnitConstant::BIOLOGY_TYPE_ENUM::Value get_biology_type() const = 0;
  virtual UnitConstant::LIVING_STATUS_ENUM::Value get_living_status() const = 0;
};

// Anything that shoots on the battlefield answers for its side, so a kill can be credited.
class GroupTypeNode {
 public:
  virtual ~GroupTypeNode() = default;
  virtual UnitConstant::GROUP_TYPE_ENUM::Value get_group_type() const = 0;
};

// A soldier or hero fighting in a battle; its side is the one held in the values' group_type.
class BSTeamUnitNode : public BiologyNode, public GroupTypeNode {
 public:
  // Built when the unit is placed; never null.
  virtual const std::shared_ptr<UnitAttributeValues>& get_values() const = 0;
  // NO_WORK while the unit crews no siege machine.
  virtual UnitConstant::MACHINE_WORKER_STATUS_ENUM::Value get_machine_worker_status() const = 0;
  // Set when the unit starts with a ranged main weapon, cleared when its shots run out.
  virtual bool get_is_has_remote_weapon() const = 0;
};

}  // namespace sandtable
