/*
 * Builds the dev scene registered as "forest" with rain on, runs it for 900 frames and checks what
 * appears in it. Some effects come and go, so the test samples the whole tree at intervals and
 * keeps a running result, then asserts after the loop.
 */
#include "battle_object_fixture.h"
#include "game/battle/object/bs_base_map.h"
#include "game/battle/object/h_shield_place.h"
#include "game/battle/object/map_objects.h"
#include "game/battle/object/parabola_flyer_adhere.h"
#include "game/dev/dev_scenes.h"
#include "game/dev/forest_dev_scene.h"

namespace sandtable {
namespace {

using test_support::BattleObjectTest;

// Walks the tree with an explicit stack and keeps each node that casts to T, so subclasses of T
// count and root itself can match. Results are in no useful order.
template <typename T>
std::vector<T*> find_all(engine::Node& root) {
  std::vector<T*> found;
  std::vector<engine::Node*> open{&root};
  while (!open.empty()) {
    engine::Node* node = open.back();
    open.pop_back();
    if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
    for (engine::Node* child : node->get_children()) open.push_back(child);
  }
  return found;
}

TEST_F(BattleObjectTest, TheForestSceneShowsShieldsStuckArrowsSeeThroughTreesAndForestSlowdown) {
  EXPECT_EQ(DevScenes::make("no_such_scene", {}), nullptr);
  EXPECT_EQ(DevScenes::names().front(), "forest");
  auto* scene = tree_->get_root()->add_child(DevScenes::make("forest", {.rain = true}));
  ASSERT_NE(dynamic_cast<ForestDevScene*>(scene), nullptr);
  step();
  EXPECT_EQ(find_all<HShieldPlace>(*scene).size(), 4u);
  bool see_through = false, slowed = false;
  size_t most_stuck = 0;
  // Sampling each 30th frame gives 30 full tree walks, at frames 0, 30 and on to 870.
  for (int frame = 0; frame < 900; ++frame) {
    step();
    if (frame % 30 != 0) continue;
    for (BaseBSTree* wood_tree : find_all<BaseBSTree>(*scene)) see_through |= wood_tree->get_body_count() > 0;
    for (BSTeamUnit* unit : find_all<BSTeamUnit>(*scene)) {
      // Both multipliers must hold on the same unit in the same sample.
      slowed |= unit->infantry_speed_multiple == 0.9 && unit->cavalry_speed_multiple == 0.65;
    }
    most_stuck = std::max(most_stuck, find_all<ParabolaFlyerAdhere>(*scene).size());
  }
  EXPECT_TRUE(see_through);
  EXPECT_TRUE(slowed);
  EXPECT_GT(most_stuck, 10u);
  EXPECT_TRUE(dynamic_cast<ForestDevScene*>(scene)->get_map()->is_rain_shown());
}

}  // namespace
}  // namespace sandtable
