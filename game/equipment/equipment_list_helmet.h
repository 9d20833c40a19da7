#pragma once

#include "engine/core/variant.h"

// Helmets: uid to row, in catalogue order. Helmets give no ordinary defence.
namespace sandtable::EquipmentListHelmet {

const engine::Dictionary& HELMET_LIST();

}  // namespace sandtable::EquipmentListHelmet
