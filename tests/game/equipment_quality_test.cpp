/*
 * Checks how a grade changes an item. get_weapon_json multiplies the fields that the item's kind
 * scales and stores each difference from the row's value under the field name plus
 * "_special_plus"; the grade also selects a name prefix and a colour. The last two tests cover the
 * drawing of trophy grades, first the mapping from a draw to a grade and then the frequencies of
 * random_quality. Grades are the integers 0 to 5, and several tests use them directly as loop
 * counters and array indexes.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/random.h"
#include "game/equipment/weapon_constant.h"
#include "game/equipment/weapon_utils.h"
#include "game/state/common_constants.h"

using namespace sandtable;
using engine::Dictionary;
using engine::String;
using engine::Variant;
namespace Grade = WeaponConstant::EQUIPMENT_QUALITY_ENUM;

namespace {

Dictionary resolve(const char* uid, int64_t quality) {
  return WeaponUtils::get_weapon_json(Dictionary{{"uid", uid}, {"quality", quality}});
}

}  // namespace

TEST(EquipmentQuality, ScalesTheKindsFieldsAndKeepsWhatTheGradeAdded) {
  struct Case {
    const char* uid;
    int64_t quality;
    const char* field;
    double value;
    std::optional<double> plus;  // nothing: the kind does not scale the field
  };
  // The plus is the scaled value minus the row's value. For armour_0001 the row price is 10000:
  // COMMON multiplies by 0.8, giving 8000 and -2000, and LEGEND by 3, giving 30000 and 20000. So
  // COMMON does not mean unchanged for prices. The multiplier also depends on the field: DEFECTIVE
  // takes the bow's attack_range from 900 to 630 (x0.7) but leaves its shot_count at 35.
  const Case cases[] = {
      {"oh_axe_0002", Grade::FINE, "atk", 55, 5},
      {"oh_axe_0002", Grade::DEFECTIVE, "atk", 25, -25},
      {"oh_axe_0002", Grade::COMMON, "atk", 50, 0},
      {"armour_0001", Grade::COMMON, "price", 8000, -2000},
      {"armour_0001", Grade::LEGEND, "price", 30000, 20000},
      {"armour_0001", Grade::FINE, "def", 88, 8},
      {"helmet_0001", Grade::DEFECTIVE, "crit_def", 30, -30},
      {"shoes_0001", Grade::EXCELLENT, "def", 36, 6},
      {"horse_0001", Grade::LEGEND, "speed", 224, 64},
      {"th_bow_0002", Grade::DEFECTIVE, "shot_count", 35, 0},
      {"th_bow_0002", Grade::FLAW, "shot_count", 35, 0},
      {"th_bow_0002", Grade::FINE, "shot_count", 38.5, 3.5},
      {"th_bow_0002", Grade::LEGEND, "shot_count", 49, 14},
      {"th_bow_0002", Grade::DEFECTIVE, "attack_range", 630, -270},
      {"th_bow_0002", Grade::FINE, "crit_atk_ratio", 3.3, 0.3},
      {"oh_axe_0002", Grade::FINE, "attack_bonus_shield", 0.44, 0.04},
      {"th_axe_0001", Grade::LEGEND, "attack_bonus_shield", 0.6, std::nullopt},
      {"shield_0002", Grade::EXCELLENT, "block_prob", 0.55, 0.05},
      {"shield_0002", Grade::EXCELLENT, "b_block_prob", 0.33, 0.03},
      {"h_shield_0001", Grade::DEFECTIVE, "e_hp", 2500, -2500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.uid) + " " + c.field + " at " + std::to_string(c.quality));
    const Dictionary resolved = resolve(c.uid, c.quality);
    // Products such as 0.4 x 1.1 have no exact binary form, hence a tolerance instead of equality.
    EXPECT_NEAR(resolved.get(c.field).as_float(), c.value, 1e-9);
    const String companion = String(c.field) + "_special_plus";
    // A companion of 0 differs from a missing one: the first means the field is scaled by 1, the
    // second that the kind does not scale it. A mismatch ends the test, so later cases are not
    // run.
    ASSERT_EQ(resolved.has(companion), c.plus.has_value());
    if (c.plus) {
      EXPECT_NEAR(resolved.get(companion).as_float(), *c.plus, 1e-9);
    }
  }
}

TEST(EquipmentQuality, WholeValuesStayWholeUnderWholeMultipliers) {
  const Dictionary common = resolve("th_bow_0002", Grade::COMMON);
  // The integer type matters as well as the value, because a multiplier stored as 1.0 would turn
  // the result into a float.
  EXPECT_TRUE(common.get("atk").is_int());
  EXPECT_TRUE(common.get("atk_special_plus").is_int());
  EXPECT_TRUE(resolve("th_bow_0002", Grade::DEFECTIVE).get("shot_count").is_int());
  EXPECT_TRUE(resolve("armour_0001", Grade::EXCELLENT).get("price").is_int());
  EXPECT_EQ(resolve("armour_0001", Grade::EXCELLENT).get("price"), Variant(20000));
  // Scaling is never rounded.
  EXPECT_DOUBLE_EQ(resolve("shoes_0004", Grade::FLAW).get("def").as_float(), 4.0);
  EXPECT_DOUBLE_EQ(resolve("armour_0004", Grade::FINE).get("def").as_float(), 11.0);
  // The row's 5 is halved to 2.5, a result that rounding to a whole number would lose.
  EXPECT_DOUBLE_EQ(resolve("shoes_0004", Grade::DEFECTIVE).get("def").as_float(), 2.5);
}

TEST(EquipmentQuality, UnscaledKindsAndFieldsKeepTheirValues) {
  for (int64_t quality = Grade::DEFECTIVE; quality <= Grade::LEGEND; ++quality) {
    SCOPED_TRACE(quality);
    EXPECT_EQ(resolve("food_0001", quality).get("price"), Variant(100));
    EXPECT_EQ(resolve("treasure_0001", quality).get("skill_learn_skill_medical"), Variant(0.1));
    // The other armour fields scale with the grade, but the weight stays the row's 25.0.
    EXPECT_EQ(resolve("armour_0001", quality).get("weight"), Variant(25.0));
    EXPECT_EQ(resolve("oh_axe_0002", quality).get("hit_ratio_min"), Variant(0.8));
    EXPECT_FALSE(resolve("food_0001", quality).has("price_special_plus"));
  }
  // A listed field that the row lacks appears at 0.
  const Dictionary bolt = resolve("th_crossbow_special0001", Grade::FINE);
  // The zero is a float because a fractional multiplier such as FINE's 1.1 was applied to it.
  EXPECT_EQ(bolt.get("atk"), Variant(0.0));
  EXPECT_EQ(bolt.get("shot_count"), Variant(0.0));
  EXPECT_EQ(bolt.get("price_special_plus"), Variant(0.0));
}

TEST(EquipmentQuality, GradeNamesThePrefixOfTheName) {
  // Horses have their own grade words: DEFECTIVE reads as badly wounded here, but as damaged for
  // the sword below.
  EXPECT_EQ(resolve("horse_0001", Grade::DEFECTIVE).get("special_name"), Variant("(重伤)维萨兰白马"));
  EXPECT_EQ(resolve("horse_0001", Grade::FLAW).get("quality_name"), Variant("轻伤"));
  EXPECT_EQ(resolve("oh_sword_0001", Grade::DEFECTIVE).get("special_name"), Variant("(损坏)默认武器"));
  EXPECT_EQ(resolve("th_sword_0001", Grade::FINE).get("special_name"), Variant("(良好)双手剑"));
  EXPECT_EQ(resolve("armour_0009", Grade::LEGEND).get("quality_name"), Variant("传说"));
  // Food takes the prefix although its price is not scaled, so naming does not depend on scaling.
  EXPECT_EQ(resolve("food_0002", Grade::EXCELLENT).get("special_name"), Variant("(精良)面包"));
}

TEST(EquipmentQuality, GradeColours) {
  const engine::Color expected[] = {CommonConstants::COLOR_DARK,  CommonConstants::COLOR_GREY,
                                    CommonConstants::COLOR_SHALLOW_WHITE, CommonConstants::COLOR_BLUE,
                                    CommonConstants::COLOR_VIOLET, CommonConstants::COLOR_GOLDEN};
  for (int64_t quality = 0; quality < 6; ++quality) EXPECT_EQ(WeaponUtils::get_quality_color(quality), expected[quality]);
  // Outside 0 to 5 the result is an empty optional, not a fallback colour.
  EXPECT_FALSE(WeaponUtils::get_quality_color(-1).has_value());
  EXPECT_FALSE(WeaponUtils::get_quality_color(6).has_value());
}

TEST(EquipmentQuality, TrophyRollWalksTheRunningSums) {
  // The weights 350, 325, 250, 57, 15 and 3 have the running sums 350, 675, 925, 982, 997 and
  // 1000. A draw equal to a sum still belongs to that grade, so 350 is DEFECTIVE and 351 is FLAW.
  // Each grade is tested at its first and last draw.
  const std::pair<int64_t, Grade::Value> cases[] = {
      {1, Grade::DEFECTIVE}, {350, Grade::DEFECTIVE}, {351, Grade::FLAW},      {675, Grade::FLAW},
      {676, Grade::COMMON},  {925, Grade::COMMON},    {926, Grade::FINE},      {982, Grade::FINE},
      {983, Grade::EXCELLENT}, {997, Grade::EXCELLENT}, {998, Grade::LEGEND},  {1000, Grade::LEGEND},
  };
  for (const auto& [draw, grade] : cases) EXPECT_EQ(WeaponUtils::get_trophy_quality_by_draw(draw), grade) << draw;
}

TEST(EquipmentQuality, RandomTrophyGradesFollowTheWeights) {
  // The fixed seed makes the counts repeatable, so the test cannot fail by chance on one run and
  // pass on the next.
  engine::global_random().set_seed(7);
  std::array<int, 6> counts{};
  constexpr int kDraws = 100000;
  for (int i = 0; i < kDraws; ++i) ++counts[WeaponUtils::random_quality()];
  const double expected_per_mille[] = {350, 325, 250, 57, 15, 3};
  for (int quality = 0; quality < 6; ++quality) {
    // Four standard deviations of the grade's own count, so a rare grade is held as tight as its odds.
    const double p = expected_per_mille[quality] / 1000.0;
    // LEGEND expects 300 draws and may be off by about 69; DEFECTIVE expects 35000 and may be off
    // by about 603.
    const double spread = 4 * std::sqrt(kDraws * p * (1 - p));
    EXPECT_NEAR(counts[quality], kDraws * p, spread) << quality;
  }
}
