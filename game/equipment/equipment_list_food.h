#pragma once

#include "engine/core/variant.h"

// Food: uid to row. Not equipment; its quality only names it.
namespace sandtable::EquipmentListFood {

const engine::Dictionary& FOOD_LIST();

}  // namespace sandtable::EquipmentListFood
