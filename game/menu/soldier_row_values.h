#pragma once

#include <vector>

#include "engine/core/variant.h"
#include "game/unit/unit_attribute_values_utils.h"

namespace sandtable {

// The values of the soldier rows a team list showed, by the record each row was built from.
// A list is rebuilt after every change in the team menu while most rows keep their records, and
// a soldier's values follow from its record and the fixed catalogues alone. Rows only read them.
class SoldierRowValues {
 public:
  // The values `instance_by_json` gives for this soldier record, worked out once per record
  // content. The record gets its default look first, as a fresh build would give it.
  UnitAttributeValuesUtils::ValuesPtr of(const engine::Dictionary& record);
  // Forgets the records not asked for since the last rebuild, so the table stays one list long.
  void end_rebuild();

 private:
  struct Entry {
    engine::Dictionary record;
    UnitAttributeValuesUtils::ValuesPtr values;
    bool asked = true;
  };
  std::vector<Entry> entries_;
};

}  // namespace sandtable
