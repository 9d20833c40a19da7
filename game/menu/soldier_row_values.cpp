#include "game/menu/soldier_row_values.h"

#include <algorithm>

namespace sandtable {

template <typename Key, typename Value, typename Compute>
const Value& SoldierRowValues::find_or_add(std::vector<Kept<Key, Value>>& table, const Key& key, Compute compute) {
  const auto known = std::find_if(table.begin(), table.end(), [&key](const auto& kept) { return kept.key == key; });
  if (known != table.end()) {
    known->asked = true;
    return known->value;
  }
  Value value = compute();
  // A copy as key, taken after computing: the list's records are shared, and written (their
  // looks) by the computation and by the menu after the rows are built.
  table.push_back({key.duplicate(true), std::move(value)});
  return table.back().value;
}

template <typename Key, typename Value>
void SoldierRowValues::forget_unasked(std::vector<Kept<Key, Value>>& table) {
  std::erase_if(table, [](const auto& kept) { return !kept.asked; });
  for (auto& kept : table) kept.asked = false;
}

UnitAttributeValuesUtils::ValuesPtr SoldierRowValues::of(const engine::Dictionary& record) {
  UnitAttributeValuesUtils::_handle_defalut_skin(record);
  return find_or_add(values_, record, [&record] { return UnitAttributeValuesUtils::instance_by_json(record); });
}

SoldierKindSummary SoldierRowValues::summary_of(const engine::Array& records) {
  SoldierKindSummary summary = find_or_add(summaries_, records, [&records] { return SoldierKindSummary::of(records); });
  // The row hands its list on to the upgrade page: its own copy.
  summary.upgradable_team_indexes = summary.upgradable_team_indexes.duplicate();
  return summary;
}

void SoldierRowValues::end_rebuild() {
  forget_unasked(values_);
  forget_unasked(summaries_);
}

}  // namespace sandtable
