#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/render/node2d.h"

namespace engine {
class RayCast2D;
}

namespace sandtable {

// A fan of short rays along its owner's heading whose hits become, every 10 paced frames, a
// free direction that bends the owner's walk around obstacles. Its x axis is the heading.
class RayDetect : public engine::Node2D {
 public:
  RayDetect();
  std::string get_class() const override { return "RayDetect"; }

  void create_ray_list();
  void create_ray_list_by_param(int ray_count, int ray_max_length);
  void launch();
  void delaunch();
  bool is_launch() const { return launch_; }
  void update_collision_mask_bit(uint32_t collision_mask);
  // The last free direction turned by the angle; the zero vector before the first refresh.
  engine::Vector2 get_direction(double angle) const { return direction_.rotated(angle); }
  // A fresh direction from the danger list; straight ahead while stopped.
  engine::Vector2 get_origin_direction() const;
  void set_danger_list();

  const std::vector<engine::Vector2>& get_ray_vector_list() const { return ray_vector_list_; }
  const std::vector<int>& get_danger_list() const { return danger_list_; }
  int get_real_ray_count() const { return real_ray_count_; }
  int64_t get_counter() const { return counter_; }
  // Marks the rays by build order (1 blocked), for the steering table and its tests.
  void set_danger_list_for_test(std::vector<int> danger_list) { danger_list_ = std::move(danger_list); }

  void _physics_process(double delta) override;

  // After each refresh, with the direction found.
  engine::Signal<engine::Vector2> direction_refreshed;

 private:
  void refresh();

  int ray_count_ = 2;
  int ray_max_length_ = 15;
  double ray_middle_length_ = 15.0;
  std::vector<engine::Vector2> ray_vector_list_;
  std::vector<int> danger_list_;
  std::vector<engine::RayCast2D*> ray_node_list_;
  int real_ray_count_ = 0;
  bool launch_ = false;
  uint32_t collision_mask_ = 1;
  int64_t counter_ = 0;
  engine::Vector2 direction_;
};

}  // namespace sandtable
