#pragma once

#include <string>

#include "engine/render/animated_sprite.h"
#include "game/state/unit_constant.h"

namespace sandtable {

// The marker over a hero, tinted by side; it runs as long as its unit lives.
class HeroTag : public engine::AnimatedSprite {
 public:
  static constexpr const char* SCENE_PATH = "tscn/bs/HeroTag";
  static void register_scene();

  HeroTag();
  std::string get_class() const override { return "HeroTag"; }

  void update_group_type(UnitConstant::GROUP_TYPE_ENUM::Value group_type);

  void _enter_tree() override;
};

}  // namespace sandtable
