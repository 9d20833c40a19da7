#pragma once

#include <string>

#include "engine/render/node2d.h"

namespace engine {
class AnimationPlayer;
class AudioStreamPlayer;
class Sprite;
}  // namespace engine

namespace sandtable {

// The mark of one click on the world or the battlefield; it frees itself when shown.
class MouseClick : public engine::Node2D {
 public:
  static constexpr const char* SCENE_PATH = "tscn/system/MouseClick";
  static constexpr const char* LEFT_CLICK_SOUND_PATH = "resource/sound/sfx/mouse_click_left.wav";
  static constexpr const char* RIGHT_CLICK_SOUND_PATH = "resource/sound/sfx/mouse_click_right.wav";

  MouseClick();
  std::string get_class() const override { return "MouseClick"; }

  void click_left();
  void click_right();

 private:
  void on_animation_finished(std::string animation);

  engine::Sprite* left_click_node = nullptr;
  engine::Sprite* right_click_node = nullptr;
  engine::AnimationPlayer* animation_player_node = nullptr;
  engine::AudioStreamPlayer* left_click_sound_node = nullptr;
  engine::AudioStreamPlayer* right_click_sound_node = nullptr;
};

}  // namespace sandtable
