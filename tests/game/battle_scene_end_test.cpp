/*
 * Plays small battles to their end and checks the result, the casualty lists, the experience, the
 * trophies and what is written back into the world's army data. A test builds a battle record from
 * teams and sides, starts the scene with it and kills chosen units until one side is down. The end
 * page then opens; its button leads to the trophy page after a win or straight back to the world
 * after a defeat. The experience and trophy rules are also called directly on plain records.
 * Records are shared dictionaries, so results are read from the same objects that were passed in.
 */
#include <gtest/gtest.h>

#include "battle_scene_fixture.h"
#include "game/battle/scene/battle_experience.h"
#include "game/battle/scene/battle_trophy.h"
#include "game/state/campaign_calls.h"
#include "game/state/global_army_data.h"
#include "game/state/global_army_data_utils.h"
#include "game/state/ws_team_unit_constant.h"
#include "game/ui/click_sound_buttons.h"
#include "game/ui/menu_widgets.h"
#include "game/unit/unit_utils.h"
#include "game/world/ws_team_unit.h"
#include "screen_cast.h"

namespace sandtable {
namespace {

using engine::Array;
using engine::Dictionary;
using test_support::BattleSceneTest;
using test_support::kCompanionUid;
using test_support::kFoot;
namespace Living = UnitConstant::LIVING_STATUS_ENUM;
namespace Result = BattleConstants::BATTLE_RESULT_ENUM;

class BattleEndTest : public BattleSceneTest {
 protected:
  // Two teams of two against one team of two. The assertion here only leaves this helper, as it
  // does in any void function under gtest; the calling test goes on.
  void start_three_sides() {
    ASSERT_TRUE(start(battle({team("me", soldiers(kFoot, 2)), team("friend", soldiers(kFoot, 2)),
                              team("them", soldiers(kFoot, 2))},
                             {Array{"me", "friend"}, Array{"them"}})));
  }
  BSTeamUnit& first(const char* team_id) { return *units_of(team_id)[0]; }
};

TEST_F(BattleEndTest, AnAllysLastKillWinsButEarnsNothing) {
  start_three_sides();
  kill(first("them"), &first("me"));
  EXPECT_EQ(scene_->_my_team_kill_enemy_count, 1);
  // Remembered before the ally's kill: experience is credited for kills by the player's own team,
  // so this number must not move again.
  const int64_t earned = scene_->acquire_exp;
  EXPECT_GT(earned, 0);
  kill(*units_of("them")[1], &first("friend"));
  EXPECT_TRUE(scene_->is_show_end_page);
  EXPECT_EQ(scene_->battle_result, Result::WIN);
  EXPECT_EQ(scene_->_my_team_kill_enemy_count, 1);
  EXPECT_EQ(scene_->acquire_exp, earned);
  // rfind with position 0 tests for a prefix. The total of 4 counts both teams of the side, 2 + 2,
  // while the rest of the title may vary.
  EXPECT_EQ(end_page_text("ProsStatistics/InMenuBackground/TitleBackground/Title").rfind("我方总人数:4   ", 0), 0u);
  EXPECT_EQ(end_page_text("ConsStatistics/InMenuBackground/TitleBackground/Title").rfind("敌方总人数:2   ", 0), 0u);
  EXPECT_TRUE(scene_->is_control_stop);
}

TEST_F(BattleEndTest, DefeatNeedsTheWholeSideDown) {
  start_three_sides();
  kill_all("me");
  EXPECT_FALSE(scene_->is_show_end_page) << "the allies still stand";
  kill_all("friend");
  EXPECT_TRUE(scene_->is_show_end_page);
  EXPECT_EQ(scene_->battle_result, Result::LOSE);
  // A death after the page changes neither the result nor the settlement.
  kill(first("them"), &first("me"));
  // The head count still goes from 2 to 1 after the page is shown; the result is what stays fixed.
  EXPECT_EQ(scene_->enemy_unit_count, 1);
  EXPECT_EQ(scene_->battle_result, Result::LOSE);
}

TEST_F(BattleEndTest, WithoutAlliesTheLastOwnDeathLoses) {
  ASSERT_TRUE(start(battle({team("me", soldiers(kFoot, 1)), team("them", soldiers(kFoot, 1))},
                           {Array{"me"}, Array{"them"}})));
  kill(first("me"));
  EXPECT_EQ(scene_->battle_result, Result::LOSE);
  EXPECT_TRUE(scene_->get_battle_end_menu()->is_visible());
}

// The next campaign battle's weather is drawn by the campaign when the player wins one, and
// only then.
struct WeatherCase {
  const char* name;
  const char* mode;
  bool win;
  int draws;
};

// Runs one battle per WeatherCase and counts how often the campaign is asked to draw the weather.
class BattleWeatherTest : public BattleEndTest, public ::testing::WithParamInterface<WeatherCase> {
 protected:
  // The served callback refers to a local counter of the test body, which is gone by now. It is
  // removed before the base class tears the scene down, so nothing can call it any more.
  void TearDown() override {
    CampaignCalls::serve({});
    BattleEndTest::TearDown();
  }
};

TEST_P(BattleWeatherTest, OnlyACampaignWinAsksTheCampaignForTheNextWeather) {
  const WeatherCase& c = GetParam();
  int draws = 0;
  // Served before the battle starts, so a draw at any moment of the battle would be counted.
  CampaignCalls::serve({[&draws] { ++draws; }, nullptr});
  ASSERT_TRUE(start(battle({team("me", soldiers(kFoot, 1)), team("them", soldiers(kFoot, 1))},
                           {Array{"me"}, Array{"them"}}, c.mode)));
  if (c.win) {
    kill(first("them"), &first("me"));
  } else {
    kill(first("me"));
  }
  // An expected count of 0 would mean nothing if the battle had not ended.
  ASSERT_TRUE(scene_->is_show_end_page);
  EXPECT_EQ(draws, c.draws);
}

// The case name becomes the test's suffix, so it has to be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Each, BattleWeatherTest,
                         ::testing::Values(WeatherCase{"CampaignWin", "campaign", true, 1},
                                           WeatherCase{"CampaignLoss", "campaign", false, 0},
                                           WeatherCase{"SandboxWin", "sandbox", true, 0}),
                         [](const ::testing::TestParamInfo<WeatherCase>& info) { return info.param.name; });

TEST_F(BattleEndTest, FallenUnitsSurviveBySurgeryAndHeroesAlways) {
  // The chance of saving a fallen soldier comes from this skill of the team's hero. At 100 it
  // reaches 1 or more, which removes luck from the test. It is set before the battle starts.
  hero_record(kCompanionUid)["skill_operation"] = 100;
  const Array surgeons{hero_item(kCompanionUid), soldier(kFoot), soldier(kFoot)};
  Array heroes;
  // The enemy hero needs a record of his own in the battle's hero list, because the team item
  // refers to it by uid.
  heroes.append(Dictionary{{"hero_uid", "hero_enemy_test"}, {"unit_type", test_support::kHero}, {"hero_name", "敌将"}});
  // This team is dead before the battle begins. It must not hold up the victory, and its losses
  // are not counted as losses of this battle.
  Dictionary robbers = team("dead", {with_status(soldier(kFoot), Living::DEATH)});
  robbers["army_identity"] = WSTeamUnitConstant::ARMY_IDENTITY_ENUM::ROBBER;
  Dictionary record = battle({team("me", surgeons), team("them", soldiers(kFoot, 3)), robbers,
                              team("chief", {hero_item("hero_enemy_test"), soldier(kFoot)})},
                             {Array{"me"}, Array{"them", "dead", "chief"}});
  record["heroes"] = heroes;
  ASSERT_TRUE(start(record));
  // The hero is left standing and the two soldiers around him fall, so the side still has somebody
  // when the enemies go down.
  for (const auto& unit : units_of("me")) {
    if (!UnitUtils::is_hero(*unit->values)) kill(*unit);
  }
  kill_all("chief", &first("me"));
  kill_all("them", &first("me"));
  ASSERT_TRUE(scene_->is_show_end_page);
  const auto& stats = scene_->team_id_casualty_statistics_json_dic;
  EXPECT_EQ(stats.at("me").injured_values_list.size(), 2u) << "p of 1 or more saves every fallen soldier";
  EXPECT_EQ(stats.at("me").death_values_list.size(), 0u);
  EXPECT_EQ(stats.at("them").death_values_list.size(), 3u) << "p = 0 saves nobody";
  EXPECT_EQ(stats.at("chief").injured_values_list.size(), 1u) << "an enemy hero is injured, never dead";
  // The chief's ordinary soldier dies although a hero leads the team: the exception covers the
  // hero alone.
  EXPECT_EQ(stats.at("chief").death_values_list.size(), 1u);
  EXPECT_TRUE(stats.at("dead").injured_values_list.empty());
  EXPECT_TRUE(stats.at("dead").death_values_list.empty());
  EXPECT_EQ(stats.at("dead").team_name, "强盗");
  // The team that was dead from the start still gets its card, next to "them" and "chief".
  EXPECT_EQ(end_page_cards("ConsStatistics"), 3u);
  EXPECT_EQ(end_page_cards("ProsStatistics"), 1u);
}

class BattleExperienceTest : public BattleSceneTest {};

TEST_F(BattleExperienceTest, ThePoolIsSharedOverEveryRecord) {
  common().set_current_game_mode(CommonConstants::GAME_MODE_ENUM::SANDBOX_MODE);
  struct Case {
    int records;
    int64_t pool;
    int64_t low, high;
  };
  // The share is a whole-number division: 100 / 7 = 14. The bounds are half of that, 7, and 1.2
  // times it cut to 16. A pool of 6 over 7 records gives 0 each.
  for (const Case& c : std::vector<Case>{{7, 100, 7, 16}, {7, 6, 0, 0}}) {
    SCOPED_TRACE(c.pool);
    const Array team_data = soldiers(kFoot, c.records);
    BattleExperience::_my_team_get_exp(team_data, c.pool);
    for (const engine::Variant& unit : team_data) {
      // The share is read back from the records passed in, since the call writes into the shared
      // dictionaries.
      const int64_t share = unit.as_dictionary().get("other_base_exps").as_int();
      EXPECT_GE(share, c.low);
      EXPECT_LE(share, c.high);
    }
  }
  BattleExperience::_my_team_get_exp(Array(), 100);  // no record, no division
}

TEST_F(BattleExperienceTest, CampaignSoldiersCountButGainNothing) {
  common().set_current_game_mode(CommonConstants::GAME_MODE_ENUM::CAMPAIGN_MODE);
  Array team_data = soldiers(kFoot, 3);
  team_data.append(hero_item(kCompanionUid));
  // Starts from 0, so the field afterwards holds the share alone.
  hero_record(kCompanionUid)["other_base_exps"] = 0;
  BattleExperience::_my_team_get_exp(team_data, 400);
  EXPECT_FALSE(team_data[0].as_dictionary().has("other_base_exps"));
  const int64_t share = hero_record(kCompanionUid).get("other_base_exps").as_int();
  // The pool is divided by all four records: 400 / 4 = 100, then 50 to 120. If the soldiers were
  // left out of the division, the hero would get at least 200.
  EXPECT_GE(share, 50);
  EXPECT_LE(share, 120);
}

TEST_F(BattleExperienceTest, OneLevelPerBattleAndOneStepPerWeaponSlot) {
  common().set_current_game_mode(CommonConstants::GAME_MODE_ENUM::SANDBOX_MODE);
  Dictionary hero = hero_record(kCompanionUid);
  hero["other_level"] = 1;
  hero["other_base_exps"] = 1000 + 500 + 900;
  hero["is_player"] = false;
  const int64_t strength_before = hero.get("base_strength").as_int();
  BattleExperience::_handle_hero_upgrade(hero);
  EXPECT_EQ(hero.get("other_level").as_int(), 2);
  // One level costs 1000 here, so 2400 - 1000 = 1400 is kept in the record for later.
  EXPECT_EQ(hero.get("other_base_exps").as_int(), 1400);
  // The attribute is computed afresh from its initial and potential values at level 2, and is not
  // a step added to the current value.
  EXPECT_EQ(hero.get("base_strength").as_int(),
            UnitUtils::get_base_prop(hero.get("init_base_strength").as_int(), hero.get("potential_base_strength").as_int(), 2));
  EXPECT_GE(hero.get("base_strength").as_int(), 0);
  (void)strength_before;

  // Both filled slots hold the same weapon, so their steps add up on one skill: practise_oh_sword
  // goes from 0 to 2 in a single call.
  hero["weapon1"] = Dictionary{{"uid", "oh_sword_0001"}};
  hero["weapon2"] = Dictionary{{"uid", "oh_sword_0001"}};
  hero["weapon3"] = Dictionary{{"uid", ""}};
  hero["practise_oh_sword"] = 0;
  hero["exp_practise_oh_sword"] = 0;
  BattleExperience::_handle_hero_weapon_practise(hero, 200);
  EXPECT_EQ(hero.get("practise_oh_sword").as_int(), 2);
  EXPECT_EQ(hero.get("exp_practise_oh_sword").as_int(), 200);
}

TEST_F(BattleExperienceTest, DroppedPiecesEachGetTheirOwnQuality) {
  Array trophies;
  const Array carried{Dictionary{{"weapon_dic", Dictionary{{"uid", "oh_sword_0001"}}}, {"count", 3}}};
  // A chance of 1.0 drops everything: one entry with count 3 becomes three separate pieces, so
  // each can get a quality of its own.
  BattleTrophy::_handle_drop_goods(trophies, carried, 1.0);
  ASSERT_EQ(trophies.size(), 3);
  BattleTrophy::_handle_trophy_quality(trophies);
  for (const engine::Variant& t : trophies) EXPECT_TRUE(t.as_dictionary().get("weapon_dic").as_dictionary().has("quality"));
  // The pieces must be real copies. If they shared the carried dictionary, a quality given to a
  // trophy would show up here too.
  EXPECT_FALSE(carried[0].as_dictionary().get("weapon_dic").as_dictionary().has("quality"));
  const Array grouped = BattleTrophy::priced_trophies(trophies);
  int64_t pieces = 0;
  for (const engine::Variant& g : grouped) pieces += g.as_dictionary().get("count").as_int();
  // Pieces that come out alike are merged again. Three qualities may form one to three groups, but
  // the counts must still add up to 3.
  EXPECT_GE(grouped.size(), 1);
  EXPECT_LE(grouped.size(), 3);
  EXPECT_EQ(pieces, 3);
  // A chance of 0.0 appends nothing, so the three earlier pieces are all that is left.
  BattleTrophy::_handle_drop_goods(trophies, carried, 0.0);
  EXPECT_EQ(trophies.size(), 3);
}

// Follows a finished battle through its pages until the world's data is settled. The helpers pick
// units by role, so that a test can decide who survives and who gets the credit for a kill.
class BattleHandBackTest : public BattleSceneTest {
 protected:
  // Sandbox: my hero and three soldiers, an ally of two, and two enemy teams of robbers.
  void start_sandbox(const char* mode = "sandbox") {
    // The last numbers are the enemy teams' money, 5000 and 1000, from which the victory reward is
    // worked out.
    Dictionary record = battle({team("me", {hero_item(kCompanionUid), soldier(kFoot), soldier(kFoot), soldier(kFoot)}),
                                team("friend", soldiers(kFoot, 2)),
                                team("them", soldiers(kFoot, 3), 5000), team("others", soldiers(kFoot, 1), 1000)},
                               {Array{"me", "friend"}, Array{"them", "others"}}, mode);
    record["player_money"] = 100;
    ASSERT_TRUE(start(record));
  }
  void SetUp() override {
    BattleSceneTest::SetUp();
    // No surgery: a fallen soldier stays dead, which makes the counts certain. The base set-up has
    // to come first, since the hero's record is changed on top of it.
    hero_record(kCompanionUid)["skill_operation"] = 0;
  }
  BSTeamUnit& first_of(const char* team_id) { return *units_of(team_id)[0]; }
  // Falls back to the first unit when the team has no hero.
  BSTeamUnit& hero_of(const char* team_id) {
    for (const auto& unit : units_of(team_id)) {
      if (UnitUtils::is_hero(*unit->values)) return *unit;
    }
    return first_of(team_id);
  }
  // Returns the n-th soldier, counted from 0 and without heroes. seen++ runs only for soldiers
  // because && stops at a hero. For a hero followed by A, B and C with n = 1, A raises seen to 1
  // and B matches. If there are too few soldiers, the first unit is returned.
  BSTeamUnit& soldier_of(const char* team_id, int n) {
    int seen = 0;
    for (const auto& unit : units_of(team_id)) {
      if (!UnitUtils::is_hero(*unit->values) && seen++ == n) return *unit;
    }
    return *units_of(team_id)[0];
  }
  // Reads the team from the world's army data and not from the scene, so it shows what was really
  // written back.
  static Array team_data_of(const char* team_id) {
    return GlobalArmyData::instance().army_data.get(team_id).as_dictionary().get("team_data").as_array();
  }
};

TEST_F(BattleHandBackTest, ASandboxVictoryWritesTheBattleBackIntoTheWorld) {
  start_sandbox();
  BSTeamUnit& killer = soldier_of("me", 0);
  kill(soldier_of("me", 1));
  kill(hero_of("me"));
  kill(soldier_of("friend", 0));
  kill_all("others", &killer);
  kill_all("them", &killer);
  ASSERT_EQ(scene_->battle_result, Result::WIN);
  press_end_page_button();
  auto& trophies = test_support::screen<TrophyExchangeInterface>(scene_->get_trophy_exchange_interface());
  EXPECT_TRUE(trophies.is_visible());
  // Each enemy fell to the player's own soldier, so the kill ratio is 1.0 and the reward is a
  // tenth of the losers' 6000, which is 600.
  EXPECT_EQ(trophies.price_dif, static_cast<int64_t>((5000 + 1000) * 1.0 * 0.1));
  // A fallen soldier after the settlement does not change what is written back.
  kill(soldier_of("me", 2));
  take_every_trophy(trophies);

  EXPECT_FALSE(GlobalArmyData::instance().army_data.has("them"));
  EXPECT_FALSE(GlobalArmyData::instance().army_data.has("others"));
  EXPECT_TRUE(GlobalArmyDataUtils::get_battle_data_by_battle_id(battle_id_).is_nil());
  EXPECT_EQ(player().get_money(), 100 + 600);
  const Array mine = team_data_of("me");
  EXPECT_TRUE(UnitUtils::is_hero(mine[0].as_dictionary())) << "the hero stays";
  // A hero's living status is kept in his own record, so the team entry alone would not tell
  // whether he lives.
  EXPECT_NE(hero_record(kCompanionUid).get("living_status").as_int(), Living::DEATH);
  int64_t living = 0, dead = 0;
  for (const engine::Variant& r : mine) {
    // The soldier killed before the end page must be missing from the list altogether. The killer
    // and the soldier who fell later still count as living, which gives the 2 below.
    const int64_t status = UnitUtils::get_living_status_by_json(r.as_dictionary());
    living += status == Living::LIVING;
    dead += status == Living::DEATH;
  }
  EXPECT_EQ(dead, 0) << "the winners' dead soldiers are gone";
  EXPECT_EQ(team_data_of("friend").size(), 1) << "the ally's fallen soldier is gone";
  EXPECT_GE(living, 2) << "the soldier who fell after the end page is written back as it stood";
  EXPECT_FALSE(scene_->is_open());
}

TEST_F(BattleHandBackTest, KillsByAlliesAloneBringNoTrophyAndTheCampaignNoMoney) {
  start_sandbox("campaign");
  kill_all("others", &first_of("friend"));
  kill_all("them", &first_of("friend"));
  ASSERT_EQ(scene_->battle_result, Result::WIN);
  // All kills went to the ally, so the player's share is 0, and with it both the goods and the
  // money offered on the trophy page.
  EXPECT_DOUBLE_EQ(scene_->_get_kill_enemy_ratio(), 0.0);
  std::optional<std::pair<int64_t, Dictionary>> reported;
  // Connected before the button is pressed, as the signal is sent when the battle closes.
  scene_->campaign_mode_battle_end_sign.connect(
      [&reported](int64_t result, Dictionary statistics) { reported.emplace(result, statistics); });
  press_end_page_button();
  auto& trophies = test_support::screen<TrophyExchangeInterface>(scene_->get_trophy_exchange_interface());
  EXPECT_TRUE(trophies.get_other_goods()->get_rows().empty());
  EXPECT_EQ(trophies.price_dif, 0);
  // Nothing was taken, so closing needs no question and ends the battle at once.
  trophies._on_CloseButton_pressed();
  ASSERT_TRUE(reported) << "closing the trophy page ends the battle";
  EXPECT_EQ(reported->first, Result::WIN);
  EXPECT_EQ(player().get_money(), 100);
  EXPECT_FALSE(scene_->is_open());
}

TEST_F(BattleHandBackTest, ATrophyPageLeftWithoutSavingEndsTheBattleTakingNothing) {
  start_sandbox();
  kill_all("others", &soldier_of("me", 0));
  kill_all("them", &soldier_of("me", 0));
  ASSERT_EQ(scene_->battle_result, Result::WIN);
  // Carried goods the losers drop, so that the page has trophies to take.
  for (const auto& loser : scene_->battle_node_json.enemy_node_list) {
    // Set after the battle is won but before the button opens the trophy page, which is filled
    // from these lists. Drops are a matter of chance; sixty pieces per loser make an empty page
    // very unlikely.
    loser->goods_list = Array{Dictionary{{"weapon_dic", Dictionary{{"uid", "oh_sword_0001"}}}, {"count", 60}}};
  }
  // A deep copy: the live list shares its contents, so a plain assignment would change along with
  // it and the comparison below could not fail.
  const Array goods_before = player().my_goods_list.duplicate(true);
  press_end_page_button();
  auto& trophies = test_support::screen<TrophyExchangeInterface>(scene_->get_trophy_exchange_interface());
  ASSERT_FALSE(trophies.get_other_goods()->get_rows().empty());
  // Moving goods across without saving leaves an open change, which makes the close button ask
  // first.
  trophies.get_other_goods()->get_node_as<HexagonButton02>("TransferAllButton")->pressed.emit();
  trophies._on_CloseButton_pressed();
  ASSERT_TRUE(trophies.get_dialogue()->is_visible()) << "taken trophies are a change to save or drop";
  EXPECT_FALSE(GlobalArmyDataUtils::get_battle_data_by_battle_id(battle_id_).is_nil()) << "the page still waits";
  // Cancelling drops the taken goods and the money, but still settles the battle and removes the
  // beaten teams.
  trophies.get_dialogue()->get_cancel_button().pressed.emit();
  EXPECT_EQ(player().get_money(), 100);
  EXPECT_EQ(player().my_goods_list, goods_before);
  EXPECT_TRUE(GlobalArmyDataUtils::get_battle_data_by_battle_id(battle_id_).is_nil());
  EXPECT_FALSE(GlobalArmyData::instance().army_data.has("them")) << "the battle is settled all the same";
}

TEST_F(BattleHandBackTest, LeavingReportsTheFallenOfTheOwnTeamAndTheEnemy) {
  Dictionary record = battle({team("me", soldiers(kFoot, 10)), team("friend", soldiers(kFoot, 3)),
                              team("them", soldiers(kFoot, 12))},
                             {Array{"me", "friend"}, Array{"them"}}, "campaign");
  ASSERT_TRUE(start(record));
  for (int i = 0; i < 3; ++i) kill(*units_of("me")[static_cast<size_t>(i)]);
  kill(*units_of("friend")[0]);
  for (int i = 0; i < 4; ++i) kill(*units_of("them")[static_cast<size_t>(i)], units_of("me")[5].get());
  std::optional<Dictionary> statistics;
  scene_->campaign_mode_battle_end_sign.connect([&](int64_t result, Dictionary s) {
    EXPECT_EQ(result, Result::LOSE);
    statistics = s;
  });
  // Leaves in the middle of the battle, without an end page. Both sides still have units standing,
  // and the player's exit is reported as a defeat.
  scene_->get_esc_menu()->exit_battle_sign.emit();
  ASSERT_TRUE(statistics);
  // Only the player's own team is counted: three of "me" fell, and the ally's one is left out. On
  // the other side it is four of twelve.
  EXPECT_EQ(statistics->get("my_id_count").as_int(), 3);
  EXPECT_EQ(statistics->get("enemy_id_count").as_int(), 4);
}

TEST_F(BattleHandBackTest, ASandboxDefeatGoesBackToTheWorldAsItStands) {
  Dictionary record = battle({team("me", {hero_item(kCompanionUid), soldier(kFoot), soldier(kFoot)}),
                              team("them", soldiers(kFoot, 3)), team("weak", soldiers(kFoot, 1))},
                             {Array{"me"}, Array{"them", "weak"}});
  ASSERT_TRUE(start(record));
  kill(soldier_of("them", 0));
  kill_all("weak");
  // The player's hero falls here as well, which brings the defeat, as the side has no ally.
  kill_all("me", &soldier_of("them", 1));
  ASSERT_EQ(scene_->battle_result, Result::LOSE);
  press_end_page_button();
  // After a defeat there is no trophy page in between: the button closes the scene directly.
  EXPECT_FALSE(scene_->is_open());
  EXPECT_TRUE(GlobalArmyDataUtils::get_battle_data_by_battle_id(battle_id_).is_nil());
  EXPECT_FALSE(GlobalArmyData::instance().army_data.has("weak")) << "a team with nobody standing goes";
  // One of three fell before the defeat, so two stay in the world's record.
  EXPECT_EQ(team_data_of("them").size(), 2) << "the winners lose their dead soldiers";
  const Array mine = team_data_of("me");
  EXPECT_EQ(mine.size(), 1) << "the player's team keeps its hero";
  // The hero fell in the battle, yet he is kept as seriously injured, so the team does not vanish
  // with its dead soldiers.
  EXPECT_EQ(hero_record(kCompanionUid).get("living_status").as_int(), Living::SERIOUS_INJURY);
}

}  // namespace
}  // namespace sandtable
