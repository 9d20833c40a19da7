/*
 * Checks the economy of locations, first as a plain function from one set of values to the next,
 * then as nodes in a running world. There a day timer triggers the pass, a village's trade timer
 * may send a team of villagers, and merchants settle in a city and back home. The sandbox flag has
 * to be set before the world is built, or the places stay without their values. Teams that leave
 * are caught through the world's army_created signal while a callback runs.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/scene/timer.h"
#include "game/world/economic_system.h"
#include "game/world/location.h"
#include "game/world/location_scripts.h"
#include "game/world/village.h"
#include "world_fixture.h"

namespace sandtable {
namespace {

using test_support::kInfantry;

class WorldEconomyTest : public test_support::WorldTest {
 protected:
  // A sandbox game's world: its locations run their economy.
  WorldScene& start_sandbox_world(bool play = true) {
    // The flag has to stand before the scene is built. Without it City0001 keeps a bp_population
    // of 0 and its economy timer stays stopped, as ScriptsTakeTheirValuesOnlyInASandboxGame shows.
    common().is_big_world_operation = true;
    return start_world(false, play);
  }

  Location& location(const char* name) const {
    Location* node = world_->get_location_node(name);
    EXPECT_NE(node, nullptr) << name;
    return *node;
  }

  // The cast to a reference throws std::bad_cast when the named location is not a Village, which
  // ends the test at once.
  Village& village(const char* name) const { return dynamic_cast<Village&>(location(name)); }

  // The trade teams a village sends while `body` runs.
  std::vector<WSTeamUnitArmy*> armies_made(const std::function<void()>& body) {
    std::vector<WSTeamUnitArmy*> made;
    const auto id = world_->army_created.connect([&made](WSTeamUnitArmy* army) { made.push_back(army); });
    body();
    // The handler writes to the local vector by reference, so it must be gone before this method
    // returns; a later army would otherwise be pushed into a dead object.
    world_->army_created.disconnect(id);
    return made;
  }
};

TEST(EconomyPassTest, WorkedSequences) {
  struct Case {
    const char* name;
    EconomyValues start;
    std::vector<EconomyValues> passes;
  };
  // The first value is the population and the fifth the happiness. Population grows by 0.5 %
  // truncated: 1000 gains 5, 5000 gains 25. The happiness column fits 10 × (c / P − 1), truncated,
  // with c the new third value and P the old population: 1300 / 1000 gives +3 and 100 becomes 103;
  // in the third pass 1532 / 1010 gives +5 and 107 becomes 112.
  const Case cases[] = {
      {"Village0001",
       {1000, 1000, 1000, 1200, 100, 0.2},
       {{1005, 1001, 1300, 1360, 103, 0.2},
        {1010, 1002, 1453, 1520, 107, 0.2},
        {1015, 1003, 1532, 1681, 112, 0.2},
        {1020, 1004, 1574, 1842, 117, 0.2},
        {1025, 1005, 1597, 2004, 122, 0.2}}},
      {"City0001",
       {5000, 5000, 5000, 2000, 1000, 0.2},
       {{5025, 5050, 6500, 2800, 1003, 0.2}, {5050, 5100, 7280, 3606, 1007, 0.2}}},
  };
  for (const Case& c : cases) {
    EconomyValues values = c.start;
    for (size_t pass = 0; pass < c.passes.size(); ++pass) {
      // Each pass starts from the result of the one before, so what was truncated in one pass also
      // shapes the next, and a wrong rounding grows along the row.
      values = next_economy_pass(values);
      EXPECT_EQ(values, c.passes[pass]) << c.name << " pass " << pass + 1;
    }
  }
}

TEST(EconomyPassTest, HappinessFloorAndLeastGrowth) {
  struct Case {
    const char* what;
    EconomyValues start;
    int64_t population, happiness;
  };
  const Case cases[] = {
      // c = 0.5 × P: a change of −5 from 2 stops at 0.
      {"happiness stops at 0", {1000, 0, 0, 0, 2, 0.0}, 1005, 0},
      // 0.5 % of 100 truncates to 0, which becomes 1.
      {"a gain of 0 becomes 1", {100, 0, 0, 0, 0, 0.0}, 101, 0},
      // From 10000 on the growth doubles; c = 2 × P adds 10.
      {"doubled from 10000", {1000, 1000, 2000, 0, 10000, 0.0}, 1010, 10010},
      // A population of 0 leaves happiness alone and still grows by 1.
      {"an empty place", {0, 0, 0, 0, 7, 0.1}, 1, 7},
  };
  for (const Case& c : cases) {
    const EconomyValues next = next_economy_pass(c.start);
    EXPECT_EQ(next.population, c.population) << c.what;
    EXPECT_EQ(next.happiness_index, c.happiness) << c.what;
  }
}

TEST_F(WorldEconomyTest, ScriptsTakeTheirValuesOnlyInASandboxGame) {
  start_world(false, false);
  // These three places leave even their name empty outside a sandbox game, while the four in the
  // next loop already carry theirs.
  for (const char* name : {"City0001", "Village0001", "Village0004"}) {
    const Location& place = location(name);
    EXPECT_EQ(place.bp_population, 0) << name;
    EXPECT_EQ(place.location_name, "") << name;
    EXPECT_TRUE(place.get_economic_system()->get_timer()->is_stopped()) << name;
  }
  for (const auto& [node, name] : {std::pair{"Castle0001", "castle_0001"}, std::pair{"Wharf0001", "wharf_0001"},
                                   std::pair{"Village0002", "village_0002"}, std::pair{"Village0003", "village_0003"}}) {
    EXPECT_EQ(location(node).location_name, name);
    EXPECT_EQ(location(node).get_light_energy(), 0.0) << node << " starts dark";
    EXPECT_GT(location(node).light_engry_max, 0.0) << node;
  }

  // The old world goes before the flag changes, so no location of the first world lives on under
  // the sandbox setting. world_ points at a destroyed scene until start_sandbox_world sets it
  // again.
  tree_.reset();
  start_sandbox_world();
  EXPECT_EQ(location("City0001").get_economy_values(), (EconomyValues{5000, 5000, 5000, 2000, 1000, 0.2}));
  EXPECT_EQ(village("Village0004").location_name, "Village0004");
  EXPECT_EQ(village("Village0004").trade_location_name, "City0001");
  EXPECT_FALSE(location("Village0001").get_economic_system()->get_timer()->is_stopped());
}

TEST_F(WorldEconomyTest, WorldPauseKeepsTheRemainingDay) {
  start_sandbox_world();
  const engine::Timer& day = *location("Village0001").get_economic_system()->get_timer();
  const engine::Timer& trade = *village("Village0001").get_trade_timer();
  step(3.0);
  EXPECT_DOUBLE_EQ(day.get_time_left(), 10.0) << "paused from the game's start";
  world_->button_control_biology_stop(false);
  step(3.0);
  const double left = day.get_time_left();
  EXPECT_NEAR(left, 7.0, 0.05);
  world_->button_control_biology_stop(true);
  step(5.0);
  EXPECT_DOUBLE_EQ(day.get_time_left(), left);
  world_->button_control_biology_stop(false);
  // 3.0 s and 7.1 s of running time make 10.1 s, which crosses the ten-second day once: 1000 + 5 =
  // 1005. The 5 s in between don't count, and the extra 0.1 s absorbs the rounding of frames.
  step(7.1);
  EXPECT_EQ(location("Village0001").bp_population, 1005) << "one pass after 10 s of running time";
  EXPECT_FALSE(trade.is_stopped()) << "a trade attempt is scheduled after the pass";
  EXPECT_LE(trade.get_time_left(), 10.0);
  const double wait = trade.get_time_left();
  world_->button_control_biology_stop(true);
  // Twelve seconds is longer than the longest wait of 10 s, so the trade timer would have fired in
  // this time if the pause did not hold it.
  const auto made = armies_made([this] { step(12.0); });
  EXPECT_TRUE(made.empty()) << "nobody leaves during the world pause";
  EXPECT_DOUBLE_EQ(trade.get_time_left(), wait);
}

TEST_F(WorldEconomyTest, MerchantSettlements) {
  start_sandbox_world();
  Location& city = location("City0001");
  WSTeamUnitArmy* team = add_army(soldiers(kInfantry, 4), {3000, 2000}, WSTeamUnitConstant::ARMY_IDENTITY_ENUM::VAGRANT);
  team->set_extra_resources(800);
  team->set_available_resources(120);
  // The team's 800 extra turn into 960 available, 1.2 times as much, and 120 + 960 = 1080. The
  // city books only 266, which is 800 / 3 truncated, and moves that same amount from available to
  // extra.
  city.merchant_trade(*team);
  EXPECT_EQ(team->get_extra_resources().as_int(), 0);
  EXPECT_EQ(team->get_available_resources().as_int(), 1080);
  EXPECT_EQ(city.bp_extra_resources, 2000 + 266);
  EXPECT_EQ(city.bp_available_resources, 5000 - 266);

  team->team_data[1].as_dictionary()["living_status"] = UnitConstant::LIVING_STATUS_ENUM::DEATH;
  // One of the four is dead now and the team's figures are refreshed, so a count of the living
  // would give 3. The village still takes back 4. Its extra stays at 1200 because the team's own
  // extra was emptied in the city.
  team->update_team_info();
  Village& home = village("Village0001");
  home.merchant_go_home(*team);
  EXPECT_EQ(home.bp_available_resources, 1000 + 1080);
  EXPECT_EQ(home.bp_extra_resources, 1200);
  EXPECT_EQ(home.bp_population, 1000 + 4) << "the fallen count too";
}

TEST_F(WorldEconomyTest, TradeAttemptThresholds) {
  start_sandbox_world();
  Village& home = village("Village0001");
  struct Case {
    int64_t population, extra;
    bool leaves;
  };
  // Both limits have to be met: a population of at least 80 and an extra of at least 1000. The two
  // refusing rows miss one limit by 1 and meet the other with plenty to spare; the last row stands
  // exactly on both.
  for (const Case& c : {Case{79, 5000, false}, Case{5000, 999, false}, Case{80, 1000, true}}) {
    home.bp_population = c.population;
    home.bp_extra_resources = c.extra;
    const auto made = armies_made([&home] { home._on_VillagerTradeTimer_timeout(); });
    ASSERT_EQ(made.size(), c.leaves ? 1u : 0u) << "P " << c.population << " E " << c.extra;
    if (!c.leaves) {
      EXPECT_EQ(home.bp_population, c.population);
      continue;
    }
    const WSTeamUnitArmy& team = *made[0];
    const int64_t n = team.team_data.size();
    EXPECT_GE(n, 5);
    EXPECT_LE(n, 20);
    // The villagers and the surplus they carry are taken out of the village as the team leaves.
    // Each villager has 6 available resources along, so a team of 5 carries 30 and one of 20
    // carries 120.
    EXPECT_EQ(home.bp_population, 80 - n);
    EXPECT_EQ(home.bp_extra_resources, 1000 - team.get_extra_resources().as_int());
    EXPECT_EQ(team.get_available_resources().as_int(), 6 * n);
  }
}

TEST_F(WorldEconomyTest, TradeTeamRecord) {
  start_sandbox_world();
  Village& home = village("Village0004");
  const engine::Dictionary record = home.build_trade_army_json(5, 30, 250);
  for (const char* key : {"position_x", "position_y", "team_id", "army_power", "army_identity", "origin_place",
                          "target_place", "team_data", "available_resources", "extra_resources"}) {
    EXPECT_TRUE(record.has(key)) << key;
  }
  for (const char* key : {"money", "goods_list", "need_load"}) EXPECT_FALSE(record.has(key)) << key;
  EXPECT_EQ(record.get("position_x").as_float(), home.get_reached_position().x);
  EXPECT_EQ(record.get("position_y").as_float(), home.get_reached_position().y);
  EXPECT_EQ(record.get("origin_place"), engine::Variant("Village0004"));
  EXPECT_EQ(record.get("target_place"), engine::Variant("City0001"));
  EXPECT_EQ(record.get("army_identity").as_int(), WSTeamUnitConstant::ARMY_IDENTITY_ENUM::VILLAGER);
  EXPECT_EQ(record.get("army_power").as_int(), WSTeamUnitConstant::ARMY_POWER_ENUM::COUNTRY);
  // rfind with position 0 can match only at the start, so this is a test for the prefix.
  EXPECT_EQ(record.get("team_id").as_string().rfind("team_", 0), 0u);
  const engine::Array units = record.get("team_data").as_array();
  ASSERT_EQ(units.size(), 5);
  const std::set<std::string> kinds{"regular_soldier_0001", "regular_soldier_0002", "regular_soldier_0004",
                                    "regular_soldier_0005"};
  for (int64_t i = 0; i < units.size(); ++i) {
    const engine::Dictionary unit = units[i].as_dictionary();
    // The first unit leads and no other does; a unit without the key counts as not leading.
    EXPECT_EQ(unit.get("is_leader", false).as_bool(), i == 0);
    EXPECT_EQ(unit.get("hp").as_int(), -1);
    EXPECT_TRUE(kinds.contains(unit.get("soldier_uid").as_string()));
  }
}

TEST_F(WorldEconomyTest, CarriedSurplusBounds) {
  start_sandbox_world();
  Village& home = village("Village0001");
  std::map<int64_t, std::pair<int64_t, int64_t>> spread;  // villagers → (least, most) surplus
  for (int attempt = 0; attempt < 250; ++attempt) {
    // Both stocks are refilled before each attempt. A team takes at least 201 of the 1000 extra,
    // so the next attempt would otherwise fall below the limit of 1000 and send nobody.
    home.bp_population = 1000;
    home.bp_extra_resources = 1000;
    for (WSTeamUnitArmy* team : armies_made([&home] { home._on_VillagerTradeTimer_timeout(); })) {
      const int64_t carried = team->get_extra_resources().as_int();
      // A team size met for the first time starts with this load as both its least and its
      // greatest; a known size keeps its entry, and the next line widens it.
      auto [it, fresh] = spread.try_emplace(team->team_data.size(), carried, carried);
      it->second = {std::min(it->second.first, carried), std::max(it->second.second, carried)};
      team->queue_free();
    }
    // A frame of zero length lets the teams queued for removal go without moving the timers.
    tree_->advance_frame(0.0);
  }
  for (const auto& [villagers, range] : spread) {
    // The least load is 201 and the greatest grows by 30 per villager: 350 for five, 800 for
    // twenty. The sizes 5 and 20 must both have turned up, which is why there are as many as 250
    // attempts.
    EXPECT_GE(range.first, 201) << villagers;
    EXPECT_LE(range.second, 200 + 30 * villagers) << villagers;
  }
  ASSERT_TRUE(spread.contains(5));
  ASSERT_TRUE(spread.contains(20));
  EXPECT_GT(spread[20].second, 350) << "twenty villagers may carry more than five";
}

}  // namespace
}  // namespace sandtable
