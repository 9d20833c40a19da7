#include "game/menu/soldier_row_values.h"

#include <algorithm>

namespace sandtable {

UnitAttributeValuesUtils::ValuesPtr SoldierRowValues::of(const engine::Dictionary& record) {
  UnitAttributeValuesUtils::_handle_defalut_skin(record);
  const auto known =
      std::find_if(entries_.begin(), entries_.end(), [&record](const Entry& entry) { return entry.record == record; });
  if (known != entries_.end()) {
    known->asked = true;
    return known->values;
  }
  // A copy as key: the list's records are shared and written after the rows are built.
  entries_.push_back({record.duplicate(true), UnitAttributeValuesUtils::instance_by_json(record)});
  return entries_.back().values;
}

void SoldierRowValues::end_rebuild() {
  std::erase_if(entries_, [](const Entry& entry) { return !entry.asked; });
  for (Entry& entry : entries_) entry.asked = false;
}

}  // namespace sandtable
