/*
 * Checks that the campaign file restores what was saved, and that a file the game cannot accept
 * changes nothing and is not lost. The fixture lends SaveGameUtils the addresses of a small
 * campaign record and a callback that enters its heroes, so a load shows up directly in the test's
 * own fields. Tests put a file in place, by saving or as raw bytes, load it, and then look at the
 * campaign, the player, the army and the notices. The damaged settings and control groups go
 * through the same steps.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "game/state/common_constants.h"
#include "game/state/message_constants.h"
#include "game/state/save_game_utils.h"
#include "game/unit/hero_utils.h"
#include "save_fixture.h"
#include "text_shape.h"

namespace sandtable {
namespace {

// The campaign state's members as the campaign file sees them.
struct FakeCampaign {
  // No file in these tests uses 35 as its level, so finding it after a load means that nothing was
  // restored.
  int64_t level_max = 35;
  engine::Array cm_hero_list;
  engine::Dictionary cm_level_data;
  // Counts the heroes that the callback enters, which shows that a load ran it and how many
  // records it was given.
  int heroes_entered = 0;
};

class CampaignFileTest : public test_support::SaveTest {
 protected:
  // Registers pointers into campaign_ and a callback that captures this, so the registration is
  // valid only while the fixture lives. The mode has to be the campaign one, since saving is
  // refused in a sandbox game.
  void SetUp() override {
    SaveTest::SetUp();
    SaveGameUtils::set_campaign_file_state(
        {&campaign_.level_max, &campaign_.cm_hero_list, &campaign_.cm_level_data, [this] {
           for (const engine::Variant& hero : campaign_.cm_hero_list) {
             // The list's own dictionary is passed on, not a duplicate, so the list and the army's
             // table can end up sharing one record.
             HeroUtils::add_hero_data(hero.as_dictionary());
             ++campaign_.heroes_entered;
           }
         }});
    common().set_current_game_mode(CommonConstants::GAME_MODE_ENUM::CAMPAIGN_MODE);
    player().team_data = engine::Array{soldier("soldier_0001")};
    player().player_data = engine::Dictionary{{"money", 800}};
  }
  void TearDown() override {
    // Must be cleared before the fixture goes, or SaveGameUtils would keep pointers into a
    // destroyed object.
    SaveGameUtils::set_campaign_file_state({});
    SaveTest::TearDown();
  }
  static engine::Dictionary cm_hero(const char* uid, int64_t level) {
    return engine::Dictionary{{"hero_uid", uid}, {"hero_name", "阿青"}, {"other_level", level}};
  }
  const std::string file_name_ = std::string(SaveGameUtils::CM_DATA_FILE_NAME);
  FakeCampaign campaign_;
};

// The list holds the hero at level 1 and the army's record at level 9; the file must carry 9. The
// level data is keyed by the integer 3, and after loading it has to be found under that integer,
// not under a text key.
TEST_F(CampaignFileTest, WrittenHeroesAreTheirCurrentRecordsAndLevelsKeepIntegerKeys) {
  campaign_.level_max = 12;
  campaign_.cm_hero_list = engine::Array{cm_hero("cm_hero_1", 1)};
  HeroUtils::add_hero_data(cm_hero("cm_hero_1", 9));
  campaign_.cm_level_data = engine::Dictionary{
      {3, engine::Dictionary{{"win_count", 2},
                             {"best_battle_record", engine::Dictionary{{"m_die_count", 1}, {"e_die_count", 30}}}}}};
  ASSERT_TRUE(SaveGameUtils::save_cm_data());
  EXPECT_EQ(notices(), std::vector<std::string>{std::string(MessageConstants::CM_DATA_ARCHIVE_SUCCESS)});

  const engine::Dictionary file = SaveGameUtils::load_data_from_file(file_name_).as_dictionary();
  EXPECT_EQ(file.keys(),
            (engine::Array{"level_max", "cm_hero_list", "team_data", "my_goods_list", "cm_level_data", "player_data"}));
  EXPECT_EQ(file.get("cm_hero_list").as_array()[0].as_dictionary().get("other_level"), engine::Variant(9));

  // Assigning a fresh value keeps the member addresses, so the registered pointers stay good. With
  // player and army emptied as well, what is found after the load can only come from the file.
  campaign_ = FakeCampaign();
  player().reset();
  army().hero_data_dic = engine::Dictionary();
  SaveGameUtils::load_cm_data();
  EXPECT_EQ(campaign_.level_max, 12);
  EXPECT_TRUE(campaign_.cm_level_data.get(3).is_dictionary());
  EXPECT_EQ(campaign_.heroes_entered, 1);
  // Compares identity and not content: a later change to the hero must show in both the army's
  // table and the campaign's list.
  EXPECT_TRUE(army().hero_data_dic.get("cm_hero_1").as_dictionary().same_as(campaign_.cm_hero_list[0].as_dictionary()));
  EXPECT_EQ(player().player_data.get("money"), engine::Variant(800));
  EXPECT_EQ(player().team_data.size(), 1);
}

// Both modes use the same player state. Without the refusal, the sandbox's money of 1 and its
// empty team would replace the campaign's.
TEST_F(CampaignFileTest, ASandboxGameNeverOverwritesTheCampaign) {
  ASSERT_TRUE(SaveGameUtils::save_cm_data());
  const engine::Bytes campaign_file = read_raw(file_name_);
  common().set_current_game_mode(CommonConstants::GAME_MODE_ENUM::SANDBOX_MODE);
  player().player_data["money"] = 1;
  player().team_data.clear();
  EXPECT_FALSE(SaveGameUtils::save_cm_data());
  EXPECT_EQ(read_raw(file_name_), campaign_file);
}

TEST_F(CampaignFileTest, MissingFileOrAKeyOfTheWrongTypeRestoresNothing) {
  SaveGameUtils::load_cm_data();
  EXPECT_EQ(campaign_.level_max, 35);
  EXPECT_EQ(player().player_data.get("money"), engine::Variant(800));

  // The level of 20 is acceptable by itself and only player_data has the wrong type. That the
  // level still stays at 35 shows that the file is checked as a whole before anything is assigned.
  write_raw(file_name_, encoded(engine::Dictionary{{"level_max", 20}, {"player_data", engine::Array()}}));
  SaveGameUtils::load_cm_data();
  EXPECT_EQ(campaign_.level_max, 35);
  EXPECT_EQ(player().player_data.get("money"), engine::Variant(800));

  // Written directly instead of through encoded(), to hand the loader bytes that are no
  // dictionary.
  write_raw(file_name_, engine::Bytes{0x92, 0x01});
  SaveGameUtils::load_cm_data();
  EXPECT_EQ(campaign_.level_max, 35);
}

// The second and third files pair a valid level with a bad amount of money, so a loader that
// assigned as it went would leave 20 behind. The file loader and the byte loader must refuse
// alike, and since neither changes the state, the rounds need no reset.
TEST_F(CampaignFileTest, AFileWithANumberOutOfRangeRestoresNothing) {
  const engine::Dictionary files[] = {
      {{"level_max", -1}, {"player_data", engine::Dictionary{{"money", 5}}}},
      {{"level_max", 20}, {"player_data", engine::Dictionary{{"money", 1e300}}}},
      {{"level_max", 20}, {"player_data", engine::Dictionary{{"money", -5}}}},
  };
  for (const engine::Dictionary& file : files) {
    SCOPED_TRACE(engine::Variant(file).to_string());
    write_raw(file_name_, encoded(file));
    SaveGameUtils::load_cm_data();
    SaveGameUtils::load_cm_data_from_bytes(encoded(file));
    EXPECT_EQ(campaign_.level_max, 35);
    EXPECT_EQ(player().player_data.get("money"), engine::Variant(800));
  }
  // The same bytes in range restore as the file does.
  SaveGameUtils::load_cm_data_from_bytes(encoded(engine::Dictionary{{"level_max", 20}}));
  EXPECT_EQ(campaign_.level_max, 20);
}

// What a campaign file may hold that the game refuses; each is kept aside, whole, from the
// write that follows.
struct RefusedCampaign {
  const char* label;
  engine::Bytes bytes;
};

// Builds the refused files from small helpers, so that an entry differs from an acceptable file in
// just the thing its label names. Where a level of 40 is included, a partial restore would show as
// a change from 35.
std::vector<RefusedCampaign> refused_campaign_files() {
  const auto file = [](const engine::Dictionary& record) { return engine::codec::encode(record).bytes; };
  // Puts one record under level 3, with a level_max that is itself in range.
  const auto level = [](const engine::Dictionary& record) {
    return engine::Dictionary{{"level_max", 40}, {"cm_level_data", engine::Dictionary{{3, record}}}};
  };
  // Turns pairs of kind and count into the cached enemy table, keyed by kind; a kind given twice
  // would keep only its last count.
  const auto group = [](std::initializer_list<std::pair<const char*, int64_t>> kinds) {
    engine::Dictionary table;
    for (const auto& [uid, count] : kinds) {
      table[uid] = engine::Dictionary{{"soldier_uid", uid}, {"count", count}, {"skin", engine::Dictionary()}};
    }
    return engine::Dictionary{{"enemy_team_temp_json", table}};
  };
  const engine::Dictionary created_hero{{"hero_uid", "cm_hero_1"}, {"hero_name", "阿青"}, {"other_level", 3}};
  const auto hero_with = [&created_hero](const char* key, const engine::Variant& value) {
    // Dictionaries are shared when copied, so without the duplicate one case's bad value would
    // stay in created_hero and spoil the cases after it.
    engine::Dictionary hero = created_hero.duplicate();
    hero[key] = value;
    return engine::Dictionary{{"level_max", 40}, {"cm_hero_list", engine::Array{hero}}};
  };
  const auto goods = [](const engine::Variant& count) {
    return engine::Dictionary{
        {"my_goods_list", engine::Array{engine::Dictionary{{"weapon_dic", engine::Dictionary{{"uid", "food_0001"}}},
                                                           {"count", count}}}}};
  };
  // The limits concern sums and keys as well as single numbers. Two kinds of 60,000 are each below
  // 100,000 but make 120,000 together, which is refused. Level key 1001 is refused while 1000
  // loads in the test of good files. The values near 2^63 decode as ordinary integers, so only a
  // range check can stop them before arithmetic on them overflows.
  return {
      {"no msgpack", {0xc1, 0x00, 0x07}},
      {"a list", file(engine::Dictionary{{"level_max", engine::Array{40}}})},
      {"money -1", file({{"level_max", 40}, {"player_data", engine::Dictionary{{"money", -1}}}})},
      {"money 2^63 - 1", file({{"player_data", engine::Dictionary{{"money", INT64_MAX}}}})},
      {"level_max 0", file({{"level_max", 0}})},
      {"level_max 10^4", file({{"level_max", 10'000}})},
      {"level_max 10^6", file({{"level_max", 1'000'000}})},
      {"level_max 2*10^9", file({{"level_max", int64_t{2'000'000'000}}})},
      {"a level record past the last level", file({{"level_max", 40}, {"cm_level_data", engine::Dictionary{
                                                                          {1001, engine::Dictionary()}}}})},
      {"a cached group of 10^9", file(level(group({{"wild_soldier_0001", 1'000'000'000}})))},
      {"a cached group of two kinds past 10^5", file(level(group({{"wild_soldier_0001", 60'000},
                                                                   {"wild_soldier_0002", 60'000}})))},
      {"a negative cached count", file(level(group({{"wild_soldier_0001", -1}})))},
      {"win count 2^63 - 1", file(level({{"win_count", INT64_MAX}}))},
      {"losses past the range", file(level({{"best_battle_record",
                                             engine::Dictionary{{"m_die_count", 1}, {"e_die_count", -2}}}}))},
      {"goods count 10^9", file(goods(int64_t{1'000'000'000}))},
      {"goods count 2^63 - 1", file(goods(INT64_MAX))},
      {"hero strength near 2^63", file(hero_with("base_strength", INT64_MAX - 1))},
      {"hero charm 1e300", file(hero_with("charm", 1e300))},
      {"team soldier trade skill near 2^63",
       file({{"team_data", engine::Array{engine::Dictionary{{"soldier_uid", "soldier_0001"},
                                                            {"skill_trade", INT64_MAX / 3}}}}})},
  };
}

// Follows the refused bytes through a load and the save after it. The old file must turn up
// unchanged under a new name, and the campaign file must then hold the current state.
TEST_F(CampaignFileTest, ARefusedFileIsKeptAsideWholeBeforeTheNextWriteAndThePlayerIsTold) {
  for (const RefusedCampaign& refused : refused_campaign_files()) {
    SCOPED_TRACE(refused.label);
    write_raw(file_name_, refused.bytes);
    SaveGameUtils::load_cm_data();
    EXPECT_EQ(campaign_.level_max, 35);
    EXPECT_EQ(player().player_data.get("money"), engine::Variant(800));

    // The set-up writes the campaign as it now stands; the player's file stays as it was.
    ASSERT_TRUE(SaveGameUtils::save_cm_data());
    const std::vector<std::string> aside = set_aside_files(file_name_);
    ASSERT_EQ(aside.size(), 1u);
    // The number in the name differs from run to run, so only its form is compared.
    EXPECT_TRUE(test_support::has_shape(aside[0], "cm_data.refused-#############")) << aside[0];
    EXPECT_EQ(read_raw(aside[0]), refused.bytes);
    // The new file carries the untouched 35, so nothing of the refused file came back by way of
    // the save.
    EXPECT_EQ(SaveGameUtils::load_data_from_file(file_name_).as_dictionary().get("level_max"), engine::Variant(35));
    // Notices are listed newest first and the loop does not clear them, so at least two are
    // required and the newest pair is looked at: success in front, the warning behind it.
    ASSERT_GE(notices().size(), 2u);
    EXPECT_EQ(notices()[1], "战役存档文件已损坏, 已另存为 " + aside[0]);
    EXPECT_TRUE(notice_kinds_warn()[1]);
    EXPECT_EQ(notices()[0], MessageConstants::CM_DATA_ARCHIVE_SUCCESS);
    // Otherwise the next round would find two files set aside and fail its count.
    std::filesystem::remove(save_path(aside[0]));
  }
}

// Uses the highest accepted values together: level 1000, also as a key, a group of 100,000 and
// money of 10^12. No copy set aside, no notice and identical bytes show that a load leaves a good
// file alone.
TEST_F(CampaignFileTest, AGoodFileAtTheEndsOfItsRangesIsReadAndStaysWhereItIs) {
  const engine::Dictionary file{
      {"level_max", 1000},
      {"cm_level_data",
       engine::Dictionary{{1000, engine::Dictionary{{"win_count", 7},
                                                    {"enemy_team_temp_json",
                                                     engine::Dictionary{{"wild_soldier_0001",
                                                                         engine::Dictionary{{"soldier_uid",
                                                                                             "wild_soldier_0001"},
                                                                                            {"count", 100'000}}}}}}}}},
      {"player_data", engine::Dictionary{{"money", int64_t{1'000'000'000'000}}}},
  };
  write_raw(file_name_, encoded(file));
  SaveGameUtils::load_cm_data();
  EXPECT_EQ(campaign_.level_max, 1000);
  EXPECT_EQ(player().player_data.get("money"), engine::Variant(int64_t{1'000'000'000'000}));
  EXPECT_TRUE(set_aside_files(file_name_).empty());
  EXPECT_EQ(read_raw(file_name_), encoded(file));
  EXPECT_TRUE(notices().empty());
}

// The settings and the control groups are set aside as the campaign file is.
TEST_F(CampaignFileTest, RefusedSettingsAndControlGroupsAreKeptAsideBeforeTheirNextWrites) {
  const engine::Bytes damaged_settings{0x81, 0xa3, 'b', 's'};
  // Unlike the settings, this is a properly encoded dictionary. It is refused for its content, a
  // shortcut given as text where the later write has the number 2.
  const engine::Bytes damaged_groups =
      encoded(engine::Dictionary{{"soldier_0001", engine::Dictionary{{"shortcut", "one"}}}});
  write_raw(std::string(SaveGameUtils::USER_SETTING_FILE_NAME), damaged_settings);
  write_raw(std::string(SaveGameUtils::CM_SOLDIER_CONFIG_FILE_NAME), damaged_groups);
  // No call here loads the control groups by name, so their damage has to be noticed within this
  // load or the saves that follow.
  SaveGameUtils::load_user_setting();
  ASSERT_TRUE(SaveGameUtils::save_user_setting());
  ASSERT_TRUE(SaveGameUtils::save_cm_soldier_config(engine::Dictionary{
      {"soldier_0001", engine::Dictionary{{"shortcut", 2}, {"unit_type", UnitConstant::UNIT_TYPE_ENUM::SOLDIER}}}}));

  const std::vector<std::string> settings_aside = set_aside_files("user_setting_data");
  const std::vector<std::string> groups_aside = set_aside_files("cm_soldier_config");
  ASSERT_EQ(settings_aside.size(), 1u);
  ASSERT_EQ(groups_aside.size(), 1u);
  EXPECT_EQ(read_raw(settings_aside[0]), damaged_settings);
  EXPECT_EQ(read_raw(groups_aside[0]), damaged_groups);
  // Newest first again. The control groups' own save adds no success notice, while the settings'
  // save does.
  EXPECT_EQ(notices(), (std::vector<std::string>{"用户设置保存成功", "编队配置文件已损坏, 已另存为 " + groups_aside[0],
                                                 "用户设置文件已损坏, 已另存为 " + settings_aside[0]}));
}

// Nothing of the player's stands where a folder or a pipe does: neither is moved.
TEST_F(CampaignFileTest, WhatIsNoFileInPlaceOfTheCampaignFileStaysWhereItIs) {
  std::filesystem::create_directories(save_path(file_name_));
  SaveGameUtils::load_cm_data();
  EXPECT_TRUE(std::filesystem::is_directory(save_path(file_name_)));
  EXPECT_TRUE(set_aside_files(file_name_).empty());
  EXPECT_EQ(campaign_.level_max, 35);
  // The mode is still the campaign one, so this refusal comes from the folder in the way and not
  // from the guard against sandbox games.
  EXPECT_FALSE(SaveGameUtils::save_cm_data());
  EXPECT_TRUE(std::filesystem::is_directory(save_path(file_name_)));
}

// An entry that is null or a number is dropped and the rest of the file still loads, unlike a bad
// number inside a record, which refuses the whole file. The callback must see only the cleaned
// list, hence one hero entered.
TEST_F(CampaignFileTest, HeroesThatAreNoRecordsAreSkipped) {
  write_raw(
      file_name_,
      encoded(engine::Dictionary{{"cm_hero_list", engine::Array{engine::Variant(), cm_hero("cm_hero_2", 3), 7}}}));
  SaveGameUtils::load_cm_data();
  ASSERT_EQ(campaign_.cm_hero_list.size(), 1);
  EXPECT_EQ(campaign_.heroes_entered, 1);
  EXPECT_TRUE(army().hero_data_dic.has("cm_hero_2"));
}

}  // namespace
}  // namespace sandtable
