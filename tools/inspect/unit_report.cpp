/*
 * Turns a unit's attribute values into one nested dictionary that can be printed as JSON. Small
 * helpers each build a section, the weapon groups or the weapon in hand for example, and
 * unit_report puts them together under fixed keys. Enumeration values pass through name tables on
 * the way, so the result carries words where a name is known. The helpers only read the unit.
 * prepare_unit_registries stands apart from this: it fills global state that units are built from,
 * so a tool calls it before it asks for a unit.
 */
#include "tools/inspect/unit_report.h"

#include <array>
#include <optional>
#include <string_view>

#include "game/state/global_army_data.h"
#include "game/state/global_common_data.h"
#include "game/unit/catalogue_preparation.h"
#include "game/unit/hero_utils.h"
#include "game/unit/init_hero_constants.h"
#include "game/unit/soldier_units.h"

namespace inspect {

using engine::Array;
using engine::Dictionary;
using engine::Variant;
using sandtable::UnitAttributeValues;
using sandtable::WeaponBigType;
using sandtable::WeaponValues;
namespace UnitConstant = sandtable::UnitConstant;

namespace {

// Enumeration members by value, so the report reads without the tables at hand.
template <size_t N>
Variant member_name(const std::array<std::string_view, N>& names, int64_t value) {
  // A value without a name is reported as the plain number instead of being dropped. With the two
  // names of kUnitTypes, 1 gives "SOLDIER" while 2 or -1 comes out as that number.
  if (value < 0 || value >= static_cast<int64_t>(N)) return value;
  return names[static_cast<size_t>(value)];
}

// In this table and those below, the position of a name is the enumeration value it stands for.
// The order therefore has to follow the enumeration: a name put in the middle would shift the
// later ones and mislabel them without any error.
constexpr std::array<std::string_view, 8> kBigTypes = {"ONE_HAND_MELEE",  "OFFHAND_SHIELD",  "TWO_HAND_MELEE",
                                                       "TWO_HAND_REMOTE", "ONE_HAND_REMOTE", "ONE_HAND_LANCE",
                                                       "TWO_HAND_POLE",   "H_SHIELD"};
constexpr std::array<std::string_view, 2> kUnitTypes = {"HERO", "SOLDIER"};
constexpr std::array<std::string_view, 3> kDetailTypes = {"SOLDIER", "HERO", "PLAYER"};
constexpr std::array<std::string_view, 2> kArmsTypes = {"INFANTRY", "CAVALRY"};
constexpr std::array<std::string_view, 4> kFightTypes = {"INFANTRY_REMOTE", "INFANTRY_MELEE", "CAVALVY_REMOTE",
                                                         "CAVALVY_MELEE"};
constexpr std::array<std::string_view, 2> kAttackTypes = {"MELEE", "REMOTE"};
constexpr std::array<std::string_view, 4> kGroupTypes = {"PLAYER", "FRIEND", "NEUTRALITY", "ENEMY"};
constexpr std::array<std::string_view, 3> kLivingStatuses = {"LIVING", "DEATH", "SERIOUS_INJURY"};

// An empty optional becomes -1, which cannot be mistaken for a weapon type, as the names start at
// 0.
Variant big_type_name(std::optional<WeaponBigType> big_type) {
  return big_type ? member_name(kBigTypes, *big_type) : Variant(-1);
}

// Serves two callers: weapon_groups_report passes the set stored for one group, in_hand_report
// passes the unit itself, taken as a WeaponValues. A key added here thus shows up in both places.
Dictionary weapon_values_report(const WeaponValues& set) {
  return Dictionary{
      {"atk", set.atk},
      {"want_attack_range", set.want_attack_range},
      {"attack_range", set.attack_range},
      {"hit_ratio_min", set.hit_ratio_min},
      {"hit_ratio_max", set.hit_ratio_max},
      {"crit_prob", set.crit_prob},
      {"crit_atk_ratio", set.crit_atk_ratio},
      {"block_prob", set.block_prob},
      {"block_def", set.block_def},
      {"lance_break_prob", set.lance_break_prob},
      {"b_shield_json", set.b_shield_json},
      {"b_shield_def", set.b_shield_def},
      {"b_shield_block_prob", set.b_shield_block_prob},
      {"weapon_special_attr_dic", set.weapon_special_attr_dic},
      {"flyer_attr_dic", set.flyer_attr_dic},
  };
}

Dictionary weapon_groups_report(const UnitAttributeValues& values) {
  Dictionary groups;
  for (const auto& entry : values.weapon_group_dic) {
    // The groups and their values live in two dictionaries with the same key. A group that has no
    // values yet gives a null pointer here and is still listed, with "values" left nil.
    const WeaponValues* set = values.weapon_group_values_dic.find(entry.big_type);
    groups[member_name(kBigTypes, entry.big_type)] = Dictionary{
        {"main_weapon", entry.value.main_weapon},
        {"offhand_weapon", entry.value.offhand_weapon},
        {"b_shield_json", entry.value.b_shield_json},
        {"values", set ? Variant(weapon_values_report(*set)) : Variant()},
    };
  }
  return groups;
}

Dictionary in_hand_report(const UnitAttributeValues& values) {
  Dictionary in_hand{
      {"current_weapon_big_type", big_type_name(values.current_weapon_big_type)},
      {"main_weapon", values.main_weapon},
      {"offhand_weapon", values.offhand_weapon},
      {"attack_big_type", member_name(kAttackTypes, values.attack_big_type)},
  };
  // The unit is passed where a WeaponValues is expected, so these are the values it holds now and
  // not those stored for one of its groups.
  engine::Dictionary current = weapon_values_report(values);
  // The shared weapon values are copied in flat, beside the keys set above, rather than as a
  // nested dictionary. The two sets of keys must stay distinct, because set would put the later
  // value in place of the earlier one.
  for (const engine::DictionaryEntry& entry : current) in_hand.set(entry.key, entry.value);
  in_hand["want_attack_range_square"] = values.want_attack_range_square;
  in_hand["attack_range_square"] = values.attack_range_square;
  in_hand["attack_speed_multiple"] = values.attack_speed_multiple;
  in_hand["need_adhere"] = values.need_adhere;
  in_hand["maybe_change_weapon_big_type"] = big_type_name(values.maybe_change_weapon_big_type);
  in_hand["take_out_at_distance_min_square"] = values.take_out_at_distance_min_square;
  return in_hand;
}

Array group_names(const std::vector<UnitConstant::GROUP_TYPE_ENUM::Value>& groups) {
  Array names;
  for (const auto group : groups) names.append(member_name(kGroupTypes, group));
  return names;
}

}  // namespace

void prepare_unit_registries() {
  sandtable::CataloguePreparation::run();
  // The roster is handed over together with the function that registers a hero, so the army data
  // and not this code decides how that function is applied.
  sandtable::GlobalArmyData::instance().set_hero_roster(sandtable::InitHeroConstants::HERO_LIST(),
                                                        sandtable::HeroUtils::add_hero_data);
}

Dictionary unit_report(const UnitAttributeValues& values) {
  Dictionary skills;
  // Each table entry pairs a name with a pointer to member, and `values.*skill.member` reads that
  // member from this unit. A field added to one of the three tables appears in the report with no
  // change here.
  for (const sandtable::IntegerField& skill : sandtable::SKILL_FIELDS) skills[skill.name] = values.*skill.member;
  Dictionary practise;
  for (const sandtable::PractiseField& field : sandtable::PRACTISE_FIELDS) practise[field.name] = values.*field.member;
  Dictionary slots;
  for (const sandtable::SlotField& slot : sandtable::SLOT_FIELDS) slots[slot.name] = values.*slot.member;

  // Dictionaries keep the order in which keys are put in, so the order of these entries is the
  // order of the printed report.
  const Dictionary report_values{
      {"uid", values.uid},
      {"hero_uid", values.hero_uid},
      {"soldier_uid", values.soldier_uid},
      {"hero_name", values.hero_name},
      {"unit_type", member_name(kUnitTypes, values.unit_type)},
      {"unit_detail_type", member_name(kDetailTypes, values.unit_detail_type)},
      {"arms_type", member_name(kArmsTypes, values.arms_type)},
      {"fight_type", member_name(kFightTypes, values.fight_type)},
      {"attack_big_type02", member_name(kAttackTypes, values.attack_big_type02)},
      {"group_type", member_name(kGroupTypes, values.group_type)},
      {"enemy_group_type", group_names(values.enemy_group_type)},
      {"living_status", member_name(kLivingStatuses, values.living_status)},
      {"is_player", values.is_player},
      {"is_leader", values.is_leader},
      {"star", values.star},
      {"other_level", values.other_level},
      {"other_base_exps", values.other_base_exps},
      {"base_attributes", Dictionary{{"base_strength", values.base_strength},
                                     {"base_agile", values.base_agile},
                                     {"base_physical", values.base_physical},
                                     {"base_intellect", values.base_intellect},
                                     {"base_charm", values.base_charm}}},
      {"skills", skills},
      {"practise", practise},
      {"slots", slots},
      {"hp", values.hp},
      {"hp_max", values.hp_max},
      {"def", values.def},
      {"crit_def", values.crit_def},
      {"weight", values.weight},
      {"speed_init", values.speed_init},
      {"speed_real", values.speed_real},
      {"walk_acceleration", values.walk_acceleration},
      {"weapon_groups", weapon_groups_report(values)},
      {"in_hand", in_hand_report(values)},
      {"combat_capability", values.combat_capability},
      {"money_spend", values.money_spend},
  };
  // "record" is the dictionary the unit carries in its json member, and "values" is what was
  // gathered above from its fields. Side by side, the two show what the record was turned into.
  return Dictionary{{"record", values.json}, {"values", report_values}};
}

}  // namespace inspect
