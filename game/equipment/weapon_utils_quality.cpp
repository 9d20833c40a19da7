/*
 * Settles the quality grade of an item and applies it. The grade comes from the record or its row,
 * scales the fields listed for the item's kind by that grade's multiplier and gives the item its
 * display name. The amount added is stored next to each scaled field, where the description text
 * picks it up. Trophy grades are drawn by running through a table of weights.
 */
#include <cmath>
#include <span>
#include <string>
#include <utility>

#include "game/equipment/weapon_utils.h"
#include "game/equipment/weapon_utils_steps.h"
#include "game/state/common_utils.h"

namespace sandtable {

using engine::Dictionary;
using engine::String;
using engine::Variant;
using Quality = WeaponConstant::EQUIPMENT_QUALITY_ENUM::Value;

namespace {

// Other code uses the grade as an index into multipliers and name lists, so the range check keeps
// those reads in bounds. A float such as 2.0 is not accepted.
bool is_grade(const Variant& quality) {
  return quality.is_int() && quality.as_int() >= 0 && quality.as_int() < WeaponConstant::QUALITY_COUNT;
}

Quality grade_or_common(const Variant& quality) {
  return is_grade(quality) ? static_cast<Quality>(quality.as_int()) : WeaponConstant::EQUIPMENT_QUALITY_ENUM::COMMON;
}

// The result is a view into the constant table. A kind without quality fields gives an empty span,
// so apply_quality scales nothing and only sets the names.
std::span<const WeaponConstant::QualityPlusAttribute> quality_plus_attributes(std::string_view prefix) {
  for (const auto& kind : WeaponConstant::EQUIPMENT_QUALITY_PLUS_ATTRIBUTE_DIC) {
    if (kind.prefix == prefix) return kind.fields;
  }
  return {};
}

// value × (multiplier − 1): a whole value stays whole under a whole multiplier.
Variant quality_plus(const Variant& value, double multiplier) {
  // The integer 40 with multiplier 2 gives the integer 40; with 1.5 it gives the float 20.0, and
  // the sum in add becomes a float too.
  if (value.is_int() && multiplier == std::floor(multiplier)) {
    return value.as_int() * (static_cast<int64_t>(multiplier) - 1);
  }
  return value.as_float() * (multiplier - 1);
}

Variant add(const Variant& value, const Variant& plus) {
  if (value.is_int() && plus.is_int()) return value.as_int() + plus.as_int();
  return value.as_float() + plus.as_float();
}

}  // namespace

namespace weapon_utils_steps {

Quality effective_quality(const Dictionary& record, const Dictionary* row) {
  const Variant& own = record["quality"];
  // A grade set on the record ends the search even when it is invalid: a record with -1 and a row
  // with 2 gives COMMON, not 2.
  if (!own.is_nil()) return grade_or_common(own);
  if (row && !(*row)["quality"].is_nil()) return grade_or_common((*row)["quality"]);
  return WeaponConstant::EQUIPMENT_QUALITY_ENUM::COMMON;
}

// Must run once per resolved record, because it reads and overwrites the same fields. At
// multiplier 1.5 a value of 40 becomes 60 with a bonus of 20; a second run would make it 90 with a
// bonus of 30.
void apply_quality(std::string_view prefix, Quality quality, Dictionary& resolved) {
  for (const WeaponConstant::QualityPlusAttribute& attribute : quality_plus_attributes(prefix)) {
    const Variant& stored = std::as_const(resolved)[attribute.field];
    // A missing or non-numeric field counts as 0, and both the field and its bonus are then
    // written. The value is copied first, so the write below cannot change it.
    const Variant value = stored.is_number() ? stored : Variant(0);
    const Variant plus = quality_plus(value, (*attribute.multipliers)[quality]);
    resolved[attribute.field] = add(value, plus);
    resolved[String(attribute.field).append(WeaponConstant::ATTRIBUTE_PLUS_FIELD_SUFFIX)] = plus;
  }
  const auto& names = prefix == WeaponConstant::UID_PREFIX_HORSE ? WeaponConstant::HORSE_QUALITY_NAME_LIST
                                                                  : WeaponConstant::EQUIPMENT_QUALITY_NAME_LIST;
  const String quality_name(names[quality]);
  resolved["quality_name"] = quality_name;
  // Needs zh_name in resolved by now. The result has the form "(grade)name", without a space.
  resolved["special_name"] = "(" + quality_name + ")" + resolved.get("zh_name").as_string();
}

}  // namespace weapon_utils_steps

namespace WeaponUtils {

// The table's keys are the grades as decimal text, so 2 is looked up as "2". A grade without a
// colour gives an empty result.
std::optional<engine::Color> get_quality_color(int64_t quality) {
  const Variant color = WeaponConstant::EQUIPMENT_QUALITY_COLOR_DIC().get(std::to_string(quality));
  if (!color.is_color()) return std::nullopt;
  return color.as_color();
}

Quality random_quality() { return get_trophy_quality_by_draw(CommonUtils::random_num(1, 1000)); }

// The first entry whose running sum reaches the draw wins. With weights 600, 300 and 100, a draw
// of 600 takes the first entry, 601 the second and 901 the third. The order of the table does not
// change the odds, only which draws belong to which grade. A draw above the total falls through to
// LEGEND.
Quality get_trophy_quality_by_draw(int64_t draw) {
  int64_t running_sum = 0;
  for (const WeaponConstant::TrophyQualityWeight& entry : WeaponConstant::TROPHY_QUALITY_CONFIG_DIC) {
    running_sum += entry.weight;
    if (running_sum >= draw) return entry.quality;
  }
  return WeaponConstant::EQUIPMENT_QUALITY_ENUM::LEGEND;
}

}  // namespace WeaponUtils

}  // namespace sandtable
