#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/render/node2d.h"

namespace engine {
class AnimationPlayer;
class CanvasModulate;
}  // namespace engine

namespace sandtable {

// The world's day-and-night cycle: one looping timeline that tints the map, turns the
// buildings' lights and calls the world scene at nightfall and daybreak.
class DayAndNight : public engine::Node2D {
 public:
  static constexpr const char* ANIMATION_NAME = "day_and_night";
  // Moments of the cycle on the animation's own 20-second timeline; day comes first.
  static constexpr double NIGHTFALL_SECONDS = 11.0;
  static constexpr double DAYBREAK_SECONDS = 19.0;

  DayAndNight();
  std::string get_class() const override { return "DayAndNight"; }
  // The tint's animatable colour; once per run.
  static void register_properties();

  // Resumes where it stopped (from the start if it never played).
  void play();
  // Stops where it is, keeping position and speed.
  void stop();
  bool is_playing() const;
  double get_speed_scale() const;
  double get_position() const;
  engine::Color get_color() const;

 private:
  engine::AnimationPlayer* animation_player_node = nullptr;
  engine::CanvasModulate* day_and_night_controller_node = nullptr;
};

}  // namespace sandtable
