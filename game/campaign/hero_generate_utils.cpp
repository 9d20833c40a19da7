/*
 * Makes a level's enemy hero on demand from three tables: the level's tier picks the prototype,
 * its place in the ten picks the equipment set, and kind and tier together pick the item.
 * get_cm_hero_uid_list drives it: look for the level's uid in the hero dictionary, else copy the
 * prototype, rename the copy, dress it and register it. The hero dictionary is the shared state,
 * and it is what keeps a level's hero from being made twice.
 */
#include "game/campaign/hero_generate_utils.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "game/state/global_army_data.h"
#include "game/unit/hero_utils.h"
#include "game/unit/init_hero_constants.h"

namespace sandtable::HeroGenerateUtils {

using engine::Dictionary;
using engine::String;
using engine::Variant;

namespace {

constexpr std::array<std::string_view, 3> kWeaponSlots = {"weapon1", "weapon2", "weapon3"};
constexpr std::array<std::string_view, 3> kWornSlots = {"armour", "helmet", "shoes"};

Dictionary slot(std::string_view uid) { return Dictionary{{"uid", uid}}; }

std::string_view equipment_uid(std::string_view kind, int64_t tier) {
  for (const EquipmentUids& row : EQUIPMENT_UID_MAP()) {
    if (row.kind == kind) return row.uid_by_tier[static_cast<size_t>(tier)];
  }
  engine::print_error("战役英雄装备表缺少种类: ", kind);
  return "";
}

// A copy of the prototype's registered record, else of its roster row (which stays as it is).
std::optional<Dictionary> prototype_copy(std::string_view prototype_uid) {
  // The deep copy matters because the result is renamed and dressed in place; without it those
  // writes would land in the prototype and in the later heroes copied from it.
  if (const std::optional<Dictionary> registered = HeroUtils::get_hero_json(String(prototype_uid))) {
    return registered->duplicate(true);
  }
  for (const Variant& row : InitHeroConstants::HERO_LIST()) {
    if (row.as_dictionary().get("hero_uid") == Variant(prototype_uid)) return row.as_dictionary().duplicate(true);
  }
  engine::print_error("战役英雄原型不存在: ", prototype_uid);
  return std::nullopt;
}

// Only the listed slots change, each to a record of the uid alone: the items keep their
// catalogue values at the default quality, and looks, attributes and skills stay.
void dress_for_level(Dictionary hero, int64_t level) {
  // Level 23 has tier 22 / 10 = 2 and set 22 % 10 = 2: oh_pole, shield and th_bow without a horse,
  // so oh_pole_0003, shield_0007 and th_bow_0004. The parameter is a handle, so the caller's
  // record is the one that changes.
  const int64_t tier = get_tier(level);
  const EquipmentType& set = EQUIPMENT_TYPE_MAP()[static_cast<size_t>((level - 1) % LEVEL_COUNT)];
  for (size_t index = 0; index < kWeaponSlots.size(); ++index) {
    // Slots beyond the set's kinds are overwritten too, otherwise the prototype's own third weapon
    // would stay.
    hero[kWeaponSlots[index]] =
        slot(index < set.weapon_kinds.size() ? equipment_uid(set.weapon_kinds[index], tier) : "");
  }
  hero["horse"] = slot(set.is_horse ? equipment_uid("horse", tier) : "");
  for (std::string_view worn : kWornSlots) hero[worn] = slot(equipment_uid(worn, tier));
}

}  // namespace

// Level 40 is the first to use tier 3's last place, 39 / 10 = 3; level 45 gives 4 and is held at
// 3. The result can therefore index any array of TIER_COUNT entries.
int64_t get_tier(int64_t level) { return std::clamp<int64_t>((level - 1) / LEVEL_COUNT, 0, TIER_COUNT - 1); }

const std::array<std::string_view, TIER_COUNT>& HERO_MAP() {
  static constexpr std::array<std::string_view, TIER_COUNT> kPrototypes = {
      "hero_142e9771-0570-49ce-9128-cad0499c2c8d",
      "hero_5f860dea-35a8-754f-b549-813dde98f4a9",
      "hero_62402367-f8c3-eeee-5c24-8560c3038ab2",
      "hero_6fef2295-2996-f261-67c5-6898446c9b15",
  };
  return kPrototypes;
}

// Position is meaning here: the first set serves levels 1, 11, 21 and so on, the last one 10, 20,
// 30. Each kind named needs a row in EQUIPMENT_UID_MAP, and a set may name at most three, one for
// each weapon slot.
const std::array<EquipmentType, LEVEL_COUNT>& EQUIPMENT_TYPE_MAP() {
  static const std::array<EquipmentType, LEVEL_COUNT> kSets = {{
      {{"oh_axe", "shield"}, false},
      {{"oh_sword", "shield", "oh_throw"}, false},
      {{"oh_pole", "shield", "th_bow"}, false},
      {{"th_axe", "shield", "th_crossbow"}, false},
      {{"th_sword", "shield", "oh_lance"}, true},
      {{"oh_sword", "h_shield", "th_bow"}, false},
      {{"th_pole", "shield"}, false},
      {{"th_axe", "h_shield", "oh_throw"}, true},
      {{"oh_axe", "shield", "oh_lance"}, true},
      {{"th_sword", "shield", "th_crossbow"}, false},
  }};
  return kSets;
}

// The tier is the position in the row, not the number in the uid, which does not always rise:
// oh_sword ends with 0007, then 0005.
const std::vector<EquipmentUids>& EQUIPMENT_UID_MAP() {
  static const std::vector<EquipmentUids> kItems = {
      {"oh_sword", {"oh_sword_0003", "oh_sword_0006", "oh_sword_0007", "oh_sword_0005"}},
      {"oh_axe", {"oh_axe_0002", "oh_axe_0003", "oh_axe_0004", "oh_axe_0005"}},
      {"th_bow", {"th_bow_0002", "th_bow_0003", "th_bow_0004", "th_bow_0005"}},
      {"oh_lance", {"oh_lance_0007", "oh_lance_0006", "oh_lance_0008", "oh_lance_0009"}},
      {"shield", {"shield_0005", "shield_0006", "shield_0007", "shield_0008"}},
      {"h_shield", {"h_shield_0001", "h_shield_0002", "h_shield_0003", "h_shield_0004"}},
      {"oh_pole", {"oh_pole_0001", "oh_pole_0002", "oh_pole_0003", "oh_pole_0004"}},
      {"th_crossbow", {"th_crossbow_0001", "th_crossbow_0002", "th_crossbow_0003", "th_crossbow_0004"}},
      {"th_sword", {"th_sword_0001", "th_sword_0002", "th_sword_0003", "th_sword_0004"}},
      {"th_axe", {"th_axe_0001", "th_axe_0002", "th_axe_0003", "th_axe_0004"}},
      {"th_pole", {"th_pole_0001", "th_pole_0002", "th_pole_0003", "th_pole_0004"}},
      {"oh_throw", {"oh_throw_0003", "oh_throw_0004", "oh_throw_0005", "oh_throw_0006"}},
      {"armour", {"armour_0014", "armour_0018", "armour_0016", "armour_0017"}},
      {"helmet", {"helmet_0014", "helmet_0017", "helmet_0018", "helmet_0019"}},
      {"shoes", {"shoes_0006", "shoes_0011", "shoes_0009", "shoes_0010"}},
      {"horse", {"horse_0002", "horse_0004", "horse_0001", "horse_0003"}},
  };
  return kItems;
}

engine::Array get_cm_hero_uid_list(int64_t level) {
  // Level 0 would pass get_tier, but its set index (0 - 1) % 10 is -1, which is out of range once
  // cast to size_t.
  if (level < 1) {
    engine::print_error("战役关卡编号无效: ", level);
    return {};
  }
  const std::string_view prototype_uid = HERO_MAP()[static_cast<size_t>(get_tier(level))];
  // The level at the end keeps the ten heroes of one tier apart: levels 11 and 12 share a
  // prototype and differ in _11 and _12.
  const String hero_uid = String(prototype_uid) + "_" + std::to_string(level);
  if (GlobalArmyData::instance().hero_data_dic.has(hero_uid)) return engine::Array{hero_uid};
  std::optional<Dictionary> hero = prototype_copy(prototype_uid);
  if (!hero) return {};
  (*hero)["hero_uid"] = hero_uid;
  // Dressing comes before registering, so the record is complete once it can be found by its uid.
  dress_for_level(*hero, level);
  HeroUtils::add_hero_data(*hero);
  return engine::Array{hero_uid};
}

}  // namespace sandtable::HeroGenerateUtils
