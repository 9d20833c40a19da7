#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "game_session.h"

namespace e2e {
namespace {

// Loaded by the battle scene for its parts, never built as a scene of its own.
const std::set<std::string> kOnlyLoaded{"tscn/bs/boat/BSBoat0001"};
// Scenes no end-to-end route reaches yet; each one a test reaches can leave the list.
const std::set<std::string> kNotYetReached{
    "Avatar02",
    "tscn/interface/ConscriptionUnitInterface",
    "tscn/bs/BSTeamUnitTeammate",
    "tscn/bs/FireLockShootEffect",
    "tscn/ui/40HexagonButton",
    "tscn/ui/ButtonBox",
    "tscn/ui/CheckOutClickBox",
    "tscn/ui/EquipmentMoveTag",
    "tscn/ui/HexagonButton",
    "tscn/ui/TagSelectedEffect",
    "tscn/ws/interface/BuildAnnexItemInterface",
    "tscn/ws/interface/BuildHeroItemInterface",
    "tscn/ws/interface/SoldierBox",
    "tscn/ws/mapObject/BuildAnnex",
    "tscn/ws/menu/BuildNumIcon",
    "tscn/ws/menu/BuildStarIcon",
};

// Every scene the library knows shows in some end-to-end test: built through the library, or as
// a node of the class its path names. A new scene without a route fails here.
TEST(SceneCoverage, EveryRegisteredSceneIsBuiltBySomeTest) {
  std::set<std::string> registered, built, classes;
  ASSERT_TRUE(std::filesystem::is_directory(scene_record_folder())) << "no test recorded its scenes";
  for (const auto& entry : std::filesystem::directory_iterator(scene_record_folder())) {
    std::ifstream in(entry.path());
    const Json record = Json::parse(in, nullptr, false);
    ASSERT_FALSE(record.is_discarded()) << entry.path();
    for (const Json& path : record["registered"]) registered.insert(path.get<std::string>());
    for (const Json& path : record["instanced"]) built.insert(path.get<std::string>());
    for (const Json& name : record["classes"]) classes.insert(name.get<std::string>());
  }
  ASSERT_FALSE(registered.empty());
  std::vector<std::string> unreached;
  for (const std::string& path : registered) {
    const std::string class_name = path.substr(path.rfind('/') + 1);
    if (built.count(path) || classes.count(class_name) || kOnlyLoaded.count(path) || kNotYetReached.count(path)) continue;
    unreached.push_back(path);
  }
  EXPECT_TRUE(unreached.empty()) << "scenes no test built: " << ::testing::PrintToString(unreached);
}

}  // namespace
}  // namespace e2e
