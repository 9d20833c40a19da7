#pragma once

#include "engine/core/variant.h"

namespace sandtable {

// What a team row shows of one soldier kind's records: their hit points together and which of
// them may be upgraded. Records that differ only in a unit's own state share one computation,
// so a large kind costs about as much as a small one; each record still gets its look, as
// computing its values would give it.
struct SoldierKindSummary {
  double hp = 0;
  double hp_max = 0;
  // The `team_index` of every record that may be upgraded, in record order.
  engine::Array upgradable_team_indexes;

  static SoldierKindSummary of(const engine::Array& records);
};

}  // namespace sandtable
