/*
 * Checks what a new game puts into the shared registries and how the functions that load, clear
 * and change this data behave. The tests call GlobalDataUtils and then look at the registries
 * through player() and army(). Arrays and dictionaries are handles to shared contents: a plain
 * copy still reaches the same data, and a deep duplicate is needed to keep a state for comparison.
 * For the same reason same_as asks whether two handles share one container, while == compares what
 * they hold.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/render/node2d.h"
#include "game/state/castle_utils.h"
#include "game/state/global_data_utils.h"
#include "game/state/init_game_data.h"
#include "game/state/world_scene_node.h"
#include "unit_fixture.h"

namespace sandtable {
namespace {

using test_support::kCompanionUid;
using test_support::kHero;
using test_support::kSoldier;

// Used as a C string, so the constant has to end in a null character.
constexpr const char* kPlayerUid = InitHeroConstants::PLAYER_HERO_ID.data();

class SeedTest : public test_support::UnitTest {
 protected:
  void SetUp() override {
    UnitTest::SetUp();
    // Must be filled before init_data_new_game, which enters this very dictionary in the hero
    // roster. The deep copy keeps a test's changes away from the initial character.
    player().new_player_data = InitHeroConstants::INIT_CHARACTER_JSON().duplicate(true);
  }

  // Each comparison gives a bool, which adds 1 for a match and 0 otherwise.
  static int64_t count_of(const engine::Array& team, const char* soldier_uid) {
    int64_t count = 0;
    for (const engine::Variant& unit : team)
      count += unit.as_dictionary().get("soldier_uid") == engine::Variant(soldier_uid);
    return count;
  }
};

TEST_F(SeedTest, NewGameHoldsTheSeedFacts) {
  GlobalDataUtils::init_data_new_game();

  // keys() gives an array, so this checks the order of the entries as well as their names.
  EXPECT_EQ(player().player_data.keys(),
            (engine::Array{"position_x", "position_y", "team_id", "money", "army_power", "army_identity"}));
  EXPECT_EQ(player().player_data.get("position_x"), engine::Variant(2800));
  EXPECT_EQ(player().player_data.get("position_y"), engine::Variant(1950));
  EXPECT_EQ(player().player_data.get("team_id"), engine::Variant("team_950689c1-7d09-8ddb-3692-4584f72c5b21"));
  EXPECT_EQ(GlobalDataUtils::get_money(), 5000);

  ASSERT_EQ(player().team_data.size(), 2);
  const engine::Dictionary own = player().team_data[0].as_dictionary();
  EXPECT_EQ(own.get("hero_uid"), engine::Variant(kPlayerUid));
  EXPECT_EQ(own.get("unit_type"), engine::Variant(kHero));
  EXPECT_TRUE(own.get("is_leader").as_bool());
  EXPECT_TRUE(own.get("is_player").as_bool());
  const engine::Dictionary companion = player().team_data[1].as_dictionary();
  EXPECT_EQ(companion.get("hero_uid"), engine::Variant(kCompanionUid));
  EXPECT_EQ(companion.get("is_leader"), engine::Variant(false));
  EXPECT_TRUE(player().idle_team_data.is_empty());

  ASSERT_EQ(player().my_goods_list.size(), 2);
  EXPECT_EQ(player().my_goods_list[0], engine::Variant(engine::Dictionary{
                                           {"weapon_dic", engine::Dictionary{{"uid", "food_0001"}}}, {"count", 5}}));
  EXPECT_EQ(player().my_goods_list[1].as_dictionary().get("count"), engine::Variant(5));

  // The roster holds the same dictionary as new_player_data and not a copy, so a change through
  // one shows in the other.
  EXPECT_TRUE(army().hero_data_dic.get(kPlayerUid).as_dictionary().same_as(player().new_player_data));
  EXPECT_TRUE(army().hero_data_dic.has(kCompanionUid));
}

TEST_F(SeedTest, ThreeRobberArmiesOf31And1And20Soldiers) {
  GlobalDataUtils::init_data_new_game();

  EXPECT_EQ(army().army_data.keys(),
            (engine::Array{"team_9024df5e-451a-fc7b-774f-521228ebbd36", "team_7d209727-ce5f-2680-0660-3b51ede9703c",
                           "team_1b7a309b-e7e4-4927-9370-2cfb6926bbe6"}));
  const engine::Array records = army().army_data.values();
  const engine::Array first = records[0].as_dictionary().get("team_data").as_array();
  ASSERT_EQ(first.size(), 31);
  // The three counts make 22 + 5 + 3 = 30; the 31st unit is the leader, a wild_soldier_0002,
  // checked further down.
  EXPECT_EQ(count_of(first, "wild_soldier_0001"), 22);
  EXPECT_EQ(count_of(first, "wild_soldier_0004"), 5);
  EXPECT_EQ(count_of(first, "wild_soldier_0003"), 3);
  EXPECT_EQ(records[1].as_dictionary().get("team_data").as_array().size(), 1);
  EXPECT_EQ(records[2].as_dictionary().get("team_data").as_array().size(), 20);

  for (const engine::Variant& record : records) {
    const engine::Array team = record.as_dictionary().get("team_data").as_array();
    for (int64_t i = 0; i < team.size(); ++i) {
      const engine::Dictionary soldier = team[i].as_dictionary();
      EXPECT_EQ(soldier.get("unit_type"), engine::Variant(kSoldier));
      EXPECT_EQ(soldier.get("hp"), engine::Variant(-1));
      // The leader stands first in each army. The other soldiers lack the key altogether, so code
      // that reads it has to cope with its absence.
      EXPECT_EQ(soldier.has("is_leader"), i == 0);
    }
  }
  EXPECT_EQ(first[0].as_dictionary().get("soldier_uid"), engine::Variant("wild_soldier_0002"));
  EXPECT_FALSE(records[1].as_dictionary().has("money"));
  EXPECT_FALSE(records[1].as_dictionary().has("goods_list"));

  const engine::Dictionary castle = player().castle_data.get("castle_0001").as_dictionary();
  EXPECT_EQ(castle.keys(), (engine::Array{"uid", "weapon_shop", "armour_shop", "horse_shop"}));
  EXPECT_EQ(castle.get("weapon_shop").as_dictionary().get("goods_list").as_array().size(), 5);
}

TEST_F(SeedTest, EveryNewGameStartsFromUnchangedSeeds) {
  GlobalDataUtils::init_data_new_game();
  // values() builds a new array, but its entries still lead to the live army, so clear() empties
  // the real team. If a new game handed out the seed's own containers, these four edits would
  // spoil the seeds and the second start would find 0 soldiers instead of 31.
  army().army_data.values()[0].as_dictionary()["team_data"].as_array().clear();
  player().my_goods_list[0].as_dictionary()["count"] = 99;
  player().castle_data["castle_0001"].as_dictionary()["horse_shop"].as_dictionary()["money"] = 0;
  player().team_data.clear();

  GlobalDataUtils::init_data_new_game();
  EXPECT_EQ(army().army_data.values()[0].as_dictionary().get("team_data").as_array().size(), 31);
  EXPECT_EQ(player().my_goods_list[0].as_dictionary().get("count"), engine::Variant(5));
  EXPECT_EQ(player().castle_data, InitGameData::CASTLE_DATA());
  EXPECT_EQ(player().team_data.size(), 2);
  // The game's team has two members but the seed still lists one, even after two starts: the
  // companion goes into the game's data and not into the seed.
  EXPECT_EQ(InitGameData::INIT_PLAYER_JSON().get("team_data").as_array().size(), 1);
}

TEST_F(SeedTest, HeroListsAndActionStatus) {
  // The lists hold doubles on purpose: hero_a stands twice in the team and once among the idle,
  // and both lists have a hero marked is_player.
  player().team_data = engine::Array{
      engine::Dictionary{{"hero_uid", kPlayerUid}, {"unit_type", kHero}, {"is_player", true}},
      soldier("wild_soldier_0001"),
      hero_item("hero_a"),
      hero_item("hero_a"),
  };
  player().idle_team_data = engine::Array{
      engine::Dictionary{{"hero_uid", "hero_idle"}, {"unit_type", kHero}, {"is_player", true}},
      hero_item("hero_a"),
  };

  // Three heroes of the team and two idle ones make 5; the soldier is left out.
  EXPECT_EQ(GlobalDataUtils::list_hero_json().size(), 5);
  const engine::Array without_player = GlobalDataUtils::list_hero_json(true);
  // Leaving out the player drops the marked hero of the team but keeps hero_idle, though it
  // carries the same mark. The order is the team's two hero_a, then hero_idle, then the idle
  // hero_a.
  ASSERT_EQ(without_player.size(), 4);
  EXPECT_EQ(without_player[0].as_dictionary().get("hero_uid"), engine::Variant("hero_a"));
  EXPECT_EQ(without_player[2].as_dictionary().get("hero_uid"), engine::Variant("hero_idle"));
  // The list leads to the team's own dictionaries, so writing to an entry changes the team.
  EXPECT_TRUE(without_player[0].as_dictionary().same_as(player().team_data[2].as_dictionary()));

  // The status goes to the first match in the team and the first match among the idle: team entry
  // 2 and idle entry 1 get it, while the second hero_a of the team stays without the key.
  GlobalDataUtils::update_hero_action_status("hero_a", UnitConstant::HERO_ACTION_STATUS_ENUM::BUSY);
  EXPECT_EQ(player().team_data[2].as_dictionary().get("hero_action_status"),
            engine::Variant(UnitConstant::HERO_ACTION_STATUS_ENUM::BUSY));
  EXPECT_FALSE(player().team_data[3].as_dictionary().has("hero_action_status"));
  EXPECT_TRUE(player().idle_team_data[1].as_dictionary().has("hero_action_status"));

  // Without the deep copy this would share its contents with the team and compare equal whatever
  // changed.
  const engine::Array before = player().team_data.duplicate(true);
  GlobalDataUtils::update_hero_action_status("", UnitConstant::HERO_ACTION_STATUS_ENUM::FREE);
  GlobalDataUtils::update_hero_action_status("hero_nobody", UnitConstant::HERO_ACTION_STATUS_ENUM::FREE);
  EXPECT_EQ(player().team_data, before);
}

TEST_F(SeedTest, MoneyNeverGoesBelowZero) {
  player().player_data = engine::Dictionary{{"money", 100}};
  // The limit is inclusive: 100 can be spent to the last coin, 101 cannot.
  EXPECT_TRUE(GlobalDataUtils::money_enough(100));
  EXPECT_FALSE(GlobalDataUtils::money_enough(101));
  // A refused payment takes nothing, so the balance stays at 100 instead of dropping to 0 or -50.
  EXPECT_FALSE(GlobalDataUtils::subtract_player_money(150));
  EXPECT_EQ(GlobalDataUtils::get_money(), 100);
  // 100 minus INT64_MIN does not fit in an int64_t, so this amount has to be refused before any
  // subtraction.
  EXPECT_FALSE(GlobalDataUtils::subtract_player_money(INT64_MIN));
  EXPECT_EQ(GlobalDataUtils::get_money(), 100);
  EXPECT_TRUE(GlobalDataUtils::subtract_player_money(100));
  EXPECT_EQ(GlobalDataUtils::get_money(), 0);
}

TEST_F(SeedTest, ShopTitles) {
  // A key without a title, such as food_shop, gives an empty text and not the key itself.
  const std::pair<const char*, const char*> cases[] = {
      {"weapon_shop", "武器店"}, {"armour_shop", "盔甲店"}, {"horse_shop", "马市"}, {"food_shop", ""}, {"", ""}};
  for (const auto& [key, title] : cases) EXPECT_EQ(CastleUtils::get_title(key), title) << key;
}

// A world with a player's team at a point.
class FakeWorld : public engine::Node, public WorldSceneNode {
 public:
  FakeWorld() : Node("WorldScene") {}
  engine::Node2D* get_player_team_node() const override { return player_team; }
  engine::Camera2D* get_camera() const override { return nullptr; }
  // Null until a test sets it, which plays a world whose team is not there yet.
  engine::Node2D* player_team = nullptr;
};

TEST_F(SeedTest, PlayerPositionComesFromTheWorldsPlayerTeam) {
  GlobalDataUtils::init_data_new_game();
  FakeWorld world;
  common().set_world_scene_node(&world);
  // With no team node there is no position to read, so the seed's 2800 has to stay.
  GlobalDataUtils::update_player_position();
  EXPECT_EQ(player().player_data.get("position_x"), engine::Variant(2800));

  auto* team = world.create_child<engine::Node2D>();
  // The fraction shows that the position is stored as it is: 123.5 does not become 123.
  team->set_position({123.5, 456.0});
  world.player_team = team;
  GlobalDataUtils::update_player_position();
  EXPECT_EQ(player().player_data.get("position_x"), engine::Variant(123.5));
  EXPECT_EQ(player().player_data.get("position_y"), engine::Variant(456.0));
}

TEST_F(SeedTest, LoadDataTakesTheRecordsOwnContainers) {
  GlobalDataUtils::init_data_new_game();
  // Holds all eight entries with the right container types, the least that the tests here show
  // being accepted.
  engine::Dictionary record{{"team_data", engine::Array{hero_item("hero_x", true)}},
                            {"idle_team_data", engine::Array()},
                            {"my_goods_list", engine::Array()},
                            {"player_data", engine::Dictionary{{"money", 7}}},
                            {"army_data", engine::Dictionary()},
                            {"hero_data_dic", engine::Dictionary()},
                            {"castle_data", engine::Dictionary()},
                            {"player_json", engine::Dictionary()}};
  ASSERT_TRUE(GlobalDataUtils::load_data(record));
  // Appending through the registry makes the record's own array grow from 1 to 2, because loading
  // takes over the containers without copying. A caller that goes on using the record after
  // loading it is editing the running game.
  player().team_data.append(hero_item("hero_y"));
  EXPECT_EQ(record.get("team_data").as_array().size(), 2);
  EXPECT_TRUE(army().hero_data_dic.same_as(record.get("hero_data_dic").as_dictionary()));
  EXPECT_EQ(GlobalDataUtils::get_money(), 7);
}

TEST_F(SeedTest, LoadDataRefusesAnIncompleteRecordAndKeepsTheGame) {
  GlobalDataUtils::init_data_new_game();
  // Plain copies on purpose: they share the containers now in use, so same_as can tell later
  // whether loading swapped them.
  const engine::Array team = player().team_data;
  const engine::Dictionary heroes = army().hero_data_dic;
  // Wrong in two ways: army_data is an array where a dictionary belongs, and player_json is
  // absent. The entries before them are good, so a loader that took each one as it came would
  // already have replaced the team before refusing.
  const engine::Dictionary record{{"team_data", engine::Array()},       {"idle_team_data", engine::Array()},
                                  {"my_goods_list", engine::Array()},   {"player_data", engine::Dictionary()},
                                  {"army_data", engine::Array()},       {"hero_data_dic", engine::Dictionary()},
                                  {"castle_data", engine::Dictionary()}};
  EXPECT_FALSE(GlobalDataUtils::load_data(record));
  EXPECT_TRUE(player().team_data.same_as(team));
  EXPECT_TRUE(army().hero_data_dic.same_as(heroes));
}

TEST_F(SeedTest, ClearEmptiesPlayerAndArmyButKeepsTheRoster) {
  GlobalDataUtils::init_data_new_game();
  // The roster is thinned, not emptied: the player's own hero goes and the companion stays.
  // new_player_data is emptied too, so it has to be filled again before another new game.
  GlobalDataUtils::clear_data();
  EXPECT_TRUE(player().team_data.is_empty());
  EXPECT_TRUE(player().new_player_data.is_empty());
  EXPECT_TRUE(army().army_data.is_empty());
  EXPECT_FALSE(army().hero_data_dic.has(kPlayerUid));
  EXPECT_TRUE(army().hero_data_dic.has(kCompanionUid));
}

TEST_F(SeedTest, ClearFreesTheAnnexSlotsOfTheLastGame) {
  GlobalLocationData& locations = GlobalLocationData::instance();
  // This has to be a deep copy, since the edits below reach into nested dictionaries.
  const engine::Dictionary starting = locations.all_location_data_json.duplicate(true);
  // village still leads to the shared location data, so the two writes change the live slots. The
  // numeral 0 is a dictionary key here, not an array index.
  engine::Dictionary village = locations.all_location_data_json.get("village_0002").as_dictionary();
  village.get("build_annex_info_json").as_dictionary().get(0).as_dictionary()["build_status"] = 1;
  village.get("active_build_json").as_dictionary().get(0).as_dictionary()["active_count"] = 1;
  // Proves that the edits reached the shared data; otherwise the last check would pass even if
  // clearing did nothing.
  ASSERT_NE(locations.all_location_data_json, starting);
  GlobalDataUtils::clear_data();
  EXPECT_EQ(locations.all_location_data_json, starting);
}

}  // namespace
}  // namespace sandtable
