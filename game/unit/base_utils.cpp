/*
 * Lays a unit record over the hero or soldier row it is based on. transform_data lets base_of
 * choose the base by unit_type, copies it deeply and writes the record's keys on top. Both public
 * look-ups read the registries held by GlobalArmyData and share one helper, which turns an
 * unusable entry into nullopt for the caller to test.
 */
#include "game/unit/base_utils.h"

#include "engine/core/log.h"
#include "game/state/global_army_data.h"
#include "game/state/unit_constant.h"

namespace sandtable::BaseUtils {

using engine::Dictionary;
using engine::Variant;

namespace {

std::optional<Dictionary> registered(const Dictionary& registry, const engine::String& uid) {
  // Any entry that is not a dictionary counts as not registered.
  const Variant& entry = registry[uid];
  if (!entry.is_dictionary()) return std::nullopt;
  return entry.as_dictionary();
}

std::optional<Dictionary> base_of(const Dictionary& unit_json) {
  const Variant& unit_type = unit_json["unit_type"];
  if (unit_type == Variant(UnitConstant::UNIT_TYPE_ENUM::HERO)) {
    const std::optional<Dictionary> hero = get_hero_json(unit_json["hero_uid"].as_string());
    if (!hero) engine::print_error("单位记录的英雄未注册, hero_uid = ", unit_json["hero_uid"]);
    return hero;
  }
  if (unit_type == Variant(UnitConstant::UNIT_TYPE_ENUM::SOLDIER)) {
    const std::optional<Dictionary> row = get_soldier_data(unit_json["soldier_uid"].as_string());
    if (!row) engine::print_error("单位记录的士兵种类未注册, soldier_uid = ", unit_json["soldier_uid"]);
    return row;
  }
  engine::print_error("单位记录缺少有效的 unit_type: ", unit_type);
  return std::nullopt;
}

}  // namespace

std::optional<Dictionary> transform_data(const Dictionary& unit_json) {
  const std::optional<Dictionary> base = base_of(unit_json);
  if (!base) return std::nullopt;
  // The copy has to be deep: with a shallow one the nested maps would still be the registered
  // ones, and a write to the result could change the base.
  Dictionary expanded = base->duplicate(true);
  // The record wins on a shared key, and a nested map is replaced whole, not merged: a record's
  // weapon1 drops everything the base's weapon1 held.
  for (const engine::DictionaryEntry& entry : unit_json) expanded.set(entry.key, entry.value);
  return expanded;
}

std::optional<Dictionary> get_soldier_data(const engine::String& soldier_uid) {
  return registered(GlobalArmyData::instance().soldier_dic, soldier_uid);
}

std::optional<Dictionary> get_hero_json(const engine::String& hero_uid) {
  return registered(GlobalArmyData::instance().hero_data_dic, hero_uid);
}

double get_base_intellect_plus_ratio(int64_t base_intellect) {
  return static_cast<double>(base_intellect) * UnitConstant::BASE_INTELLECT_PLUS_RATIO;
}

}  // namespace sandtable::BaseUtils
