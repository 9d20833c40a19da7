/*
 * Drives the in-world escape menu with key and mouse events and checks quick saving, the save list
 * and closing. SetUp points the game at an empty folder, enters the main world and opens the menu
 * with ESCAPE, so a test starts on the buttons with the tree paused. The tests tap controls by
 * node path, then compare which panel shows, which notices are listed and what money the save file
 * on disk holds. The current save name and the message list are reached through statics, so steps
 * within a test build on each other.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "private_data_dir.h"
#include "engine/ui/gui.h"
#include "game/start/esc_menu.h"
#include "game/start/save_game_menu.h"
#include "game/state/global_player_data.h"
#include "game/state/save_game_utils.h"
#include "game/ui/message_item.h"
#include "game/ui/message_list_interface.h"
#include "main_world_fixture.h"
#include "screen_cast.h"

namespace sandtable {
namespace {

namespace fs = std::filesystem;

// The world's escape menu over a private data folder, pressed through the input queue.
class EscMenuTest : public test_support::MainWorldTest {
 protected:
  // The folder is emptied and set in the environment before the world is entered, so the game
  // meets no saves from an earlier run. The two ESCAPE events are one keystroke, down then up,
  // which opens the menu.
  void SetUp() override {
    MainWorldTest::SetUp();
    data_dir_ = fs::temp_directory_path() / ("sandtable_esc_menu_" + std::to_string(::getpid()));
    fs::remove_all(data_dir_);
    ::setenv("SANDTABLE_DATA_DIR", data_dir_.c_str(), 1);
    enter_main_world(false);
    menu_ = &test_support::screen<EscMenu>(world_->get_esc_menu());
    press_key(engine::Key::ESCAPE);
    press_key(engine::Key::ESCAPE, false);
  }
  // The world goes down while its folder still exists, and the process's own data folder is chosen
  // again before this one is removed.
  void TearDown() override {
    MainWorldTest::TearDown();
    test_support::use_process_data_dir();
    fs::remove_all(data_dir_);
  }

  // The click goes to the centre of the control's rectangle, so a frame and a layout update must
  // come first: position (100, 40) with size (60, 20) gives (130, 50). A failed ASSERT leaves tap
  // alone; the calling test runs on.
  void tap(const std::string& path) {
    frames(1);
    auto* target = menu_->get_node_as<engine::Control>(path);
    ASSERT_TRUE(target->is_visible_in_tree()) << path;
    engine::Gui::of(*tree_).update_layout();
    const engine::Rect2 rect = target->get_global_rect();
    const engine::Vector2 centre = rect.position + rect.size / 2.0;
    push(std::make_unique<engine::InputEventMouseButton>(engine::MouseButton::LEFT, true, centre));
    push(std::make_unique<engine::InputEventMouseButton>(engine::MouseButton::LEFT, false, centre));
  }
  bool buttons_shown() const { return menu_->get_node_as<engine::CanvasItem>("Background")->is_visible_in_tree(); }
  bool save_menu_shown() const { return menu_->get_save_game_menu().is_visible_in_tree(); }
  static std::vector<std::string> notices() {
    std::vector<std::string> texts;
    for (MessageItem* item : MessageListInterface::instance().get_items()) texts.push_back(item->get_content_text());
    return texts;
  }
  // Reads the file back from disk, so it shows what was written and not the live player_data.
  static int64_t money_in(const std::string& file) {
    return SaveGameUtils::load_data_from_file(file).as_dictionary().get("player_data").as_dictionary().get("money").as_int();
  }

  fs::path data_dir_;
  EscMenu* menu_ = nullptr;
};

TEST_F(EscMenuTest, QuickSaveRewritesTheFileLastLoadedOrWritten) {
  ASSERT_TRUE(menu_->is_visible());
  ASSERT_TRUE(world_->get_tree()->is_paused());
  ASSERT_TRUE(SaveGameUtils::save_game("loaded.sav"));
  ASSERT_TRUE(SaveGameUtils::load_game("loaded.sav"));
  player().player_data["money"] = 11;
  tap("Background/QuickSaveButton");
  EXPECT_EQ(money_in("loaded.sav"), 11);

  tap("Background/SaveButton");
  tap("OtherMenu/SaveGameMenu/Panel/ScrollContainer/ButtonList/SaveNewButton");
  const std::string fresh = SaveGameUtils::get_current_save_file_name();
  ASSERT_NE(fresh, "loaded.sav");
  player().player_data["money"] = 22;
  tap("Background/QuickSaveButton");
  EXPECT_EQ(money_in(fresh), 22);
  // Saving under the new name moved the quick-save target: 22 went to the fresh file and
  // loaded.sav keeps its 11.
  EXPECT_EQ(money_in("loaded.sav"), 11);
}

TEST_F(EscMenuTest, EachSavingPathTellsItsOwnSuccessAndClosingTellsNothing) {
  ASSERT_TRUE(SaveGameUtils::save_game("there.sav"));
  struct Case {
    const char* press;
    const char* notice;  // null: none
  };
  const std::string list = "OtherMenu/SaveGameMenu/Panel/ScrollContainer/ButtonList/";
  for (const Case& c : {Case{"OtherMenu/SaveGameMenu/Panel/CloseButton", nullptr},
                        Case{"OtherMenu/SaveGameMenu/Panel/ScrollContainer/ButtonList/SaveNewButton", "存档成功"},
                        Case{"OtherMenu/SaveGameMenu/Panel/ScrollContainer/ButtonList/there.sav/ButtonSelect", "覆盖存档成功"}}) {
    SCOPED_TRACE(c.press);
    const std::vector<std::string> before = notices();
    tap("Background/SaveButton");
    EXPECT_FALSE(buttons_shown());
    EXPECT_TRUE(save_menu_shown());
    tap(c.press);
    EXPECT_FALSE(save_menu_shown());
    EXPECT_TRUE(buttons_shown());
    const std::vector<std::string> after = notices();
    // Notices pile up across the cases, so the list is judged by growth: closing adds none, a save
    // adds one. The count below compares whole strings, so 覆盖存档成功 is not taken for 存档成功.
    ASSERT_EQ(after.size(), before.size() + (c.notice ? 1 : 0));
    if (c.notice) {
      EXPECT_EQ(std::count(after.begin(), after.end(), c.notice), 1);
    }
  }
}

TEST_F(EscMenuTest, AFailedQuickSaveWarnsOnly) {
  SaveGameUtils::update_save_file_name("blocked.sav");
  // A folder that is not empty holds the name, so the save cannot put a file there.
  fs::create_directories(data_dir_ / "save" / "blocked.sav" / "inside");
  tap("Background/QuickSaveButton");
  EXPECT_EQ(notices(), std::vector<std::string>{"存档失败"});
}

TEST_F(EscMenuTest, ClosingOverTheSaveMenuHidesBothAndReopensOnTheButtons) {
  tap("Background/SaveButton");
  ASSERT_TRUE(save_menu_shown());
  press_key(engine::Key::ESCAPE);
  press_key(engine::Key::ESCAPE, false);
  EXPECT_FALSE(menu_->is_visible());
  // Asks for the save menu's own flag, not its visibility in the tree: it must be hidden itself,
  // or it would come back with the menu on the next ESCAPE.
  EXPECT_FALSE(menu_->get_save_game_menu().is_visible());
  EXPECT_FALSE(world_->get_tree()->is_paused());
  press_key(engine::Key::ESCAPE);
  press_key(engine::Key::ESCAPE, false);
  EXPECT_TRUE(buttons_shown());
  EXPECT_FALSE(save_menu_shown());
}

}  // namespace
}  // namespace sandtable
