#pragma once

#include "engine/core/variant.h"

// Body styles: uid to row, in catalogue order. Start-up writes each row's key into it as `uid`.
namespace sandtable::EquipmentListBody {

const engine::Dictionary& BODY_LIST();

}  // namespace sandtable::EquipmentListBody
