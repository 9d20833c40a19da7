/*
 * Turns small equipment records into full items and answers questions about them. The uid leads to
 * a kind prefix and a catalogue row; get_weapon_json copies that row, then adds colour, defaults
 * and quality in a fixed order. Price, weight and learning bonus are read from that result, while
 * get_item_look and the comparisons take shorter paths that avoid the copy. Nothing resolved is
 * cached, so a changed record takes effect on the next call.
 */
#include "game/equipment/weapon_utils.h"

#include <array>

#include "game/equipment/equipment_catalogue.h"
#include "game/equipment/weapon_utils_steps.h"

namespace sandtable::WeaponUtils {

using engine::Array;
using engine::Dictionary;
using engine::String;
using engine::Variant;

namespace {

// Searches over goods lists look keys up per record: the keys are made once.
const Variant& uid_key() {
  static const Variant key("uid");
  return key;
}

const Variant& weapon_dic_key() {
  static const Variant key("weapon_dic");
  return key;
}

const String& uid_of(const Dictionary& record) { return record[uid_key()].string_ref(); }

// What an empty slot, or an item that can no longer be found, resolves to.
Dictionary empty_resolved() { return Dictionary{{"color", Variant()}}; }

// A row's own colour beats the record's; a row without either falls back to its first colour.
Variant resolved_color(const Dictionary& resolved, const Dictionary& record) {
  // The test is for the key, not its value: shoes_0004 keeps its own tint whatever the record
  // says, while shoes_0001 takes the record's.
  Variant color = resolved.has("color") ? resolved["color"] : record["color"];
  const Variant& color_list = resolved["color_list"];
  if (color.is_nil() && color_list.is_array() && !color_list.as_array().is_empty()) {
    color = color_list.as_array().front();
  }
  return color;
}

WeaponConstant::EQUIPMENT_QUALITY_ENUM::Value comparison_quality(const Dictionary& record) {
  const String& uid = uid_of(record);
  // The row is looked up only when the record carries no grade of its own, which spares list
  // searches a catalogue lookup per graded record.
  const bool needs_row = record["quality"].is_nil() && !uid.empty();
  return weapon_utils_steps::effective_quality(record, needs_row ? EquipmentCatalogue::find_row(uid) : nullptr);
}

// A marked and an unmarked record are different items.
bool same_origin(const Dictionary& first, const Dictionary& second) {
  const Variant& first_origin = first["good_origin"];
  const Variant& second_origin = second["good_origin"];
  // With a mark missing on either side, the two match only if both are missing.
  if (first_origin.is_nil() || second_origin.is_nil()) return first_origin.is_nil() == second_origin.is_nil();
  return first_origin == second_origin;
}

// Read in place: a goods record without an item reads as an empty record.
const Dictionary& weapon_dic_of(const Variant& goods) {
  // Static, because the function returns a reference and a local empty record would be gone by
  // then. The other result points into `goods` and lasts no longer than it.
  static const Dictionary none;
  const Dictionary* stack = goods.get_if<Dictionary>();
  const Dictionary* record = stack ? (*stack)[weapon_dic_key()].get_if<Dictionary>() : nullptr;
  return record ? *record : none;
}

constexpr std::array<std::string_view, 14> kBattleValueKeys = {
    "def", "crit_def", "weight", "block_prob", "block_def", "e_hp", "atk", "want_attack_range",
    "attack_range", "hit_ratio_min", "hit_ratio_max", "crit_prob", "crit_atk_ratio", "lance_break_prob"};

constexpr std::array<std::string_view, 3> kWeaponSlots = {"weapon1", "weapon2", "weapon3"};

}  // namespace

String get_name_prefix(std::string_view uid) {
  // The last underscore counts because prefixes contain underscores themselves: "oh_sword_0001"
  // gives "oh_sword", where the first one would give "oh".
  const size_t last_underscore = uid.rfind('_');
  if (last_underscore == std::string_view::npos) return String();
  return String(uid.substr(0, last_underscore));
}

WeaponConstant::EQUIPMENT_TYPE_ENUM::Value get_equipment_type_enum(std::string_view uid) {
  const EquipmentCatalogue::EquipmentKind* kind = EquipmentCatalogue::find_kind(get_name_prefix(uid));
  return kind ? kind->equipment_type : WeaponConstant::EQUIPMENT_TYPE_ENUM::NOT_EQUIPMENT;
}

Dictionary get_weapon_json(const Dictionary& record) {
  const String& uid = uid_of(record);
  if (uid.empty()) return empty_resolved();
  const Dictionary* row = EquipmentCatalogue::find_row(uid);
  if (!row) return empty_resolved();

  const String prefix = get_name_prefix(uid);
  // The catalogue row is shared by all items of this uid. Without the deep copy, the writes below
  // would alter it for every later resolution.
  Dictionary resolved = row->duplicate(true);
  resolved["uid_prefix"] = prefix;
  // The right side is evaluated first, so resolved_color checks for the row's own `color` before
  // this assignment creates the key. Afterwards the key is present even when no colour was found.
  resolved["color"] = resolved_color(resolved, record);
  // Defaults go in before scaling, so a default that the kind scales is scaled too.
  weapon_utils_steps::add_default_special_attr(prefix, resolved);
  resolved["uid"] = uid;
  // The grade is taken from the record and the untouched row, not from the copy being filled in.
  const auto quality = weapon_utils_steps::effective_quality(record, row);
  resolved["quality"] = quality;
  weapon_utils_steps::apply_quality(prefix, quality, resolved);
  return resolved;
}

ItemLook get_item_look(const Dictionary& record, int64_t arms_type) {
  const String& uid = uid_of(record);
  const Dictionary* row = uid.empty() ? nullptr : EquipmentCatalogue::find_row(uid);
  if (!row) return {};
  // Reading the row unscaled is enough, since neither the picture nor the colour is among the
  // fields that quality scales.
  return {get_row_texture_path(*row, arms_type), resolved_color(*row, record)};
}

Dictionary get_weapon_json_by_uid(std::string_view uid) { return get_weapon_json(Dictionary{{"uid", uid}}); }

Dictionary get_weapon_json_handle_defalut(const Dictionary& record) {
  Dictionary resolved = get_weapon_json(record);
  for (std::string_view key : kBattleValueKeys) {
    // Only absent keys are filled, so values from the row stay. For an empty slot this adds all
    // fourteen keys beside the null `color`.
    if (!resolved.has(key)) resolved[key] = 0;
  }
  return resolved;
}

bool equipment_equals(const Dictionary& first, const Dictionary& second) {
  return uid_of(first) == uid_of(second) && comparison_quality(first) == comparison_quality(second) &&
         same_origin(first, second);
}

std::optional<Dictionary> find_same_weapon_dic_element(const Array& goods_list, const Dictionary& record) {
  for (const Variant& goods : goods_list) {
    if (equipment_equals(weapon_dic_of(goods), record)) return goods.as_dictionary();
  }
  return std::nullopt;
}

Array group_by_weapon_dic(const Array& goods_list) {
  Array kept;
  for (const Variant& goods : goods_list) {
    // The search covers only the records kept so far, so the first of several equal items is the
    // one that stays. Counts of 2 and 3 leave that record with 5, and the input list sees the same
    // change.
    std::optional<Dictionary> same = find_same_weapon_dic_element(kept, weapon_dic_of(goods));
    if (same) {
      (*same)["count"] = same->get("count").as_int() + goods.as_dictionary().get("count").as_int();
    } else {
      kept.append(goods);
    }
  }
  return kept;
}

int64_t get_price(const Dictionary& record) {
  if (uid_of(record).empty()) return 0;
  return get_weapon_json(record).get("price").as_int();
}

double get_weight2(const Dictionary& record) {
  if (uid_of(record).empty()) return 0.0;
  return get_weapon_json(record).get("weight").as_float();
}

Array get_weapon_uid_list(const Dictionary& hero_json) {
  Array uids;
  for (std::string_view slot : kWeaponSlots) {
    const Dictionary slot_record = hero_json[slot].as_dictionary();
    // Empty slots leave no gap, so a position in the result is not a slot number: with `weapon1`
    // empty, the uid of `weapon2` comes first.
    if (!uid_of(slot_record).empty()) uids.append(uid_of(slot_record));
  }
  return uids;
}

bool is_lock(const Dictionary& record) { return record["is_lock"].as_bool(); }

double get_learn_skill_equipment_plus_ratio(const Dictionary& hero_json, std::string_view skill_field) {
  const Dictionary treasure = hero_json["treasure"].as_dictionary();
  if (uid_of(treasure).empty()) return 0.0;
  // The field "skill_medical" gives the key "skill_learn_skill_medical", which is 0.1 for
  // treasure_0001. Treasures have no entry in the quality scaling table, so a better grade does
  // not raise the bonus.
  String key = "skill_learn_";
  key.append(skill_field);
  return get_weapon_json(treasure).get(key).as_float();
}

}  // namespace sandtable::WeaponUtils
