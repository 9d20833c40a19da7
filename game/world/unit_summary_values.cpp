/*
 * Gets unit values for team summaries by one of two ways. Heroes, and records with a key outside
 * the plain list, get a full build of their own. A plain soldier gets a copy of its kind's values,
 * built on first need and kept for the whole run, with its own record, leader mark and living
 * status laid over them.
 */
#include "game/world/unit_summary_values.h"

#include <string>
#include <string_view>
#include <unordered_map>

#include "game/state/unit_constant.h"
#include "game/unit/unit_utils.h"

namespace sandtable::UnitSummaryValues {

namespace {

// Keys that leave a soldier's summary values to its kind.
bool is_plain_soldier(const engine::Dictionary& unit_json) {
  // One key outside this list sends the record to the full build. Add a key only if it cannot
  // change what a summary reads, or the kind's values will hide it.
  static constexpr std::string_view kPlainKeys[] = {"hp",      "shortcut_num", "team_num",      "unit_type",
                                                    "soldier_uid", "is_leader",  "living_status", "injury_value",
                                                    "hair",    "body",         "hero_action_status"};
  if (UnitUtils::is_hero(unit_json) || !unit_json.has("soldier_uid")) return false;
  for (const engine::DictionaryEntry& entry : unit_json) {
    if (!entry.key.is_string()) return false;
    const std::string& key = entry.key.as_string();
    if (std::find(std::begin(kPlainKeys), std::end(kPlainKeys), key) == std::end(kPlainKeys)) return false;
  }
  return true;
}

}  // namespace

UnitAttributeValuesUtils::ValuesPtr get_values(const engine::Dictionary& unit_json) {
  if (!is_plain_soldier(unit_json)) return UnitAttributeValuesUtils::instance_by_json(unit_json);
  // The look is the record's own, filled in as a full build would.
  UnitAttributeValuesUtils::_handle_defalut_skin(unit_json);
  static std::unordered_map<std::string, UnitAttributeValuesUtils::ValuesPtr> by_kind;
  const std::string kind = unit_json.get("soldier_uid").as_string();
  auto found = by_kind.find(kind);
  // A null result is stored too, so a kind that cannot be built is tried once.
  if (found == by_kind.end()) {
    found = by_kind.emplace(kind, UnitAttributeValuesUtils::instance_by_soldier_uid(kind)).first;
  }
  if (!found->second) return nullptr;
  // The stored object serves every soldier of the kind; writing the leader mark into it would pass
  // the mark on to others.
  auto values = std::make_shared<UnitAttributeValues>(*found->second);
  values->json = unit_json;
  values->is_leader = unit_json.get("is_leader", false).as_bool();
  values->living_status =
      static_cast<UnitConstant::LIVING_STATUS_ENUM::Value>(UnitUtils::get_living_status_by_json(unit_json));
  return values;
}

}  // namespace sandtable::UnitSummaryValues
