#pragma once

#include <optional>

#include "engine/render/node2d.h"
#include "engine/ui/texture_rect.h"
#include "game/battle/scene/battle_screens.h"
#include "game/menu/unit_figure_layers.h"

namespace engine {
class AnimationPlayer;
}

namespace sandtable {

// The whole figure of a unit standing in its idle animation, on foot or on horseback.
class CharacterWholeModule : public engine::Node2D {
 public:
  // The mounted grid keeps the rider's head where a man on foot has his, so a rider is
  // raised by this much (times the horizontal scale) to stand on the horse's hooves.
  static constexpr double MOUNTED_RAISE = 22.0;

  CharacterWholeModule();
  std::string get_class() const override { return "CharacterWholeModule"; }

  void init_data_by_values(const UnitAttributeValues& values);
  void stop_animation();

  std::optional<engine::Vector2> init_position;

 private:
  UnitFigureLayers::Sprites layers_{};
  engine::AnimationPlayer* animation_player_node = nullptr;
};

// A still head-and-shoulders portrait in a frame: one square of every layer's sheet.
class TagAvatar : public engine::TextureRect, public UnitPortrait {
 public:
  TagAvatar();
  std::string get_class() const override { return "TagAvatar"; }

  void init_data_by_values(const UnitAttributeValues& values) override;
  // Only the frame shows.
  void clear_figure();

  engine::Rect2 rect_infantry;
  engine::Rect2 rect_cavalry;

 private:
  UnitFigureLayers::Sprites layers_{};
};

}  // namespace sandtable
