/*
 * Plays whole battles and presses the HUD at screen positions, to show that each control gets its
 * own press and that nothing of the HUD lies over the pages that end a battle. start_nine_groups
 * opens a battle with all nine control groups in use, end_battle kills one side and checks the end
 * page, and the tests then leave through its buttons. The overlap check walks the scene's
 * CanvasLayer and compares global rectangles, so it sees the layout as it stands after the last
 * step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle_scene_fixture.h"
#include "engine/render/canvas_layer.h"
#include "engine/ui/control.h"
#include "game/battle/scene/input/zoom_bar.h"
#include "game/battle/scene/interface/battle_end_menu.h"
#include "game/battle/scene/interface/bs_organize_interface.h"
#include "game/battle/scene/interface/organize_item.h"
#include "screen_cast.h"

namespace sandtable {
namespace {

using engine::Array;
using engine::Dictionary;
using test_support::BattleSceneByHandTest;
using test_support::kFoot;
namespace Result = BattleConstants::BATTLE_RESULT_ENUM;

// Fixed when the program is built: the part of the card test that presses the touch switches runs
// only in a mobile build.
constexpr bool kTouchScheme = GameConfig::PLATFORM == CommonConstants::PLATFORM_ENUM::MOBILE;
constexpr const char* kSwitches = "CanvasLayer/SoldierTypeSelectButtonListBox/BoxContainer/MobileButtonContainer/";

// The battle's HUD and the pages that end a battle, pressed through the window's input as a
// player would, with every control group a player can configure in use.
class BattleHudPressTest : public BattleSceneByHandTest {
 protected:
  // One soldier of each of nine kinds, the kinds on groups 1 to 9, against one robber.
  void start_nine_groups() {
    Array mine;
    Dictionary groups;
    // The single digit completes a four-digit number, 0001 to 0009, so this way of building the
    // name holds up to group 9.
    for (int group = 1; group <= 9; ++group) {
      const std::string kind = "test_soldier_000" + std::to_string(group);
      mine.append(soldier(kind.c_str()));
      groups[kind] = int64_t{group};
    }
    Dictionary record = battle({team("me", mine), team("them", soldiers(kFoot, 1), 800)}, {Array{"me"}, Array{"them"}});
    // The groups map a soldier kind to its group number and have to be in the record before start
    // reads it.
    record["control_groups"] = groups;
    ASSERT_TRUE(start(record));
    step(2);
  }

  // Every unit of the losers falls to the first of the winners, and the end page opens.
  void end_battle(const char* losers, const char* winners, Result::Value result) {
    // The first winner is named as the killer, so the winning side needs at least one unit. The
    // steps after it give the battle time to settle its result and open the page.
    kill_all(losers, units_of(winners)[0].get());
    step(30);
    ASSERT_EQ(scene_->battle_result, result);
    expect_hud_clear_of_end_page();
  }

  engine::Control& control(const std::string& path) const { return *scene_->get_node_as<engine::Control>(path); }

  // The centre of the control, and the centres of its left and right thirds.
  void expect_takes_presses_across(const std::string& path, const std::function<void()>& press_was_taken,
                                   const std::function<void()>& undo = {}) {
    // The rectangle is read once, before the first press, so the control must keep its place
    // between presses. On a control 60 wide the presses land 30, 10 and 50 from its left edge.
    const engine::Rect2 rect = control(path).get_global_rect();
    for (const double across : {0.5, 1.0 / 6.0, 5.0 / 6.0}) {
      SCOPED_TRACE(path + " at " + std::to_string(across));
      tap({rect.position.x + rect.size.x * across, rect.get_center().y});
      press_was_taken();
      // Puts the state back after each press; without it the second press would turn a switch off
      // again and the check would fail.
      if (undo) undo();
    }
  }

  // The shown parts of the HUD that lie over the given part of a page.
  std::vector<std::string> hud_over(const engine::Control& page_part) const {
    const engine::Rect2 part = page_part.get_global_rect();
    std::vector<std::string> found;
    // A std::function, because the lambda calls itself for the children.
    const std::function<void(engine::Node&)> visit = [&](engine::Node& node) {
      auto* item = dynamic_cast<engine::Control*>(&node);
      // A hidden control ends its branch, children included. Nodes that are not controls are
      // walked through, as they may hold some.
      if (item && !item->is_visible_in_tree()) return;
      // Whole rectangles count, even those of containers that draw nothing, and the children are
      // still visited, so one branch can add several paths.
      if (item && item->get_global_rect().intersects(part)) found.push_back(node.get_path());
      for (engine::Node* child : node.get_children()) visit(*child);
    };
    for (engine::Node* child : scene_->get_node("CanvasLayer")->get_children()) {
      const std::string name = child->get_name();
      // The pages share the layer with the HUD and would be found lying over themselves. A new
      // page on this layer needs its name here.
      const bool page = name == "BattleEndMenu" || name == "TrophyExchangeInterface" || name == "BSEscMenu" ||
                        name == "OIInterface" || name == "SettingInterface";
      if (!page) visit(*child);
    }
    return found;
  }
  void expect_hud_clear_of_end_page() const {
    const BattleEndMenu& page = *scene_->get_battle_end_menu();
    for (const char* part : {"ProsStatistics", "ConsStatistics", "Title", "ButtonList"}) {
      // Comparing with an empty list, rather than asking for emptiness, makes a failure print the
      // paths of the controls in the way.
      EXPECT_EQ(hud_over(*page.get_node_as<engine::Control>(part)), std::vector<std::string>{}) << part;
    }
  }
};

TEST_F(BattleHudPressTest, TenCardsFitAndEachTakesItsPressBesideTheSwitches) {
  start_nine_groups();
  BSOrganizeInterface& row = *scene_->get_organize_interface();
  const engine::Rect2 screen{0.0, 0.0, 640.0, 360.0};
  for (int64_t group = 1; group <= 9; ++group) {
    SCOPED_TRACE("group " + std::to_string(group));
    OrganizeItem* card = row.get_card(group);
    ASSERT_NE(card, nullptr);
    const engine::Rect2 rect = card->get_global_rect();
    // The far corner is tested one pixel inside: a card that ends at x = 640 is tested at 639, so
    // touching the edge still counts as on the screen.
    EXPECT_TRUE(screen.has_point(rect.position) && screen.has_point(rect.end() - engine::Vector2{1.0, 1.0}))
        << "off the screen: " << rect.position.x << ", " << rect.end().x;
    tap(rect.get_center());
    // A press on a card replaces the selection, so the size stays 1 from group to group. The size
    // is asserted first because the next check reads element 0.
    ASSERT_EQ(scene_->players_control->size(), 1u);
    EXPECT_EQ((*scene_->players_control)[0]->values->soldier_uid,
              "test_soldier_000" + std::to_string(group));
  }
  tap(row.get_choose_all_card().get_global_rect().get_center());
  EXPECT_EQ(scene_->players_control->size(), 9u);

  if (!kTouchScheme) return;
  // Each switch turns at a press anywhere across it, and the selection stays the whole team.
  const struct {
    const char* name;
    // Asks the scene's state, not the look of the button, so a press that only redraws the switch
    // does not pass.
    std::function<bool()> turned;
  } switches[] = {
      {"MoveTypeSwitchButton",
       [this] { return scene_->get_move_type() == UnitConstant::MOVE_TYPE_ENUM::MOVE_AND_ATTACK; }},
      {"TimeSlowButton", [this] { return scene_->is_time_slow; }},
      {"RegionSwitchButton", [this] { return scene_->mobile_is_allow_region; }},
  };
  for (const auto& entry : switches) {
    // The box's reset serves as the undo, so each of the three presses finds the switch off.
    expect_takes_presses_across(
        std::string(kSwitches) + entry.name,
        [&] {
          EXPECT_TRUE(entry.turned());
          EXPECT_EQ(scene_->players_control->size(), 9u);
        },
        [this] { scene_->get_soldier_type_select_button_list_box()->reset(); });
  }
}

TEST_F(BattleHudPressTest, AVictoryOverNineGroupsIsLeftThroughTheEndPageAndTheTrophyScreen) {
  start_nine_groups();
  end_battle("them", "me", Result::WIN);
  tap_centre(control("CanvasLayer/BattleEndMenu/ButtonList/NextStepButton"));
  auto& trophies = test_support::screen<TrophyExchangeInterface>(scene_->get_trophy_exchange_interface());
  ASSERT_TRUE(trophies.is_visible_in_tree()) << "the next step opens the trophy screen";
  step(2);
  // The HUD is still in place behind the trophy screen, so the parts needed to leave it are
  // checked for overlap as well.
  for (const char* part : {"ConfirmButton", "PriceDifBackground"}) {
    EXPECT_EQ(hud_over(*trophies.get_node_as<engine::Control>(part)), std::vector<std::string>{}) << part;
  }
  tap_centre(*trophies.get_node_as<engine::Control>("ConfirmButton"));
  EXPECT_FALSE(scene_->is_open()) << "the confirm ends the battle";
}

TEST_F(BattleHudPressTest, ADefeatOverNineGroupsIsLeftThroughTheEndPage) {
  start_nine_groups();
  end_battle("me", "them", Result::LOSE);
  // A defeat has no trophy screen between: this one press closes the battle.
  tap_centre(control("CanvasLayer/BattleEndMenu/ButtonList/NextLevelButton"));
  EXPECT_FALSE(scene_->is_open()) << "the return ends the battle";
}

TEST_F(BattleHudPressTest, ABattleLostAtItsFirstStepShowsNoZoomBarOverItsEndPage) {
  // The side's only unit is seriously injured from the start, so it has nobody fit to fight and
  // loses without a blow.
  ASSERT_TRUE(start(battle({team("me", {with_status(soldier(kFoot), UnitConstant::LIVING_STATUS_ENUM::SERIOUS_INJURY)}),
                            team("them", soldiers(kFoot, 3))},
                           {Array{"me"}, Array{"them"}})));
  step(30);
  ASSERT_TRUE(scene_->get_battle_end_menu()->is_visible_in_tree());
  EXPECT_EQ(scene_->battle_result, Result::LOSE);
  // Checked by itself because the overlap check below would miss a bar that is shown beside the
  // page's parts.
  EXPECT_FALSE(scene_->get_zoom_bar()->is_visible_in_tree());
  expect_hud_clear_of_end_page();
}

}  // namespace
}  // namespace sandtable
