#pragma once

#include <cstdint>

namespace sandtable::BattleConstants {

namespace BATTLE_TYPE_ENUM {
enum Value { LAND_BATTLE, SEA_BATTLE, CITY_BATTLE };
}

// Mask of the line-of-sight ray from a battle unit to its target.
inline constexpr int64_t COLLISION_LAYER_BLOCK_VIEW = 32;

namespace BATTLE_RESULT_ENUM {
enum Value { WIN, LOSE };
}

namespace JOIN_BATTLE_TYPE_ENUM {
enum Value { ASSIST, ATTACK };
}

// Chance that a projectile hitting a tree sticks in it.
inline constexpr double FLYER_ADHERE_PROP = 0.15;

}  // namespace sandtable::BattleConstants
