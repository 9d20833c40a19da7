#pragma once

#include <string_view>

#include "engine/core/variant.h"
#include "game/equipment/weapon_constant.h"

// Steps of resolving an equipment record, shared by the WeaponUtils sources.
namespace sandtable::weapon_utils_steps {

// The record's grade, else the row's, else COMMON; a value that is no grade counts as COMMON.
// The row may be null.
WeaponConstant::EQUIPMENT_QUALITY_ENUM::Value effective_quality(const engine::Dictionary& record,
                                                                const engine::Dictionary* row);
// The kind's special attributes, each only where the row has no value of its own.
void add_default_special_attr(std::string_view prefix, engine::Dictionary& resolved);
// Scales the kind's quality fields, stores what the grade added beside each, and names the item.
void apply_quality(std::string_view prefix, WeaponConstant::EQUIPMENT_QUALITY_ENUM::Value quality,
                   engine::Dictionary& resolved);

}  // namespace sandtable::weapon_utils_steps
