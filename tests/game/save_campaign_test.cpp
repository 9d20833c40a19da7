#include <gtest/gtest.h>

#include "game/state/common_constants.h"
#include "game/state/message_constants.h"
#include "game/state/save_game_utils.h"
#include "game/unit/hero_utils.h"
#include "save_fixture.h"

namespace sandtable {
namespace {

// The campaign state's members as the campaign file sees them.
struct FakeCampaign {
  int64_t level_max = 35;
  engine::Array cm_hero_list;
  engine::Dictionary cm_level_data;
  int heroes_entered = 0;
};

class CampaignFileTest : public test_support::SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    SaveGameUtils::set_campaign_file_state(
        {&campaign_.level_max, &campaign_.cm_hero_list, &campaign_.cm_level_data, [this] {
           for (const engine::Variant& hero : campaign_.cm_hero_list) {
             HeroUtils::add_hero_data(hero.as_dictionary());
             ++campaign_.heroes_entered;
           }
         }});
    common().set_current_game_mode(CommonConstants::GAME_MODE_ENUM::CAMPAIGN_MODE);
    player().team_data = engine::Array{soldier("soldier_0001")};
    player().player_data = engine::Dictionary{{"money", 800}};
  }
  void TearDown() override {
    SaveGameUtils::set_campaign_file_state({});
    SaveTest::TearDown();
  }
  static engine::Dictionary cm_hero(const char* uid, int64_t level) {
    return engine::Dictionary{{"hero_uid", uid}, {"hero_name", "阿青"}, {"other_level", level}};
  }
  const std::string file_name_ = std::string(SaveGameUtils::CM_DATA_FILE_NAME);
  FakeCampaign campaign_;
};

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

  campaign_ = FakeCampaign();
  player().reset();
  army().hero_data_dic = engine::Dictionary();
  SaveGameUtils::load_cm_data();
  EXPECT_EQ(campaign_.level_max, 12);
  EXPECT_TRUE(campaign_.cm_level_data.get(3).is_dictionary());
  EXPECT_EQ(campaign_.heroes_entered, 1);
  EXPECT_TRUE(army().hero_data_dic.get("cm_hero_1").as_dictionary().same_as(campaign_.cm_hero_list[0].as_dictionary()));
  EXPECT_EQ(player().player_data.get("money"), engine::Variant(800));
  EXPECT_EQ(player().team_data.size(), 1);
}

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

  write_raw(file_name_, encoded(engine::Dictionary{{"level_max", 20}, {"player_data", engine::Array()}}));
  SaveGameUtils::load_cm_data();
  EXPECT_EQ(campaign_.level_max, 35);
  EXPECT_EQ(player().player_data.get("money"), engine::Variant(800));

  write_raw(file_name_, engine::Bytes{0x92, 0x01});
  SaveGameUtils::load_cm_data();
  EXPECT_EQ(campaign_.level_max, 35);
}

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
