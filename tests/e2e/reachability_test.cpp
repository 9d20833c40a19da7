#include <algorithm>

#include "game_session.h"
#include "wait.h"
#include "world_play.h"

namespace e2e {
namespace {

// A screen and its route: how the game is started, the controls pressed in order, and the
// path suffix of the screen that then shows.
struct Route {
  std::string screen;
  std::vector<std::string> args;
  std::vector<std::string> presses;
  std::string shows;
};

void PrintTo(const Route& route, std::ostream* out) { *out << route.screen; }

const std::string kWorld = "MainWorld/WorldScene/InterfaceLayer/";
const std::string kBattle = "DevBattleScene/BattleScene/CanvasLayer/";
const std::string kStartMenu = "TestStartMenu/StartGameMenu/Content/ButtonList/";
const std::string kFirstMenu = "FirstMenu/MenuLayer/";

std::vector<Route> routes() {
  const std::vector<std::string> sandbox{"--new-sandbox"};
  const std::vector<std::string> battle{"--dev-battle", std::string(E2E_SOURCE_ROOT) + "/tests/golden/battle/melee.json",
                                        "--seed", "1"};
  const std::vector<std::string> start_menu{"--dev-scene", "start-menu"};
  return {
      {"world_map", sandbox, {}, "/InterfaceLayer/ButtonList"},
      {"world_esc_menu", sandbox, {kWorld + "ButtonList/MainMenuButton"}, "/InterfaceLayer/EscMenu"},
      {"world_save_menu", sandbox, {kWorld + "ButtonList/MainMenuButton", kWorld + "EscMenu/Background/SaveButton"},
       "/EscMenu/OtherMenu/SaveGameMenu"},
      {"goods_exchange", sandbox, {kWorld + "ButtonList/BottomRightButtonList/MyGoodsButton"}, "/GoodsExchangeInterface"},
      {"team_menu", sandbox, {kWorld + "ButtonList/BottomRightButtonList/MyTeamButton"}, "/InterfaceLayer/TeamMenu"},
      {"battle", battle, {}, "/CanvasLayer/BSOrganizeInterface"},
      {"battle_menu", battle, {kBattle + "EscMenuButton"}, "/CanvasLayer/BSEscMenu"},
      {"battle_instructions", battle, {kBattle + "OIButton"}, "/CanvasLayer/OIInterface"},
      {"battle_settings", battle, {kBattle + "EscMenuButton", kBattle + "BSEscMenu/Panel/ButtonList/Setting"},
       "/CanvasLayer/SettingInterface"},
      {"battle_end_page", {"--dev-scene", "battle-end"}, {}, "TestBattleEnd/BattleEndMenu"},
      {"trophy_exchange", {"--dev-scene", "battle-end"}, {"TestBattleEnd/BattleEndMenu/NextButton"},
       "TestBattleEnd/TrophyExchangeInterface"},
      {"start_menu", start_menu, {}, "TestStartMenu/StartGameMenu"},
      {"start_load_menu", start_menu, {kStartMenu + "LoadGameButton"}, "StartGameMenu/SaveGameMenu"},
      {"start_settings", start_menu, {kStartMenu + "SettingButton"}, "StartGameMenu/SettingInterface"},
      {"game_description", start_menu, {kStartMenu + "GameDescriptionButton"}, "StartGameMenu/GameDescriptionInterface"},
      {"credits", start_menu, {kStartMenu + "CreditsButton"}, "StartGameMenu/CreditsInterface"},
      {"start_screen", {}, {}, kFirstMenu + "StartGameMenu"},
      {"game_mode_choice", {}, {kFirstMenu + "StartGameMenu/Content/ButtonList/NewGameButton"},
       kFirstMenu + "GameModeChooseInterface"},
      {"campaign_main",
       {},
       {kFirstMenu + "StartGameMenu/Content/ButtonList/NewGameButton", kFirstMenu + "GameModeChooseInterface/Panel/FrameBox"},
       kFirstMenu + "CMMainInterface"},
      {"start_screen_load_menu", {}, {kFirstMenu + "StartGameMenu/Content/ButtonList/LoadGameButton"},
       kFirstMenu + "StartGameMenu/SaveGameMenu"},
      {"campaign_setup", {"--dev-scene", "campaign-setup"}, {}, "MenuLayer/CampaignModeInitInterface"},
      {"look_editor", {"--dev-scene", "look-editor"}, {}, "TestLookEditor/CreateCharacterInterface02"},
      {"character_page", {"--dev-scene", "show-character"}, {}, "TestShowCharacter/CharacterMenu"},
  };
}

class ReachabilityTest : public GameTest, public ::testing::WithParamInterface<Route> {
 protected:
  bool shows_control_under(const std::string& screen) const {
    const Json ui = probe_file("ui.json");
    if (ui.is_null()) return false;
    return std::any_of(ui["controls"].begin(), ui["controls"].end(), [&](const Json& entry) {
      return entry["path"].get<std::string>().find(screen + "/") != std::string::npos;
    });
  }
};

TEST_P(ReachabilityTest, TheRouteShowsTheScreen) {
  const Route& route = GetParam();
  launch(route.args);
  // The start screen's opening covers its menu until it ends.
  if (route.args.empty()) {
    ASSERT_TRUE(wait_state("the start screen past its opening", [](const Json& s) {
      return s["scene"] == "FirstMenu" && !shows_screen(s, "/StartInterface");
    }));
  }
  for (const std::string& path : route.presses) ASSERT_TRUE(press(path));
  // A page shows as a screen; a panel shows through its controls.
  EXPECT_TRUE(wait_state(route.screen, [&](const Json& s) {
    return shows_screen(s, route.shows) || shows_control_under(route.shows);
  }));
  const Json missing = probe_file("missing.json");
  EXPECT_TRUE(missing["pictures"].empty() && missing["sounds"].empty()) << missing.dump(1);
}

INSTANTIATE_TEST_SUITE_P(Each, ReachabilityTest, ::testing::ValuesIn(routes()),
                         [](const auto& info) { return info.param.screen; });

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

}  // namespace
}  // namespace e2e
