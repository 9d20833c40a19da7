#pragma once

#include <cstdint>

#include "engine/core/variant.h"

namespace sandtable {

// Soldiers bought by kind: soldier uid → {`soldier_uid`, `count`, `skin`}, in the order the
// kinds entered. The `skin` is the look the kind's row keeps however often a list is rebuilt,
// drawn once when the kind enters. The table holds its dictionary by reference, so a screen,
// its panel and a level's cached group can share one.
class SoldierKindTable {
 public:
  SoldierKindTable() = default;
  explicit SoldierKindTable(engine::Dictionary table) : table_(std::move(table)) {}

  const engine::Dictionary& get_json() const { return table_; }
  // 0 for a kind that is not in the table.
  int64_t get_count(const engine::String& soldier_uid) const;
  // A kind new to the table enters with its look.
  void add_soldier(const engine::String& soldier_uid, int64_t count);

  // For each kind in order, as many soldier records as its count: full hit points, control
  // group and team 1; the first of each kind carries a copy of the skin's entries, and the
  // others get their looks when a battle builds them.
  engine::Array to_unit_records() const;

 private:
  engine::Dictionary table_;
};

}  // namespace sandtable
