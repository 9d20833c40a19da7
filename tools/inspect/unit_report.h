#pragma once

#include "engine/core/variant.h"
#include "game/unit/unit_attribute_values.h"

namespace inspect {

// Fills the soldier registry, registers the hero roster and splits the hair styles by gender,
// as the game's start-up does.
void prepare_unit_registries();

// The expanded record and the full attribute values of one unit.
engine::Dictionary unit_report(const sandtable::UnitAttributeValues& values);

}  // namespace inspect
