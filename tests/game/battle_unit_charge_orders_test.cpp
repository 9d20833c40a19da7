/*
 * Runs charge_overwrite() of the enemy and teammate control scripts against a fake battle scene
 * and checks which units come out charging. The scene holds the raw team pointers a script walks
 * and a map from team id to unit list. A test fills that map through add_team, then points enemies
 * or allies at its local FakeTeam objects, and only then gives the order. The scripts hang below
 * the scene as children, because they take their parent as the battle scene.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "battle_unit_fixture.h"
#include "game/battle/unit/battle_sides_node.h"
#include "game/battle/unit/soldier_control_stript.h"
#include "game/state/ws_team_node.h"

namespace sandtable::test_support {
namespace {

class FakeTeam : public WSTeamNode {
 public:
  explicit FakeTeam(engine::String team_id) : team_id_(std::move(team_id)) {}
  const engine::String& get_team_id() const override { return team_id_; }
  bool get_is_player() const override { return false; }
  engine::Variant get_data_json() const override { return {}; }
  engine::String get_team_name() const override { return team_id_; }
  bool is_hostile_to(const WSTeamNode&) const override { return false; }

 private:
  engine::String team_id_;
};

// The sides of a battle as the set-up leaves them, with both control scripts as children.
class FakeBattleSides : public engine::Node2D, public BattleSidesNode {
 public:
  FakeBattleSides() : Node2D("BattleScene") {}
  std::vector<const WSTeamNode*> get_enemy_node_list() const override { return enemies; }
  std::vector<const WSTeamNode*> get_assert_node_list() const override { return allies; }
  // Tells two cases apart: a team without an entry gives nullptr, while a team entered with no
  // units gives a valid empty list. The tests send both through the scripts.
  const UnitNodeList* get_team_node_list(const engine::String& team_id) const override {
    auto found = team_units.find(team_id);
    return found == team_units.end() ? nullptr : &found->second;
  }

  // Non-owning pointers: the FakeTeam objects live on the test's stack and must outlast the charge
  // orders.
  std::vector<const WSTeamNode*> enemies, allies;
  std::map<engine::String, UnitNodeList> team_units;
};

class ChargeOrdersTest : public BattleUnitTest {
 protected:
  void SetUp() override {
    BattleUnitTest::SetUp();
    GlobalCommonData::instance().map_size = {4000, 2400};
    scene_ = tree_->get_root()->add_child(std::make_unique<FakeBattleSides>());
    // The scripts are added after the scene is in the tree, so the parent they look up is already
    // there.
    enemy_script_ = scene_->add_child(std::make_unique<EnemyControlStript>());
    teammate_script_ = scene_->add_child(std::make_unique<TeammateControlStript>());
  }

  // A team of `count` units of one side, entered in the scene's team list.
  template <typename T>
  std::vector<BSTeamUnit*> add_team(const engine::String& team_id, int count) {
    std::vector<BSTeamUnit*> units;
    // operator[] creates the entry even when count is 0, which is how the "empty" team gets a list
    // instead of nullptr.
    BattleSidesNode::UnitNodeList& list = scene_->team_units[team_id];
    for (int i = 0; i < count; ++i) {
      units.push_back(spawn<T>(soldier(kFootSoldier), {100.0 + 20 * i, 100}));
      list.emplace_back(units.back());
    }
    return units;
  }

  // 6400 equals the two map sides from SetUp added up, 4000 + 2400. An empty vector passes without
  // a check, so pass only teams that have units.
  static bool all_charging(const std::vector<BSTeamUnit*>& units) {
    for (const BSTeamUnit* unit : units) {
      if (!unit->is_charge || unit->values->want_attack_range != 6400) return false;
    }
    return true;
  }

  FakeBattleSides* scene_ = nullptr;
  SoldierControlStript* enemy_script_ = nullptr;
  SoldierControlStript* teammate_script_ = nullptr;
};

TEST_F(ChargeOrdersTest, TheScriptsTakeTheirParentAsTheBattleScene) {
  EXPECT_EQ(enemy_script_->get_name(), "EnemyControlStript");
  EXPECT_EQ(teammate_script_->get_name(), "TeammateControlStript");
  EXPECT_EQ(enemy_script_->battle_scene_node, scene_);
  EXPECT_EQ(teammate_script_->battle_scene_node, scene_);
}

TEST_F(ChargeOrdersTest, EveryEnemyAndAlliedTeamChargesAndNoPlayerUnit) {
  FakeTeam bandits("bandits"), raiders("raiders"), empty("empty"), friends("friends"), mine("mine");
  const std::vector<BSTeamUnit*> bandit_units = add_team<BSTeamUnitEnemy>("bandits", 3);
  add_team<BSTeamUnitEnemy>("empty", 0);
  const std::vector<BSTeamUnit*> raider_units = add_team<BSTeamUnitEnemy>("raiders", 2);
  const std::vector<BSTeamUnit*> friend_units = add_team<BSTeamUnitTeammate>("friends", 2);
  const std::vector<BSTeamUnit*> my_units = add_team<BSTeamUnitPlayer>("mine", 2);
  scene_->enemies = {&bandits, &empty, &raiders};
  scene_->allies = {&friends};
  // The orders are given one script at a time, so that the check on friend_units between them
  // shows that the enemy script leaves allies alone.
  enemy_script_->charge_overwrite();
  EXPECT_TRUE(all_charging(bandit_units));
  EXPECT_TRUE(all_charging(raider_units));
  EXPECT_FALSE(friend_units[0]->is_charge);
  teammate_script_->charge_overwrite();
  EXPECT_TRUE(all_charging(friend_units));
  for (const BSTeamUnit* unit : my_units) EXPECT_FALSE(unit->is_charge);
  EXPECT_TRUE(bandit_units[0]->get_hate_degree_system()->is_run());
  // Charging changes no state: the units find their enemies at their next search.
  EXPECT_EQ(bandit_units[0]->action_status, UnitConstant::ACTION_STATUS_ENUM::IDLE);
}

TEST_F(ChargeOrdersTest, ABattleWithoutAlliesOrdersNothingAndAMissingTeamIsSkipped) {
  FakeTeam unlisted("unlisted"), bandits("bandits");
  const std::vector<BSTeamUnit*> bandit_units = add_team<BSTeamUnitEnemy>("bandits", 2);
  // The allies list is still empty here, and the enemy team present must not be charged in its
  // place.
  teammate_script_->charge_overwrite();
  EXPECT_FALSE(bandit_units[0]->is_charge);
  // A team the set-up did not list charges nothing; the teams after it still charge.
  scene_->enemies = {&unlisted, &bandits};
  enemy_script_->charge_overwrite();
  EXPECT_TRUE(all_charging(bandit_units));
}

}  // namespace
}  // namespace sandtable::test_support
