#include <algorithm>
#include <cstdlib>

#include "game_session.h"
#include "screen_routes.h"
#include "wait.h"
#include "world_play.h"

namespace e2e {
namespace {

class ReachabilityTest : public GameTest, public ::testing::WithParamInterface<Route> {
 protected:
  // A control at the path, or one under it.
  bool shows_control(const std::string& path) const {
    const Json ui = probe_file("ui.json");
    if (ui.is_null()) return false;
    return std::any_of(ui["controls"].begin(), ui["controls"].end(), [&](const Json& entry) {
      const std::string at = entry["path"];
      return at.ends_with(path) || at.find(path + "/") != std::string::npos;
    });
  }

  // A shown screen, a control, the scene's root, a watched label with text or a notice.
  bool shows(const Json& state, const std::string& what) const {
    const Json& roots = state["roots"];
    const Json& notices = state["notices"];
    const Json watched = state.value("watched", Json::object());
    return shows_screen(state, what) || shows_control(what) ||
           std::find(roots.begin(), roots.end(), what) != roots.end() ||
           (watched.contains(what) && !watched[what].value("text", "").empty()) ||
           std::any_of(notices.begin(), notices.end(), [&](const Json& notice) { return notice["text"] == what; });
  }

  // The team's point on the window from the state; null when no team has that path.
  static Json team_point(const Json& state, const std::string& path) {
    for (const Json& entry : state.value("teams", Json::array())) {
      if (entry["path"] == path) return entry["point"];
    }
    return nullptr;
  }

  // A control by its path; a world team by its node path, pointed at on the window and
  // followed while it walks.
  ::testing::AssertionResult press_control_or_point_at_team(const std::string& path,
                                                            std::chrono::milliseconds timeout) {
    Json point;
    wait_until(2s, [&] { return !control(path).is_null() || !(point = team_point(state(), path)).is_null(); });
    if (point.is_null()) return press(path, timeout);
    pointed_team_ = path;
    follow_pointed_team(state());
    return ::testing::AssertionSuccess();
  }

  // On the team and beside it by turns: the team's box opens as the pointer comes onto it,
  // and the team may not have been scouted yet at the first.
  void follow_pointed_team(const Json& state) {
    const Json point = team_point(state, pointed_team_);
    if (point.is_null()) return;
    pointer_on_team_ = !pointer_on_team_;
    point_at(point[0].get<double>() + (pointer_on_team_ ? 0.0 : kBesideTeam), point[1].get<double>());
  }

  static constexpr double kBesideTeam = 120.0;
  std::string pointed_team_;
  bool pointer_on_team_ = false;
};

TEST_P(ReachabilityTest, TheRouteShowsTheScreen) {
  const Route& route = GetParam();
  ASSERT_NO_FATAL_FAILURE(launch(route.args, {route.shows}));
  // The start screen's opening covers its menu until it ends.
  if (route.args.empty()) {
    ASSERT_TRUE(wait_state("the start screen past its opening", [](const Json& s) {
      return s["scene"] == "FirstMenu" && !shows_screen(s, "/StartInterface");
    }));
  }
  for (const std::string& path : route.presses) ASSERT_TRUE(press_control_or_point_at_team(path, route.wait));
  EXPECT_TRUE(wait_state(
      route.name,
      [&](const Json& s) {
        if (!pointed_team_.empty()) follow_pointed_team(s);
        return shows(s, route.shows);
      },
      route.wait));
  if (std::getenv("E2E_KEEP")) screenshot(route.name);
  const Json missing = probe_file("missing.json");
  EXPECT_TRUE(missing["pictures"].empty() && missing["sounds"].empty()) << missing.dump(1);
}

INSTANTIATE_TEST_SUITE_P(Each, ReachabilityTest, ::testing::ValuesIn(screen_routes()),
                         [](const auto& info) { return info.param.name; });

class MeetingTest : public WorldPlay {};

// A robber team walks into the player's: the meeting dialog, its lines shown by clicks, then its
// options; 战斗 opens the battle.
TEST_F(MeetingTest, MeetingDialogOffersTheFight) {
  launch({"--dev-scene", "team-meet"});
  ASSERT_TRUE(wait_state("the meeting dialog", [&](const Json& s) { return shows_screen(s, kMeetingDialog); }, 20s));
  const std::vector<std::string> options = meeting_options();
  ASSERT_TRUE(std::find(options.begin(), options.end(), "战斗") != options.end()) << "no 战斗 option";
  screenshot("meeting_dialog");
  ASSERT_TRUE(choose_meeting_option("战斗"));
  EXPECT_TRUE(wait_battle_after_meeting());
  screenshot("meeting_battle");
}

// The escape menu opened and closed over the team menu leaves the world standing: the robbers
// that walk at the team meet it only once the team menu itself is closed.
TEST_F(MeetingTest, EscapeTwiceOverTheTeamMenuLetsNoMeetingIn) {
  const std::string team_menu = "MainWorld/WorldScene/InterfaceLayer/TeamMenu";
  launch({"--dev-scene", "team-meet"});
  ASSERT_TRUE(wait_state("the world", [](const Json& s) { return s["scene"] == "MainWorld" && s.contains("team_position"); }));
  ASSERT_TRUE(press("MainWorld/WorldScene/InterfaceLayer/ButtonList/BottomRightButtonList/MyTeamButton"));
  ASSERT_TRUE(wait_state("the team menu pauses", [&](const Json& s) { return s["paused"] && shows_screen(s, team_menu); }));
  key("Escape");
  ASSERT_TRUE(wait_state("the escape menu", [](const Json& s) { return shows_screen(s, "/EscMenu"); }));
  key("Escape");
  ASSERT_TRUE(wait_state("the escape menu gone", [](const Json& s) { return !shows_screen(s, "/EscMenu"); }));
  // Longer than the robbers wait before they set off and walk the distance to the team.
  EXPECT_FALSE(wait_state("a meeting behind the team menu", [&](const Json& s) {
    return shows_screen(s, kMeetingDialog) || !s["paused"];
  }, 12s));
  screenshot("team_menu_after_escape");
  const std::string close = find_control(team_menu + "/CloseButton");
  ASSERT_FALSE(close.empty()) << "the team menu's close button";
  ASSERT_TRUE(press(close));
  EXPECT_TRUE(wait_state("the meeting once the menu is closed", [&](const Json& s) { return shows_screen(s, kMeetingDialog); }, 20s));
}

}  // namespace
}  // namespace e2e
