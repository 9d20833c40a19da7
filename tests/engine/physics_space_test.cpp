/*
 * Checks that a node can carry a physics space of its own and that objects beneath it belong to
 * that space instead of the tree's. The fixture builds matching scenes at the same coordinates, so
 * any leak between spaces would show up as an extra collider, overlap or signal. The tests then
 * move objects between spaces, pause one of them, and take a space out of the tree, back in and
 * finally away with its root.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/physics/ray_cast_2d.h"
#include "tests/engine/physics_test_util.h"

using namespace engine;

namespace {

// The world and a battle side by side under the root, each with a space of its own; bodies,
// areas and rays of both stand at the same places.
class SubtreeSpaceTest : public ::testing::Test {
 protected:
  // The pointers are borrowed: the nodes belong to the tree.
  struct Scene {
    Node2D* root;
    StaticBody2D* body;
    Area2D* area;
    RayCast2D* ray;
    int entered = 0;
  };

  Scene make_scene(const char* name) {
    Scene s;
    s.root = tree.get_root()->create_child<Node2D>(name);
    // The space is made before the children, so they join it as they are added.
    PhysicsSpace::create_for(*s.root);
    s.body = s.root->create_child<StaticBody2D>("Body");
    s.body->set_position({100, 100});
    s.body->create_child<CollisionShape2D>("Shape", std::make_shared<CircleShape2D>(10));
    s.area = s.root->create_child<Area2D>("Area");
    s.area->set_position({100, 100});
    s.area->create_child<CollisionShape2D>("Shape", std::make_shared<CircleShape2D>(5));
    s.ray = s.root->create_child<RayCast2D>("Ray");
    // The ray runs along y = 100 from x = 0 to 200, straight through the body at 100.
    s.ray->set_position({0, 100});
    s.ray->set_cast_to({200, 0});
    return s;
  }

  // Keeps the order of the query results, which the tests compare as exact lists.
  static std::vector<CollisionObject2D*> colliders_at(PhysicsSpace* space, Vector2 at) {
    ShapeQueryParameters2D q;
    q.shape = std::make_shared<CircleShape2D>(50);
    q.transform.origin = at;
    q.collide_with_areas = true;
    std::vector<CollisionObject2D*> out;
    for (const ShapeResult2D& r : space->intersect_shape(q)) out.push_back(r.collider);
    return out;
  }

  SceneTree tree;
};

}  // namespace

TEST_F(SubtreeSpaceTest, TwoSpacesDoNotSeeEachOthersObjects) {
  Scene world = make_scene("World");
  Scene battle = make_scene("Battle");
  // The handlers are connected here, after make_scene has returned its copy, so they count into
  // the Scene that the test reads.
  world.area->body_entered.connect([&world](PhysicsBody2D*) { ++world.entered; });
  battle.area->body_entered.connect([&battle](PhysicsBody2D*) { ++battle.entered; });
  PhysicsSpace* world_space = PhysicsSpace::of(*world.root);
  PhysicsSpace* battle_space = PhysicsSpace::of(*battle.root);
  ASSERT_NE(world_space, battle_space);
  EXPECT_EQ(world.body->get_space(), world_space);
  // The body and the area count as objects; the ray does not.
  EXPECT_EQ(world_space->get_object_count(), 2);
  EXPECT_EQ(PhysicsSpace::of(&tree)->get_object_count(), 0);

  tree.run_physics_step();
  EXPECT_EQ(colliders_at(world_space, {100, 100}), (std::vector<CollisionObject2D*>{world.body, world.area}));
  EXPECT_EQ(colliders_at(battle_space, {100, 100}), (std::vector<CollisionObject2D*>{battle.body, battle.area}));
  EXPECT_EQ(world.area->get_overlapping_bodies(), std::vector<PhysicsBody2D*>{world.body});
  EXPECT_EQ(battle.area->get_overlapping_bodies(), std::vector<PhysicsBody2D*>{battle.body});
  // Both bodies stand inside both areas by position, so a shared space would give a count of 2.
  EXPECT_EQ(world.entered, 1);
  EXPECT_EQ(battle.entered, 1);
  EXPECT_EQ(world.ray->get_collider(), world.body);
  EXPECT_EQ(battle.ray->get_collider(), battle.body);

  // A body carried from the battle into the world changes spaces.
  auto moved = battle.root->remove_child(battle.body);
  world.root->add_child(std::move(moved));
  EXPECT_EQ(battle.body->get_space(), world_space);
  EXPECT_EQ(colliders_at(battle_space, {100, 100}), (std::vector<CollisionObject2D*>{battle.area}));
  // The world's own body and area plus the newcomer, with no step needed for queries to see it.
  EXPECT_EQ(colliders_at(world_space, {100, 100}).size(), 3u);
}

TEST_F(SubtreeSpaceTest, PausingStopsOnlyTheSpaceWhoseSceneStops) {
  Scene world = make_scene("World");
  Scene battle = make_scene("Battle");
  // This lets the battle run on while the tree is paused; the world's root keeps its default mode
  // and stops.
  battle.root->set_pause_mode(PauseMode::PROCESS);
  tree.set_pause(true);
  tree.run_physics_step();
  EXPECT_FALSE(world.ray->is_colliding()) << "the paused world stepped";
  EXPECT_TRUE(world.area->get_overlapping_bodies().empty());
  EXPECT_EQ(battle.ray->get_collider(), battle.body);
  EXPECT_EQ(battle.area->get_overlapping_bodies(), std::vector<PhysicsBody2D*>{battle.body});
  tree.set_pause(false);
  tree.run_physics_step();
  EXPECT_EQ(world.ray->get_collider(), world.body);
}

TEST_F(SubtreeSpaceTest, ObjectsAlreadyInTheTreesSpaceMoveOverAndTheSpaceGoesWithItsRoot) {
  auto* battle = tree.get_root()->create_child<Node2D>("Battle");
  // Battle has no space yet, so the body first registers in the tree's.
  auto* body = battle->create_child<StaticBody2D>("Body");
  body->create_child<CollisionShape2D>("Shape", std::make_shared<CircleShape2D>(10));
  ASSERT_EQ(body->get_space(), PhysicsSpace::of(&tree));
  PhysicsSpace* own = PhysicsSpace::create_for(*battle);
  // A second call for the same node returns the existing space.
  EXPECT_EQ(PhysicsSpace::create_for(*battle), own);
  EXPECT_EQ(body->get_space(), own);
  EXPECT_EQ(PhysicsSpace::of(&tree)->get_object_count(), 0);
  EXPECT_EQ(own->get_object_count(), 1);
  // Out of the tree and back: the same space, stepping again.
  auto kept = tree.get_root()->remove_child(battle);
  EXPECT_EQ(body->get_space(), nullptr);
  tree.get_root()->add_child(std::move(kept));
  EXPECT_EQ(body->get_space(), own);
  tree.run_physics_step();
  // Only queues the node; delete_queued destroys it. The body and its space go too, so neither
  // pointer may be used afterwards. The next step checks that the tree runs on without them.
  battle->queue_free();
  tree.delete_queued();
  tree.run_physics_step();
  EXPECT_EQ(PhysicsSpace::of(&tree)->get_object_count(), 0);
}
