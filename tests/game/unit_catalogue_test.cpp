/*
 * Checks the four soldier catalogues and the registry that start-up builds from them. The plain
 * tests walk the static catalogue arrays through kCatalogues and row_of. The SoldierRegistryTest
 * cases first run the fixture's SetUp and then read army(), where rows are stored by uid and the
 * campaign kinds also have a copy under the prefix enemy_. The arms and price tests go one step
 * further and compute unit values from a uid.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/equipment/weapon_utils.h"
#include "game/unit/regular_soldier_constants.h"
#include "game/unit/soldier_constant.h"
#include "game/unit/soldier_value_constants.h"
#include "game/unit/test_soldier_constants.h"
#include "game/unit/unit_attribute_values_utils.h"
#include "game/unit/wild_soldier_constants.h"
#include "unit_fixture.h"

using namespace sandtable;
using engine::Array;
using engine::Dictionary;
using engine::String;
using engine::Variant;
using test_support::UnitTest;

namespace {

// Just the addresses are kept, so each accessor must return a reference to an array that outlives
// the tests. The order here is also the search order of row_of.
const Array* const kCatalogues[] = {&SoldierConstant::SOLDIER_LIST(), &WildSoldierConstants::SOLDIER_LIST(),
                                    &RegularSoldierConstants::SOLDIER_LIST(), &TestSoldierConstants::SOLDIER_LIST()};

// Searches the catalogues one after the other and returns the first match. An unknown uid gives an
// empty dictionary and no error, so a caller that needs a real row has to check for it.
Dictionary row_of(const char* uid) {
  for (const Array* catalogue : kCatalogues) {
    for (const Variant& row : *catalogue) {
      if (row.as_dictionary()["uid"] == Variant(uid)) return row.as_dictionary();
    }
  }
  return Dictionary();
}

}  // namespace

TEST(SoldierCatalogues, HoldSixtyThreeDistinctKinds) {
  EXPECT_EQ(SoldierConstant::SOLDIER_LIST().size(), 11);
  EXPECT_EQ(WildSoldierConstants::SOLDIER_LIST().size(), 4);
  EXPECT_EQ(RegularSoldierConstants::SOLDIER_LIST().size(), 6);
  EXPECT_EQ(TestSoldierConstants::SOLDIER_LIST().size(), 42);
  std::set<String> uids;
  for (const Array* catalogue : kCatalogues) {
    for (const Variant& row : *catalogue) uids.insert(row.as_dictionary()["uid"].as_string());
  }
  // The set drops repeats, so 11 + 4 + 6 + 42 = 63 holds only when no uid occurs twice, be it
  // within one catalogue or across two.
  EXPECT_EQ(uids.size(), 63u);
}

// A uid that names no catalogue row would resolve to nothing in battle.
TEST(SoldierCatalogues, EveryEquipmentUidResolves) {
  for (const Array* catalogue : kCatalogues) {
    for (const Variant& row_value : *catalogue) {
      const Dictionary row = row_value.as_dictionary();
      for (const char* slot : {"armour", "helmet", "shoes", "horse", "weapon1", "weapon2", "weapon3"}) {
        // A row may lack a slot altogether, as regular_soldier_0001 lacks a horse, or hold one
        // with an empty uid. Both are to end as an empty string here and be skipped.
        const String uid = row.get(slot).as_dictionary().get("uid").as_string();
        if (uid.empty()) continue;
        // The look-up serves armour, helmets, shoes and horses as well as weapons, whatever its
        // name suggests.
        EXPECT_TRUE(WeaponUtils::get_weapon_json_by_uid(uid).has("uid")) << row["uid"].as_string() << " " << uid;
      }
    }
  }
}

// Every upgrade goes to a kind of the same catalogue one star higher.
TEST(SoldierCatalogues, UpgradeTreesClimbOneStar) {
  // Counts the upgrades that were really checked. Without it the test would pass if all the
  // upgrade lists were empty, because the inner loop would never run.
  int64_t upgrade_steps = 0;
  for (const Array* catalogue : kCatalogues) {
    for (const Variant& row_value : *catalogue) {
      const Dictionary row = row_value.as_dictionary();
      for (const Variant& target_uid : row.get("upgrade_list").as_array()) {
        const Dictionary target = row_of(target_uid.as_string().c_str());
        // row_of searches all four catalogues, so this line is what ties the target to the
        // catalogue of its source row. A target uid without a row gives an empty dictionary, which
        // fails here too.
        EXPECT_TRUE(catalogue->has(target)) << target_uid.as_string();
        EXPECT_EQ(target["star"].as_int(), row["star"].as_int() + 1) << target_uid.as_string();
        ++upgrade_steps;
      }
    }
  }
  EXPECT_EQ(upgrade_steps, 6);
}

// The rows the table gives in full, spot-checked where a slip would change a soldier.
TEST(SoldierCatalogues, FullRowsMatchTheTable) {
  struct Case {
    const char* uid;
    const char* field;
    // A Variant lets plain numbers and the gender enumerator share one column.
    Variant expected;
  };
  const Case cases[] = {
      {"test_soldier_0001", "practise_oh_pole", 40},
      {"test_soldier_0001", "practise_oh_throw", 20},
      {"test_soldier_0001", "base_physical", 35},
      {"test_soldier_0001", "money_spend", 1200},
      {"test_soldier_0005", "practise_oh_lance", 30},
      {"test_soldier_0005", "practise_oh_sword", 30},
      {"test_soldier_0005", "practise_oh_throw", 10},
      {"test_soldier_0005", "practise_th_pole", 0},
      {"test_soldier_0005", "money_spend", 1700},
      {"test_soldier_0002", "practise_th_crossbow", 30},
      {"test_soldier_0002", "practise_th_bow", 20},
      {"test_soldier_0002", "practise_oh_pole", 10},
      {"test_soldier_0002", "skill_motility", 4},
      {"regular_soldier_0001", "base_intellect", 5},
      {"regular_soldier_0001", "practise_oh_sword", 20},
      {"regular_soldier_0001", "skill_trade", 1},
      {"soldier_0003", "speed", 140},
      {"soldier_0003", "practise_oh_lance", 80},
      {"soldier_0003", "practise_th_bow", 10},
      {"soldier_0003", "skill_team_bonus_pole", 5},
      {"soldier_0003", "gender", UnitConstant::GENDER_ENUM::FEMALE},
  };
  for (const Case& c : cases) EXPECT_EQ(row_of(c.uid).get(c.field), c.expected) << c.uid << " " << c.field;

  // An empty dictionary from row_of would lack these keys too. The cases above have already read
  // real values through the same three uids, so a missing key here does say something about the
  // row.
  EXPECT_FALSE(row_of("test_soldier_0001").has("practise_shield"));
  EXPECT_FALSE(row_of("regular_soldier_0001").has("horse"));
  EXPECT_FALSE(row_of("soldier_0003").has("money_spend"));
  EXPECT_FALSE(row_of("soldier_0003").has("hp_max"));
  // A price of -1 is no price: PricesAreFixedOnlyForTheCampaignKinds accepts a row's figure only
  // above 0 and expects the computed one otherwise.
  EXPECT_EQ(row_of("soldier_0008").get("money_spend"), Variant(-1));
}

class SoldierRegistryTest : public UnitTest {};

TEST_F(SoldierRegistryTest, HoldsEveryKindAndOneEnemySkinPerCampaignKind) {
  // The 63 catalogue rows and their 42 enemy copies make 105 entries, so a new kind changes this
  // figure as well as the catalogue sizes checked earlier.
  EXPECT_EQ(army().soldier_dic.size(), 105);
  EXPECT_EQ(army().enemy_skin_soldier_uid_mapping_dic.size(), 42);
  EXPECT_EQ(army().enemy_skin_soldier_uid_mapping_dic.get("test_soldier_0001"), Variant("enemy_test_soldier_0001"));
  // Each copy sits right after its row.
  const Array keys = army().soldier_dic.keys();
  // The position means something only because the dictionary keeps its keys in the order they were
  // inserted.
  const int64_t row_index = keys.find("test_soldier_0001");
  EXPECT_EQ(keys[row_index + 1], Variant("enemy_test_soldier_0001"));
  // The registry shares the catalogue rows themselves.
  EXPECT_TRUE(army().soldier_dic.get("test_soldier_0001").as_dictionary().same_as(row_of("test_soldier_0001")));
}

TEST_F(SoldierRegistryTest, EnemySkinsChangeArmourAndHelmetOnly) {
  struct Case {
    const char* uid;
    const char* armour;
    const char* helmet;
  };
  // A skin does not identify a kind: test_soldier_0002 and test_soldier_0018 both get armour_0008
  // and helmet_0016.
  const Case cases[] = {
      {"test_soldier_0001", "armour_0015", "helmet_0015"}, {"test_soldier_0002", "armour_0008", "helmet_0016"},
      {"test_soldier_0018", "armour_0008", "helmet_0016"}, {"test_soldier_0005", "armour_0014", "helmet_0014"},
      {"test_soldier_0008", "armour_0018", "helmet_0017"},
  };
  for (const Case& c : cases) {
    const Dictionary row = row_of(c.uid);
    // The prefix has to be a String first, since two plain character pointers cannot be added.
    const Dictionary copy = army().soldier_dic.get(String("enemy_") + c.uid).as_dictionary();
    EXPECT_EQ(copy["armour"].as_dictionary()["uid"], Variant(c.armour)) << c.uid;
    EXPECT_EQ(copy["helmet"].as_dictionary()["uid"], Variant(c.helmet)) << c.uid;
    for (const char* same : {"hero_name", "shoes", "horse", "weapon1", "weapon2", "weapon3", "base_physical"}) {
      EXPECT_EQ(copy[same], row[same]) << c.uid << " " << same;
    }
  }
  // For this kind the skin equals the row's own look. Once the uid is set back, the whole copy
  // must equal the row, which also covers the fields the loop above leaves out. The deep duplicate
  // keeps that edit out of the registry.
  Dictionary copy_of_free_kind = army().soldier_dic.get("enemy_test_soldier_0008").as_dictionary().duplicate(true);
  copy_of_free_kind["uid"] = "test_soldier_0008";
  EXPECT_EQ(copy_of_free_kind, row_of("test_soldier_0008"));
  // The rows keep their own looks.
  EXPECT_EQ(row_of("test_soldier_0005")["armour"].as_dictionary()["uid"], Variant("armour_0012"));
  EXPECT_EQ(row_of("test_soldier_0001")["helmet"].as_dictionary()["uid"], Variant("helmet_0012"));
}

TEST_F(SoldierRegistryTest, CampaignChoiceListsFortyCampaignKinds) {
  const Dictionary& choice = SoldierValueConstants::CM_SOLDIER_UID_DIC();
  // Of the 42 campaign kinds the two named below are left out, which gives 40.
  EXPECT_EQ(choice.size(), 40);
  EXPECT_FALSE(choice.has("test_soldier_0008"));
  EXPECT_FALSE(choice.has("test_soldier_0018"));
  EXPECT_EQ(choice.keys().front(), Variant("test_soldier_000508"));
  int64_t without_note = 0;
  for (const engine::DictionaryEntry& entry : choice) {
    const Dictionary row = row_of(entry.key.as_string().c_str());
    // Stops the test at a key without a campaign row, because the name comparison below would
    // otherwise read from an empty dictionary.
    ASSERT_TRUE(TestSoldierConstants::SOLDIER_LIST().has(row)) << entry.key.as_string();
    const Dictionary record = entry.value.as_dictionary();
    if (record.has("zh_name")) {
      EXPECT_EQ(record["zh_name"], row["hero_name"]) << entry.key.as_string();
    } else {
      ++without_note;
    }
  }
  // Pins how many names were compared: 40 records less these 6 leaves 34. If zh_name vanished from
  // more records, the loop alone would not notice.
  EXPECT_EQ(without_note, 6);
  EXPECT_EQ(choice.get("test_soldier_000402").as_dictionary()["min_level"], Variant(35));
}

TEST_F(SoldierRegistryTest, OnlyTheMaidKnightHasAGender) {
  EXPECT_EQ(SoldierUnits::get_gender("soldier_0003"), UnitConstant::GENDER_ENUM::FEMALE);
  // The registry also holds the enemy copies, so they are checked for a stray gender too.
  for (const engine::DictionaryEntry& entry : army().soldier_dic) {
    if (entry.key == Variant("soldier_0003")) continue;
    EXPECT_FALSE(SoldierUnits::get_gender(entry.key.as_string()).has_value()) << entry.key.as_string();
  }
}

TEST_F(SoldierRegistryTest, ArmsAndHitPointsComeFromTheSlotsAndPhysique) {
  using UnitAttributeValuesUtils::instance_by_soldier_uid;
  EXPECT_EQ(instance_by_soldier_uid("soldier_0001")->arms_type, UnitConstant::ARMS_TYPE_ENUM::INFANTRY);
  EXPECT_EQ(instance_by_soldier_uid("regular_soldier_0004")->arms_type, UnitConstant::ARMS_TYPE_ENUM::INFANTRY);
  EXPECT_EQ(instance_by_soldier_uid("test_soldier_0001")->arms_type, UnitConstant::ARMS_TYPE_ENUM::INFANTRY);
  EXPECT_EQ(instance_by_soldier_uid("test_soldier_0018")->arms_type, UnitConstant::ARMS_TYPE_ENUM::CAVALRY);
  // The row's own hp_max and speed are read by nothing.
  EXPECT_EQ(instance_by_soldier_uid("soldier_0001")->hp_max, 900);
  EXPECT_EQ(instance_by_soldier_uid("soldier_0001")->speed_init, 60);
  // The row of soldier_0003 says speed 140, yet the computed value is 130.
  EXPECT_EQ(instance_by_soldier_uid("soldier_0003")->speed_init, 130);
}

TEST_F(SoldierRegistryTest, PricesAreFixedOnlyForTheCampaignKinds) {
  for (const engine::DictionaryEntry& entry : army().soldier_dic) {
    const auto values = UnitAttributeValuesUtils::instance_by_soldier_uid(entry.key.as_string());
    ASSERT_NE(values, nullptr) << entry.key.as_string();
    // The default 0 covers rows without the key, such as soldier_0003. A stored -1 takes the same
    // path, as it is not above 0 either.
    const int64_t row_price = entry.value.as_dictionary().get("money_spend", 0).as_int();
    // For example, test_soldier_0001 costs the 1200 of its row, while an unpriced kind with a
    // combat capability of 150 would cost 600.
    const int64_t expected = row_price > 0 ? row_price : values->combat_capability * 4;
    EXPECT_EQ(values->money_spend, expected) << entry.key.as_string();
    const String uid = entry.key.as_string();
    // find matches anywhere in the uid, so the enemy copies count as campaign kinds. ends_with
    // excludes test_soldier_0008 together with its enemy copy, but not longer uids such as
    // test_soldier_000508.
    const bool campaign_kind = uid.find("test_soldier_") != String::npos && !uid.ends_with("test_soldier_0008");
    EXPECT_EQ(row_price > 0, campaign_kind) << uid;
  }
}
