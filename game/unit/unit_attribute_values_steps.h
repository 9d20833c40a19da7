#pragma once

#include <cstdint>
#include <optional>

#include "game/unit/unit_attribute_values.h"

// Steps of building the attribute values, shared by the UnitAttributeValuesUtils sources.
namespace sandtable::unit_attribute_values_steps {

// Writes into the weapon slot maps their slot name, a shield's strength and a ranged
// weapon's shots.
void handle_weapon_temp_attr(UnitAttributeValues& values);
// Rebuilds the weapon groups from the values' json and takes in hand the preferred big type
// when it still has a group, else the default group. With add_weights the weapons' weight
// joins `weight` first, so the attack speed counts it.
void handle_weapon_values(UnitAttributeValues& values, std::optional<WeaponBigType> preferred, bool add_weights);
void handle_attack_big_type02(UnitAttributeValues& values);
void handle_fight_type(UnitAttributeValues& values);
int64_t get_combat_capability(const UnitAttributeValues& values);
int64_t get_money_spend(const UnitAttributeValues& values);

}  // namespace sandtable::unit_attribute_values_steps
