#pragma once

#include <string>

#include "engine/render/node2d.h"
#include "game/state/unit_constant.h"

namespace engine {
class AnimationPlayer;
class Label;
}  // namespace engine

namespace sandtable {

// The number, or "miss", floating up from a hit unit; frees itself when it has faded.
class DamageNumShowEffect : public engine::Node2D {
 public:
  static constexpr const char* SCENE_PATH = "tscn/system/DamageNumShowEffect";
  static void register_scene();

  DamageNumShowEffect();
  std::string get_class() const override { return "DamageNumShowEffect"; }

  // The kinds without a colour of their own keep the label's.
  void play(const std::string& damage,
            UnitConstant::DAMAGE_TYPE_ENUM::Value type = UnitConstant::DAMAGE_TYPE_ENUM::COMMON);

  engine::Label* get_label() const { return damage_label_node; }
  engine::AnimationPlayer* get_animation_player() const { return animation_player_node; }

 private:
  engine::Label* damage_label_node = nullptr;
  engine::AnimationPlayer* animation_player_node = nullptr;
};

}  // namespace sandtable
