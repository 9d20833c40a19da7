#include <set>
#include <string>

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
  // The notices come one after another; each stays a few seconds.
  std::set<std::string> seen;
  EXPECT_TRUE(wait_until(15s, [&] {
    const Json now = state();
    for (const Json& notice : now.value("notices", Json::array())) seen.insert(notice["text"].get<std::string>());
    return seen.size() >= 3;
  })) << seen.size() << " notices seen";
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_TRUE(wait_control(kStartMenu + "NewGameButton"));
  EXPECT_TRUE(shows_screen(state(), "FirstMenu/Background/WorldScene/Background")) << "the world map behind the menu";
  screenshot("start_screen");
  const Json missing = probe_file("missing.json");
  EXPECT_TRUE(missing["pictures"].empty() && missing["sounds"].empty()) << missing.dump(1);
}

}  // namespace
}  // namespace e2e
