#pragma once

#include <string_view>

#include "engine/core/variant.h"

// Range checks of the numbers a loaded file hands to the game, so that a file edited by hand
// or damaged can never make the game's arithmetic overflow.
namespace sandtable::SaveRecordChecks {

// A team record (the player's or an army's): `money`, when present, a whole amount from 0
// up; `position_x` and `position_y`, when present, finite numbers. A failure is printed with
// what the record is.
bool is_team_record_in_range(const engine::Dictionary& team_record, std::string_view what);

// The campaign file's level numbers, which index the level tables: `level_max` a whole number
// from 1 up; every key of `cm_level_data` such a number and every value a level record (a
// dictionary). A failure is printed.
bool is_campaign_level_max_in_range(const engine::Variant& level_max);
bool is_campaign_level_data_in_range(const engine::Dictionary& cm_level_data);

}  // namespace sandtable::SaveRecordChecks
