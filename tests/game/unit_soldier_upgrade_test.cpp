/*
 * Checks the upgrade rules of SoldierUnits in the order a player meets them: the experience a star
 * costs, the kinds a soldier can turn into, which records in a team may upgrade, and the upgrade
 * itself. Records are plain dictionaries made by experienced(), and soldier_upgrade changes them
 * in place, so the later tests read the record again after the call. The refusal test relies on
 * the same in-place behaviour and compares each record with a deep copy taken beforehand.
 */
#include <gtest/gtest.h>

#include "game/unit/soldier_units.h"
#include "game/unit/soldier_value_constants.h"
#include "unit_fixture.h"

using namespace sandtable;
using engine::Array;
using engine::Dictionary;
using engine::Variant;
using test_support::kCompanionUid;
using test_support::UnitTest;

namespace {

// The default hp of -1 marks a soldier at full strength; the upgrade passes that mark on instead
// of turning it into a number. The experience goes into other_base_exps, the field an upgrade
// draws from.
Dictionary experienced(const char* soldier_uid, int64_t exps, Variant hp = -1) {
  return Dictionary{{"hp", hp},
                    {"shortcut_num", 1},
                    {"team_num", 1},
                    {"unit_type", test_support::kSoldier},
                    {"soldier_uid", soldier_uid},
                    {"other_base_exps", exps}};
}

}  // namespace

// Needs no fixture, since the costs are asked for by star alone. Stars outside 1 to 7 give an
// empty optional, not a cost of zero.
TEST(SoldierUpgradeNeeds, ExperiencePerStar) {
  const int64_t needs[] = {1000, 2000, 4000, 8000, 15000, 25000, 50000};
  for (int64_t star = 1; star <= 7; ++star) EXPECT_EQ(SoldierUnits::get_upgrade_need_exp(star), needs[star - 1]);
  EXPECT_FALSE(SoldierUnits::get_upgrade_need_exp(0).has_value());
  EXPECT_FALSE(SoldierUnits::get_upgrade_need_exp(8).has_value());
}

class SoldierUpgradeTest : public UnitTest {};

TEST_F(SoldierUpgradeTest, UpgradeListsOfTheTrees) {
  EXPECT_EQ(SoldierUnits::get_upgrade_list("wild_soldier_0003"), (Array{"wild_soldier_0002", "wild_soldier_0004"}));
  EXPECT_EQ(SoldierUnits::get_upgrade_list("regular_soldier_0001"),
            (Array{"regular_soldier_0002", "regular_soldier_0006"}));
  // A known kind without upgrades and an unknown kind both give an empty list, so the list alone
  // does not tell them apart.
  EXPECT_TRUE(SoldierUnits::get_upgrade_list("test_soldier_0001").is_empty());
  EXPECT_TRUE(SoldierUnits::get_upgrade_list("soldier_gone").is_empty());
}

TEST_F(SoldierUpgradeTest, OnlyKindsWithUpgradesAndEnoughExperiencePass) {
  // The limit is inclusive: 999 fails and 1000 passes. The cost depends on the kind, as
  // regular_soldier_0006 needs 2000.
  EXPECT_FALSE(SoldierUnits::get_is_allow_upgrade_by_json(experienced("regular_soldier_0001", 999)));
  EXPECT_TRUE(SoldierUnits::get_is_allow_upgrade_by_json(experienced("regular_soldier_0001", 1000)));
  EXPECT_FALSE(SoldierUnits::get_is_allow_upgrade_by_json(experienced("regular_soldier_0006", 1999)));
  EXPECT_TRUE(SoldierUnits::get_is_allow_upgrade_by_json(experienced("regular_soldier_0006", 2000)));
  EXPECT_FALSE(SoldierUnits::get_is_allow_upgrade_by_json(experienced("test_soldier_0001", 999999)));
  EXPECT_FALSE(SoldierUnits::get_is_allow_upgrade_by_json(experienced("regular_soldier_0002", 999999)));

  // A hero item in the team is passed over and does not count as an upgradable unit.
  const Array campaign_team{experienced("test_soldier_0001", 999999), hero_item(kCompanionUid)};
  EXPECT_FALSE(SoldierUnits::get_is_has_upgrade_unit(campaign_team));
  EXPECT_FALSE(SoldierUnits::get_is_has_upgrade_unit(Array()));
  EXPECT_TRUE(SoldierUnits::get_is_has_upgrade_unit(Array{experienced("wild_soldier_0001", 1000)}));
  // Many alike, then the one that may: the alike ones do not hide it.
  Array crowd;
  for (int i = 0; i < 50; ++i) crowd.append(experienced("regular_soldier_0001", 999));
  EXPECT_FALSE(SoldierUnits::get_is_has_upgrade_unit(crowd));
  crowd.append(experienced("regular_soldier_0001", 1000));
  EXPECT_TRUE(SoldierUnits::get_is_has_upgrade_unit(crowd));
}

TEST_F(SoldierUpgradeTest, TeamIndicesOfUpgradableSoldiersInOrder) {
  Array kind;
  // The result holds each record's own team_index, not its place in the array: the records at
  // places 0 and 2 give 4 and 9. The middle one, with 10 experience, drops out.
  for (const auto& [team_index, exps] : {std::pair{4, 1200}, {7, 10}, {9, 1000}}) {
    Dictionary record = experienced("regular_soldier_0001", exps);
    record["team_index"] = team_index;
    kind.append(record);
  }
  EXPECT_EQ(SoldierUnits::get_allow_upgrade_team_data_index_list(kind), (Array{4, 9}));
  EXPECT_EQ(SoldierUnits::get_allow_upgrade_soldier_count(kind), 2);
}

TEST_F(SoldierUpgradeTest, HitPointsAreCarriedInProportion) {
  struct Case {
    const char* from;
    const char* to;
    Variant hp;
    int64_t exps;
    Variant hp_after;
    int64_t exps_after;
  };
  // Half of 760 hit points becomes half of 1040, so 380 turns into 520, and 1200 experience less
  // the cost of 1000 leaves 200. Both -1 and 0 pass through unscaled.
  const Case cases[] = {
      {"regular_soldier_0001", "regular_soldier_0006", 380, 1200, 520, 200},
      {"regular_soldier_0001", "regular_soldier_0006", -1, 1200, -1, 200},
      // 500 × 1320 / 1040 = 634.6…, cut.
      {"regular_soldier_0006", "regular_soldier_0003", 500, 2500, 634, 500},
      {"wild_soldier_0003", "wild_soldier_0004", 0, 2000, 0, 0},
  };
  for (const Case& c : cases) {
    Dictionary record = experienced(c.from, c.exps, c.hp);
    // Fields the upgrade has no business with, such as the look and the place in the team, must
    // come through unchanged.
    record["hair"] = Dictionary{{"uid", "hair_0003"}};
    record["team_index"] = 2;
    ASSERT_TRUE(SoldierUnits::soldier_upgrade(record, c.to)) << c.from;
    EXPECT_EQ(record["soldier_uid"], Variant(c.to));
    EXPECT_EQ(record["hp"], c.hp_after) << c.from;
    EXPECT_EQ(record["other_base_exps"], Variant(c.exps_after)) << c.from;
    EXPECT_EQ(record["hair"], (Dictionary{{"uid", "hair_0003"}}));
    EXPECT_EQ(record["team_index"], Variant(2));
  }
}

TEST_F(SoldierUpgradeTest, UpgradeRefusesWhatItMayNotDo) {
  // In turn: one point short, a kind that is not a direct successor, a kind without upgrades, and
  // an unknown kind. The second has experience enough, but regular_soldier_0001 leads only to 0002
  // and 0006.
  const std::pair<Dictionary, const char*> refused[] = {
      {experienced("regular_soldier_0001", 999), "regular_soldier_0006"},
      {experienced("regular_soldier_0001", 5000), "regular_soldier_0003"},
      {experienced("test_soldier_0001", 5000), "test_soldier_0002"},
      {experienced("soldier_gone", 5000), "regular_soldier_0006"},
  };
  for (const auto& [record, target] : refused) {
    // A dictionary is a shared handle, so a plain copy would change along with the record and the
    // comparison below would prove nothing.
    const Dictionary before = record.duplicate(true);
    EXPECT_FALSE(SoldierUnits::soldier_upgrade(record, target)) << record["soldier_uid"].as_string();
    EXPECT_EQ(record, before);
  }
}
