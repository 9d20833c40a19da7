#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/render/node2d.h"

namespace sandtable {

// A random closed loop on a grid: a rectangle's moves with opposite pairs put in at random.
namespace LoopPath {

enum class Move { RIGHT, DOWN, LEFT, UP };

Move opposite(Move move);
engine::Vector2 step_of(Move move);
// The 10 × 5 rectangle, then 4 up-and-down and 2 left-and-right pairs, each move after a
// random place where neither neighbour is its opposite.
std::vector<Move> random_loop(engine::Random& random);
// The corners walked from `origin`, `step` px a move; the first point is the origin.
std::vector<engine::Vector2> points(const std::vector<Move>& moves, engine::Vector2 origin, double step);

}  // namespace LoopPath

// Draws one random loop in white from (300, 300), 30 px a move.
class TestLoop : public engine::Node2D {
 public:
  TestLoop();
  std::string get_class() const override { return "TestLoop"; }

  void _draw() override;

  const std::vector<engine::Vector2>& get_points() const { return points_; }

 private:
  std::vector<engine::Vector2> points_;
};

}  // namespace sandtable
