/*
 * Checks the campaign's number rules: the two budgets of a level, the hero cap, the price of a
 * redraw, the best battle record and the odds of the weather. The budget tests call pure functions
 * of the level, while the others go through the campaign state, the team or the shared random
 * generator. A level's wins and its cached enemy group live in one record, so several tests change
 * one part and check that the other stays.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/core/random.h"
#include "game/campaign/cm_utils.h"
#include "game/state/ws_constant.h"
#include "campaign_fixture.h"

namespace sandtable {
namespace {

using engine::Dictionary;
using engine::Variant;

class CampaignRulesTest : public test_support::CampaignTest {};

int64_t my_money(int64_t level) { return CMUtils::get_cm_money(level).get("my_money").as_int(); }
int64_t enemy_money(int64_t level) { return CMUtils::get_cm_money(level).get("enemy_money").as_int(); }

TEST_F(CampaignRulesTest, BudgetsOfTheBlockEdges) {
  struct Case {
    int64_t level, mine, enemy;
  };
  // The player starts at 15000 and gains 1200 a level. The enemy starts at 10000 and gains 1600 a
  // level up to 11, 2200 up to 21, 2800 up to 31 and 3400 from there: 26000 at 11, 28200 at 12,
  // 48000 at 21.
  const Case cases[] = {
      {1, 15000, 10000},  {2, 16200, 11600},  {11, 27000, 26000}, {12, 28200, 28200},
      {13, 29400, 30400}, {21, 39000, 48000}, {22, 40200, 50800}, {31, 51000, 76000},
      {32, 52200, 79400}, {35, 55800, 89600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(CMUtils::get_cm_money(c.level), (Dictionary{{"my_money", c.mine}, {"enemy_money", c.enemy}}));
  }
}

TEST_F(CampaignRulesTest, EachLevelAddsItsBlocksAmount) {
  for (int64_t level = 2; level <= 61; ++level) {
    SCOPED_TRACE(level);
    EXPECT_EQ(my_money(level) - my_money(level - 1), 1200);
    // Integer division gives the block: levels 2 to 11 give 0, 12 to 21 give 1, and level 61 gives
    // 5, a step of 4600.
    EXPECT_EQ(enemy_money(level) - enemy_money(level - 1), 1600 + 600 * ((level - 2) / 10));
    // At level 12 both budgets are 28200, so neither comparison is made there.
    if (level < 12) {
      EXPECT_LT(enemy_money(level), my_money(level));
    } else if (level > 12) {
      EXPECT_GT(enemy_money(level), my_money(level));
    }
  }
}

// Levels past any file's: the budgets grow as the rule says until they reach the top of
// int64, and stay there instead of wrapping.
TEST_F(CampaignRulesTest, BudgetsOfLevelsPastAnyFileStayAtTheTop) {
  // 200,000,000 whole blocks of ten: 10 * (1600 * 2e8 + 600 * 2e8 * (2e8 - 1) / 2) is past 2^63.
  EXPECT_EQ(my_money(2'000'000'001), 15000 + 1200 * int64_t{2'000'000'000});
  EXPECT_EQ(enemy_money(2'000'000'001), INT64_MAX);
  // The player's budget grows slowly enough to be exact at two billion levels, and reaches the top
  // only near the end of the range.
  EXPECT_EQ(my_money(INT64_MAX), INT64_MAX);
  EXPECT_EQ(enemy_money(INT64_MAX), INT64_MAX);
  EXPECT_EQ(CMUtils::get_refresh_enemy_need_money(INT64_MAX), INT64_MAX);
  // Below the top the rule is unchanged: 10,000 levels are 999 whole blocks and 9 levels more.
  constexpr int64_t kBlocks = 999;
  // Comes to 3,012,409,000, far below the top, so a limit applied too early would show here.
  EXPECT_EQ(enemy_money(10'000),
            10000 + 10 * (1600 * kBlocks + 600 * kBlocks * (kBlocks - 1) / 2) + 9 * (1600 + 600 * kBlocks));
}

TEST_F(CampaignRulesTest, HeroCapGrowsEveryTwentyLevels) {
  // The values fit one hero plus one for each twenty levels in full: 39 / 20 is 1 and gives 2, 40
  // / 20 is 2 and gives 3.
  const std::pair<int64_t, int64_t> cases[] = {{35, 2}, {39, 2}, {40, 3}, {59, 3}, {60, 4}};
  for (const auto& [level_max, cap] : cases) {
    campaign().level_max = level_max;
    EXPECT_EQ(CMUtils::get_hero_count_max(), cap) << level_max;
  }
}

TEST_F(CampaignRulesTest, EveryHeroOfTheTeamCountsForTheCap) {
  // The soldier does not count, so one of the two places at level 35 is taken. The created hero
  // takes the other, and level 40 opens a third.
  player().team_data = engine::Array{hero_item(test_support::kCompanionUid), soldier("test_soldier_0001")};
  EXPECT_TRUE(CMUtils::get_is_allow_create_hero());
  player().team_data.append(hero_item("cm_hero_1"));
  EXPECT_FALSE(CMUtils::get_is_allow_create_hero());
  campaign().level_max = 40;
  EXPECT_TRUE(CMUtils::get_is_allow_create_hero());
}

TEST_F(CampaignRulesTest, RedrawCostsTenALevel) {
  EXPECT_EQ(CMUtils::get_refresh_enemy_need_money(7), 70);
  EXPECT_EQ(CMUtils::get_refresh_enemy_need_money(1), 10);
}

// Each win in turn at one level, and the best record it leaves.
struct Win {
  int64_t my_dead, enemy_dead, best_my_dead, best_enemy_dead;
};

// The level must have no wins yet, because the expected count starts at zero and rises by one with
// each entry.
void expect_wins(GlobalCMData& campaign, int64_t level, std::initializer_list<Win> wins) {
  campaign.set_current_level(level);
  int64_t count = 0;
  for (const Win& win : wins) {
    SCOPED_TRACE(testing::Message() << "win " << win.my_dead << ":" << win.enemy_dead);
    campaign.update_win_record(win.my_dead, win.enemy_dead);
    const Dictionary record = campaign.get_level_info_json(level);
    EXPECT_EQ(record.get("win_count"), Variant(++count));
    EXPECT_EQ(record.get("best_battle_record"),
              Variant(Dictionary{{"m_die_count", win.best_my_dead}, {"e_die_count", win.best_enemy_dead}}));
  }
}

TEST_F(CampaignRulesTest, BestRecordIsTheLowestLossRatio) {
  // An equal ratio keeps the stored one; a strictly lower one replaces it.
  expect_wins(campaign(), 4, {{3, 12, 3, 12}, {1, 4, 3, 12}, {2, 12, 2, 12}, {5, 12, 2, 12}});
  // Later wins without enemy losses never replace a record, whatever the own losses.
  expect_wins(campaign(), 5, {{3, 12, 3, 12}, {0, 0, 3, 12}, {1, 0, 3, 12}});
  // A first win without enemy losses is stored, and any win with enemy losses beats it.
  expect_wins(campaign(), 6, {{2, 0, 2, 0}, {9, 1, 9, 1}});
  EXPECT_EQ(campaign().cm_level_data.keys(), (engine::Array{4, 5, 6}));
}

TEST_F(CampaignRulesTest, AnUnplayedLevelHasNoRecordAndAPlayedOneNeedNoGroup) {
  EXPECT_EQ(campaign().get_level_info_json(9), Dictionary());
  EXPECT_TRUE(campaign().get_enemy_team_temp_json(9).is_nil());
  // Deleting a group that is not there must not leave an empty record behind, which would make the
  // level look played.
  campaign().delete_enemy_team_temp_json(9);
  EXPECT_TRUE(campaign().cm_level_data.is_empty());

  campaign().update_win_record(1, 2);  // current level 1
  EXPECT_TRUE(campaign().get_enemy_team_temp_json(1).is_nil());
  // The record exists here but holds no group, so the deletion has nothing to remove and the win
  // count must survive it.
  campaign().delete_enemy_team_temp_json(1);
  EXPECT_EQ(campaign().get_level_info_json(1).get("win_count"), Variant(1));
}

TEST_F(CampaignRulesTest, TheCachedEnemyGroupIsStoredAndDeletedInItsLevelRecord) {
  const Dictionary group{{"enemy_test_soldier_0001", Dictionary{{"count", 3}}}};
  campaign().save_enemy_team_temp_json(8, group);
  // The cache hands back the stored group itself, not a copy, so changes made through the result
  // reach the campaign state.
  EXPECT_TRUE(campaign().get_enemy_team_temp_json(8).as_dictionary().same_as(group));
  EXPECT_TRUE(campaign().get_level_info_json(8).same_as(campaign().cm_level_data.get(8).as_dictionary()));

  campaign().set_current_level(8);
  campaign().update_win_record(0, 4);
  campaign().delete_enemy_team_temp_json(8);
  EXPECT_TRUE(campaign().get_enemy_team_temp_json(8).is_nil());
  EXPECT_EQ(campaign().get_level_info_json(8).get("win_count"), Variant(1));
}

TEST_F(CampaignRulesTest, LevelsOpenByPlusLevel) {
  EXPECT_EQ(campaign().level_max, 35);
  campaign().plus_level(1);
  EXPECT_EQ(campaign().level_max, 36);
}

TEST_F(CampaignRulesTest, WeatherIsDayTwiceInThreeAndRainOnceInThreeIndependently) {
  constexpr int kDraws = 9000;
  // Draws of each (night, rain) pair.
  int counts[2][2] = {};
  for (uint64_t seed : {1u, 2u, 3u}) {
    // Fixed seeds make the draws repeat from run to run, and three of them keep the result from
    // resting on a single sequence.
    engine::global_random().set_seed(seed);
    for (int i = 0; i < kDraws / 3; ++i) {
      GlobalCMData::random_weather();
      const bool night = common().bs_day_or_night_enum == WSConstant::DAY_AND_NIGHT_TYPE_ENUM::NIGHT;
      ++counts[night][common().bs_is_rain];
    }
  }
  for (int night = 0; night < 2; ++night) {
    for (int rain = 0; rain < 2; ++rain) {
      // The chance of a pair is the product of its two chances, which holds only if night and rain
      // are independent. Of 9000 draws, dry days should come to 4000 and rainy nights to 1000.
      const double chance = (night ? 1.0 / 3.0 : 2.0 / 3.0) * (rain ? 1.0 / 3.0 : 2.0 / 3.0);
      // Four standard deviations of a binomial count: about 189 for dry days and 119 for rainy
      // nights.
      const double spread = 4.0 * std::sqrt(kDraws * chance * (1.0 - chance));
      EXPECT_NEAR(counts[night][rain], kDraws * chance, spread) << "night " << night << " rain " << rain;
    }
  }
}

}  // namespace
}  // namespace sandtable
