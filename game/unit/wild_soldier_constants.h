#pragma once

#include "engine/core/variant.h"

// Robbers, stars 1 to 3, with their upgrade tree.
namespace sandtable::WildSoldierConstants {

// Rows in catalogue order; the registry shares them, so they are never written.
const engine::Array& SOLDIER_LIST();

}  // namespace sandtable::WildSoldierConstants
