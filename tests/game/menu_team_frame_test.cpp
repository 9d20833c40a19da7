// The team menu over the world, driven by presses from the world's team button.
#include <string>

#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/menu/character_and_values_interface.h"
#include "game/menu/character_menu.h"
#include "game/menu/hero_upgrade_interface.h"
#include "game/menu/shortcut_num_set_big_interface.h"
#include "game/menu/skill_learn_interface.h"
#include "game/menu/soldier_upgrade_interface.h"
#include "game/menu/team_info_box.h"
#include "game/menu/team_menu.h"
#include "game/menu/team_menu_idle_interface.h"
#include "game/menu/team_menu_my_team.h"
#include "game/menu/team_menu_soldier_item.h"
#include "game/state/campaign_calls.h"
#include "game/state/global_player_data.h"
#include "game/unit/init_hero_constants.h"
#include "game/unit/soldier_units.h"
#include "game/world/my_team_button.h"
#include "main_world_fixture.h"
#include "menu_fixture.h"
#include "screen_cast.h"

namespace sandtable {
namespace {

// Opens the team menu inside a running main world and checks what presses change in the team data,
// the hero records, the upgrade marker and the campaign's save call. A test that needs special
// records writes them straight into the player's data after entering the world and before opening
// the menu, because the lists show what the data holds at that moment. Presses travel through the
// input queue and the node tree, and the checks then read both the menu's nodes and the data
// behind them.
constexpr const char* kRising = "regular_soldier_0001";
constexpr const char* kIdle = "wild_soldier_0001";

class TeamFrameTest : public test_support::MainWorldTest {
 protected:
  // The campaign calls are static and outlive a test. One test serves a lambda that refers to a
  // local of its own body, so the calls are emptied here before the world is torn down.
  void TearDown() override {
    CampaignCalls::serve({});
    MainWorldTest::TearDown();
  }
  // Runs one frame before the press, so what the last step changed has been processed. A failed
  // ASSERT leaves just this helper; the calling test runs on.
  void tap(engine::Control& control) {
    frames(1);
    ASSERT_TRUE(test_support::tap_control(queue_, *tree_, control));
  }
  // The path starts at the team menu's node. A missing node and a node that is not a Control both
  // give null here, and the message names the path.
  void tap(const char* path) {
    auto* control = dynamic_cast<engine::Control*>(menu().get_node(path));
    ASSERT_NE(control, nullptr) << path;
    tap(*control);
  }
  void open() { tap(*world_->get_my_team_button()); }
  TeamMenu& menu() const { return test_support::screen<TeamMenu>(world_->get_team_menu()); }
  TeamMenuMyTeam& list() const { return *menu().team_menu_my_team_node; }
  TeamMenuSoldierItem& row(size_t index) const { return *list().get_rows().at(index); }

  // The experience is exactly the need of a 1-star unit, the lowest value that counts as
  // upgradable, so the record's kind must have one star.
  static engine::Dictionary upgradable() {
    engine::Dictionary record = soldier(kRising);
    record["other_base_exps"] = *SoldierUnits::get_upgrade_need_exp(1);
    return record;
  }
  // Returns a handle that shares its contents with the army's record: tests write through the
  // returned value and expect the menu to see it.
  static engine::Dictionary player_hero() {
    return army().hero_data_dic.get(InitHeroConstants::PLAYER_HERO_ID).as_dictionary();
  }
};

TEST_F(TeamFrameTest, OpeningPausesTheTreeAndEachOpeningStartsAtTheFirstRowWithTheBoxClosed) {
  enter_main_world(false);
  player().team_data.append(soldier(kRising));
  open();
  EXPECT_TRUE(menu().is_show());
  EXPECT_TRUE(tree_->is_paused());
  // With fewer than two rows the last row would also be the first, and the reopening check below
  // would prove nothing.
  ASSERT_GE(list().get_rows().size(), 2u);
  EXPECT_EQ(list().get_selected_node(), &row(0));
  tap(row(list().get_rows().size() - 1));
  tap("TeamMenuMyTeam/ButtonList/VBoxContainer/ShowTeamSkillButton");
  EXPECT_TRUE(list().get_team_info_box()->is_visible());
  tap("CloseButton");
  EXPECT_FALSE(menu().is_show());
  EXPECT_FALSE(tree_->is_paused());
  open();
  EXPECT_EQ(list().get_selected_node(), &row(0));
  EXPECT_EQ(row(0).get_unit_type(), UnitConstant::UNIT_TYPE_ENUM::HERO);
  EXPECT_FALSE(list().get_team_info_box()->is_visible());
  EXPECT_FALSE(list().get_team_info_box()->get_text().empty()) << "filled from the world team";
}

// The picker opens over the menu's other parts, so each of its numbers takes the press.
TEST_F(TeamFrameTest, ThePickerTakesPressesOverTheMenu) {
  enter_main_world(false);
  open();
  tap("TeamMenuMyTeam/ButtonList2/VBoxContainer/OrganizeButton");
  // The first row is selected on opening, so each press renumbers that row. The picker stays open
  // between presses, which lets one opening serve all nine numbers.
  for (int key = 1; key <= 9; ++key) {
    tap(("TeamMenuMyTeam/ShortcutNumSetBigInterface/NumChooseSpace/NumSelectButton" + std::to_string(key)).c_str());
    EXPECT_EQ(row(0).get_shortcut_num(), key);
  }
  EXPECT_TRUE(list().get_shortcut_picker()->menu_is_show);
}

TEST_F(TeamFrameTest, UpgradingTheLastUpgradableSoldierHidesTheMarkerOnClosing) {
  enter_main_world(false);
  player().team_data.append(upgradable());
  player().player_data["money"] = 100000;
  // The record was appended behind the world's back, so the marker has to be worked out by hand
  // before it can be expected to show.
  world_->check_show_upgrade_icon();
  const engine::TextureRect& marker = world_->get_my_team_button()->get_allow_upgrade_icon();
  EXPECT_TRUE(marker.is_visible());
  open();
  TeamMenuSoldierItem* soldier_row = nullptr;
  // The row is searched by uid because its position depends on the team the world starts with.
  for (TeamMenuSoldierItem* candidate : list().get_rows()) {
    if (candidate->get_uid() == kRising) soldier_row = candidate;
  }
  ASSERT_NE(soldier_row, nullptr);
  tap(*soldier_row);
  tap("TeamMenuMyTeam/ButtonList2/VBoxContainer/UpgradeButton");
  SoldierUpgradeInterface& page = *menu().soldier_upgrade_interface_node;
  EXPECT_TRUE(page.is_visible());
  // The target box is looked up before tap runs its own frame, so the opened page gets a frame
  // here first.
  frames(1);
  tap(*page.get_target_boxes().at(0));
  // The soldier was appended last, so the last record is the one that must now carry another uid.
  EXPECT_NE(player().team_data[player().team_data.size() - 1].as_dictionary().get("soldier_uid").as_string(), kRising);
  tap("SoldierUpgradeInterface/CloseButton");
  tap("CloseButton");
  EXPECT_FALSE(marker.is_visible());
}

TEST_F(TeamFrameTest, SavingPointsKeepsTheHeroSelectedAndShowsThePointsLeft) {
  enter_main_world(false);
  // Two points cover both halves of the test: the first save leaves 1, which the button shows, and
  // the second leaves 0, which hides it.
  player_hero()["unallocated_attribute_point"] = 2;
  open();
  ASSERT_EQ(row(0).get_uid(), std::string(InitHeroConstants::PLAYER_HERO_ID));
  tap("TeamMenuMyTeam/ButtonList2/VBoxContainer/HeroUpgradeButton");
  tap("HeroUpgradeInterface/PropList/StrengthPointBox/ButtonAright");
  tap("HeroUpgradeInterface/ButtonList/SaveButton");
  ASSERT_NE(list().get_selected_node(), nullptr);
  EXPECT_EQ(list().get_selected_node()->get_uid(), std::string(InitHeroConstants::PLAYER_HERO_ID));
  auto* points = list().get_node_as<engine::Control>("ButtonList2/VBoxContainer/HeroUpgradeButton");
  EXPECT_TRUE(points->is_visible());
  EXPECT_EQ(points->get_node_as<engine::Label>("Count")->get_text(), "1");
  tap("TeamMenuMyTeam/ButtonList2/VBoxContainer/HeroUpgradeButton");
  tap("HeroUpgradeInterface/PropList/StrengthPointBox/ButtonAright");
  tap("HeroUpgradeInterface/ButtonList/SaveButton");
  EXPECT_FALSE(points->is_visible()) << "no points left";
}

// The campaign's heroes are the ones the team menu raises in a campaign, so every save of
// points asks for the campaign file.
TEST_F(TeamFrameTest, EverySaveOfPointsAsksTheCampaignToWriteItsFile) {
  int saves = 0;
  // The first call is left empty; the second counts saves. It holds a reference to the local
  // above, so it may not be called after this body ends.
  CampaignCalls::serve({nullptr, [&saves] { ++saves; }});
  enter_main_world(false);
  player_hero()["unallocated_attribute_point"] = 2;
  open();
  for (int save = 1; save <= 2; ++save) {
    tap("TeamMenuMyTeam/ButtonList2/VBoxContainer/HeroUpgradeButton");
    tap("HeroUpgradeInterface/PropList/StrengthPointBox/ButtonAright");
    // In the second round the count is 1 after the point is given and 2 after the save.
    EXPECT_EQ(saves, save - 1) << "a point given is no save";
    tap("HeroUpgradeInterface/ButtonList/SaveButton");
    EXPECT_EQ(saves, save);
  }
}

TEST_F(TeamFrameTest, AnIdleRowJoinsTheTeam) {
  enter_main_world(false);
  // Two records of one kind share a single idle row, so joining that row must move both.
  player().idle_team_data.append(soldier(kIdle));
  player().idle_team_data.append(soldier(kIdle));
  // Sizes are taken before the join, as the starting team is not empty by contract; the old size
  // is also the index of the first record that joined.
  const int64_t team_size = player().team_data.size();
  const int64_t units_before = player_team().get_unit_count();
  open();
  TeamMenuIdleInterface& idle = *menu().team_menu_idle_interface_node;
  ASSERT_EQ(idle.get_rows().size(), 1u);
  EXPECT_EQ(idle.get_selected_node(), nullptr);
  tap(*idle.get_rows()[0]);
  EXPECT_EQ(list().get_selected_node(), nullptr) << "one list's selection at a time";
  tap("JoinTeamButton");
  EXPECT_EQ(player().team_data.size(), team_size + 2);
  EXPECT_EQ(player().team_data[team_size].as_dictionary().get("soldier_uid").as_string(), kIdle);
  EXPECT_TRUE(player().idle_team_data.is_empty());
  EXPECT_TRUE(idle.get_rows().empty());
  EXPECT_EQ(player_team().get_unit_count(), units_before + 2);
  bool listed = false;
  // Kind and count must match on the same row, which shows that the two joined records were
  // grouped in the team list too.
  for (TeamMenuSoldierItem* candidate : list().get_rows()) listed |= candidate->get_uid() == kIdle && candidate->get_count() == 2;
  EXPECT_TRUE(listed);
  EXPECT_FALSE(menu().get_node_as<engine::Control>("JoinTeamButton")->is_visible());
}

TEST_F(TeamFrameTest, ATeamWithoutUnitsOpensWithAnEmptyPreview) {
  enter_main_world(false);
  player().team_data.clear();
  open();
  EXPECT_TRUE(menu().is_show());
  EXPECT_TRUE(list().get_rows().empty());
  EXPECT_TRUE(menu().character_and_values_interface_node->get_character_menu()
                  ->get_node_as<engine::Control>("NoHeroText")
                  ->is_visible());
}

TEST_F(TeamFrameTest, AHeroWithoutARecordOpensNoPage) {
  enter_main_world(false);
  // The team entry names a hero that has no record in the hero data, so the row exists but there
  // is nothing for a page to show.
  player().team_data.append(engine::Dictionary{{"hero_uid", "hero_gone"}, {"unit_type", test_support::kHero}});
  open();
  TeamMenuSoldierItem* gone = nullptr;
  for (TeamMenuSoldierItem* candidate : list().get_rows()) {
    if (candidate->get_json().get("hero_uid").as_string() == "hero_gone") gone = candidate;
  }
  ASSERT_NE(gone, nullptr);
  tap(*gone);
  // The handlers are called directly, so their own check for a missing record is tested whatever
  // state the buttons are in.
  list()._on_HeroUpgradeButton_pressed();
  list()._on_SkillLearnButton_pressed();
  EXPECT_FALSE(menu().hero_upgrade_interface_node->is_visible());
  EXPECT_FALSE(menu().skill_learn_interface_node->is_visible());
}

}  // namespace
}  // namespace sandtable
