/*
 * Checks sandbox saves from naming to failure: a save must come back with the same values and
 * types, and one that cannot be read or written must leave the game, the old file and the current
 * file name as they were. The fixture starts a new game for each test. Tests then save it, damage
 * the file or block the disk, and compare the state, the folder and the notices. The good save
 * also serves as raw material, since the damaged files are mostly made by decoding it, changing
 * one value and encoding it again.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <csignal>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "game/state/global_data_utils.h"
#include "game/state/message_constants.h"
#include "game/state/save_game_utils.h"
#include "save_fixture.h"
#include "text_shape.h"
#include "notice_list.h"

namespace sandtable {
namespace {

using test_support::kHero;

// Starts a real new game, so the saves have a team, goods, armies and castles for the tests to
// edit.
class SaveFilesTest : public test_support::SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    // A deep copy, since tests change hero records in place and must not reach the nested
    // dictionaries of the shared starting data.
    player().new_player_data = InitHeroConstants::INIT_CHARACTER_JSON().duplicate(true);
    GlobalDataUtils::init_data_new_game();
  }

  // The seven containers the state is made of, by identity.
  struct StateIdentity {
    // Addresses, not contents: a container replaced by an equal one still counts as a change. An
    // edit made inside a container does not show here and has to be checked separately.
    std::vector<const void*> containers;
    bool operator==(const StateIdentity&) const = default;
  };
  static StateIdentity state_identity() {
    return {{player().team_data.identity(), player().idle_team_data.identity(), player().my_goods_list.identity(),
             player().player_data.identity(), army().army_data.identity(), army().hero_data_dic.identity(),
             player().castle_data.identity()}};
  }
};

// A quick save must go to the file that the new save created. The name stays the same while the
// money in the file becomes 1234.
TEST_F(SaveFilesTest, NewSaveIsNamedByMillisecondsAndBecomesCurrent) {
  ASSERT_TRUE(SaveGameUtils::save_new_game());
  const std::string name = SaveGameUtils::get_current_save_file_name();
  EXPECT_TRUE(test_support::has_shape(name, "savegame_#############.sav")) << name;
  EXPECT_TRUE(std::filesystem::exists(save_path(name)));

  player().player_data["money"] = 1234;
  ASSERT_TRUE(SaveGameUtils::quick_save());
  EXPECT_EQ(SaveGameUtils::get_current_save_file_name(), name);
  EXPECT_EQ(SaveGameUtils::load_data_from_file(name).as_dictionary().get("player_data").as_dictionary().get("money"),
            engine::Variant(1234));
}

// Fills the names of the next 200 milliseconds, so a save made in that time has to look for
// another name instead of using the clock's.
TEST_F(SaveFilesTest, SavesInTheSameMillisecondGetTheirOwnFiles) {
  // Every name of the next moments is taken already; none of them may be overwritten.
  const int64_t now = engine::Time::get_unix_time_msec();
  for (int64_t ms = now; ms < now + 200; ++ms) write_raw("savegame_" + std::to_string(ms) + ".sav", {0x80});

  ASSERT_TRUE(SaveGameUtils::save_new_game());
  ASSERT_TRUE(SaveGameUtils::save_new_game());
  const std::string second = SaveGameUtils::get_current_save_file_name();
  for (int64_t ms = now; ms < now + 200; ++ms) {
    EXPECT_EQ(read_raw("savegame_" + std::to_string(ms) + ".sav"), engine::Bytes{0x80});
  }
  // The 200 prepared files plus two saves. A smaller number would mean that the second save
  // replaced the first, a larger one that something was left lying about.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data_dir_ / "save"), {}), 202);
  EXPECT_GT(SaveGameUtils::load_data_from_file(second).as_dictionary().size(), 0);
}

TEST_F(SaveFilesTest, LoadRestoresEverySavedKeyWithItsTypes) {
  // A colour here and integer keys below are values that a plain text format would lose, so they
  // test that types survive and not just contents.
  army().hero_data_dic[InitHeroConstants::PLAYER_HERO_ID].as_dictionary()["hair"].as_dictionary()["color"] =
      engine::Color(0.25f, 0.5f, 0.75f, 1.0f);
  player().castle_data["by_level"] = engine::Dictionary{{3, "three"}, {12, 1.5}};
  ASSERT_TRUE(SaveGameUtils::save_game("savegame_1.sav"));
  const engine::Dictionary saved = SaveGameUtils::load_data_from_file("savegame_1.sav").as_dictionary();
  // The seven state containers plus two keys for the file's own use: player_json repeats the
  // player's hero record, and save_info holds the time.
  EXPECT_EQ(saved.keys(), (engine::Array{"player_data", "player_json", "team_data", "idle_team_data", "my_goods_list",
                                         "army_data", "hero_data_dic", "castle_data", "save_info"}));
  EXPECT_TRUE(test_support::has_shape(saved.get("save_info").as_dictionary().get("save_time").as_string(),
                                      test_support::kDateTimeShape));
  EXPECT_EQ(saved.get("player_json"), army().hero_data_dic.get(InitHeroConstants::PLAYER_HERO_ID));

  // Deep copies, because the clearing below could otherwise empty the expected values along with
  // the state.
  const engine::Dictionary expected{{"team_data", player().team_data.duplicate(true)},
                                    {"idle_team_data", player().idle_team_data.duplicate(true)},
                                    {"my_goods_list", player().my_goods_list.duplicate(true)},
                                    {"player_data", player().player_data.duplicate(true)},
                                    {"army_data", army().army_data.duplicate(true)},
                                    {"hero_data_dic", army().hero_data_dic.duplicate(true)},
                                    {"castle_data", player().castle_data.duplicate(true)}};
  GlobalDataUtils::clear_data();
  // A different name first, so that the check after loading proves that the load itself sets the
  // current name.
  SaveGameUtils::update_save_file_name("other.sav");

  ASSERT_TRUE(SaveGameUtils::load_game("savegame_1.sav"));
  EXPECT_EQ(SaveGameUtils::get_current_save_file_name(), "savegame_1.sav");
  EXPECT_EQ(player().team_data, expected.get("team_data"));
  EXPECT_EQ(player().idle_team_data, expected.get("idle_team_data"));
  EXPECT_EQ(player().my_goods_list, expected.get("my_goods_list"));
  EXPECT_EQ(player().player_data, expected.get("player_data"));
  EXPECT_EQ(army().army_data, expected.get("army_data"));
  EXPECT_EQ(army().hero_data_dic, expected.get("hero_data_dic"));
  EXPECT_EQ(player().castle_data, expected.get("castle_data"));
  // Looked up by the integer 3; a key that had turned into text would not be found.
  EXPECT_TRUE(player().castle_data.get("by_level").as_dictionary().get(3).is_string());
  EXPECT_TRUE(player().team_data[0].as_dictionary().get("unit_type").is_int());
  EXPECT_EQ(player().team_data[0].as_dictionary().get("unit_type"), engine::Variant(kHero));
}

// What a file may hold instead of a sandbox save.
struct BadFile {
  const char* label;
  engine::Bytes bytes;
};

// Returns labelled byte strings, none of which may load. They range from bytes that do not decode
// to complete saves with a single number out of range.
std::vector<BadFile> bad_files(const engine::Bytes& good) {
  // All seven containers are present and only team_data has the wrong kind, a dictionary in place
  // of an array.
  engine::Dictionary wrong_type{{"team_data", engine::Dictionary()},  {"idle_team_data", engine::Array()},
                                {"my_goods_list", engine::Array()},   {"player_data", engine::Dictionary()},
                                {"army_data", engine::Dictionary()},  {"hero_data_dic", engine::Dictionary()},
                                {"castle_data", engine::Dictionary()}};
  // Repairs team_data before dropping castle_data, so the absent key is the only thing wrong with
  // this one.
  engine::Dictionary missing_key = wrong_type.duplicate();
  missing_key["team_data"] = engine::Array();
  missing_key.erase("castle_data");
  // The good save with one number of one team record out of range.
  const auto with = [&good](const char* container, const char* key, const engine::Variant& value) {
    // Decoding afresh gives each case its own copy of the good save, so changes do not pile up.
    // The dictionary taken out below shares its content with save, which is why setting a key in
    // it changes what gets encoded.
    const engine::Dictionary save = engine::codec::decode(good).value.as_dictionary();
    engine::Dictionary team = save.get(container).as_dictionary();
    // Armies are stored under keys of their own, so this steps into the first one; the good save
    // must have at least one.
    if (std::string(container) == "army_data") team = team.values().front().as_dictionary();
    team[key] = value;
    return engine::codec::encode(save).bytes;
  };
  // The good save with one number somewhere else changed.
  const auto edited = [&good](const std::function<void(engine::Dictionary&)>& edit) {
    // Same approach as above, but the caller reaches in as deep as it needs to.
    engine::Dictionary save = engine::codec::decode(good).value.as_dictionary();
    edit(save);
    return engine::codec::encode(save).bytes;
  };
  const auto in_goods = [&edited](const char* key, const engine::Variant& value) {
    return edited([=](engine::Dictionary& save) { save["my_goods_list"].as_array()[0].as_dictionary()[key] = value; });
  };
  const auto in_player_hero = [&edited](const char* key, const engine::Variant& value) {
    return edited([=](engine::Dictionary& save) {
      save["hero_data_dic"].as_dictionary()[InitHeroConstants::PLAYER_HERO_ID].as_dictionary()[key] = value;
    });
  };
  const auto in_army_soldier = [&edited](const char* key, const engine::Variant& value) {
    return edited([=](engine::Dictionary& save) {
      // Goes through the first army to the first soldier of its team. These are shared handles, so
      // nothing has to be put back into the save.
      engine::Dictionary army = save["army_data"].as_dictionary().values().front().as_dictionary();
      army["team_data"].as_array()[0].as_dictionary()[key] = value;
    });
  };
  const auto in_shop = [&edited](const std::function<void(engine::Dictionary&)>& edit) {
    return edited([=](engine::Dictionary& save) {
      // The first castle's weapon shop, again a handle into the decoded save.
      engine::Dictionary castle = save["castle_data"].as_dictionary().values().front().as_dictionary();
      engine::Dictionary shop = castle["weapon_shop"].as_dictionary();
      edit(shop);
    });
  };
  engine::Bytes random_bytes;
  // A fixed seed with wrapping 32-bit arithmetic gives the same 300 bytes on every run, so a
  // failure can be repeated.
  uint32_t state = 12345;
  for (int i = 0; i < 300; ++i)
    random_bytes.push_back(static_cast<uint8_t>((state = state * 1103515245 + 12345) >> 16));
  // Several entries sit just outside a limit. Money of 10^12 + 1 is refused while 10^12 loads in
  // the test of range ends, and a position of -0.5 fails where 0 passes. NaN has its own entries
  // because comparisons with it are false, so a check written only as "below the minimum or above
  // the maximum" would let it through. Numbers given as text are refused as well, even when the
  // text reads as a sensible amount.
  return {
      {"empty", {}},
      {"truncated", engine::Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2))},
      {"random bytes", random_bytes},
      {"a list", engine::codec::encode(engine::Array{1, 2, 3}).bytes},
      {"wrong type under a key", engine::codec::encode(wrong_type).bytes},
      {"missing key", engine::codec::encode(missing_key).bytes},
      {"huge float money", with("player_data", "money", 1e300)},
      {"NaN money", with("player_data", "money", std::nan(""))},
      {"negative money", with("player_data", "money", -1)},
      {"money as text", with("player_data", "money", "5000")},
      {"infinite position", with("player_data", "position_x", HUGE_VAL)},
      {"NaN position", with("player_data", "position_y", std::nan(""))},
      {"negative army money", with("army_data", "money", -3)},
      // Numbers that decode but that the game cannot hold.
      {"money 2^63 - 1", with("player_data", "money", INT64_MAX)},
      {"money past a million million", with("player_data", "money", int64_t{1'000'000'000'001})},
      {"position 10^15", with("player_data", "position_x", 1e15)},
      {"position 1e308", with("player_data", "position_y", 1e308)},
      {"position left of the map", with("player_data", "position_x", -0.5)},
      {"position below the map", with("player_data", "position_y", 8000.5)},
      {"army position 10^15", with("army_data", "position_y", 1e15)},
      {"goods count 10^9", in_goods("count", int64_t{1'000'000'000})},
      {"goods count 2^63 - 1", in_goods("count", INT64_MAX)},
      {"negative goods count", in_goods("count", -1)},
      {"goods count as text", in_goods("count", "5")},
      {"hero strength near 2^63", in_player_hero("base_strength", INT64_MAX - 1)},
      {"hero proficiency near 2^63", in_player_hero("practise_oh_sword", INT64_MAX / 2)},
      {"hero experience 2^63 - 1", in_player_hero("other_base_exps", INT64_MAX)},
      {"hero level as huge text", in_player_hero("other_level", "9223372036854775807")},
      {"hero skill NaN", in_player_hero("skill_trade", std::nan(""))},
      {"army soldier agility 1e300", in_army_soldier("base_agile", 1e300)},
      {"army soldier price 2^63 - 1", in_army_soldier("money_spend", INT64_MAX)},
      {"shop money negative", in_shop([](engine::Dictionary& shop) { shop["money"] = -5; })},
      {"shop goods count 10^9", in_shop([](engine::Dictionary& shop) {
         shop["goods_list"].as_array()[0].as_dictionary()["count"] = int64_t{1'000'000'000};
       })},
  };
}

// Runs both loaders on the same bad bytes. Each must return false, give exactly one warning and
// leave the state alone.
TEST_F(SaveFilesTest, AFileThatIsNoSaveIsRefusedAndChangesNothing) {
  ASSERT_TRUE(SaveGameUtils::save_game("savegame_good.sav"));
  const engine::Bytes good = read_raw("savegame_good.sav");
  for (const BadFile& bad : bad_files(good)) {
    SCOPED_TRACE(bad.label);
    write_raw("savegame_bad.sav", bad.bytes);
    const StateIdentity before = state_identity();
    // Identity alone would miss an edit made inside a container, so the armies are also compared
    // by content against a deep copy.
    const engine::Dictionary army_before = army().army_data.duplicate(true);

    // One warning from each loader.
    test_support::clear_notices();
    EXPECT_FALSE(SaveGameUtils::load_game("savegame_bad.sav"));
    EXPECT_EQ(notices(), std::vector<std::string>{std::string(MessageConstants::MESSAGE_LOAD_FAILED)});
    EXPECT_EQ(notice_kinds_warn(), std::vector<bool>{true});
    test_support::clear_notices();
    EXPECT_FALSE(SaveGameUtils::load_game_from_bytes(bad.bytes));
    EXPECT_EQ(state_identity(), before);
    EXPECT_EQ(army().army_data, army_before);
    // The good save stays current, so a quick save after a failed load cannot land on the bad
    // file.
    EXPECT_EQ(SaveGameUtils::get_current_save_file_name(), "savegame_good.sav");
    // A refused sandbox save stays in place under its own name, whereas a refused campaign file is
    // moved aside.
    EXPECT_EQ(read_raw("savegame_bad.sav"), bad.bytes);
    EXPECT_EQ(notices(), std::vector<std::string>{std::string(MessageConstants::MESSAGE_LOAD_FAILED)});
    EXPECT_EQ(notice_kinds_warn(), std::vector<bool>{true});
  }
  // The bytes of a good save load as its file does, without making it the current one.
  player().player_data["money"] = 1;
  EXPECT_TRUE(SaveGameUtils::load_game_from_bytes(good));
  // 5000 is the money the new game started with; the 1 set just before shows that it came from the
  // bytes.
  EXPECT_EQ(GlobalDataUtils::get_money(), 5000);
  EXPECT_EQ(SaveGameUtils::get_current_save_file_name(), "savegame_good.sav");
}

// The ranges a file may hold reach far past anything a game makes, up to their ends.
TEST_F(SaveFilesTest, NumbersAtTheEndsOfTheirRangesLoad) {
  // The highest amount accepted; one more is among the refused files.
  player().player_data["money"] = int64_t{1'000'000'000'000};
  // The position takes the upper end in x and the lower end in y, so both sides of the range are
  // covered.
  player().player_data["position_x"] = 10800.0;
  player().player_data["position_y"] = 0.0;
  player().my_goods_list[0].as_dictionary()["count"] = 1'000'000;
  // A handle on the stored record, so the numbers set below are part of the save without being
  // written back.
  engine::Dictionary hero = army().hero_data_dic.get(InitHeroConstants::PLAYER_HERO_ID).as_dictionary();
  hero["base_strength"] = 1'000'000;
  // Proficiency may be negative, so its lower end is tested here too.
  hero["practise_th_bow"] = -1'000'000;
  hero["other_base_exps"] = int64_t{1'000'000'000'000};
  ASSERT_TRUE(SaveGameUtils::save_game("savegame_edge.sav"));
  // Makes sure that the amount checked after loading was read from the file and is not left over
  // from before the save.
  player().player_data["money"] = 1;
  ASSERT_TRUE(SaveGameUtils::load_game("savegame_edge.sav"));
  EXPECT_EQ(GlobalDataUtils::get_money(), 1'000'000'000'000);
  EXPECT_EQ(player().my_goods_list[0].as_dictionary().get("count"), engine::Variant(1'000'000));
}

TEST_F(SaveFilesTest, OpeningTheSaveFolderRemovesWhatKilledWritesLeft) {
  ASSERT_TRUE(SaveGameUtils::save_game("savegame_1.sav"));
  // Imitates what a write leaves behind when the process dies before it finishes: a file named
  // after the save with a suffix added.
  write_raw("savegame_1.sav.tmp-Ab12Cd", engine::Bytes(1000, 0xc0));
  // An age of one hour marks the file as abandoned, not as part of a write still going on.
  std::filesystem::last_write_time(save_path("savegame_1.sav.tmp-Ab12Cd"),
                                   std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  // Going to another folder and back makes the save folder be opened anew, which is when leftovers
  // are removed. Loading the settings is simply the call that opens it.
  set_data_dir(data_dir_ / "elsewhere");
  SaveGameUtils::load_user_setting();
  set_data_dir(data_dir_);
  SaveGameUtils::load_user_setting();
  EXPECT_FALSE(std::filesystem::exists(save_path("savegame_1.sav.tmp-Ab12Cd")));
  // The real save, whose name the leftover begins with, must survive the clean-up.
  EXPECT_TRUE(SaveGameUtils::load_game("savegame_1.sav"));
}

TEST_F(SaveFilesTest, MissingFilesAndForeignNames) {
  // A missing file reads as an empty dictionary and not as null, so callers can look up keys
  // without a separate check.
  EXPECT_EQ(SaveGameUtils::load_data_from_file("savegame_none.sav"), engine::Variant(engine::Dictionary()));
  EXPECT_FALSE(SaveGameUtils::load_game("savegame_none.sav"));
  // A name must be a plain file name. Names with a separator, the empty name and the parent folder
  // are refused for saving as well as loading. The first would otherwise end up beside the save
  // folder, which is checked below.
  for (const char* name : {"../outside.sav", "sub/inner.sav", "", ".."}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(SaveGameUtils::save_game(name));
    EXPECT_FALSE(SaveGameUtils::load_game(name));
  }
  EXPECT_FALSE(std::filesystem::exists(data_dir_ / "outside.sav"));
  // None of the refused saves may become the current one.
  EXPECT_EQ(SaveGameUtils::get_current_save_file_name(), "");
}

TEST_F(SaveFilesTest, AFailedWriteKeepsTheOldFileAndTheCurrentName) {
  ASSERT_TRUE(SaveGameUtils::save_game("savegame_1.sav"));
  const engine::Bytes old_file = read_raw("savegame_1.sav");
  player().player_data["money"] = 1;

  // A file-size limit makes the write fail midway, as a full disk would.
  rlimit old_limit{};
  ::getrlimit(RLIMIT_FSIZE, &old_limit);
  // By default this signal ends the process when a write passes the limit. Ignored, it lets the
  // write return an error that the save code can handle.
  auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old_limit;
  // Only the soft limit is lowered, since a process without privileges may raise that again but
  // not a lowered hard limit. A save is larger than 512 bytes, so the write stops partway.
  small.rlim_cur = 512;
  ::setrlimit(RLIMIT_FSIZE, &small);
  const bool overwritten = SaveGameUtils::save_game("savegame_1.sav");
  // Results are only collected while the limit holds and checked after it is lifted, because it
  // applies to every file the process writes, a test report included.
  const std::vector<std::string> first_notices = notices();
  test_support::clear_notices();
  // The second attempt has no earlier file to protect; here the point is that no partial file is
  // left.
  const bool new_file = SaveGameUtils::save_game("savegame_2.sav");
  ::setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);

  EXPECT_FALSE(overwritten);
  EXPECT_FALSE(new_file);
  // Unchanged bytes mean that the old file was not opened for overwriting before the new content
  // was complete.
  EXPECT_EQ(read_raw("savegame_1.sav"), old_file);
  EXPECT_FALSE(std::filesystem::exists(save_path("savegame_2.sav")));
  EXPECT_EQ(SaveGameUtils::get_current_save_file_name(), "savegame_1.sav");
  EXPECT_EQ(first_notices, std::vector<std::string>{"存档失败"});
  EXPECT_EQ(notices(), std::vector<std::string>{"存档失败"});
}

TEST_F(SaveFilesTest, AFolderThatCannotBeMadeFailsEveryWrite) {
  // A plain file where a parent folder is needed makes creating the folder fail for any user, even
  // one whom missing permissions would not stop.
  const std::filesystem::path blocker = data_dir_ / "plain_file";
  std::ofstream(blocker) << "x";
  set_data_dir(blocker / "data");
  EXPECT_FALSE(SaveGameUtils::save_new_game());
  EXPECT_EQ(SaveGameUtils::get_current_save_file_name(), "");
  EXPECT_FALSE(SaveGameUtils::save_user_setting());
  EXPECT_FALSE(SaveGameUtils::save_cm_soldier_config(engine::Dictionary()));
  // Three writes fail but only two notices appear, newest first: the control groups report their
  // failure through the return value alone.
  EXPECT_EQ(notices(), (std::vector<std::string>{"用户设置保存失败", "存档失败"}));
}

}  // namespace
}  // namespace sandtable
