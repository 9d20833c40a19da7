/*
 * Orders records by one field or by a computed score. The descending comparators ask whether the
 * second value is less than the first; only sort_by_shortcut_asc asks the other way round. The
 * comparison is strict, so equal records answer false both ways, as a sort comparator must.
 */
#include "game/state/sort_utils.h"

#include <cstdint>

#include "game/state/global_army_data.h"
#include "game/state/unit_constant.h"

namespace sandtable::SortUtils {

namespace {

engine::Variant field(const engine::Variant& record, const char* key) { return record.as_dictionary().get(key); }

bool greater_field(const engine::Variant& first, const engine::Variant& second, const char* key) {
  return field(second, key) < field(first, key);
}

// A soldier row's star is not read from the row but looked up in soldier_dic by its soldier_uid. A
// leader, a plain hero and a three-star soldier score 1001, 1000 and 3, an order that holds while
// stars stay below 1000.
int64_t team_row_score(const engine::Variant& row) {
  constexpr int64_t kHeroScore = 1000;
  if (field(row, "unit_type").as_int() == UnitConstant::UNIT_TYPE_ENUM::HERO) {
    return kHeroScore + (field(row, "is_leader").as_bool() ? 1 : 0);
  }
  const engine::Variant kind = GlobalArmyData::instance().soldier_dic.get(field(row, "soldier_uid"));
  return field(kind, "star").as_int();
}

}  // namespace

bool sort_by_spriority(const engine::Variant& first, const engine::Variant& second) {
  return greater_field(first, second, "s_priority");
}

bool save_time_sort_desc(const engine::Variant& first, const engine::Variant& second) {
  return field(second, "save_time").as_string() < field(first, "save_time").as_string();
}

bool sort_by_int_desc(const engine::Variant& first, const engine::Variant& second) { return second < first; }

bool sort_by_unit_detail_type(const engine::Variant& first, const engine::Variant& second) {
  return greater_field(first, second, "unit_detail_type");
}

bool sort_by_weapon_dic_price_desc(const engine::Variant& first, const engine::Variant& second) {
  return field(field(second, "weapon_dic"), "price") < field(field(first, "weapon_dic"), "price");
}

bool sort_team_data_format(const engine::Variant& first, const engine::Variant& second) {
  return team_row_score(second) < team_row_score(first);
}

bool sort_by_shortcut_asc(const engine::Variant& first, const engine::Variant& second) {
  return field(first, "shortcut") < field(second, "shortcut");
}

}  // namespace sandtable::SortUtils
