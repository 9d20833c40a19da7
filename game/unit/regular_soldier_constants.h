#pragma once

#include "engine/core/variant.h"

// A kingdom's regular troops, stars 1 to 3, with their upgrade tree, and two villager kinds.
namespace sandtable::RegularSoldierConstants {

// Rows in catalogue order; the registry shares them, so they are never written.
const engine::Array& SOLDIER_LIST();

}  // namespace sandtable::RegularSoldierConstants
