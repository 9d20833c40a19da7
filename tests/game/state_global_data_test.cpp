/*
 * Exercises the common, player, army and location singletons: tests change their public containers
 * or call their methods and read the result back. Much of it turns on engine::Dictionary and
 * engine::Array being shared handles, where a copied handle still refers to the same contents. By
 * writing through one handle and reading through another, the tests tell a replaced container from
 * an emptied one and a deep copy from a shared record. StateTest resets the singletons around each
 * test, so none depends on another.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/scene/node.h"
#include "game/state/global_army_data_utils.h"
#include "game/state/global_data_utils.h"
#include "game/state/ws_team_node.h"
#include "state_fixture.h"

using namespace sandtable;
using sandtable::test_support::StateTest;

namespace {

constexpr int64_t kHero = UnitConstant::UNIT_TYPE_ENUM::HERO;
constexpr int64_t kSoldier = UnitConstant::UNIT_TYPE_ENUM::SOLDIER;

// Smallest team that answers true to get_is_player, enough to be registered as the player's node.
// It derives from engine::Node because the registration has to notice when the node is destroyed.
class PlayerTeam : public engine::Node, public WSTeamNode {
 public:
  explicit PlayerTeam(engine::String id) : id_(std::move(id)) {}
  const engine::String& get_team_id() const override { return id_; }
  bool get_is_player() const override { return true; }
  engine::Variant get_data_json() const override { return {}; }
  engine::String get_team_name() const override { return "player"; }
  bool is_hostile_to(const WSTeamNode&) const override { return false; }

 private:
  engine::String id_;
};

}  // namespace

class CommonStateTest : public StateTest {};

TEST_F(CommonStateTest, WorldPauseAnnouncesOnlyChanges) {
  std::vector<bool> heard;
  common().biology_stop_update_sign.connect([&heard](bool stop) { heard.push_back(stop); });
  common().set_is_biology_stop(true);
  // Repeats the current value, so no signal goes out: three calls leave two entries in heard.
  common().set_is_biology_stop(true);
  common().set_is_biology_stop(false);
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  EXPECT_FALSE(common().is_biology_stop());
}

TEST_F(CommonStateTest, StartValues) {
  EXPECT_EQ(common().current_game_mode, CommonConstants::GAME_MODE_ENUM::CAMPAIGN_MODE);
  EXPECT_EQ(common().current_scene_type, CommonConstants::SCENE_TYPE_ENUM::BIG_MAP);
  EXPECT_EQ(common().get_nav_node(), nullptr);
  EXPECT_EQ(player().day_and_night_color, (engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
  // An empty optional stands for having no battle type, so no enumerator has to be reserved for
  // it.
  EXPECT_FALSE(player().current_battle_type.has_value());
}

class PlayerStateTest : public StateTest {};

TEST_F(PlayerStateTest, FirstHeroOfAnEmptyPartyLeads) {
  // The team is still empty here, so hero_a becomes leader; hero_b arrives when two entries exist
  // and does not.
  player().add_hero_to_team("hero_a");
  player().team_data.append(engine::Dictionary{{"unit_type", kSoldier}, {"soldier_uid", "wild_soldier_0001"}});
  player().add_hero_to_team("hero_b");
  // Bait for the count: a hero in the idle list and, next, an entry without unit_type. Neither may
  // be counted, so the result stays 2, for hero_a and hero_b.
  player().idle_team_data.append(engine::Dictionary{{"unit_type", kHero}, {"hero_uid", "hero_c"}});
  player().team_data.append(engine::Dictionary{{"soldier_uid", "no_type"}});

  const engine::Dictionary first = player().team_data[0].as_dictionary();
  EXPECT_EQ(first, (engine::Dictionary{{"hero_uid", "hero_a"}, {"unit_type", kHero}, {"is_leader", true}}));
  EXPECT_FALSE(player().team_data[2].as_dictionary().get("is_leader").as_bool());
  EXPECT_EQ(player().get_my_hero_count(), 2);
}

TEST_F(PlayerStateTest, MoneyNeverGoesBelowZero) {
  // Without a money key the balance reads as 0, so a price of 0 is affordable and a price of 1 is
  // not.
  EXPECT_EQ(player().get_money(), 0);
  EXPECT_TRUE(player().money_enough(0));
  EXPECT_FALSE(player().money_enough(1));
  EXPECT_FALSE(player().update_money(-1));
  // A refused change may not even create the key, whereas the accepted change of 0 below does
  // store a 0.
  EXPECT_FALSE(player().player_data.has("money"));

  EXPECT_TRUE(player().update_money(0));
  EXPECT_EQ(player().player_data.get("money"), engine::Variant(0));

  player().player_data["money"] = 500;
  EXPECT_TRUE(player().money_enough(500));
  // 500 - 501 would be -1, so the change is refused whole and 500 remains; -500 lands exactly on 0
  // and is allowed.
  EXPECT_FALSE(player().update_money(-501));
  EXPECT_EQ(player().get_money(), 500);
  EXPECT_TRUE(player().update_money(-500));
  EXPECT_EQ(player().get_money(), 0);
  EXPECT_TRUE(player().update_money(120));
  EXPECT_EQ(player().get_money(), 120);
}

TEST_F(PlayerStateTest, MoneyThatWouldOverflowIsRefused) {
  player().player_data["money"] = INT64_MAX;
  // INT64_MAX + 1 is signed overflow, which C++ leaves undefined; the update reports false and the
  // balance stays as it was.
  EXPECT_FALSE(player().update_money(1));
  EXPECT_EQ(player().get_money(), INT64_MAX);
}

TEST_F(PlayerStateTest, ClearPutsNewContainersAndKeepsTheRecordedDayAndNight) {
  // A second handle on the player's team list, so the append below goes into the team itself. It
  // still holds one entry after clear_data, which shows that the clear installs a new array and
  // leaves other holders of the old one undisturbed.
  engine::Array old_team = player().team_data;
  old_team.append(engine::Dictionary{{"unit_type", kHero}, {"hero_uid", "hero_a"}});
  player().player_data["money"] = 10;
  player().castle_data["castle_0001"] = engine::Dictionary();
  player().day_and_night_color = engine::Color(0.2f, 0.2f, 0.5f, 1.0f);
  player().day_and_night_type = WSConstant::DAY_AND_NIGHT_TYPE_ENUM::NIGHT;
  player().current_battle_type = BattleConstants::BATTLE_TYPE_ENUM::LAND_BATTLE;

  player().clear_data();
  EXPECT_TRUE(player().team_data.is_empty());
  EXPECT_EQ(old_team.size(), 1);
  EXPECT_TRUE(player().player_data.is_empty());
  EXPECT_TRUE(player().castle_data.is_empty());
  EXPECT_FALSE(player().current_battle_type.has_value());
  // Colour and type of day and night outlive clear_data; the white checked in StartValues is what
  // a full reset gives.
  EXPECT_EQ(player().day_and_night_color, engine::Color(0.2f, 0.2f, 0.5f, 1.0f));
  EXPECT_EQ(player().day_and_night_type, WSConstant::DAY_AND_NIGHT_TYPE_ENUM::NIGHT);
}

class ArmyStateTest : public StateTest {
 protected:
  // Stores the dictionary it is handed without copying it, so if the roster row itself were passed
  // on, the same_as check below would notice.
  static void add_hero_data(const engine::Dictionary& hero) {
    GlobalArmyData::instance().hero_data_dic[hero.get("hero_uid")] = hero;
  }
};

TEST_F(ArmyStateTest, RosterComesBackPristineAfterEveryClear) {
  const engine::Dictionary row{
      {"hero_uid", "hero_roster_1"}, {"other_level", 1}, {"weapon1", engine::Dictionary{{"uid", "oh_axe_0002"}}}};
  army().set_hero_roster(engine::Array{row}, add_hero_data);
  army().soldier_dic["wild_soldier_0001"] = engine::Dictionary{{"star", 1}};

  engine::Dictionary registered = army().hero_data_dic.get("hero_roster_1").as_dictionary();
  // The registered hero has to be a different dictionary from the roster row, or the writes below
  // would alter the roster too.
  ASSERT_FALSE(registered.same_as(row));
  registered["other_level"] = 9;
  // Goes one level deeper: a shallow copy would still share weapon1, and the changed uid would
  // then appear in row and in the hero rebuilt after the clear.
  registered["weapon1"].as_dictionary()["uid"] = "th_bow_0001";
  army().army_data["team_x"] = engine::Dictionary();

  army().clear_data();
  EXPECT_TRUE(army().army_data.is_empty());
  // clear_data empties army_data and rebuilds the heroes from the roster, but the soldiers stay.
  EXPECT_TRUE(army().soldier_dic.has("wild_soldier_0001"));
  const engine::Dictionary again = army().hero_data_dic.get("hero_roster_1").as_dictionary();
  EXPECT_EQ(again.get("other_level").as_int(), 1);
  EXPECT_EQ(again.get("weapon1").as_dictionary().get("uid").as_string(), "oh_axe_0002");
  EXPECT_EQ(row.get("other_level").as_int(), 1);
  EXPECT_EQ(row.get("weapon1").as_dictionary().get("uid").as_string(), "oh_axe_0002");
  EXPECT_EQ(army().hero_data_dic.size(), 1);
}

// The state layer enters heroes only through the registrar that start-up gives with the
// roster (the hero registry's add_hero_data); without one nothing is stored.
TEST_F(ArmyStateTest, HeroesAreSavedThroughTheRegistrarGivenWithTheRoster) {
  engine::Array seen;
  // Notes each record before storing it; the same_as checks then show that save_hero_data passes
  // on the caller's own dictionaries, in list order.
  army().set_hero_roster(engine::Array(), [&seen](const engine::Dictionary& hero) {
    seen.append(hero);
    add_hero_data(hero);
  });
  const engine::Dictionary first{{"hero_uid", "hero_a"}, {"other_level", 3}};
  const engine::Dictionary second{{"hero_uid", "hero_b"}, {"other_level", 4}};
  GlobalDataUtils::save_hero_data(engine::Array{first, second});

  ASSERT_EQ(seen.size(), 2);
  EXPECT_TRUE(seen[0].as_dictionary().same_as(first));
  EXPECT_TRUE(seen[1].as_dictionary().same_as(second));
  EXPECT_TRUE(army().hero_data_dic.get("hero_b").as_dictionary().same_as(second));

  // reset forgets the registrar along with the heroes, so the same save now has no effect on
  // hero_data_dic.
  army().reset();
  GlobalDataUtils::save_hero_data(engine::Array{first});
  EXPECT_TRUE(army().hero_data_dic.is_empty());
}

TEST_F(ArmyStateTest, ClearWithoutRosterEmptiesTheHeroes) {
  army().hero_data_dic["hero_x"] = engine::Dictionary{{"hero_uid", "hero_x"}};
  army().enemy_skin_soldier_uid_mapping_dic["test_soldier_0001"] = "enemy_test_soldier_0001";
  // No roster was set since the fixture's reset, so nothing is put back after the heroes are
  // dropped. The skin mapping is outside what clear_data empties.
  army().clear_data();
  EXPECT_TRUE(army().hero_data_dic.is_empty());
  EXPECT_EQ(army().enemy_skin_soldier_uid_mapping_dic.size(), 1);
}

TEST_F(ArmyStateTest, SyncHeroJsonTakesLiveRecordsAndNeverWritesNull) {
  const engine::Dictionary live{{"hero_uid", "cm_hero_1"}, {"other_level", 4}};
  army().hero_data_dic["cm_hero_1"] = live;
  const engine::Dictionary missing{{"hero_uid", "cm_hero_gone"}, {"other_level", 2}};
  // The first entry is an outdated level 1 version of a registered hero, the second has no live
  // record. Syncing swaps the first for the live dictionary itself, at level 4, and leaves the
  // second in place instead of overwriting it with null.
  engine::Array list{engine::Dictionary{{"hero_uid", "cm_hero_1"}, {"other_level", 1}}, missing};

  army().sync_hero_json(list);
  ASSERT_EQ(list.size(), 2);
  EXPECT_TRUE(list[0].as_dictionary().same_as(live));
  EXPECT_TRUE(list[1].as_dictionary().same_as(missing));
}

TEST_F(ArmyStateTest, MyTeamIdIsEmptyWithoutAPlayerNode) {
  EXPECT_EQ(army().get_my_ws_team_node(), nullptr);
  EXPECT_EQ(army().get_my_team_id(), "");
  {
    // The inner block exists to destroy the node at its closing brace. Afterwards the id must read
    // as empty again, although nothing here unregistered the team.
    PlayerTeam team("team_player");
    GlobalArmyDataUtils::set_my_ws_team_node(&team);
    EXPECT_EQ(army().get_my_ws_team_node(), &team);
    EXPECT_EQ(army().get_my_team_id(), "team_player");
  }
  EXPECT_EQ(army().get_my_team_id(), "");
}

class LocationStateTest : public StateTest {};

TEST_F(LocationStateTest, ClearRestoresTheStartingAnnexes) {
  GlobalLocationData& locations = GlobalLocationData::instance();
  const engine::Dictionary village = locations.all_location_data_json.get("village_0002").as_dictionary();
  EXPECT_EQ(village.get("location_name").as_string(), "village_0002");
  const engine::Dictionary slots = village.get("build_annex_info_json").as_dictionary();
  // The slot keys are integers, not strings, and the comparison also fixes their order.
  EXPECT_EQ(slots.keys(), (engine::Array{0, 1, 2}));
  EXPECT_EQ(slots.get(2), (engine::Dictionary{{"position_index", 2}, {"position_x", -44}, {"position_y", 20}}));
  const engine::Dictionary buildable = village.get("active_build_json").as_dictionary();
  EXPECT_EQ(buildable.get(0), (engine::Dictionary{{"active_count", 2}, {"build_type", 0}}));
  EXPECT_EQ(buildable.get(1), (engine::Dictionary{{"active_count", 2}, {"build_type", 1}}));

  // These writes pass through shared handles into the singleton's own data, two levels down.
  // clear_data therefore has to supply fresh nested dictionaries; putting the same ones back would
  // keep build_status and the lowered count.
  slots.get(0).as_dictionary()["build_status"] = 2;
  buildable.get(0).as_dictionary()["active_count"] = 1;
  locations.clear_data();
  // Looked up again because the handles taken before the clear say nothing about the new contents.
  const engine::Dictionary fresh = locations.all_location_data_json.get("village_0002").as_dictionary();
  EXPECT_FALSE(fresh.get("build_annex_info_json").as_dictionary().get(0).as_dictionary().has("build_status"));
  EXPECT_EQ(fresh.get("active_build_json").as_dictionary().get(0).as_dictionary().get("active_count").as_int(), 2);
}
