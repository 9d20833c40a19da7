#pragma once

#include <vector>

#include "engine/core/variant.h"
#include "game/menu/soldier_kind_summary.h"
#include "game/unit/unit_attribute_values_utils.h"

namespace sandtable {

// What the soldier rows of a team list showed, by the records each row was built from. A list
// is rebuilt after every change in the team menu while most rows keep their records, and a
// soldier row follows from its records and the fixed catalogues alone. Rows only read values.
class SoldierRowValues {
 public:
  // The values `instance_by_json` gives for this soldier record, worked out once per record
  // content. The record gets its default look first, as a fresh build would give it.
  UnitAttributeValuesUtils::ValuesPtr of(const engine::Dictionary& record);
  // `SoldierKindSummary::of` these records, worked out once per content of the list.
  SoldierKindSummary summary_of(const engine::Array& records);
  // Forgets what the rebuild since the last call did not ask for, so the tables stay one list long.
  void end_rebuild();

 private:
  template <typename Key, typename Value>
  struct Kept {
    Key key;
    Value value;
    bool asked = true;
  };
  template <typename Key, typename Value, typename Compute>
  static const Value& find_or_add(std::vector<Kept<Key, Value>>& table, const Key& key, Compute compute);
  template <typename Key, typename Value>
  static void forget_unasked(std::vector<Kept<Key, Value>>& table);

  std::vector<Kept<engine::Dictionary, UnitAttributeValuesUtils::ValuesPtr>> values_;
  std::vector<Kept<engine::Array, SoldierKindSummary>> summaries_;
};

}  // namespace sandtable
