#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/physics/physics_body_2d.h"

namespace engine {
class Navigation2D;
}

namespace sandtable {

class NavigationAgentCustom;
class RayDetect;

// A round body of the developer scenes that walks at 80 px/s and slides along obstacles;
// other movers never stop it.
class DevMover : public engine::KinematicBody2D {
 public:
  static constexpr double SPEED = 80.0;
  static constexpr double RADIUS = 5.0;
  // Obstacles' layer, and the movers' own, which nothing watches.
  static constexpr uint32_t OBSTACLE_LAYER = 1;
  static constexpr uint32_t MOVER_LAYER = 2;

  explicit DevMover(std::string name);

  void _draw() override;

 protected:
  void walk(engine::Vector2 direction) { move_and_slide(direction * SPEED); }
};

// A mover that walks to a point along a planned path, reporting each path it plans.
class PathMover : public DevMover {
 public:
  using DevMover::DevMover;

  virtual void set_nav(engine::Navigation2D* nav) = 0;
  virtual void set_target(engine::Vector2 target) = 0;

  engine::Signal<std::vector<engine::Vector2>> change_line2d_points_sign;

  std::optional<engine::Vector2> get_walk_point() const { return walk_point_; }

  void _physics_process(double delta) override;

 protected:
  static constexpr double ARRIVAL_SQUARE = 4.0;

  // Within 2 px of the walk point; by default the mover stands there.
  virtual void on_point_reached() { walk_point_.reset(); }

  // The point walked to now, or none to stand.
  std::optional<engine::Vector2> walk_point_;
};

// Led by the game's own path agent: it walks to each waypoint the agent gives and stops when
// the agent reports the end. Without a path it can be sent straight.
class TestNavChar : public PathMover {
 public:
  TestNavChar();
  std::string get_class() const override { return "TestNavChar"; }

  void set_nav(engine::Navigation2D* nav) override;
  void set_target(engine::Vector2 target) override;
  void set_target_no_nav(engine::Vector2 target) { walk_point_ = target; }

 private:
  NavigationAgentCustom* agent_node = nullptr;
};

// Follows the navigation's own shortest path, one corner after another, with debug lines on
// reaching each corner and the end.
class TestChar : public PathMover {
 public:
  TestChar();
  std::string get_class() const override { return "TestChar"; }

  void set_nav(engine::Navigation2D* nav) override { nav_ = nav; }
  void set_target(engine::Vector2 target) override;

 protected:
  void on_point_reached() override;

 private:
  engine::Navigation2D* nav_ = nullptr;
  std::vector<engine::Vector2> corners_;
};

// Steered by a fan of rays: heads for its target but bends round what the rays meet, turning
// at most 2 degrees a tick back towards the target.
class TestUnit : public DevMover {
 public:
  static constexpr double MAX_TURN = engine::PI / 90.0;
  static constexpr double ARRIVAL_SQUARE = 25.0;

  TestUnit();
  std::string get_class() const override { return "TestUnit"; }

  void _ready() override;
  void _physics_process(double delta) override;

  void set_move_target(engine::Vector2 target);
  void _init_ray_list(int ray_count, int ray_max_length);

  std::optional<engine::Vector2> get_target() const { return target_; }

 private:
  engine::Node2D* ray_holder_node = nullptr;
  RayDetect* ray_detect_node = nullptr;
  std::optional<engine::Vector2> target_;
  engine::Vector2 direction_;
};

}  // namespace sandtable
