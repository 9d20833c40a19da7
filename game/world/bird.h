#pragma once

#include "engine/physics/physics_body_2d.h"

namespace engine {
class Sprite;
}

namespace sandtable {

// A bird that flies one arc over the map, then is gone. Its position is set directly, so
// it never collides.
class Bird : public engine::KinematicBody2D {
 public:
  static constexpr engine::Vector2 FLIGHT_START{1500, 1500};
  static constexpr engine::Vector2 FLIGHT_END{4000, 100};

  Bird();
  std::string get_class() const override { return "Bird"; }

  void _ready() override;
  void _physics_process(double delta) override;

  void init_data(engine::Vector2 from, engine::Vector2 to);
  void start();
  engine::Vector2 get_control_point() const;

  engine::Vector2 init;
  engine::Vector2 to;
  double height = -0.5;
  double speed = 1.0;
  double pre_t = 0.0;
  double t = 0.0;
  bool is_launch = false;

 private:
  engine::Sprite* bird_origin_direction_node = nullptr;
  engine::Sprite* bird_shade_direction_node = nullptr;
};

}  // namespace sandtable
