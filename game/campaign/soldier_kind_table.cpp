/*
 * Keeps the bought soldiers as one dictionary entry per kind and expands them into single unit
 * records on request. add_soldier draws a skin at a kind's first entry, and to_unit_records hands
 * that skin to the first soldier of the kind. Later purchases only change the count.
 */
#include "game/campaign/soldier_kind_table.h"

#include "game/state/unit_constant.h"
#include "game/unit/unit_attribute_values_utils.h"

namespace sandtable {

using engine::Dictionary;
using engine::Variant;

namespace {

constexpr int64_t kSoldier = UnitConstant::UNIT_TYPE_ENUM::SOLDIER;

// A random hair suited to the kind's gender and a random body, from the logic stream.
Dictionary new_skin(const engine::String& soldier_uid) {
  Dictionary skin{{"unit_type", kSoldier}, {"soldier_uid", soldier_uid}};
  UnitAttributeValuesUtils::_handle_defalut_skin(skin);
  return skin;
}

Dictionary soldier_record(const Variant& soldier_uid) {
  return Dictionary{
      {"hp", -1}, {"shortcut_num", 1}, {"team_num", 1}, {"unit_type", kSoldier}, {"soldier_uid", soldier_uid}};
}

}  // namespace

int64_t SoldierKindTable::get_count(const engine::String& soldier_uid) const {
  return table_.get(soldier_uid, Dictionary()).as_dictionary().get("count", 0).as_int();
}

void SoldierKindTable::add_soldier(const engine::String& soldier_uid, int64_t count) {
  // Adding 3 and then 2 gives a count of 5 with one skin drawn, so the second call takes nothing
  // from the random stream.
  if (!table_.has(soldier_uid)) {
    table_[soldier_uid] = Dictionary{{"soldier_uid", soldier_uid}, {"count", 0}, {"skin", new_skin(soldier_uid)}};
  }
  // This is a handle on the stored entry, not a copy, so the write below reaches the table.
  Dictionary entry = table_[soldier_uid].as_dictionary();
  entry["count"] = entry.get("count").as_int() + count;
}

engine::Array SoldierKindTable::to_unit_records() const {
  engine::Array records;
  for (const engine::DictionaryEntry& kind : table_) {
    const Dictionary entry = kind.value.as_dictionary();
    const int64_t count = entry.get("count").as_int();
    for (int64_t index = 0; index < count; ++index) {
      Dictionary record = soldier_record(entry.get("soldier_uid"));
      // The deep copy keeps changes to a record out of the stored skin, and true lets skin entries
      // replace the defaults.
      if (index == 0) record.merge(entry.get("skin").as_dictionary().duplicate(true), true);
      records.append(record);
    }
  }
  return records;
}

}  // namespace sandtable
