#pragma once

#include "engine/core/variant.h"

// Medicine: uid to row. Not equipment; its quality only names it.
namespace sandtable::EquipmentListMedicine {

const engine::Dictionary& MEDICINE_LIST();

}  // namespace sandtable::EquipmentListMedicine
