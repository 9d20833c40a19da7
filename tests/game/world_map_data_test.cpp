/*
 * Checks the fixed map data against the navigation mesh, with no world scene running. The fixture
 * puts the world's polygon into a bare scene tree, and the tests ask that mesh whether gates and
 * starting positions can be stood on and whether paths join the gates.
 */
#include <gtest/gtest.h>

#include "engine/navigation/navigation_2d.h"
#include "engine/scene/scene_tree.h"
#include "game/state/init_game_data.h"
#include "game/world/world_map_data.h"
#include "game/world/world_navigation.h"

namespace sandtable {
namespace {

class WorldMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    nav_ = tree_.get_root()->create_child<engine::Navigation2D>("Nav");
    nav_->create_child<engine::NavigationRegion2D>("Region")->set_navigation_polygon(
        WorldNavigation::get_world_navigation_polygon());
  }

  // A point on the mesh is its own closest point, so the distance is zero but for rounding; a
  // point in water or mountains is pulled to the nearest edge and fails.
  bool on_mesh(engine::Vector2 point) { return nav_->get_closest_point(point).distance_to(point) < 1e-6; }

  engine::SceneTree tree_;
  engine::Navigation2D* nav_ = nullptr;
};

engine::Vector2 to_vector(MapPoint point) { return {point.x, point.y}; }

TEST_F(WorldMapTest, GatesAndSeedPositionsLieOnWalkableGround) {
  for (const MapLocation& place : WorldMapData::locations()) {
    EXPECT_TRUE(on_mesh(to_vector(place.gate))) << place.name;
    EXPECT_EQ(place.gate.y - place.position.y, WorldMapData::GATE_OFFSET_Y) << place.name;
  }
  // The player's starting record and those of the armies are checked alike, as both carry
  // position_x and position_y.
  std::vector<engine::Dictionary> seeds{InitGameData::INIT_PLAYER_JSON()};
  for (const engine::Variant& army : InitGameData::INIT_ARMY_JSON()) seeds.push_back(army.as_dictionary());
  for (const engine::Dictionary& seed : seeds) {
    const engine::Vector2 position(seed.get("position_x").as_float(), seed.get("position_y").as_float());
    EXPECT_TRUE(on_mesh(position)) << seed.get("team_id").as_string();
  }
  // Points that must be blocked. Without them a mesh covering the whole map would pass all the
  // checks above.
  EXPECT_FALSE(on_mesh({6200, 4200})) << "the lake";
  EXPECT_FALSE(on_mesh({8000, 400})) << "the sea";
  EXPECT_FALSE(on_mesh({2300, 3900})) << "the western range";
}

TEST_F(WorldMapTest, EveryGateReachesEveryOther) {
  for (const MapLocation& from : WorldMapData::locations()) {
    for (const MapLocation& to : WorldMapData::locations()) {
      // Both orders of a pair are tried, and a gate to itself as well. The end of the path is
      // compared too, since a path that stops short of the gate would still not be empty.
      const std::vector<engine::Vector2> path = nav_->get_simple_path(to_vector(from.gate), to_vector(to.gate));
      ASSERT_FALSE(path.empty()) << from.name << " to " << to.name;
      EXPECT_LT(path.back().distance_to(to_vector(to.gate)), 1e-6) << from.name << " to " << to.name;
    }
  }
  EXPECT_NE(WorldMapData::find_location("Wharf0001"), nullptr);
  EXPECT_EQ(WorldMapData::find_location("Wharf0002"), nullptr);
}

}  // namespace
}  // namespace sandtable
