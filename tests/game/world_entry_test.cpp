/*
 * Checks the ways into a game other than the menus: the command-line shortcuts as they are parsed,
 * and a save file as it is entered. It also checks which actions in the world write a save. The
 * save tests point the data directory at a private temporary folder for as long as they run, so
 * the files they count are their own. Entering a save takes effect over a frame, so a frame is run
 * before the current scene is examined.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "private_data_dir.h"
#include "game/launch_options.h"
#include "game/menu/castle_menu.h"
#include "game/start/esc_menu.h"
#include "game/state/global_data_utils.h"
#include "game/state/global_player_data.h"
#include "game/state/save_game_utils.h"
#include "game/ui/click_sound_buttons.h"
#include "game/ui/message_item.h"
#include "game/ui/message_list_interface.h"
#include "main_world_fixture.h"
#include "screen_cast.h"

namespace sandtable {
namespace {

namespace fs = std::filesystem;

TEST(LaunchOptionsTest, SandboxShortcutsParseAndExcludeEachOther) {
  struct Case {
    std::vector<std::string> args;
    bool valid;
    bool new_sandbox;
    // An optional keeps a missing --load apart from a --load with an empty name; the comparison
    // below tells the two apart as well.
    std::optional<std::string> load;
    // Rows that leave this out expect false, so only the row that accepts --new-character has to
    // name it.
    bool new_character = false;
  };
  const Case cases[] = {
      {{"--new-sandbox", "--headless", "--frames", "60"}, true, true, std::nullopt},
      {{"--load", "savegame_1.sav", "--screenshot", "w.png"}, true, false, "savegame_1.sav"},
      // An empty name is a name to refuse at loading, not an absent option.
      {{"--load", ""}, true, false, ""},
      {{"--load"}, false, false, std::nullopt},
      {{"--new-sandbox", "--load", "savegame_1.sav"}, false, false, std::nullopt},
      {{"--new-sandbox", "--load", ""}, false, false, std::nullopt},
      {{"--new-character", "--screenshot", "c.png"}, true, false, std::nullopt, true},
      {{"--new-character", "--new-sandbox"}, false, false, std::nullopt},
      {{"--new-character", "--load", "savegame_1.sav"}, false, false, std::nullopt},
  };
  for (const Case& c : cases) {
    std::string error;
    const std::optional<LaunchOptions> options = parse_launch_options(c.args, error);
    ASSERT_EQ(options.has_value(), c.valid) << c.args.front();
    if (!options) {
      // A refusal returns no options and must give a reason in the error string; there is nothing
      // further to compare.
      EXPECT_FALSE(error.empty());
      continue;
    }
    EXPECT_EQ(options->new_sandbox, c.new_sandbox);
    EXPECT_EQ(options->load_save_name, c.load);
    EXPECT_EQ(options->new_character, c.new_character);
  }
}

// Games entered from the save folder, and what the world writes into it.
class WorldSaveTest : public test_support::MainWorldTest {
 protected:
  void SetUp() override {
    MainWorldTest::SetUp();
    // The process id keeps test processes running side by side out of each other's folder. An id
    // can come round again, so remnants under the same name are removed before the folder is made.
    data_dir_ = fs::temp_directory_path() / ("sandtable_world_save_" + std::to_string(::getpid()));
    fs::remove_all(data_dir_);
    fs::create_directories(data_dir_);
    ::setenv("SANDTABLE_DATA_DIR", data_dir_.c_str(), 1);
  }
  void TearDown() override {
    // The world is torn down while its folder still exists; then the data directory is switched
    // back, and only after that is the folder deleted.
    MainWorldTest::TearDown();
    test_support::use_process_data_dir();
    fs::remove_all(data_dir_);
  }

  size_t save_files() const {
    const fs::path folder = data_dir_ / "save";
    // Until something is saved the folder may not exist, and a directory_iterator on a missing
    // path would throw. No folder counts as no saves.
    if (!fs::exists(folder)) return 0;
    return static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
  }
  static std::vector<std::string> notices() {
    std::vector<std::string> texts;
    for (MessageItem* item : MessageListInterface::instance().get_items()) texts.push_back(item->get_content_text());
    return texts;
  }

  fs::path data_dir_;
};

TEST_F(WorldSaveTest, ASaveIsEnteredWhereItWasSavedAndAMissingOneChangesNothing) {
  player().player_data["position_x"] = 3300;
  player().player_data["position_y"] = 2100;
  ASSERT_TRUE(SaveGameUtils::save_game("savegame_test.sav"));
  // The state is emptied after saving, so the position checked at the end can come only from the
  // file.
  GlobalDataUtils::clear_data();
  tree_ = std::make_unique<engine::SceneTree>();

  EXPECT_FALSE(enter_saved_sandbox_game("savegame_missing.sav"));
  // A scene change shows after a frame, as the successful entry below relies on too. Running one
  // here makes the missing scene a real result and not just a change still waiting.
  tree_->advance_frame(1.0 / 60.0);
  EXPECT_EQ(tree_->get_current_scene(), nullptr);

  ASSERT_TRUE(enter_saved_sandbox_game("savegame_test.sav"));
  EXPECT_TRUE(GlobalCommonData::instance().is_big_world_operation);
  EXPECT_EQ(GlobalCommonData::instance().current_game_mode, CommonConstants::GAME_MODE_ENUM::SANDBOX_MODE);
  tree_->advance_frame(1.0 / 60.0);
  auto* main = dynamic_cast<MainWorld*>(tree_->get_current_scene());
  ASSERT_NE(main, nullptr);
  // player_team() reads world_, and this world was not made by the fixture, so the pointer has to
  // be set by hand.
  world_ = main->get_world_scene_node();
  EXPECT_EQ(player_team().get_position(), engine::Vector2(3300, 2100));
}

TEST_F(WorldSaveTest, TheEscapeMenusQuickSaveWritesAndTellsButLeavingALocationDoesNot) {
  enter_main_world(false);
  SaveGameUtils::update_save_file_name("savegame_quick.sav");
  test_support::screen<CastleMenu>(world_->get_castle_menu()).show_menu();
  // Leave: no auto save in this build.
  test_support::screen<CastleMenu>(world_->get_castle_menu()).get_buttons().front()->pressed.emit();
  EXPECT_EQ(save_files(), 0u);
  EXPECT_TRUE(notices().empty());

  test_support::screen<EscMenu>(world_->get_esc_menu())._on_QuickSaveButton_pressed();
  // The count was 0 after leaving the location, so this one file comes from the quick save alone.
  EXPECT_EQ(save_files(), 1u);
  ASSERT_FALSE(notices().empty());
  EXPECT_EQ(notices().front(), "存档成功");
}

}  // namespace
}  // namespace sandtable
