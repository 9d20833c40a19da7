#include "battle_object_fixture.h"
#include "engine/render/sprite.h"
#include "game/battle/object/bs_boat0001.h"
#include "game/dev/boat_dev_scene.h"
#include "game/dev/dev_scenes.h"

namespace sandtable {
namespace {

using test_support::BattleObjectTest;

TEST_F(BattleObjectTest, TheBoatSceneFloatsAPlayersBoatReadyToSailAndAnEnemysFacingIt) {
  auto* scene = dynamic_cast<BoatDevScene*>(tree_->get_root()->add_child(DevScenes::make("boat", {})));
  ASSERT_NE(scene, nullptr);
  step();
  BSBoat0001* player = scene->get_player_boat();
  EXPECT_TRUE(player->is_allow_move);
  EXPECT_TRUE(player->get_selected_effect()->is_visible());
  std::vector<BSBoat0001*> enemies;
  for (engine::Node* node : scene->get_node("Boats")->get_children()) {
    auto* boat = dynamic_cast<BSBoat0001*>(node);
    if (boat && boat->group_type == UnitConstant::GROUP_TYPE_ENUM::ENEMY) enemies.push_back(boat);
  }
  ASSERT_EQ(enemies.size(), 1u);
  EXPECT_EQ(enemies.front()->part_frame, 16);
  EXPECT_LT(player->get_global_position().x, enemies.front()->get_global_position().x);
}

}  // namespace
}  // namespace sandtable
