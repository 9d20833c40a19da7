#pragma once

#include "engine/core/variant.h"

// Carried shields and great shields: uid to row, in catalogue order.
namespace sandtable::EquipmentListOffhandWeapon {

const engine::Dictionary& SHIELD_LIST();
const engine::Dictionary& H_SHIELD_LIST();

}  // namespace sandtable::EquipmentListOffhandWeapon
