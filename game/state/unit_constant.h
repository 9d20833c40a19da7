#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/variant.h"

// The vocabulary of units. Records, files and signals hold the integers; the member order
// of UNIT_TYPE_ENUM, LIVING_STATUS_ENUM, GENDER_ENUM, HERO_ACTION_STATUS_ENUM, GROUP_TYPE_ENUM
// and MOVE_TYPE_ENUM is fixed because saves store their values.
namespace sandtable::UnitConstant {

namespace UNIT_TYPE_ENUM {
enum Value { HERO, SOLDIER };
}

namespace UNIT_DETAIL_TYPE_ENUM {
enum Value { SOLDIER, HERO, PLAYER };
}

namespace ACTION_STATUS_ENUM {
enum Value {
  WALK,
  IDLE,
  WALK_TO_ATTACK,
  ATTACK,
  WALK_AND_SEARCH,
  UP_LANCH,
  FORCE_MOVE,
  DIE,
  DIE_FORCE_MOVE,
  MACHINE_WORKING,
  LANCE_SPRINT_STOP,
  PLACE_H_SHIELD,
  TAKE_BACK_H_SHIELD,
};
}

namespace DIRECTION_ENUM {
enum Value { LEFT, RIGHT };
}

namespace CHANGE_DIRECTIO_TYPE_ENUM {
enum Value { ALL, BODY };
}

namespace LIVING_STATUS_ENUM {
enum Value { LIVING, DEATH, SERIOUS_INJURY };
}

namespace GROUP_TYPE_ENUM {
enum Value { PLAYER, FRIEND, NEUTRALITY, ENEMY };
}

namespace ATTACK_BIG_TYPE_ENUM {
enum Value { MELEE, REMOTE };
}

namespace ARMS_TYPE_ENUM {
enum Value { INFANTRY, CAVALRY };
}

namespace FIGHT_TYPE_ENUM {
enum Value { INFANTRY_REMOTE, INFANTRY_MELEE, CAVALVY_REMOTE, CAVALVY_MELEE };
}

namespace DAMAGE_TYPE_ENUM {
enum Value { COMMON, CRIT, BLOCK, SHIELD_BREAK, LANCE_SPRINT_STOP };
}

namespace AI_ENEMY_TYPE_ENUM {
enum Value { MELEE, REMOTE };
}

namespace HERO_ACTION_STATUS_ENUM {
enum Value { BUSY, FREE };
}

namespace MOVE_TYPE_ENUM {
enum Value { MOVE, MOVE_AND_ATTACK };
}

namespace INJURY_LEVEL_ENUM {
enum Value { NONE, MINOR_INJURY, MIDDLE_INJURY, SERIOUS_INJURY };
}

namespace UNIT_KITE_STATUS_ENUM {
enum Value { ALLOW, FORBID };
}

namespace BIOLOGY_TYPE_ENUM {
enum Value { CATAPULT, SOLDIER, BATTERING_RAM, BALLISTA };
}

namespace MACHINE_WORKER_STATUS_ENUM {
enum Value { NO_WORK, ONROAD, ONROAD_CLOSE, IN_POSITION };
}

namespace PART_ENUM {
enum Value { HAIR, BODY };
}

namespace GENDER_ENUM {
enum Value { MALE, FEMALE };
}

// Animation names of the battle unit, facing right.
inline constexpr std::string_view ANIMATION_RIGHT_WALK_NAME = "walk";
inline constexpr std::string_view ANIMATION_RIGHT_WALK_HORSE_NAME = "walk_move_horse";
inline constexpr std::string_view ANIMATION_RIGHT_IDLE_NAME = "idle";
inline constexpr std::string_view ANIMATION_RIGHT_LANCE_SPRINT_NAME = "lance_sprint";
inline constexpr std::string_view ANIMATION_RIGHT_LANCE_SPRINT_HORSE_NAME = "lance_sprint_move_horse";
inline constexpr std::string_view ANIMATION_RIGHT_LANCE_SPRINT_FINISH_NAME = "lance_sprint_finish_0002";
inline constexpr std::string_view ANIMATION_RIGHT_LANCE_SPRINT_FINISH_HORSE_NAME =
    "lance_sprint_finish_0002_move_horse";
inline constexpr std::string_view ANIMATION_RIGHT_LANCE_SPRINT_BREAK_NAME = "lance_sprint_break";
inline constexpr std::string_view ANIMATION_RIGHT_LANCE_SPRINT_BREAK_HORSE_NAME = "lance_sprint_break_move_horse";
inline constexpr std::string_view ANIMATION_RIGHT_LANCE_SPRINT_STOP_NAME = "lance_sprint_stop";
inline constexpr std::string_view ANIMATION_RIGHT_ATTACK_ONE_HAND_NAME = "attack_one_hand";
inline constexpr std::string_view ANIMATION_RIGHT_ATTACK_BOW_NAME = "attack_bow";
inline constexpr std::string_view ANIMATION_RIGHT_ATTACK_CROSSBOW_NAME = "attack_crossbow";
inline constexpr std::string_view ANIMATION_RIGHT_ATTACK_OH_THROW_NAME = "attack_oh_throw";
inline constexpr std::string_view ANIMATION_RIGHT_ATTACK_POLE_NAME = "attack_pole";
inline constexpr std::string_view ANIMATION_RIGHT_ATTACK_TH_NAME = "attack_th";
inline constexpr std::string_view ANIMATION_RIGHT_DIE = "die";

// Horse forms that do not follow the "name + _horse" rule.
const engine::Dictionary& SPECIAL_HORSE_ANIMATION_NAME_DIC();

// Death animations are "die_0" .. "die_<count - 1>".
inline constexpr int64_t ANIMATION_RIGHT_DIE_COUNT = 2;
// Offset of the blood pool by death animation; any other animation lies at (0, -12).
const engine::Dictionary& DIE_BLOOD_POSITION_DIC();
inline constexpr int64_t DIE_BLOOD_ANIMATION_COUNT = 3;
inline constexpr double HORSE_RUN_ANIMATION_PLAYBACK_SPEED = 1.4;

// Hurt-box layers of the two sides; each side searches for targets on the other's.
inline constexpr int64_t SELECT_MT_LAYER = 262144;
inline constexpr int64_t SELECT_ET_LAYER = 524288;
inline constexpr std::string_view UNIT_GROUP_PLAYER = "unit_player";
inline constexpr std::string_view UNIT_GROUP_ENEMY = "unit_enemy";

// Fields that stay reals when strength, agility and proficiency bonuses are applied.
const engine::Array& FLOAT_PARAM_LIST();

inline constexpr int64_t COMBAT_CAPABILITY_TO_EXP = 1;
inline constexpr int64_t CURE_SOLDIER_COUNT_MAX = 20;
inline constexpr int64_t CURE_INJURY_SOLDIER_COUNT_MAX = 20;
inline constexpr double BASE_HP_CURE_PERCENT = 0.25;
// Bounds, both included, of the injury value of a unit that survives as seriously injured.
inline constexpr std::array<int64_t, 2> INJURY_VALUE_INIT = {500, 1000};
inline constexpr int64_t BASE_INJURY_CURE_VALUE = 8;
inline constexpr int64_t DEFALUT_SKILL_TALENT_VALUE = 80;
inline constexpr double BASE_INTELLECT_PLUS_RATIO = 0.002;

}  // namespace sandtable::UnitConstant
