#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/render/node2d.h"

namespace engine {
class AnimationPlayer;
class KinematicBody2D;
class Line2D;
}  // namespace engine

namespace sandtable {

// The hooked chain a boat throws at an enemy boat: the hook flies 5 px a tick, stops at what it
// meets, and counts as arrived near its target or once the chain is at full length.
class BoatChain : public engine::Node2D {
 public:
  static constexpr double SPEED = 5.0;
  static constexpr double ARRIVE_SQUARE = 25.0;
  static constexpr double HIDE_SECONDS = 0.3;

  BoatChain();
  std::string get_class() const override { return "BoatChain"; }

  void shoot(engine::Vector2 start_position, engine::Vector2 target_position, double max_length);
  // A throw of that length centred on the point.
  void shoot02(engine::Vector2 centre, engine::Vector2 direction, double length);
  void delete_chain();
  void _physics_process(double delta) override;

  double chain_length() const;
  engine::KinematicBody2D* get_hook() const { return hook_node; }

  engine::Vector2 target_position;
  engine::Vector2 start_position;
  bool shoot_switch = false;
  bool shoot_success = false;
  engine::Vector2 direction;
  double max_length = 0.0;
  engine::Vector2 hook_fixed_position;

  engine::Signal<> hook_finish_sign;

 private:
  void draw_chain(engine::Vector2 hook_at);

  engine::Line2D* chain_node = nullptr;
  engine::KinematicBody2D* hook_node = nullptr;
  engine::AnimationPlayer* animation_player_node = nullptr;
};

}  // namespace sandtable
