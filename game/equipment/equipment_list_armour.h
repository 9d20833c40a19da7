#pragma once

#include "engine/core/variant.h"

// Body armour: uid to row, in catalogue order.
namespace sandtable::EquipmentListArmour {

const engine::Dictionary& ARMOUR_LIST();

}  // namespace sandtable::EquipmentListArmour
