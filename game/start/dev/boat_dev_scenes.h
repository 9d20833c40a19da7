#pragma once

#include <string>

#include "engine/physics/physics_body_2d.h"
#include "engine/render/node2d.h"

namespace engine {
class RemoteTransform2D;
class Sprite;
}  // namespace engine

namespace sandtable {

class BoatPart;

// A lone boat hull that keeps turning, to look at the hull picture at every angle.
class BoatHullTest : public engine::Node2D {
 public:
  static constexpr double TURN_DEGREES_PER_TICK = 0.5;
  static constexpr engine::Vector2 CENTRE{320, 180};

  BoatHullTest();
  std::string get_class() const override { return "Boat"; }

  void _physics_process(double delta) override;

  engine::Sprite* get_boat_body() const { return boat_body_node; }

 private:
  engine::Sprite* boat_body_node = nullptr;
};

// A body that creeps 1 px right each tick and carries the hull's follower with it.
class BoatFollowerBody : public engine::KinematicBody2D {
 public:
  explicit BoatFollowerBody(engine::RemoteTransform2D& follower);
  std::string get_class() const override { return "BoatFollowerBody"; }

  void _physics_process(double delta) override;
  void _draw() override;

 private:
  engine::RemoteTransform2D& follower_;
};

// In the boat layer a turning hull's follower drives a mast drawn in the layer; a creeping body
// moves the follower, so the mast goes where the body goes and turns as the hull turns.
class BoatFollowerTest : public engine::Node2D {
 public:
  static constexpr engine::Vector2 BODY_START{120, 180};

  BoatFollowerTest();
  std::string get_class() const override { return "BoatFollowerTest"; }

  void _ready() override;

  BoatHullTest* get_hull() const { return hull_node; }
  BoatFollowerBody* get_body() const { return body_node; }
  BoatPart* get_mast() const { return mast_node; }

 private:
  BoatHullTest* hull_node = nullptr;
  BoatFollowerBody* body_node = nullptr;
  BoatPart* mast_node = nullptr;
};

}  // namespace sandtable
