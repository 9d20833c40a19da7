#pragma once

#include <cstdint>

#include "engine/core/variant.h"

// Main weapons, one table per kind: uid to row, in catalogue order.
namespace sandtable::EquipmentListMainWeapon {

// Both ranges of every bow, crossbow and firelock.
inline constexpr int64_t REMOTE_WEAPON_ATTACK_RANGE = 900;

const engine::Dictionary& OH_SWORD_LIST();
const engine::Dictionary& TH_SWORD_LIST();
const engine::Dictionary& OH_AXE_LIST();
const engine::Dictionary& TH_AXE_LIST();
const engine::Dictionary& TH_BOW_LIST();
const engine::Dictionary& OH_LANCE_LIST();
const engine::Dictionary& OH_FIRELOCK_LIST();
const engine::Dictionary& OH_POLE_LIST();
const engine::Dictionary& TH_POLE_LIST();
const engine::Dictionary& TH_CROSSBOW_LIST();
const engine::Dictionary& OH_THROW_LIST();

}  // namespace sandtable::EquipmentListMainWeapon
