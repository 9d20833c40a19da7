/*
 * Works out what a unit's carried weapons are worth and which of them it fights with. The three
 * weapon slots of the record become groups of main weapon, offhand and back shield, and each group
 * gets its own set of values, computed ahead. Taking a group in hand copies its set over the
 * current values and derives ranges, attack speed and the next weapon to suggest. Losing an item
 * or taking back a shield edits the record, then rebuilds the groups and sets from it, so bonuses
 * start from the rows again. Weight must be right before a group is taken in hand, because attack
 * speed reads it.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "game/equipment/weapon_utils.h"
#include "game/unit/unit_attribute_values_steps.h"
#include "game/unit/unit_attribute_values_utils.h"
#include "game/unit/unit_config.h"
#include "game/unit/unit_utils.h"

namespace sandtable {

using engine::Array;
using engine::Dictionary;
using engine::String;
using engine::Variant;
namespace Big = WeaponConstant::WEAPON_BIG_TYPE_ENUM;
namespace Arms = UnitConstant::ARMS_TYPE_ENUM;
namespace Attack = UnitConstant::ATTACK_BIG_TYPE_ENUM;

namespace {

// An attack animation never plays slower than a tenth of its speed, however heavy the load.
constexpr double kAttackSpeedMultipleMin = 0.1;
// How close an enemy may come before a unit takes out a weapon that has no distance of its own.
constexpr double kTakeOutDistanceSquareDefault = 100.0 * 100.0;

// Ties a row's field name to the member that holds it, so reading rows and applying bonuses share
// one table. A field added to the table is both read from rows and open to bonuses.
struct BattleField {
  std::string_view name;
  double WeaponValues::*member;
};

// The values a group takes from the rows of its main weapon and offhand item.
constexpr std::array<BattleField, 10> kBattleFields = {{
    {"atk", &WeaponValues::atk},
    {"want_attack_range", &WeaponValues::want_attack_range},
    {"attack_range", &WeaponValues::attack_range},
    {"hit_ratio_min", &WeaponValues::hit_ratio_min},
    {"hit_ratio_max", &WeaponValues::hit_ratio_max},
    {"crit_prob", &WeaponValues::crit_prob},
    {"crit_atk_ratio", &WeaponValues::crit_atk_ratio},
    {"block_prob", &WeaponValues::block_prob},
    {"block_def", &WeaponValues::block_def},
    {"lance_break_prob", &WeaponValues::lance_break_prob},
}};

// Null for a name outside the table; apply_bonuses then skips that ratio.
const BattleField* find_battle_field(const String& name) {
  for (const BattleField& field : kBattleFields) {
    if (field.name == name) return &field;
  }
  return nullptr;
}

// The reference points into the slot's map, so a caller that goes on to write to the slot needs a
// copy.
const String& uid_of(const Dictionary& slot) { return slot["uid"].string_ref(); }

// An emptied slot keeps a string uid, the shape read_slots demands of a record.
Dictionary empty_slot() { return Dictionary{{"uid", ""}}; }

Dictionary weapon_slot_of(const Dictionary& json, std::string_view name) { return json[name].as_dictionary(); }

// The carried shields, in slot order.
struct Shields {
  std::vector<Dictionary> ordinary;
  std::vector<Dictionary> great;

  // Past the end it gives an empty slot, so callers can ask for a second shield without checking
  // how many there are.
  Dictionary ordinary_at(size_t index) const { return index < ordinary.size() ? ordinary[index] : empty_slot(); }
};

Shields shields_of(const std::array<Dictionary, 3>& slots) {
  Shields shields;
  for (const Dictionary& slot : slots) {
    const std::string_view uid = uid_of(slot);
    if (uid.starts_with(WeaponConstant::UID_PREFIX_SHIELD)) shields.ordinary.push_back(slot);
    if (uid.starts_with(WeaponConstant::UID_PREFIX_H_SHIELD)) shields.great.push_back(slot);
  }
  return shields;
}

// Only the presence of the field counts.
bool is_forbidden(const Dictionary& row, Arms::Value arms_type) {
  return row.has(arms_type == Arms::CAVALRY ? "cavalvy_forbid" : "infantry_forbid");
}

// The main weapon's row is looked up once and kept in the group, where later steps read range,
// priority and need_adhere from it.
WeaponGroup make_group(const Dictionary& main_weapon, Dictionary offhand, Dictionary back) {
  return WeaponGroup{main_weapon, std::move(offhand), std::move(back), WeaponUtils::get_weapon_json(main_weapon)};
}

// Shares the shields out among the weapons. A one-handed sword with ordinary shields A and B holds
// A and carries B on its back; a two-handed weapon holds none and carries A. If there is a great
// shield, the first one takes the back instead. Groups may share a shield, since only one group is
// in hand at a time.
WeaponBigTypeMap<WeaponGroup> build_weapon_groups(const Dictionary& json, Arms::Value arms_type) {
  const std::array<Dictionary, 3> slots = {weapon_slot_of(json, "weapon1"), weapon_slot_of(json, "weapon2"),
                                           weapon_slot_of(json, "weapon3")};
  const Shields shields = shields_of(slots);
  WeaponBigTypeMap<WeaponGroup> groups;
  for (const Dictionary& slot : slots) {
    const std::optional<WeaponBigType> big_type = WeaponUtils::get_weapon_big_type(uid_of(slot));
    // Shields and items without a big type form no group of their own; shields only join one as
    // offhand or back item.
    if (!big_type || *big_type == Big::OFFHAND_SHIELD || *big_type == Big::H_SHIELD) continue;
    WeaponGroup group = make_group(slot, empty_slot(), empty_slot());
    // Forbidden weapons drop out before the melee check below, so a unit whose only melee weapon
    // is forbidden still gets the default sword.
    if (is_forbidden(group.main_weapon_row, arms_type)) continue;
    if (WeaponUtils::get_one_or_two_hand_enum(uid_of(slot)) == WeaponConstant::ONE_OR_TWO_HAND_ENUM::TWO_HAND) {
      group.b_shield_json = !shields.great.empty() ? shields.great.front() : shields.ordinary_at(0);
    } else {
      group.offhand_weapon = shields.ordinary_at(0);
      group.b_shield_json = !shields.great.empty() ? shields.great.front() : shields.ordinary_at(1);
    }
    groups.set(*big_type, std::move(group));
  }
  // Every unit can fight hand to hand; a great shield never rides on this sword's back.
  if (!groups.has(Big::ONE_HAND_MELEE) && !groups.has(Big::TWO_HAND_MELEE)) {
    // After this the map holds at least one group, which default_weapon_big_type relies on. The
    // duplicate keeps later marks out of the shared default.
    groups.set(Big::ONE_HAND_MELEE, make_group(UnitConfig::DEFALUT_MELEE_WEAPON_JSON().duplicate(),
                                               shields.ordinary_at(0), shields.ordinary_at(1)));
  }
  return groups;
}

void take_row_values(WeaponValues& set, const Dictionary& row) {
  for (const BattleField& field : kBattleFields) {
    const Variant& value = row[field.name];
    // A number replaces what an earlier row set and is not added to it; a field the row lacks
    // keeps its value. With block_prob 0.1 from the main weapon and 0.3 from the offhand, the
    // result is 0.3.
    if (value.is_number()) set.*field.member = value.as_float();
  }
  WeaponUtils::handle_and_add_special_attr(set.weapon_special_attr_dic, row);
  WeaponUtils::handle_and_add_flyer_attr(set.flyer_attr_dic, row);
}

// Strength, agility and the main weapon's proficiency raise the group's values; every
// rebuild starts again from the rows, so they never apply twice.
void apply_bonuses(WeaponValues& set, const UnitAttributeValues& values, const String& main_weapon_uid) {
  const Dictionary ratio_maps[] = {
      UnitUtils::get_bonus_ratio_json_by_strength(values.base_strength),
      UnitUtils::get_bonus_ratio_json_by_agile(values.base_agile),
      UnitUtils::get_bonus_ratio_json_by_practise(UnitUtils::get_practise_value(values, main_weapon_uid),
                                                  main_weapon_uid),
  };
  Dictionary sums;
  for (const Dictionary& ratios : ratio_maps) {
    for (const engine::DictionaryEntry& ratio : ratios) {
      // Ratios for the same field are added up before being applied once, so 0.1 from strength and
      // 0.2 from agility multiply by 1.3, not by 1.1 and then 1.2.
      sums.set(ratio.key, sums.get(ratio.key, 0.0).as_float() + ratio.value.as_float());
    }
  }
  const Array& float_fields = UnitConstant::FLOAT_PARAM_LIST();
  for (const engine::DictionaryEntry& sum : sums) {
    const BattleField* field = find_battle_field(sum.key.string_ref());
    if (!field) continue;
    const double raised = set.*field->member * (1.0 + sum.value.as_float());
    // Fields outside the float list lose their fraction: 15 raised by 0.3 is 19.5 and becomes 19.
    set.*field->member = float_fields.has(sum.key) ? raised : std::trunc(raised);
  }
}

// The offhand row comes second, so its numbers win over the main weapon's. The bonuses come last,
// because a row read after them would overwrite raised values.
WeaponValues values_of_group(const WeaponGroup& group, const UnitAttributeValues& values) {
  WeaponValues set;
  take_row_values(set, group.main_weapon_row);
  take_row_values(set, WeaponUtils::get_weapon_json(group.offhand_weapon));
  // The back shield fills fields of its own and does not touch the group's block_prob and
  // block_def. Those fields are not in kBattleFields, so bonuses leave them as the row gives them.
  if (!uid_of(group.b_shield_json).empty()) {
    const Dictionary back_row = WeaponUtils::get_weapon_json(group.b_shield_json);
    set.b_shield_json = group.b_shield_json;
    set.b_shield_def = back_row.get("block_def", 0).as_float();
    set.b_shield_block_prob = back_row.get("b_block_prob", 0.0).as_float();
  }
  apply_bonuses(set, values, uid_of(group.main_weapon));
  return set;
}

// Among the big types that have a group, the earliest in the priority list; a type missing
// from the list (the two-handed pole) beats every listed one.
WeaponBigType default_weapon_big_type(const WeaponBigTypeMap<WeaponGroup>& groups) {
  const auto rank = [](WeaponBigType big_type) {
    const auto& priorities = WeaponConstant::BIG_TYPE_PRIORITY_LIST;
    const auto found = std::find(priorities.begin(), priorities.end(), big_type);
    return found == priorities.end() ? -1 : static_cast<int>(found - priorities.begin());
  };
  // Needs at least one group. An unlisted type ranks -1, below the first listed one at 0, and the
  // strict comparison keeps the earlier entry on a tie.
  WeaponBigType best = groups.begin()->big_type;
  for (const auto& entry : groups) {
    if (rank(entry.big_type) < rank(best)) best = entry.big_type;
  }
  return best;
}

// The other group whose main weapon most wants to be taken out again, with the distance at
// which it wants to: the latest winner's that names one.
void handle_maybe_change_weapon_big_type(UnitAttributeValues& values) {
  values.maybe_change_weapon_big_type.reset();
  values.take_out_at_distance_min_square = kTakeOutDistanceSquareDefault;
  // Starting at 0 rules out weapons with no take_out_priority or one of 0; if none is higher, no
  // change is suggested. With priorities 1, 3 and 3 in map order, the first 3 wins.
  double best_priority = 0;
  for (const auto& entry : values.weapon_group_dic) {
    if (entry.big_type == values.current_weapon_big_type) continue;
    const Dictionary& row = entry.value.main_weapon_row;
    const double priority = row.get("take_out_priority", 0).as_float();
    if (priority <= best_priority) continue;
    best_priority = priority;
    values.maybe_change_weapon_big_type = entry.big_type;
    // A winner without its own distance keeps the earlier winner's.
    if (row.has("take_out_at_distance_min_square")) {
      values.take_out_at_distance_min_square = row.get("take_out_at_distance_min_square").as_float();
    }
  }
}

// Null for any other slot, even one find_slot_field knows, such as "armour", so that callers can
// refuse it.
const SlotField* weapon_slot_field(const String& name) {
  if (std::find(WEAPON_SLOT_NAMES.begin(), WEAPON_SLOT_NAMES.end(), name) == WEAPON_SLOT_NAMES.end()) return nullptr;
  return find_slot_field(name);
}

// To be called after a change of weight, as taking a group in hand renews the attack speed but not
// this speed.
void update_speed_real(UnitAttributeValues& values) {
  values.speed_real = UnitUtils::get_speed(values.speed_init, engine::saturating_int64(values.weight));
}

}  // namespace

namespace unit_attribute_values_steps {

// Writes through the slot's handle, so the marks reach the maps that the groups are built from. A
// full build sets shield strength and shots from the item's row. Breaking or taking back a weapon
// does not run this step, which is how a returning shield keeps the strength it has left.
void handle_weapon_temp_attr(UnitAttributeValues& values) {
  for (std::string_view name : WEAPON_SLOT_NAMES) {
    Dictionary slot = values.*find_slot_field(name)->member;
    // Marked on empty slots as well. take_back_h_shield later uses this name to find where a
    // shield belongs.
    slot["weapon_num_str"] = name;
    // A copy: writing the marks may move the slot's storage.
    const String uid = uid_of(slot);
    if (uid.empty()) continue;
    // The item's own quality counts, as the goods screens show it.
    const Dictionary row = WeaponUtils::get_weapon_json(slot);
    const std::optional<WeaponBigType> big_type = WeaponUtils::get_weapon_big_type(uid);
    if ((big_type == Big::OFFHAND_SHIELD || big_type == Big::H_SHIELD) && row.has("e_hp")) slot["e_hp"] = row["e_hp"];
    if (WeaponUtils::get_attack_big_type(uid) == Attack::REMOTE && row.has("shot_count")) {
      slot["shot_count"] = row["shot_count"];
    }
  }
}

// Replaces groups and value sets together, so both hold the same big types when
// change_and_compute_values looks them up. Pass add_weights only in a first build: the callers
// that rebuild during battle adjust the weight themselves, and adding it again would count the
// weapons twice.
void handle_weapon_values(UnitAttributeValues& values, std::optional<WeaponBigType> preferred, bool add_weights) {
  values.weapon_group_dic = build_weapon_groups(values.json, values.arms_type);
  WeaponBigTypeMap<WeaponValues> value_sets;
  for (const auto& entry : values.weapon_group_dic)
    value_sets.set(entry.big_type, values_of_group(entry.value, values));
  values.weapon_group_values_dic = std::move(value_sets);
  if (add_weights) {
    for (std::string_view name : WEAPON_SLOT_NAMES)
      values.weight += WeaponUtils::get_weight2(weapon_slot_of(values.json, name));
  }
  const bool keeps_preferred = preferred && values.weapon_group_dic.has(*preferred);
  UnitAttributeValuesUtils::change_and_compute_values(
      values, keeps_preferred ? *preferred : default_weapon_big_type(values.weapon_group_dic));
}

// Needs a group in hand, so it follows handle_weapon_values. It judges by the range in the main
// weapon's row, without bonuses or offhand; a row with no range counts as melee.
// change_and_compute_values does not renew this type or fight_type.
void handle_attack_big_type02(UnitAttributeValues& values) {
  const WeaponGroup* group = values.weapon_group_dic.find(*values.current_weapon_big_type);
  const double attack_range = group->main_weapon_row.get("attack_range", 0).as_float();
  values.attack_big_type02 =
      attack_range >= static_cast<double>(UnitConfig::ATTACK_TYPE02_ATTACK_RANGE_MIN) ? Attack::REMOTE : Attack::MELEE;
}

void handle_fight_type(UnitAttributeValues& values) {
  namespace Fight = UnitConstant::FIGHT_TYPE_ENUM;
  const bool remote = values.attack_big_type02 == Attack::REMOTE;
  if (values.arms_type == Arms::CAVALRY) {
    values.fight_type = remote ? Fight::CAVALVY_REMOTE : Fight::CAVALVY_MELEE;
  } else {
    values.fight_type = remote ? Fight::INFANTRY_REMOTE : Fight::INFANTRY_MELEE;
  }
}

// Attributes count in full, proficiency at 0.6 and stars at 50 each, with the cavalry factor on
// the total. Strength, agility and physical of 10 each, one proficiency of 50 and one star give 30
// + 30 + 50 = 110, or 143 for cavalry.
int64_t get_combat_capability(const UnitAttributeValues& values) {
  // The two-handed pole is left out.
  constexpr int64_t UnitAttributeValues::*kCountedPractise[] = {
      &UnitAttributeValues::practise_oh_sword,    &UnitAttributeValues::practise_oh_axe,
      &UnitAttributeValues::practise_oh_lance,    &UnitAttributeValues::practise_th_bow,
      &UnitAttributeValues::practise_th_sword,    &UnitAttributeValues::practise_th_axe,
      &UnitAttributeValues::practise_oh_pole,     &UnitAttributeValues::practise_oh_firelock,
      &UnitAttributeValues::practise_th_crossbow, &UnitAttributeValues::practise_oh_throw,
      &UnitAttributeValues::practise_shield,
  };
  // Summed as reals: whole attributes of any size cannot overflow here.
  double capability = static_cast<double>(values.base_strength) + static_cast<double>(values.base_agile) +
                      static_cast<double>(values.base_physical);
  for (const auto member : kCountedPractise) capability += 0.6 * static_cast<double>(values.*member);
  capability += 50.0 * static_cast<double>(values.star);
  if (values.arms_type == Arms::CAVALRY) capability *= 1.3;
  return engine::saturating_int64(capability);
}

// A positive figure from the record wins; zero or less is replaced by one derived from
// combat_capability, which must be set by then.
int64_t get_money_spend(const UnitAttributeValues& values) {
  if (values.money_spend > 0) return values.money_spend;
  return engine::saturating_int64(static_cast<double>(values.combat_capability) *
                                  UnitConfig::COMBAT_CAPABILITY_TO_MONEY_RATIO);
}

}  // namespace unit_attribute_values_steps

namespace UnitAttributeValuesUtils {

void change_and_compute_values(UnitAttributeValues& values, WeaponBigType big_type) {
  const WeaponGroup* group = values.weapon_group_dic.find(big_type);
  const WeaponValues* value_set = values.weapon_group_values_dic.find(big_type);
  // Both lookups are checked before anything is written, so a failed switch leaves the weapon in
  // hand as it was.
  if (!group || !value_set) {
    engine::print_error("单位没有该类型的武器组, 无法切换: ", static_cast<int64_t>(big_type));
    return;
  }
  values.current_weapon_big_type = big_type;
  values.main_weapon = group->main_weapon;
  // A weapon without an attack type of its own counts as melee.
  values.attack_big_type = WeaponUtils::get_attack_big_type(group->main_weapon).value_or(Attack::MELEE);
  values.offhand_weapon = group->offhand_weapon;
  // The whole set, so nothing of the group held before stays behind.
  static_cast<WeaponValues&>(values) = *value_set;

  values.want_attack_range_square = values.want_attack_range * values.want_attack_range;
  values.attack_range_square = values.attack_range * values.attack_range;
  const auto lance_sprint_min = static_cast<double>(UnitConfig::LANCE_SPRINT_BEGIN_DISTANCE_SQUARE_MIN);
  // Lifts a rider's wanted distance strictly above the minimum for beginning a lance sprint, by 1
  // when it was at or below it. Only the square changes; want_attack_range keeps the weapon's
  // value. It must follow the squaring above, which would undo it.
  if (values.arms_type == Arms::CAVALRY && values.want_attack_range_square <= lance_sprint_min) {
    values.want_attack_range_square = lance_sprint_min + 1;
  }
  // A weapon row that says nothing about need_adhere counts as true.
  values.need_adhere = group->main_weapon_row.get("need_adhere", true).as_bool();
  values.attack_speed_multiple =
      std::max(kAttackSpeedMultipleMin,
               UnitUtils::get_attack_speed_multiple(
                   values.weight, static_cast<double>(UnitUtils::get_practise_value_by_values(values))));
  // Comes after current_weapon_big_type is set, because the group in hand is left out of the
  // choice.
  handle_maybe_change_weapon_big_type(values);
}

bool change_weapon_by_type_list(UnitAttributeValues& values, const std::vector<WeaponBigType>& big_types) {
  // The list's order is the preference. A match is computed anew even if it is already in hand.
  for (const WeaponBigType big_type : big_types) {
    if (!values.weapon_group_dic.has(big_type)) continue;
    change_and_compute_values(values, big_type);
    return true;
  }
  return false;
}

void handle_weapon_break(UnitAttributeValues& values, const String& weapon_num_str) {
  const SlotField* field = weapon_slot_field(weapon_num_str);
  if (!field) {
    engine::print_error("不是武器栏, 无法移除武器: ", weapon_num_str);
    return;
  }
  // Takes the weight from the slot member, which still holds the item after the record is emptied.
  // Call this once per lost item, as a second call would subtract the weight again.
  values.weight -= WeaponUtils::get_weight2(values.*field->member);
  // The values keep the lost item's map; only the record in hand loses it.
  values.json[weapon_num_str] = empty_slot();
  // If a shield is lost, the weapon type in hand stays and only its group changes. If the main
  // weapon is lost and no other group of that type remains, the default type takes over.
  unit_attribute_values_steps::handle_weapon_values(values, values.current_weapon_big_type, false);
  update_speed_real(values);
}

void take_back_h_shield(UnitAttributeValues& values, const Dictionary& b_shield_json) {
  const String weapon_num_str = b_shield_json["weapon_num_str"].as_string();
  // Checked before the weight is touched, so a shield without a valid slot mark changes nothing.
  if (!weapon_slot_field(weapon_num_str)) {
    engine::print_error("巨盾没有武器栏标记, 无法收回: ", b_shield_json);
    return;
  }
  // Gives back the weight that handle_weapon_break took off, before the rebuild, so that the
  // attack speed counts it.
  values.weight += WeaponUtils::get_weight2(b_shield_json);
  // The slot's content is replaced by the returning shield, and the rebuild can then place it on a
  // back again.
  values.json[weapon_num_str] = b_shield_json;
  unit_attribute_values_steps::handle_weapon_values(values, values.current_weapon_big_type, false);
  update_speed_real(values);
}

}  // namespace UnitAttributeValuesUtils

}  // namespace sandtable
