#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/variant.h"
#include "game/state/unit_constant.h"

// The soldier registry (soldier_dic of the army state) and the soldier upgrades.
namespace sandtable::SoldierUnits {

// Fills the registry with every catalogue row, each campaign kind followed by its enemy-skin
// copy, and the mapping from a campaign kind to its copy. Run once at start-up.
void init_data();

// The registered row, shared: callers only read it.
std::optional<engine::Dictionary> get_data(const engine::String& uid);
// The record laid over a deep copy of its kind's row (or hero record); see BaseUtils.
std::optional<engine::Dictionary> transform_data(const engine::Dictionary& unit_json);
// The expansion completed with the record defaults.
std::optional<engine::Dictionary> get_simple_values(const engine::Dictionary& unit_json);
// Empty when the kind has no upgrade or is not registered.
engine::Array get_upgrade_list(const engine::String& soldier_uid);
// Nothing for a star that has no entry.
std::optional<int64_t> get_upgrade_need_exp(int64_t star);
// Whether the soldier of an expanded record may be upgraded now.
bool get_is_allow_upgrade(const engine::Dictionary& expanded);
bool get_is_allow_upgrade_by_json(const engine::Dictionary& unit_json);
int64_t get_allow_upgrade_soldier_count(const engine::Array& unit_jsons);
// The team_index of every upgradable record, in list order.
engine::Array get_allow_upgrade_team_data_index_list(const engine::Array& unit_jsons);
bool get_is_has_upgrade_unit(const engine::Array& unit_jsons);
// Makes the soldier one of the target kind, in place: hit points carried over in proportion
// (full health stays full), the need of the old star taken off its experience. Refused, with
// an error print and false, unless the soldier may upgrade and the target is in its kind's
// upgrade list.
bool soldier_upgrade(engine::Dictionary soldier_json, const engine::String& upgrade_soldier_uid);
// The kind's gender, nothing when any hair style suits it.
std::optional<UnitConstant::GENDER_ENUM::Value> get_gender(const engine::String& soldier_uid);

}  // namespace sandtable::SoldierUnits
