#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/core/variant.h"
#include "game/state/unit_constant.h"
#include "game/state/ws_constant.h"

// The player and army state as a game sees it: seeding a new sandbox game, taking a loaded
// save, the player's heroes, money and position, and clearing on the way back to the menu.
namespace sandtable::GlobalDataUtils {

// The player state from deep copies of the seeds, with the new hero (new_player_data)
// registered and leading the party; the seed armies and the castle shops.
void init_data_new_game();
// Whether load_data would take the record (printing why not); changes nothing.
bool is_loadable_record(const engine::Dictionary& record);
// Makes the record's seven containers the state, without copies. A record that lacks one
// of them, holds one of another type, or a team record with money or a position out of
// range, is refused with an error print: nothing changes.
bool load_data(const engine::Dictionary& record);

// The hero items of the party (without the player's own when asked), then of the idle units.
engine::Array list_hero_json(bool is_exclude_player = false);
// Each record registered in turn, defaults filled in.
void save_hero_data(const engine::Array& hero_list);
void update_day_and_night_data(engine::Color color, WSConstant::DAY_AND_NIGHT_TYPE_ENUM::Value day_and_night_type);
// The first item of the uid in the party and the first in the idle units take the status.
void update_hero_action_status(const engine::String& hero_uid, UnitConstant::HERO_ACTION_STATUS_ENUM::Value status);
bool is_hero(const engine::Dictionary& unit_json);
// The player's team node position into player_data, when a world game is running.
void update_player_position();

// A sandbox player record always has money; these read it without a default.
int64_t get_money();
// The rule of update_money: refused, returning false and changing nothing, below 0.
bool subtract_player_money(int64_t amount);
bool money_enough(int64_t amount);

// The player state, the army state and the locations' annexes.
void clear_data();

}  // namespace sandtable::GlobalDataUtils
