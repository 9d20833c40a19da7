/*
 * Checks the table of story backgrounds and the character records that come from laying one over a
 * base record. One helper copies the character template and gives it a look, the other merges a
 * row's unit_json with such a base. The tests read the merged record directly or pass it to
 * instance_by_json for the computed values.
 */
#include <gtest/gtest.h>

#include "game/state/common_utils.h"
#include "game/unit/create_character_data.h"
#include "game/unit/init_hero_constants.h"
#include "game/unit/unit_attribute_values_utils.h"
#include "unit_fixture.h"

using namespace sandtable;
using engine::Dictionary;
using engine::Variant;
using test_support::UnitTest;

namespace {

// What the background screen makes of its base record for one choice.
Dictionary with_background(const Dictionary& base, const char* key) {
  // The background goes in first and the base second. Where both hold a field the background wins:
  // the hunter's base_agile is 60 although the base has 0. The hair still comes through from the
  // base.
  const Dictionary row = CreateCharacterData::INIT_STORY_BACKGROUND_CHOOSE_JSON().get(key).as_dictionary();
  return CommonUtils::merge_json(row["unit_json"].as_dictionary(), base);
}

// The look editor's record: the template with a chosen look and, here, a cavalry preview.
Dictionary look_edited() {
  // The deep copy keeps the three assignments below out of the shared template.
  Dictionary record = InitHeroConstants::INIT_CHARACTER_JSON().duplicate(true);
  record["gender"] = UnitConstant::GENDER_ENUM::FEMALE;
  record["hair"] = Dictionary{{"uid", "hair_0007"}};
  record["horse"] = Dictionary{{"uid", "horse_0002"}};
  return record;
}

}  // namespace

TEST(StoryBackgrounds, SevenRowsInTheirOrder) {
  const Dictionary& table = CreateCharacterData::INIT_STORY_BACKGROUND_CHOOSE_JSON();
  EXPECT_EQ(table.keys(), (engine::Array{"hunter", "knight", "prairie", "infantry", "doctor", "merchant", "engineer"}));
  const Dictionary infantry = table.get("infantry").as_dictionary();
  EXPECT_EQ(infantry["name"], Variant("落魄战士"));
  EXPECT_EQ(infantry["logo_path"], Variant("resource/other/interface/firstMenu/infantry_icon_story.png"));
  EXPECT_EQ(table.get("doctor").as_dictionary()["description"],
            Variant("我的父亲是村里唯一的医生, 但我觉得他的部分医疗方式很愚蠢"));
  // Every row sets the same 38 fields beside its own talents.
  for (const engine::DictionaryEntry& entry : table) {
    const Dictionary unit_json = entry.value.as_dictionary()["unit_json"].as_dictionary();
    int64_t talents = 0;
    // ends_with adds 0 or 1 per field, so rows may differ in their number of talents while the
    // rest must still come to 38.
    for (const engine::DictionaryEntry& field : unit_json) talents += field.key.as_string().ends_with("_talent_value");
    EXPECT_EQ(unit_json.size() - talents, 38) << entry.key.as_string();
    EXPECT_FALSE(unit_json.has("skill_horsemanship_talent_value"));
  }
}

class StoryBackgroundTest : public UnitTest {};

// Each choice is merged onto the same untouched base. Merging the knight onto the hunter's result
// instead would let through whatever the knight's row does not set.
TEST_F(StoryBackgroundTest, ALaterChoiceLeavesNoTraceOfAnEarlierOne) {
  const Dictionary base = look_edited();
  const Dictionary hunter = with_background(base, "hunter");
  EXPECT_EQ(hunter["base_agile"], Variant(60));
  EXPECT_EQ(hunter["weapon3"].as_dictionary()["uid"], Variant("th_bow_0002"));
  EXPECT_EQ(hunter["skill_bonus_infantry_remote_talent_value"], Variant(120));

  const Dictionary knight = with_background(base, "knight");
  EXPECT_EQ(knight["weapon3"].as_dictionary()["uid"], Variant(""));
  EXPECT_EQ(knight["skill_bonus_infantry_remote_talent_value"], Variant(100));
  EXPECT_EQ(knight["skill_investigation_talent_value"], Variant(120));
  EXPECT_EQ(knight["skill_horse_archer_talent_value"], Variant(100));
  // The look editor's choices stay; its cavalry preview does not.
  EXPECT_EQ(knight["hair"], (Dictionary{{"uid", "hair_0007"}}));
  EXPECT_EQ(with_background(base, "doctor")["horse"].as_dictionary()["uid"], Variant(""));
  // Still 0 after three merges, so merge_json does not write into the base it is given.
  EXPECT_EQ(base["base_agile"], Variant(0));
}

TEST_F(StoryBackgroundTest, FinishedCharactersHaveTheirBackgroundsHitPoints) {
  struct Case {
    const char* key;
    double hp;
    UnitConstant::ARMS_TYPE_ENUM::Value arms;
  };
  // Hit points and arms vary independently here: 1880 occurs with a mounted and an unmounted
  // background, and so does 1320.
  const Case cases[] = {{"knight", 1880, UnitConstant::ARMS_TYPE_ENUM::CAVALRY},
                        {"hunter", 1320, UnitConstant::ARMS_TYPE_ENUM::INFANTRY},
                        {"merchant", 1320, UnitConstant::ARMS_TYPE_ENUM::CAVALRY},
                        {"infantry", 1880, UnitConstant::ARMS_TYPE_ENUM::INFANTRY}};
  for (const Case& c : cases) {
    // The new character is no registered hero yet: its record is computed whole.
    const auto values = UnitAttributeValuesUtils::instance_by_json(with_background(look_edited(), c.key));
    ASSERT_NE(values, nullptr) << c.key;
    EXPECT_DOUBLE_EQ(values->hp, c.hp) << c.key;
    // look_edited puts a horse in the record, so the two INFANTRY cases also prove that the
    // background's own horse slot replaced it.
    EXPECT_EQ(values->arms_type, c.arms) << c.key;
    EXPECT_EQ(values->unit_detail_type, UnitConstant::UNIT_DETAIL_TYPE_ENUM::PLAYER) << c.key;
  }
}
