#pragma once

#include <string>
#include <vector>

#include "engine/render/node2d.h"

namespace engine {
class AnimationPlayer;
class Line2D;
}  // namespace engine

namespace sandtable {

// The plank bridge laid between two boats joined for boarding; it fades in when laid.
class BoatDeck : public engine::Node2D {
 public:
  static constexpr double SHOW_SECONDS = 0.4;
  static constexpr double HALF_LENGTH = 40.0;
  static constexpr double HALF_WIDTH = 16.0;

  BoatDeck();
  std::string get_class() const override { return "BoatDeck"; }
  void _ready() override;

  // The outline in battlefield coordinates.
  std::vector<engine::Vector2> get_global_polygon() const;
  void delete_deck();

  engine::Node2D* get_deck_sprite() const { return deck_sprite_node; }

 private:
  engine::Line2D* shape_node = nullptr;
  engine::Node2D* deck_sprite_node = nullptr;
  engine::AnimationPlayer* animation_player_node = nullptr;
};

}  // namespace sandtable
