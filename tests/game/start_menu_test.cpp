/*
 * Checks the start menu on its own: version and slogan, the load list, the side panels, the
 * delayed exit and the way into the mode choice. SetUp hangs one menu under the fixture's layer
 * and lays it out, so the tests can tap buttons by path; after a step that fades they run 30
 * frames before looking at visibility. The last test builds the developer scene instead, which
 * joins a start menu to a mode choice.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/random.h"
#include "engine/ui/label.h"
#include "game/dev/dev_scenes.h"
#include "game/start/dev/start_menu_dev_scene.h"
#include "game/start/save_game_menu.h"
#include "game/start/start_game_menu.h"
#include "game/state/game_config.h"
#include "game/state/global_common_data.h"
#include "start_fixture.h"

namespace sandtable {
namespace {

// Ends in a slash because press() appends the bare button name.
constexpr const char* kButtons = "StartGameMenu/Content/ButtonList/";

class StartMenuTest : public test_support::StartScreenTest {
 protected:
  // The frame and the layout give the buttons their rectangles before the first tap. The menu is
  // built from random_, whose fixed seed keeps its slogan the same from run to run.
  void SetUp() override {
    StartScreenTest::SetUp();
    menu_ = layer_->create_child<StartGameMenu>(random_);
    frame();
    layout();
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i) frame();
  }
  void press(const std::string& button) { tap(kButtons + button); }
  bool buttons_shown() const { return menu_->get_node_as<engine::CanvasItem>("Content")->is_visible(); }
  bool shown(const char* child) const { return menu_->get_node_as<engine::CanvasItem>(child)->is_visible(); }

  engine::Random random_{7};
  StartGameMenu* menu_ = nullptr;
};

// Builds 300 menus from seeds 1 to 300 and keeps the extremes of their whole-degree angles. The
// bounds alone would pass for a narrower range, so -40 and 40 must both turn up. The seeds are
// fixed, so the result is repeatable, but a change in how the menu draws its numbers can move the
// ends out of these 300.
TEST_F(StartMenuTest, ShowsTheVersionAndASloganTurnedWithinFortyDegrees) {
  EXPECT_EQ(menu_->get_node_as<engine::Label>("Content/Version")->get_text(), "当前版本: 1.1.0");
  const engine::Array& slogans = GameConfig::HOME_PAGE_SLOGAN_LIST();
  int lowest = 0, highest = 0;
  for (uint64_t seed = 1; seed <= 300; ++seed) {
    engine::Random random(seed);
    const StartGameMenu seeded(random);
    EXPECT_TRUE(slogans.has(engine::Variant(seeded.get_slogan().get_text())));
    EXPECT_GE(seeded.get_slogan_degrees(), -StartGameMenu::SLOGAN_MAX_DEGREES);
    EXPECT_LE(seeded.get_slogan_degrees(), StartGameMenu::SLOGAN_MAX_DEGREES);
    lowest = std::min(lowest, seeded.get_slogan_degrees());
    highest = std::max(highest, seeded.get_slogan_degrees());
  }
  // Both ends are drawn.
  EXPECT_EQ(lowest, -40);
  EXPECT_EQ(highest, 40);
}

TEST_F(StartMenuTest, TheLoadMenuListsSavesAndClosingItBringsTheButtonsBack) {
  ASSERT_TRUE(SaveGameUtils::save_game("one.sav"));
  press("LoadGameButton");
  frames(30);
  EXPECT_FALSE(buttons_shown());
  SaveGameMenu& load = menu_->get_save_game_menu();
  ASSERT_TRUE(load.is_visible());
  EXPECT_EQ(load.menu_type, MenuConstants::SAVE_GAME_MENU_TYPE::LOAD_GAME);
  // Two children for one save: the row of one.sav and SaveNewButton, which stays in the list,
  // hidden, in load mode.
  EXPECT_EQ(load.get_button_list().get_child_count(), 2);
  tap("StartGameMenu/SaveGameMenu/Panel/CloseButton");
  frames(30);
  EXPECT_FALSE(load.is_visible());
  EXPECT_TRUE(buttons_shown());
  // The fade back must end at full opacity, not just near it.
  EXPECT_EQ(menu_->get_node_as<engine::CanvasItem>("Content")->get_modulate().a, 1.0f);
}

TEST_F(StartMenuTest, LoadingASaveIsPassedOn) {
  ASSERT_TRUE(SaveGameUtils::save_game("one.sav"));
  int loaded = 0;
  // Connected on the start menu, while the press lands on a row of the save menu inside it, so the
  // count proves the signal is handed up.
  menu_->load_data_finish_sign.connect([&] { ++loaded; });
  press("LoadGameButton");
  frames(30);
  tap("StartGameMenu/SaveGameMenu/Panel/ScrollContainer/ButtonList/one.sav/ButtonSelect");
  EXPECT_EQ(loaded, 1);
}

TEST_F(StartMenuTest, PanelsOpenAndClose) {
  struct Case {
    const char* button;
    const char* panel;
    const char* close;
  };
  for (const Case& c : {Case{"SettingButton", "SettingInterface", "SettingInterface/Panel/CloseButton"},
                        Case{"GameDescriptionButton", "GameDescriptionInterface", "GameDescriptionInterface/Panel/CloseButton"},
                        Case{"CreditsButton", "CreditsInterface", "CreditsInterface/Panel/CloseButton"}}) {
    SCOPED_TRACE(c.button);
    press(c.button);
    EXPECT_TRUE(shown(c.panel));
    tap(std::string("StartGameMenu/") + c.close);
    EXPECT_FALSE(shown(c.panel));
  }
}

TEST_F(StartMenuTest, ExitQuitsAfterTwelveFixedSteps) {
  press("ExitGameButton");
  int steps = 0;
  // The cap of 60 makes an exit that never comes fail the check below with 60 steps instead of
  // looping for ever.
  while (!tree_.is_quit_requested() && steps < 60) {
    frame();
    ++steps;
  }
  EXPECT_EQ(steps, 12);
}

TEST_F(StartMenuTest, NewGameLeadsToTheModeChoiceWhichClosesBackOrChoosesTheCampaign) {
  auto* scene = static_cast<TestStartMenu*>(layer_->add_child(DevScenes::make("start-menu", {})));
  frame();
  StartGameMenu& start = scene->get_start_menu();
  GameModeChooseInterface& choice = scene->get_mode_choice();
  // Reads the scene's own start menu; buttons_shown() would look at the fixture's menu_, which is
  // a different one.
  const auto buttons = [&start] { return start.get_node_as<engine::CanvasItem>("Content")->is_visible(); };
  common().set_current_game_mode(CommonConstants::GAME_MODE_ENUM::SANDBOX_MODE);
  // Closing goes first: it must leave the sandbox mode set above. After the campaign is chosen the
  // mode stays on it, so the other order would fail the closing case.
  for (const bool campaign : {false, true}) {
    SCOPED_TRACE(campaign);
    start._on_NewGameButton_pressed();
    frames(30);
    EXPECT_FALSE(buttons());
    ASSERT_TRUE(choice.is_visible());
    campaign ? choice._on_FrameBox_pressed() : choice._on_CloseButton_pressed();
    frames(30);
    EXPECT_FALSE(choice.is_visible());
    EXPECT_TRUE(buttons());
    EXPECT_EQ(common().current_game_mode == CommonConstants::GAME_MODE_ENUM::CAMPAIGN_MODE, campaign);
  }
}

}  // namespace
}  // namespace sandtable
