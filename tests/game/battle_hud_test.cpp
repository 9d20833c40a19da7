/*
 * Checks the widgets of the battle HUD one by one, without running a battle: the strength bar, the
 * weather icon, the group cards with their hero avatars, and the row that holds the cards. Each
 * widget is added to the test's tree, filled through its own set-up call and then changed by the
 * updates a battle would send. Results are read from child nodes by path, so the node names are
 * part of what is tested. Sizes and positions that depend on containers need layout() first.
 */
#include <gtest/gtest.h>

#include "battle_interface_fixture.h"
#include "engine/animation/animation_player.h"
#include "engine/ui/texture_progress.h"
#include "game/battle/scene/interface/bs_organize_interface.h"
#include "game/battle/scene/interface/bs_unit_count_interface.h"
#include "game/battle/scene/interface/hero_avatar_organize.h"
#include "game/battle/scene/interface/organize_item.h"
#include "game/battle/scene/interface/weather_icon.h"
#include "game/unit/unit_utils.h"

namespace sandtable {
namespace {

using test_support::BattleInterfaceTest;

class BattleHudTest : public BattleInterfaceTest {
 protected:
  // Reads the minimum width the segment asks for, which is set directly and can be read without a
  // layout pass.
  static double width(const engine::Node& bar, const char* path) {
    return bar.get_node_as<engine::Control>(path)->get_custom_minimum_size().x;
  }
  static double bar_value(const engine::Node& node, const std::string& path) {
    return node.get_node_as<engine::TextureProgress>(path)->get_value();
  }
  // Writes to the shared user settings, so it has to run before init_data builds the cards from
  // them.
  static void configure_hero(const engine::String& uid, int64_t shortcut) {
    GlobalUserSetting::instance().update_cm_soldier_config_shortcut(uid, shortcut, UnitConstant::UNIT_TYPE_ENUM::HERO);
  }
};

TEST_F(BattleHudTest, StrengthBarSplitsTheWidthBySideAndShrinksTowardsTheMiddle) {
  struct Case {
    int64_t own, allied, enemy;
    int64_t allied_width, enemy_width, own_segment, allied_segment, enemy_segment;
  };
  // The 530 pixels are shared out by head count. For 7 own, 3 allied and 5 enemy units, 530 * 10 /
  // 15 gives 353 and leaves 177 to the enemy; 7 / 10 of 353 gives 247 and leaves 106 to the
  // allies. With nobody at all the enemy's share is 530, yet its segment is 0 wide.
  for (const Case& c :
       {Case{10, 0, 10, 265, 265, 265, 0, 265}, Case{7, 3, 5, 353, 177, 247, 106, 177},
        Case{0, 4, 4, 265, 265, 0, 265, 265}, Case{0, 0, 0, 0, 530, 0, 0, 0}, Case{3, 0, 0, 530, 0, 530, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << c.own << "/" << c.allied << "/" << c.enemy);
    auto* bar = add<BSUnitCountInterface>();
    // The argument order is own, enemy, allied, unlike the order of the fields in Case.
    bar->init_data(c.own, c.enemy, c.allied);
    layout();
    EXPECT_EQ(bar->my_and_teammate_count_pixel_count, c.allied_width);
    EXPECT_EQ(bar->enemy_count_pixel_count, c.enemy_width);
    EXPECT_EQ(width(*bar, "MyTeamFullBox/MyTeamFull"), c.own_segment);
    EXPECT_EQ(width(*bar, "MyTeamFullBox/TeammateFull"), c.allied_segment);
    const auto* enemy = bar->get_node_as<engine::Control>("EnemyFull");
    EXPECT_EQ(enemy->get_size().x, c.enemy_segment);
    // For an allied width of 353, the middle part starts at 353 and the enemy's segment at 419.
    EXPECT_EQ(enemy->get_position().x, c.allied_width + 66);
    EXPECT_EQ(bar->get_node_as<engine::Control>("Mid")->get_position().x, c.allied_width);
    // Both own segments end 2 px into the middle part, the allied one against it.
    const auto* allied = bar->get_node_as<engine::Control>("MyTeamFullBox/TeammateFull");
    const auto* own = bar->get_node_as<engine::Control>("MyTeamFullBox/MyTeamFull");
    const double box_x = bar->get_node_as<engine::Control>("MyTeamFullBox")->get_position().x;
    // The allied segment's position is relative to its box, so the box's own x is added: with 353
    // the sum must be 355. The next check compares two positions inside the same box and needs no
    // such step.
    EXPECT_EQ(box_x + allied->get_position().x + allied->get_size().x, c.allied_width + 2);
    EXPECT_EQ(own->get_position().x + own->get_size().x, allied->get_position().x);
    EXPECT_EQ(text(*bar, "Mid/MyAndTeammateUnitCount"), std::to_string(c.own + c.allied));
    EXPECT_EQ(text(*bar, "Mid/EnemyCount"), std::to_string(c.enemy));
    bar->queue_free();
    frame();
  }
}

TEST_F(BattleHudTest, StrengthBarAfterDeaths) {
  auto* bar = add<BSUnitCountInterface>();
  bar->init_data(7, 5, 3);
  bar->update_my_unit_count(6);
  // The segment shrinks from its own starting width: 247 * 6 / 7 is cut to 211. Sharing out the
  // 530 pixels afresh would give 227. The boundary between the sides stays where init_data put it.
  EXPECT_EQ(width(*bar, "MyTeamFullBox/MyTeamFull"), 211);
  EXPECT_EQ(text(*bar, "Mid/MyAndTeammateUnitCount"), "9");
  bar->update_teammate_count(0);
  EXPECT_EQ(width(*bar, "MyTeamFullBox/TeammateFull"), 0);
  EXPECT_EQ(text(*bar, "Mid/MyAndTeammateUnitCount"), "6");
  bar->update_enemy_unit_count(2);
  // Integer arithmetic as in the bar: 354 / 5 is cut to 70.
  EXPECT_EQ(bar->get_node_as<engine::Control>("EnemyFull")->get_size().x, 177 * 2 / 5);
  EXPECT_EQ(text(*bar, "Mid/EnemyCount"), "2");
}

TEST_F(BattleHudTest, WeatherIconShowsTheDrawnWeather) {
  auto* bar = add<BSUnitCountInterface>();
  WeatherIcon& icon = bar->get_weather_icon();
  common().bs_day_or_night_enum = WSConstant::DAY_AND_NIGHT_TYPE_ENUM::NIGHT;
  common().bs_is_rain = true;
  // Takes day or night and rain from the shared battle state, so both are set before it.
  icon.refresh_auto();
  EXPECT_FALSE(shown(icon, "DayIcon"));
  EXPECT_TRUE(shown(icon, "NightIcon"));
  EXPECT_TRUE(shown(icon, "RainIcon"));
  // Explicit values win over the shared state, which still says night and rain.
  icon.init_data(WSConstant::DAY_AND_NIGHT_TYPE_ENUM::DAY, false);
  EXPECT_TRUE(shown(icon, "DayIcon"));
  EXPECT_FALSE(shown(icon, "NightIcon"));
  EXPECT_FALSE(shown(icon, "RainIcon"));
}

TEST_F(BattleHudTest, GroupCardCountsDownFromAFullBar) {
  auto* card = add<OrganizeItem>();
  card->init_data(4, 3);
  EXPECT_EQ(bar_value(*card, "Info/CountProgressBar"), 100);
  EXPECT_EQ(text(*card, "Info/Shortcut"), "4");
  // The argument is a change, not a new count: 3 - 1 leaves 2, and 2 of 3 is 66.7 percent, cut to
  // 66.
  card->update_count(-1);
  EXPECT_EQ(bar_value(*card, "Info/CountProgressBar"), 66);
  EXPECT_EQ(text(*card, "Info/NOP/NOPText"), "2");
}

TEST_F(BattleHudTest, HeroAvatarShowsTheShareOfHitPointsLost) {
  auto* avatar = add<HeroAvatarOrganize>();
  // A copy, so that the changed hit points stay out of the fixture's hero.
  engine::Dictionary hero = player_hero().duplicate(true);
  hero["hp"] = 480;
  avatar->init_data(hero);
  EXPECT_EQ(avatar->hp_max, UnitUtils::get_hp_max_by_json(hero));
  EXPECT_EQ(avatar->current_hp, 480);
  // Replaces the computed maximum to get plain shares: at 300 of 480 the loss is 37.5 percent,
  // shown as 38. The bar fills with the loss, so full health shows 0.
  avatar->hp_max = 480;
  for (const auto& [hp, lost] : {std::pair{480, 0}, std::pair{300, 38}, std::pair{0, 100}}) {
    avatar->update_current_hp(hp);
    EXPECT_EQ(bar_value(*avatar, "HPProgress"), lost) << hp;
  }
}

TEST_F(BattleHudTest, CardsShowAtMostTwoConfiguredHeroesAndSkipUnknownOnes) {
  const std::vector<engine::String> heroes = roster_heroes(3);
  ASSERT_EQ(heroes.size(), 3u);
  // Configured first, so it comes before the known heroes in group 2. With heroes[0] and heroes[1]
  // behind it there are three for two places, and heroes[1] gets none.
  configure_hero("hero_of_another_game", 2);
  for (const engine::String& uid : heroes) configure_hero(uid, 2);
  configure_hero(heroes[2], 3);
  auto* row = add<BSOrganizeInterface>();
  row->init_data(engine::Array{engine::Dictionary{{"shortcut", 3}, {"count", 2}},
                               engine::Dictionary{{"shortcut", 2}, {"count", 5}}});
  OrganizeItem* two = row->get_card(2);
  ASSERT_NE(two, nullptr);
  // The unknown uid takes a place of the two and stays hidden; the card still works.
  EXPECT_FALSE(shown(*two, "Info/HeroInfo/HeroAvatarOrganize"));
  EXPECT_TRUE(shown(*two, "Info/HeroInfo/HeroAvatarOrganize2"));
  EXPECT_EQ(two->hero_uid2, heroes[0]);
  OrganizeItem* three = row->get_card(3);
  EXPECT_EQ(three->hero_uid, heroes[2]);

  three->get_node_as<HeroAvatarOrganize>("Info/HeroInfo/HeroAvatarOrganize")->hp_max = 200;
  // The second argument is the hit points left, not the damage: 50 of 200 means 75 percent lost.
  row->hero_hurt(heroes[2], 50);
  EXPECT_EQ(bar_value(*three, "Info/HeroInfo/HeroAvatarOrganize/HPProgress"), 75);
  // A hero without a card and the groups 0 and 9 have nothing to update, and these calls must pass
  // without effect. Only the last one finds a card, and 5 becomes 4.
  row->hero_hurt("hero_with_no_group", 0);
  row->update_count(0, -1);
  row->update_count(9, -1);
  row->update_count(2, -1);
  EXPECT_EQ(text(*two, "Info/NOP/NOPText"), "4");
}

TEST_F(BattleHudTest, ChoosingCards) {
  auto* row = add<BSOrganizeInterface>();
  std::vector<int64_t> chosen;
  row->choose_shortcut_sign.connect([&chosen](int64_t shortcut) { chosen.push_back(shortcut); });
  row->init_data(engine::Array{engine::Dictionary{{"shortcut", 5}, {"count", 1}},
                               engine::Dictionary{{"shortcut", 1}, {"count", 2}}});
  // The cards need their places before a press can be aimed at one.
  frame();
  layout();
  // The whole-team card first, then the groups in ascending number.
  const std::vector<engine::Node*> cards = row->get_node("OrganizeItemList")->get_children();
  ASSERT_EQ(cards.size(), 3u);
  EXPECT_EQ(cards[0], &row->get_choose_all_card());
  EXPECT_EQ(cards[1], row->get_card(1));
  EXPECT_EQ(cards[2], row->get_card(5));
  OrganizeItemChooseAll& all = row->get_choose_all_card();
  // The whole-team card starts out chosen without sending the signal: after the first press below,
  // the list holds just that press.
  EXPECT_TRUE(all.is_choose);

  tap("BSOrganizeInterface/OrganizeItemList/OrganizeItem/Button");
  EXPECT_EQ(chosen, std::vector<int64_t>{1});
  EXPECT_TRUE(row->get_card(1)->is_choose);
  EXPECT_FALSE(all.is_choose);
  const uint64_t card_clicks = clicks(*row->get_card(1));
  // Pressing a chosen group card again neither signals nor clicks.
  row->get_card(1)->_on_Button_pressed();
  EXPECT_EQ(chosen, std::vector<int64_t>{1});
  EXPECT_EQ(clicks(*row->get_card(1)), card_clicks);

  all._on_Button_pressed();
  const uint64_t all_clicks = clicks(all);
  // The whole-team card does answer a repeated press: it signals 0 and clicks each time, which
  // makes the list 1, 0, 0.
  all._on_Button_pressed();
  EXPECT_EQ(chosen, (std::vector<int64_t>{1, 0, 0}));
  EXPECT_EQ(clicks(all), all_clicks + 1);
  EXPECT_TRUE(all.is_choose);
  EXPECT_FALSE(row->get_card(1)->is_choose);

  // No card has the number -1, so nothing is spared and even the whole-team card is unchosen.
  row->unchoose_exclude_by_shortcut(-1);
  EXPECT_FALSE(all.is_choose);

  // The next battle's set-up frees the old cards and chooses the whole team again.
  row->init_data(engine::Array{engine::Dictionary{{"shortcut", 2}, {"count", 1}}});
  frame();
  EXPECT_TRUE(all.is_choose);
  EXPECT_EQ(row->get_card(1), nullptr);
  // The whole-team card, which outlives the set-up, and the new card of group 2.
  EXPECT_EQ(row->get_node("OrganizeItemList")->get_children().size(), 2u);
}

}  // namespace
}  // namespace sandtable
