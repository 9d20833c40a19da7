/*
 * Finds the catalogue row for an item uid in two stages: the uid's prefix selects a kind from one
 * fixed table, then the whole uid is the key into that kind's catalogue. An unknown prefix, a kind
 * without a catalogue and a missing row all end in the same null result and the same report.
 */
#include "game/equipment/equipment_catalogue.h"

#include <array>
#include <string>
#include <unordered_set>

#include "engine/core/log.h"
#include "game/equipment/equipment_list_armour.h"
#include "game/equipment/equipment_list_body.h"
#include "game/equipment/equipment_list_food.h"
#include "game/equipment/equipment_list_hair.h"
#include "game/equipment/equipment_list_helmet.h"
#include "game/equipment/equipment_list_horse.h"
#include "game/equipment/equipment_list_main_weapon.h"
#include "game/equipment/equipment_list_medicine.h"
#include "game/equipment/equipment_list_offhand_weapon.h"
#include "game/equipment/equipment_list_shoes.h"
#include "game/equipment/equipment_list_treasure.h"
#include "game/equipment/weapon_utils.h"

namespace sandtable::EquipmentCatalogue {

namespace {

using namespace WeaponConstant;
using Type = EQUIPMENT_TYPE_ENUM::Value;

// Catalogues are held as function pointers, so this table can be a compile-time constant and a
// catalogue is not built until something calls for it. The size is written out: a 26th row will
// not compile until it is raised, while a size larger than the list would leave blank entries
// whose empty prefix matches an empty search.
constexpr std::array<EquipmentKind, 25> kKinds = {{
    {UID_PREFIX_OH_SWORD, EquipmentListMainWeapon::OH_SWORD_LIST, Type::WEAPON},
    {UID_PREFIX_OH_AXE, EquipmentListMainWeapon::OH_AXE_LIST, Type::WEAPON},
    {UID_PREFIX_TH_BOW, EquipmentListMainWeapon::TH_BOW_LIST, Type::WEAPON},
    {UID_PREFIX_OH_LANCE, EquipmentListMainWeapon::OH_LANCE_LIST, Type::WEAPON},
    {UID_PREFIX_OH_FIRELOCK, EquipmentListMainWeapon::OH_FIRELOCK_LIST, Type::WEAPON},
    {UID_PREFIX_OH_POLE, EquipmentListMainWeapon::OH_POLE_LIST, Type::WEAPON},
    {UID_PREFIX_TH_CROSSBOW, EquipmentListMainWeapon::TH_CROSSBOW_LIST, Type::WEAPON},
    {UID_PREFIX_TH_SWORD, EquipmentListMainWeapon::TH_SWORD_LIST, Type::WEAPON},
    {UID_PREFIX_TH_AXE, EquipmentListMainWeapon::TH_AXE_LIST, Type::WEAPON},
    {UID_PREFIX_TH_POLE, EquipmentListMainWeapon::TH_POLE_LIST, Type::WEAPON},
    {UID_PREFIX_OH_THROW, EquipmentListMainWeapon::OH_THROW_LIST, Type::WEAPON},
    {UID_PREFIX_SHIELD, EquipmentListOffhandWeapon::SHIELD_LIST, Type::WEAPON},
    {UID_PREFIX_H_SHIELD, EquipmentListOffhandWeapon::H_SHIELD_LIST, Type::WEAPON},
    {UID_PREFIX_ARMOUR, EquipmentListArmour::ARMOUR_LIST, Type::ARMOUR},
    {UID_PREFIX_HELMET, EquipmentListHelmet::HELMET_LIST, Type::HELMET},
    {UID_PREFIX_SHOES, EquipmentListShoes::SHOES_LIST, Type::SHOES},
    {UID_PREFIX_HORSE, EquipmentListHorse::HORSE_LIST, Type::HORSE},
    {UID_PREFIX_TREASURE, EquipmentListTreasure::TREASURE_LIST, Type::TREASURE},
    {UID_PREFIX_MEDICINE, EquipmentListMedicine::MEDICINE_LIST, Type::NOT_EQUIPMENT},
    {UID_PREFIX_FOOD, EquipmentListFood::FOOD_LIST, Type::NOT_EQUIPMENT},
    {UID_PREFIX_BODY, EquipmentListBody::BODY_LIST, Type::NOT_EQUIPMENT},
    {UID_PREFIX_HAIR, EquipmentListHair::HAIR_LIST, Type::NOT_EQUIPMENT},
    {UID_PREFIX_TH_FIRELOCK, nullptr, Type::NOT_EQUIPMENT},
    {UID_PREFIX_OH_BLUNT, nullptr, Type::NOT_EQUIPMENT},
    {UID_PREFIX_TH_BLUNT, nullptr, Type::NOT_EQUIPMENT},
}};

// A damaged save may name the same lost item on every screen refresh: say it once.
void report_missing_row(std::string_view uid) {
  static std::unordered_set<std::string> reported;
  // emplace returns true in second only when the uid was not in the set yet, so a repeat prints
  // nothing.
  if (reported.emplace(uid).second) engine::print_error("装备数据缺失, 无法识别的装备: ", uid);
}

}  // namespace

std::span<const EquipmentKind> all_kinds() { return kKinds; }

// Compares whole prefixes in table order and returns the first match. The pointer leads into the
// constant table, so it stays valid for the whole run.
const EquipmentKind* find_kind(std::string_view prefix) {
  for (const EquipmentKind& kind : kKinds) {
    if (kind.prefix == prefix) return &kind;
  }
  return nullptr;
}

const engine::Dictionary* find_row(std::string_view uid) {
  const EquipmentKind* kind = find_kind(WeaponUtils::get_name_prefix(uid));
  const engine::Dictionary* row = nullptr;
  // The catalogue pointer is tested before the call because three declared kinds hold null there.
  // get_if gives null for anything but a dictionary, which leaves row null for the report below.
  if (kind && kind->catalogue) row = kind->catalogue()[engine::Variant(uid)].get_if<engine::Dictionary>();
  if (!row) report_missing_row(uid);
  return row;
}

}  // namespace sandtable::EquipmentCatalogue
