#pragma once

#include <string>

#include "engine/render/node2d.h"

namespace engine {
class AnimationPlayer;
class Line2D;
class Sprite;
class Timer;
}  // namespace engine

namespace sandtable {

// The trace of a matchlock shot: a line from the muzzle to the target and a muzzle flash.
class FireLockShootEffect : public engine::Node2D {
 public:
  static constexpr const char* SCENE_PATH = "tscn/bs/FireLockShootEffect";
  static constexpr const char* FLASH_TEXTURE_PATH = "resource/bs/effect/firelock_flash.png";
  static constexpr double LIFE_SECONDS = 0.1;
  static void register_scene();

  FireLockShootEffect();
  std::string get_class() const override { return "FireLockShootEffect"; }

  // Both points are global.
  void init_data(engine::Vector2 muzzle, engine::Vector2 target);
  void action();
  void _on_Timer_timeout() { queue_free(); }

  engine::Line2D* get_line() const { return line_node; }
  engine::Sprite* get_flash() const { return flash_node; }

 private:
  engine::Line2D* line_node = nullptr;
  engine::Sprite* flash_node = nullptr;
  engine::AnimationPlayer* animation_player_node = nullptr;
  engine::Timer* timer_node = nullptr;
};

}  // namespace sandtable
