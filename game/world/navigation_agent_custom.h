#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/render/node2d.h"

namespace engine {
class Navigation2D;
}

namespace sandtable {

// Plans a thinned path for its mover (its parent, at whose origin it sits) and reports the
// waypoints reached; the mover steers itself. Follows a fixed point or a moving node.
class NavigationAgentCustom : public engine::Node2D {
 public:
  enum class MOVE_MODE_ENUM { FIXED, MOBILE };

  static constexpr double DEFAULT_SHAKE_SQUARE = 4.0;

  NavigationAgentCustom();
  std::string get_class() const override { return "NavigationAgentCustom"; }

  // No navigation node plans straight lines.
  void init_data(engine::Navigation2D* nav_node, double shake_square);
  void set_shake_square(double shake_square) { shake_square_ = shake_square; }
  void set_target(engine::Vector2 target);
  void set_mobile_target(engine::Node2D* target);
  engine::Vector2 get_next_position() const;
  // Own position, then every remaining waypoint.
  std::vector<engine::Vector2> get_nav_path() const;
  MOVE_MODE_ENUM get_move_mode() const { return move_mode_; }

  // Drops the points of each straight run (turns of 1 degree or less) but its last one, and
  // the start; never empty for a non-empty path.
  static std::vector<engine::Vector2> thin_path(const std::vector<engine::Vector2>& path);

  void _physics_process(double delta) override;

  engine::Signal<> reached_stage_sign;
  engine::Signal<> reached_final_sign;

 private:
  std::vector<engine::Vector2> plan(engine::Vector2 from, engine::Vector2 to) const;
  void arrive_finally();

  double shake_square_ = DEFAULT_SHAKE_SQUARE;
  std::vector<engine::Vector2> point_list_;
  engine::Ref<engine::Navigation2D> nav_node_;
  MOVE_MODE_ENUM move_mode_ = MOVE_MODE_ENUM::FIXED;
  engine::Ref<engine::Node2D> mobile_target_node_;
};

}  // namespace sandtable
