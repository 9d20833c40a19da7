#pragma once

#include <string>
#include <string_view>

#include "engine/core/variant.h"

// What a file may hold before the game trusts it: the kinds of number that files carry, each
// with one range far above anything the game itself makes, so that a file edited by hand or
// damaged can never make the game's arithmetic overflow, its loops run for ever or its lists
// grow past memory. Every reader of files (saves, the campaign file, battle records) checks
// its numbers here once, where it reads the record.
//
// Each check gives the reason a record is refused, in the words the game prints, or an empty
// text when the record is fine.
namespace sandtable::SaveRecordChecks {

enum class Quantity {
  MONEY,           // 斐隆 of a team, a shop or a unit's price
  CAMPAIGN_LEVEL,  // a campaign level number
  GOODS_COUNT,     // pieces of one goods record
  GROUP_SOLDIERS,  // soldiers of one group of soldier kinds, all kinds together
  TALLY,           // wins and losses counted by the campaign
  UNIT_VALUE,      // a unit's level, attributes, skills, proficiencies, points and hit points
  EXPERIENCE,      // a unit's experience
  MAP_X,           // a world-map position, across
  MAP_Y,           // a world-map position, down
};

struct Bound {
  double min;
  double max;
  bool whole;  // only integers stand for it
};

const Bound& bound_of(Quantity quantity);

// Whether the value stands for the quantity within its bound.
bool is_within(Quantity quantity, const engine::Variant& value);
// `key` of `what` when the record holds it; the reason names both.
std::string field_refusal(const engine::Dictionary& record, std::string_view key, Quantity quantity,
                          std::string_view what);

// A team record (the player's or an army's): money and position, and the units and goods it
// carries.
std::string team_record_refusal(const engine::Dictionary& team_record, std::string_view what);
// Every number field of every unit record (hero or soldier) in the list.
std::string unit_list_refusal(const engine::Array& units, std::string_view what);
std::string unit_record_refusal(const engine::Dictionary& unit, std::string_view what);
// The count of every goods record in the list.
std::string goods_list_refusal(const engine::Array& goods, std::string_view what);
// A soldier-kind table (soldier uid → {soldier_uid, count, skin}): counts and their sum.
std::string soldier_kind_table_refusal(const engine::Dictionary& table, std::string_view what);

// Whole files, as their loaders take them.
std::string sandbox_save_refusal(const engine::Dictionary& record);
std::string campaign_file_refusal(const engine::Dictionary& record);
std::string control_group_refusal(const engine::Dictionary& record);

// HERO or SOLDIER of UNIT_TYPE_ENUM, the unit types a control group may name.
bool is_unit_type(const engine::Variant& value);

}  // namespace sandtable::SaveRecordChecks
