/*
 * Gives the physics tests a ready scene tree and one-line builders for walls, balls and areas. The
 * builders go through one template that attaches the shape and hands the object to the tree,
 * returning a borrowed pointer.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/physics/physics_space.h"
#include "engine/scene/engine_settings.h"
#include "engine/scene/scene_tree.h"

namespace physics_test {

using namespace engine;

// A tree with a plain Node2D world under the root, and builders for bodies and areas.
struct World {
  SceneTree tree;
  Node2D* world = nullptr;

  World() { world = tree.get_root()->create_child<Node2D>("World"); }
  PhysicsSpace& space() { return *PhysicsSpace::of(&tree); }

  // Position and shape are set before the object enters the tree, so it joins the space complete.
  // Tests look the shape up by this fixed child name.
  template <typename T>
  T* with_shape(std::unique_ptr<T> object, Vector2 position, std::shared_ptr<Shape2D> shape) {
    object->set_position(position);
    object->template create_child<CollisionShape2D>("CollisionShape2D", std::move(shape));
    return world->add_child(std::move(object));
  }

  // Extents are half sizes: {10, 50} makes a wall 20 wide and 100 tall.
  StaticBody2D* wall(Vector2 center, Vector2 extents, const std::string& name = "Wall") {
    return with_shape(std::make_unique<StaticBody2D>(name), center, std::make_shared<RectangleShape2D>(extents));
  }
  KinematicBody2D* ball(Vector2 position, double radius = 10.0, const std::string& name = "Ball") {
    return with_shape(std::make_unique<KinematicBody2D>(name), position, std::make_shared<CircleShape2D>(radius));
  }
  Area2D* circle_area(Vector2 position, double radius, const std::string& name = "Area") {
    return with_shape(std::make_unique<Area2D>(name), position, std::make_shared<CircleShape2D>(radius));
  }
};

}  // namespace physics_test
