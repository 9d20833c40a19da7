/*
 * Plays whole campaign battles through BattleTool without a display. A test passes both armies to
 * init_data, calls start_battle, and then ends the battle by killing a side or by calling the
 * battle scene's menu handlers directly. The outcome comes back through the tool's end signal,
 * which the fixture stores in end_. Around each battle the tests check that the teams and battle
 * data entered in the global army data are gone again, and who is responsible for the pause.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/animation/builtin_properties.h"
#include "engine/scene/engine_settings.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/scene_tree.h"
#include "game/battle/scene/battle_scene.h"
#include "game/battle/scene/time_speed_control.h"
#include "game/battle/unit/bs_team_unit.h"
#include "game/campaign/battle_tool.h"
#include "game/campaign/battle_tool_data.h"
#include "game/start_up_preparation.h"
#include "game/state/global_army_data_utils.h"
#include "game/state/global_user_setting.h"
#include "game/world/ws_team_unit.h"
#include "unit_fixture.h"

namespace sandtable {
namespace {

using test_support::UnitTest;
namespace Result = BattleConstants::BATTLE_RESULT_ENUM;

// What the end signal delivered. The -1 is a placeholder; whether a battle has ended at all is
// told by the optional that holds this struct.
struct BattleEnd {
  int64_t result = -1;
  engine::Dictionary statistics;
};

class BattleToolTest : public UnitTest {
 protected:
  // Properties and scenes are registered before the tool is instanced, since its scene is looked
  // up by path. User settings and game speed live in singletons that outlast a test, so they are
  // put back to a known state here and again in TearDown.
  void SetUp() override {
    UnitTest::SetUp();
    engine::Engine::set_headless(true);
    engine::register_builtin_properties();
    StartUpPreparation::register_scenes();
    GlobalUserSetting::instance().reset();
    TimeSpeedControl::instance().time_normal();
    common().set_current_game_mode(CommonConstants::GAME_MODE_ENUM::CAMPAIGN_MODE);
    tree_ = std::make_unique<engine::SceneTree>();
    tool_ = tree_->get_root()->add_child(engine::instance_scene_as<BattleTool>(BattleTool::SCENE_PATH));
    // The lambda captures the fixture. That holds because TearDown destroys the tree, and the tool
    // with it, while the fixture still exists.
    tool_->campaign_mode_battle_end_sign.connect([this](int64_t result, engine::Dictionary statistics) {
      end_ = BattleEnd{result, statistics};
    });
    step();
  }

  void TearDown() override {
    TimeSpeedControl::instance().time_normal();
    // The tree owns the tool, so the borrowed pointer is cleared before the tree goes.
    tool_ = nullptr;
    tree_.reset();
    GlobalUserSetting::instance().reset();
    UnitTest::TearDown();
  }

  static engine::Array soldiers(const char* soldier_uid, int count) {
    engine::Array list;
    for (int i = 0; i < count; ++i) list.append(soldier(soldier_uid));
    return list;
  }

  // Also used while a battle holds the tree paused; kill_side and win depend on frames still
  // advancing then.
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) tree_->advance_frame(1.0 / 60.0);
  }

  // Needs a battle scene to be present, since the pointer is dereferenced unchecked; call it after
  // start_battle has succeeded.
  BattleScene& scene() const { return *tool_->get_battle_scene(); }

  // Marks the whole side as dead before the one step, so the scene meets the loss in a single
  // frame. The team must have an entry in the scene's lists, because that entry is dereferenced.
  void kill_side(const char* team_id) {
    for (const engine::Ref<BSTeamUnit>& unit : *scene().team_id_team_node_list_dic[team_id]) {
      unit->_change_action_status(UnitConstant::ACTION_STATUS_ENUM::DIE);
    }
    step();
  }

  // A won battle through its end page and trophy page.
  void win() {
    // The order is that of a player: the enemy falls, the end page is passed, then the trophies
    // are closed. The two handlers stand in for the button presses.
    kill_side(BattleToolData::ENEMY_TEAM_ID);
    scene()._on_BattleEndMenu_next_step_sign();
    scene()._on_TrophyExchangeInterface_finish_sign();
    step();
  }

  static bool team_registered(const char* team_id) { return GlobalArmyDataUtils::get_ws_team_node(team_id) != nullptr; }

  std::unique_ptr<engine::SceneTree> tree_;
  BattleTool* tool_ = nullptr;
  std::optional<BattleEnd> end_;
};

TEST_F(BattleToolTest, TwoBattlesInARowRecordTheSameIdsAndLeaveNothingBetween) {
  for (int battle = 0; battle < 2; ++battle) {
    SCOPED_TRACE(battle);
    // Without this the second round could pass on the result left by the first.
    end_.reset();
    tool_->init_data(soldiers("test_soldier_0001", 3), soldiers("test_soldier_0001", 2));
    ASSERT_TRUE(tool_->start_battle());
    EXPECT_TRUE(tree_->is_paused());
    EXPECT_EQ(common().current_scene_type, CommonConstants::SCENE_TYPE_ENUM::BATTLE);
    ASSERT_TRUE(team_registered("team_1") && team_registered("team_2"));
    EXPECT_FALSE(GlobalArmyDataUtils::get_battle_data_by_battle_id("team_1").is_nil());
    EXPECT_EQ(tool_->get_army_node_list()->get_child_count(), 2);

    win();
    ASSERT_TRUE(end_);
    EXPECT_EQ(end_->result, Result::WIN);
    // The counts are losses: both enemies were killed, while none of the player's three soldiers
    // fell.
    EXPECT_EQ(end_->statistics.get("enemy_id_count").as_int(), 2);
    EXPECT_EQ(end_->statistics.get("my_id_count").as_int(), 0);
    EXPECT_FALSE(team_registered("team_1") || team_registered("team_2"));
    EXPECT_TRUE(GlobalArmyDataUtils::get_battle_data_by_battle_id("team_1").is_nil());
    EXPECT_EQ(tool_->get_army_node_list()->get_child_count(), 0);
    // The runner never unpauses: its caller does.
    EXPECT_TRUE(tree_->is_paused());
    // Done by hand before the next round; otherwise the tree would still be paused and the check
    // after start_battle would prove nothing.
    tree_->set_pause(false);
  }
}

TEST_F(BattleToolTest, OnlyThePlayersSideCarriesTheFoodInEveryBattle) {
  for (int battle = 0; battle < 2; ++battle) {
    SCOPED_TRACE(battle);
    tool_->init_data(soldiers("test_soldier_0001", 1), soldiers("test_soldier_0001", 1));
    ASSERT_TRUE(tool_->start_battle());
    // The cast gives null both for a team that is not registered and for a node of another type;
    // the assertion below covers the two before either pointer is used.
    const auto* mine = dynamic_cast<WSTeamUnit*>(GlobalArmyDataUtils::get_ws_team_node("team_1"));
    const auto* theirs = dynamic_cast<WSTeamUnit*>(GlobalArmyDataUtils::get_ws_team_node("team_2"));
    ASSERT_TRUE(mine && theirs);
    const engine::Array goods = mine->goods_list;
    // Exactly two stacks of five, in a fixed order. In the second round this also shows that food
    // does not pile up from one battle to the next.
    ASSERT_EQ(goods.size(), 2u);
    for (int i = 0; i < 2; ++i) {
      const engine::Dictionary stack = goods[i].as_dictionary();
      EXPECT_EQ(stack.get("weapon_dic").as_dictionary().get("uid").as_string(), i == 0 ? "food_0001" : "food_0002");
      EXPECT_EQ(stack.get("count").as_int(), 5);
    }
    EXPECT_TRUE(theirs->goods_list.is_empty());
    EXPECT_FALSE(mine->is_visible() || theirs->is_visible());
    // A won battle with its trophies taken leaves the next battle's food as it was.
    win();
    tree_->set_pause(false);
  }
}

TEST_F(BattleToolTest, LeavingThroughTheMenuLosesAndRemovesBothTeams) {
  tool_->init_data(soldiers("test_soldier_0001", 2), soldiers("test_soldier_0001", 2));
  ASSERT_TRUE(tool_->start_battle());
  step();
  // Leaving counts as a defeat although no soldier has fallen, and it skips the end and trophy
  // pages that win goes through.
  scene()._on_BSEscMenu_exit_battle_sign();
  step();
  ASSERT_TRUE(end_);
  EXPECT_EQ(end_->result, Result::LOSE);
  EXPECT_FALSE(team_registered("team_1") || team_registered("team_2"));
}

TEST_F(BattleToolTest, ARefusedBattleRemovesBothTeamsAndKeepsTheTreeRunning) {
  // A hero item without a hero record: the battle scene refuses the battle.
  engine::Array mine = soldiers("test_soldier_0001", 1);
  // The hero_uid has no record behind it, while the soldier next to it is valid, so it is this one
  // entry that makes the battle fail.
  mine.append(engine::Dictionary{{"hero_uid", "hero_missing"}, {"unit_type", test_support::kHero}});
  tool_->init_data(mine, soldiers("test_soldier_0001", 1));
  EXPECT_FALSE(tool_->start_battle());
  step();
  EXPECT_FALSE(tree_->is_paused());
  EXPECT_FALSE(team_registered("team_1") || team_registered("team_2"));
  EXPECT_TRUE(GlobalArmyDataUtils::get_battle_data_by_battle_id("team_1").is_nil());
  // A refusal is told by the return value alone; the end signal does not fire, so a caller waiting
  // for it would wait in vain.
  EXPECT_FALSE(end_);
}

}  // namespace
}  // namespace sandtable
