#include <fnmatch.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game_session.h"
#include "process.h"
#include "screen_routes.h"

namespace e2e {
namespace {

// Loaded by the battle scene for its parts, never built as a scene of its own.
const std::set<std::string> kOnlyLoaded{"tscn/bs/boat/BSBoat0001"};
// Widgets registered for other widgets to extend: only their heirs are built.
const std::set<std::string> kOnlyExtended{"tscn/ui/40HexagonButton", "tscn/ui/ButtonBox", "tscn/ui/HexagonButton"};
// Registered but built by nothing in the game.
const std::set<std::string> kNeverBuilt{"tscn/ui/CheckOutClickBox", "tscn/ui/TagSelectedEffect"};
// The held item of the pointer scheme's pick-up-and-drop, which the finger never makes: the
// pointer build checks it.
const std::set<std::string> kPointerOnly{"tscn/ui/EquipmentMoveTag"};

// What the tests' runs recorded: the scene paths registered and built, the classes of the
// nodes they had, and the files of the pictures and sounds they loaded.
struct Records {
  std::set<std::string> registered, built, classes, loaded;
};

Records read_records() {
  Records records;
  if (!std::filesystem::is_directory(scene_record_folder())) return records;
  for (const auto& entry : std::filesystem::directory_iterator(scene_record_folder())) {
    std::ifstream in(entry.path());
    const Json record = Json::parse(in, nullptr, false);
    if (record.is_discarded()) continue;
    for (const Json& path : record["registered"]) records.registered.insert(path.get<std::string>());
    for (const Json& path : record["instanced"]) records.built.insert(path.get<std::string>());
    for (const Json& name : record["classes"]) records.classes.insert(name.get<std::string>());
    for (const char* kind : {"pictures", "sounds"}) {
      for (const Json& file : record[kind]) records.loaded.insert(file.get<std::string>());
    }
  }
  return records;
}

// Built through the library, or as a node of the class its path names.
bool built(const Records& records, const std::string& path) {
  return records.built.count(path) || records.classes.count(path.substr(path.rfind('/') + 1));
}

#if defined(E2E_POINTER_SCHEME)

// The pointer runs build what only the pointer's gestures make.
TEST(SceneCoverage, PointerRunsBuildThePointerOnlyScenes) {
  ASSERT_TRUE(std::filesystem::is_directory(scene_record_folder())) << "no test recorded its scenes";
  const Records records = read_records();
  std::vector<std::string> unreached;
  for (const std::string& path : kPointerOnly) {
    if (!built(records, path)) unreached.push_back(path);
  }
  EXPECT_TRUE(unreached.empty()) << "pointer scenes no test built: " << ::testing::PrintToString(unreached);
}

#else

bool excused(const std::string& path) {
  return kOnlyLoaded.count(path) || kOnlyExtended.count(path) || kNeverBuilt.count(path) || kPointerOnly.count(path);
}

// Every scene the library knows shows in some end-to-end test: built through the library, or as
// a node of the class its path names. A new scene without a route fails here.
TEST(SceneCoverage, EveryRegisteredSceneIsBuiltBySomeTest) {
  ASSERT_TRUE(std::filesystem::is_directory(scene_record_folder())) << "no test recorded its scenes";
  const Records records = read_records();
  ASSERT_FALSE(records.registered.empty());
  std::vector<std::string> unreached;
  for (const std::string& path : records.registered) {
    if (built(records, path) || excused(path)) continue;
    unreached.push_back(path);
  }
  EXPECT_TRUE(unreached.empty()) << "scenes no test built: " << ::testing::PrintToString(unreached);
}

// Files the art tool writes that the touch build's runs never load, each with the reason; a
// shell pattern stands for a family of files the game names by a rule.
const std::vector<std::string> kFilesNotLoadedByTouchRuns{
    // Tiles load as the view reaches them, and the runs look round the start of the map.
    "resource/ws/map/world_map_*.png",
    // One layer per item, on foot and mounted, and the wound variants: a unit loads those of
    // what it wears and of the wounds it draws; `artgen --check` derives each from the
    // catalogue by the game's own path rule.
    "resource/human/skin/*",
    // Drawn for screens still to come; no code names them yet.
    "resource/bs/interface/move_type_formation.png",
    "resource/bs/interface/move_type_free.png",
    "resource/bs/interface/strength_bar_background.png",
    "resource/ui/widget/arrow_left.png",
    "resource/ui/widget/arrow_right.png",
    "resource/ui/widget/bar_fill_green.png",
    "resource/ui/widget/menu_background.png",
    "resource/ui/widget/minus.png",
    "resource/ui/widget/panel_wood.png",
    "resource/ui/widget/progress_background.png",
    "resource/ui/widget/star_empty.png",
    // TagSelectedEffect's picture, a widget nothing builds (kNeverBuilt).
    "resource/ui/widget/tag_selected_effect.png",
    // A mounted hero's selection ring: the runs' heroes fight on foot.
    "resource/bs/unit/hero_horse_selected_effect.png",
    // A sea battle's boarding: the boat developer scenes stop before their boats board.
    "resource/bs/boat/boat_chain.png",
    "resource/bs/boat/boat_deck.png",
    "resource/bs/boat/boat_hook.png",
};

// Files a run loads or not by how long it lasts in world time, which follows the machine's load; a
// unit test shows each where the player sees it.
const std::vector<std::string> kFilesLoadedOnlyByLongRuns{
    // A world team fighting another, once the robbers meet a trader (world_meeting_test).
    "resource/ws/icon/team_battle_icon.png",
};

bool matches(const std::string& pattern, const std::string& file) {
  return fnmatch(pattern.c_str(), file.c_str(), 0) == 0;
}

// The files the art tool writes, relative to the folder that holds resource/.
std::vector<std::string> drawn_files() {
  const CommandResult listed = run_command({E2E_ARTGEN_BINARY, "--list"});
  EXPECT_EQ(listed.exit_code, 0) << listed.output;
  std::vector<std::string> files;
  std::istringstream lines(listed.output);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty()) files.push_back(line);
  }
  return files;
}

// Every picture and sound the art tool draws is loaded by some end-to-end run, apart from the
// listed ones: a file drawn but never loaded is a marker or a sound that never shows.
TEST(AssetCoverage, EveryDrawnFileIsLoadedBySomeRun) {
  const Records records = read_records();
  ASSERT_FALSE(records.loaded.empty()) << "no test recorded the files it loaded";
  const std::vector<std::string> drawn = drawn_files();
  ASSERT_FALSE(drawn.empty());
  const auto names_drawn_file = [&drawn](const std::string& pattern) {
    return std::any_of(drawn.begin(), drawn.end(), [&pattern](const std::string& file) { return matches(pattern, file); });
  };
  const auto excused = [](const std::string& file) {
    return std::ranges::any_of(kFilesNotLoadedByTouchRuns, [&file](const std::string& p) { return matches(p, file); }) ||
           std::ranges::any_of(kFilesLoadedOnlyByLongRuns, [&file](const std::string& p) { return matches(p, file); });
  };
  std::vector<std::string> missed;
  for (const std::string& file : drawn) {
    if (!excused(file) && !records.loaded.count(file)) missed.push_back(file);
  }
  EXPECT_TRUE(missed.empty()) << "drawn files no run loaded: " << ::testing::PrintToString(missed);
  // An excuse that names nothing drawn any more, or a file some run loads now, leaves the list.
  for (const std::string& pattern : kFilesNotLoadedByTouchRuns) {
    EXPECT_TRUE(names_drawn_file(pattern)) << pattern << " names no drawn file";
    EXPECT_FALSE(records.loaded.count(pattern)) << pattern << " is loaded now";
  }
  for (const std::string& pattern : kFilesLoadedOnlyByLongRuns) {
    EXPECT_TRUE(names_drawn_file(pattern)) << pattern << " names no drawn file";
  }
}

// Parts of the routed screens that share the screens' naming: rows, cards, bars and panels.
const std::set<std::string> kScreenParts{
    "BuildAnnexItemInterface",
    "BuildHeroItemInterface",
    "CharacterAttributeInterface",
    "ExpBarInterface",
    "GoodInterface",
    "GoodRightInterface",
    "GoodsMenuCharactarInterface",
    "HeroSelectInterface",
    "LocationOptionListInterface",
    "LocationOptionSpecialInterface",
    "MessageListInterface",
    "MyGoodsInterface",
    "OtherGoodsInterface",
    "SoldierCountControlInterface",
    "StatisticsSoldierInterface",
};

bool named_as_screen(const std::string& class_name) {
  return class_name.ends_with("Interface") || class_name.ends_with("Interface02") || class_name.ends_with("Menu");
}

// Every screen class some test's run had in its tree is the screen of a route in the table: a
// new screen without a route fails here.
TEST(SceneCoverage, EveryScreenHasARoute) {
  const Records records = read_records();
  ASSERT_FALSE(records.classes.empty()) << "no test recorded its classes";
  std::set<std::string> routed;
  for (const Route& route : screen_routes()) routed.insert(route.screen);
  std::vector<std::string> unrouted;
  for (const std::string& class_name : records.classes) {
    if (named_as_screen(class_name) && !routed.count(class_name) && !kScreenParts.count(class_name)) {
      unrouted.push_back(class_name);
    }
  }
  EXPECT_TRUE(unrouted.empty()) << "screens without a route: " << ::testing::PrintToString(unrouted);
}

#endif

}  // namespace
}  // namespace e2e
