#include "game_session.h"
#include "wait.h"

namespace e2e {
namespace {

const std::string kStartMenu = "FirstMenu/MenuLayer/StartGameMenu/Content/ButtonList/";

using StartScreenTest = GameTest;

// A plain launch: the opening curtain, then the menu over the world map and three notices in turn.
TEST_F(StartScreenTest, OpeningThenTheMenuAndThreeNotices) {
  launch({});
  ASSERT_TRUE(wait_state("the opening", [](const Json& s) { return shows_screen(s, "FirstMenu/MenuLayer/StartInterface"); }));
  EXPECT_TRUE(wait_state("the opening ends", [](const Json& s) { return !shows_screen(s, "/StartInterface"); }));
  for (const char* notice : {"这款游戏还在开发中", "欢迎关注柯维KOVRE的视频频道", "查看有趣的开发日志和最新的更新动态"}) {
    EXPECT_TRUE(wait_notice(notice));
  }
  EXPECT_TRUE(wait_control(kStartMenu + "NewGameButton"));
  EXPECT_TRUE(shows_screen(state(), "FirstMenu/Background/WorldScene/Background")) << "the world map behind the menu";
  screenshot("start_screen");
  const Json missing = probe_file("missing.json");
  EXPECT_TRUE(missing["pictures"].empty() && missing["sounds"].empty()) << missing.dump(1);
}

}  // namespace
}  // namespace e2e
