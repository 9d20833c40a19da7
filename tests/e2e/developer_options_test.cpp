/*
 * Starts the game with its developer options and checks what it shows, prints and leaves on disk.
 * Tests on DeveloperRunTest hold a live session and poll its reported state; those on
 * HeadlessRunTest run the game and inspect as shell commands on a temporary data folder and judge
 * exit codes and output. The scene table from developer_scenes feeds both the parameterised starts
 * and the comparison with the scenes the game lists itself.
 */
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>

#include "game_session.h"
#include "screen_routes.h"
#include "wait.h"

namespace e2e {
namespace {

// Each developer start, the root node it puts under the tree, and its arguments.
struct DeveloperStart {
  // Also becomes the test's name, so it has to be unique among the starts.
  std::string name;
  std::string root;
  std::vector<std::string> args;
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a parameter instead
// of its raw bytes.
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
  // Matches the whole node name, so a longer name that merely begins with the root does not count.
  return std::find(state["roots"].begin(), state["roots"].end(), root) != state["roots"].end();
}

class DeveloperRunTest : public GameTest {
 protected:
  // The root shows within 10 s, and 10 s later the game still runs with every picture and
  // sound it asked for found.
  void runs_ten_seconds_cleanly(const std::string& root) {
    ASSERT_TRUE(wait_state(root + " under the root", [&](const Json& s) { return has_root(s, root); }, 10s));
    // Taken after the root shows, so a slow load does not use up the ten seconds.
    const auto start = std::chrono::steady_clock::now();
    // The wait is meant to time out; true means the game ended early. The message is evaluated
    // only on failure, when there is an exit code to dereference.
    EXPECT_FALSE(wait_until(10s, [&] { return !game().is_running(); })) << "ended with " << *game().exit_code();
    EXPECT_GE(std::chrono::steady_clock::now() - start, 10s);
    const Json missing = probe_file("missing.json");
    EXPECT_TRUE(missing["pictures"].empty() && missing["sounds"].empty()) << missing.dump(1);
    EXPECT_TRUE(has_root(state(), root));
  }
};

// WithParamInterface adds just the parameter. TestWithParam would bring a second ::testing::Test
// base beside the one GameTest already has.
class DeveloperStartTest : public DeveloperRunTest, public ::testing::WithParamInterface<DeveloperStart> {};

TEST_P(DeveloperStartTest, ShowsItsRootAndRunsWithEveryFile) {
  launch(GetParam().args);
  runs_ten_seconds_cleanly(GetParam().root);
}

INSTANTIATE_TEST_SUITE_P(Each, DeveloperStartTest, ::testing::ValuesIn(developer_starts()),
                         [](const auto& info) {
                           // GoogleTest accepts only letters, digits and underscores in a
                           // parameter's name, so "dev-battle" becomes "dev_battle".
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
  // Read ten seconds into the run, so the money must both load correctly and stay unchanged in
  // that time.
  EXPECT_EQ(state()["money"], inspect_save(save)["player_data"]["money"]);
  EXPECT_EQ(save_files(), std::vector<std::string>{save}) << "loading writes no new save";
}

double distance(const Json& a, const Json& b) {
  return std::hypot(a[0].get<double>() - b[0].get<double>(), a[1].get<double>() - b[1].get<double>());
}

// The mover walks to its first target; a click where it started sends it back there.
TEST_F(DeveloperRunTest, TestNavMoverWalksToAClick) {
  const std::string mover = "TestNav/TestNavChar";
  // The second argument lists the nodes whose details the state then reports under "watched".
  launch({"--dev-scene", "test-nav"}, {mover});
  ASSERT_TRUE(wait_state("the mover", [&](const Json& s) { return s["watched"].contains(mover); }));
  const Json start = state()["watched"][mover]["point"];
  // Has to come before the click: a mover still at its start would pass the final check at once.
  // From (100, 100), a mover at (130, 140) is 50 away and passes; it must later come within 12.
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
    // The label may still hold the first item's text after the second press, so a non-empty text
    // is not enough.
    return !shown.empty() && shown != first;
  })) << "first uid " << first;
}

// A scene the game gains without a row above fails here.
TEST(DeveloperSceneTable, NamesEverySceneTheGameKnows) {
  // The quotes keep the shell from expanding ? as a file pattern. The order of the redirections
  // matters: stderr takes over the captured stdout first, then stdout itself goes to /dev/null,
  // leaving just the error text.
  const CommandResult listing = run_command({"sh", "-c", std::string(E2E_GAME_BINARY) + " --dev-scene '?' 2>&1 >/dev/null"});
  const std::string& output = listing.output;
  const size_t at = output.find("known scenes:");
  ASSERT_NE(at, std::string::npos) << output;
  // The label is 13 characters long. With it at 20 and the line's end at 60, the names start at 33
  // and take 60 - 20 - 13 = 27 characters. With no newline the length is huge and substr stops at
  // the end of the text.
  std::istringstream names(output.substr(at + 13, output.find('\n', at) - at - 13));
  std::vector<std::string> known;
  for (std::string name; names >> name;) known.push_back(name);
  std::vector<std::string> listed;
  for (const DeveloperScene& scene : developer_scenes()) listed.push_back(scene.name);
  // Sorting makes the order irrelevant, while a duplicate on one side still fails the comparison.
  std::sort(known.begin(), known.end());
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, known);
  EXPECT_EQ(listing.exit_code, 2);
}

// The game and inspect on a data folder of their own, with no window: what they say and how
// they end.
class HeadlessRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep parallel runs apart; the removal below clears what an
    // earlier process with the same id may have left.
    dir_ = std::filesystem::temp_directory_path() /
           ("sandtable_headless_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(save_dir());
  }
  // remove_all deletes symbolic links without following them, so a link to a device goes and the
  // device stays.
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path save_dir() const { return dir_ / "save"; }
  // `command` in a shell, both outputs together, with the data folder set.
  CommandResult run(const std::string& command) const {
    // The text reaches the shell unescaped, so callers must quote what the shell would otherwise
    // interpret.
    return run_command({"sh", "-c", command + " 2>&1"},
                       {{"SANDTABLE_DATA_DIR", dir_.string()}, {"SDL_AUDIODRIVER", "dummy"}});
  }
  static std::string game(const std::string& args) { return std::string(E2E_GAME_BINARY) + " --headless " + args; }
  static std::string inspect(const std::string& args) { return std::string(E2E_INSPECT_BINARY) + " " + args; }
  void write_msgpack(const std::string& name, const Json& value) const {
    const std::vector<std::uint8_t> bytes = Json::to_msgpack(value);
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // command reads it.
    std::ofstream(save_dir() / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                              static_cast<std::streamsize>(bytes.size()));
  }
  // Every section but player_data is present and empty, so saves built here differ only in the
  // player's values.
  static Json sandbox_save(const Json& player_data) {
    return {{"team_data", Json::array()},   {"idle_team_data", Json::array()}, {"my_goods_list", Json::array()},
            {"player_data", player_data},    {"army_data", Json::object()},     {"hero_data_dic", Json::object()},
            {"castle_data", Json::object()}};
  }

  std::filesystem::path dir_;
};

TEST_F(HeadlessRunTest, AnEmptySaveNameIsRefusedLikeAnyBadName) {
  // The first name keeps its shell quotes so that --load receives an empty argument rather than
  // none at all. The second climbs out of the save folder, and the third has the usual form but no
  // file behind it.
  for (const char* name : {"''", "../outside.sav", "savegame_none.sav"}) {
    SCOPED_TRACE(name);
    const CommandResult result = run(game(std::string("--frames 2 --load ") + name));
    EXPECT_EQ(result.exit_code, 1) << result.output;
    EXPECT_NE(result.output.find("cannot be loaded"), std::string::npos) << result.output;
  }
}

// What stands in place of a save is named for what it is, never taken for a missing file.
TEST_F(HeadlessRunTest, WhatIsNoFileInPlaceOfASaveIsNamedForWhatItIs) {
  std::filesystem::create_directories(save_dir() / "savegame_folder.sav");
  // A plain open for reading waits for a writer, and none comes here, so a load that simply opened
  // the pipe would hang.
  ASSERT_EQ(::mkfifo((save_dir() / "savegame_pipe.sav").c_str(), 0600), 0);
  // The link names itself, so resolving it ends in an error instead of a file.
  std::filesystem::create_symlink("savegame_loop.sav", save_dir() / "savegame_loop.sav");
  // Reading this device never reaches an end, so a load that read the whole file would not finish.
  std::filesystem::create_symlink("/dev/zero", save_dir() / "savegame_zero.sav");
  const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socket_path = (save_dir() / "savegame_socket.sav").string();
  // sun_path is a small fixed array. The strict comparison leaves room for the closing zero
  // already set by the initialiser, and a long temporary path stops here before the copy could
  // overrun.
  ASSERT_LT(socket_path.size(), sizeof(address.sun_path));
  std::copy(socket_path.begin(), socket_path.end(), address.sun_path);
  // Binding creates the socket's entry in the folder; nothing needs to listen, since only the kind
  // of file is tested.
  ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
  const struct {
    const char* name;
    const char* said;
  } cases[] = {
      {"savegame_folder.sav", "a folder"},         {"savegame_pipe.sav", "a pipe"},
      {"savegame_loop.sav", "symbolic links"},     {"savegame_zero.sav", "a character device"},
      {"savegame_socket.sav", "a socket"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CommandResult loaded = run(game(std::string("--frames 2 --load ") + c.name));
    EXPECT_EQ(loaded.exit_code, 1) << loaded.output;
    EXPECT_NE(loaded.output.find(c.said), std::string::npos) << loaded.output;
    EXPECT_EQ(loaded.output.find(std::string("存档文件不存在: ") + c.name), std::string::npos) << loaded.output;
    // team_data is a key inside a save, so its name in the output would mean the load had gone on
    // to the contents.
    EXPECT_EQ(loaded.output.find("team_data"), std::string::npos) << loaded.output;
    const CommandResult inspected = run(inspect(std::string("save ") + c.name));
    EXPECT_EQ(inspected.exit_code, 1) << inspected.output;
    EXPECT_NE(inspected.output.find(c.said), std::string::npos) << inspected.output;
  }
  ::close(listener);
}

// inspect refuses what the game refuses, in the game's words, and leaves the file in place.
TEST_F(HeadlessRunTest, InspectRefusesWhatTheGameRefusesWithTheSameReason) {
  // MessagePack can carry a NaN, which JSON text has no number for.
  write_msgpack("savegame_nan.sav", sandbox_save({{"money", std::nan("")}, {"position_x", 100.0}}));
  write_msgpack("savegame_far.sav", sandbox_save({{"money", 10}, {"position_x", 1e15}}));
  write_msgpack("savegame_good.sav", sandbox_save({{"money", 10}, {"position_x", 100.0}}));
  const struct {
    const char* name;
    const char* reason;
  } refused[] = {
      {"savegame_nan.sav", "存档的 player_data 的 money 超出范围"},
      {"savegame_far.sav", "存档的 player_data 的 position_x 超出范围"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    const CommandResult loaded = run(game(std::string("--frames 2 --load ") + c.name));
    const CommandResult inspected = run(inspect(std::string("save ") + c.name));
    EXPECT_EQ(loaded.exit_code, 1) << loaded.output;
    EXPECT_EQ(inspected.exit_code, 1) << inspected.output;
    EXPECT_NE(loaded.output.find(c.reason), std::string::npos) << loaded.output;
    EXPECT_NE(inspected.output.find(c.reason), std::string::npos) << inspected.output;
  }
  // The counterpart of the refused saves: same shape, ordinary values, so those refusals come from
  // the values and not from the empty sections.
  EXPECT_EQ(run(inspect("save savegame_good.sav")).exit_code, 0);

  const Json campaign = {{"level_max", 10000}};
  write_msgpack("cm_data", campaign);
  const CommandResult saved = run(inspect("save cm_data"));
  EXPECT_EQ(saved.exit_code, 1) << saved.output;
  EXPECT_NE(saved.output.find("level_max 超出范围: 10000"), std::string::npos) << saved.output;
  // A second way into the same data: asking for one level must hit the same range check as showing
  // the whole file.
  const CommandResult level = run(inspect("campaign 3"));
  EXPECT_EQ(level.exit_code, 1) << level.output;
  EXPECT_NE(level.output.find("level_max 超出范围: 10000"), std::string::npos) << level.output;
  EXPECT_TRUE(std::filesystem::exists(save_dir() / "cm_data")) << "a look moves nothing";
}

// Past a file-size limit a save fails as on a full disk; the game is not killed.
TEST_F(HeadlessRunTest, AWritePastAFileSizeLimitIsAFailedSave) {
  // The game inherits the shell's limit. Writing past it raises SIGXFSZ, which kills a process by
  // default, so exit code 0 shows that the game outlived the failed write.
  const CommandResult result = run("ulimit -f 1 && " + game("--frames 2 --new-sandbox"));
  EXPECT_EQ(result.exit_code, 0) << result.output;
  EXPECT_NE(result.output.find("存档写入失败"), std::string::npos) << result.output;
  // Searches for the prefix anywhere in the name, so a partly written file under a longer
  // temporary name that contains it fails too.
  for (const auto& entry : std::filesystem::directory_iterator(save_dir())) {
    EXPECT_EQ(entry.path().filename().string().find("savegame_"), std::string::npos) << entry.path();
  }
}

}  // namespace
}  // namespace e2e
