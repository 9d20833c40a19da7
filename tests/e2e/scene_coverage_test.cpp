#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "game_session.h"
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

// What the tests' runs recorded: the scene paths registered and built, and the classes of the
// nodes they had.
struct Records {
  std::set<std::string> registered, built, classes;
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
