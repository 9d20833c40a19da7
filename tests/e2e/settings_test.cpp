/*
 * Changes options on the settings page and checks that they reach the save data, survive a restart
 * and hold in a battle; a second test checks which option rows each build offers. An option is
 * named by its path below the option list, so the same names can be checked under the start menu
 * and under the battle's page. kPointerScheme decides which options are pressed and which saved
 * values are expected.
 */
#include <algorithm>

#include "game_session.h"
#include "wait.h"

namespace e2e {
namespace {

const std::string kMenu = "FirstMenu/MenuLayer/StartGameMenu/";
// Relative to the page's parent, so it can follow kMenu or the prefix found in the battle.
const std::string kOptions = "SettingInterface/Panel/ScrollContainer/OptionList/";
const std::string kZoomBar = "ZoomBarHideButtonRow/ZoomBarHideButton";
const std::string kArrows = "HideArrowButtonRow/HideArrowButton";
const std::string kPinchZoom = "DoubleFingerOperateButtonListRow/DoubleFingerOperateButtonList/HBoxContainer/ChooseButtonItem2";
// Choosing this item is what the test later expects to be saved as bs_default_move_type 1.
const std::string kMoveAndAttack = "DefaultMoveTypeButtonRow/DefaultMoveTypeButton/HBoxContainer/ChooseButtonItem2";
const std::string kBattle = "DevBattleScene/BattleScene/CanvasLayer/";

// The rows of the group "mobile_setting", which only the touch build shows, and those both show.
const std::vector<std::string> kTouchOnlyRows{"BSSlideReversalCheckButtonRow",     "DoubleFingerOperateButtonListRow",
                                              "ZoomBarHideButtonRow",              "MoveTypeChangeHideButtonRow",
                                              "RegionTriggerHideButtonRow",        "DoubleClickForceMoveOpenButtonRow"};
// The test expects at least one control in each of these rows in both builds.
const std::vector<std::string> kCommonRows{"DefaultMoveTypeButtonRow", "HideArrowButtonRow", "HideCorpseButtonRow",
                                           "HideDamageFontButtonRow"};

// The options the flow switches on: those of every build, then the touch build's own.
std::vector<std::string> chosen_options() {
  // Gives two options in the pointer build and four in the touch build. The touch rows hold no
  // controls in the pointer build, so pressing them there would fail.
  std::vector<std::string> options{kArrows, kMoveAndAttack};
  if (!kPointerScheme) options.insert(options.end(), {kZoomBar, kPinchZoom});
  return options;
}

std::string battle_record() { return std::string(E2E_SOURCE_ROOT) + "/tests/golden/battle/melee.json"; }

class SettingsTest : public GameTest {
 protected:
  // Returns void because the ASSERT macros need it.
  void open_settings_from_start_menu() {
    launch({});
    // FirstMenu can be the current scene while the opening still covers it, so both conditions are
    // needed before pressing.
    ASSERT_TRUE(wait_state("the start menu past its opening", [](const Json& s) {
      return s["scene"] == "FirstMenu" && !shows_screen(s, "/StartInterface");
    }));
    ASSERT_TRUE(press(kMenu + "Content/ButtonList/SettingButton"));
    ASSERT_TRUE(wait_state("the settings page", [](const Json& s) { return shows_screen(s, "/SettingInterface"); }));
  }
  // Whether the option shows as on: a checked toggle or a chosen item.
  ::testing::AssertionResult shows_on(const std::string& page, const std::string& option) {
    const std::string path = page + kOptions + option;
    // Polls because the reported state may follow a press with a delay. A control not yet listed
    // counts as not on, and a missing key reads as false, so toggles and choice items pass through
    // the same check.
    const bool on = wait_until(5s, [&] {
      const Json entry = control(path);
      return !entry.is_null() && (entry.value("checked", false) || entry.value("selected", false));
    });
    if (on) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << path << " does not show as on: " << control(path).dump();
  }
};

TEST_F(SettingsTest, ChosenSettingsAreSavedAndShownAfterARestartAndInBattle) {
  open_settings_from_start_menu();
  for (const std::string& option : chosen_options()) {
    // Each option is pressed once, which relies on toggles starting off: a press on one already on
    // would switch it off.
    ASSERT_TRUE(press(kMenu + kOptions + option));
    EXPECT_TRUE(shows_on(kMenu, option));
  }
  screenshot("settings_page");
  ASSERT_TRUE(press(kMenu + "SettingInterface/Panel/CloseButton"));
  // Closing the page triggers the save, so the notice is awaited before the saved data is read.
  EXPECT_TRUE(wait_notice("用户设置保存成功"));
  const Json saved = inspect_save("user_setting_data");
  EXPECT_EQ(saved["bs_arrow_hide"], true) << saved.dump(1);
  EXPECT_EQ(saved["bs_default_move_type"], 1);
  // The pointer build's page has no touch options, so they keep their first values.
  EXPECT_EQ(saved["bs_zoom_bar_hide"], !kPointerScheme);
  // The touch build chose pinch zoom, giving zooming true and region false; the pointer build
  // keeps the opposite pair.
  EXPECT_EQ(saved["bs_double_finger_zooming"], !kPointerScheme);
  EXPECT_EQ(saved["bs_double_finger_region"], kPointerScheme);

  ASSERT_TRUE(press(kMenu + "Content/ButtonList/ExitGameButton"));
  // An empty result means the game was still running after 2 s. The exit matters because the next
  // launch must take the options from the saved data, not from memory.
  const std::optional<int> code = game().wait_for_exit(2s);
  ASSERT_TRUE(code.has_value()) << "退出 leaves within 2 s";
  EXPECT_EQ(*code, 0);

  open_settings_from_start_menu();
  for (const std::string& option : chosen_options()) EXPECT_TRUE(shows_on(kMenu, option));

  launch({"--dev-battle", battle_record(), "--seed", "1"});
  ASSERT_TRUE(wait_control(kBattle + "EscMenuButton"));
  // Requiring "battle" keeps a state from before the battle, which has no zoom bar either, from
  // passing.
  EXPECT_TRUE(wait_state("the battle without its zoom bar",
                         [](const Json& s) { return s.contains("battle") && !shows_screen(s, "/ZoomBar"); }));
  screenshot("battle");
  ASSERT_TRUE(press(kBattle + "EscMenuButton"));
  ASSERT_TRUE(press(kBattle + "BSEscMenu/Panel/ButtonList/Setting"));
  // Looked up by its ending, because the battle's page hangs below a different parent than the
  // start menu's.
  const std::string page = find_control("/" + kOptions + kArrows);
  ASSERT_FALSE(page.empty()) << "the battle's settings page";
  // Cuts the known ending off, leaving the parent path with its closing slash, the same form as
  // kMenu, so shows_on() can append to it.
  const std::string battle_page = page.substr(0, page.size() - kOptions.size() - kArrows.size());
  for (const std::string& option : chosen_options()) EXPECT_TRUE(shows_on(battle_page, option));
}

// The touch options' rows show their controls in the touch build and none in the pointer build.
TEST_F(SettingsTest, TouchOptionsShowOnlyInTheTouchBuild) {
  open_settings_from_start_menu();
  ASSERT_TRUE(wait_control(kMenu + kOptions + kArrows));
  // A single snapshot, so it is read only after a known option has appeared.
  const Json ui = probe_file("ui.json");
  const auto controls_in = [&](const std::string& row) {
    // The closing slash counts only nodes inside the row, not the row itself or one whose name
    // merely begins the same.
    return std::count_if(ui["controls"].begin(), ui["controls"].end(), [&](const Json& entry) {
      return entry["path"].get<std::string>().starts_with(kMenu + kOptions + row + "/");
    });
  };
  for (const std::string& row : kCommonRows) EXPECT_GT(controls_in(row), 0) << row;
  // Compares two truth values: the touch build needs at least one control in the row, the pointer
  // build exactly none.
  for (const std::string& row : kTouchOnlyRows) EXPECT_EQ(controls_in(row) > 0, !kPointerScheme) << row;
  screenshot("settings_rows");
}

}  // namespace
}  // namespace e2e
