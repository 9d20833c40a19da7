#include <string>

#include "game_session.h"

namespace e2e {
namespace {

const std::string kStartMenu = "FirstMenu/MenuLayer/StartGameMenu/Content/ButtonList/";

using StartScreenTest = GameTest;

// A plain launch: the opening curtain, then the menu over the world map and three notices in turn.
TEST_F(StartScreenTest, OpeningThenTheMenuAndThreeNotices) {
  launch({});
  EXPECT_TRUE(see_opening_then_notices(3));
  EXPECT_TRUE(wait_control(kStartMenu + "NewGameButton"));
  EXPECT_TRUE(shows_screen(state(), "FirstMenu/Background/WorldScene/Background")) << "the world map behind the menu";
  screenshot("start_screen");
  const Json missing = probe_file("missing.json");
  EXPECT_TRUE(missing["pictures"].empty() && missing["sounds"].empty()) << missing.dump(1);
}

}  // namespace
}  // namespace e2e
