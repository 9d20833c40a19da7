#pragma once

#include "engine/core/variant.h"

// The elite kinds of the knightly orders (stars 4, 6 and 7), without upgrades.
namespace sandtable::SoldierConstant {

// Rows in catalogue order; the registry shares them, so they are never written.
const engine::Array& SOLDIER_LIST();

}  // namespace sandtable::SoldierConstant
