#include <ctime>
#include <filesystem>

#include "game_session.h"
#include "wait.h"
#include "world_map.h"

namespace e2e {
namespace {

const std::string kInterface = "MainWorld/WorldScene/InterfaceLayer/";
const std::string kEscMenu = kInterface + "EscMenu/Background/";
const std::string kSaveMenu = kInterface + "EscMenu/OtherMenu/SaveGameMenu/Panel/ScrollContainer/ButtonList/";
const std::string kStartMenu = "FirstMenu/MenuLayer/StartGameMenu/Content/ButtonList/";

Json team_position(const Json& state) { return state.value("team_position", Json()); }

// Now as a save's save_time writes it.
std::string local_time() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  localtime_r(&now, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
  return text;
}

class SaveAndLeaveTest : public GameTest {
 protected:
  // The save menu of the world's Esc menu, its rows listed as the save folder holds them; Esc
  // opens the Esc menu when it is not up already.
  void open_save_menu() {
    // After a save the menu closes and the Esc menu's buttons come back in the same frame.
    ASSERT_TRUE(wait_state("no save menu", [](const Json& s) { return !shows_screen(s, "/SaveGameMenu"); }));
    const Json now = state();
    if (!(now["paused"] && shows_screen(now, "/EscMenu") && !control(kEscMenu + "SaveButton").is_null())) {
      key("Escape");
      ASSERT_TRUE(wait_state("the Esc menu pauses", [](const Json& s) { return s["paused"] && shows_screen(s, "/EscMenu"); }));
    }
    ASSERT_TRUE(press(kEscMenu + "SaveButton"));
    ASSERT_TRUE(wait_state("the save menu", [](const Json& s) { return shows_screen(s, "/SaveGameMenu"); }));
    ASSERT_TRUE(wait_until(5s, [&] { return listed_rows().size() == save_files().size(); })) << "a row per save";
  }
  // The rows' files, top first.
  std::vector<std::string> listed_rows() const {
    std::vector<std::pair<double, std::string>> rows;
    const Json ui = probe_file("ui.json");
    for (const Json& entry : ui["controls"]) {
      const std::string path = entry["path"];
      if (!path.starts_with(kSaveMenu) || !path.ends_with(".sav/ButtonSelect")) continue;
      const std::string file = path.substr(kSaveMenu.size(), path.size() - kSaveMenu.size() - 13);
      rows.emplace_back(entry["rect"][1].get<double>(), file);
    }
    std::sort(rows.begin(), rows.end());
    std::vector<std::string> files;
    for (const auto& row : rows) files.push_back(row.second);
    return files;
  }
  std::string save_time(const std::string& file) const { return inspect_save(file)["save_info"]["save_time"]; }
};

TEST_F(SaveAndLeaveTest, SavesOverwritesDeletesQuickSavesAndLoadsWhereTheTeamStood) {
  launch({"--new-sandbox"});
  ASSERT_TRUE(wait_state("the world with the team and others",
                         [](const Json& s) { return !team_position(s).is_null() && s["teams"].size() >= 2; }, 20s));
  ASSERT_EQ(save_files().size(), 1u) << "a new sandbox writes its save";
  const std::string first = save_files().front();
  const std::string first_time = save_time(first);

  // The team walks off its start, away from the nearest other team so that no meeting comes
  // between, and the load below has somewhere to put it back.
  const Json start = team_position(state());
  const auto [x, y] = WorldMap::walk_away_point(state(), 80.0);
  click_at(x, y);
  ASSERT_TRUE(wait_state("the team walks", [&](const Json& s) { return team_position(s) != start; }));
  screenshot("world");

  open_save_menu();
  ASSERT_TRUE(press(kSaveMenu + "SaveNewButton"));
  EXPECT_TRUE(wait_notice("存档成功"));
  ASSERT_TRUE(wait_until(5s, [&] { return save_files().size() == 2; })) << "one more file";
  std::vector<std::string> files = save_files();
  const std::string second = files[0] == first ? files[1] : files[0];

  // A save_time has whole seconds: the overwrite comes in a later one than both saves.
  const std::string second_time = save_time(second);
  ASSERT_TRUE(wait_until(3s, [&] { return local_time() > second_time; }));
  open_save_menu();
  ASSERT_TRUE(press(kSaveMenu + first + "/ButtonSelect"));
  EXPECT_TRUE(wait_notice("覆盖存档成功"));
  EXPECT_GT(save_time(first), second_time);
  open_save_menu();
  EXPECT_EQ(listed_rows().front(), first) << "the newest save is listed first";
  screenshot("save_menu");

  ASSERT_TRUE(press(kSaveMenu + second + "/DeleteButton"));
  const std::string submit = find_control("SaveGameMenu/Dialogue/VBoxContainer/HBoxContainer/SubmitButton");
  ASSERT_FALSE(submit.empty()) << "the confirmation";
  ASSERT_TRUE(press(submit));
  EXPECT_TRUE(wait_until(5s, [&] { return !std::filesystem::exists(save_folder() / second); })) << "the file is gone";
  EXPECT_TRUE(wait_until(5s, [&] { return listed_rows() == std::vector<std::string>{first}; }));

  ASSERT_TRUE(press(kInterface + "EscMenu/OtherMenu/SaveGameMenu/Panel/CloseButton"));
  const auto written = std::filesystem::last_write_time(save_folder() / first);
  const Json saved_at = team_position(state());
  ASSERT_TRUE(press(kEscMenu + "QuickSaveButton"));
  EXPECT_TRUE(wait_until(5s, [&] { return std::filesystem::last_write_time(save_folder() / first) != written; }))
      << "quick save rewrites the current file";
  EXPECT_EQ(save_files(), std::vector<std::string>{first});
  const Json record = inspect_save(first)["player_data"];
  EXPECT_NEAR(record["position_x"].get<double>(), saved_at[0].get<double>(), 1.0);
  EXPECT_NEAR(record["position_y"].get<double>(), saved_at[1].get<double>(), 1.0);

  // The start screen: this run skipped it at launch, so its opening plays now, once.
  ASSERT_TRUE(press(kEscMenu + "BackMainMenuButton"));
  EXPECT_TRUE(wait_state("the start menu past its opening", [](const Json& s) {
    return s["scene"] == "FirstMenu" && !shows_screen(s, "/StartInterface");
  }));
  ASSERT_TRUE(wait_control(kStartMenu + "LoadGameButton"));
  screenshot("start_screen");

  ASSERT_TRUE(press(kStartMenu + "LoadGameButton"));
  const std::string row = find_control("/" + first + "/ButtonSelect");
  ASSERT_FALSE(row.empty()) << "the load menu lists the save";
  ASSERT_TRUE(press(row));
  ASSERT_TRUE(wait_state("the loaded world", [](const Json& s) { return s["scene"] == "MainWorld" && !team_position(s).is_null(); }, 20s));
  const Json loaded = team_position(state());
  EXPECT_NEAR(loaded[0].get<double>(), saved_at[0].get<double>(), 1.0);
  EXPECT_NEAR(loaded[1].get<double>(), saved_at[1].get<double>(), 1.0);
  const Json missing = probe_file("missing.json");
  EXPECT_TRUE(missing["pictures"].empty() && missing["sounds"].empty()) << missing.dump(1);
}

}  // namespace
}  // namespace e2e
