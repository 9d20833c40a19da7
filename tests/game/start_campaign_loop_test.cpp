/*
 * Plays the campaign through the real start screen and checks where each battle result leads.
 * SetUp walks to the campaign's main screen; prepare_level then opens a level's set-up,
 * start_battle swaps the menus for the battle, and end_battle emits the result without any
 * fighting. A loss returns to the same set-up, a win to the main screen, and a win at the highest
 * level also opens the next level. Progress is read from the GlobalCMData singleton, and saving is
 * seen by the write time of the file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/animation/builtin_properties.h"
#include "engine/render/camera2d.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/node2d.h"
#include "game/battle/scene/battle_scene.h"
#include "game/battle/scene/time_speed_control.h"
#include "game/battle/unit/bs_team_unit.h"
#include "game/campaign/battle_tool.h"
#include "game/campaign/battle_tool_data.h"
#include "game/campaign/cm_utils.h"
#include "game/campaign/global_cm_data.h"
#include "game/campaign/interface/campaign_mode_init_interface.h"
#include "game/campaign/interface/cm_level_card.h"
#include "game/campaign/interface/cm_main_interface.h"
#include "game/start/first_menu.h"
#include "game/start/start_game_menu.h"
#include "game/start_up_preparation.h"
#include "game/state/battle_constants.h"
#include "game/state/global_user_setting.h"
#include "game/world/world_scene.h"
#include "start_fixture.h"

namespace sandtable {
namespace {

namespace Result = BattleConstants::BATTLE_RESULT_ENUM;

constexpr const char* kSoldier = "test_soldier_0001";

// The campaign played on the real start screen: new game, the campaign card, a level's set-up
// and its battle, over a private data folder.
class CampaignLoopTest : public test_support::StartScreenTest {
 protected:
  void SetUp() override {
    StartScreenTest::SetUp();
    // Properties and scenes are registered before change_scene below, which has to build the menu
    // from its scene path.
    engine::register_builtin_properties();
    StartUpPreparation::register_scenes();
    // Settings and time speed live in singletons that outlast a test, so they are put back both
    // here and in TearDown.
    GlobalUserSetting::instance().reset();
    TimeSpeedControl::instance().time_normal();
    common().is_play_first_menu_animation = true;
    // The team is the hero alone. That is why three bought soldiers make an army of four in the
    // loss test.
    player().team_data = engine::Array{hero_item(std::string(InitHeroConstants::PLAYER_HERO_ID).c_str(), true)};
    tree_.change_scene(FirstMenu02::SCENE_PATH);
    frames(2);
    menu_ = dynamic_cast<FirstMenu02*>(tree_.get_current_scene());
    ASSERT_NE(menu_, nullptr);
    press("MenuLayer/StartGameMenu/Content/ButtonList/NewGameButton");
    // The wait gives the mode panel time to open before the next tap needs it.
    frames(20);
    press("MenuLayer/GameModeChooseInterface/Panel/FrameBox");
    frames(2);
  }
  void TearDown() override {
    TimeSpeedControl::instance().time_normal();
    GlobalUserSetting::instance().reset();
    StartScreenTest::TearDown();
  }

  // The layout after the last frame puts the controls in their final places, so a press can follow
  // at once.
  void frames(int count) {
    for (int i = 0; i < count; ++i) frame();
    layout();
  }
  // The path is relative to the menu scene's root. The ASSERT macros need a void function, and a
  // failure returns from this helper, not from the test that called it.
  void press(const std::string& path_under_screen) {
    auto* control = dynamic_cast<engine::Control*>(menu_->get_node(path_under_screen));
    ASSERT_NE(control, nullptr) << path_under_screen;
    ASSERT_TRUE(try_tap_on(*control));
  }

  CMMainInterface& main_screen() const { return menu_->get_cm_main_interface(); }
  CampaignModeInitInterface& setup() const { return menu_->get_campaign_mode_init_interface(); }
  static GlobalCMData& campaign() { return GlobalCMData::instance(); }

  // The set-up of the level, reached from its card, with soldiers bought.
  void prepare_level(int64_t level, int64_t soldiers) {
    main_screen().choose_card_by_level(level);
    frames(20);
    press("MenuLayer/CMMainInterface/PrepareButton");
    frames(2);
    ASSERT_TRUE(setup().is_visible());
    // Makes sure that the card chosen above decided the level, since the checks in the tests are
    // made against that number.
    ASSERT_EQ(setup().current_level, level);
    if (soldiers > 0) {
      // The soldiers go straight into the set-up's data, so the handler for a changed count is
      // called by hand to bring my_team_json_list up to date. With 0 soldiers the set-up stays as
      // it opened.
      setup().my_team_temp_json.add_soldier(kSoldier, soldiers);
      setup()._on_CMConfigSoldierInterface_soldier_count_change_sign();
    }
  }
  void start_battle() {
    press("MenuLayer/CampaignModeInitInterface/StartGameButton");
    ASSERT_TRUE(tree_.is_paused());
  }
  // Emits the battle tool's end signal directly, so the battle scene takes no part in the result.
  // The frames let the screen switch before the test looks at it.
  void end_battle(int64_t result) {
    menu_->get_battle_tool().campaign_mode_battle_end_sign.emit(
        result, engine::Dictionary{{"my_id_count", 1}, {"enemy_id_count", 4}});
    frames(2);
  }
  // Stands for a file that does not exist yet. It is the smallest time there is, so the first save
  // counts as later.
  static std::filesystem::file_time_type never() { return std::filesystem::file_time_type::min(); }
  std::filesystem::file_time_type cm_file_time() const {
    const std::filesystem::path file = data_dir_ / "save" / "cm_data";
    return std::filesystem::exists(file) ? std::filesystem::last_write_time(file) : never();
  }
  // A level with no recorded win has no entry and counts as 0.
  int64_t win_count(int64_t level) const { return campaign().get_level_info_json(level).get("win_count", 0).as_int(); }
  // A copy: the screen may change the cached table in place.
  static engine::Dictionary enemy_group(int64_t level) {
    const engine::Variant group = campaign().get_enemy_team_temp_json(level);
    // A missing group becomes an empty dictionary, which the loss test rejects before it compares
    // anything.
    return group.is_dictionary() ? group.as_dictionary().duplicate(true) : engine::Dictionary();
  }

  // Holds after a win and after a loss alike. Which menu is open then differs, so the tests check
  // that themselves.
  void expect_menus_back() const {
    EXPECT_FALSE(tree_.is_paused());
    EXPECT_TRUE(menu_->get_background().is_visible());
    EXPECT_TRUE(menu_->get_menu_layer().is_visible());
    EXPECT_FALSE(menu_->get_battle_tool().is_visible());
    EXPECT_TRUE(menu_->background_world_scene_node->get_camera()->is_current());
  }

  FirstMenu02* menu_ = nullptr;
};

TEST_F(CampaignLoopTest, TheCampaignCardOpensTheMainScreenAndItsBackTheStartMenu) {
  ASSERT_TRUE(main_screen().is_visible());
  EXPECT_EQ(common().current_game_mode, CommonConstants::GAME_MODE_ENUM::CAMPAIGN_MODE);
  EXPECT_EQ(main_screen().get_cards().size(), static_cast<size_t>(campaign().level_max));
  press("MenuLayer/CMMainInterface/BackButton");
  frames(20);
  EXPECT_FALSE(main_screen().is_visible());
  EXPECT_TRUE(menu_->get_start_game_menu().get_node_as<engine::CanvasItem>("Content")->is_visible());
}

TEST_F(CampaignLoopTest, ClosingTheSetUpSelectsTheLevelItWasLeftAt) {
  prepare_level(campaign().level_max, 0);
  // The set-up was opened at the highest level and is moved to 12 from within. Closing it must
  // select card 12, not the card it was opened from.
  setup()._on_PIChooseInterface_update_level_sign(12);
  press("MenuLayer/CampaignModeInitInterface/CloseButton");
  frames(2);
  EXPECT_FALSE(setup().is_visible());
  ASSERT_TRUE(main_screen().is_visible());
  ASSERT_TRUE(main_screen().current_choose_card_node);
  EXPECT_EQ(main_screen().current_choose_card_node->get_level(), 12);
}

TEST_F(CampaignLoopTest, StartingHidesTheMenusAndTheBackdropAndFightsOnThePausedTree) {
  prepare_level(3, 2);
  start_battle();
  EXPECT_FALSE(menu_->get_background().is_visible());
  EXPECT_FALSE(menu_->get_menu_layer().is_visible());
  EXPECT_TRUE(menu_->get_battle_tool().is_visible());
  // Both sides count the hero as well, so two bought soldiers give three entries.
  EXPECT_EQ(menu_->get_battle_tool().get_battle_tool_data()->my_team_json.get("team_data").as_array().size(),
            setup().my_team_json_list.size());
}

TEST_F(CampaignLoopTest, ALossShowsTheSetUpAgainUnchangedAndWritesTheFile) {
  const int64_t level_max = campaign().level_max;
  // A win treats the highest level differently from a lower one; a loss must change neither.
  for (const int64_t level : {int64_t{7}, level_max}) {
    SCOPED_TRACE(level);
    prepare_level(level, 3);
    const engine::Dictionary group = enemy_group(level);
    ASSERT_FALSE(group.is_empty());
    const int64_t wins = win_count(level);
    const engine::Array army = setup().my_team_json_list.duplicate(true);
    // Hero and three soldiers. The second round expects four as well, not seven, so what was
    // bought for level 7 must not carry over.
    ASSERT_EQ(army.size(), 4);
    start_battle();
    // Taken after the battle has started, so a save made at the start cannot pass for the one made
    // by the loss.
    const auto before = cm_file_time();
    end_battle(Result::LOSE);
    expect_menus_back();
    EXPECT_TRUE(setup().is_visible());
    EXPECT_FALSE(main_screen().is_visible());
    EXPECT_EQ(setup().current_level, level);
    EXPECT_EQ(setup().my_team_json_list.size(), army.size());
    EXPECT_EQ(setup().my_team_temp_json.get_count(kSoldier), 3);
    EXPECT_GT(cm_file_time(), before);
    EXPECT_EQ(win_count(level), wins);
    EXPECT_EQ(campaign().level_max, level_max);
    EXPECT_EQ(enemy_group(level), group);
    // Closing the set-up brings back the main screen, where the next round has to choose its card.
    press("MenuLayer/CampaignModeInitInterface/CloseButton");
    frames(2);
  }
}

TEST_F(CampaignLoopTest, AWinBelowTheHighestLevelCountsAndRedrawsButAddsNoCard) {
  const int64_t level_max = campaign().level_max;
  prepare_level(7, 2);
  const engine::Dictionary group = enemy_group(7);
  start_battle();
  end_battle(Result::WIN);
  expect_menus_back();
  EXPECT_FALSE(setup().is_visible());
  EXPECT_TRUE(main_screen().is_visible());
  EXPECT_EQ(win_count(7), 1);
  // A win gives the level a new enemy group, whereas a loss keeps the old one.
  EXPECT_NE(enemy_group(7), group);
  EXPECT_EQ(campaign().level_max, level_max);
  EXPECT_EQ(main_screen().get_cards().size(), static_cast<size_t>(level_max));
  EXPECT_EQ(main_screen().current_choose_card_node->get_level(), 7);
  // The set-up keeps its level and soldiers for the next try.
  EXPECT_EQ(setup().current_level, 7);
  EXPECT_EQ(setup().my_team_temp_json.get_count(kSoldier), 2);
}

TEST_F(CampaignLoopTest, AWinAtTheHighestLevelOpensExactlyOneLevelWithAFreshSetUp) {
  const int64_t level_max = campaign().level_max;
  prepare_level(level_max, 2);
  start_battle();
  const auto before = cm_file_time();
  end_battle(Result::WIN);
  expect_menus_back();
  // The win belongs to the level that was beaten, although the screen and the set-up have already
  // moved on to the next.
  EXPECT_EQ(win_count(level_max), 1);
  EXPECT_EQ(campaign().level_max, level_max + 1);
  EXPECT_EQ(main_screen().get_cards().size(), static_cast<size_t>(level_max + 1));
  ASSERT_TRUE(main_screen().current_choose_card_node);
  EXPECT_EQ(main_screen().current_choose_card_node->get_level(), level_max + 1);
  EXPECT_EQ(setup().current_level, level_max + 1);
  EXPECT_EQ(setup().my_team_temp_json.get_count(kSoldier), 0);
  // Nothing is spent yet, so the money equals the full sum for the new level.
  EXPECT_EQ(setup().my_money, CMUtils::get_cm_money(level_max + 1).get("my_money").as_int());
  EXPECT_GT(cm_file_time(), before);
  // The file holds the new level for the next run.
  campaign().level_max = 1;
  // With level_max set to 1 first, the expected value can come only from the file.
  SaveGameUtils::load_cm_data();
  EXPECT_EQ(campaign().level_max, level_max + 1);
}

TEST_F(CampaignLoopTest, ARealBattleWonComesBackToTheMainScreenWithTheNextLevel) {
  const int64_t level_max = campaign().level_max;
  prepare_level(level_max, 2);
  start_battle();
  BattleScene& battle = *menu_->get_battle_tool().get_battle_scene();
  frames(5);
  // Putting the whole enemy team into the DIE state wins the battle by its own rules, in place of
  // end_battle().
  for (const engine::Ref<BSTeamUnit>& unit : *battle.team_id_team_node_list_dic[BattleToolData::ENEMY_TEAM_ID]) {
    unit->_change_action_status(UnitConstant::ACTION_STATUS_ENUM::DIE);
  }
  frames(2);
  // These two calls stand in for the player leaving the end menu and then the trophy exchange. The
  // menus come back after the second, so the order matters.
  battle._on_BattleEndMenu_next_step_sign();
  battle._on_TrophyExchangeInterface_finish_sign();
  frames(2);
  expect_menus_back();
  EXPECT_TRUE(main_screen().is_visible());
  EXPECT_EQ(win_count(level_max), 1);
  EXPECT_EQ(campaign().level_max, level_max + 1);
  EXPECT_EQ(main_screen().get_cards().size(), static_cast<size_t>(level_max + 1));
}

}  // namespace
}  // namespace sandtable
