/*
 * Checks the campaign's soldier table and the purchase that fills the enemy's side, without a
 * screen. The table keeps a count and a look per kind and turns them into one record per soldier.
 * The purchase first draws some kinds according to the budget, then buys among them until the rest
 * pays for none, storing them under their enemy uids. Tests of random results set the global
 * generator's seed first, so a failing seed can be repeated.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "engine/core/random.h"
#include "game/campaign/cm_soldier_purchase.h"
#include "game/campaign/cm_utils.h"
#include "game/campaign/soldier_kind_table.h"
#include "game/unit/soldier_value_constants.h"
#include "unit_fixture.h"

namespace sandtable {
namespace {

using engine::Array;
using engine::Dictionary;
using engine::String;
using engine::Variant;

class CampaignSoldierTest : public test_support::UnitTest {};

// Prices are asked for by the player's uid while the enemy's table uses the prefixed one, so the
// tests add or strip this to get from one to the other.
const std::string kEnemyPrefix = "enemy_";

TEST_F(CampaignSoldierTest, KindsKeepTheOrderTheyEnteredAndTheLookTheyEnteredWith) {
  SoldierKindTable table;
  table.add_soldier("test_soldier_0002", 2);
  table.add_soldier("test_soldier_0001", 1);
  const Dictionary skin = table.get_json().get("test_soldier_0002").as_dictionary().get("skin").as_dictionary();
  // A second purchase of a kind raises its count to 2 + 3 = 5. It neither moves the key to the end
  // nor draws a new look.
  table.add_soldier("test_soldier_0002", 3);

  EXPECT_EQ(table.get_json().keys(), (Array{"test_soldier_0002", "test_soldier_0001"}));
  EXPECT_EQ(table.get_count("test_soldier_0002"), 5);
  EXPECT_EQ(table.get_count("test_soldier_0003"), 0);
  const Dictionary entry = table.get_json().get("test_soldier_0002").as_dictionary();
  EXPECT_EQ(entry.get("soldier_uid"), Variant("test_soldier_0002"));
  // Tests for the same dictionary, not equal contents, so a look drawn again with the same values
  // would still fail.
  EXPECT_TRUE(entry.get("skin").as_dictionary().same_as(skin));
  EXPECT_EQ(skin.keys(), (Array{"unit_type", "soldier_uid", "hair", "body"}));
  EXPECT_EQ(skin.get("unit_type"), Variant(test_support::kSoldier));
  EXPECT_EQ(skin.get("soldier_uid"), Variant("test_soldier_0002"));
}

TEST_F(CampaignSoldierTest, UnitRecordsAreOnePerSoldierTheFirstOfAKindWearingItsLook) {
  SoldierKindTable table;
  table.add_soldier("test_soldier_0003", 3);
  // An entry with a count of 0 yields no record, so the total is 3 + 0 + 1 = 4.
  table.add_soldier("test_soldier_0001", 0);
  table.add_soldier("test_soldier_0007", 1);
  const Array records = table.to_unit_records();

  ASSERT_EQ(records.size(), 4);
  const char* kinds[] = {"test_soldier_0003", "test_soldier_0003", "test_soldier_0003", "test_soldier_0007"};
  const bool wears_look[] = {true, false, false, true};
  for (int64_t index = 0; index < records.size(); ++index) {
    SCOPED_TRACE(index);
    const Dictionary record = records[index].as_dictionary();
    Dictionary plain = soldier(kinds[index]);
    EXPECT_EQ(record.has("hair"), wears_look[index]);
    if (wears_look[index]) {
      const Dictionary skin = table.get_json().get(kinds[index]).as_dictionary().get("skin").as_dictionary();
      // The expected first record is the plain soldier with the look's keys laid over it,
      // overwriting those it already has.
      plain.merge(skin, true);
      // The record has its own copy of the hair, so a change to the unit does not reach back into
      // the table.
      EXPECT_FALSE(record.get("hair").as_dictionary().same_as(skin.get("hair").as_dictionary()));
    }
    EXPECT_EQ(record, plain);
  }
}

TEST_F(CampaignSoldierTest, EveryCampaignKindCostsSomethingAndHasAnEnemyVariant) {
  for (const engine::DictionaryEntry& kind : SoldierValueConstants::CM_SOLDIER_UID_DIC()) {
    const String uid = kind.key.as_string();
    SCOPED_TRACE(uid);
    const std::optional<int64_t> price = CMSoldierPurchase::get_soldier_price(uid);
    // Stops here when there is no price, because the next line reads the optional's value.
    ASSERT_TRUE(price.has_value());
    EXPECT_GT(*price, 0);
    const Variant variant = army().enemy_skin_soldier_uid_mapping_dic.get(uid);
    EXPECT_EQ(variant, Variant(kEnemyPrefix + uid));
    // Being named in the mapping is not enough: the variant needs a row of its own to become a
    // unit.
    EXPECT_TRUE(army().soldier_dic.has(variant));
  }
}

int64_t enemy_budget(int64_t level) { return CMUtils::get_cm_money(level).get("enemy_money").as_int(); }

// Counts a kind without a price as 0, which makes the checks that expect a price above the money
// left fail for it.
int64_t price_of(const String& soldier_uid) { return CMSoldierPurchase::get_soldier_price(soldier_uid).value_or(0); }

TEST_F(CampaignSoldierTest, TheEnemyDrawsKindsByItsBudget) {
  struct Case {
    int64_t level, least, most;
  };
  // The richer level shifts the range from 1 to 3 kinds up to 3 to 5.
  for (const Case& c : {Case{1, 1, 3}, Case{35, 3, 5}}) {
    SCOPED_TRACE(c.level);
    std::set<int64_t> draw_counts;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
      engine::global_random().set_seed(seed);
      const int64_t count = CMSoldierPurchase::draw_soldier_kinds(enemy_budget(c.level)).size();
      EXPECT_GE(count, c.least);
      EXPECT_LE(count, c.most);
      draw_counts.insert(count);
    }
    // Both ranges hold three whole numbers, so three different counts within the bounds mean that
    // each possible count turned up in the 60 seeds.
    EXPECT_EQ(draw_counts.size(), 3u);
  }
}

TEST_F(CampaignSoldierTest, ARandomPurchaseSpendsUntilNoDrawnKindIsAffordable) {
  for (const int64_t level : {1, 35}) {
    for (uint64_t seed = 1; seed <= 25; ++seed) {
      SCOPED_TRACE(testing::Message() << "level " << level << " seed " << seed);
      const int64_t budget = enemy_budget(level);
      engine::global_random().set_seed(seed);
      const Array drawn = CMSoldierPurchase::draw_soldier_kinds(budget);
      // The same seed is set again so that random_soldier draws the same kinds as the call above.
      // This relies on its drawing the kinds before it uses the generator for anything else.
      engine::global_random().set_seed(seed);
      const SoldierKindTable table = CMSoldierPurchase::random_soldier(budget);

      int64_t spent = 0;
      for (const engine::DictionaryEntry& kind : table.get_json()) {
        const String uid = kind.key.as_string();
        ASSERT_TRUE(uid.starts_with(kEnemyPrefix));
        const String player_kind = uid.substr(kEnemyPrefix.size());
        EXPECT_TRUE(drawn.has(player_kind));
        const Dictionary entry = kind.value.as_dictionary();
        EXPECT_EQ(entry.get("soldier_uid"), Variant(uid));
        EXPECT_EQ(entry.get("skin").as_dictionary().get("soldier_uid"), Variant(uid));
        EXPECT_GT(entry.get("count").as_int(), 0);
        spent += entry.get("count").as_int() * price_of(player_kind);
      }
      EXPECT_GE(table.get_json().size(), 1);
      // A drawn kind may end up without a soldier when the money runs out first, so the table can
      // be smaller than the draw but never larger.
      EXPECT_LE(table.get_json().size(), drawn.size());
      ASSERT_LE(spent, budget);
      // The money left must be below the price of each drawn kind, including those not bought.
      // With 1000 to spend and 950 spent, a drawn kind costing 50 would fail this.
      for (const Variant& kind : drawn) EXPECT_GT(price_of(kind.as_string()), budget - spent) << kind.as_string();
    }
  }
}

TEST_F(CampaignSoldierTest, KindsWithoutAPriceAreLeftOutOfTheDraw) {
  // Two ways a kind has no price: no values at all, or values that price it below 0 (the
  // price falls back to the fighting strength when the row names none).
  const auto without_values = [this](const Variant& uid) { army().soldier_dic.erase(uid); };
  // A copy: the registered rows are the catalogue's own.
  const auto priced_below_zero = [this](const Variant& uid) {
    Dictionary row = army().soldier_dic.get(uid).as_dictionary().duplicate(true);
    row["money_spend"] = 0;
    row["base_strength"] = -100000;
    army().soldier_dic[uid] = row;
  };
  for (const auto& take_price : {std::function<void(const Variant&)>(without_values),
                                 std::function<void(const Variant&)>(priced_below_zero)}) {
    // Restores the rows that the round before took away or changed; the check after it makes sure
    // that prices are back.
    CataloguePreparation::run();
    ASSERT_GT(CMSoldierPurchase::get_soldier_price("test_soldier_0002").value_or(0), 0);
    const Dictionary campaign_kinds = SoldierValueConstants::CM_SOLDIER_UID_DIC();
    for (const Variant& uid : campaign_kinds.keys()) {
      if (uid != Variant("test_soldier_0001")) take_price(uid);
    }
    // Covers both ways: a missing price reads as 0 through value_or, and a price below zero is
    // returned as it is.
    ASSERT_LE(CMSoldierPurchase::get_soldier_price("test_soldier_0002").value_or(0), 0);
    for (uint64_t seed = 1; seed <= 10; ++seed) {
      engine::global_random().set_seed(seed);
      const Array kinds = CMSoldierPurchase::random_soldier(enemy_budget(20)).get_json().keys();
      // An empty result is accepted too; what may not appear is a kind whose price was taken away.
      EXPECT_TRUE(kinds.is_empty() || kinds == Array{"enemy_test_soldier_0001"}) << Variant(kinds).to_string();
    }
    take_price("test_soldier_0001");
    // With no priced kind left, the purchase must still return, and with an empty table.
    EXPECT_TRUE(CMSoldierPurchase::random_soldier(enemy_budget(20)).get_json().is_empty());
  }
}

}  // namespace
}  // namespace sandtable
