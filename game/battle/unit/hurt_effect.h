#pragma once

#include <string>
#include <string_view>

#include "engine/render/node2d.h"

namespace engine {
class AnimatedSprite;
class Random;
}  // namespace engine

namespace sandtable {

// The short animation of one landed hit on a unit or a planted shield; frees itself at its end.
class HurtEffect : public engine::Node2D {
 public:
  static constexpr const char* SCENE_PATH = "tscn/system/HurtEffect";
  // Variants of the cut and the arrow wound.
  static constexpr int animation_count = 2;
  static void register_scene();

  HurtEffect();
  std::string get_class() const override { return "HurtEffect"; }

  void play_cut();
  void play_bow_hurt();
  void play_def_effect();
  void play_shield_break();
  void play_scare_effect();

  engine::AnimatedSprite* get_sprite() const { return sprite_node; }

 private:
  void play(std::string_view animation);
  void play_variant(const std::string& prefix);

  engine::AnimatedSprite* sprite_node = nullptr;
};

}  // namespace sandtable
