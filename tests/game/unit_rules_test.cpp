/*
 * Checks the number rules and lookups behind units: speed, damage, hit points, cures, experience,
 * prices, proficiency and animation names. The plain tests feed tables of inputs to helper
 * functions, and the chosen numbers sit on the edges where rounding, a floor or a cap takes
 * effect. The later tests take soldier and hero records from the UnitTest fixture and pass them on
 * as dictionaries. Some helpers change the dictionary they are given, so in those tests an
 * assertion depends on the calls before it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "game/unit/unit_attribute_values_steps.h"
#include "game/unit/unit_attribute_values_utils.h"
#include "game/unit/unit_utils.h"
#include "unit_fixture.h"

using namespace sandtable;
using engine::Array;
using engine::Dictionary;
using engine::String;
using engine::Variant;
using test_support::kCompanionUid;
using test_support::UnitTest;
namespace Injury = UnitConstant::INJURY_LEVEL_ENUM;
namespace Living = UnitConstant::LIVING_STATUS_ENUM;

TEST(UnitRules, SpeedUnderWeight) {
  struct Case {
    int64_t speed;
    double weight;
    int64_t expected;
  };
  // Up to weight 200 the rows fit speed × (1 − weight / 400) with the fraction dropped: 130 at
  // weight 100 gives 97.5, so 97. The loss then stops growing, as speed 60 yields 5 at both 360
  // and 1000.
  const Case cases[] = {
      {60, 0, 60},   {60, 40, 54},   {60, 13.5, 58}, {60, 100, 45},    {60, 200, 30},  {60, 360, 5},
      {60, 1000, 5}, {130, 40, 117}, {130, 100, 97}, {130, 12.5, 126}, {130, 200, 65}, {130, 360, 12},
  };
  for (const Case& c : cases) {
    // The cast drops the fraction of the weight before the call, so 13.5 is tested as 13 and 12.5
    // as 12.
    EXPECT_EQ(UnitUtils::get_speed(c.speed, static_cast<int64_t>(c.weight)), c.expected) << c.speed << " " << c.weight;
  }
}

TEST(UnitRules, DamageAfterDefenceIsAtLeastOne) {
  struct Case {
    int64_t atk;
    int64_t def;
    int64_t expected;
  };
  // The rows fit atk × 90 / (90 + def): 100 against 30 gives 75, and against 90 gives 50. For 10
  // against 900 that leaves about 0.9, which would drop to 0, so the floor of 1 decides; it also
  // covers an attack of 0.
  const Case cases[] = {{100, 0, 100}, {100, 10, 90}, {100, 30, 75}, {100, 90, 50}, {0, 0, 1}, {10, 900, 1}};
  for (const Case& c : cases) EXPECT_EQ(UnitUtils::get_damage(c.atk, c.def), c.expected) << c.atk << " " << c.def;
}

TEST(UnitRules, LanceChargeAndAttackSpeed) {
  EXPECT_DOUBLE_EQ(UnitUtils::get_lance_atk(engine::Vector2(0, 130), 50), 520.0);
  // Only the length of the vector counts, not its direction: √(78² + 104²) is 130, the same as the
  // straight vector above.
  EXPECT_DOUBLE_EQ(UnitUtils::get_lance_atk(engine::Vector2(78, 104), 50), 520.0);
  EXPECT_DOUBLE_EQ(UnitUtils::get_attack_speed_multiple(30, 40), 0.95);
  EXPECT_DOUBLE_EQ(UnitUtils::get_attack_speed_multiple(100, 0), 0.5);
  // Unbounded by itself; the values clamp it where it is used.
  EXPECT_LT(UnitUtils::get_attack_speed_multiple(300, 0), 0.0);
}

TEST(UnitRules, HitPointsAndInjuryLevels) {
  EXPECT_EQ(UnitUtils::get_hp_max(0), 200);
  // Each point of physique adds 28 to the base of 200, so 20 points give 200 + 560 = 760.
  EXPECT_EQ(UnitUtils::get_hp_max(20), 760);
  EXPECT_EQ(UnitUtils::get_hp_max(40), 1320);
  // A stored hp of -1 and a missing hp both mean full health, worked out from base_physical. An hp
  // of 0 is a real value and must not be taken for a missing one.
  EXPECT_EQ(UnitUtils::get_hp_by_json(Dictionary{{"base_physical", 20}, {"hp", -1}}), 760);
  EXPECT_EQ(UnitUtils::get_hp_by_json(Dictionary{{"base_physical", 20}}), 760);
  EXPECT_EQ(UnitUtils::get_hp_by_json(Dictionary{{"base_physical", 20}, {"hp", 0}}), 0);

  // The marker -1 counts as full, and so does a value above the maximum.
  EXPECT_TRUE(UnitUtils::is_hp_max(-1, 760));
  EXPECT_TRUE(UnitUtils::is_hp_max(760, 760));
  EXPECT_TRUE(UnitUtils::is_hp_max(900, 760));
  EXPECT_FALSE(UnitUtils::is_hp_max(0, 760));

  struct Case {
    double hp;
    Injury::Value expected;
  };
  // The level follows hp as a share of the maximum, here 100. Each threshold belongs to the milder
  // level: 29 is still serious, while 30 is already middle.
  const Case cases[] = {{0, Injury::SERIOUS_INJURY}, {29, Injury::SERIOUS_INJURY}, {30, Injury::MIDDLE_INJURY},
                        {59, Injury::MIDDLE_INJURY}, {60, Injury::MINOR_INJURY},   {79, Injury::MINOR_INJURY},
                        {80, Injury::NONE},          {100, Injury::NONE}};
  for (const Case& c : cases) EXPECT_EQ(UnitUtils::get_injury_level(c.hp, 100), c.expected) << c.hp;
}

TEST(UnitRules, BloodPictures) {
  EXPECT_EQ(UnitUtils::get_blood_effect_pic_path(Injury::NONE, false), "");
  EXPECT_EQ(UnitUtils::get_blood_effect_pic_path(Injury::NONE, true), "");
  EXPECT_EQ(UnitUtils::get_blood_effect_pic_path(Injury::MIDDLE_INJURY, true),
            "resource/human/skin/blood_injury_effect_cavalry.png");
  EXPECT_EQ(UnitUtils::get_blood_effect_pic_path(Injury::MINOR_INJURY, false),
            "resource/human/skin/blood_minor_injury_effect.png");
  std::set<String> serious;
  // A serious injury has two pictures and a call returns one of them, so the set gathers the
  // results of 40 calls. The comparison fails if either picture never turns up or if a third one
  // does.
  for (int i = 0; i < 40; ++i) serious.insert(UnitUtils::get_blood_effect_pic_path(Injury::SERIOUS_INJURY, true));
  EXPECT_EQ(serious, (std::set<String>{"resource/human/skin/blood_serious_injury_effect_cavalry_0.png",
                                       "resource/human/skin/blood_serious_injury_effect_cavalry_1.png"}));
}

TEST(UnitRules, BonusRatiosByAttributeAndProficiency) {
  EXPECT_EQ(UnitUtils::get_bonus_ratio_json_by_strength(50), (Dictionary{{"atk", 0.4}}));
  const Dictionary agile = UnitUtils::get_bonus_ratio_json_by_agile(100);
  EXPECT_DOUBLE_EQ(agile["crit_prob"].as_float(), 0.3);
  EXPECT_DOUBLE_EQ(agile["block_prob"].as_float(), 0.5);

  const Dictionary melee = UnitUtils::get_bonus_ratio_json_by_practise(100, "oh_axe_0002");
  // The key list is compared as an array, so the order atk, then crit_prob is part of the
  // expectation.
  EXPECT_EQ(melee.keys(), (Array{"atk", "crit_prob"}));
  EXPECT_DOUBLE_EQ(melee["atk"].as_float(), 0.5);
  EXPECT_DOUBLE_EQ(melee["crit_prob"].as_float(), 0.8);
  // Ranged kinds turn proficiency into a narrower or higher hit range instead of attack: both ends
  // move by the same 0.1 at 50 points.
  for (const char* ranged : {"th_bow_0002", "th_crossbow_0001", "oh_firelock_0001", "oh_throw_0003"}) {
    const Dictionary ratios = UnitUtils::get_bonus_ratio_json_by_practise(50, ranged);
    EXPECT_DOUBLE_EQ(ratios["hit_ratio_min"].as_float(), 0.1) << ranged;
    EXPECT_DOUBLE_EQ(ratios["hit_ratio_max"].as_float(), 0.1) << ranged;
  }
  // Both shield kinds give an empty dictionary, not one with zero ratios.
  EXPECT_TRUE(UnitUtils::get_bonus_ratio_json_by_practise(50, "shield_0005").is_empty());
  EXPECT_TRUE(UnitUtils::get_bonus_ratio_json_by_practise(50, "h_shield_0001").is_empty());
}

TEST(UnitRules, CureAmountsAreSharedAndNeverNegative) {
  // The last argument shrinks the cure by (30 − count) / 30: a count of 1 leaves 29/30 of 0.1, and
  // 20 leaves 10/30.
  EXPECT_DOUBLE_EQ(UnitUtils::get_skill_medical_hp_cure_percent(1, 1, 1), 0.1 * 29 / 30);
  EXPECT_DOUBLE_EQ(UnitUtils::get_skill_medical_hp_cure_percent(1, 1, 20), 0.1 / 3);
  // The first two arguments multiply: 3 × 2 × 10/30 = 2.
  EXPECT_DOUBLE_EQ(UnitUtils::get_skill_operation_injury_cure_value(3, 2, 20), 2.0);
  // Counts beyond the callers' cap are held at it.
  EXPECT_DOUBLE_EQ(UnitUtils::get_skill_medical_hp_cure_percent(1, 1, 45), 0.1 / 3);
  EXPECT_DOUBLE_EQ(UnitUtils::get_skill_operation_injury_cure_value(1, 1, 35), 1.0 / 3);
  // A negative count is held at 0, so the full 1.0 remains and the cure does not grow past it.
  EXPECT_DOUBLE_EQ(UnitUtils::get_skill_operation_injury_cure_value(1, 1, -5), 1.0);
}

TEST(UnitRules, HealingRecords) {
  Dictionary record{{"hp", 700}};
  UnitUtils::hp_plus(record, 50.5, 760);
  EXPECT_DOUBLE_EQ(record["hp"].as_float(), 750.5);
  // 750.5 + 50 would be 800.5, so the sum is held at the maximum passed as the last argument.
  UnitUtils::hp_plus(record, 50, 760);
  EXPECT_DOUBLE_EQ(record["hp"].as_float(), 760);

  Dictionary injured{{"hp", 300}, {"injury_value", 600}, {"living_status", Living::SERIOUS_INJURY}};
  // The status changes only once the injury is fully gone: with 0.5 left the soldier still counts
  // as seriously injured.
  UnitUtils::injury_value_reduce(injured, 599.5);
  EXPECT_DOUBLE_EQ(injured["injury_value"].as_float(), 0.5);
  EXPECT_EQ(injured["living_status"], Variant(Living::SERIOUS_INJURY));
  // This call works on the 0.5 left by the one before. Reaching 0 switches the status to living
  // and leaves an hp above 0 as it was.
  UnitUtils::injury_value_reduce(injured, 0.5);
  EXPECT_EQ(injured["injury_value"], Variant(0));
  EXPECT_EQ(injured["living_status"], Variant(Living::LIVING));
  EXPECT_EQ(injured["hp"], Variant(300));

  // A unit struck down to 0 comes back standing.
  Dictionary struck_down{{"hp", 0}, {"injury_value", 500}, {"living_status", Living::SERIOUS_INJURY}};
  UnitUtils::injury_value_reduce(struck_down, 800);
  EXPECT_EQ(struck_down["living_status"], Variant(Living::LIVING));
  EXPECT_EQ(struck_down["hp"], Variant(1));
  Dictionary full{{"hp", -1}, {"injury_value", 500}, {"living_status", Living::SERIOUS_INJURY}};
  UnitUtils::injury_value_reduce(full, 500);
  // The marker for full health survives recovery; only an hp of 0 is raised to 1.
  EXPECT_EQ(full["hp"], Variant(-1));
}

TEST(UnitRules, ExperienceAndLevels) {
  EXPECT_EQ(UnitUtils::get_exp(305), 305);
  struct Case {
    int64_t level;
    int64_t need;
  };
  // The need is 500 × (level + 1), so level 10 asks for 5500.
  for (const Case c : {Case{0, 500}, Case{1, 1000}, Case{2, 1500}, Case{10, 5500}}) {
    EXPECT_EQ(UnitUtils::get_hero_upgrade_need_exp(c.level), c.need) << c.level;
  }
  // Up to 90 points the need stays at 100, then each further point adds 40: 91 gives 140, and 100
  // gives 100 + 10 × 40 = 500.
  for (const auto& [practise, need] : {std::pair{0, 100}, {90, 100}, {91, 140}, {100, 500}}) {
    EXPECT_EQ(UnitUtils::get_practise_upgrade_exp(practise), need) << practise;
  }
  // The two helpers work in opposite directions: this one removes the leading exp_ from a field
  // name, the next one puts exp_practise_ before each weapon kind.
  EXPECT_EQ(UnitUtils::get_practise_feild_name("exp_practise_oh_axe"), "practise_oh_axe");
  EXPECT_EQ(UnitUtils::get_practise_exp_feild_name_list(Array{"th_bow", "shield"}),
            (Array{"exp_practise_th_bow", "exp_practise_shield"}));
}

// Values past anything a file may hold (made in memory) give the top or the bottom of int64,
// never a wrapped sum or an undefined conversion.
TEST(UnitRules, HugeAttributesGiveTheEndsOfTheRangeNotAWrappedSum) {
  EXPECT_EQ(UnitUtils::get_hp_max(INT64_MAX / 2), INT64_MAX);
  // The product is held at the bottom, the 200 of a body without physique still added.
  EXPECT_EQ(UnitUtils::get_hp_max(INT64_MIN / 2), INT64_MIN + 200);
  EXPECT_EQ(UnitUtils::get_exp(INT64_MAX), INT64_MAX);
  EXPECT_EQ(UnitUtils::get_hero_upgrade_need_exp(INT64_MAX), INT64_MAX);
  // The result fits 1000 + 500 × (level − 1) with the product held at the bottom before the 1000
  // is added. Level 2 gives 1500 by the same sum.
  EXPECT_EQ(UnitUtils::get_hero_upgrade_need_exp(INT64_MIN), INT64_MIN + 1000);
  EXPECT_EQ(UnitUtils::get_practise_upgrade_exp(INT64_MAX), INT64_MAX);
  EXPECT_EQ(UnitUtils::get_damage(INT64_MAX, 0), INT64_MAX);
  EXPECT_EQ(UnitUtils::get_speed(INT64_MAX, 0), INT64_MAX);
  EXPECT_EQ(UnitUtils::get_price_by_unit_attribute(INT64_MAX, 0, 0), INT64_MAX);
  EXPECT_EQ(UnitUtils::get_build_upgrade_skill_engineer_mix(INT64_MAX), INT64_MAX);

  UnitAttributeValues values;
  values.base_strength = INT64_MAX;
  values.base_agile = INT64_MAX;
  values.base_physical = 1;
  EXPECT_EQ(unit_attribute_values_steps::get_combat_capability(values), INT64_MAX);
  // The capability is stored by hand because the call above only returned it; the money check
  // starts from this field at its top value.
  values.combat_capability = INT64_MAX;
  EXPECT_EQ(unit_attribute_values_steps::get_money_spend(values), INT64_MAX);
}

TEST(UnitRules, PriceDiscountOfABuildingHero) {
  struct Case {
    int64_t trade;
    int64_t intellect;
    int64_t price;
  };
  // The rows fit a discount of trade / 30 × (1 + intellect / 500). Trade 3 with intellect 50 gives
  // 0.1 × 1.1 = 11 %, so 890 of 1000. Intellect only scales the trade part, hence no discount at
  // trade 0, and a discount past 100 % stops at price 0.
  const Case cases[] = {{3, 50, 890}, {15, 0, 500}, {15, 100, 400}, {15, 500, 0}, {15, 900, 0}, {0, 300, 1000}};
  for (const Case& c : cases) {
    EXPECT_EQ(UnitUtils::get_price_by_unit_attribute(1000, c.trade, c.intellect), c.price)
        << c.trade << " " << c.intellect;
  }
  EXPECT_EQ(UnitUtils::get_build_upgrade_skill_engineer_mix(3), 6);
}

TEST(UnitRules, NamesAndTexts) {
  struct Case {
    const char* name;
    const char* mounted;
  };
  // Attacks get _horse, other names get _move_horse. A name that already ends in _horse must not
  // get a second suffix, and lance_sprint_stop keeps its name when mounted.
  const Case cases[] = {{"attack_one_hand", "attack_one_hand_horse"},
                        {"attack_one_hand_horse", "attack_one_hand_horse"},
                        {"walk", "walk_move_horse"},
                        {"lance_sprint", "lance_sprint_move_horse"},
                        {"lance_sprint_stop", "lance_sprint_stop"}};
  for (const Case& c : cases) EXPECT_EQ(UnitUtils::get_horse_animation_name(c.name), c.mounted) << c.name;

  EXPECT_EQ(UnitUtils::get_fight_type_name(UnitConstant::FIGHT_TYPE_ENUM::INFANTRY_REMOTE), "远程步兵");
  EXPECT_EQ(UnitUtils::get_fight_type_name(UnitConstant::FIGHT_TYPE_ENUM::CAVALVY_MELEE), "近战骑兵");
  EXPECT_EQ(UnitUtils::get_fight_type_name(9), "未知类型");
  EXPECT_EQ(UnitUtils::get_gender_text(UnitConstant::GENDER_ENUM::FEMALE), String("女"));
  // An unknown gender gives no value at all, unlike an unknown fight type, which gives a fallback
  // text.
  EXPECT_FALSE(UnitUtils::get_gender_text(5).has_value());
}

class UnitRulesWithRegistriesTest : public UnitTest {};

TEST_F(UnitRulesWithRegistriesTest, AcquiredExperienceDependsOnLiving) {
  Dictionary dead = soldier("test_soldier_0001");
  dead["living_status"] = Living::DEATH;
  // The share varies between calls, so the bounds are checked 50 times over: 50 to 120 of 100 for
  // the living, 30 to 80 for the dead.
  for (int i = 0; i < 50; ++i) {
    const int64_t living_share = UnitUtils::get_unit_acquire_exp(soldier("test_soldier_0001"), 100);
    EXPECT_GE(living_share, 50);
    EXPECT_LE(living_share, 120);
    const int64_t dead_share = UnitUtils::get_unit_acquire_exp(dead, 100);
    EXPECT_GE(dead_share, 30);
    EXPECT_LE(dead_share, 80);
    // At most 80 % of a single point is left for the dead, and the fraction is dropped, so the
    // result is 0 on every call.
    EXPECT_EQ(UnitUtils::get_unit_acquire_exp(dead, 1), 0);
    EXPECT_EQ(UnitUtils::get_unit_acquire_exp(soldier("test_soldier_0001"), 0), 0);
  }
}

TEST_F(UnitRulesWithRegistriesTest, CureListsHoldTheRecordsThemselves) {
  Dictionary hurt = soldier("regular_soldier_0001");
  hurt["hp"] = 380;
  Dictionary injured = soldier("regular_soldier_0001");
  injured["hp"] = 0;
  injured["living_status"] = Living::SERIOUS_INJURY;
  Dictionary at_max = soldier("regular_soldier_0001");
  at_max["hp"] = 760;
  // Only the second soldier should need a cure: the first is untouched, the third is seriously
  // injured and belongs to the other list, the fourth is at its maximum, and the companion is not
  // hurt yet.
  const Array team{soldier("regular_soldier_0001"), hurt, injured, at_max, hero_item(kCompanionUid)};

  const Array needing = UnitUtils::list_need_cure_soldier_json(team);
  ASSERT_EQ(needing.size(), 1);
  // same_as tests identity, not equal content. Callers that heal an entry of the list thereby
  // change the soldier in the team.
  EXPECT_TRUE(needing[0].as_dictionary().same_as(hurt));

  // The team array is not rebuilt after this change, so the companion's hp has to be read from its
  // record when the list is made.
  Dictionary companion = hero_record(kCompanionUid);
  companion["hp"] = 100;
  EXPECT_EQ(UnitUtils::list_need_cure_soldier_json(team).size(), 2);

  const Array injured_list = UnitUtils::list_injury_json(team);
  ASSERT_EQ(injured_list.size(), 1);
  EXPECT_TRUE(injured_list[0].as_dictionary().same_as(injured));
}

TEST_F(UnitRulesWithRegistriesTest, ProficiencyGrowthSkipsKindsWithoutProficiency) {
  // Of the two lances only one counts on foot, and the h_shield kind is left out.
  Dictionary hero{{"weapon1", Dictionary{{"uid", "oh_lance_0007"}}},
                  {"weapon2", Dictionary{{"uid", "h_shield_0001"}}},
                  {"weapon3", Dictionary{{"uid", "oh_lance_0001"}}}};
  EXPECT_EQ(UnitUtils::get_used_weapon_type_list(hero), (Array{"oh_lance"}));
  // With a horse both lances count. The kind then appears twice, since duplicates are kept.
  hero["horse"] = Dictionary{{"uid", "horse_0002"}};
  EXPECT_EQ(UnitUtils::get_used_weapon_type_list(hero), (Array{"oh_lance", "oh_lance"}));
  const Dictionary axe_and_shield{{"weapon1", Dictionary{{"uid", "oh_axe_0002"}}},
                                  {"weapon2", Dictionary{{"uid", "shield_0003"}}},
                                  {"weapon3", Dictionary{{"uid", ""}}}};
  // An empty uid adds nothing, while the plain shield kind is listed although it gives no bonus
  // ratios.
  EXPECT_EQ(UnitUtils::get_used_weapon_type_list(axe_and_shield), (Array{"oh_axe", "shield"}));
}

TEST_F(UnitRulesWithRegistriesTest, ProficiencyOfTheWeaponInHand) {
  const auto values = UnitAttributeValuesUtils::instance_by_soldier_uid("test_soldier_0002");
  EXPECT_EQ(UnitUtils::get_practise_value(*values, "th_crossbow_0001"), 30);
  EXPECT_EQ(UnitUtils::get_practise_value(*values, "oh_pole_0001"), 10);
  // Without a weapon argument the kind comes from the values themselves; the result matches the
  // crossbow's 30, not the pole's 10.
  EXPECT_EQ(UnitUtils::get_practise_value_by_values(*values), 30);
  // A kind without proficiency and an empty uid both give 0 instead of failing.
  EXPECT_EQ(UnitUtils::get_practise_value(*values, "h_shield_0001"), 0);
  EXPECT_EQ(UnitUtils::get_practise_value(*values, ""), 0);
}
