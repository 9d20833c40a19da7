#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/render/node2d.h"

namespace engine {
class Area2D;
class CollisionShape2D;
class Line2D;
class Navigation2D;
}  // namespace engine

namespace sandtable {

class PathMover;
class TestNavChar;
class TestUnit;

// A grey block that stops movers and turns rays.
class DevObstacle : public engine::StaticBody2D {
 public:
  explicit DevObstacle(engine::Rect2 rect);
  std::string get_class() const override { return "DevObstacle"; }

  void _draw() override;

 private:
  engine::Vector2 size_;
};

// The obstacles that the developer scenes of movement share.
const std::vector<engine::Rect2>& dev_obstacle_rects();

// One mover that walks where the screen is clicked, along the path it plans round the
// obstacles; each path shows as a line. The mover decides how it plans.
class TestNav : public engine::Node2D {
 public:
  static constexpr engine::Vector2 START{60, 180};
  // Where the mover is first sent, so a run without clicks shows a path.
  static constexpr engine::Vector2 FIRST_TARGET{590, 200};

  TestNav(std::string name, std::unique_ptr<PathMover> mover);
  std::string get_class() const override { return "TestNav"; }

  void _ready() override;
  void _unhandled_input(const engine::InputEvent& event) override;

  PathMover& get_mover() const { return *mover_node; }
  engine::Line2D& get_path_line() const { return *path_line_node; }

 private:
  engine::Navigation2D* navigation_node = nullptr;
  PathMover* mover_node = nullptr;
  engine::Line2D* path_line_node = nullptr;
};

// A crowd of ray-steered movers that all head for the clicked point round the obstacles.
class RayDetectTest : public engine::Node2D {
 public:
  static constexpr int MOVER_COUNT = 12;
  static constexpr engine::Vector2 FIRST_TARGET{590, 200};

  RayDetectTest();
  std::string get_class() const override { return "RayDetectTest"; }

  void _ready() override;
  void _unhandled_input(const engine::InputEvent& event) override;

  std::vector<TestUnit*> get_movers() const;

 private:
  engine::Node2D* movers_node = nullptr;
};

// A thousand movers in one block that walk straight to the same block round a clicked point.
class TestMultPlayerMove : public engine::Node2D {
 public:
  static constexpr int MOVER_COUNT = 1000;
  static constexpr engine::Vector2 START{50, 300};

  TestMultPlayerMove();
  std::string get_class() const override { return "TestMultPlayerMove"; }

  void _unhandled_input(const engine::InputEvent& event) override;
  // Every mover sent, without a path, to its place in the block round the point.
  void move_block_to(engine::Vector2 point);

  // Columns of at most 10, 25 px apart both ways, rows centred on the point's height, the
  // columns spreading leftwards from half the block's width right of the point.
  static std::vector<engine::Vector2> block_places(int count, engine::Vector2 point);

  const std::vector<TestNavChar*>& get_movers() const { return movers_; }

 private:
  std::vector<TestNavChar*> movers_;
};

// A body put down with the left button and switched off with the right, and an area that
// writes a debug line whenever a body or an area comes in or goes out.
class Test0002 : public engine::Node2D {
 public:
  Test0002();
  std::string get_class() const override { return "Test0002"; }

  void _unhandled_input(const engine::InputEvent& event) override;

  engine::KinematicBody2D& get_body() const { return *body_node; }
  engine::CollisionShape2D& get_body_shape() const { return *body_shape_node; }
  engine::Area2D& get_area() const { return *area_node; }

 private:
  engine::KinematicBody2D* body_node = nullptr;
  engine::CollisionShape2D* body_shape_node = nullptr;
  engine::Area2D* area_node = nullptr;
};

}  // namespace sandtable
