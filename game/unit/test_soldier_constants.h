#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/variant.h"

// The campaign's soldier kinds: all of star 3, with fixed prices and no upgrades.
namespace sandtable::TestSoldierConstants {

inline constexpr std::string_view INFANTRY_MELEE_ARMOUR_UID = "armour_0013";
inline constexpr std::string_view INFANTRY_MELEE_HELMET_UID = "helmet_0012";
inline constexpr std::string_view INFANTRY_REMOTE_ARMOUR_UID = "armour_0010";
inline constexpr std::string_view INFANTRY_REMOTE_HELMET_UID = "helmet_0013";
inline constexpr std::string_view CAVALRY_MELEE_ARMOUR_UID = "armour_0012";
inline constexpr std::string_view CAVALRY_MELEE_HELMET_UID = "helmet_0011";
inline constexpr std::string_view SHIELD_UID = "shield_0005";
inline constexpr std::string_view OH_LANCE_UID = "oh_lance_0007";
inline constexpr int64_t MELEE_PURE_BASE_PHYSICAL = 35;
inline constexpr int64_t MELEE_THROW_BASE_PHYSICAL = 30;

// Rows in catalogue order; the registry shares them, so they are never written.
const engine::Array& SOLDIER_LIST();

}  // namespace sandtable::TestSoldierConstants
