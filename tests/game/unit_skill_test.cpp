/*
 * Checks the skill rules: how a group's skill is weighed, how far and how clearly teams are seen,
 * how heroes learn, and how fast a world team moves. Scouting runs in two steps, first from a view
 * distance to four bands, then from a squared distance and the time of day to a level. Learning
 * does the same with a step size that is added to the hero's progress and may raise a level. The
 * time of day is shared state, so it is set before each lookup.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/state/common_constants.h"
#include "game/unit/skill_constants.h"
#include "game/unit/skill_utils.h"
#include "game/unit/unit_config.h"
#include "state_fixture.h"

using namespace sandtable;
using engine::Dictionary;
using engine::Variant;
using test_support::StateTest;
namespace Level = SkillConstants::INVESTIGATION_LEVEL_ENUM;
namespace Talent = SkillConstants::SKILL_TALENT_ENUM;

namespace {

// The view distance of a world team by its group scouting skill, as the team's record makes it.
double view_distance(int64_t investigation) {
  // With the constants in use this gives 180 at skill 0 and 240 at skill 2, the distances the
  // tests below rely on.
  return static_cast<double>(SkillConstants::DEFAULT_INVESTIGATION_DISTANCE +
                             investigation * SkillConstants::INVESTIGATION_DISTANCE_PLUS_ONCE);
}

}  // namespace

TEST(SkillGroupValue, WeighsHeroesByRank) {
  struct Case {
    std::vector<int64_t> levels;
    int64_t expected;
  };
  // Ranks follow the level, not the position in the list: the same five levels in two orders both
  // give 8. Fractions are dropped, so a lone hero of level 5 gives 2 and one of level 1 gives 0.
  // An empty list gives 0.
  const Case cases[] = {{{}, 0},
                        {{5}, 2},
                        {{1}, 0},
                        {{10, 6, 4, 2, 2}, 8},
                        {{2, 4, 10, 2, 6}, 8},
                        {{3, 3}, 2},
                        {{1, 1, 1, 1, 1, 1}, 1},
                        {{0, 0, 0}, 0}};
  // Each case is copied because the function sorts the list it is given, which a const case would
  // not allow.
  for (Case c : cases) EXPECT_EQ(SkillUtils::get_group_skill_value(c.levels), c.expected);
}

TEST(SkillGroupValue, LeavesTheGivenListSortedHighestFirst) {
  std::vector<int64_t> levels{2, 4, 10, 2, 6};
  SkillUtils::get_group_skill_value(levels);
  EXPECT_EQ(levels, (std::vector<int64_t>{10, 6, 4, 2, 2}));
}

TEST(SkillScouting, BandsAreSharesOfTheViewDistance) {
  // The bands are 50 %, 75 %, 75 % and 100 % of the view distance.
  EXPECT_EQ(SkillUtils::get_investigation_scope_list(240), (SkillUtils::InvestigationBands{120, 180, 180, 240}));
  EXPECT_EQ(SkillUtils::get_investigation_scope_list(view_distance(0)),
            (SkillUtils::InvestigationBands{90, 135, 135, 180}));
  EXPECT_DOUBLE_EQ(view_distance(0) * UnitConfig::VIEW_DISTANCE_NIGHT_SCALE, 108);
}

class SkillScoutingTest : public StateTest {};

// One band is doubled, so a team is never seen at DETAIL_COUNT.
TEST_F(SkillScoutingTest, LevelByDistanceDayAndNight) {
  const double day_distance = view_distance(2);
  // Night shrinks 240 to 144, so the night bands become 72, 108, 108 and 144.
  const double night_distance = day_distance * UnitConfig::VIEW_DISTANCE_NIGHT_SCALE;
  EXPECT_DOUBLE_EQ(night_distance, 144);
  const auto day = SkillUtils::get_investigation_scope_list(day_distance);
  const auto night = SkillUtils::get_investigation_scope_list(night_distance);
  struct Case {
    double distance;
    Level::Value by_day;
    Level::Value by_night;
  };
  // A distance equal to a band already belongs to the next, less exact level: 72 at night is past
  // the first band, while 71 is within it. The same 120 reads as AFFILIATION by day and, lying
  // between 108 and 144, as SKETCHY_COUNT by night.
  const Case cases[] = {
      {0, Level::ACCURACY, Level::ACCURACY},
      {71, Level::ACCURACY, Level::ACCURACY},
      {72, Level::ACCURACY, Level::AFFILIATION},
      {119.9, Level::ACCURACY, Level::SKETCHY_COUNT},
      {120, Level::AFFILIATION, Level::SKETCHY_COUNT},
      {150, Level::AFFILIATION, Level::NONE},
      {180, Level::SKETCHY_COUNT, Level::NONE},
      {239, Level::SKETCHY_COUNT, Level::NONE},
      {240, Level::NONE, Level::NONE},
      {1000, Level::NONE, Level::NONE},
  };
  for (const Case& c : cases) {
    common().day_and_night_type = WSConstant::DAY_AND_NIGHT_TYPE_ENUM::DAY;
    // The function takes the squared distance and both band lists, and picks the list by the
    // shared time of day.
    EXPECT_EQ(SkillUtils::get_investigation_level(c.distance * c.distance, day, night), c.by_day) << c.distance;
    common().day_and_night_type = WSConstant::DAY_AND_NIGHT_TYPE_ENUM::NIGHT;
    EXPECT_EQ(SkillUtils::get_investigation_level(c.distance * c.distance, day, night), c.by_night) << c.distance;
  }
}

TEST(SkillTable, LearnableSkillsAndTalentGrades) {
  const Dictionary& skills = SkillConstants::SKILL_INFO_DIC();
  EXPECT_EQ(skills.size(), 14);
  EXPECT_FALSE(skills.has("skill_horsemanship"));
  const Dictionary operation = SkillUtils::get_skill_info("skill_operation");
  EXPECT_EQ(operation["zh_name"], Variant("手术"));
  EXPECT_EQ(operation["icon_path"], Variant("resource/ws/icon/skillIcon/skill_operation_icon.png"));
  EXPECT_EQ(operation["remark"], Variant("增加战斗结束后死亡变重伤的概率\n增加重伤恢复速度"));
  // An unknown skill yields a dictionary with just a fallback name, so code that reads icon_path
  // or remark must not count on them.
  EXPECT_EQ(SkillUtils::get_skill_info("skill_horsemanship"), (Dictionary{{"zh_name", "未知技能"}}));

  struct Case {
    int64_t talent;
    std::optional<Talent::Value> grade;
  };
  // A grade starts at its lower bound: 79 is still VERY_LOW and 80 is LOW. A negative talent has
  // no grade.
  const Case cases[] = {{-1, std::nullopt},  {0, Talent::VERY_LOW},    {79, Talent::VERY_LOW},
                        {80, Talent::LOW},   {100, Talent::COMMON},    {119, Talent::COMMON},
                        {120, Talent::HIGH}, {140, Talent::VERY_HIGH}, {150, Talent::VERY_HIGH}};
  for (const Case& c : cases) EXPECT_EQ(SkillUtils::get_skill_talent_enum(c.talent), c.grade) << c.talent;
  EXPECT_EQ(SkillUtils::get_skill_talent_info_json(Talent::HIGH)->get("color"), Variant(CommonConstants::COLOR_BLUE));
  EXPECT_FALSE(SkillUtils::get_skill_talent_info_json(5).has_value());
}

class SkillLearningTest : public StateTest {};

TEST_F(SkillLearningTest, AHeroThatChoseNothingLearnsMedicineAtTalentEighty) {
  Dictionary hero{{"base_intellect", 10}, {"treasure", Dictionary{{"uid", ""}}}};
  const engine::String skill = SkillUtils::get_current_learn_skill_field(hero);
  EXPECT_EQ(skill, "skill_medical");
  const double step = SkillUtils::get_plus_learn_progress_value(hero, skill);
  // The missing talent counts as 80 and gives 80 / 10 = 8; an intellect of 10 adds 2 %.
  EXPECT_DOUBLE_EQ(step, 8 * 1.02);
  SkillUtils::learn_skill(hero, skill, step);
  // The progress key is the skill name joined to learn_progress_value without a separator. Saved
  // heroes use this exact key, so both sides must keep it.
  EXPECT_DOUBLE_EQ(hero["skill_medicallearn_progress_value"].as_float(), step);
  // The level field appears only when the first level is reached.
  EXPECT_FALSE(hero.has("skill_medical"));
}

TEST_F(SkillLearningTest, TalentIntellectAndTreasureRaiseEachStep) {
  const Dictionary hero{{"base_intellect", 10},
                        {"skill_trade_talent_value", 100},
                        {"skill_medical_talent_value", 150},
                        {"treasure", Dictionary{{"uid", "treasure_0001"}}}};
  EXPECT_DOUBLE_EQ(SkillUtils::get_plus_learn_progress_value(hero, "skill_trade"), 10.2);
  // The bonuses are added before multiplying: 1 + 0.02 + 0.1 = 1.12, not 1.02 × 1.1. The treasure
  // helps medicine here but leaves the trade step above at 10.2.
  EXPECT_DOUBLE_EQ(SkillUtils::get_plus_learn_progress_value(hero, "skill_medical"), 15 * (1 + 0.02 + 0.1));
}

TEST_F(SkillLearningTest, LevelsRiseOneAtATimeWithoutUpperBound) {
  Dictionary hero{{"skill_trade", 15}};
  // Leaving level n takes 1000 × (n + 1), so 16000 is exactly enough at 15 and nothing remains.
  SkillUtils::learn_skill(hero, "skill_trade", 16000);
  EXPECT_EQ(hero["skill_trade"], Variant(16));
  EXPECT_DOUBLE_EQ(SkillUtils::get_skill_learn_progress_value(hero, "skill_trade"), 0);

  Dictionary beginner;
  // A missing level counts as 0. The first level costs 1000 of the 3500, and one call raises at
  // most one level, so 2500 stays as progress.
  SkillUtils::learn_skill(beginner, "skill_plunder", 3500);
  EXPECT_EQ(beginner["skill_plunder"], Variant(1));
  EXPECT_DOUBLE_EQ(SkillUtils::get_skill_learn_progress_value(beginner, "skill_plunder"), 2500);
  // The excess already covers the next level: it rises on the next step.
  SkillUtils::learn_skill(beginner, "skill_plunder", 0);
  // The second level costs 2000 of the 2500 that were left.
  EXPECT_EQ(beginner["skill_plunder"], Variant(2));
  EXPECT_DOUBLE_EQ(SkillUtils::get_skill_learn_progress_value(beginner, "skill_plunder"), 500);
  EXPECT_EQ(SkillUtils::get_skill_learn_progress_value_max(2), 3000);
}

TEST(WorldTeamSpeed, AveragedRaisedAndNeverStill) {
  struct Case {
    SkillUtils::WorldTeamSpeedInput team;
    int64_t expected;
  };
  // Each member takes off 0.0015 and each motility point adds 0.05. One walker gives 30 × 0.9985 =
  // 29.955, so 29. An empty team moves at infantry speed, without a division by its size of 0.
  // With 900 members the factor turns negative, and the floor of 1 takes over.
  const Case cases[] = {
      // int(int((2 × 60 + 8 × 30) / 10) × (1 + 0.1 − 0.015))
      {{.cavalry_count = 2, .other_count = 8, .group_motility = 2, .cavalry_speed = 60, .infantry_speed = 30}, 39},
      {{.cavalry_count = 0, .other_count = 1, .group_motility = 0, .cavalry_speed = 60, .infantry_speed = 30}, 29},
      {{.cavalry_count = 0, .other_count = 0, .group_motility = 0, .cavalry_speed = 60, .infantry_speed = 30}, 30},
      {{.cavalry_count = 0, .other_count = 900, .group_motility = 0, .cavalry_speed = 60, .infantry_speed = 30}, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(SkillUtils::get_world_team_speed(c.team), c.expected);
}
