/*
 * Pins shared constants and build settings to literal values, so that a changed number, colour or
 * slogan fails here instead of surfacing in code that stores or compares it. The tests share no
 * state and need no order. One check depends on the build: the platform is compared when
 * SANDTABLE_PLATFORM_PC is not defined.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <type_traits>

#include "game/state/battle_constants.h"
#include "game/state/common_constants.h"
#include "game/state/debug_config.h"
#include "game/state/dialog_constants.h"
#include "game/state/game_config.h"
#include "game/state/menu_constants.h"

using namespace sandtable;

TEST(StateConstants, MaxIntIsSixtyFourBitAndAboveEverySquaredDistance) {
  // decltype yields the declared type, const included, so a narrower or non-const MAX_INT stops
  // the compilation rather than failing at run time.
  static_assert(std::is_same_v<decltype(CommonConstants::MAX_INT), const int64_t>);
  EXPECT_EQ(CommonConstants::MAX_INT, int64_t{9'999'999'999});
  // The farthest corner-to-corner square on a generous 50000-pixel map still lies below it.
  const int64_t far_square = int64_t{50000} * 50000 + int64_t{50000} * 50000;
  // far_square is 2 * 2,500,000,000 = 5,000,000,000, about half of MAX_INT and beyond 32 bits,
  // which is why the factors are widened before they are multiplied.
  EXPECT_LT(far_square, CommonConstants::MAX_INT);
  EXPECT_GT(CommonConstants::MAX_INT, int64_t{INT32_MAX});
}

TEST(StateConstants, EnumerationValuesThatOthersStoreAndCompare) {
  struct Case {
    const char* name;
    int value;
    int expected;
  };
  const Case cases[] = {
      {"WARN", CommonConstants::TIP_TYPE_ENUM::WARN, 0},
      {"SUCCESS", CommonConstants::TIP_TYPE_ENUM::SUCCESS, 1},
      {"BATTLE", CommonConstants::SCENE_TYPE_ENUM::BATTLE, 0},
      {"BIG_MAP", CommonConstants::SCENE_TYPE_ENUM::BIG_MAP, 1},
      {"MOBILE", CommonConstants::PLATFORM_ENUM::MOBILE, 1},
      {"SANDBOX_MODE", CommonConstants::GAME_MODE_ENUM::SANDBOX_MODE, 1},
      {"ASSIST", BattleConstants::JOIN_BATTLE_TYPE_ENUM::ASSIST, 0},
      {"ATTACK", BattleConstants::JOIN_BATTLE_TYPE_ENUM::ATTACK, 1},
      {"CITY_BATTLE", BattleConstants::BATTLE_TYPE_ENUM::CITY_BATTLE, 2},
      {"LOSE", BattleConstants::BATTLE_RESULT_ENUM::LOSE, 1},
      {"DELETE (annex)", DialogConstants::BUILD_DIALOG_TYPE_ENUM::DELETE, 2},
      {"JOIN_BATTLE", DialogConstants::OPTION_TYPE_ENUM::JOIN_BATTLE, 2},
      {"RIGHT", DialogConstants::SPEAKER_ENUM::RIGHT, 1},
      {"MY_GOODS", MenuConstants::GOODS_EXCHANGE_MENU_TYPE_ENUM::MY_GOODS, 2},
      {"LOAD_GAME", MenuConstants::SAVE_GAME_MENU_TYPE::LOAD_GAME, 1},
  };
  // All rows fail on this same line, so the streamed name tells which one it was; EXPECT lets the
  // remaining rows run after a mismatch.
  for (const Case& c : cases) EXPECT_EQ(c.value, c.expected) << c.name;
}

TEST(StateConstants, ColoursAndBattleValues) {
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(CommonConstants::COLOR_BLUE, (engine::Color{0.28f, 0.58f, 0.90f, 1.0f}));
  EXPECT_EQ(CommonConstants::COLOR_GOLDEN, (engine::Color{0.83f, 0.84f, 0.29f, 1.0f}));
  EXPECT_EQ(CommonConstants::NIGHT_COLOR, (engine::Color{0.67f, 0.7f, 1.0f, 1.0f}));
  EXPECT_EQ(BattleConstants::COLLISION_LAYER_BLOCK_VIEW, 32);
  EXPECT_DOUBLE_EQ(BattleConstants::FLYER_ADHERE_PROP, 0.15);
}

TEST(StateConstants, BuildConfiguration) {
#if !defined(SANDTABLE_PLATFORM_PC)
  EXPECT_EQ(GameConfig::PLATFORM, CommonConstants::PLATFORM_ENUM::MOBILE);
#endif
  EXPECT_EQ(GameConfig::VERSION, "1.1.0");
  EXPECT_FALSE(DebugConfig::FULL_MAP_VIEW_OPEN);
  EXPECT_FALSE(DebugConfig::CM_SOLDIER_ALL_AVAILABLE);
  EXPECT_TRUE(DebugConfig::HATE_DEGREE_SYSTEM_IS_OPEN);
  EXPECT_TRUE(DebugConfig::AI_ROBBER_ALLOW_RUN);
  EXPECT_TRUE(DebugConfig::LOCATION_OPERATION_SWITCH);
}

TEST(StateConstants, SlogansInOrder) {
  const engine::Array& slogans = GameConfig::HOME_PAGE_SLOGAN_LIST();
  // ASSERT ends the test on a wrong count, so the indexing below, up to 18, stays within the list.
  ASSERT_EQ(slogans.size(), 19);
  EXPECT_EQ(slogans[0].as_string(), "好好学习");
  EXPECT_EQ(slogans[7].as_string(), "心可以碎, 手不能停, 崩溃中继续前行");
  EXPECT_EQ(slogans[8].as_string(), "这是柯维KOVRE开发的游戏");
  EXPECT_EQ(slogans[9].as_string(), "可以在游戏说明里查看版本更新日志");
  EXPECT_EQ(slogans[18].as_string(), "想刷新敌方部队? 得消耗斐隆");
}
