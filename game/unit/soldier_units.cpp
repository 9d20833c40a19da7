/*
 * Registers the soldier catalogues by uid and answers whether, and into what, a soldier can be
 * upgraded. init_data has to run first, because a unit record is expanded with the catalogue row
 * of its kind. The upgrade checks work on such expanded records, and the functions taking raw
 * records expand them through get_simple_values before asking. soldier_upgrade repeats the same
 * checks and then writes the new kind, health and experience into the raw record.
 */
#include "game/unit/soldier_units.h"

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/log.h"
#include "game/equipment/weapon_constant.h"
#include "game/state/global_army_data.h"
#include "game/unit/base_utils.h"
#include "game/unit/record_memo.h"
#include "game/unit/regular_soldier_constants.h"
#include "game/unit/soldier_constant.h"
#include "game/unit/soldier_value_constants.h"
#include "game/unit/test_soldier_constants.h"
#include "game/unit/unit_utils.h"
#include "game/unit/wild_soldier_constants.h"

namespace sandtable::SoldierUnits {

using engine::Array;
using engine::Dictionary;
using engine::String;
using engine::Variant;

namespace {

constexpr std::string_view kEnemySkinPrefix = "enemy_";
// Only these slots change their look on the enemy side.
constexpr std::array<std::string_view, 5> kEnemySkinSlots = {"armour", "helmet", "weapon1", "weapon2", "weapon3"};

// The copy must be deep: slot records are nested, and with a shallow copy the new uids would also
// appear in the original row. A row "soldier_x" yields "enemy_soldier_x".
Dictionary enemy_skin_copy(const Dictionary& row) {
  Dictionary copy = row.duplicate(true);
  copy["uid"] = String(kEnemySkinPrefix) + row["uid"].as_string();
  const Dictionary& replacements = WeaponConstant::ENEMY_REPLACE_SKIL_JSON();
  for (std::string_view slot : kEnemySkinSlots) {
    // This handle shares its storage with the record inside `copy`, so setting the uid below
    // changes the copy without writing the slot back.
    Dictionary slot_record = std::as_const(copy)[slot].as_dictionary();
    const Variant replacement = replacements.get(slot_record.get("uid"));
    // Equipment without an enemy version keeps its uid.
    if (replacement.is_string()) slot_record["uid"] = replacement;
  }
  return copy;
}

// Files the catalogue's own rows, not copies. A uid already present is replaced, so the list
// registered last wins.
void register_rows(const Array& rows) {
  Dictionary& registry = GlobalArmyData::instance().soldier_dic;
  for (const Variant& row : rows) registry.set(row.as_dictionary()["uid"], row);
}

// Each kind is registered twice, as itself and in its enemy look, and the mapping leads from the
// plain uid to the enemy one.
void register_with_enemy_skins(const Array& rows) {
  GlobalArmyData& army = GlobalArmyData::instance();
  for (const Variant& row : rows) {
    const Dictionary kind = row.as_dictionary();
    const Dictionary copy = enemy_skin_copy(kind);
    army.soldier_dic.set(kind["uid"], kind);
    army.soldier_dic.set(copy["uid"], copy);
    army.enemy_skin_soldier_uid_mapping_dic.set(kind["uid"], copy["uid"]);
  }
}

// Needs an expanded record. The maximum comes from `base_physical`; a `hp_max` field in the record
// is not consulted here.
int64_t hp_max_of(const Dictionary& expanded) { return UnitUtils::get_hp_max(expanded["base_physical"].as_int()); }

}  // namespace

// Only the test soldiers get enemy looks; the other three lists are registered as they are.
void init_data() {
  register_rows(SoldierConstant::SOLDIER_LIST());
  register_rows(WildSoldierConstants::SOLDIER_LIST());
  register_rows(RegularSoldierConstants::SOLDIER_LIST());
  register_with_enemy_skins(TestSoldierConstants::SOLDIER_LIST());
}

std::optional<Dictionary> get_data(const String& uid) { return BaseUtils::get_soldier_data(uid); }

std::optional<Dictionary> transform_data(const Dictionary& unit_json) { return BaseUtils::transform_data(unit_json); }

// The defaults are filled in after expansion, on the expanded record. A record that cannot be
// expanded gives nothing.
std::optional<Dictionary> get_simple_values(const Dictionary& unit_json) {
  std::optional<Dictionary> expanded = transform_data(unit_json);
  if (expanded) UnitUtils::handle_defalut_props(*expanded);
  return expanded;
}

// An unknown uid and a kind without upgrades both give an empty array, so callers can search the
// result without a check.
Array get_upgrade_list(const String& soldier_uid) {
  const std::optional<Dictionary> row = get_data(soldier_uid);
  if (!row) return Array();
  const Variant& upgrade_list = (*row)["upgrade_list"];
  return upgrade_list.is_array() ? upgrade_list.as_array() : Array();
}

// Nothing means the table has no cost for this star, which get_is_allow_upgrade treats as no
// upgrade.
std::optional<int64_t> get_upgrade_need_exp(int64_t star) {
  const Variant need = SoldierValueConstants::UPGRADE_NEED_EXP_DIC().get(star);
  if (!need.is_int()) return std::nullopt;
  return need.as_int();
}

// Needs a target to upgrade to, a cost for the star, and at least that much experience; an exact
// match is enough. A missing star counts as 1 and missing experience as 0.
bool get_is_allow_upgrade(const Dictionary& expanded) {
  const Variant& upgrade_list = expanded["upgrade_list"];
  if (!upgrade_list.is_array() || upgrade_list.as_array().is_empty()) return false;
  const std::optional<int64_t> need = get_upgrade_need_exp(expanded.get("star", 1).as_int());
  return need && expanded.get("other_base_exps", 0).as_int() >= *need;
}

bool get_is_allow_upgrade_by_json(const Dictionary& unit_json) {
  const std::optional<Dictionary> expanded = get_simple_values(unit_json);
  return expanded && get_is_allow_upgrade(*expanded);
}

int64_t get_allow_upgrade_soldier_count(const Array& unit_jsons) {
  int64_t count = 0;
  for (const Variant& unit : unit_jsons) count += get_is_allow_upgrade_by_json(unit.as_dictionary()) ? 1 : 0;
  return count;
}

// Reads `team_index` from the raw record and keeps the order of the units given, so the result
// need not be sorted by index.
Array get_allow_upgrade_team_data_index_list(const Array& unit_jsons) {
  Array indices;
  for (const Variant& unit : unit_jsons) {
    const Dictionary record = unit.as_dictionary();
    if (get_is_allow_upgrade_by_json(record)) indices.append(record["team_index"]);
  }
  return indices;
}

bool get_is_has_upgrade_unit(const Array& unit_jsons) {
  // Checked on every arrival over the whole team: many soldiers are alike.
  RecordMemo<bool> allowed;
  for (const Variant& unit : unit_jsons) {
    const Dictionary record = unit.as_dictionary();
    if (allowed.get(record, [&record] { return get_is_allow_upgrade_by_json(record); })) return true;
  }
  return false;
}

// Every check comes before the first write, so a refused upgrade leaves the record as it was. The
// old state is expanded before the uid changes, since the old maximum health and star cannot be
// read from the record afterwards.
bool soldier_upgrade(Dictionary soldier_json, const String& upgrade_soldier_uid) {
  const String soldier_uid = std::as_const(soldier_json)["soldier_uid"].as_string();
  const std::optional<Dictionary> before = get_simple_values(soldier_json);
  // The target must be listed by the current kind and also have a row of its own; being listed
  // alone is not enough.
  if (!before || !get_is_allow_upgrade(*before) || !get_upgrade_list(soldier_uid).has(Variant(upgrade_soldier_uid)) ||
      !get_data(upgrade_soldier_uid)) {
    engine::print_error("士兵不满足升级条件, soldier_uid = ", soldier_uid, ", 目标 = ", upgrade_soldier_uid);
    return false;
  }
  soldier_json["soldier_uid"] = upgrade_soldier_uid;
  // The target is registered, so the record expands again.
  const Dictionary after = *get_simple_values(soldier_json);
  const Variant hp = std::as_const(soldier_json)["hp"];
  // A missing or negative `hp` is left untouched and not scaled.
  if (hp.is_number() && hp.as_float() >= 0) {
    // Health keeps its share of the maximum: 33 of 100 becomes 49.5 of 150 and is stored as 49.
    const double carried =
        hp.as_float() * static_cast<double>(hp_max_of(after)) / static_cast<double>(hp_max_of(*before));
    soldier_json["hp"] = static_cast<int64_t>(carried);
  }
  // The cost is that of the star before the upgrade. Experience beyond it is kept: 120 with a cost
  // of 100 leaves 20.
  const int64_t need = *get_upgrade_need_exp((*before)["star"].as_int());
  soldier_json["other_base_exps"] = (*before)["other_base_exps"].as_int() - need;
  return true;
}

// Nothing covers both an unknown uid and a row without the field, so callers cannot tell the two
// apart.
std::optional<UnitConstant::GENDER_ENUM::Value> get_gender(const String& soldier_uid) {
  const std::optional<Dictionary> row = get_data(soldier_uid);
  if (!row || !row->has("gender")) return std::nullopt;
  return static_cast<UnitConstant::GENDER_ENUM::Value>((*row)["gender"].as_int());
}

}  // namespace sandtable::SoldierUnits
