#pragma once

#include <cstdint>

#include "engine/core/variant.h"

// The experience of the player's own team at the end of a battle: shares of the pool, weapon
// practice and level-ups of its heroes.
namespace sandtable::BattleExperience {

// The pool divided over every record of the team (remainder dropped); a team without records
// gets nothing. Campaign soldiers count in the division but gain nothing.
void _my_team_get_exp(const engine::Array& team_data, int64_t acquire_exp);
// Each weapon kind the hero carries practises once per slot, at most one step per slot.
void _handle_hero_weapon_practise(engine::Dictionary hero_json, int64_t unit_acquire_exp);
// At most one level per battle.
void _handle_hero_upgrade(engine::Dictionary hero_json);

}  // namespace sandtable::BattleExperience
