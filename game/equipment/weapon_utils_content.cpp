/*
 * Turns a resolved equipment record into the text of its description. Each field that is not
 * excluded gets a detail entry, which decides its name, unit, number format and rank, and becomes
 * one line together with the bonus stored beside it. The lines are split into a common and a
 * special group, ranked separately and joined into two strings that are meant to be drawn over the
 * same area. A separate lookup gives the Chinese label of an equipment kind from its uid prefix.
 */
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "game/equipment/weapon_utils.h"
#include "game/state/sort_utils.h"

namespace sandtable::WeaponUtils {

using engine::Array;
using engine::Dictionary;
using engine::String;
using engine::Variant;
using namespace WeaponConstant;

namespace {

// Six decimals at most, trailing zeros and a trailing point dropped: 38.5, 2, 0.333333.
String format_number(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.6f", value);
  String text(buffer);
  // "%.6f" writes a decimal point for every finite number, so the stripping stops there at the
  // latest and zeros of the whole part survive: "100.000000" becomes "100." and then "100".
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

String format_value(const Variant& value) {
  if (value.is_float()) return format_number(value.as_float());
  return value.as_string();
}

Variant percent_of(const Variant& value) {
  if (value.is_int()) return value.as_int() * 100;
  return value.as_float() * 100;
}

// Used for the value and for its bonus, so both are written in the same form. ENUM does not print
// the value but uses it as the key into enum_dic and prints the name found there. A c_type without
// a case of its own is printed as a plain value.
String written_value(const Variant& value, const Dictionary& entry) {
  switch (entry.get("c_type").as_int()) {
    case COMPUTE_TYPE_ENUM::PERCENT:
      return format_value(percent_of(value));
    case COMPUTE_TYPE_ENUM::ENUM:
      return entry.get("enum_dic").as_dictionary().get(value).as_dictionary().get("name").as_string();
    case COMPUTE_TYPE_ENUM::NONE:
      return String();
    default:
      return format_value(value);
  }
}

bool ends_with(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// A key is dropped when it equals an excluded name or ends with an excluded suffix; a name that
// merely contains such a suffix in the middle stays.
bool is_listed(std::string_view key) {
  if (std::find(EQUIPMENT_DETAIL_EXCLUDE_FIELD_LIST.begin(), EQUIPMENT_DETAIL_EXCLUDE_FIELD_LIST.end(), key) !=
      EQUIPMENT_DETAIL_EXCLUDE_FIELD_LIST.end()) {
    return false;
  }
  return std::none_of(EQUIPMENT_DETAIL_EXCLUDE_FIELD_SUFFIX_LIST.begin(),
                      EQUIPMENT_DETAIL_EXCLUDE_FIELD_SUFFIX_LIST.end(),
                      [key](std::string_view suffix) { return ends_with(key, suffix); });
}

// A key without an entry shows under its own name.
Dictionary detail_entry(const String& key) {
  const Variant entry = EQUIPMENT_DETAIL_DICTIONARY().get(key);
  if (entry.is_dictionary()) return entry.as_dictionary();
  return Dictionary{{"name", key}, {"unit", ""}, {"c_type", COMPUTE_TYPE_ENUM::NORMAL}, {"s_priority", 0}};
}

// With PERCENT, the unit "%", the value 0.25 and a bonus of 0.05, an entry named "Block" gives
// "Block: 25% (+5%)". The entry's prefix stands before the value but is not repeated before the
// bonus.
String attribute_line(const Variant& value, const Variant& plus, const Dictionary& entry) {
  String line = entry.get("name").as_string();
  const String unit = entry.get("unit").as_string();
  if (entry.get("c_type").as_int() != COMPUTE_TYPE_ENUM::NONE) {
    line += ": " + entry.get("prefix").as_string() + written_value(value, entry) + unit;
  }
  // A grade with multiplier 1 stores a bonus of 0, and then the brackets are left out. A missing
  // bonus is no number and is skipped the same way. A negative bonus brings its own minus sign, so
  // only the plus is added by hand.
  if (plus.is_number() && plus.as_float() != 0.0) {
    line += " (";
    if (plus.as_float() > 0.0) line += "+";
    line += written_value(plus, entry) + unit + ")";
  }
  return line;
}

// Highest rank first; lines of equal rank keep the record's key order.
Array ranked_texts(Array lines) {
  lines.sort_custom(SortUtils::sort_by_spriority);
  Array texts;
  for (const Variant& line : lines) texts.append(line.as_dictionary().get("text"));
  return texts;
}

}  // namespace

// Expects a record that apply_quality has already worked on, since the bonuses are looked up in
// the same dictionary under the field's key plus a suffix.
Dictionary get_equipment_content(const Dictionary& resolved) {
  Array common_lines;
  Array special_lines;
  for (const engine::DictionaryEntry& field : resolved) {
    const String& key = field.key.string_ref();
    if (!is_listed(key)) continue;
    const Dictionary entry = detail_entry(key);
    const Variant plus = resolved.get(key + String(ATTRIBUTE_PLUS_FIELD_SUFFIX));
    const Dictionary line{{"text", attribute_line(field.value, plus, entry)},
                          {"s_priority", entry.get("s_priority")}};
    (is_special_attr(key) ? special_lines : common_lines).append(line);
  }

  String content;
  for (const Variant& text : ranked_texts(common_lines)) {
    if (!content.empty()) content += "\n";
    content += text.as_string();
  }
  // The special block is drawn beneath the common lines: one empty line each keeps its room.
  String special_content;
  for (const Variant& text : ranked_texts(special_lines)) {
    // Two common lines A and B with one special line S give the content "A\nB\n" and the special
    // content "S\n".
    special_content += text.as_string() + "\n";
    content += "\n";
  }
  return Dictionary{{"content", content}, {"special_content", special_content}};
}

bool is_special_attr(std::string_view key) {
  return std::find(WEAPON_SPECIAL_ATTR_LIST.begin(), WEAPON_SPECIAL_ATTR_LIST.end(), key) !=
         WEAPON_SPECIAL_ATTR_LIST.end();
}

// The table is built once and keyed by the prefix constants that also key the weapon classes. A
// new weapon kind needs a label here besides its row there.
String get_equipment_type_zh_name(std::string_view uid) {
  static const Dictionary labels{
      {UID_PREFIX_ARMOUR, "盔甲"},         {UID_PREFIX_HELMET, "头盔"},
      {UID_PREFIX_OH_SWORD, "武器-单手剑"}, {UID_PREFIX_OH_AXE, "武器-单手斧"},
      {UID_PREFIX_SHIELD, "武器-盾牌"},     {UID_PREFIX_H_SHIELD, "武器-巨盾"},
      {UID_PREFIX_SHOES, "鞋子"},          {UID_PREFIX_TH_BOW, "武器-弓箭"},
      {UID_PREFIX_OH_LANCE, "武器-骑枪"},   {UID_PREFIX_HORSE, "马匹"},
      {UID_PREFIX_OH_FIRELOCK, "武器-单手火枪"}, {UID_PREFIX_OH_POLE, "武器-单手长矛"},
      {UID_PREFIX_TH_POLE, "武器-双手长矛"}, {UID_PREFIX_TH_CROSSBOW, "武器-弩"},
      {UID_PREFIX_TH_SWORD, "武器-双手剑"}, {UID_PREFIX_TH_AXE, "武器-双手斧"},
      {UID_PREFIX_OH_THROW, "武器-投掷武器"}, {UID_PREFIX_FOOD, "食物"},
      {UID_PREFIX_TREASURE, "宝物"},       {UID_PREFIX_MEDICINE, "药物"},
  };
  return labels.get(get_name_prefix(uid)).as_string();
}

}  // namespace sandtable::WeaponUtils
