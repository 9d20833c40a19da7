/*
 * Drives a campaign state through saving, loading and teardown, and checks what reaches the
 * campaign data file and what comes back. The tests change the campaign, player and army
 * registries, write through the save layer, then read the file again or look at the notices a
 * write leaves. A load takes a file whole or refuses it whole, so the refusal cases compare the
 * state before and after. Writes come in two forms: save() at once, and save_async() at the end of
 * the frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/campaign/cm_soldier_purchase.h"
#include "game/state/global_data_utils.h"
#include "game/state/message_constants.h"
#include "game/state/save_game_utils.h"
#include "game/unit/hero_utils.h"
#include "game/unit/init_hero_constants.h"
#include "campaign_fixture.h"
#include "notice_list.h"

namespace sandtable {
namespace {

using engine::Array;
using engine::Dictionary;
using engine::Variant;

class CampaignStateFileTest : public test_support::CampaignTest {
 protected:
  const std::string file_name_ = std::string(SaveGameUtils::CM_DATA_FILE_NAME);

  // What a run has made of the campaign so far, as written by its last save.
  void play_a_little() {
    // The current level has to be set before the win is recorded, because update_win_record takes
    // no level. The group and the win therefore both land in the record of level 3.
    campaign().level_max = 40;
    campaign().save_enemy_team_temp_json(3, CMSoldierPurchase::random_soldier(12000).get_json());
    campaign().set_current_level(3);
    campaign().update_win_record(2, 9);
    player().player_data = Dictionary{{"money", 700}};
    ASSERT_TRUE(campaign().save());
  }

  int archive_notices() const {
    int count = 0;
    for (const std::string& text : notices()) count += text == MessageConstants::CM_DATA_ARCHIVE_SUCCESS;
    return count;
  }
};

TEST_F(CampaignStateFileTest, AReadRestoresLevelsWithIntegerKeysAndTheHeroesAsLastChanged) {
  const Dictionary created =
      HeroUtils::create_cm_hero(InitHeroConstants::INIT_CM_HERO_JSON().duplicate(true), campaign());
  const Variant hero_uid = created.get("hero_uid");
  // Identity, not equality: the campaign list holds the created record itself, so the deep copy
  // changed below leaves the list's record as it was.
  ASSERT_TRUE(campaign().cm_hero_list[0].as_dictionary().same_as(created));
  // The exchange screen puts a changed copy in the registry in place of the created record.
  Dictionary changed = created.duplicate(true);
  changed["weapon1"] = Dictionary{{"uid", "oh_sword_0003"}};
  GlobalDataUtils::save_hero_data(Array{changed});
  play_a_little();
  // Deep copy, so the expected group stays independent of the state that is emptied below.
  const Dictionary group = campaign().get_enemy_team_temp_json(3).as_dictionary().duplicate(true);

  // The next run starts from nothing and reads the file.
  campaign().level_max = GlobalCMData::LEVEL_MAX_AT_START;
  campaign().cm_hero_list = Array();
  campaign().cm_level_data = Dictionary();
  army().clear_data();
  player().reset();
  SaveGameUtils::load_cm_data();

  EXPECT_EQ(campaign().level_max, 40);
  ASSERT_EQ(campaign().cm_level_data.keys(), Array{3});
  // The key type is checked apart from the value, since lookups by level number depend on integer
  // keys surviving the file.
  EXPECT_TRUE(campaign().cm_level_data.keys()[0].is_int());
  EXPECT_EQ(campaign().get_enemy_team_temp_json(3), Variant(group));
  EXPECT_EQ(campaign().get_level_info_json(3).get("win_count"), Variant(1));
  ASSERT_EQ(campaign().cm_hero_list.size(), 1);
  const Dictionary read_hero = campaign().cm_hero_list[0].as_dictionary();
  EXPECT_EQ(read_hero.get("weapon1"), Variant(Dictionary{{"uid", "oh_sword_0003"}}));
  // After a load the army registry and the campaign list share one record, so a change made
  // through either is seen by both.
  EXPECT_TRUE(army().hero_data_dic.get(hero_uid).as_dictionary().same_as(read_hero));
  EXPECT_EQ(player().player_data.get("money"), Variant(700));
}

TEST_F(CampaignStateFileTest, AFileWithABadLevelIsRefusedWholeChangesNothingAndIsKeptAside) {
  play_a_little();
  const Dictionary state_level_data = campaign().cm_level_data.duplicate(true);
  const Dictionary good_level{{"win_count", 1}};
  // The files cover a highest level below 1, level keys below 1 or not of integer type ("3", 2.0),
  // and level records that are no dictionary. One pairs a good level 1 with a bad level 2, and the
  // last carries valid player data, to show that the good parts are not applied either.
  const Dictionary files[] = {
      {{"level_max", 0}},
      {{"level_max", -4}},
      {{"level_max", 50}, {"cm_level_data", Dictionary{{0, good_level}}}},
      {{"level_max", 50}, {"cm_level_data", Dictionary{{-1, good_level}}}},
      {{"level_max", 50}, {"cm_level_data", Dictionary{{"3", good_level}}}},
      {{"level_max", 50}, {"cm_level_data", Dictionary{{2.0, good_level}}}},
      {{"level_max", 50}, {"cm_level_data", Dictionary{{1, good_level}, {2, 7}}}},
      {{"level_max", 50}, {"cm_level_data", Dictionary{{1, Array{good_level}}}}},
      {{"player_data", Dictionary{{"money", 1}}}, {"cm_level_data", Dictionary{{5, Variant()}}}},
  };
  for (const Dictionary& file : files) {
    SCOPED_TRACE(Variant(file).to_string());
    write_raw(file_name_, encoded(file));
    SaveGameUtils::load_cm_data();
    EXPECT_EQ(campaign().level_max, 40);
    EXPECT_EQ(campaign().cm_level_data, state_level_data);
    EXPECT_EQ(player().player_data.get("money"), Variant(700));
    EXPECT_FALSE(std::filesystem::exists(save_path(file_name_)));
    const std::vector<std::string> aside = set_aside_files(file_name_);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(read_raw(aside[0]), encoded(file));
    // The next round expects exactly one set-aside file, so this one has to go first.
    std::filesystem::remove(save_path(aside[0]));
  }
}

TEST_F(CampaignStateFileTest, AsksForAWriteWithinOneFrameWriteOnceAtItsEnd) {
  campaign().save_async();
  campaign().save_async();
  campaign().save_async();
  // Three requests have been made, yet nothing is on disk until the frame advances.
  EXPECT_FALSE(std::filesystem::exists(save_path(file_name_)));
  tree_.advance_frame(1.0 / 60.0);
  EXPECT_TRUE(std::filesystem::exists(save_path(file_name_)));
  EXPECT_EQ(archive_notices(), 1);

  test_support::clear_notices();
  campaign().save_async();
  tree_.advance_frame(1.0 / 60.0);
  EXPECT_EQ(archive_notices(), 1) << "the next frame writes again";
}

TEST_F(CampaignStateFileTest, ACampaignStateThatGoesTakesItsMembersFromTheSaveLayer) {
  ASSERT_TRUE(campaign().save());
  {
    // A second tree brings its own campaign state, which takes over as the one the save layer
    // writes: the file now reads 77. At the end of the block the tree goes, and its state with it.
    engine::SceneTree other_tree;
    GlobalCMData& other = GlobalCMData::instance();
    other.level_max = 77;
    ASSERT_TRUE(other.save());
    EXPECT_EQ(SaveGameUtils::load_data_from_file(file_name_).as_dictionary().get("level_max"), Variant(77));
  }
  // The members that went are no longer written; none are until a state registers again.
  EXPECT_FALSE(SaveGameUtils::save_cm_data());
  EXPECT_EQ(SaveGameUtils::load_data_from_file(file_name_).as_dictionary().get("level_max"), Variant(77));
}

}  // namespace
}  // namespace sandtable
