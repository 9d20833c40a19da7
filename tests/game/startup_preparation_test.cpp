/*
 * Runs the program's start-up against an empty scene tree and checks what it leaves behind: filled
 * tables, loaded user settings, singleton nodes, served campaign calls and a seeded random stream.
 * Most of this state is shared by the process, so the fixture clears the army and common data
 * first and takes the served calls away afterwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/random.h"

#include "game/campaign/global_cm_data.h"
#include "game/equipment/equipment_list_body.h"
#include "game/equipment/equipment_list_hair.h"
#include "game/start_up_preparation.h"
#include "game/state/campaign_calls.h"
#include "game/state/global_sound.h"
#include "game/state/global_user_setting.h"
#include "game/state/save_game_utils.h"
#include "game/unit/create_character_data.h"
#include "save_fixture.h"

namespace sandtable {
namespace {

class StartUpTest : public test_support::SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    army().reset();
    common().reset();
  }
  void TearDown() override {
    // Start-up installs handlers that lead into the campaign code. Serving an empty set removes
    // them, so later tests do not call through them.
    CampaignCalls::serve({});
    SaveTest::TearDown();
  }

  // Start-up puts its singletons into a tree that has none yet, as at program start.
  engine::SceneTree start_tree_;
};

TEST_F(StartUpTest, FillsTheRegistriesAndTables) {
  // The settings file has to exist before run, which reads it. Its single value differs from the
  // default, so a skipped load would show.
  write_raw(std::string(SaveGameUtils::USER_SETTING_FILE_NAME), encoded(engine::Dictionary{{"bs_arrow_hide", true}}));
  StartUpPreparation::run(start_tree_);

  EXPECT_EQ(army().soldier_dic.size(), 105);
  for (const engine::Variant& hero : InitHeroConstants::HERO_LIST()) {
    EXPECT_TRUE(army().hero_data_dic.has(hero.as_dictionary().get("hero_uid")));
  }
  // Together with the loop above, equal sizes mean the table holds the listed heroes and no
  // others.
  EXPECT_EQ(army().hero_data_dic.size(), InitHeroConstants::HERO_LIST().size());
  EXPECT_EQ(common().female_hair_id_list, (engine::Array{"hair_0001", "hair_0003", "hair_0005", "hair_0007"}));
  EXPECT_EQ(common().male_hair_id_list, (engine::Array{"hair_0002", "hair_0004", "hair_0006", "hair_0007"}));
  for (const engine::Dictionary* table : {&EquipmentListHair::HAIR_LIST(), &EquipmentListBody::BODY_LIST(),
                                          &CreateCharacterData::INIT_STORY_BACKGROUND_CHOOSE_JSON()}) {
    for (const engine::DictionaryEntry& row : *table) EXPECT_EQ(row.value.as_dictionary().get("uid"), row.key);
  }
  EXPECT_TRUE(GlobalUserSetting::instance().bs_arrow_hide);
  // Comparing addresses shows that instance() is the very node placed in this tree.
  EXPECT_EQ(&MessageListInterface::instance(), start_tree_.get_root()->get_node("MessageListInterface"));
  EXPECT_EQ(&GlobalSound::instance(), start_tree_.get_root()->get_node("GlobalSound"));
  EXPECT_EQ(&GlobalCMData::instance(), start_tree_.get_root()->get_node("GlobalCMData"));
}

// The floors below the campaign reach its state through the calls start-up serves: the
// weather is drawn as the campaign draws it, and a save writes the campaign file at the end of
// the frame.
TEST_F(StartUpTest, ServesTheCampaignsCallsToTheFloorsBelowIt) {
  StartUpPreparation::run(start_tree_);
  const auto weather = [this] {
    return std::pair(common().bs_is_rain, static_cast<int>(common().bs_day_or_night_enum));
  };
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    engine::global_random().set_seed(seed);
    GlobalCMData::random_weather();
    const auto drawn_by_campaign = weather();
    // Flipping the flag between the two draws makes a served call that does nothing fail, since
    // the rain value would then differ from the campaign's own draw.
    common().bs_is_rain = !common().bs_is_rain;
    engine::global_random().set_seed(seed);
    CampaignCalls::random_weather();
    EXPECT_EQ(weather(), drawn_by_campaign) << "seed " << seed;
  }

  common().set_current_game_mode(CommonConstants::GAME_MODE_ENUM::CAMPAIGN_MODE);
  const std::filesystem::path file = save_path(std::string(SaveGameUtils::CM_DATA_FILE_NAME));
  ASSERT_FALSE(std::filesystem::exists(file));
  CampaignCalls::save_async();
  EXPECT_FALSE(std::filesystem::exists(file)) << "not before the end of the frame";
  start_tree_.advance_frame(1.0 / 60.0);
  EXPECT_TRUE(std::filesystem::exists(file));
}

// A fixed seed repeats the whole run's draws from start-up on, the weather included; without
// one the stream starts anew.
TEST_F(StartUpTest, ASeedFixesTheLogicStreamFromTheStart) {
  struct Draws {
    bool rain;
    int day_or_night;
    std::vector<uint32_t> next;
    bool operator==(const Draws&) const = default;
  };
  const auto start = [this](std::optional<uint64_t> seed) {
    // Each start gets its own tree, because start-up expects one without its singletons. The
    // results are copied into Draws before that tree goes away.
    engine::SceneTree tree;
    StartUpPreparation::run(tree, seed);
    Draws draws{common().bs_is_rain, static_cast<int>(common().bs_day_or_night_enum), {}};
    for (int i = 0; i < 8; ++i) draws.next.push_back(engine::global_random().randi());
    return draws;
  };
  const Draws seeded = start(7);
  EXPECT_EQ(engine::global_random().get_seed(), 7u);
  EXPECT_EQ(start(7), seeded);
  // Only the eight raw draws are compared between different seeds. The weather has few possible
  // outcomes and could agree by chance.
  EXPECT_NE(start(8).next, seeded.next);
  EXPECT_NE(start(std::nullopt).next, seeded.next);
}

}  // namespace
}  // namespace sandtable
