/*
 * Plays the new-character flow from the editor to the story page and on into the world. The dev
 * scene opens on the editor, so tests reach the story page through next(), and tapping a
 * background there rewrites the shared new_player_data record. The tests compare that record with
 * the background table, with the look brought from the editor and finally with the written save
 * file.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/display.h"
#include "engine/ui/box_container.h"
#include "engine/ui/line_edit.h"
#include "game/dev/dev_scenes.h"
#include "game/menu/create_character_interface.h"
#include "game/start/dev/new_character_dev_scene.h"
#include "game/start/story_background_choose.h"
#include "game/start_up_preparation.h"
#include "game/state/global_common_data.h"
#include "game/unit/create_character_data.h"
#include "game/world/main_world.h"
#include "start_fixture.h"

namespace sandtable {
namespace {

constexpr const char* kEditor = "TestNewCharacter/CreateCharacterInterface02/";
constexpr const char* kStory = "TestNewCharacter/CharacterStoryBackgroundChooseInterface/";

class StoryChoiceScreenTest : public test_support::StartScreenTest {
 protected:
  // The mode is set before the scene exists, so the scene is built under CAMPAIGN_MODE. The
  // finishing test later expects SANDBOX_MODE, which shows that the flow itself switches it.
  void SetUp() override {
    StartScreenTest::SetUp();
    StartUpPreparation::register_scenes();
    // The campaign's mode, as a run starts: the path must not build the campaign's hero.
    common().set_current_game_mode(CommonConstants::GAME_MODE_ENUM::CAMPAIGN_MODE);
    // The cast relies on the "new-character" key giving a TestNewCharacter.
    scene_ = static_cast<TestNewCharacter*>(layer_->add_child(DevScenes::make("new-character", {})));
    frame();
    layout();
  }

  void next() {
    tap(std::string(kEditor) + "NextButton");
    layout();
  }
  void choose(const char* uid) {
    tap(std::string(kStory) + "StoryBackgroundChooseInterface/ScrollContainer/BoxList/" + uid);
  }
  // A rebuilt list can still hold its old boxes until their deferred deletion. Counting them would
  // give 14 entries instead of 7 after going back and forth.
  std::vector<std::string> boxes() const {
    std::vector<std::string> uids;
    for (engine::Node* box : scene_->get_story().get_list().get_box_list().get_children()) {
      if (!box->is_queued_for_deletion()) uids.push_back(static_cast<StoryBackgroundChooseBox*>(box)->uid);
    }
    return uids;
  }
  static engine::Dictionary background(const char* uid) {
    return CreateCharacterData::INIT_STORY_BACKGROUND_CHOOSE_JSON().get(uid).as_dictionary().get("unit_json").as_dictionary();
  }
  // Returns the live record and not a copy, so a test that wants an earlier state has to duplicate
  // it.
  static engine::Dictionary& record() { return player().new_player_data; }

  TestNewCharacter* scene_ = nullptr;
};

TEST_F(StoryChoiceScreenTest, OpensOnSevenBackgroundsWithTheHunterChosen) {
  next();
  ASSERT_TRUE(scene_->get_story().is_visible());
  EXPECT_FALSE(scene_->get_editor().is_visible());
  EXPECT_EQ(boxes(), (std::vector<std::string>{"hunter", "knight", "prairie", "infantry", "doctor", "merchant",
                                               "engineer"}));
  ASSERT_NE(scene_->get_story().get_list().select_node.get(), nullptr);
  EXPECT_EQ(scene_->get_story().get_list().select_node->uid, "hunter");
  const engine::Dictionary hunter = background("hunter");
  // Only the hunter's own keys are compared, so the record may hold more, such as the hair chosen
  // in the editor.
  for (const engine::Variant& key : hunter.keys()) EXPECT_EQ(record().get(key), hunter.get(key)) << key.to_string();
  // The look made in the editor stays.
  EXPECT_EQ(record().get("hair"), scene_->get_story().origin_player_data.get("hair"));
  // The values fit beside the figure: nothing runs past the screen's right edge.
  const auto* values = scene_->get_story().get_node_as<engine::Control>("AttributeScroll/CharacterAttributeInterface");
  EXPECT_LE(values->get_global_rect().end().x, engine::Display::get_design_size().x);
}

TEST_F(StoryChoiceScreenTest, SwitchingBackgroundsNeverMixesThem) {
  next();
  // A deep copy is needed because the next taps change the live record. Comparing the whole record
  // at the end catches anything the knight leaves behind, such as his horse.
  const engine::Dictionary hunter = record().duplicate(true);
  choose("knight");
  EXPECT_EQ(record().get("horse").as_dictionary().get("uid").as_string(), "horse_0002");
  choose("hunter");
  EXPECT_EQ(record(), hunter);
}

TEST_F(StoryChoiceScreenTest, ACavalryPreviewTakesTheBackgroundsHorse) {
  // The cavalry preview is chosen before leaving the editor, so its horse lands in
  // origin_player_data. The record has the hunter's data applied by then, and the two are read
  // separately.
  tap(std::string(kEditor) + "CharacterShow/ChooseCavalry");
  next();
  ASSERT_NE(scene_->get_story().origin_player_data.get("horse").as_dictionary().get("uid").as_string(), "");
  EXPECT_EQ(record().get("horse").as_dictionary().get("uid").as_string(), "");
}

TEST_F(StoryChoiceScreenTest, BackAndForthRebuildsTheListFromTheFirstBackground) {
  next();
  // The doctor is chosen so that a list which kept its old selection would differ from the
  // expected hunter.
  choose("doctor");
  tap(std::string(kStory) + "LastStepButton");
  EXPECT_FALSE(scene_->get_story().is_visible());
  EXPECT_TRUE(scene_->get_editor().is_visible());
  next();
  EXPECT_EQ(boxes().size(), 7u);
  EXPECT_EQ(scene_->get_story().get_list().select_node->uid, "hunter");
}

TEST_F(StoryChoiceScreenTest, TheNameRuleTrimsAndCuts) {
  struct Case {
    std::string typed;
    std::string stored;
  };
  // The limit counts characters, not bytes: the third case has 13, and the last is dropped to
  // leave 12. Spaces inside a name stay, while the ideographic space U+3000 is trimmed at the ends
  // like a normal one.
  for (const Case& c : {Case{"", ""}, Case{"  阿福 ", "阿福"}, Case{"一二三四五六七八九十甲乙丙", "一二三四五六七八九十甲乙"},
                        Case{" Anna Lee ", "Anna Lee"},
                        Case{"\u3000阿福\u3000", "阿福"}}) {
    EXPECT_EQ(CharacterStoryBackgroundChooseInterface::hero_name_rule(c.typed), c.stored) << c.typed;
  }
}

TEST_F(StoryChoiceScreenTest, FinishingSavesTheNewHeroAndEntersTheWorld) {
  next();
  // The padded name is set directly on the edit field, so the trimming seen below happens on
  // finishing.
  scene_->get_story().get_node_as<engine::LineEdit>("CharacterOtherInfo/NameEdit")->set_text(" 阿福 ");
  tap(std::string(kStory) + "FinishButton");
  EXPECT_EQ(record().get("hero_name").as_string(), "阿福");
  const int64_t hp = record().get("hp").as_int();
  EXPECT_GT(hp, 0);
  // The stored hp must equal the value computed from the record itself, cut to a whole number.
  EXPECT_EQ(hp, static_cast<int64_t>(UnitAttributeValuesUtils::instance_by_json(record())->hp));

  const engine::String file = SaveGameUtils::get_current_save_file_name();
  ASSERT_TRUE(file.starts_with("savegame_")) << file;
  const engine::Dictionary save = SaveGameUtils::load_data_from_file(file).as_dictionary();
  const engine::Dictionary hero = save.get("player_json").as_dictionary();
  EXPECT_EQ(hero.get("hero_uid").as_string(), InitHeroConstants::PLAYER_HERO_ID);
  EXPECT_EQ(hero.get("hero_name").as_string(), "阿福");
  // The player's hero is saved twice, as player_json and as the first team entry, and both must
  // carry the same hero id.
  const engine::Dictionary leader = save.get("team_data").as_array()[0].as_dictionary();
  EXPECT_EQ(leader.get("hero_uid").as_string(), InitHeroConstants::PLAYER_HERO_ID);
  EXPECT_TRUE(leader.get("is_player").as_bool());

  // The change to the world scene is checked only after a frame has passed.
  frame();
  EXPECT_NE(dynamic_cast<MainWorld*>(tree_.get_current_scene()), nullptr);
  EXPECT_EQ(common().current_game_mode, CommonConstants::GAME_MODE_ENUM::SANDBOX_MODE);
  EXPECT_TRUE(common().is_big_world_operation);
}

}  // namespace
}  // namespace sandtable
