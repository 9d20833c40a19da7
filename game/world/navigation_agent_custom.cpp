/*
 * Leads a node along a path, one point at a time. set_target plans and thins the path and switches
 * the physics step on; each step compares the agent's position with the front point and drops it
 * once near, signalling a stage or the final arrival. The agent does not move itself here: its
 * owner reads get_next_position. init_data must come first, as it supplies the navigation node and
 * the arrival distance.
 */
#include "game/world/navigation_agent_custom.h"

#include <cmath>

#include "engine/navigation/navigation_2d.h"
#include "game/state/common_utils.h"

namespace sandtable {

namespace {

// One degree, in radians.
constexpr double kBendTolerance = M_PI / 180.0;

// Direction of a segment, measured from its end back to its start.
double segment_angle(engine::Vector2 from, engine::Vector2 to) {
  return std::atan2(from.y - to.y, from.x - to.x);
}

}  // namespace

NavigationAgentCustom::NavigationAgentCustom() : Node2D("NavigationAgentCustom") { set_physics_process(false); }

void NavigationAgentCustom::init_data(engine::Navigation2D* nav_node, double shake_square) {
  nav_node_ = nav_node;
  shake_square_ = shake_square;
}

// Merges nearly straight runs and drops the start point. (0,0), (10,0), (20,0), (20,10) becomes
// (20,0), (20,10). Directions are compared with the first segment of the run, not the previous
// one, so a slow curve still gets a point once it has turned by more than a degree.
std::vector<engine::Vector2> NavigationAgentCustom::thin_path(const std::vector<engine::Vector2>& path) {
  if (path.size() < 2) return path;
  std::vector<engine::Vector2> kept{path[0], path[1]};
  double reference = segment_angle(path[0], path[1]);
  for (size_t i = 2; i < path.size(); ++i) {
    const double direction = segment_angle(path[i - 1], path[i]);
    if (std::abs(direction - reference) > kBendTolerance) {
      kept.push_back(path[i]);
      reference = direction;
    } else {
      kept.back() = path[i];
    }
  }
  kept.erase(kept.begin());
  return kept;
}

std::vector<engine::Vector2> NavigationAgentCustom::plan(engine::Vector2 from, engine::Vector2 to) const {
  std::vector<engine::Vector2> path;
  if (engine::Navigation2D* nav = nav_node_.get()) {
    path = nav->get_simple_path(from, to, true);
  } else {
    // Without a navigation node the path is a straight line.
    path = {from, to};
  }
  // No route found: the agent's own position becomes the target. Two points are needed because
  // thin_path removes the first.
  if (path.empty()) path = {from, from};
  if (path.size() == 1) path.push_back(path.front());
  return thin_path(path);
}

void NavigationAgentCustom::set_target(engine::Vector2 target) {
  point_list_ = plan(get_global_position(), target);
  move_mode_ = MOVE_MODE_ENUM::FIXED;
  set_physics_process(true);
}

void NavigationAgentCustom::set_mobile_target(engine::Node2D* target) {
  set_target(target->get_global_position());
  mobile_target_node_ = target;
  // Set after set_target, which puts the mode back to FIXED.
  move_mode_ = MOVE_MODE_ENUM::MOBILE;
}

engine::Vector2 NavigationAgentCustom::get_next_position() const {
  return point_list_.empty() ? get_global_position() : point_list_.front();
}

std::vector<engine::Vector2> NavigationAgentCustom::get_nav_path() const {
  std::vector<engine::Vector2> path{get_global_position()};
  path.insert(path.end(), point_list_.begin(), point_list_.end());
  return path;
}

void NavigationAgentCustom::arrive_finally() {
  // Switched off before the signal, so a listener that sets a new target at once keeps the step it
  // has just switched on.
  set_physics_process(false);
  reached_final_sign.emit();
}

void NavigationAgentCustom::_physics_process(double /*delta*/) {
  if (point_list_.empty()) return;
  // Just the last point follows a moving target; the points before it stay as planned.
  if (point_list_.size() == 1 && move_mode_ == MOVE_MODE_ENUM::MOBILE) {
    if (!CommonUtils::node_is_alive(mobile_target_node_)) {
      // A target that is gone ends the walk as an arrival, so listeners are still told.
      arrive_finally();
      return;
    }
    point_list_.front() = mobile_target_node_->get_global_position();
  }
  const engine::Vector2 offset = point_list_.front() - get_global_position();
  // Both sides are squared, which saves the root: a shake_square_ of 25 means closer than 5 units.
  if (offset.x * offset.x + offset.y * offset.y >= shake_square_) return;
  if (point_list_.size() > 1) {
    point_list_.erase(point_list_.begin());
    reached_stage_sign.emit();
  } else {
    arrive_finally();
  }
}

}  // namespace sandtable
