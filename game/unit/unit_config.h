#pragma once

#include <array>
#include <cstdint>

#include "engine/core/math.h"
#include "engine/core/variant.h"

// Tuning of units and battles. Distances are pixels, speeds pixels per second of game time,
// steps fixed-rate steps (60 per second); a name ending in _SQUARE holds a squared distance.
namespace sandtable::UnitConfig {

// Formation grid.
inline constexpr int64_t FORMATION_COLUMN_MAX_COUNT = 10;
inline constexpr int64_t FORMATION_ROW_MAX_COUNT = 5;
inline constexpr int64_t FORMATION_SPACING_X = 25;
inline constexpr int64_t FORMATION_SPACING_Y = 25;

// Set-up and looks.
inline constexpr int64_t DEFAULT_UNIT_SPEED = 60;
inline constexpr int64_t DEFAULT_CAVALRY_UNIT_SPEED = 130;
// The one-handed sword of a unit that has no melee weapon group of its own.
const engine::Dictionary& DEFALUT_MELEE_WEAPON_JSON();
const engine::Array& RANDOM_HAIR_LIST();
const engine::Array& RANDOM_BODY_LIST();
inline constexpr int64_t DEFALUT_PNG_H_FRAME_COUNT = 10;
inline constexpr int64_t DEFALUT_PNG_V_FRAME_COUNT = 8;
inline constexpr int64_t CAVALRY_PNG_H_FRAME_COUNT = 10;
inline constexpr int64_t CAVALRY_PNG_V_FRAME_COUNT = 11;
inline constexpr int64_t CAVALRY_NODE_POSITION_ADD = -22;
inline constexpr int64_t CAVALRY_HURT_BOX_NODE_POSITION_ADD = -16;

// Targeting and melee.
inline constexpr int64_t SEARCH_ENEMY_OPTIMIZE_COUNTER = 30;
inline constexpr int64_t MELEE_ATTACK_RANGE = 100;
inline constexpr int64_t MELEE_DISTANCE_Y_MAX = 20;
inline constexpr int64_t ATTACK_TYPE02_ATTACK_RANGE_MIN = 400;
inline constexpr bool OPEN_RAY_DETACT = true;

// Lance charge of cavalry.
inline constexpr int64_t LANCE_SPRINT_BEGIN_DISTANCE_SQUARE_MIN = 120 * 120;
inline constexpr int64_t LANCE_SPRINT_BEGIN_DISTANCE_SQUARE_MAX = 250 * 250;
inline constexpr double CAVALRY_SPRINT_SPEED_MULTIPLE = 1.3;
inline constexpr int64_t LANCE_SPRINT_DAMAGE_MULT = 8;
// Counted in plain steps, not stretched by slow motion.
inline constexpr int64_t LANCE_COOLING_FRAME_TOTAL = 800;
inline constexpr int64_t LANCE_AGAIN_DISTANCE = 140;
inline constexpr double LANCE_AGAIN_HP_MIN_RATIO = 0.3;

// Projectiles: scatter half-sizes at the far and near ends of REMOTE_DISTANCE_SCOPE.
inline constexpr std::array<engine::Vector2, 2> PRECISION_VECTOR_SCOPE = {engine::Vector2(40, 40),
                                                                          engine::Vector2(2, 2)};
inline constexpr std::array<double, 2> REMOTE_DISTANCE_SCOPE = {800, 0};
inline constexpr int64_t FLYER_CHECK_DISTANCE_MAX_SQUARE = 40 * 40;
inline constexpr bool FLYER_FRIEND_DAMAGE_SWITCH = false;
inline constexpr int64_t BS_UNIT_Z_INDEX = 10;

// Damage and attribute formulas.
inline constexpr double COMPUTE_DAMAGE_FACTOR = 90.0;
inline constexpr int64_t BASE_PHYSICAL_TO_HP = 28;
inline constexpr double STRENGTH_TO_ATK_RATIO = 0.008;
inline constexpr double AGILE_TO_CRIT_PROB_RATIO = 0.003;
inline constexpr double AGILE_TO_BLOCK_PROB_RATIO = 0.005;
inline constexpr double PRACTISE_TO_ATK_RATIO = 0.005;
inline constexpr double PRACTISE_TO_CRIT_PROB_RATIO = 0.008;
inline constexpr double PRACTISE_TO_HIT_RATIO_MIN_RATIO = 0.002;
inline constexpr double PRACTISE_TO_HIT_RATIO_MAX_RATIO = 0.002;
inline constexpr double ATTACK_SPEED_INIT = 1.0;
inline constexpr double ATTACK_SPEED_FACTOR_WEIGHT = 200.0;
inline constexpr double ATTACK_SPEED_FACTOR_PRACTISE = 400.0;
inline constexpr double HIT_BACK_ATK_MULTIPLE = 1.2;
inline constexpr double COMBAT_CAPABILITY_TO_MONEY_RATIO = 4.0;

// Weather.
inline constexpr double RAIN_SPEED_MULTIPLE = 0.9;
inline constexpr double NIGHT_SPEED_MULTIPLE = 0.95;
inline constexpr double RAIN_REMOTE_WEAPON_ATK_RATIO = 0.9;
inline constexpr double RAIN_REMOTE_ATTACK_RANGE_RATIO = 0.9;
inline constexpr double NIGHT_REMOTE_ATTACK_RANGE_RATIO = 0.9;
inline constexpr double RAIN_REMOTE_SHOOT_ACCURACY_RATIO = 0.9;
inline constexpr double NIGHT_REMOTE_SHOOT_ACCURACY_RATIO = 0.9;

// Camera and input; hold thresholds are plain steps.
inline constexpr int64_t CAMERA_MOVE_SPEED = 15;
inline constexpr double CAMERA_SCALE_MIN = 0.7;
inline constexpr double CAMERA_SCALE_MAX = 1.5;
inline constexpr double CAMERA_WROLD_SCALE_MAX = 3.0;
inline constexpr int64_t BUTTON_LEFT_FORMATION_SET_DURATION = 20;
inline constexpr int64_t BUTTON_LEFT_FORMATION_SET_DURATION_MOBILE = 30;
inline constexpr engine::Vector2 MOUSE_BOX_UNIT_RECTANGLE_MIN{30, 30};
inline constexpr int64_t MOUSE_BOX_UNIT_PRESSED_DELTA = 15;
inline constexpr int64_t CONVERGED_FIRE_CIRCLE_RADIUS = 80;
inline constexpr bool IS_ALLOW_CONTROL_ENEMY = false;

// After a battle.
inline constexpr double GOODS_EQUIP_DROP_PROBABILITY_BELONGINGS = 0.05;
inline constexpr double GOODS_CARRY_DROP_PROBABILITY_BELONGINGS = 0.15;
inline constexpr double TROPHY_MONEY_DROP_PROBABILITY = 0.1;
inline constexpr int64_t PLAYER_UPGRADE_GET_POINT = 5;
inline constexpr bool IS_AUTO_SAVE = false;

// World teams and skills.
inline constexpr double VIEW_DISTANCE_NIGHT_SCALE = 0.6;
inline constexpr double OPERATION_SERIOUS_INJURY_PROBABILITY = 0.05;
inline constexpr int64_t DEFALUT_SKILL_MAX = 15;
inline constexpr double SKILL_TRADE_EFFECT_PRICE_SCALE_MAX = 0.5;

// Annex building with an engineer.
inline constexpr double EXTRA_SKILL_ENGINEER_BUILD_STAR_ADDITION = 0.05;
inline constexpr int64_t BUILD_UPGRADE_STAR_SKILL_SCALE = 2;
// Hired engineers offered by every annex menu after the player's free heroes.
const engine::Dictionary& BUILD_EXTRA_HERO_JSON();
const engine::Dictionary& BUILD_EXTRA_SKILLED_HERO_JSON();
const engine::Dictionary& BUILD_EXTRA_ELITE_HERO_JSON();

// Sea battles: the suggested smallest crew of one boat.
inline constexpr int64_t UNIT_COUNT_PRE_BOAT_SV_MIN = 20;

// Reference ranges of a soldier kind's base attributes and proficiencies by star grade.
const engine::Dictionary& SOLDIER_STAR_REL_ATTRIBUTE_DIC();

}  // namespace sandtable::UnitConfig
