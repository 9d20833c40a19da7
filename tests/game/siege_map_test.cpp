/*
 * Runs battles on the siege map and checks that the scene's orders reach the wall's gate and the
 * siege machines. The gate, its navigation passage and the navigation node are read from the
 * GlobalCommonData singleton, and the machines are found through the "unit_player" group. The
 * siege tests call start_siege first, because it fills both of these. The last two tests look at
 * the other side: the singleton is empty again after a reset, and an ordinary battle gets a
 * different map with no gate.
 */
#include "battle_scene_fixture.h"
#include "engine/animation/animation_player.h"
#include "engine/navigation/navigation_2d.h"
#include "engine/render/sprite.h"
#include "game/battle/scene/box_unit.h"
#include "game/battle/object/ballista0001.h"
#include "game/battle/object/battering_ram.h"
#include "game/battle/object/battle_object_scenes.h"
#include "game/battle/object/bs_city_wall_door.h"
#include "game/battle/object/bs_map_siege_dev.h"
#include "game/battle/object/catapult.h"

namespace sandtable::test_support {
namespace {

using engine::Vector2;

class SiegeMapTest : public BattleSceneTest {
 protected:
  void SetUp() override {
    BattleSceneTest::SetUp();
    register_battle_object_scenes();
  }
  bool start_siege() {
    // The path has to be set before start() builds the battle. Without it the battle gets the
    // ordinary 4000 by 2400 map, as the last test shows.
    scene_->set_dev_map_scene_path(BSMapSiegeDev::SCENE_PATH);
    return start(battle(engine::Array{team("team_player", soldiers(kFoot, 4)), team("team_city", soldiers(kFoot, 3))},
                        engine::Array{engine::Array{"team_player"}, engine::Array{"team_city"}}));
  }
  template <typename T>
  int count_in_player_group() {
    int count = 0;
    // The cast gives null for a node of another type, which adds 0. A type derived from T would
    // add 1.
    for (engine::Node* node : tree_->get_nodes_in_group("unit_player")) count += dynamic_cast<T*>(node) ? 1 : 0;
    return count;
  }
};

TEST_F(SiegeMapTest, TheMapRegistersItsGatePassageAndNavigationAndTheMachinesStandReady) {
  ASSERT_TRUE(start_siege());
  GlobalCommonData& common = GlobalCommonData::instance();
  auto* gate = dynamic_cast<BSCityWallDoor*>(common.bs_city_wall_door_node.get());
  auto* passage = dynamic_cast<engine::NavigationRegion2D*>(common.door_navigation_polygon.get());
  ASSERT_TRUE(gate && passage);
  EXPECT_TRUE(dynamic_cast<engine::Navigation2D*>(common.get_nav_node()));
  // The siege begins with the gate shut, so the passage region exists but is not yet part of the
  // walkable ground.
  EXPECT_FALSE(passage->is_enabled());
  EXPECT_EQ(common.map_size, Vector2(2000, 1200));
  EXPECT_EQ(count_in_player_group<Ballista0001>(), 1);
  EXPECT_EQ(count_in_player_group<BatteringRam>(), 1);
  EXPECT_EQ(count_in_player_group<Catapult>(), 1);
  // This loop would check nothing if there were no catapult; the count of 1 above makes sure that
  // it runs its check once.
  for (engine::Node* node : tree_->get_nodes_in_group("unit_player")) {
    if (auto* catapult = dynamic_cast<Catapult*>(node)) {
      EXPECT_EQ(catapult->get_global_position(), Vector2(200, 500));
    }
  }
}

TEST_F(SiegeMapTest, TheGateOrderOpensAndShutsThePassage) {
  ASSERT_TRUE(start_siege());
  auto* passage = dynamic_cast<engine::NavigationRegion2D*>(GlobalCommonData::instance().door_navigation_polygon.get());
  // One order serves both ways: the first call finds the gate shut and opens it, the second shuts
  // it.
  scene_->_on_SoldierButtonList_open_or_close_wall_door();
  EXPECT_TRUE(passage->is_enabled());
  scene_->_on_SoldierButtonList_open_or_close_wall_door();
  EXPECT_FALSE(passage->is_enabled());
}

TEST_F(SiegeMapTest, PathsCrossTheWallOnlyThroughTheOpenGate) {
  ASSERT_TRUE(start_siege());
  auto* navigation = dynamic_cast<engine::Navigation2D*>(GlobalCommonData::instance().get_nav_node());
  ASSERT_TRUE(navigation);
  // Start and goal lie at the same height on opposite sides of the wall. With the gate shut the
  // answer is an empty path, not a partial one that stops at the wall.
  EXPECT_TRUE(navigation->get_simple_path({500, 600}, {1500, 600}).empty());
  scene_->_on_SoldierButtonList_open_or_close_wall_door();
  const std::vector<Vector2> path = navigation->get_simple_path({500, 600}, {1500, 600});
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.back(), Vector2(1500, 600));
  // Where the path is inside the wall's span it runs under the arch.
  for (const Vector2 point : path) {
    // A point exactly half a width from the wall's centre line counts as outside, so its height is
    // not checked.
    if (std::abs(point.x - BSMapSiegeDev::WALL_X) >= BSMapSiegeDev::WALL_HALF_WIDTH) continue;
    // The allowed band is 2 * GATE_HALF_GAP high and ends at GATE_Y, so GATE_Y is its largest y
    // and not its middle.
    EXPECT_GE(point.y, BSMapSiegeDev::GATE_Y - 2 * BSMapSiegeDev::GATE_HALF_GAP);
    EXPECT_LE(point.y, BSMapSiegeDev::GATE_Y);
  }
}

TEST_F(SiegeMapTest, BoxedMachinesTakeTheSceneOrdersAndTheGateButton) {
  ASSERT_TRUE(start_siege());
  step(1);
  BatteringRam* ram = nullptr;
  Ballista0001* ballista = nullptr;
  for (engine::Node* node : tree_->get_nodes_in_group("unit_player")) {
    if (auto* found = dynamic_cast<BatteringRam*>(node)) ram = found;
    if (auto* found = dynamic_cast<Ballista0001*>(node)) ballista = found;
  }
  ASSERT_TRUE(ram && ballista);
  // Follows the steps of a drag: the box needs its corners, here 40 by 40 around the point, before
  // the units in it are listed.
  auto box_around = [this](Vector2 at) {
    scene_->_box_unit_switch_begin();
    scene_->get_box_unit()->update_box(at - Vector2(20, 20), at + Vector2(20, 20));
    scene_->_box_unit_select_list();
    scene_->_box_unit_switch_end();
  };
  box_around(ballista->get_global_position());
  ASSERT_EQ(scene_->ballista_list.size(), 1u);
  EXPECT_TRUE(ballista->get_select_effect()->is_visible());
  // A new box replaces the old selection, so the ballista must leave its list and lose its mark.
  box_around(ram->get_global_position());
  ASSERT_EQ(scene_->battering_ram_list.size(), 1u);
  EXPECT_TRUE(scene_->ballista_list.empty());
  EXPECT_FALSE(ballista->get_select_effect()->is_visible());
  EXPECT_TRUE(ram->get_select_effect()->is_visible());
  // Neither order names a machine; the ram gets them through the selection made above.
  scene_->_on_SoldierButtonList_pressed_switch_need_worker_button_sign(2);
  EXPECT_TRUE(ram->get_crew().is_need_worker());
  scene_->_on_SoldierButtonList_attack_wall_door();
  auto* gate = dynamic_cast<BSCityWallDoor*>(GlobalCommonData::instance().bs_city_wall_door_node.get());
  EXPECT_EQ(ram->attack_door_node.get(), gate);
  EXPECT_EQ(gate->get_select_player()->get_current_animation(), "select");
}

TEST_F(SiegeMapTest, ResetLeavesNothingOfTheSiegeForTheNextBattle) {
  ASSERT_TRUE(start_siege());
  // The singleton outlives the battle, so whatever reset() left in it would be met by the next
  // one.
  scene_->reset();
  GlobalCommonData& common = GlobalCommonData::instance();
  EXPECT_EQ(common.get_nav_node(), nullptr);
  EXPECT_EQ(common.bs_city_wall_door_node.get(), nullptr);
  EXPECT_EQ(common.door_navigation_polygon.get(), nullptr);
  // The order has no gate to act on.
  scene_->_on_SoldierButtonList_open_or_close_wall_door();
}

TEST_F(SiegeMapTest, EveryOtherBattleStillLoadsTheOneMap) {
  ASSERT_TRUE(start(battle(engine::Array{team("team_player", soldiers(kFoot, 2)), team("team_city", soldiers(kFoot, 2))},
                           engine::Array{engine::Array{"team_player"}, engine::Array{"team_city"}})));
  EXPECT_EQ(GlobalCommonData::instance().bs_city_wall_door_node.get(), nullptr);
  EXPECT_EQ(GlobalCommonData::instance().map_size, Vector2(4000, 2400));
}

}  // namespace
}  // namespace sandtable::test_support
