#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/y_sort.h"

namespace engine {
class Area2D;
class PhysicsBody2D;
}  // namespace engine

namespace sandtable {

// A city wall whose top is a second floor: a body walking onto the upper-floor area is drawn
// one level higher and collides with the wall top's layer instead of the ground floor's,
// until it walks off.
class BSCityWall : public engine::YSort {
 public:
  // The wall top's outline, in the wall's own coordinates.
  explicit BSCityWall(const std::vector<engine::Vector2>& top_outline, std::string name = "BSCityWall");
  std::string get_class() const override { return "BSCityWall"; }

  void _on_body_entered(engine::PhysicsBody2D* body);
  void _on_body_exited(engine::PhysicsBody2D* body);


 protected:
  static void switch_floor(engine::Node* body, bool onto_top);

  engine::Area2D* upper_floor_area_node = nullptr;
};

// A wall that also moves the bodies whose areas enter the wall top.
class BSCityWallBase : public BSCityWall {
 public:
  BSCityWallBase(const std::vector<engine::Vector2>& top_outline, uint32_t area_mask);
  std::string get_class() const override { return "BSCityWallBase"; }
};

}  // namespace sandtable
