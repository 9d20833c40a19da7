/*
 * Checks the save list in both its modes: which files become rows and in what order, and what
 * pressing, adding and deleting do to the files, the notices and the current save name. The tests
 * first put files in the fixture's private folder, then open a menu that reads that folder, then
 * tap rows by file name. Several of them change a file after the list is built, so that the row is
 * good but the action behind it fails.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "game/start/save_game_menu.h"
#include "game/state/global_common_data.h"
#include "game/ui/menu_widgets.h"
#include "game/unit/unit_utils.h"
#include "start_fixture.h"
#include "notice_list.h"

namespace sandtable {
namespace {

using MenuConstants::SAVE_GAME_MENU_TYPE::LOAD_GAME;

constexpr const char* kList = "SaveGameMenu/Panel/ScrollContainer/ButtonList/";

class SaveMenuTest : public test_support::StartScreenTest {
 protected:
  // The type is set before the list is built, and the layout comes last so that the rows have
  // rectangles to tap. The list is read from the folder here, so a test writes its files first;
  // later changes on disk show only after another list_archive().
  SaveGameMenu& open_menu(MenuConstants::SAVE_GAME_MENU_TYPE::Value type = MenuConstants::SAVE_GAME_MENU_TYPE::SAVE_GAME) {
    auto* menu = add<SaveGameMenu>();
    menu->set_type(type);
    menu->list_archive();
    menu->set_visible(true);
    layout();
    return *menu;
  }

  // The file names of the rows, top first.
  static std::vector<std::string> rows(const SaveGameMenu& menu) {
    std::vector<std::string> names;
    for (engine::Node* child : menu.get_button_list().get_children()) {
      // The cast passes over SaveNewButton, which shares the list. Rows queued for deletion are
      // left out because they stay children until they are freed, and a list rebuilt in the same
      // frame would otherwise show old and new rows together.
      if (auto* row = dynamic_cast<SaveGameItem*>(child); row && !row->is_queued_for_deletion()) {
        names.push_back(row->data_json.get("file_name").as_string());
      }
    }
    return names;
  }
  static std::string label(const SaveGameMenu& menu, const std::string& row, const char* name) {
    return menu.get_button_list().get_node_as<engine::Label>(row + "/" + name)->get_text();
  }
  void press_row(const std::string& row) { tap(std::string(kList) + row + "/ButtonSelect"); }
};

TEST_F(SaveMenuTest, ListsWholeSavesNewestFirstWithTheirCounts) {
  write_save("a.sav", "2023-01-02 10:00:00");
  write_save("b.sav", "2023-01-03 09:00:00");
  write_save("c.sav", "2023-01-02 23:59:59");
  write_save("d.sav", "2023-01-02 10:00:00");  // the same time as a.sav: after it by name
  // Not saves of the sandbox, or not whole ones.
  for (const char* name : {"cm_data", "user_setting_data", "cm_soldier_config"}) write_save(name, "2030-01-01 00:00:00");
  // Four more things that must give no row: a folder with a save's name, bytes that are no stored
  // value, a dictionary with team_data alone, and a copy of b.sav that lacks just castle_data. The
  // last shows that one absent part is enough to keep a file out.
  std::filesystem::create_directories(save_path("x.sav"));
  write_raw("corrupt.sav", "not a stored value");
  ASSERT_TRUE(engine::UserFolder("save").write_value("partial.sav", engine::Dictionary{{"team_data", engine::Array()}}));
  engine::Dictionary no_state = SaveGameUtils::load_data_from_file("b.sav").as_dictionary();
  no_state.erase("castle_data");
  ASSERT_TRUE(engine::UserFolder("save").write_value("no_state.sav", no_state));

  SaveGameMenu& menu = open_menu();
  // The 3 January save leads, then 23:59:59 on the 2nd, then the two of 10:00:00 in name order.
  EXPECT_EQ(rows(menu), (std::vector<std::string>{"b.sav", "c.sav", "a.sav", "d.sav"}));
  EXPECT_EQ(label(menu, "b.sav", "SaveTime"), "2023-01-03 09:00:00");
  // The default character carries its template's name, so the row is not blank.
  EXPECT_EQ(label(menu, "b.sav", "PlayerName"), "KOVRE");
  EXPECT_TRUE(menu.get_button_list().get_node_as<engine::CanvasItem>("b.sav/TagAvatar")->is_visible());

  // Rebuilding drops the old rows.
  menu.list_archive();
  frame();
  EXPECT_EQ(rows(menu).size(), 4u);
}

TEST_F(SaveMenuTest, ARowCountsHeroesAndAllUnits) {
  engine::Array& team = player().team_data;
  // Cut down to the leader, who is a hero, then joined by five soldiers: one hero and six units,
  // since the unit count takes in heroes too. The array is the live team, so write_save stores it.
  team.resize(1);
  ASSERT_EQ(UnitUtils::get_hero_count(team), 1);
  for (int i = 0; i < 5; ++i) team.append(soldier("wild_soldier_0003"));
  write_save("team.sav", "2023-01-02 10:00:00");
  SaveGameMenu& menu = open_menu();
  EXPECT_EQ(label(menu, "team.sav", "HeroCount"), "1");
  EXPECT_EQ(label(menu, "team.sav", "UnitCount"), "6");
}

TEST_F(SaveMenuTest, SaveModeOverwritesARowWhichRisesToTheTop) {
  write_save("old.sav", "2000-01-01 00:00:00");
  write_save("new.sav", "2023-01-03 09:00:00");
  SaveGameMenu& menu = open_menu();
  ASSERT_EQ(rows(menu), (std::vector<std::string>{"new.sav", "old.sav"}));
  int covered = 0;
  menu.cover_archive_finish_sign.connect([&] { ++covered; });
  player().player_data["money"] = 4321;
  press_row("old.sav");
  EXPECT_EQ(covered, 1);
  EXPECT_FALSE(menu.is_visible());
  EXPECT_EQ(SaveGameUtils::get_current_save_file_name(), "old.sav");
  const engine::Dictionary written = SaveGameUtils::load_data_from_file("old.sav").as_dictionary();
  EXPECT_EQ(written.get("player_data").as_dictionary().get("money").as_int(), 4321);
  menu.list_archive();
  // The overwrite stamped old.sav with the present time in place of its year 2000, which puts it
  // above the 2023 save. No frame is needed before this check, as rows() leaves out the rows on
  // their way out.
  EXPECT_EQ(rows(menu), (std::vector<std::string>{"old.sav", "new.sav"}));
}

TEST_F(SaveMenuTest, AFailedWriteWarnsAndKeepsTheMenuOpen) {
  write_save("kept.sav", "2023-01-02 10:00:00");
  // Set after write_save, so the name checked at the end is known whatever the writing did to it.
  // Neither failed write may replace it.
  SaveGameUtils::update_save_file_name("before.sav");
  SaveGameMenu& menu = open_menu();
  int reported = 0;
  // Both success signals feed one counter, so zero at the end rules out either of them for both
  // failures.
  menu.cover_archive_finish_sign.connect([&] { ++reported; });
  menu.save_new_game_finish_sign.connect([&] { ++reported; });
  // The row was listed while the file was whole; only now does a folder take its place, so the
  // press reaches the write and fails there.
  block_file("kept.sav");
  press_row("kept.sav");
  EXPECT_EQ(notices(), std::vector<std::string>{"存档失败"});
  // Cleared so that the comparison after the second failure sees that failure's notice alone.
  test_support::clear_notices();
  // The save folder itself taken by a file: no new save can be written either.
  std::filesystem::remove_all(data_dir_ / "save");
  std::ofstream(data_dir_ / "save") << "a file";
  tap(std::string(kList) + "SaveNewButton");
  EXPECT_EQ(reported, 0);
  EXPECT_TRUE(menu.is_visible());
  EXPECT_EQ(notices(), std::vector<std::string>{"存档失败"});
  EXPECT_EQ(SaveGameUtils::get_current_save_file_name(), "before.sav");
}

TEST_F(SaveMenuTest, SaveNewWritesAFileThatBecomesCurrent) {
  SaveGameMenu& menu = open_menu();
  int saved = 0;
  menu.save_new_game_finish_sign.connect([&] { ++saved; });
  tap(std::string(kList) + "SaveNewButton");
  EXPECT_EQ(saved, 1);
  EXPECT_FALSE(menu.is_visible());
  const std::string current = SaveGameUtils::get_current_save_file_name();
  EXPECT_TRUE(current.starts_with("savegame_") && current.ends_with(".sav")) << current;
  menu.list_archive();
  // The generated name also has to pass the list's own filter, or a new save could be written and
  // never offered again.
  EXPECT_EQ(rows(menu), std::vector<std::string>{current});
}

TEST_F(SaveMenuTest, LoadModeLoadsARowOrWarnsAndRebuilds) {
  player().player_data["money"] = 777;
  write_save("good.sav", "2023-01-03 09:00:00");
  write_save("spoilt.sav", "2023-01-02 09:00:00");
  // Memory now holds 1 and good.sav 777, so reading 777 at the end shows that the values came from
  // the file.
  player().player_data["money"] = 1;
  SaveGameMenu& menu = open_menu(LOAD_GAME);
  EXPECT_EQ(menu.get_node_as<engine::Label>("Panel/Title")->get_text(), "加载游戏");
  EXPECT_FALSE(menu.get_button_list().get_node_as<engine::CanvasItem>("SaveNewButton")->is_visible());
  int loaded = 0;
  menu.load_data_finish_sign.connect([&] { ++loaded; });

  write_raw("spoilt.sav", "spoilt after listing");
  press_row("spoilt.sav");
  EXPECT_EQ(loaded, 0);
  EXPECT_EQ(notices(), std::vector<std::string>{"读档失败"});
  // The failed load rebuilds the list, which now leaves out the spoilt file. The frame lets the
  // dropped rows go, so the press below finds the new good.sav row by its path.
  frame();
  EXPECT_EQ(rows(menu), std::vector<std::string>{"good.sav"});

  press_row("good.sav");
  EXPECT_EQ(loaded, 1);
  // Loading does not hide the menu, unlike the saves, which close it on success.
  EXPECT_TRUE(menu.is_visible());
  EXPECT_EQ(player().player_data.get("money").as_int(), 777);
  EXPECT_EQ(SaveGameUtils::get_current_save_file_name(), "good.sav");
}

TEST_F(SaveMenuTest, DeletingAsksFirst) {
  struct Case {
    const char* answer;
    bool file_stays;
  };
  // The file is written anew in each pass, so the second answer has something to delete whatever
  // the first one did.
  for (const Case& c : {Case{"CancelButton", true}, Case{"SubmitButton", false}}) {
    SCOPED_TRACE(c.answer);
    write_save("doomed.sav", "2023-01-02 10:00:00");
    SaveGameUtils::update_save_file_name("doomed.sav");
    SaveGameMenu& menu = open_menu();
    tap(std::string(kList) + "doomed.sav/DeleteButton");
    ASSERT_TRUE(menu.get_dialogue().is_visible());
    tap(std::string("SaveGameMenu/Dialogue/VBoxContainer/HBoxContainer/") + c.answer);
    frame();
    EXPECT_EQ(std::filesystem::exists(save_path("doomed.sav")), c.file_stays);
    EXPECT_EQ(rows(menu).size(), c.file_stays ? 1u : 0u);
    // Deleting the current save keeps its name: a quick save writes it again.
    EXPECT_EQ(SaveGameUtils::get_current_save_file_name(), "doomed.sav");
    // The next pass opens another menu and finds it by the same fixed path, so this one has to be
    // gone by then.
    menu.queue_free();
    frame();
  }
}

TEST_F(SaveMenuTest, ARebuiltListClosesAConfirmationLeftOpen) {
  write_save("kept.sav", "2023-01-02 10:00:00");
  SaveGameMenu& menu = open_menu();
  tap(std::string(kList) + "kept.sav/DeleteButton");
  menu.set_visible(false);
  menu.list_archive();
  menu.set_visible(true);
  EXPECT_FALSE(menu.get_dialogue().is_visible());
  // Shows the question again without going through a row. The rebuild must have dropped the file
  // chosen earlier, so submitting now deletes nothing and kept.sav stays.
  menu.get_dialogue().show_dialogue(int64_t{MenuConstants::DIALOGUE_TYPE_ENUM::DELETE});
  tap("SaveGameMenu/Dialogue/VBoxContainer/HBoxContainer/SubmitButton");
  EXPECT_TRUE(std::filesystem::exists(save_path("kept.sav")));
}

TEST_F(SaveMenuTest, ADeleteThatFailsWarnsAndKeepsTheRow) {
  write_save("stuck.sav", "2023-01-02 10:00:00");
  SaveGameMenu& menu = open_menu();
  block_file("stuck.sav");
  tap(std::string(kList) + "stuck.sav/DeleteButton");
  tap("SaveGameMenu/Dialogue/VBoxContainer/HBoxContainer/SubmitButton");
  frame();
  // A folder named like a save is not listed, so the row can remain only if a failed delete leaves
  // the list as it was.
  EXPECT_EQ(rows(menu), std::vector<std::string>{"stuck.sav"});
  EXPECT_EQ(notices(), std::vector<std::string>{"删除存档失败"});
  // Only plain names inside the save folder are ever removed.
  write_raw("../outside.sav", "x");
  // From inside the save folder the name leads one level up, to data_dir_/outside.sav. The call
  // must refuse it and leave the file there.
  EXPECT_FALSE(SaveGameUtils::delete_save("../outside.sav"));
  EXPECT_TRUE(std::filesystem::exists(data_dir_ / "outside.sav"));
}

}  // namespace
}  // namespace sandtable
