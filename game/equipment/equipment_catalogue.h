#pragma once

#include <span>
#include <string_view>

#include "engine/core/variant.h"
#include "game/equipment/weapon_constant.h"

// Which catalogue and equipment type each kind prefix selects.
namespace sandtable::EquipmentCatalogue {

struct EquipmentKind {
  std::string_view prefix;
  // Null for the kinds that are declared but have no rows.
  const engine::Dictionary& (*catalogue)();
  WeaponConstant::EQUIPMENT_TYPE_ENUM::Value equipment_type;
};

std::span<const EquipmentKind> all_kinds();
// Null for a prefix that no kind declares.
const EquipmentKind* find_kind(std::string_view prefix);
// The shared catalogue row of a uid, never to be written through. Null when the uid names
// no row or its kind has no catalogue (a damaged save can hold such a uid); each such uid
// is reported once.
const engine::Dictionary* find_row(std::string_view uid);

}  // namespace sandtable::EquipmentCatalogue
