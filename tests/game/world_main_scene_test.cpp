/*
 * Drives the main world through its switches between the big map and the battle, then the world
 * scene alone for stopping time, closing and the bottom bar. A fight starts with battle() or
 * assert_battle(), after which the tests read both the battle registry and the node lists of the
 * battle scene, since the two have to agree on who stands where. The way back is the exit signal
 * of the escape menu, emitted by hand. Each test calls enter_main_world() first, because the
 * world, the player's team and the battle node are used straight after it.
 */
#include <gtest/gtest.h>

#include "engine/render/camera2d.h"
#include "engine/ui/label.h"
#include "engine/render/texture.h"
#include "engine/ui/texture_button.h"
#include "game/ui/click_sound_buttons.h"
#include "engine/animation/animation_player.h"
#include "engine/ui/texture_rect.h"
#include "game/world/day_and_night.h"
#include "game/world/my_team_button.h"
#include "game/unit/unit_attribute_values_utils.h"
#include "game/state/global_army_data_utils.h"
#include "game/world/bottom_mid_button_list.h"
#include "game/world/world_map_background.h"
#include "main_world_fixture.h"
#include "screen_cast.h"

namespace sandtable {
namespace {

using test_support::kInfantry;
using test_support::MainWorldTest;

// Adds to the world fixture a quick opponent and two readers of the battle registry, one looking
// up by battle and one by team.
class MainSceneTest : public MainWorldTest {
 protected:
  WSTeamUnitArmy* robber(engine::Vector2 position = {4000, 3000}) { return add_army(soldiers(kInfantry, 5), position); }

  // A battle is looked up by its id, which is the team id of whoever opened it; the result lists
  // its sides, each a dictionary with a group_id.
  static engine::Array groups_of(const engine::String& battle_id) {
    return GlobalArmyDataUtils::get_battle_data_by_battle_id(battle_id).as_dictionary().get("battle_group_list").as_array();
  }
  // The team's own entry in the registry: battle_id says which fight it is in, group_id which side
  // it takes. Two teams with equal group_id are allies.
  static engine::Dictionary membership(const engine::String& team_id) {
    return GlobalArmyDataUtils::get_battle_army_data_by_team_id(team_id).as_dictionary();
  }
};

// World time is expected to be stopped right after entering, so tests that need it to run call
// button_control_biology_stop(false) themselves.
TEST_F(MainSceneTest, SetUpOpensAndStartsTheWorldWithTheBattleHidden) {
  MainWorld& main = enter_main_world();
  EXPECT_EQ(main.get_name(), "MainWorld");
  EXPECT_EQ(tree_->get_root()->get_node("MainWorld"), &main);
  EXPECT_FALSE(world_->is_background);
  EXPECT_TRUE(world_->get_camera()->is_current());
  EXPECT_EQ(world_->get_camera()->get_position(), player_team().get_position());
  EXPECT_FALSE(main.get_battle_scene_node()->is_visible());
  EXPECT_TRUE(world_->get_world_time_stopped());
  // The seeded robbers are on the map, hidden until scouted.
  EXPECT_GT(world_->get_team_list_node()->get_child_count(), 1);
}

// With neither team registered beforehand, battle() has to create the battle, and the first
// argument gives it its id. The registry and the scene are checked separately because both are
// filled by the one call.
TEST_F(MainSceneTest, FightingATeamInNoBattleOpensTheBattleNamedByThePlayer) {
  MainWorld& main = enter_main_world(false);
  WSTeamUnitArmy* met = robber();
  main.battle(&player_team(), met);

  const engine::String& player_id = player_team().get_team_id();
  const BattleScene& battle = test_support::screen<BattleScene>(main.get_battle_scene_node());
  EXPECT_EQ(battle.battle_node_json.my_node.get(), &player_team());
  ASSERT_EQ(battle.battle_node_json.enemy_node_list.size(), 1u);
  EXPECT_EQ(battle.battle_node_json.enemy_node_list[0].get(), met);
  const engine::Array groups = groups_of(player_id);
  ASSERT_EQ(groups.size(), 2);
  // The order is part of the check: the side of the team that was met comes first and the player's
  // second, each side carrying the id of its founding team.
  EXPECT_EQ(groups[0].as_dictionary().get("group_id").as_string(), met->get_team_id());
  EXPECT_EQ(groups[1].as_dictionary().get("group_id").as_string(), player_id);

  // The world closes, the tree stands, and the battle goes on under it.
  EXPECT_FALSE(world_->is_visible());
  EXPECT_FALSE(world_->get_clock()->is_visible());
  EXPECT_FALSE(world_->get_button_list()->is_visible());
  EXPECT_FALSE(world_->get_camera()->is_current());
  // Pausing the tree freezes the world, so the battle node must still be able to process while
  // paused; otherwise the battle would stand still too.
  EXPECT_TRUE(tree_->is_paused());
  EXPECT_TRUE(main.get_battle_scene_node()->is_visible());
  EXPECT_TRUE(main.get_battle_scene_node()->can_process());
  EXPECT_EQ(GlobalCommonData::instance().current_scene_type, CommonConstants::SCENE_TYPE_ENUM::BATTLE);
}

// The fight between the two robbers is registered first, so the player finds one under way. No
// second battle may be created: the player's battle_id has to be the attacker's id, not its own as
// in a fresh fight.
TEST_F(MainSceneTest, FightingATeamAlreadyFightingJoinsTheOtherSide) {
  MainWorld& main = enter_main_world(false);
  WSTeamUnitArmy* met = robber();
  WSTeamUnitArmy* attacker = robber({4100, 3000});
  GlobalArmyDataUtils::add_battle_info(attacker->get_team_id(), met->get_team_id(),
                                       BattleConstants::JOIN_BATTLE_TYPE_ENUM::ATTACK);
  main.battle(&player_team(), met);

  const engine::Dictionary mine = membership(player_team().get_team_id());
  EXPECT_EQ(mine.get("battle_id").as_string(), attacker->get_team_id());
  // The player fights against the met team, so that team alone is listed as enemy; the robber who
  // began the battle is on the player's side and must not show up here.
  const auto& enemies = test_support::screen<BattleScene>(main.get_battle_scene_node()).battle_node_json.enemy_node_list;
  ASSERT_EQ(enemies.size(), 1u);
  EXPECT_EQ(enemies[0].get(), met);
  EXPECT_NE(mine.get("group_id").as_string(), membership(met->get_team_id()).get("group_id").as_string());
}

// The counterpart of battle(): assert_battle() takes the id of the team to help, and the player
// gets that team's group_id instead of the opposite one. The helped team then goes to the assert
// list and its attacker to the enemy list.
TEST_F(MainSceneTest, JoiningTakesTheHelpedTeamsSideAndBattle) {
  MainWorld& main = enter_main_world(false);
  WSTeamUnitArmy* helped = robber();
  WSTeamUnitArmy* enemy = robber({4100, 3000});
  GlobalArmyDataUtils::add_battle_info(enemy->get_team_id(), helped->get_team_id(),
                                       BattleConstants::JOIN_BATTLE_TYPE_ENUM::ATTACK);
  main.assert_battle(&player_team(), helped->get_team_id());

  const engine::Dictionary mine = membership(player_team().get_team_id());
  const engine::Dictionary theirs = membership(helped->get_team_id());
  EXPECT_EQ(mine.get("group_id").as_string(), theirs.get("group_id").as_string());
  const BattleScene& battle = test_support::screen<BattleScene>(main.get_battle_scene_node());
  ASSERT_EQ(battle.battle_node_json.assert_node_list.size(), 1u);
  EXPECT_EQ(battle.battle_node_json.assert_node_list[0].get(), helped);
  ASSERT_EQ(battle.battle_node_json.enemy_node_list.size(), 1u);
  EXPECT_EQ(battle.battle_node_json.enemy_node_list[0].get(), enemy);
}

TEST_F(MainSceneTest, LeavingTheBattleReopensTheWorldAsItWas) {
  MainWorld& main = enter_main_world(false);
  // Time is set running before the fight, so that the later check can tell a switch that leaves it
  // alone from one that stops it again.
  world_->button_control_biology_stop(false);
  main.battle(&player_team(), robber());
  // Moves the camera off the player on purpose; finding it back on the team afterwards proves that
  // reopening centres it, not that it never moved.
  world_->get_camera()->set_position({100, 100});

  test_support::screen<BattleScene>(main.get_battle_scene_node()).get_esc_menu()->exit_battle_sign.emit();
  EXPECT_FALSE(tree_->is_paused());
  EXPECT_TRUE(world_->is_visible());
  EXPECT_TRUE(world_->get_button_list()->is_visible());
  EXPECT_TRUE(world_->get_camera()->is_current());
  EXPECT_EQ(world_->get_camera()->get_position(), player_team().get_position());
  EXPECT_EQ(GlobalCommonData::instance().current_scene_type, CommonConstants::SCENE_TYPE_ENUM::BIG_MAP);
  EXPECT_FALSE(world_->get_world_time_stopped()) << "the switch leaves world time alone";
  EXPECT_FALSE(main.get_battle_scene_node()->is_visible());
  // Leaving also takes the player out of the registry. A leftover entry would make the next
  // meeting look like a fight already under way.
  EXPECT_TRUE(GlobalArmyDataUtils::get_battle_army_data_by_team_id(player_team().get_team_id()).is_nil());
}

// The upgrade mark is worked out again when the world reopens. The soldier with experience is
// added during the battle, so the icon, hidden at first, can only have been turned on by the way
// back.
TEST_F(MainSceneTest, SoldiersReadyToUpgradeMarkTheTeamButtonOnTheWayBack) {
  MainWorld& main = enter_main_world(false);
  const MyTeamButton& button = *world_->get_my_team_button();
  EXPECT_FALSE(button.get_allow_upgrade_icon().is_visible());
  main.battle(&player_team(), robber());
  player().team_data.append(engine::Dictionary{{"unit_type", UnitConstant::UNIT_TYPE_ENUM::SOLDIER},
                                               {"soldier_uid", "regular_soldier_0001"},
                                               {"other_base_exps", 1000}});
  test_support::screen<BattleScene>(main.get_battle_scene_node()).get_esc_menu()->exit_battle_sign.emit();
  EXPECT_TRUE(button.get_allow_upgrade_icon().is_visible());
  EXPECT_TRUE(button.get_animation_player().is_playing());
  // Taking the soldier out again and asking for a new check must clear both the icon and its
  // animation, so the mark follows the present team and does not stick.
  player().team_data.pop_back();
  world_->check_show_upgrade_icon();
  EXPECT_FALSE(button.get_allow_upgrade_icon().is_visible());
  EXPECT_FALSE(button.get_animation_player().is_playing());
}

class WorldSceneLifeTest : public MainWorldTest {};

// The world is already stopped on entry, so stopping it once more changes nothing and must not
// notify listeners. The icon shows what a press would do: run while stopped, stop while running.
TEST_F(WorldSceneLifeTest, ASecondStopSendsNoSignalButTheBarShowsRun) {
  enter_main_world(false);
  int signals = 0;
  GlobalCommonData::instance().biology_stop_update_sign.connect([&signals](bool) { ++signals; });
  world_->button_control_biology_stop(true);
  EXPECT_EQ(signals, 0);
  EXPECT_EQ(world_->get_bottom_mid_button_list()->get_icon_path(),
            BottomMidButtonList::RUN_ICON);
  world_->get_bottom_mid_button_list()->get_stop_run_button().pressed.emit();
  EXPECT_EQ(signals, 1);
  EXPECT_FALSE(GlobalCommonData::instance().is_biology_stop());
  EXPECT_EQ(world_->get_bottom_mid_button_list()->get_icon_path(),
            BottomMidButtonList::STOP_ICON);
}

// The cycle first runs for 90 frames so that its position is above zero; a reset to the start on
// reopening would otherwise go unnoticed. The 30 frames spent closed must not move it either,
// hence the comparison with the value taken before closing.
TEST_F(WorldSceneLifeTest, ClosingAndReopeningKeepsWorldTimeAndTheCycle) {
  enter_main_world(false);
  world_->button_control_biology_stop(false);
  frames(90);
  world_->button_control_biology_stop(true);
  const double position = world_->get_day_and_night_node()->get_position();
  EXPECT_GT(position, 0.0);
  world_->close();
  frames(30);
  world_->open();
  EXPECT_TRUE(GlobalCommonData::instance().is_biology_stop());
  EXPECT_TRUE(world_->get_world_time_stopped());
  EXPECT_DOUBLE_EQ(world_->get_day_and_night_node()->get_position(), position);
  EXPECT_EQ(world_->get_bottom_mid_button_list()->get_icon_path(),
            BottomMidButtonList::RUN_ICON);
}

// Health is a share of the whole team's hp while morale is a value of its own: with every hp at 0
// the bar goes from 100% to 0% and morale stays at 100.
TEST_F(WorldSceneLifeTest, TheBarShowsHealthMoraleAndMoney) {
  enter_main_world(false);
  const BottomMidButtonList& bar = *world_->get_bottom_mid_button_list();
  EXPECT_EQ(bar.get_hp_percent_label().get_text(), "100%");
  EXPECT_EQ(bar.get_morale_label().get_text(), "100");
  EXPECT_EQ(bar.get_money_label().get_text(), std::to_string(GlobalDataUtils::get_money()));
  for (engine::Variant& unit : player().team_data) unit.as_dictionary()["hp"] = 0;
  // The records were written directly, so the bar is refreshed by hand before it is read.
  world_->update_bottom_mid_info();
  EXPECT_EQ(bar.get_hp_percent_label().get_text(), "0%");
  EXPECT_EQ(bar.get_morale_label().get_text(), "100");
}

}  // namespace
}  // namespace sandtable
