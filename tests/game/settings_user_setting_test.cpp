/*
 * Checks how user settings and control groups are saved, loaded and refused. Both live in the one
 * GlobalUserSetting instance, and SaveGameUtils moves them to and from two files. The settings
 * file is judged entry by entry, so a bad value leaves its neighbours usable, while the control
 * group file is taken whole or not at all. Tests that prove a round trip reset the instance
 * between saving and loading, so a value found afterwards can only have come from the disk.
 */
#include <gtest/gtest.h>

#include "game/state/global_user_setting.h"
#include "game/state/message_constants.h"
#include "game/state/save_game_utils.h"
#include "save_fixture.h"

namespace sandtable {
namespace {

using Move = UnitConstant::MOVE_TYPE_ENUM::Value;
using test_support::kHero;
using test_support::kSoldier;

class SettingsTest : public test_support::SaveTest {
 protected:
  static GlobalUserSetting& setting() { return GlobalUserSetting::instance(); }
};

TEST_F(SettingsTest, TheElevenSavedSettingsInFileOrder) {
  EXPECT_EQ(setting().get_save_setting_json(),
            (engine::Dictionary{{"bs_slide_reversal", true},
                                {"bs_double_finger_region", true},
                                {"bs_double_finger_zooming", false},
                                {"bs_double_click_move", true},
                                {"bs_zoom_bar_hide", false},
                                {"bs_move_type_change_button_hide", false},
                                {"bs_region_trigger_button_hide", false},
                                {"bs_default_move_type", UnitConstant::MOVE_TYPE_ENUM::MOVE},
                                {"bs_arrow_hide", false},
                                {"bs_corpse_hide", false},
                                {"bs_damage_font_hide", false}}));
  // On by default, but not among the saved entries above.
  EXPECT_TRUE(setting().is_open_novice_tip);
}

TEST_F(SettingsTest, SavedSettingsComeBackAtStartUp) {
  // The values set here differ from the defaults, so a load that did nothing would show.
  setting().bs_slide_reversal = false;
  setting().bs_default_move_type = Move::MOVE_AND_ATTACK;
  setting().bs_corpse_hide = true;
  setting().bs_double_click_move_attack = true;  // not saved
  ASSERT_TRUE(SaveGameUtils::save_user_setting());
  EXPECT_EQ(notices(), std::vector<std::string>{std::string(MessageConstants::MESSAGE_USER_SETTING_SAVE_SUCCESS)});

  setting().reset();
  SaveGameUtils::load_user_setting();
  EXPECT_FALSE(setting().bs_slide_reversal);
  EXPECT_EQ(setting().bs_default_move_type, Move::MOVE_AND_ATTACK);
  EXPECT_TRUE(setting().bs_corpse_hide);
  // The saved entries do not include this one, so it is back at its default after the reset
  // although it was true when the file was written.
  EXPECT_FALSE(setting().bs_double_click_move_attack);
}

TEST_F(SettingsTest, ValuesOfTheWrongTypeOrRangeKeepTheirSetting) {
  // Each case is one bad entry of the file.
  const engine::Array cases{
      engine::Dictionary{{"bs_arrow_hide", 1}},          engine::Dictionary{{"bs_slide_reversal", "no"}},
      engine::Dictionary{{"bs_zoom_bar_hide", nullptr}}, engine::Dictionary{{"bs_default_move_type", 5}},
      engine::Dictionary{{"bs_default_move_type", -1}},  engine::Dictionary{{"bs_default_move_type", true}},
      engine::Dictionary{{"bs_default_move_type", 1.0}},
  };
  // Nothing is converted: 1 does not count as true for bs_arrow_hide, and neither 1.0 nor true
  // counts as a move type. 5 and -1 have the right type but lie outside the accepted range.
  for (const engine::Variant& bad : cases) {
    const engine::Variant key = bad.as_dictionary().keys()[0];
    SCOPED_TRACE(bad.to_string());
    setting().reset();
    const engine::Dictionary defaults = setting().get_save_setting_json();
    // The copy keeps the extra entry below out of the case itself.
    engine::Dictionary file = bad.as_dictionary().duplicate();
    // A good entry after the bad one shows that loading goes on past it.
    file["bs_damage_font_hide"] = true;
    write_raw(std::string(SaveGameUtils::USER_SETTING_FILE_NAME), encoded(file));
    SaveGameUtils::load_user_setting();
    EXPECT_EQ(setting().get_save_setting_json().get(key), defaults.get(key));
    EXPECT_TRUE(setting().bs_damage_font_hide);
  }
}

TEST_F(SettingsTest, AFileThatIsNoDictionaryOrLacksKeysKeepsDefaults) {
  const engine::Dictionary defaults = setting().get_save_setting_json();
  // These bytes decode well, but to an array, so there are no named settings to take.
  write_raw(std::string(SaveGameUtils::USER_SETTING_FILE_NAME), encoded(engine::Array{false, true}));
  SaveGameUtils::load_user_setting();
  EXPECT_EQ(setting().get_save_setting_json(), defaults);

  write_raw(std::string(SaveGameUtils::USER_SETTING_FILE_NAME), encoded(engine::Dictionary{{"bs_corpse_hide", true}}));
  SaveGameUtils::load_user_setting();
  EXPECT_TRUE(setting().bs_corpse_hide);
  // A key that the file lacks leaves its setting alone, so a file with a single entry is still
  // usable.
  EXPECT_FALSE(setting().bs_arrow_hide);
}

TEST_F(SettingsTest, ControlGroupsOfUnknownUids) {
  EXPECT_EQ(setting().get_soldier_shortcut("soldier_0001"), 0);
  EXPECT_EQ(setting().get_soldier_unit_type("soldier_0001"), UnitConstant::UNIT_TYPE_ENUM::SOLDIER);
  // An entry without fields gives the same answers as no entry: group 0 and the soldier type.
  setting().cm_soldier_config["hero_q"] = engine::Dictionary();
  EXPECT_EQ(setting().get_soldier_shortcut("hero_q"), 0);
  EXPECT_EQ(setting().get_soldier_unit_type("hero_q"), UnitConstant::UNIT_TYPE_ENUM::SOLDIER);
}

TEST_F(SettingsTest, AGroupChangeIsWrittenAtTheEndOfTheFrame) {
  // The new group counts in memory at once, but the file is written by a deferred call, so it must
  // not exist before the flush.
  setting().update_cm_soldier_config_shortcut("soldier_0001", 3, UnitConstant::UNIT_TYPE_ENUM::SOLDIER);
  EXPECT_EQ(setting().get_soldier_shortcut("soldier_0001"), 3);
  EXPECT_FALSE(std::filesystem::exists(save_path(std::string(SaveGameUtils::CM_SOLDIER_CONFIG_FILE_NAME))));

  tree_.flush_deferred();
  const engine::Variant file =
      SaveGameUtils::load_data_from_file(std::string(SaveGameUtils::CM_SOLDIER_CONFIG_FILE_NAME));
  EXPECT_EQ(file, engine::Variant(engine::Dictionary{
                      {"soldier_0001", engine::Dictionary{{"shortcut", 3}, {"unit_type", kSoldier}}}}));
  // Unlike saving the user settings, writing the groups shows no notice of success.
  EXPECT_TRUE(notices().empty());

  setting().reset();
  // This one call loads the control groups as well as the settings.
  SaveGameUtils::load_user_setting();
  EXPECT_EQ(setting().get_soldier_shortcut("soldier_0001"), 3);
}

TEST_F(SettingsTest, SettingsAndControlGroupsFromBytesAsFromTheirFiles) {
  SaveGameUtils::load_user_setting_from_bytes(encoded(engine::Dictionary{{"bs_corpse_hide", true}}));
  EXPECT_TRUE(setting().bs_corpse_hide);
  // A byte that cannot be loaded must change nothing. The default of bs_corpse_hide is false, so
  // its staying true also shows that a failed load does not reset the settings.
  SaveGameUtils::load_user_setting_from_bytes(engine::Bytes{0xc1});
  EXPECT_TRUE(setting().bs_corpse_hide);

  const engine::Dictionary groups{{"soldier_0001", engine::Dictionary{{"shortcut", 3}, {"unit_type", kSoldier}}}};
  SaveGameUtils::load_control_group_from_bytes(encoded(groups));
  EXPECT_EQ(setting().get_soldier_shortcut("soldier_0001"), 3);
  // The entry is a bare number instead of a dictionary, so the whole input is refused and the
  // groups loaded before stay.
  SaveGameUtils::load_control_group_from_bytes(encoded(engine::Dictionary{{"soldier_0001", 3}}));
  EXPECT_EQ(setting().cm_soldier_config, groups);
}

TEST_F(SettingsTest, HeroesOfAGroupInEntryOrderUpToTheLimit) {
  // Just hero_a, hero_c and hero_e match group 1. The soldier has the wrong type, hero_b is in
  // group 2, and hero_d names no type and so counts as a soldier.
  setting().cm_soldier_config = engine::Dictionary{
      {"hero_a", engine::Dictionary{{"shortcut", 1}, {"unit_type", kHero}}},
      {"soldier_0001", engine::Dictionary{{"shortcut", 1}, {"unit_type", kSoldier}}},
      {"hero_b", engine::Dictionary{{"shortcut", 2}, {"unit_type", kHero}}},
      {"hero_c", engine::Dictionary{{"shortcut", 1}, {"unit_type", kHero}}},
      {"hero_d", engine::Dictionary{{"shortcut", 1}}},
      {"hero_e", engine::Dictionary{{"shortcut", 1}, {"unit_type", kHero}}},
  };
  // The limit of 2 cuts the list after hero_c, in the order of the entries; without a limit hero_e
  // follows.
  EXPECT_EQ(setting().list_hero_uid_by_shortcut(1, 2), (engine::Array{"hero_a", "hero_c"}));
  EXPECT_EQ(setting().list_hero_uid_by_shortcut(1), (engine::Array{"hero_a", "hero_c", "hero_e"}));
  EXPECT_EQ(setting().list_hero_uid_by_shortcut(4), engine::Array());
}

TEST_F(SettingsTest, AControlGroupFileOfWrongEntriesIsRefused) {
  const engine::Dictionary kept{{"hero_a", engine::Dictionary{{"shortcut", 2}, {"unit_type", kHero}}}};
  const engine::Variant bad_files[] = {
      engine::Dictionary{{"soldier_0001", 3}},
      engine::Dictionary{{"soldier_0001", engine::Dictionary{{"shortcut", "3"}}}},
      engine::Dictionary{{"soldier_0001", engine::Dictionary{{"shortcut", 3}, {"unit_type", 9}}}},
      engine::Dictionary{{7, engine::Dictionary{{"shortcut", 3}}}},
      engine::Array{},
  };
  // Refused are an entry that is no dictionary, a shortcut given as text, the unit type 9, a key
  // that is a number, and a file that holds an array, even an empty one.
  for (const engine::Variant& bad : bad_files) {
    SCOPED_TRACE(bad.to_string());
    // Starts each case from a known group. The deep copy keeps kept itself unchanged should a load
    // edit the groups in place, which the comparison would otherwise miss.
    setting().cm_soldier_config = kept.duplicate(true);
    write_raw(std::string(SaveGameUtils::CM_SOLDIER_CONFIG_FILE_NAME), encoded(bad));
    SaveGameUtils::load_user_setting();
    EXPECT_EQ(setting().cm_soldier_config, kept);
  }
}

}  // namespace
}  // namespace sandtable
