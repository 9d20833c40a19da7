/*
 * Casts a fan of rays around the node and turns the unblocked ones into a direction in the node's
 * own frame, with +x as ahead. Vectors, rays and danger flags share one order, so an index means
 * the same ray in all three. Once launched, the physics step counts up and at intervals defers a
 * refresh, which tests the rays, picks the direction and emits it.
 */
#include "game/battle/unit/ray_detect.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/physics/ray_cast_2d.h"
#include "game/state/common_utils.h"

namespace sandtable {

namespace {

constexpr int64_t kRefreshInterval = 10;
constexpr double kMiddleLengthByParam = 1.3;

}  // namespace

// The random start below 1000 spreads the refreshes of many detectors over different physics
// steps.
RayDetect::RayDetect() : Node2D("RayDetect"), counter_(engine::global_random().randi() % 1000) {
  set_physics_process(false);
}

void RayDetect::create_ray_list() {
  for (engine::RayCast2D* ray : ray_node_list_) remove_child(ray);
  ray_node_list_.clear();
  ray_vector_list_.clear();
  danger_list_.clear();
  const int half = ray_count_ / 2;
  // A count of 8 gives half 4 and a step of 36 degrees: pairs at 36, 72, 108 and 144 degrees, with
  // the middle ray 9 in all. A count of 9 gives the same fan. The extra 1 keeps a pair from
  // meeting at 180 degrees.
  const double step = M_PI / (half + 1);
  // Whole-number division on purpose: a length of 15 gives a centre of 2 and a radius of 7.
  const engine::Vector2 centre(ray_max_length_ / 6, 0.0);
  const engine::Vector2 radius(ray_max_length_ / 2, 0.0);
  ray_vector_list_.emplace_back(ray_middle_length_, 0.0);
  for (int k = 1; k <= half; ++k) {
    ray_vector_list_.push_back(centre + radius.rotated(k * step));
    ray_vector_list_.push_back(centre + radius.rotated(-k * step));
  }
  real_ray_count_ = static_cast<int>(ray_vector_list_.size());
  danger_list_.assign(ray_vector_list_.size(), 0);
  for (const engine::Vector2& vector : ray_vector_list_) {
    auto* ray = create_child<engine::RayCast2D>();
    ray->set_cast_to(vector);
    // Tested only when a refresh reads them.
    ray->set_enabled(false);
    ray->set_collision_mask(collision_mask_);
    ray_node_list_.push_back(ray);
  }
}

void RayDetect::create_ray_list_by_param(int ray_count, int ray_max_length) {
  ray_count_ = ray_count;
  ray_max_length_ = ray_max_length;
  ray_middle_length_ = kMiddleLengthByParam * ray_max_length;
  create_ray_list();
}

void RayDetect::launch() {
  launch_ = true;
  set_physics_process(true);
}

void RayDetect::delaunch() {
  launch_ = false;
  set_physics_process(false);
}

// Kept as well as applied, so rays built later get the same mask.
void RayDetect::update_collision_mask_bit(uint32_t collision_mask) {
  collision_mask_ = collision_mask;
  for (engine::RayCast2D* ray : ray_node_list_) ray->set_collision_mask(collision_mask);
}

void RayDetect::set_danger_list() {
  danger_list_.assign(ray_node_list_.size(), 0);
  for (size_t i = 0; i < ray_node_list_.size(); ++i) {
    // The rays are disabled, so without a forced update is_colliding would not reflect the present
    // surroundings.
    ray_node_list_[i]->force_raycast_update();
    if (ray_node_list_[i]->is_colliding()) danger_list_[i] = 1;
  }
}

engine::Vector2 RayDetect::get_origin_direction() const {
  if (!launch_) return {1.0, 0.0};
  engine::Vector2 sum;
  for (size_t i = 0; i < ray_vector_list_.size() && i < danger_list_.size(); ++i) {
    if (danger_list_[i] == 0) sum += ray_vector_list_[i];
  }
  // The pairs mirror each other across the x axis, so y is zero when both sides are equally open.
  // The first free ray then decides: the middle one, else the smallest angle, positive side first.
  if (sum.y != 0.0) return sum.normalized();
  for (size_t i = 0; i < ray_vector_list_.size() && i < danger_list_.size(); ++i) {
    if (danger_list_[i] == 0) return ray_vector_list_[i].normalized();
  }
  // Every ray is blocked: turn a quarter circle aside.
  return {0.0, 1.0};
}

void RayDetect::refresh() {
  set_danger_list();
  direction_ = get_origin_direction();
  direction_refreshed.emit(direction_);
}

void RayDetect::_physics_process(double /*delta*/) {
  ++counter_;
  if (launch_ && CommonUtils::counter_is_true(counter_, kRefreshInterval)) {
    call_deferred([this] { refresh(); });
  }
}

}  // namespace sandtable
