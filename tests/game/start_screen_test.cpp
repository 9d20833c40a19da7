/*
 * Runs the whole start screen as the scene tree's current scene: the opening and its notices, the
 * world drawn behind the menu, and the paths that lead into the main world. enter() changes to the
 * scene and lays it out, press() clicks a control found by its path under the screen, and
 * watch_notices() both steps frames and records new messages, so it also serves to wait out fades.
 * Some tests draw the screen to a picture and judge its pixels. The opening flag, game mode,
 * player and campaign data are shared state, which tests set before entering.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include <filesystem>

#include "engine/animation/animation_player.h"
#include "engine/animation/builtin_properties.h"
#include "engine/render/camera2d.h"
#include "engine/render/node2d.h"
#include "engine/render/screenshot.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "game/campaign/global_cm_data.h"
#include "game/menu/create_character_interface.h"
#include "game/start/first_menu.h"
#include "game/start/save_game_menu.h"
#include "game/start/start_game_menu.h"
#include "game/start/story_background_choose.h"
#include "game/start_up_preparation.h"
#include "game/state/message_constants.h"
#include "game/world/main_world.h"
#include "game/world/world_scene.h"
#include "start_fixture.h"

namespace sandtable {
namespace {

// The frame number counts from 1 at the start of one watch_notices() call, so numbers from two
// calls do not compare.
struct Notice {
  int frame;
  std::string text;
};

class FirstMenuTest : public test_support::StartScreenTest {
 protected:
  // Properties and scenes are registered before any test changes scene, since enter() asks for the
  // screen by its path. The flag is set to true so that a test lands on the menu at once instead
  // of behind the opening.
  void SetUp() override {
    StartScreenTest::SetUp();
    engine::register_builtin_properties();
    StartUpPreparation::register_scenes();
    // As after the first entry of the run; the opening's own test starts without it.
    common().is_play_first_menu_animation = true;
  }

  // The layout follows the frame that brings the scene in, so the reference returned belongs to a
  // screen whose controls can be tapped. It holds until the next scene change.
  FirstMenu02& enter() {
    tree_.change_scene(FirstMenu02::SCENE_PATH);
    frame();
    layout();
    return screen();
  }
  // Needs a FirstMenu02 as the current scene; once a test has moved on to the world there is
  // nothing here to dereference.
  FirstMenu02& screen() const { return *dynamic_cast<FirstMenu02*>(tree_.get_current_scene()); }

  // The notices that came up over the frames, each with the frame it came in.
  std::vector<Notice> watch_notices(int frames) {
    // Items already listed go into the known set first, so they are not reported. After that an
    // item is reported in the frame where its pointer first enters the set; two notices with the
    // same text still count as two.
    std::vector<Notice> seen;
    std::set<MessageItem*> known;
    for (MessageItem* item : MessageListInterface::instance().get_items()) known.insert(item);
    for (int i = 1; i <= frames; ++i) {
      frame();
      for (MessageItem* item : MessageListInterface::instance().get_items()) {
        if (known.insert(item).second) seen.push_back({i, item->get_content_text()});
      }
    }
    return seen;
  }
  bool menu_buttons_shown() const {
    return screen().get_start_game_menu().get_node_as<engine::CanvasItem>("Content")->is_visible();
  }
  // The screen as the player sees it; null when it could not be drawn.
  render_test::Surface draw_screen() {
    const auto file =
        std::filesystem::temp_directory_path() / ("sandtable_start_screen_" + std::to_string(::getpid()) + ".png");
    // The picture passes through a file named after the process, so test processes running side by
    // side do not overwrite each other's, and it is removed once loaded. A failed screenshot gives
    // a null surface, which callers must check before reading pixels.
    if (!engine::save_screenshot(tree_, file.string())) return {nullptr, SDL_FreeSurface};
    render_test::Surface shot = render_test::load_png(file);
    std::filesystem::remove(file);
    return shot;
  }
  // The screen a frame after the press on the control at `path_under_screen`.
  render_test::Surface draw_after_pressing(const std::string& path_under_screen) {
    enter();
    press(path_under_screen);
    frame();
    return draw_screen();
  }
  // A failed ASSERT ends press() but not the test that called it, so the checks that follow still
  // run and may fail as well.
  void press(engine::Control& control) { ASSERT_TRUE(try_tap_on(control)); }
  void press(const std::string& path_under_screen) {
    auto* control = dynamic_cast<engine::Control*>(screen().get_node(path_under_screen));
    ASSERT_NE(control, nullptr) << path_under_screen;
    press(*control);
  }
};

constexpr const char* kMenu = "MenuLayer/StartGameMenu/";

TEST_F(FirstMenuTest, TheFirstEntryPlaysTheOpeningOnceThenThreeNoticesOneSecondApart) {
  common().is_play_first_menu_animation = false;
  FirstMenu02& first = enter();
  EXPECT_TRUE(common().is_play_first_menu_animation);
  EXPECT_EQ(first.get_animation_player().get_current_animation(), "start_game");
  EXPECT_TRUE(first.get_start_interface().is_visible());

  // Seconds become frames at 60 a second. With notices due at about the opening's end, 60 frames
  // later and 120 frames later, the 200 extra frames leave some 80 in which a fourth would be
  // caught.
  const int opening = static_cast<int>(FirstMenu02::OPENING_SECONDS * 60);
  const std::vector<Notice> seen = watch_notices(opening + 200);
  EXPECT_FALSE(first.get_start_interface().is_visible());
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].text, MessageConstants::START_GAME_MESSAGE1);
  EXPECT_EQ(seen[1].text, MessageConstants::START_GAME_MESSAGE2);
  EXPECT_EQ(seen[2].text, MessageConstants::START_GAME_MESSAGE3);
  EXPECT_NE(seen[1].text.find("柯维KOVRE"), std::string::npos);
  // Differences of a frame or two are allowed, as the steps may not fall exactly on the whole
  // second.
  EXPECT_NEAR(seen[0].frame, opening, 2);
  EXPECT_NEAR(seen[1].frame - seen[0].frame, 60, 1);
  EXPECT_NEAR(seen[2].frame - seen[1].frame, 60, 1);

  // Back from a world: the menu at once, no opening and no notices.
  FirstMenu02& again = enter();
  EXPECT_FALSE(again.get_start_interface().is_visible());
  EXPECT_FALSE(again.get_animation_player().is_playing());
  EXPECT_TRUE(menu_buttons_shown());
  // A click must reach the menu straight away, and the same span as before must now pass without a
  // notice.
  press(std::string(kMenu) + "Content/ButtonList/SettingButton");
  EXPECT_TRUE(watch_notices(opening + 200).empty());
}

TEST_F(FirstMenuTest, TheBackgroundWorldIsNeverOpened) {
  FirstMenu02& menu = enter();
  WorldScene* world = menu.background_world_scene_node;
  ASSERT_NE(world, nullptr);
  EXPECT_EQ(world->get_parent(), &menu.get_background());
  EXPECT_TRUE(world->is_background);
  // The background world has a current camera but no player, and the click at the end of the test
  // must not bring one in.
  EXPECT_EQ(world->get_player(), nullptr);
  EXPECT_TRUE(world->get_camera()->is_current());
  // Its day and night stay its own.
  world->into_night();
  EXPECT_EQ(common().day_and_night_type, WSConstant::DAY_AND_NIGHT_TYPE_ENUM::DAY);
  // The menu takes the clicks; the world behind orders nothing.
  press(std::string(kMenu) + "Content/ButtonList/SettingButton");
  EXPECT_EQ(world->get_player(), nullptr);
}

TEST_F(FirstMenuTest, TheMenuIsDrawnOverTheWorldMap) {
  enter();
  frame();
  const render_test::Surface shot = draw_screen();
  ASSERT_NE(shot, nullptr);
  // Left of the buttons lies the map: grass and woods, green above all.
  int green = 0, counted = 0;
  // Samples every fourth pixel: 80 rows by 58 columns make 4640 points. The bound is then 4640 * 9
  // / 10 = 4176, so at least 4177 must have green above both red and blue, which leaves room for
  // other things on the map.
  for (int y = 20; y < 340; y += 4) {
    for (int x = 10; x < 240; x += 4) {
      const render_test::Rgb c = render_test::pixel(*shot, x, y);
      green += c.g > c.r && c.g > c.b;
      ++counted;
    }
  }
  EXPECT_GT(green, counted * 9 / 10);
  const engine::Rect2 button =
      screen().get_node_as<engine::Control>(std::string(kMenu) + "Content/ButtonList/NewGameButton")->get_global_rect();
  // Six pixels in from the corner, to read the button's face and not its outer edge. That point
  // must not be green like the map, so the button is really drawn over it.
  const engine::Vector2 inside = button.position + engine::Vector2(6, 6);
  const render_test::Rgb face = render_test::pixel(*shot, static_cast<int>(inside.x), static_cast<int>(inside.y));
  EXPECT_FALSE(face.g > face.r && face.g > face.b) << face;
}

// The description is read on its panel alone: neither the menu's buttons below it nor the map
// show through its face.
TEST_F(FirstMenuTest, TheDescriptionPanelHidesWhatLiesBehindIt) {
  const render_test::Surface shot = draw_after_pressing(std::string(kMenu) + "Content/ButtonList/GameDescriptionButton");
  ASSERT_NE(shot, nullptr);
  const engine::Rect2 panel =
      screen().get_node_as<engine::Control>(std::string(kMenu) + "GameDescriptionInterface/Panel")->get_global_rect();
  // The lower third of the face holds no text, and the menu's buttons lie behind it.
  const int left = static_cast<int>(panel.position.x) + 8;
  // Eight pixels are left off at the sides and the bottom to keep the panel's border out of the
  // comparison.
  const int right = static_cast<int>(panel.position.x + panel.size.x) - 8;
  const int top = static_cast<int>(panel.position.y + panel.size.y * 2.0 / 3.0);
  const int bottom = static_cast<int>(panel.position.y + panel.size.y) - 8;
  // The first pixel sets the colour for the whole area, and a single different one fails the test.
  // Text moved into the lower third, or a face with a gradient, would fail it too.
  const render_test::Rgb face = render_test::pixel(*shot, left, top);
  int differing = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) differing += !(render_test::pixel(*shot, x, y) == face);
  }
  EXPECT_EQ(differing, 0) << face;
}

// The mode choice shows a card: a light face in a frame, not a bare box of the theme.
TEST_F(FirstMenuTest, TheModeChoiceShowsACard) {
  const render_test::Surface shot = draw_after_pressing(std::string(kMenu) + "Content/ButtonList/NewGameButton");
  ASSERT_NE(shot, nullptr);
  const auto* card = screen().get_node_as<engine::Control>("MenuLayer/GameModeChooseInterface/Panel/FrameBox");
  const engine::Rect2 rect = card->get_global_rect();
  // Takes fractions of the card's rectangle, so the sample points follow the card when its size
  // changes.
  const auto at = [&](double fx, double fy) {
    return render_test::pixel(*shot, static_cast<int>(rect.position.x + rect.size.x * fx),
                              static_cast<int>(rect.position.y + rect.size.y * fy));
  };
  const render_test::Rgb face = at(0.15, 0.2);
  EXPECT_GT(face.r, 180) << face;
  EXPECT_GT(face.g, 160) << face;
  const render_test::Rgb frame_edge = at(0.5, 0.01);
  // The frame must be clearly darker than the face: with a face of 200, 180 and 150, which sum to
  // 530, the edge has to sum to less than 380.
  EXPECT_LT(frame_edge.r + frame_edge.g + frame_edge.b, face.r + face.g + face.b - 150) << frame_edge;
  const auto* title = card->get_node_as<engine::Label>("Title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->get_text(), "战役模式");
}

TEST_F(FirstMenuTest, EveryEntryReadsTheCampaignFileAgain) {
  GlobalCMData& campaign = GlobalCMData::instance();
  campaign.level_max = 41;
  player().player_data["money"] = 777;
  common().set_current_game_mode(CommonConstants::GAME_MODE_ENUM::CAMPAIGN_MODE);
  ASSERT_TRUE(campaign.save());
  // Two entries, because a file read just once in the run would pass the first and fail the
  // second. Each pass first spoils both values in memory, so 41 and 777 can come back only from
  // the saved campaign.
  for (int entry = 0; entry < 2; ++entry) {
    // A sandbox game in between leaves its own money and a stale campaign in memory.
    campaign.level_max = 3;
    player().player_data["money"] = 5;
    enter();
    EXPECT_EQ(campaign.level_max, 41) << entry;
    EXPECT_EQ(player().player_data.get("money").as_int(), 777) << entry;
  }
}

TEST_F(FirstMenuTest, LoadingASaveEntersTheWorldInTheSandboxMode) {
  ASSERT_TRUE(SaveGameUtils::save_game("one.sav"));
  enter();
  watch_notices(1);
  press(std::string(kMenu) + "Content/ButtonList/LoadGameButton");
  // Waits for the save menu to come up; the layout after it places the rows, which did not exist
  // when enter() laid the screen out.
  watch_notices(30);
  layout();
  press(std::string(kMenu) + "SaveGameMenu/Panel/ScrollContainer/ButtonList/one.sav/ButtonSelect");
  // The press asks for the change of scene, and this frame carries it out.
  frame();
  ASSERT_NE(dynamic_cast<MainWorld*>(tree_.get_current_scene()), nullptr);
  EXPECT_EQ(common().current_game_mode, CommonConstants::GAME_MODE_ENUM::SANDBOX_MODE);
  EXPECT_TRUE(common().is_big_world_operation);
  EXPECT_EQ(SaveGameUtils::get_current_save_file_name(), "one.sav");
}

TEST_F(FirstMenuTest, TheNewCharacterPathStartsInTheSandboxModeWritesASaveAndEntersTheWorld) {
  // Starts from the other mode, so the sandbox mode seen below must have been set by this path and
  // not left over.
  common().set_current_game_mode(CommonConstants::GAME_MODE_ENUM::CAMPAIGN_MODE);
  tree_.change_scene_to(FirstMenu02::with_look_editor());
  frame();
  layout();
  FirstMenu02& menu = screen();
  ASSERT_TRUE(menu.get_create_character_interface().is_visible());
  EXPECT_EQ(common().current_game_mode, CommonConstants::GAME_MODE_ENUM::SANDBOX_MODE);
  // The start menu's buttons must stay hidden behind the editor once any fade has had time to end.
  watch_notices(30);
  EXPECT_FALSE(menu_buttons_shown());

  // Back and forth between the editor and the story background, then the finish.
  press("MenuLayer/CreateCharacterInterface02/NextButton");
  layout();
  EXPECT_FALSE(menu.get_create_character_interface().is_visible());
  ASSERT_TRUE(menu.get_story_background_interface().is_visible());
  press("MenuLayer/CharacterStoryBackgroundChooseInterface/LastStepButton");
  EXPECT_TRUE(menu.get_create_character_interface().is_visible());
  EXPECT_FALSE(menu.get_story_background_interface().is_visible());
  press("MenuLayer/CreateCharacterInterface02/NextButton");
  layout();
  auto* name = menu.get_story_background_interface().get_node_as<engine::LineEdit>("CharacterOtherInfo/NameEdit");
  name->set_text("阿福");
  press("MenuLayer/CharacterStoryBackgroundChooseInterface/FinishButton");

  // Read before the next frame: the save is written by the press on the finish button itself,
  // while the world is entered only in the frame that follows.
  const engine::Dictionary save =
      SaveGameUtils::load_data_from_file(SaveGameUtils::get_current_save_file_name()).as_dictionary();
  const engine::Dictionary hero = save.get("player_json").as_dictionary();
  EXPECT_EQ(hero.get("hero_uid").as_string(), InitHeroConstants::PLAYER_HERO_ID);
  EXPECT_EQ(hero.get("hero_name").as_string(), "阿福");
  // The first team member must carry the same hero id as player_json and be marked as the player,
  // so the two records of the new hero agree.
  const engine::Dictionary leader = save.get("team_data").as_array()[0].as_dictionary();
  EXPECT_EQ(leader.get("hero_uid").as_string(), InitHeroConstants::PLAYER_HERO_ID);
  EXPECT_TRUE(leader.get("is_player").as_bool());
  frame();
  EXPECT_NE(dynamic_cast<MainWorld*>(tree_.get_current_scene()), nullptr);
  EXPECT_EQ(common().current_game_mode, CommonConstants::GAME_MODE_ENUM::SANDBOX_MODE);
  EXPECT_TRUE(common().is_big_world_operation);
}

TEST_F(FirstMenuTest, TheLookEditorsBackStepReturnsToTheStartMenu) {
  tree_.change_scene_to(FirstMenu02::with_look_editor());
  frame();
  layout();
  // Lets the editor settle before going back; the second wait gives the buttons time to return.
  watch_notices(30);
  press("MenuLayer/CreateCharacterInterface02/BackButton");
  watch_notices(30);
  EXPECT_FALSE(screen().get_create_character_interface().is_visible());
  EXPECT_TRUE(menu_buttons_shown());
  EXPECT_EQ(dynamic_cast<FirstMenu02*>(tree_.get_current_scene()), &screen());
}

// Takes the same path as the developer scene's test of the mode choice, but with clicks on the
// full screen, so the choice must also be in reach of the mouse above the menu.
TEST_F(FirstMenuTest, NewGameShowsTheModeChoiceAndItsCloseBringsTheMenuBack) {
  FirstMenu02& menu = enter();
  press(std::string(kMenu) + "Content/ButtonList/NewGameButton");
  watch_notices(30);
  EXPECT_FALSE(menu_buttons_shown());
  ASSERT_TRUE(menu.get_game_mode_choose_interface().is_visible());
  press("MenuLayer/GameModeChooseInterface/Panel/CloseButton");
  watch_notices(30);
  EXPECT_FALSE(menu.get_game_mode_choose_interface().is_visible());
  EXPECT_TRUE(menu_buttons_shown());
}

}  // namespace
}  // namespace sandtable
