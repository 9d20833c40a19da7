#pragma once

#include "engine/core/variant.h"

// Hair styles: uid to row, in catalogue order. Start-up writes each row's key into it as `uid`.
namespace sandtable::EquipmentListHair {

const engine::Dictionary& HAIR_LIST();

}  // namespace sandtable::EquipmentListHair
