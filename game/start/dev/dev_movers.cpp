/*
 * Three ways for a round body to cross a scene: led by a path agent, following the corners of a
 * navigation path, or steered by rays. The first two share one tick that walks towards walk_point_
 * and differ in who supplies the next point. The ray-steered one keeps a heading instead and
 * corrects it every tick. In each, an empty optional means standing still.
 */
#include "game/start/dev/dev_movers.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/log.h"
#include "engine/navigation/navigation_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/shape_2d.h"
#include "engine/scene/engine_settings.h"
#include "game/battle/unit/ray_detect.h"
#include "game/world/navigation_agent_custom.h"

namespace sandtable {

DevMover::DevMover(std::string name) : KinematicBody2D(std::move(name)) {
  set_collision_layer(MOVER_LAYER);
  set_collision_mask(OBSTACLE_LAYER);
  create_child<engine::CollisionShape2D>()->set_shape(std::make_shared<engine::CircleShape2D>(RADIUS));
}

void DevMover::_draw() { draw_circle({}, RADIUS, engine::Color(0.95f, 0.8f, 0.35f)); }

void PathMover::_physics_process(double /*delta*/) {
  if (!walk_point_) return;
  const engine::Vector2 to_point = *walk_point_ - get_global_position();
  if (to_point.length_squared() <= ARRIVAL_SQUARE) {
    on_point_reached();
    return;
  }
  // No farther than the point in one step, so a mover never rocks about it.
  const double step = SPEED * engine::Engine::kPhysicsStep;
  // The distance left is above zero here, so normalising is sound. If a step were 4 px and 3 px
  // remained, the direction would be scaled to 0.75 and the body would land on the point.
  walk(to_point.normalized() * std::min(1.0, to_point.length() / step));
}

TestNavChar::TestNavChar() : PathMover("TestNavChar") {
  agent_node = create_child<NavigationAgentCustom>();
  // The agent's signals move the walk point along the path; the inherited on_point_reached only
  // clears it.
  agent_node->reached_stage_sign.connect(*this, [this] { walk_point_ = agent_node->get_next_position(); });
  agent_node->reached_final_sign.connect(*this, [this] { walk_point_.reset(); });
}

void TestNavChar::set_nav(engine::Navigation2D* nav) { agent_node->init_data(nav, ARRIVAL_SQUARE); }

void TestNavChar::set_target(engine::Vector2 target) {
  agent_node->set_target(target);
  // Read after the agent has its new target, so that the point and the path sent out belong to
  // this walk.
  walk_point_ = agent_node->get_next_position();
  change_line2d_points_sign.emit(agent_node->get_nav_path());
}

TestChar::TestChar() : PathMover("TestChar") {}

void TestChar::set_target(engine::Vector2 target) {
  const engine::Vector2 from = get_global_position();
  corners_ = nav_ ? nav_->get_simple_path(from, target) : std::vector<engine::Vector2>{from, target};
  // The path starts where the mover stands.
  if (!corners_.empty()) corners_.erase(corners_.begin());
  // Stored last corner first, so the next one can be popped off the back. A path A, B, C, D from A
  // is kept as D, C, B, and B is walked to first. An empty path leaves no walk point and the mover
  // stands.
  std::reverse(corners_.begin(), corners_.end());
  walk_point_.reset();
  if (!corners_.empty()) walk_point_ = corners_.back();
  std::vector<engine::Vector2> path{from};
  // Reverse iterators restore walking order, so listeners get A, B, C, D.
  path.insert(path.end(), corners_.rbegin(), corners_.rend());
  change_line2d_points_sign.emit(path);
}

void TestChar::on_point_reached() {
  // There is a corner to pop, as the walk point is only ever set from the back of corners_.
  corners_.pop_back();
  if (corners_.empty()) {
    engine::print_debug("TestChar 到达终点");
    walk_point_.reset();
    return;
  }
  engine::print_debug("TestChar 到达路点");
  walk_point_ = corners_.back();
}

TestUnit::TestUnit() : DevMover("TestUnit") {
  ray_holder_node = create_child<engine::Node2D>("RayHolder");
  ray_detect_node = ray_holder_node->create_child<RayDetect>();
  ray_detect_node->update_collision_mask_bit(OBSTACLE_LAYER);
}

void TestUnit::_ready() { ray_detect_node->launch(); }

void TestUnit::set_move_target(engine::Vector2 target) {
  target_ = target;
  // A zero heading means none chosen yet; the next tick then starts straight at the target instead
  // of turning from the old course.
  direction_ = {};
}

void TestUnit::_init_ray_list(int ray_count, int ray_max_length) {
  ray_detect_node->create_ray_list_by_param(ray_count, ray_max_length);
}

void TestUnit::_physics_process(double /*delta*/) {
  if (!target_) return;
  const engine::Vector2 wanted = (*target_ - get_global_position()).normalized();
  if (direction_ == engine::Vector2()) direction_ = wanted;
  ray_holder_node->set_rotation(direction_.angle());
  // Before the rays' first look they advise nothing.
  const engine::Vector2 advised = ray_detect_node->get_direction(direction_.angle());
  if (advised != engine::Vector2()) direction_ = advised;
  const double off = direction_.angle_to(wanted);
  // The rays' advice is taken at once; only the turn back is limited. With the target 30 degrees
  // off, the heading moves 2 degrees this tick, to the side given by the sign of off; at 1 degree
  // off it snaps to the target.
  direction_ = std::abs(off) > MAX_TURN ? direction_.rotated(std::copysign(MAX_TURN, off)) : wanted;
  walk(direction_);
  if (get_global_position().distance_squared_to(*target_) <= ARRIVAL_SQUARE) target_.reset();
}

}  // namespace sandtable
