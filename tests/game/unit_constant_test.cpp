/*
 * Pins the enumerations, strings and tables of UnitConstant and UnitConfig by comparing them with
 * literals. Most enumeration checks run through small arrays of name, actual value and expected
 * value, where the name serves to identify a failing entry. No fixture is used and nothing is
 * modified, so the tests do not depend on each other. Whoever changes one of these constants on
 * purpose has to change the literal here as well.
 */
#include "game/state/unit_constant.h"

#include <gtest/gtest.h>

#include "game/unit/unit_config.h"

using namespace sandtable;

// Saves store these integers: a reordered member would misread every older file.
TEST(UnitConstant, StoredEnumerationValuesAreFixed) {
  struct Case {
    const char* name;
    // Plain int lets members of different enumerations share one array. It relies on them being
    // unscoped, as scoped ones would not convert without a cast.
    int value;
    int expected;
  };
  // The group values listed are 0, 2 and 3. They are not consecutive, so a group value cannot be
  // taken for a position in this list.
  const Case cases[] = {
      {"UNIT_TYPE HERO", UnitConstant::UNIT_TYPE_ENUM::HERO, 0},
      {"UNIT_TYPE SOLDIER", UnitConstant::UNIT_TYPE_ENUM::SOLDIER, 1},
      {"LIVING", UnitConstant::LIVING_STATUS_ENUM::LIVING, 0},
      {"DEATH", UnitConstant::LIVING_STATUS_ENUM::DEATH, 1},
      {"SERIOUS_INJURY", UnitConstant::LIVING_STATUS_ENUM::SERIOUS_INJURY, 2},
      {"MALE", UnitConstant::GENDER_ENUM::MALE, 0},
      {"FEMALE", UnitConstant::GENDER_ENUM::FEMALE, 1},
      {"BUSY", UnitConstant::HERO_ACTION_STATUS_ENUM::BUSY, 0},
      {"FREE", UnitConstant::HERO_ACTION_STATUS_ENUM::FREE, 1},
      {"MOVE", UnitConstant::MOVE_TYPE_ENUM::MOVE, 0},
      {"MOVE_AND_ATTACK", UnitConstant::MOVE_TYPE_ENUM::MOVE_AND_ATTACK, 1},
      {"GROUP PLAYER", UnitConstant::GROUP_TYPE_ENUM::PLAYER, 0},
      {"GROUP NEUTRALITY", UnitConstant::GROUP_TYPE_ENUM::NEUTRALITY, 2},
      {"GROUP ENEMY", UnitConstant::GROUP_TYPE_ENUM::ENEMY, 3},
  };
  // EXPECT keeps the loop going, so one run reports every changed value and not just the first.
  for (const Case& c : cases) EXPECT_EQ(c.value, c.expected) << c.name;
}

// Samples one or two members of each enumeration. Where members are numbered by position, one
// inserted ahead of a sampled member shifts its value and fails the test, while one added behind
// it goes unnoticed.
TEST(UnitConstant, RunTimeEnumerationValues) {
  struct Case {
    const char* name;
    int value;
    int expected;
  };
  // Equal names do not mean equal values across enumerations: SERIOUS_INJURY is 3 as an injury
  // level but 2 as a living status, and PLAYER is 2 as a unit detail type but 0 as a group.
  const Case cases[] = {
      {"UNIT_DETAIL PLAYER", UnitConstant::UNIT_DETAIL_TYPE_ENUM::PLAYER, 2},
      {"DIE", UnitConstant::ACTION_STATUS_ENUM::DIE, 7},
      {"TAKE_BACK_H_SHIELD", UnitConstant::ACTION_STATUS_ENUM::TAKE_BACK_H_SHIELD, 12},
      {"DIRECTION RIGHT", UnitConstant::DIRECTION_ENUM::RIGHT, 1},
      {"CAVALVY_MELEE", UnitConstant::FIGHT_TYPE_ENUM::CAVALVY_MELEE, 3},
      {"LANCE_SPRINT_STOP damage", UnitConstant::DAMAGE_TYPE_ENUM::LANCE_SPRINT_STOP, 4},
      {"INJURY SERIOUS", UnitConstant::INJURY_LEVEL_ENUM::SERIOUS_INJURY, 3},
      {"BIOLOGY SOLDIER", UnitConstant::BIOLOGY_TYPE_ENUM::SOLDIER, 1},
      {"BALLISTA", UnitConstant::BIOLOGY_TYPE_ENUM::BALLISTA, 3},
      {"IN_POSITION", UnitConstant::MACHINE_WORKER_STATUS_ENUM::IN_POSITION, 3},
      {"PART BODY", UnitConstant::PART_ENUM::BODY, 1},
      {"KITE FORBID", UnitConstant::UNIT_KITE_STATUS_ENUM::FORBID, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value, c.expected) << c.name;
}

TEST(UnitConstant, HorseAnimationExceptions) {
  const engine::Dictionary& names = UnitConstant::SPECIAL_HORSE_ANIMATION_NAME_DIC();
  // Together with the five look-ups below, the size pins the whole table.
  EXPECT_EQ(names.size(), 5);
  EXPECT_EQ(names.get("walk").as_string(), "walk_move_horse");
  EXPECT_EQ(names.get("lance_sprint").as_string(), "lance_sprint_move_horse");
  EXPECT_EQ(names.get("lance_sprint_finish_0002").as_string(), "lance_sprint_finish_0002_move_horse");
  EXPECT_EQ(names.get("lance_sprint_break").as_string(), "lance_sprint_break_move_horse");
  // This entry maps to itself, while the other four gain the suffix _move_horse. Code that built
  // the names by adding the suffix would get this one wrong.
  EXPECT_EQ(names.get("lance_sprint_stop").as_string(), "lance_sprint_stop");
  // Names outside the table have no entry, so a caller must deal with the miss itself.
  EXPECT_FALSE(names.has("idle"));
}

TEST(UnitConstant, BattleLayersGroupsAndFields) {
  // Each layer is a single bit, 262144 and 524288, so the two can be joined in one mask and still
  // be told apart.
  EXPECT_EQ(UnitConstant::SELECT_MT_LAYER, int64_t{1} << 18);
  EXPECT_EQ(UnitConstant::SELECT_ET_LAYER, int64_t{1} << 19);
  EXPECT_EQ(UnitConstant::UNIT_GROUP_PLAYER, "unit_player");
  EXPECT_EQ(UnitConstant::UNIT_GROUP_ENEMY, "unit_enemy");
  EXPECT_EQ(UnitConstant::FLOAT_PARAM_LIST(),
            (engine::Array{"block_prob", "crit_atk_ratio", "crit_prob", "hit_ratio_max", "hit_ratio_min"}));
  EXPECT_EQ(UnitConstant::DIE_BLOOD_POSITION_DIC().get("die_1").as_vector2(), engine::Vector2(-14, -12));
  EXPECT_EQ(UnitConstant::INJURY_VALUE_INIT[0], 500);
  EXPECT_EQ(UnitConstant::INJURY_VALUE_INIT[1], 1000);
}

TEST(UnitConfig, TuningValuesWhereAWrongFigureWouldHide) {
  // The distances are stored squared: 14400 is 120 * 120, 62500 is 250 * 250 and the 1600 below is
  // 40 * 40. A new distance has to be squared before it goes in, or the range shrinks drastically.
  EXPECT_EQ(UnitConfig::LANCE_SPRINT_BEGIN_DISTANCE_SQUARE_MIN, 14400);
  EXPECT_EQ(UnitConfig::LANCE_SPRINT_BEGIN_DISTANCE_SQUARE_MAX, 62500);
  EXPECT_EQ(UnitConfig::FLYER_CHECK_DISTANCE_MAX_SQUARE, 1600);
  EXPECT_EQ(UnitConfig::CAVALRY_NODE_POSITION_ADD, -22);
  EXPECT_EQ(UnitConfig::CAVALRY_HURT_BOX_NODE_POSITION_ADD, -16);
  EXPECT_DOUBLE_EQ(UnitConfig::COMPUTE_DAMAGE_FACTOR, 90.0);
  // 0.95 has no exact binary form, so the comparison allows a few units in the last place.
  EXPECT_DOUBLE_EQ(UnitConfig::NIGHT_SPEED_MULTIPLE, 0.95);
  EXPECT_EQ(UnitConfig::PRECISION_VECTOR_SCOPE[0], engine::Vector2(40, 40));
  EXPECT_EQ(UnitConfig::PRECISION_VECTOR_SCOPE[1], engine::Vector2(2, 2));
  EXPECT_FALSE(UnitConfig::IS_AUTO_SAVE);
  EXPECT_FALSE(UnitConfig::FLYER_FRIEND_DAMAGE_SWITCH);
  EXPECT_TRUE(UnitConfig::OPEN_RAY_DETACT);
}

TEST(UnitConfig, RecordTables) {
  EXPECT_EQ(UnitConfig::DEFALUT_MELEE_WEAPON_JSON(), (engine::Dictionary{{"uid", "oh_sword_0001"}}));
  EXPECT_EQ(UnitConfig::RANDOM_HAIR_LIST(),
            (engine::Array{"hair_0001", "hair_0002", "hair_0003", "hair_0004", "hair_0005"}));
  EXPECT_EQ(UnitConfig::RANDOM_BODY_LIST(), (engine::Array{"body_0001"}));

  struct Engineer {
    // A reference member copies nothing, so the accessors used below must return references to
    // records that outlive this array.
    const engine::Dictionary& json;
    int64_t skill;
    int64_t extra_price;
    const char* name;
  };
  const Engineer engineers[] = {
      {UnitConfig::BUILD_EXTRA_HERO_JSON(), 3, 10, "普通的工程师"},
      {UnitConfig::BUILD_EXTRA_SKILLED_HERO_JSON(), 6, 30, "熟练的工程师"},
      {UnitConfig::BUILD_EXTRA_ELITE_HERO_JSON(), 9, 60, "精英的工程师"},
  };
  for (const Engineer& e : engineers) {
    EXPECT_EQ(e.json.get("skill_engineer").as_int(), e.skill);
    EXPECT_EQ(e.json.get("skill_trade").as_int(), 0);
    EXPECT_EQ(e.json.get("base_intellect").as_int(), 0);
    EXPECT_EQ(e.json.get("extra_price_percent").as_int(), e.extra_price);
    EXPECT_EQ(e.json.get("hero_name").as_string(), e.name);
  }

  const engine::Dictionary& stars = UnitConfig::SOLDIER_STAR_REL_ATTRIBUTE_DIC();
  // ASSERT stops here on a wrong size, before entries are read from the table. The keys are the
  // integer star numbers, not texts.
  ASSERT_EQ(stars.size(), 7);
  EXPECT_EQ(stars.get(4).as_dictionary().get("base"), (engine::Array{120, 160}));
  EXPECT_EQ(stars.get(7).as_dictionary().get("practise"), (engine::Array{180, 220}));
}
