#pragma once

#include "engine/core/variant.h"

// Shoes: uid to row, in catalogue order. Shoes give no critical defence.
namespace sandtable::EquipmentListShoes {

const engine::Dictionary& SHOES_LIST();

}  // namespace sandtable::EquipmentListShoes
