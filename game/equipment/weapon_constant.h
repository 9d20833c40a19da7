#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/core/variant.h"
#include "game/state/equipment_quality_enum.h"

// Enumerations and fixed tables of the equipment rules. Enumeration members are stored as
// integers in records and save files, so their order is part of the file format.
namespace sandtable::WeaponConstant {

// ---- Kind prefixes: the text before the last "_" of an equipment uid ----

inline constexpr std::string_view UID_PREFIX_OH_SWORD = "oh_sword";
inline constexpr std::string_view UID_PREFIX_OH_AXE = "oh_axe";
inline constexpr std::string_view UID_PREFIX_TH_BOW = "th_bow";
inline constexpr std::string_view UID_PREFIX_OH_LANCE = "oh_lance";
inline constexpr std::string_view UID_PREFIX_OH_FIRELOCK = "oh_firelock";
inline constexpr std::string_view UID_PREFIX_OH_POLE = "oh_pole";
inline constexpr std::string_view UID_PREFIX_TH_CROSSBOW = "th_crossbow";
inline constexpr std::string_view UID_PREFIX_TH_SWORD = "th_sword";
inline constexpr std::string_view UID_PREFIX_TH_AXE = "th_axe";
inline constexpr std::string_view UID_PREFIX_TH_POLE = "th_pole";
inline constexpr std::string_view UID_PREFIX_OH_THROW = "oh_throw";
inline constexpr std::string_view UID_PREFIX_SHIELD = "shield";
inline constexpr std::string_view UID_PREFIX_H_SHIELD = "h_shield";
inline constexpr std::string_view UID_PREFIX_ARMOUR = "armour";
inline constexpr std::string_view UID_PREFIX_HELMET = "helmet";
inline constexpr std::string_view UID_PREFIX_SHOES = "shoes";
inline constexpr std::string_view UID_PREFIX_HORSE = "horse";
inline constexpr std::string_view UID_PREFIX_TREASURE = "treasure";
inline constexpr std::string_view UID_PREFIX_MEDICINE = "medicine";
inline constexpr std::string_view UID_PREFIX_FOOD = "food";
inline constexpr std::string_view UID_PREFIX_BODY = "body";
inline constexpr std::string_view UID_PREFIX_HAIR = "hair";
// Declared kinds without a catalogue.
inline constexpr std::string_view UID_PREFIX_TH_FIRELOCK = "th_firelock";
inline constexpr std::string_view UID_PREFIX_OH_BLUNT = "oh_blunt";
inline constexpr std::string_view UID_PREFIX_TH_BLUNT = "th_blunt";

// ---- Kinds, slots and qualities ----

namespace EQUIPMENT_TYPE_ENUM {
enum Value { WEAPON, ARMOUR, HELMET, SHOES, HORSE, HORSE_ARMOUR, TREASURE, NOT_EQUIPMENT };
}

// EQUIPMENT_QUALITY_ENUM is in game/state/equipment_quality_enum.h, which the seeds of a new game read.
inline constexpr int QUALITY_COUNT = 6;

// The worn slots in trophy and goods-screen order (no horse armour, no look fields).
inline constexpr std::array<std::string_view, 8> EQUIPMENT_PART_LIST = {
    "armour", "helmet", "shoes", "horse", "weapon1", "weapon2", "weapon3", "treasure"};

// ---- Quality multipliers, indexed by quality ----

using QualityMultiplierList = std::array<double, QUALITY_COUNT>;

inline constexpr QualityMultiplierList DEFAULT_EQUIPMENT_QUALITY_PLUS_ATTRIBUTE_LIST = {0.5, 0.8, 1, 1.1, 1.2, 1.4};
inline constexpr QualityMultiplierList DEFAULT_EQUIPMENT_QUALITY_PLUS_PRICE_LIST = {0.2, 0.4, 0.8, 1.2, 2, 3};
inline constexpr QualityMultiplierList DEFAULT_EQUIPMENT_QUALITY_PLUS_CRIT_ATK_RATIO_LIST = {0.8, 0.9, 1, 1.1, 1.2, 1.4};
inline constexpr QualityMultiplierList DEFAULT_EQUIPMENT_QUALITY_PLUS_ATTACK_RANGE_LIST = {0.7, 0.9, 1, 1.02, 1.05, 1.1};
inline constexpr QualityMultiplierList DEFAULT_EQUIPMENT_QUALITY_PLUS_SHOOT_COUNT_LIST = {1, 1, 1, 1.1, 1.2, 1.4};
inline constexpr QualityMultiplierList DEFAULT_EQUIPMENT_QUALITY_PLUS_BLOCK_PROB_LIST = {0.8, 0.9, 1, 1.05, 1.1, 1.2};

// The companion key of a scaled field holds the part its quality added.
inline constexpr std::string_view ATTRIBUTE_PLUS_FIELD_SUFFIX = "_special_plus";

struct QualityPlusAttribute {
  std::string_view field;
  const QualityMultiplierList* multipliers;
};

namespace quality_plus {
inline constexpr auto& A = DEFAULT_EQUIPMENT_QUALITY_PLUS_ATTRIBUTE_LIST;
inline constexpr auto& P = DEFAULT_EQUIPMENT_QUALITY_PLUS_PRICE_LIST;
inline constexpr auto& C = DEFAULT_EQUIPMENT_QUALITY_PLUS_CRIT_ATK_RATIO_LIST;
inline constexpr auto& R = DEFAULT_EQUIPMENT_QUALITY_PLUS_ATTACK_RANGE_LIST;
inline constexpr auto& S = DEFAULT_EQUIPMENT_QUALITY_PLUS_SHOOT_COUNT_LIST;
inline constexpr auto& B = DEFAULT_EQUIPMENT_QUALITY_PLUS_BLOCK_PROB_LIST;

inline constexpr QualityPlusAttribute ARMOUR[] = {{"def", &A}, {"crit_def", &A}, {"price", &P}};
inline constexpr QualityPlusAttribute HELMET[] = {{"crit_def", &A}, {"price", &P}};
inline constexpr QualityPlusAttribute HORSE[] = {{"speed", &A}, {"price", &P}};
inline constexpr QualityPlusAttribute SHOES[] = {{"def", &A}, {"price", &P}};
inline constexpr QualityPlusAttribute MELEE[] = {{"atk", &A}, {"crit_prob", &A}, {"crit_atk_ratio", &C}, {"price", &P}};
inline constexpr QualityPlusAttribute OH_AXE[] = {
    {"atk", &A}, {"crit_prob", &A}, {"crit_atk_ratio", &C}, {"price", &P}, {"attack_bonus_shield", &C}};
inline constexpr QualityPlusAttribute RANGED[] = {{"atk", &A},          {"crit_prob", &A},    {"crit_atk_ratio", &C},
                                                  {"want_attack_range", &R}, {"attack_range", &R}, {"shot_count", &S},
                                                  {"price", &P}};
inline constexpr QualityPlusAttribute OH_THROW[] = {
    {"atk", &A}, {"crit_prob", &A}, {"crit_atk_ratio", &C}, {"shot_count", &S}, {"price", &P}};
inline constexpr QualityPlusAttribute SHIELD[] = {
    {"block_prob", &B}, {"block_def", &A}, {"e_hp", &A}, {"price", &P}, {"b_block_prob", &B}};
inline constexpr QualityPlusAttribute H_SHIELD[] = {{"e_hp", &A}, {"price", &P}};
}  // namespace quality_plus

struct KindQualityPlusAttributes {
  std::string_view prefix;
  std::span<const QualityPlusAttribute> fields;
};

// Fields scaled by quality, per kind, in scaling order. Kinds not listed are not scaled.
inline constexpr KindQualityPlusAttributes EQUIPMENT_QUALITY_PLUS_ATTRIBUTE_DIC[] = {
    {UID_PREFIX_ARMOUR, quality_plus::ARMOUR},        {UID_PREFIX_HELMET, quality_plus::HELMET},
    {UID_PREFIX_HORSE, quality_plus::HORSE},          {UID_PREFIX_OH_SWORD, quality_plus::MELEE},
    {UID_PREFIX_OH_AXE, quality_plus::OH_AXE},        {UID_PREFIX_TH_BOW, quality_plus::RANGED},
    {UID_PREFIX_OH_LANCE, quality_plus::MELEE},       {UID_PREFIX_OH_FIRELOCK, quality_plus::RANGED},
    {UID_PREFIX_OH_POLE, quality_plus::MELEE},        {UID_PREFIX_TH_POLE, quality_plus::MELEE},
    {UID_PREFIX_TH_CROSSBOW, quality_plus::RANGED},   {UID_PREFIX_TH_SWORD, quality_plus::MELEE},
    {UID_PREFIX_TH_AXE, quality_plus::MELEE},         {UID_PREFIX_OH_THROW, quality_plus::OH_THROW},
    {UID_PREFIX_SHIELD, quality_plus::SHIELD},        {UID_PREFIX_H_SHIELD, quality_plus::H_SHIELD},
    {UID_PREFIX_SHOES, quality_plus::SHOES},
};

// Grade names by quality; horses are wounded rather than worn.
inline constexpr std::array<std::string_view, QUALITY_COUNT> EQUIPMENT_QUALITY_NAME_LIST = {
    "损坏", "磨损", "普通", "良好", "精良", "传说"};
inline constexpr std::array<std::string_view, QUALITY_COUNT> HORSE_QUALITY_NAME_LIST = {
    "重伤", "轻伤", "普通", "良好", "精良", "传说"};

// Grade (as decimal text, "0" to "5") to the colour of its marks.
const engine::Dictionary& EQUIPMENT_QUALITY_COLOR_DIC();

struct TrophyQualityWeight {
  EQUIPMENT_QUALITY_ENUM::Value quality;
  int weight;
};

// Weights of the trophy roll, walked in this order; they sum to 1000.
inline constexpr std::array<TrophyQualityWeight, QUALITY_COUNT> TROPHY_QUALITY_CONFIG_DIC = {{
    {EQUIPMENT_QUALITY_ENUM::DEFECTIVE, 350},
    {EQUIPMENT_QUALITY_ENUM::FLAW, 325},
    {EQUIPMENT_QUALITY_ENUM::COMMON, 250},
    {EQUIPMENT_QUALITY_ENUM::FINE, 57},
    {EQUIPMENT_QUALITY_ENUM::EXCELLENT, 15},
    {EQUIPMENT_QUALITY_ENUM::LEGEND, 3},
}};

// ---- Weapon classes ----

namespace WEAPON_BIG_TYPE_ENUM {
enum Value {
  ONE_HAND_MELEE,
  OFFHAND_SHIELD,
  TWO_HAND_MELEE,
  TWO_HAND_REMOTE,
  ONE_HAND_REMOTE,
  ONE_HAND_LANCE,
  TWO_HAND_POLE,
  H_SHIELD,
};
}

namespace ONE_OR_TWO_HAND_ENUM {
enum Value { ONE_HAND, TWO_HAND };
}

// A unit starts with the group whose big type stands earliest here; TWO_HAND_POLE is
// missing on purpose and so beats every listed one.
inline constexpr std::array<WEAPON_BIG_TYPE_ENUM::Value, 5> BIG_TYPE_PRIORITY_LIST = {
    WEAPON_BIG_TYPE_ENUM::ONE_HAND_LANCE, WEAPON_BIG_TYPE_ENUM::TWO_HAND_REMOTE,
    WEAPON_BIG_TYPE_ENUM::ONE_HAND_REMOTE, WEAPON_BIG_TYPE_ENUM::TWO_HAND_MELEE,
    WEAPON_BIG_TYPE_ENUM::ONE_HAND_MELEE};

namespace CHANGE_WEAPON_ASSIST_TYPE_ENUM {
enum Value { MELEE, REMOTE };
}

// Indexed by CHANGE_WEAPON_ASSIST_TYPE_ENUM: the big types tried, in order, on a change.
inline constexpr std::array<std::array<WEAPON_BIG_TYPE_ENUM::Value, 2>, 2> CHANGE_WEAPON_ASSIST_TYPE_DIC = {{
    {WEAPON_BIG_TYPE_ENUM::ONE_HAND_MELEE, WEAPON_BIG_TYPE_ENUM::TWO_HAND_MELEE},
    {WEAPON_BIG_TYPE_ENUM::TWO_HAND_REMOTE, WEAPON_BIG_TYPE_ENUM::ONE_HAND_REMOTE},
}};

// Main-weapon kinds with which a unit plants the great shield on its back.
inline constexpr std::array<std::string_view, 4> PLACE_H_SHIELD_MAIN_WEAPON_PREFIX_LIST = {
    UID_PREFIX_TH_BOW, UID_PREFIX_OH_FIRELOCK, UID_PREFIX_TH_FIRELOCK, UID_PREFIX_TH_CROSSBOW};

inline constexpr std::array<std::string_view, 11> WEAPON_SPECIAL_ATTR_LIST = {
    "attack_bonus_shield",
    "attack_bonus_cavalvy",
    "knockback_infantry",
    "infantry_pause",
    "change_melee_weapon_distance_square",
    "take_out_priority",
    "prevent_lance_sprint_prob",
    "cavalvy_forbid",
    "infantry_forbid",
    "remote_attack_on_the_ground",
    "placement_time",
};

inline constexpr std::array<std::string_view, 2> FLYER_ATTR_LIST = {"fly_speed", "fly_radian"};

// ---- Looks ----

// Campaign enemies wear these instead, so the two sides of a campaign battle look apart.
const engine::Dictionary& ENEMY_REPLACE_SKIL_JSON();

// ---- Detail text ----

namespace COMPUTE_TYPE_ENUM {
enum Value { NORMAL, PERCENT, ENUM, NONE };
}

// Attribute key to its line: `name`, `unit`, `c_type`, `s_priority`, optional `prefix`, `enum_dic`.
const engine::Dictionary& EQUIPMENT_DETAIL_DICTIONARY();

inline constexpr std::array<std::string_view, 27> EQUIPMENT_DETAIL_EXCLUDE_FIELD_LIST = {
    "en_name",
    "zh_name",
    "power_need",
    "texture_path",
    "surface_path",
    "color",
    "color_list",
    "hit_ratio_min",
    "want_attack_range",
    "place_hold_num",
    "price",
    "durability",
    "throw_texture_path",
    "need_adhere",
    "uid",
    "quality",
    "quality_name",
    "special_name",
    "uid_prefix",
    "fly_speed",
    "fly_radian",
    "infantry_pause",
    "change_melee_weapon_distance_square",
    "take_out_priority",
    "take_out_at_distance_min_square",
    "texture_equipment_name",
    "remark",
};

inline constexpr std::array<std::string_view, 1> EQUIPMENT_DETAIL_EXCLUDE_FIELD_SUFFIX_LIST = {
    ATTRIBUTE_PLUS_FIELD_SUFFIX};

}  // namespace sandtable::WeaponConstant
