/*
 * Makes a random closed path of grid moves and draws it as joined lines. Opposite moves come in
 * equal numbers, so the path ends where it began. The constructor works out the points once and
 * centres a camera on them; _draw only joins them.
 */
#include "game/start/dev/test_loop.h"

#include "engine/render/camera2d.h"
#include "game/state/common_utils.h"

namespace sandtable {

namespace LoopPath {

namespace {

constexpr int kWidth = 10;
constexpr int kHeight = 5;
// The rectangle has 30 moves and the six pairs add 12, so a loop has 42 moves and 43 points.
constexpr int kUpDownPairs = 4;
constexpr int kLeftRightPairs = 2;

// After index i, the move sits between moves[i] and the next one (the first after the last).
void insert_at_random_place(std::vector<Move>& moves, Move move, engine::Random& random) {
  const Move other = opposite(move);
  std::vector<size_t> places;
  for (size_t i = 0; i < moves.size(); ++i) {
    // The modulo joins the last move to the first, as the loop is closed. A place is always found:
    // an opposite move rules out at most the two places beside it, and there are never more than
    // 12 opposites among 30 or more moves.
    if (moves[i] != other && moves[(i + 1) % moves.size()] != other) places.push_back(i);
  }
  const size_t place = places[static_cast<size_t>(random.randi_range(0, static_cast<int64_t>(places.size()) - 1))];
  moves.insert(moves.begin() + static_cast<std::ptrdiff_t>(place) + 1, move);
}

}  // namespace

Move opposite(Move move) {
  switch (move) {
    case Move::RIGHT: return Move::LEFT;
    case Move::DOWN: return Move::UP;
    case Move::LEFT: return Move::RIGHT;
    case Move::UP: return Move::DOWN;
  }
  return move;
}

engine::Vector2 step_of(Move move) {
  switch (move) {
    case Move::RIGHT: return {1, 0};
    case Move::DOWN: return {0, 1};
    case Move::LEFT: return {-1, 0};
    case Move::UP: return {0, -1};
  }
  return {};
}

std::vector<Move> random_loop(engine::Random& random) {
  std::vector<Move> moves;
  for (const auto& [move, count] : {std::pair{Move::RIGHT, kWidth}, std::pair{Move::DOWN, kHeight},
                                    std::pair{Move::LEFT, kWidth}, std::pair{Move::UP, kHeight}}) {
    moves.insert(moves.end(), static_cast<size_t>(count), move);
  }
  for (const auto& [move, pairs] : {std::pair{Move::UP, kUpDownPairs}, std::pair{Move::LEFT, kLeftRightPairs}}) {
    for (int i = 0; i < pairs; ++i) {
      insert_at_random_place(moves, move, random);
      insert_at_random_place(moves, opposite(move), random);
    }
  }
  return moves;
}

std::vector<engine::Vector2> points(const std::vector<Move>& moves, engine::Vector2 origin, double step) {
  std::vector<engine::Vector2> corners{origin};
  for (const Move move : moves) corners.push_back(corners.back() + step_of(move) * step);
  return corners;
}

}  // namespace LoopPath

TestLoop::TestLoop() : Node2D("TestLoop") {
  points_ = LoopPath::points(LoopPath::random_loop(CommonUtils::cosmetic_random()), {300, 300}, 30.0);
  // The loop reaches below the screen: the view centres on it.
  engine::Rect2 bounds{points_.front(), {}};
  // The bounds start at the first point with no size, so (0, 0) isn't drawn into them.
  for (const engine::Vector2 point : points_) bounds = bounds.expand(point);
  auto* camera = create_child<engine::Camera2D>();
  camera->set_position(bounds.position + bounds.size / 2.0);
  camera->make_current();
}

void TestLoop::_draw() {
  // The last point is the origin again, so no extra closing line is needed.
  for (size_t i = 1; i < points_.size(); ++i) draw_line(points_[i - 1], points_[i], engine::Color(1, 1, 1), 4.0);
}

}  // namespace sandtable
