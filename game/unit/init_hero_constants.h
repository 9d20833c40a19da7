#pragma once

#include <cstdint>

#include "engine/core/variant.h"
#include "game/state/player_hero_id.h"

// The heroes every game starts from: the player's own, the campaign-created template and the
// roster. The tables are never registered themselves; registration works on deep copies.
namespace sandtable::InitHeroConstants {

// PLAYER_HERO_ID is in game/state/player_hero_id.h.

// Each base attribute and each proficiency of a hero the player creates in the campaign.
inline constexpr int64_t CM_HERO_BASE_PROP = 100;
inline constexpr int64_t CM_HERO_PRACTISE = 100;
// The campaign prototypes: the first one's values, and what each later one adds.
inline constexpr int64_t CM_ENEMY_HERO_BASE_PROP = 80;
inline constexpr int64_t CM_ENEMY_HERO_BASE_PROP_PLUS = 15;
inline constexpr int64_t CM_ENEMY_HERO_PRACTISE = 80;
inline constexpr int64_t CM_ENEMY_HERO_PRACTISE_PLUS = 10;

// The player's own hero of a new sandbox game, before looks and story background.
const engine::Dictionary& INIT_CHARACTER_JSON();
// A hero the player creates in campaign mode; its uid is given at creation.
const engine::Dictionary& INIT_CM_HERO_JSON();
// The roster: the companion of the sandbox team, then the four campaign prototypes (levels
// 1-10, 11-20, 21-30, 31 and beyond).
const engine::Array& HERO_LIST();

}  // namespace sandtable::InitHeroConstants
