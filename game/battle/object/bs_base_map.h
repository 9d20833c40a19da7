#pragma once

#include <string>
#include <vector>

#include "engine/render/node2d.h"

namespace engine {
class Area2D;
class AudioStreamPlayer;
}  // namespace engine

namespace sandtable {

class FrameAnimationRect;

// A battle map: its size, ground, forest areas, rain, and the objects drawn among the units.
class BSBaseMap : public engine::Node2D {
 public:
  static constexpr double RAIN_ANIMATION_FPS = 15.0;

  explicit BSBaseMap(std::string name);
  std::string get_class() const override { return "BSBaseMap"; }

  // With rain only: stops or resumes the rain sound and both rain animations.
  void pause(bool pause_flag);
  void time_scale_update(double time_scale);

  void _ready() override;

  engine::Vector2 map_size{4000.0, 2400.0};
  double rain_animation_fps = RAIN_ANIMATION_FPS;

  bool is_rain_shown() const { return is_rain_; }
  const std::vector<engine::Area2D*>& get_forest_areas() const { return forest_areas_; }
  FrameAnimationRect* get_rain_effect() const { return rain_effect_node; }
  FrameAnimationRect* get_splash_effect() const { return splash_effect_node; }
  engine::AudioStreamPlayer* get_environment_audio_player() const { return environment_audio_player_node; }

 private:
  void connect_forest_areas();
  void show_rain();

  FrameAnimationRect* splash_effect_node = nullptr;
  FrameAnimationRect* rain_effect_node = nullptr;
  engine::Node* terrain_area_node = nullptr;
  engine::AudioStreamPlayer* environment_audio_player_node = nullptr;
  std::vector<engine::Area2D*> forest_areas_;
  bool is_rain_ = false;
};

}  // namespace sandtable
