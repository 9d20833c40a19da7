#pragma once

#include <string>

#include "engine/render/node2d.h"

namespace engine {
class AnimationPlayer;
class Area2D;
class Sprite;
}  // namespace engine

namespace sandtable {

// The catapult's stone: a high lob to a jittered point, then a blast that hurts and throws
// back every unit in it, of either side. Slow motion does not slow it.
class CatapultFlyer : public engine::Node2D {
 public:
  static constexpr const char* SCENE_PATH = "tscn/bs/CatapultFlyer";
  static constexpr double AIM_JITTER = 50.0;
  static constexpr double KNOCK_BACK_SPEED = 100.0;
  static constexpr double BLAST_RADIUS = 40.0;
  static void register_scene();

  CatapultFlyer();
  std::string get_class() const override { return "CatapultFlyer"; }

  void init_data(engine::Vector2 launch, engine::Vector2 aim, double height_factor, double flight_speed);
  void start();
  void _physics_process(double delta) override;
  void _delete() { queue_free(); }

  engine::Area2D* get_boom_area() const { return boom_area_node; }
  bool has_exploded() const { return exploded_; }

  double t = 0.0;
  bool is_launch = false;
  double pre_t = 0.01;
  engine::Vector2 init_position;
  engine::Vector2 to_position;
  engine::Vector2 mid_position;
  int64_t atk = 1000;
  double crit_prob = 0.5;
  double crit_atk_ratio = 2.0;

 private:
  void explode();

  engine::Sprite* body_node = nullptr;
  engine::Sprite* boom_effect_node = nullptr;
  engine::Area2D* boom_area_node = nullptr;
  engine::AnimationPlayer* animation_player_node = nullptr;
  bool exploded_ = false;
};

}  // namespace sandtable
