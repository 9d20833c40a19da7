/*
 * Judges dictionaries read from files by the types of their containers and the ranges of their
 * numbers, and answers with the first reason to refuse, or an empty text. The whole-file checks
 * settle the container types first, because the steps after them convert values without asking
 * again. They then walk down through teams, units, goods and shops to field_refusal, which asks
 * is_within, which takes its range from kBounds. Each step of a chain runs only while the reason
 * is still empty, so a later problem never replaces an earlier one. Nothing here changes the
 * record.
 */
#include "game/state/save_record_checks.h"

#include <array>
#include <cmath>
#include <utility>

#include "game/state/unit_constant.h"
#include "game/state/unit_record_fields.h"
#include "game/state/world_map_size.h"

namespace sandtable::SaveRecordChecks {

namespace {

using engine::Array;
using engine::Dictionary;
using engine::Variant;

// The game starts the campaign at level 35 and opens one more per win; its richest enemy
// group there is some 24,000 soldiers at level 1000. Money, counts and attributes stay far
// below these in any game played; every sum and product of them fits in 64 bits.
constexpr std::pair<Quantity, Bound> kBounds[] = {
    {Quantity::MONEY, {0, 1e12, true}},
    {Quantity::CAMPAIGN_LEVEL, {1, 1000, true}},
    {Quantity::GOODS_COUNT, {0, 1e6, true}},
    {Quantity::GROUP_SOLDIERS, {0, 1e5, true}},
    {Quantity::TALLY, {0, 1e12, true}},
    {Quantity::UNIT_VALUE, {-1e6, 1e6, false}},
    {Quantity::EXPERIENCE, {-1e12, 1e12, false}},
    {Quantity::MAP_X, {0, WorldMapSize::MAP_WIDTH, false}},
    {Quantity::MAP_Y, {0, WorldMapSize::MAP_HEIGHT, false}},
};

// The containers a sandbox save hands over, and the type each must have.
struct TypedKey {
  const char* name;
  Variant::Type type;
};

// Read with required set: a sandbox save lacking one of these keys is refused as a whole. The
// order decides which problem is reported first.
constexpr std::array<TypedKey, 7> kSaveStateKeys{{
    {"team_data", Variant::Type::ARRAY},
    {"idle_team_data", Variant::Type::ARRAY},
    {"my_goods_list", Variant::Type::ARRAY},
    {"player_data", Variant::Type::DICTIONARY},
    {"army_data", Variant::Type::DICTIONARY},
    {"hero_data_dic", Variant::Type::DICTIONARY},
    {"castle_data", Variant::Type::DICTIONARY},
}};

// Read with required unset: an absent key passes, but a key that is present must have this type. A
// level_max stored as 35.0 is therefore refused before its range is looked at.
constexpr std::array<TypedKey, 6> kCampaignKeys{{
    {"level_max", Variant::Type::INT},
    {"cm_hero_list", Variant::Type::ARRAY},
    {"team_data", Variant::Type::ARRAY},
    {"my_goods_list", Variant::Type::ARRAY},
    {"cm_level_data", Variant::Type::DICTIONARY},
    {"player_data", Variant::Type::DICTIONARY},
}};

// The number fields of a unit record (hero or soldier) that the game computes with.
const std::vector<std::pair<std::string_view, Quantity>>& unit_number_fields() {
  // Built once, on the first call, then shared. The table holds views of the names, not copies, so
  // the name lists it draws on must live as long as the program.
  static const std::vector<std::pair<std::string_view, Quantity>> fields = [] {
    std::vector<std::pair<std::string_view, Quantity>> table{
        {"other_base_exps", Quantity::EXPERIENCE},
        {"money_spend", Quantity::MONEY},
    };
    for (std::string_view name : {"other_level", "base_strength", "base_agile", "base_physical", "base_intellect",
                                  "base_charm", "strength", "agile", "physical", "intellect", "charm", "star",
                                  "unallocated_attribute_point", "hp"}) {
      table.emplace_back(name, Quantity::UNIT_VALUE);
    }
    for (std::string_view skill : UnitRecordFields::SKILL_FIELD_NAMES) table.emplace_back(skill, Quantity::UNIT_VALUE);
    for (std::string_view practise : UnitRecordFields::PRACTISE_FIELD_NAMES) {
      table.emplace_back(practise, Quantity::UNIT_VALUE);
    }
    return table;
  }();
  return fields;
}

// The views are read before the call returns, so a temporary such as the result of to_string() may
// be passed as a part.
std::string concat(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (std::string_view part : parts) text += part;
  return text;
}

// `required` picks both the rule and the wording. An absent optional key passes at once; an absent
// required one falls through to the type comparison and fails there, which is why that message
// speaks of a missing key or a wrong type together.
std::string type_refusal(const Dictionary& record, const TypedKey& key, bool required, std::string_view what) {
  if (!required && !record.has(key.name)) return {};
  if (record.get(key.name).type() == key.type) return {};
  return concat({what, required ? " 缺少 " : " 的 ", key.name, required ? " 或类型不符" : " 类型不符"});
}

std::string level_data_refusal(const Dictionary& cm_level_data) {
  for (const engine::DictionaryEntry& level : cm_level_data) {
    // The key itself is the level number and must be an integer from 1 to 1000, so 1001 and the
    // text "3" are both refused.
    if (!is_within(Quantity::CAMPAIGN_LEVEL, level.key)) return "战役存档的关卡编号无效: " + level.key.to_string();
    if (!level.value.is_dictionary()) return "战役存档第 " + level.key.to_string() + " 关的记录不是字典";
    const Dictionary record = level.value.as_dictionary();
    const std::string what = "战役存档第 " + level.key.to_string() + " 关";
    std::string refusal = field_refusal(record, "win_count", Quantity::TALLY, what);
    // The battle record and the enemy group are optional: a value that is no dictionary is passed
    // over, while the level entry around them must be one.
    const Variant best = record.get("best_battle_record");
    if (refusal.empty() && best.is_dictionary()) {
      refusal = field_refusal(best.as_dictionary(), "m_die_count", Quantity::TALLY, what);
      if (refusal.empty()) refusal = field_refusal(best.as_dictionary(), "e_die_count", Quantity::TALLY, what);
    }
    const Variant group = record.get("enemy_team_temp_json");
    if (refusal.empty() && group.is_dictionary()) refusal = soldier_kind_table_refusal(group.as_dictionary(), what);
    if (!refusal.empty()) return refusal;
  }
  return {};
}

// A shop of a castle record: its money and its goods.
std::string castle_refusal(const Dictionary& castle) {
  for (const engine::DictionaryEntry& shop : castle) {
    // Only a dictionary can carry money and goods, so an entry of another type is passed over and
    // does not refuse the castle.
    if (!shop.value.is_dictionary()) continue;
    const Dictionary record = shop.value.as_dictionary();
    const std::string what = "存档的商店 " + shop.key.to_string();
    std::string refusal = field_refusal(record, "money", Quantity::MONEY, what);
    if (refusal.empty() && record.get("goods_list").is_array()) {
      refusal = goods_list_refusal(record.get("goods_list").as_array(), what);
    }
    if (!refusal.empty()) return refusal;
  }
  return {};
}

}  // namespace

// The row is bound by reference, so the result points into kBounds and stays valid for the whole
// run.
const Bound& bound_of(Quantity quantity) {
  for (const auto& [kind, bound] : kBounds) {
    if (kind == quantity) return bound;
  }
  // Reached only by a quantity without a row, which would then get the MONEY range. Each Quantity
  // has a row now; a new one needs its own.
  return kBounds[0].second;
}

bool is_within(Quantity quantity, const Variant& value) {
  const Bound& bound = bound_of(quantity);
  // A whole quantity takes integers only, so money of 5.0 is refused; the others take integers and
  // fractions alike. The type is settled before the conversion below.
  if (bound.whole ? !value.is_int() : !value.is_number()) return false;
  // The bounds are small enough for a double to hold exactly: money of 1,000,000,000,000 passes
  // and one more is refused. A huge integer may round here, but it stays far outside the range.
  const double number = value.as_float();
  // NaN fails both comparisons.
  return number >= bound.min && number <= bound.max;
}

// An absent field passes, so callers can ask for fields that only some records have. A count of -1
// in the goods list gives "存档的 my_goods_list 的 count 超出范围: -1".
std::string field_refusal(const Dictionary& record, std::string_view key, Quantity quantity, std::string_view what) {
  if (!record.has(key) || is_within(quantity, record.get(key))) return {};
  return concat({what, " 的 ", key, " 超出范围: ", record.get(key).to_string()});
}

// Shared by the player's record in both kinds of file and by each army of a sandbox save. Both
// ends of a range count as inside, so a position_x equal to MAP_WIDTH passes.
std::string team_record_refusal(const Dictionary& team_record, std::string_view what) {
  std::string refusal = field_refusal(team_record, "money", Quantity::MONEY, what);
  if (refusal.empty()) refusal = field_refusal(team_record, "position_x", Quantity::MAP_X, what);
  if (refusal.empty()) refusal = field_refusal(team_record, "position_y", Quantity::MAP_Y, what);
  if (refusal.empty() && team_record.get("team_data").is_array()) {
    refusal = unit_list_refusal(team_record.get("team_data").as_array(), what);
  }
  if (refusal.empty() && team_record.get("goods_list").is_array()) {
    refusal = goods_list_refusal(team_record.get("goods_list").as_array(), what);
  }
  return refusal;
}

std::string unit_record_refusal(const Dictionary& unit, std::string_view what) {
  // Heroes and soldiers go through the same table; a field that a record lacks is passed over by
  // field_refusal.
  for (const auto& [key, quantity] : unit_number_fields()) {
    std::string refusal = field_refusal(unit, key, quantity, what);
    if (!refusal.empty()) return refusal;
  }
  return {};
}

std::string unit_list_refusal(const Array& units, std::string_view what) {
  for (const Variant& unit : units) {
    // An element that is no dictionary has no fields to check and does not refuse the list.
    if (!unit.is_dictionary()) continue;
    std::string refusal = unit_record_refusal(unit.as_dictionary(), what);
    if (!refusal.empty()) return refusal;
  }
  return {};
}

std::string goods_list_refusal(const Array& goods, std::string_view what) {
  for (const Variant& record : goods) {
    if (!record.is_dictionary()) continue;
    // Each record is held to the limit of 1,000,000 by itself.
    std::string refusal = field_refusal(record.as_dictionary(), "count", Quantity::GOODS_COUNT, what);
    if (!refusal.empty()) return refusal;
  }
  return {};
}

// Checks each kind's count, then the sum, since counts that pass alone can be too many together:
// two kinds of 60,000 are each within 100,000, but their 120,000 is refused.
std::string soldier_kind_table_refusal(const Dictionary& table, std::string_view what) {
  double soldiers = 0;
  for (const engine::DictionaryEntry& kind : table) {
    if (!kind.value.is_dictionary()) continue;
    const Dictionary entry = kind.value.as_dictionary();
    std::string refusal = field_refusal(entry, "count", Quantity::GROUP_SOLDIERS, what);
    if (!refusal.empty()) return refusal;
    // Runs only after the count has passed, so what is added is a whole number from 0 to 100,000,
    // or 0 when the field is absent. The sum thus never meets a NaN or a negative number.
    soldiers += entry.get("count", 0).as_float();
  }
  if (soldiers <= bound_of(Quantity::GROUP_SOLDIERS).max) return {};
  return concat({what, " 的士兵总数超出范围: ", std::to_string(static_cast<int64_t>(soldiers))});
}

std::string sandbox_save_refusal(const Dictionary& record) {
  // Must come before the checks below, which turn these seven values into arrays and dictionaries
  // without testing them.
  for (const TypedKey& key : kSaveStateKeys) {
    std::string refusal = type_refusal(record, key, true, "存档");
    if (!refusal.empty()) return refusal;
  }
  std::string refusal = team_record_refusal(record.get("player_data").as_dictionary(), "存档的 player_data");
  if (refusal.empty()) refusal = unit_list_refusal(record.get("team_data").as_array(), "存档的 team_data");
  if (refusal.empty()) refusal = unit_list_refusal(record.get("idle_team_data").as_array(), "存档的 idle_team_data");
  if (refusal.empty()) refusal = goods_list_refusal(record.get("my_goods_list").as_array(), "存档的 my_goods_list");
  if (refusal.empty()) {
    // The heroes are the values of this dictionary, so they are checked as a list and the keys
    // play no part.
    refusal = unit_list_refusal(record.get("hero_data_dic").as_dictionary().values(), "存档的 hero_data_dic");
  }
  for (const engine::DictionaryEntry& army : record.get("army_data").as_dictionary()) {
    // Tested at the top of the loop so that a reason found before the loop, or in the round
    // before, ends it without being overwritten.
    if (!refusal.empty()) break;
    if (army.value.is_dictionary()) refusal = team_record_refusal(army.value.as_dictionary(), "存档的 army_data");
  }
  for (const engine::DictionaryEntry& castle : record.get("castle_data").as_dictionary()) {
    if (!refusal.empty()) break;
    if (castle.value.is_dictionary()) refusal = castle_refusal(castle.value.as_dictionary());
  }
  return refusal;
}

// Differs from the sandbox check in letting keys be absent. The type loop still comes first, so a
// key that is present has its proper container type when it is converted below.
std::string campaign_file_refusal(const Dictionary& record) {
  for (const TypedKey& key : kCampaignKeys) {
    std::string refusal = type_refusal(record, key, false, "战役存档");
    if (!refusal.empty()) return refusal;
  }
  std::string refusal = field_refusal(record, "level_max", Quantity::CAMPAIGN_LEVEL, "战役存档");
  if (refusal.empty()) refusal = level_data_refusal(record.get("cm_level_data").as_dictionary());
  if (refusal.empty()) refusal = team_record_refusal(record.get("player_data").as_dictionary(), "战役存档的 player_data");
  if (refusal.empty()) refusal = unit_list_refusal(record.get("cm_hero_list").as_array(), "战役存档的 cm_hero_list");
  if (refusal.empty()) refusal = unit_list_refusal(record.get("team_data").as_array(), "战役存档的 team_data");
  if (refusal.empty()) refusal = goods_list_refusal(record.get("my_goods_list").as_array(), "战役存档的 my_goods_list");
  return refusal;
}

bool is_unit_type(const Variant& value) {
  // The integer test comes first, so a fraction or a text never reaches the comparison with the
  // enum.
  return value.is_int() && (value.as_int() == UnitConstant::UNIT_TYPE_ENUM::HERO ||
                            value.as_int() == UnitConstant::UNIT_TYPE_ENUM::SOLDIER);
}

// Each entry needs a text key and a dictionary value. Its shortcut may be null or an integer, its
// unit_type null or one of the two unit types; one bad entry refuses the whole file.
std::string control_group_refusal(const Dictionary& record) {
  for (const engine::DictionaryEntry& entry : record) {
    const Dictionary group = entry.value.as_dictionary();
    const Variant shortcut = group.get("shortcut");
    const Variant unit_type = group.get("unit_type");
    if (!entry.key.is_string() || !entry.value.is_dictionary() || !(shortcut.is_nil() || shortcut.is_int()) ||
        !(unit_type.is_nil() || is_unit_type(unit_type))) {
      return "编队配置无效: " + entry.key.to_string();
    }
  }
  return {};
}

}  // namespace sandtable::SaveRecordChecks
