/*
 * Checks the soldier panel twice over: alone, with a table and an amount of money given by the
 * test, and inside the set-up screen, with the level's real budget. Alone, the price is fixed at
 * 100, so that the result of a press can be worked out by hand. Inside the screen, the checks
 * follow a purchase on to the money labels, the unit list and the locks that depend on the highest
 * level. In both, a kind must be selected before the counter acts on it.
 */
#include <gtest/gtest.h>

#include <string>

#include "campaign_setup_fixture.h"
#include "game/campaign/cm_utils.h"
#include "game/campaign/interface/pi_choose_interface.h"
#include "game/unit/soldier_value_constants.h"

namespace sandtable {
namespace {

using test_support::CampaignSetupTest;

constexpr const char* kOpenKind = "test_soldier_0001";
// Opens once the highest level reaches 35, so 34 and 35 are the two sides of its lock.
constexpr const char* kLevel35Kind = "test_soldier_000402";

// The panel on its own, as the set-up screen holds it: one table, the money left it is told.
class SoldierPanelTest : public CampaignSetupTest {
 protected:
  // The table is handed over before init_data, which builds on it. The panel edits the very
  // dictionary kept in table_, so held() sees its purchases. The signal is connected after
  // show_menu, so changes_ leaves out anything reported while the panel is being set up.
  CMConfigSoldierInterface& open_panel(int64_t held = 0) {
    panel_ = add<CMConfigSoldierInterface>();
    frame();
    SoldierKindTable table;
    table.add_soldier(kOpenKind, held);
    table_ = table.get_json();
    panel_->set_my_team_temp_json(table_);
    panel_->init_data();
    panel_->show_menu();
    panel_->soldier_count_change_sign.connect(*panel_, [this] { ++changes_; });
    frame();
    layout();
    return *panel_;
  }
  // Scrolled into view.
  CMSoldierBox& panel_box(const char* uid) {
    CMSoldierBox& found = *panel_->get_node_as<CMSoldierBox>(std::string("ScrollContainer/SoldierListBox/") + uid);
    panel_->get_node_as<engine::ScrollContainer>("ScrollContainer")->set_v_scroll(found.get_position().y);
    layout();
    return found;
  }
  int64_t held() const { return SoldierKindTable(table_).get_count(kOpenKind); }

  CMConfigSoldierInterface* panel_ = nullptr;
  engine::Dictionary table_;
  // Counts signals, not soldiers. It outlives a panel, so a test that opens several has to set it
  // back to 0 itself.
  int changes_ = 0;
};

TEST_F(SoldierPanelTest, EachPressBuysWhatTheMoneyLeftPaysOrGivesBackDownToNothing) {
  struct Case {
    const char* button;
    int64_t money;
    int64_t held;
    int64_t held_after;
  };
  // At a price of 100, plus ten buys the smaller of 10 and money / 100: 350 pays for 3, and 1000
  // on top of 2 held gives 12. Minus ten stops at nothing, so 7 becomes 0 and 12 becomes 2.
  const Case cases[] = {
      {"ButtonAright2", 350, 0, 3},  {"ButtonAright", 350, 0, 1},  {"ButtonAright2", 1000, 2, 12},
      {"ButtonAright2", 100, 0, 1},  {"ButtonAleft2", 0, 7, 0},    {"ButtonAleft", 0, 7, 6},
      {"ButtonAleft2", 0, 12, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " with " + std::to_string(c.money) + " left, holding " + std::to_string(c.held));
    CMConfigSoldierInterface& shown = open_panel(c.held);
    CMSoldierBox& kind = panel_box(kOpenKind);
    // Set before the tap that selects the kind, so that the panel works with 100 instead of the
    // catalogue's price.
    kind.money_spend = 100;
    ASSERT_TRUE(try_tap_on(kind));
    // Comes after the selection, because the buttons are enabled by comparing this money with the
    // selected kind's price. Without it a plus button could be disabled and the tap would fail.
    shown.update_surplus_money(c.money);
    ASSERT_TRUE(try_tap_on(*shown.get_count_control()->get_node_as<engine::Control>(c.button)));
    EXPECT_EQ(held(), c.held_after);
    EXPECT_EQ(shown.get_count_control()->value, c.held_after);
    // One press gives one signal, whether it moved one soldier or ten.
    EXPECT_EQ(changes_, 1);
    shown.queue_free();
    changes_ = 0;
    frame();
  }
}

TEST_F(SoldierPanelTest, PlusButtonsOpenOnlyWhileThePriceFitsAndMinusButtonsOnlyAboveNothing) {
  struct Case {
    int64_t money;
    int64_t held;
    bool plus_disabled;
    bool minus_disabled;
  };
  // 99 is one short of the price and 100 just meets it. Plus ten opens together with plus one,
  // even when the money pays for a single soldier, since it then buys what it can.
  const Case cases[] = {{99, 0, true, true}, {100, 0, false, true}, {0, 1, true, false}, {5000, 3, false, false}};
  CMConfigSoldierInterface& shown = open_panel();
  CMSoldierBox& kind = panel_box(kOpenKind);
  kind.money_spend = 100;
  ASSERT_TRUE(try_tap_on(kind));
  SoldierCountControlInterface& count = *shown.get_count_control();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.money) + " left, holding " + std::to_string(c.held));
    // Adds the difference to what is already held, as the panel stays open through the cases:
    // going from 1 to 3 adds 2. The table changes without the panel's knowledge, so
    // update_soldier_count must follow.
    SoldierKindTable(table_).add_soldier(kOpenKind, c.held - held());
    shown.update_soldier_count();
    shown.update_surplus_money(c.money);
    EXPECT_EQ(count.get_plus_button()->is_disabled(), c.plus_disabled);
    EXPECT_EQ(count.get_plus_ten_button()->is_disabled(), c.plus_disabled);
    EXPECT_EQ(count.get_reduce_button()->is_disabled(), c.minus_disabled);
    EXPECT_EQ(count.get_reduce_ten_button()->is_disabled(), c.minus_disabled);
  }
}

TEST_F(SoldierPanelTest, APlusThatBuysNothingStillReportsAChange) {
  CMConfigSoldierInterface& shown = open_panel();
  CMSoldierBox& kind = panel_box(kOpenKind);
  kind.money_spend = 100;
  ASSERT_TRUE(try_tap_on(kind));
  shown.update_surplus_money(50);
  // Calls the handler directly, because with 50 left at a price of 100 the button is disabled and
  // a tap could not get there. The change is reported although no soldier was added.
  shown._on_SoldierCountControlInterface_plus_point_sign("", 10);
  EXPECT_EQ(held(), 0);
  EXPECT_EQ(changes_, 1);
}

TEST_F(CampaignSetupTest, TenStepsBuyTheBudgetDownToLessThanOneSoldier) {
  CampaignModeInitInterface& screen = open(1);
  choose_kind(kOpenKind);
  const int64_t price = box(kOpenKind).get_money_spend();
  ASSERT_GT(price, 0);
  ASSERT_EQ(screen.get_my_money_label().get_text(), "15000");
  // Ends when the money left is below one price. The limit of 100 presses keeps a button that
  // fails to close from looping forever.
  for (int press = 0; press < 100 && !counter().get_plus_ten_button()->is_disabled(); ++press) {
    press_counter("ButtonAright2");
  }
  // Whole soldiers only: at a price of 400, for instance, 15000 would buy 37 and leave 200.
  EXPECT_EQ(SoldierKindTable(screen.my_team_temp_json).get_count(kOpenKind), 15000 / price);
  EXPECT_EQ(number_of(screen.get_my_surplus_money_label()), 15000 % price);
  EXPECT_EQ(screen.my_surplus_money, 15000 % price);
  EXPECT_TRUE(counter().get_plus_button()->is_disabled());
  EXPECT_EQ(screen.my_team_json_list.size(), 15000 / price);
}

TEST_F(CampaignSetupTest, KindsOpenAtTheirLevelAndALockedOneSaysWhichLevelUnlocksIt) {
  struct Case {
    int64_t level_max;
    bool locked;
    const char* unlocked;
  };
  // One level apart, the count of open kinds differs by one, so this kind is the single one that
  // opens at 35.
  const Case cases[] = {{35, false, "40/40"}, {34, true, "39/40"}};
  for (const Case& c : cases) {
    SCOPED_TRACE("level_max " + std::to_string(c.level_max));
    campaign_level_max(c.level_max);
    // The screen shows level 1 in both cases: the lock depends on the highest level reached, not
    // on the level shown.
    CampaignModeInitInterface& screen = open(1);
    choose_kind(kLevel35Kind);
    EXPECT_EQ(box(kLevel35Kind).is_forbid, c.locked);
    EXPECT_EQ(panel().get_unlocked_label().get_text(), c.unlocked);
    // The counter and the lock text take each other's place, so a locked kind can be selected but
    // not bought.
    EXPECT_EQ(counter().is_visible(), !c.locked);
    EXPECT_EQ(panel().get_min_level_forbid().is_visible(), c.locked);
    if (c.locked) {
      EXPECT_EQ(panel().get_min_level_forbid().get_text(), "第35关解锁");
    }
    screen.queue_free();
    frame();
  }
}

TEST_F(CampaignSetupTest, ANewHighestLevelOpensItsKindsAndTakesTheScreenThereWithNoSoldiers) {
  campaign_level_max(34);
  CampaignModeInitInterface& screen = open(34);
  choose_kind(kOpenKind);
  press_counter("ButtonAright2");
  ASSERT_TRUE(box(kLevel35Kind).is_forbid);
  GlobalCMData::instance().plus_level(1);
  // Raising the level changes the campaign state alone; this call moves the open screen to it. The
  // move to 35 empties the army, so the whole budget of the new level is left.
  screen.refresh(true);
  EXPECT_EQ(screen.current_level, 35);
  EXPECT_FALSE(box(kLevel35Kind).is_forbid);
  EXPECT_EQ(panel().get_unlocked_label().get_text(), "40/40");
  EXPECT_TRUE(screen.my_team_temp_json.get_json().is_empty());
  EXPECT_TRUE(screen.my_team_json_list.is_empty());
  EXPECT_EQ(number_of(screen.get_my_surplus_money_label()), CMUtils::get_cm_money(35).get("my_money").as_int());
  EXPECT_TRUE(screen.get_level_picker()->get_next_button()->is_disabled());
}

TEST_F(CampaignSetupTest, ThePlayersTableHoldsPlainKindsAndTheEnemysTheirEnemyVariants) {
  CampaignModeInitInterface& screen = open(12);
  for (const char* kind : {kOpenKind, "test_soldier_0003"}) {
    // The second round finds the panel already open and just selects the other box. The first
    // purchase must leave enough for one soldier of the second kind, or the table would hold one
    // key.
    choose_kind(kind);
    press_counter("ButtonAright2");
  }
  const engine::Dictionary& campaign_kinds = SoldierValueConstants::CM_SOLDIER_UID_DIC();
  ASSERT_EQ(screen.my_team_temp_json.get_json().size(), 2);
  for (const engine::Variant& uid : screen.my_team_temp_json.get_json().keys()) {
    EXPECT_TRUE(campaign_kinds.has(uid)) << uid.as_string();
  }
  ASSERT_FALSE(screen.enemy_team_temp_json.get_json().is_empty());
  for (const engine::Variant& uid : screen.enemy_team_temp_json.get_json().keys()) {
    EXPECT_TRUE(uid.as_string().starts_with("enemy_")) << uid.as_string();
  }
}

}  // namespace
}  // namespace sandtable
