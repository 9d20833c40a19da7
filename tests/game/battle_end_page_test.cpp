/*
 * Fills the page that closes a battle with made-up casualties and reads its labels, cards and
 * buttons back through node paths. Each test adds a BattleEndMenu, calls init_base_data with head
 * counts and result, then hands over the casualty lists, from which the page builds one card per
 * team and one row per kind of fallen unit. The page belongs to the scene tree, so the tests hold
 * plain pointers to it.
 */
#include <gtest/gtest.h>

#include "battle_interface_fixture.h"
#include "engine/ui/button.h"
#include "game/battle/scene/interface/battle_end_count_statistics_interface.h"
#include "game/battle/scene/interface/battle_end_menu.h"

namespace sandtable {
namespace {

using test_support::BattleInterfaceTest;
using ValuesList = std::vector<UnitAttributeValuesUtils::ValuesPtr>;

class BattleEndPageTest : public BattleInterfaceTest {
 protected:
  static constexpr const char* kProsTitle = "ProsStatistics/InMenuBackground/TitleBackground/Title";
  static constexpr const char* kConsTitle = "ConsStatistics/InMenuBackground/TitleBackground/Title";

  // Makes count separate value objects of one soldier kind, so that grouping has to go by kind and
  // not by object. A count of 0 gives an empty list.
  static ValuesList soldiers(const char* soldier_uid, int count) {
    ValuesList list;
    for (int i = 0; i < count; ++i) list.push_back(values_of(soldier(soldier_uid)));
    return list;
  }
  // Returns the team cards in display order; side is the name of the page's node for that side. A
  // list child of another type would come back as a null pointer.
  static std::vector<BattleEndCountStatisticsInterface*> cards(const BattleEndMenu& page, const char* side) {
    std::vector<BattleEndCountStatisticsInterface*> found;
    for (engine::Node* child : page.get_node(std::string(side) + "/BaseScrollContainer/List")->get_children()) {
      found.push_back(dynamic_cast<BattleEndCountStatisticsInterface*>(child));
    }
    return found;
  }
  static std::vector<engine::Node*> rows(const engine::Node& card, const char* container) {
    return card.get_node(std::string(container) + "/List")->get_children();
  }
};

TEST_F(BattleEndPageTest, TitlesAndTheOneButtonOfEachResult) {
  auto* page = add<BattleEndMenu>();
  page->init_base_data(12, 9, BattleConstants::BATTLE_RESULT_ENUM::WIN);
  page->init_pros_data(
      {CasualtyStatistics{soldiers("wild_soldier_0001", 1), soldiers("wild_soldier_0001", 2), "流浪者"}});
  // The teams of a side are added up in its title: 4 + 3 gives 7 dead, and two empty injured lists
  // give 0. The head counts 12 and 9 come from init_base_data, not from these lists.
  page->init_cons_data({CasualtyStatistics{{}, soldiers("wild_soldier_0002", 4), "强盗"},
                        CasualtyStatistics{{}, soldiers("wild_soldier_0003", 3), "强盗"}});
  EXPECT_EQ(text(*page, kProsTitle), "我方总人数:12   受伤:1   死亡:2");
  EXPECT_EQ(text(*page, kConsTitle), "敌方总人数:9   受伤:0   死亡:7");
  EXPECT_EQ(text(*page, "Title/WinOrLose/WinOrLose"), "胜利");
  EXPECT_FALSE(page->is_visible());
  page->show_menu();
  EXPECT_TRUE(page->is_visible());

  int next = 0;
  int back = 0;
  page->next_step_sign.connect([&next] { ++next; });
  page->campaign_mode_battle_end_sign.connect([&back] { ++back; });
  tap("BattleEndMenu/ButtonList/NextStepButton");
  EXPECT_FALSE(try_tap("BattleEndMenu/ButtonList/NextLevelButton"));
  EXPECT_EQ(next, 1);

  page->hide_menu();
  page->clear_data();
  // The lists are read with no frame in between, so clear_data has to take the cards out at once.
  EXPECT_TRUE(cards(*page, "ProsStatistics").empty());
  EXPECT_TRUE(cards(*page, "ConsStatistics").empty());
  // The same page serves a second battle. Its signal connections stay, so the counters run on:
  // next must remain 1 while back goes from 0 to 1.
  page->init_base_data(3, 4, BattleConstants::BATTLE_RESULT_ENUM::LOSE);
  page->show_menu();
  EXPECT_EQ(text(*page, "Title/WinOrLose/WinOrLose"), "战败");
  EXPECT_EQ(page->get_node_as<engine::Button>("ButtonList/NextLevelButton")->get_text(), "返回");
  EXPECT_FALSE(try_tap("BattleEndMenu/ButtonList/NextStepButton"));
  tap("BattleEndMenu/ButtonList/NextLevelButton");
  EXPECT_EQ(back, 1);
  EXPECT_EQ(next, 1);
}

TEST_F(BattleEndPageTest, RowsGroupByKindInFirstFallOrder) {
  ValuesList dead = soldiers("wild_soldier_0002", 1);
  // The kinds fall in the order 0002, 0001, 0001, then 0002 four times more. That makes 1 + 4 = 5
  // in the first row and 2 in the second, 7 dead in all.
  for (const auto& values : soldiers("wild_soldier_0001", 2)) dead.push_back(values);
  for (const auto& values : soldiers("wild_soldier_0002", 4)) dead.push_back(values);
  // Two heroes, even of one name, are two rows.
  const std::vector<engine::String> heroes = roster_heroes(2);
  ValuesList injured{values_of(hero_item(heroes[0].c_str())), values_of(hero_item(heroes[1].c_str()))};
  // With equal names, grouping by name would merge the two heroes into one row of 2; the test
  // expects two rows of 1.
  injured[1]->hero_name = injured[0]->hero_name;
  auto* page = add<BattleEndMenu>();
  page->init_base_data(10, 10, BattleConstants::BATTLE_RESULT_ENUM::WIN);
  // The second team has no casualties and still gets a card.
  page->init_pros_data({CasualtyStatistics{injured, dead, "流浪者"}, CasualtyStatistics{{}, {}, "村民"}});
  const std::vector<BattleEndCountStatisticsInterface*> own = cards(*page, "ProsStatistics");
  ASSERT_EQ(own.size(), 2u);
  EXPECT_EQ(text(*own[0], "TeamName"), "流浪者的部队");
  EXPECT_EQ(text(*own[0], "DeathCount/Label"), "7");
  EXPECT_EQ(text(*own[0], "SeriousInjuryCount/Label"), "2");
  const std::vector<engine::Node*> dead_rows = rows(*own[0], "DeathContainer");
  ASSERT_EQ(dead_rows.size(), 2u);
  EXPECT_EQ(text(*dead_rows[0], "CountArea"), "死亡 x");
  EXPECT_EQ(text(*dead_rows[0], "CountArea/Count"), "5");
  EXPECT_EQ(text(*dead_rows[0], "Name"), dead[0]->hero_name);
  EXPECT_EQ(text(*dead_rows[1], "CountArea/Count"), "2");
  EXPECT_EQ(text(*dead_rows[1], "Name"), dead[1]->hero_name);
  const std::vector<engine::Node*> injured_rows = rows(*own[0], "SeriousInjuryContainer");
  ASSERT_EQ(injured_rows.size(), 2u);
  EXPECT_EQ(text(*injured_rows[1], "CountArea"), "重伤 x");
  EXPECT_EQ(text(*injured_rows[1], "CountArea/Count"), "1");
  // The larger list decides the height.
  EXPECT_EQ(own[0]->get_custom_minimum_size().y, 92 + 60 * 2);
  EXPECT_EQ(own[1]->get_custom_minimum_size().y, 92);
  EXPECT_EQ(text(*own[1], "DeathCount/Label"), "0");
}

TEST_F(BattleEndPageTest, TeamNamesBySandboxOrCampaign) {
  struct Case {
    CommonConstants::GAME_MODE_ENUM::Value mode;
    const char* own;
    const char* enemy;
  };
  for (const Case& c : {Case{CommonConstants::GAME_MODE_ENUM::SANDBOX_MODE, "流浪者的部队", "强盗的部队"},
                        Case{CommonConstants::GAME_MODE_ENUM::CAMPAIGN_MODE, "我方部队", "敌方部队"}}) {
    // The mode is set before the page is filled: sandbox cards carry the team's own name, campaign
    // cards a fixed name for each side.
    common().set_current_game_mode(c.mode);
    auto* page = add<BattleEndMenu>();
    page->init_base_data(1, 1, BattleConstants::BATTLE_RESULT_ENUM::WIN);
    page->init_pros_data({CasualtyStatistics{{}, {}, "流浪者"}});
    page->init_cons_data({CasualtyStatistics{{}, {}, "强盗"}});
    EXPECT_EQ(text(*cards(*page, "ProsStatistics")[0], "TeamName"), c.own);
    EXPECT_EQ(text(*cards(*page, "ConsStatistics")[0], "TeamName"), c.enemy);
    page->queue_free();
    // Lets the queued free take place before the next case adds a page of its own.
    frame();
  }
}

}  // namespace
}  // namespace sandtable
