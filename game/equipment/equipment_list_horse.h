#pragma once

#include "engine/core/variant.h"

// Horses: uid to row, in catalogue order.
namespace sandtable::EquipmentListHorse {

const engine::Dictionary& HORSE_LIST();

}  // namespace sandtable::EquipmentListHorse
