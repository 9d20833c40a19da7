#include <algorithm>
#include <cmath>
#include <sstream>

#include "game_session.h"
#include "screen_routes.h"
#include "wait.h"

namespace e2e {
namespace {

// Each developer start, the root node it puts under the tree, and its arguments.
struct DeveloperStart {
  std::string name;
  std::string root;
  std::vector<std::string> args;
};

void PrintTo(const DeveloperStart& start, std::ostream* out) { *out << start.name; }

std::vector<DeveloperStart> developer_starts() {
  std::vector<DeveloperStart> starts;
  for (const DeveloperScene& scene : developer_scenes()) {
    starts.push_back({scene.name, scene.root, {"--dev-scene", scene.name}});
  }
  starts.push_back({"dev-battle", "DevBattleScene",
                    {"--dev-battle", std::string(E2E_SOURCE_ROOT) + "/tests/golden/battle/melee.json", "--seed", "1"}});
  starts.push_back({"new-sandbox", "MainWorld", {"--new-sandbox"}});
  return starts;
}

bool has_root(const Json& state, const std::string& root) {
  return std::find(state["roots"].begin(), state["roots"].end(), root) != state["roots"].end();
}

class DeveloperRunTest : public GameTest {
 protected:
  // The root shows within 10 s, and 10 s later the game still runs with every picture and
  // sound it asked for found.
  void runs_ten_seconds_cleanly(const std::string& root) {
    ASSERT_TRUE(wait_state(root + " under the root", [&](const Json& s) { return has_root(s, root); }, 10s));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(wait_until(10s, [&] { return !game().is_running(); })) << "ended with " << *game().exit_code();
    EXPECT_GE(std::chrono::steady_clock::now() - start, 10s);
    const Json missing = probe_file("missing.json");
    EXPECT_TRUE(missing["pictures"].empty() && missing["sounds"].empty()) << missing.dump(1);
    EXPECT_TRUE(has_root(state(), root));
  }
};

class DeveloperStartTest : public DeveloperRunTest, public ::testing::WithParamInterface<DeveloperStart> {};

TEST_P(DeveloperStartTest, ShowsItsRootAndRunsWithEveryFile) {
  launch(GetParam().args);
  runs_ten_seconds_cleanly(GetParam().root);
}

INSTANTIATE_TEST_SUITE_P(Each, DeveloperStartTest, ::testing::ValuesIn(developer_starts()),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

// --load opens the save a new sandbox wrote.
TEST_F(DeveloperRunTest, LoadOpensASaveByName) {
  launch({"--new-sandbox"});
  ASSERT_TRUE(wait_until(20s, [&] { return save_files().size() == 1; })) << "a new sandbox writes its save";
  const std::string save = save_files().front();
  quit_game();
  launch({"--load", save});
  runs_ten_seconds_cleanly("MainWorld");
  EXPECT_EQ(state()["money"], inspect_save(save)["player_data"]["money"]);
  EXPECT_EQ(save_files(), std::vector<std::string>{save}) << "loading writes no new save";
}

double distance(const Json& a, const Json& b) {
  return std::hypot(a[0].get<double>() - b[0].get<double>(), a[1].get<double>() - b[1].get<double>());
}

// The mover walks to its first target; a click where it started sends it back there.
TEST_F(DeveloperRunTest, TestNavMoverWalksToAClick) {
  const std::string mover = "TestNav/TestNavChar";
  launch({"--dev-scene", "test-nav"}, {mover});
  ASSERT_TRUE(wait_state("the mover", [&](const Json& s) { return s["watched"].contains(mover); }));
  const Json start = state()["watched"][mover]["point"];
  ASSERT_TRUE(wait_state("the mover leaves its start", [&](const Json& s) {
    return distance(s["watched"][mover]["point"], start) > 40.0;
  }));
  click_at(start[0].get<double>(), start[1].get<double>());
  EXPECT_TRUE(wait_state("the mover back at the click", [&](const Json& s) {
    return distance(s["watched"][mover]["point"], start) < 12.0;
  }, 20s));
}

// Each item's popup leaves its uid at the bottom, a different one per item.
TEST_F(DeveloperRunTest, GoodsListPopupShowsTheItemsUid) {
  const std::string uid = "GoodsList/EquipmentUid";
  const std::string rows = "GoodsList/MyGoodsInterface/ScrollContainer/GoodList/";
  launch({"--dev-scene", "goods-list"}, {uid});
  ASSERT_TRUE(press(rows + "GoodInterface/ButtonSelect"));
  ASSERT_TRUE(wait_state("a uid", [&](const Json& s) { return !s["watched"][uid].value("text", "").empty(); }));
  const std::string first = state()["watched"][uid]["text"];
  key("Escape");
  ASSERT_TRUE(press(rows + "GoodInterface2/ButtonSelect"));
  EXPECT_TRUE(wait_state("the second item's uid", [&](const Json& s) {
    const std::string shown = s["watched"][uid].value("text", "");
    return !shown.empty() && shown != first;
  })) << "first uid " << first;
}

// A scene the game gains without a row above fails here.
TEST(DeveloperSceneTable, NamesEverySceneTheGameKnows) {
  const CommandResult listing = run_command({"sh", "-c", std::string(E2E_GAME_BINARY) + " --dev-scene '?' 2>&1 >/dev/null"});
  const std::string& output = listing.output;
  const size_t at = output.find("known scenes:");
  ASSERT_NE(at, std::string::npos) << output;
  std::istringstream names(output.substr(at + 13, output.find('\n', at) - at - 13));
  std::vector<std::string> known;
  for (std::string name; names >> name;) known.push_back(name);
  std::vector<std::string> listed;
  for (const DeveloperScene& scene : developer_scenes()) listed.push_back(scene.name);
  std::sort(known.begin(), known.end());
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, known);
  EXPECT_EQ(listing.exit_code, 2);
}

}  // namespace
}  // namespace e2e
