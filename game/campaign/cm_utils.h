#pragma once

#include <cstdint>

#include "engine/core/variant.h"

// The campaign's numbers: both sides' budgets of a level, how many heroes the player may
// lead, and what a re-draw of the enemy costs. Levels count from 1; amounts are 斐隆.
namespace sandtable::CMUtils {

// {`my_money`, `enemy_money`}. Own: 15000, then 1200 more a level. Enemy: 10000, then per
// level 1600 for the first ten levels above the first, and 600 more a level for each further
// block of ten (2200, 2800, ...).
engine::Dictionary get_cm_money(int64_t level);

// level_max / 20 + 1: every hero of the player's team counts, whoever created it.
int64_t get_hero_count_max();
bool get_is_allow_create_hero();
// The level times 10.
int64_t get_refresh_enemy_need_money(int64_t level);

}  // namespace sandtable::CMUtils
