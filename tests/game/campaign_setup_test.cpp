/*
 * Drives the level set-up screen by presses and direct calls, then compares what it shows with the
 * campaign state in memory and with the saved campaign file. A test gives the player heroes or
 * money first, opens the screen at a level, acts, and reads the result from the screen's tables,
 * its labels or the start signal. Memory and file are checked apart, because a changed enemy group
 * reaches the file with a later frame. Tests that open several screens in a loop free the old one
 * and run a frame before the next takes its place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign_setup_fixture.h"
#include "game/campaign/cm_utils.h"
#include "game/campaign/hero_generate_utils.h"
#include "game/campaign/interface/pi_choose_interface.h"
#include "game/battle/scene/interface/weather_icon.h"
#include "game/dev/dev_scenes.h"
#include "game/menu/tag_base.h"
#include "game/menu/team_menu_idle_interface.h"
#include "game/menu/team_menu_my_team.h"
#include "game/menu/team_menu_soldier_item.h"
#include "game/state/save_game_utils.h"
#include "game/state/global_common_data.h"
#include "layout_check.h"

namespace sandtable {
namespace {

using engine::Array;
using engine::Dictionary;
using test_support::CampaignSetupTest;

// The player's kind and its enemy variant are separate uids: the player's table is keyed by the
// first form, the enemy's group by the second.
constexpr const char* kKind = "test_soldier_0001";
constexpr const char* kEnemyKind = "enemy_test_soldier_0001";

class SetupScreenTest : public CampaignSetupTest {
 protected:
  // Needs open() first, since choose_kind works on screen_. A press adds ten soldiers or as many
  // as the money pays for, so the callers check for more than zero instead of tens * 10.
  void buy(int64_t tens) {
    choose_kind(kKind);
    for (int64_t i = 0; i < tens; ++i) press_counter("ButtonAright2");
  }
  void press(const char* child) { tap(std::string(kScreen) + "/" + child); }
  // Reads the screen's own table, not the counter, so it also holds while the panel is closed. A
  // kind that is not in the table counts as 0.
  int64_t bought() const { return SoldierKindTable(screen_->my_team_temp_json).get_count(kKind); }
  // The level's group as the campaign file holds it after the frame's write.
  static Dictionary saved_group(int64_t level) {
    // Each lookup falls back to an empty dictionary, so a missing level or key reads as an empty
    // group and shows up as a plain mismatch in the test.
    const Dictionary file = SaveGameUtils::load_data_from_file("cm_data").as_dictionary();
    const Dictionary levels = file.get("cm_level_data", Dictionary()).as_dictionary();
    return levels.get(level, Dictionary()).as_dictionary().get("enemy_team_temp_json", Dictionary()).as_dictionary();
  }
  // The count tells a start with empty armies from no start at all, which the two arrays alone
  // could not.
  struct StartWatch {
    int starts = 0;
    Array mine;
    Array enemy;
  };
  // Call it after open(), as it connects to screen_, and before the press it should see. It
  // returns the member itself, so the caller's reference shows starts that come later.
  StartWatch& watch_start() {
    screen_->battle_mode_start_game_sign.connect(*screen_, [this](Array mine, Array enemy) {
      ++start_.starts;
      start_.mine = mine;
      start_.enemy = enemy;
    });
    return start_;
  }
  StartWatch start_;
};

// A night of rain, the player's hero, the enemy rows, once the first tips have gone: one team
// skill button, both weather icons inside 开战, and no control or text over another.
TEST_F(SetupScreenTest, TheScreenCoversNothingAtNightInTheRain) {
  give_player_hero();
  CampaignModeInitInterface& screen = open(5);
  // 5 * 60 = 300 frames pass before anything is measured, or the tips would still lie over the
  // controls and count as faults.
  for (int i = 0; i < 5 * 60; ++i) frame();
  GlobalCommonData::instance().bs_day_or_night_enum = WSConstant::DAY_AND_NIGHT_TYPE_ENUM::NIGHT;
  GlobalCommonData::instance().bs_is_rain = true;
  // The two flags are set behind the screen's back, so it has to be told to read them again. The
  // layout pass after it gives the icons their final rectangles.
  screen.refresh_weather_flag();
  layout();
  // Comparing with an empty list, not just its size, prints the text of each fault when the check
  // fails.
  EXPECT_EQ(test_support::layout_faults(screen), std::vector<std::string>{});
  const engine::Rect2 start = screen.get_start_game_button()->get_global_rect();
  for (const char* icon : {"NightIcon", "RainIcon"}) {
    const auto& picture = *screen.get_start_game_button()->get_node_as<engine::Control>(std::string("WeatherIcon/") + icon);
    ASSERT_TRUE(picture.is_visible_in_tree()) << icon;
    const engine::Rect2 rect = picture.get_global_rect();
    // Checks the horizontal extent alone: the icon may not stick out of the button to the left or
    // right.
    EXPECT_TRUE(rect.position.x >= start.position.x && rect.end().x <= start.end().x) << icon;
  }
  EXPECT_EQ(test_support::shown_buttons_with_text(screen, "队伍技能"), 1);
}

// Every kind of the soldier panel, locked ones with their level: the names end inside their
// boxes and the lock level stands off the name.
TEST_F(SetupScreenTest, TheSoldierPanelsBoxesKeepTheirTextsInside) {
  // With level 1 as the highest open level, kinds that open later are locked and show their lock
  // text, which is the longer case for the boxes.
  campaign_level_max(1);
  open(1);
  choose_kind(kKind);
  layout();
  EXPECT_EQ(test_support::layout_faults(panel()), std::vector<std::string>{});
}

// The picker's range runs from 1 to level_max. At either end the button leading out of the range
// is disabled, and is_max_level holds at the upper end.
TEST_F(SetupScreenTest, ThePickerStopsAtTheFirstAndTheHighestOpenLevel) {
  struct Case {
    int64_t level;
    bool previous_disabled;
    bool next_disabled;
  };
  // With 9 as the highest level, the cases take the lower end, a level in the middle and the upper
  // end.
  campaign_level_max(9);
  const Case cases[] = {{1, true, false}, {5, false, false}, {9, false, true}};
  CampaignModeInitInterface& screen = open();
  PIChooseInterface& picker = *screen.get_level_picker();
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    screen.update_level(c.level);
    EXPECT_EQ(picker.get_value_label().get_text(), std::to_string(c.level));
    EXPECT_EQ(picker.get_previous_button()->is_disabled(), c.previous_disabled);
    EXPECT_EQ(picker.get_next_button()->is_disabled(), c.next_disabled);
    EXPECT_EQ(screen.is_max_level(), c.level == 9);
  }
  // The loop leaves the screen at 9, so one press to the left must give 8. The press has to reach
  // the screen, the campaign state and the money label together.
  tap(std::string(kScreen) + "/PIChooseInterface/ButtonAleft");
  EXPECT_EQ(screen.current_level, 8);
  EXPECT_EQ(GlobalCMData::instance().get_current_level(), 8);
  EXPECT_EQ(number_of(screen.get_my_money_label()), CMUtils::get_cm_money(8).get("my_money").as_int());
}

// The price is the shown level times ten, so level 7 costs 70. The cases stand on both sides of
// that: 69 is one short and changes nothing, 70 pays exactly and leaves 0.
TEST_F(SetupScreenTest, ARedrawCostsTheLevelTimesTenOfThePlayersMoney) {
  struct Case {
    int64_t money;
    std::string notice;
    int64_t money_after;
    bool redrawn;
  };
  const Case cases[] = {{69, "斐隆不足, 需要 70, 剩余 69", 69, false}, {70, "消耗 70 斐隆, 剩余 0", 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("money " + std::to_string(c.money));
    player().player_data["money"] = c.money;
    CampaignModeInitInterface& screen = open(7);
    const Dictionary before = GlobalCMData::instance().get_enemy_team_temp_json(7).as_dictionary();
    // same_as asks whether both are one and the same dictionary, not whether their contents match.
    // The screen works on the campaign state's own group, and this must still hold after the
    // redraw.
    ASSERT_TRUE(before.same_as(screen.enemy_team_temp_json.get_json()));
    press("RefreshEnemyButton");
    EXPECT_EQ(notices().front(), c.notice);
    EXPECT_EQ(player().get_money(), c.money_after);
    const Dictionary after = GlobalCMData::instance().get_enemy_team_temp_json(7).as_dictionary();
    // Identity is compared here because a new draw could happen to have the same contents as the
    // old one.
    EXPECT_EQ(!after.same_as(before), c.redrawn);
    EXPECT_TRUE(after.same_as(screen.enemy_team_temp_json.get_json()));
    // The file is written with the frame, so reading it earlier would give the old group. What is
    // loaded is a separate dictionary, hence the comparison by contents.
    frame();
    EXPECT_EQ(saved_group(7), after);
    // The screen goes away with the next frame. Without both steps the next round would open a
    // second screen while the first still holds the path that the presses use.
    screen.queue_free();
    frame();
  }
}

TEST_F(SetupScreenTest, AWonLevelsNewGroupIsKeptAndShownFirstOnlyWithoutAnOwnArmy) {
  for (const bool heroes : {false, true}) {
    SCOPED_TRACE(heroes ? "with a hero" : "without an army");
    // The team outlives the screen, so it is emptied before a round decides whether to add the
    // hero.
    player().team_data = Array();
    if (heroes) give_player_hero();
    CampaignModeInitInterface& screen = open(3);
    const Dictionary before = screen.enemy_team_temp_json.get_json();
    TeamMenuIdleInterface& enemy = *screen.team_menu_idle_interface_node;
    // Opening may already have selected an enemy row. Clearing that first means a selection found
    // later comes from refresh_enemy_group.
    enemy.unselect();
    screen.refresh_enemy_group();
    const Dictionary after = GlobalCMData::instance().get_enemy_team_temp_json(3).as_dictionary();
    EXPECT_FALSE(after.same_as(before));
    EXPECT_TRUE(after.same_as(screen.enemy_team_temp_json.get_json()));
    // With an own army the refresh must leave the enemy preview unselected; without one it selects
    // an enemy row again.
    EXPECT_EQ(enemy.get_selected_node() != nullptr, !heroes);
    frame();
    EXPECT_EQ(saved_group(3), after);
    screen.queue_free();
    frame();
  }
}

// Soldiers belong to the level they were bought for: closing and showing the same level keeps
// them, while a change of level drops them for good.
TEST_F(SetupScreenTest, ReopeningKeepsTheSoldiersAndAnotherLevelEmptiesThem) {
  CampaignModeInitInterface& screen = open(3);
  int closes = 0;
  screen.close_campaign_mode_init_interface_sign.connect(screen, [&closes] { ++closes; });
  buy(1);
  ASSERT_GT(bought(), 0);
  const int64_t held = bought();
  press("CloseButton2");
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(screen.is_visible());
  screen.show_menu();
  screen.update_level(3);
  EXPECT_EQ(bought(), held);
  // No hero is in the team here, so the unit list has exactly one record for each soldier bought.
  EXPECT_EQ(screen.my_team_json_list.size(), held);
  // Going on to level 4 empties the table, and coming back to 3 must not bring the old soldiers
  // back.
  press("PIChooseInterface/ButtonAright");
  EXPECT_EQ(bought(), 0);
  press("PIChooseInterface/ButtonAleft");
  EXPECT_EQ(screen.current_level, 3);
  EXPECT_EQ(bought(), 0);
  EXPECT_TRUE(screen.my_team_json_list.is_empty());
}

TEST_F(SetupScreenTest, HeroesAloneStartAndTheSignalCarriesBothArmies) {
  give_player_hero();
  CampaignModeInitInterface& screen = open(5);
  StartWatch& start = watch_start();
  press("StartGameButton");
  ASSERT_EQ(start.starts, 1);
  // No soldiers were bought, so the hero is the whole army and one record is enough to start.
  ASSERT_EQ(start.mine.size(), 1);
  EXPECT_EQ(start.mine[0].as_dictionary().get("hero_uid"), player().team_data[0].as_dictionary().get("hero_uid"));
  const Array level_heroes = HeroGenerateUtils::get_cm_hero_uid_list(5);
  ASSERT_EQ(level_heroes.size(), 1);
  ASSERT_FALSE(start.enemy.is_empty());
  // The level's hero leads the enemy array but is not marked as leader.
  EXPECT_EQ(start.enemy[0].as_dictionary().get("hero_uid"), level_heroes[0]);
  EXPECT_FALSE(start.enemy[0].as_dictionary().get("is_leader").as_bool());
  // One hero plus one record per soldier, not per kind: a group of 3 and 2 soldiers would give 1 +
  // 5 = 6.
  EXPECT_EQ(start.enemy.size(), 1 + SoldierKindTable(screen.enemy_team_temp_json).to_unit_records().size());
  EXPECT_FALSE(screen.get_start_game_button()->is_disabled());
}

// The fixture starts with an empty team, so neither heroes nor soldiers are there. The press must
// then give a notice and send no signal.
TEST_F(SetupScreenTest, AnEmptyArmyStartsNothingAndThePreviewShowsTheEnemysFirstUnit) {
  CampaignModeInitInterface& screen = open(2);
  StartWatch& start = watch_start();
  press("StartGameButton");
  EXPECT_EQ(start.starts, 0);
  EXPECT_EQ(notices().front(), "请先配置我方部队");
  TeamMenuIdleInterface& enemy = *screen.team_menu_idle_interface_node;
  ASSERT_FALSE(enemy.get_rows().empty());
  EXPECT_EQ(enemy.get_selected_node(), enemy.get_rows().front());
  // The level's hero stands in the first row, ahead of the soldier kinds, and is the one selected
  // when the screen opens without an own army.
  EXPECT_EQ(enemy.get_rows().front()->get_uid(), HeroGenerateUtils::get_cm_hero_uid_list(2)[0].as_string());
}

TEST_F(SetupScreenTest, ClearingTakesTheSoldiersAndKeepsTheHeroes) {
  give_player_hero();
  CampaignModeInitInterface& screen = open(4);
  buy(1);
  // One hero and at least one soldier; otherwise clearing would have nothing to take and the
  // checks below would prove nothing.
  ASSERT_GT(screen.my_team_json_list.size(), 1);
  press("ClearSoldierButton");
  EXPECT_EQ(screen.my_team_json_list.size(), 1);
  EXPECT_EQ(bought(), 0);
  EXPECT_EQ(counter().value, 0);
  // Clearing gives the whole price back, so the money left equals the level's full budget again.
  EXPECT_EQ(screen.my_surplus_money, screen.my_money);
  StartWatch& start = watch_start();
  press("StartGameButton");
  ASSERT_EQ(start.starts, 1);
  EXPECT_EQ(start.mine.size(), 1);
}

TEST_F(SetupScreenTest, ACachedGroupLosesKindsTheGameLacksAndIsDrawnAnewWhenNothingIsLeft) {
  struct Case {
    std::vector<std::string> cached;
    bool kept;
  };
  // In the first case a known kind remains once the unknown one is dropped, so the cached group
  // lives on. In the second nothing remains, and a new group has to be drawn.
  const Case cases[] = {{{kEnemyKind, "enemy_no_such_soldier"}, true}, {{"enemy_no_such_soldier"}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cached.size());
    SoldierKindTable cached;
    for (const std::string& uid : c.cached) cached.add_soldier(uid, 4);
    // Saved before the screen opens, because the screen takes up the cached group when it is given
    // its level.
    GlobalCMData::instance().save_enemy_team_temp_json(6, cached.get_json());
    CampaignModeInitInterface& screen = open(6);
    const Dictionary group = screen.enemy_team_temp_json.get_json();
    EXPECT_FALSE(group.has("enemy_no_such_soldier"));
    ASSERT_FALSE(group.is_empty());
    // Kept means that the known kind is still there with its 4 soldiers.
    EXPECT_EQ(group.has(kEnemyKind) && SoldierKindTable(group).get_count(kEnemyKind) == 4, c.kept);
    for (const TeamMenuSoldierItem* row : screen.team_menu_idle_interface_node->get_rows()) {
      EXPECT_NE(row->get_uid(), "enemy_no_such_soldier");
    }
    // A newly drawn group must replace the cached one in memory and in the file. The frame inside
    // open() has already written it.
    if (!c.kept) {
      EXPECT_TRUE(GlobalCMData::instance().get_enemy_team_temp_json(6).as_dictionary().same_as(group));
      EXPECT_EQ(saved_group(6), group);
    }
    screen.queue_free();
    frame();
  }
}

TEST_F(SetupScreenTest, TheSetUpWithBothArmiesAndThePanelOpenIsDrawn) {
  give_player_hero();
  CampaignModeInitInterface& screen = open(12);
  buy(1);
  layout();
  save_shot("campaign_setup");
  const render_test::Surface picture = shot();
  // The pixel near the corner stands for the background, and a part counts as drawn when more than
  // 200 pixels in its rectangle differ from it.
  const render_test::Rgb background = render_test::pixel(*picture.get(), 1, 1);
  for (const engine::Control* part : std::vector<const engine::Control*>{
           screen.team_menu_my_team_node, screen.team_menu_idle_interface_node, &panel(), screen.get_start_game_button(),
           screen.get_level_picker()}) {
    EXPECT_GT(count_drawn(*picture.get(), part->get_global_rect(), background), 200) << part->get_path();
  }
  EXPECT_TRUE(panel().is_visible_in_tree());
  // Rows are per hero and per kind, so the hero and one bought kind make two, however many
  // soldiers the press bought.
  EXPECT_EQ(screen.team_menu_my_team_node->get_rows().size(), 2u);
  EXPECT_GE(screen.team_menu_idle_interface_node->get_rows().size(), 2u);
  expect_no_placeholder();
}

TEST_F(SetupScreenTest, ShowingGivesTheButtonsTipsOnlyWhileNoviceTipsAreOn) {
  for (const bool tips : {true, false}) {
    SCOPED_TRACE(tips ? "tips on" : "tips off");
    // Must be set before open(), since showing the screen is what applies it. The fixture's
    // TearDown resets the setting for later tests.
    GlobalUserSetting::instance().is_open_novice_tip = tips;
    CampaignModeInitInterface& screen = open(1);
    for (const char* button : {"ClearSoldierButton", "ConnfigSoldierButton", "RefreshEnemyButton"}) {
      const auto* tip = screen.get_node_as<TagBase>(std::string(button) + "/TagBase");
      ASSERT_NE(tip, nullptr) << button;
      EXPECT_EQ(tip->is_visible(), tips) << button;
      // The tip has its text even while hidden; the setting decides on visibility alone.
      EXPECT_FALSE(tip->text.empty()) << button;
    }
    screen.queue_free();
    frame();
  }
}

TEST_F(SetupScreenTest, TheStartButtonShowsTheDrawnWeatherOfTheNextBattle) {
  using Weather = WSConstant::DAY_AND_NIGHT_TYPE_ENUM::Value;
  struct Case {
    Weather day_or_night;
    bool rain;
  };
  // Both cases run on one screen, so the second also proves that the night and rain icons shown by
  // the first are hidden again.
  const Case cases[] = {{WSConstant::DAY_AND_NIGHT_TYPE_ENUM::NIGHT, true}, {WSConstant::DAY_AND_NIGHT_TYPE_ENUM::DAY, false}};
  CampaignModeInitInterface& screen = open(1);
  const WeatherIcon& icon = *screen.get_start_game_button()->get_node_as<WeatherIcon>("WeatherIcon");
  for (const Case& c : cases) {
    common().bs_day_or_night_enum = c.day_or_night;
    common().bs_is_rain = c.rain;
    screen.refresh_weather_flag();
    const bool night = c.day_or_night == WSConstant::DAY_AND_NIGHT_TYPE_ENUM::NIGHT;
    EXPECT_EQ(icon.get_node_as<engine::Control>("NightIcon")->is_visible(), night);
    EXPECT_EQ(icon.get_node_as<engine::Control>("DayIcon")->is_visible(), !night);
    EXPECT_EQ(icon.get_node_as<engine::Control>("RainIcon")->is_visible(), c.rain);
  }
}

TEST_F(SetupScreenTest, TheDeveloperSceneOpensAtTheFilesHighestLevelAndKeepsItsProgress) {
  campaign_level_max(7);
  ASSERT_TRUE(GlobalCMData::instance().save());
  // Puts the value in memory back after saving 7, so a screen that opens at 7 must have taken it
  // from the file.
  campaign_level_max(GlobalCMData::LEVEL_MAX_AT_START);
  tree_.get_root()->add_child(DevScenes::make("campaign-setup", {}));
  frame();
  auto* screen = tree_.get_root()->get_node_as<CampaignModeInitInterface>("TestCampaignSetup/MenuLayer/CampaignModeInitInterface");
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->is_visible());
  EXPECT_EQ(screen->current_level, 7);
  frame();
  // Opening the scene writes the level's group to the same file, and that write must not replace
  // the saved 7 with the starting value.
  EXPECT_EQ(SaveGameUtils::load_data_from_file("cm_data").as_dictionary().get("level_max"), 7);
  EXPECT_FALSE(saved_group(7).is_empty());
}

}  // namespace
}  // namespace sandtable
