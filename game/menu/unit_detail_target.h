#pragma once

#include "game/unit/unit_attribute_values_utils.h"

namespace sandtable {

// Where a team list shows the unit of the row selected: the team menu's unit preview.
class UnitDetailTarget {
 public:
  virtual ~UnitDetailTarget() = default;
  // No values empties the preview; an hp percent of -1 lets the preview compute the unit's own.
  virtual void refresh_character_detail(UnitAttributeValuesUtils::ValuesPtr values, int64_t hp_percent,
                                        int64_t count) = 0;
};

}  // namespace sandtable
