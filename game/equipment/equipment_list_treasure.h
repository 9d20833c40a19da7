#pragma once

#include "engine/core/variant.h"

// Treasures: uid to row. A treasure in a hero's slot speeds up skill learning.
namespace sandtable::EquipmentListTreasure {

const engine::Dictionary& TREASURE_LIST();

}  // namespace sandtable::EquipmentListTreasure
