#pragma once

#include <string>

#include "engine/core/variant.h"
#include "engine/render/node2d.h"
#include "game/battle/unit/battlefield_object_nodes.h"

namespace engine {
class AnimationPlayer;
class Area2D;
class Sprite;
}  // namespace engine

namespace sandtable {

// A great shield planted by an archer: every flyer entering it wears it by its attack, and it
// stops armed flyers of either side until it breaks or is taken back.
class HShieldPlace : public engine::Node2D, public PlacedGreatShieldNode {
 public:
  static constexpr const char* SCENE_PATH = "tscn/bs/HShieldPlace";
  static constexpr const char* TEXTURE_PATH = "resource/bs/unit/h_shield_place.png";
  static constexpr int FRAME_FACING_DOWN = 1;
  static constexpr int FRAME_FACING_UP = 2;
  static void register_scene();

  HShieldPlace();
  std::string get_class() const override { return "HShieldPlace"; }

  // The record is the unit's own and is worn in place.
  void init_data(engine::Dictionary shield_json, engine::Vector2 facing);
  void place_finish();
  void take_back() override;
  double get_e_hp() const override;
  engine::Dictionary get_b_shield_json() const override { return b_shield_json; }

  void _on_HurtBox_area_entered(engine::Area2D* area);
  void _delete() { queue_free(); }

  engine::Node2D* get_body() const { return body_node; }
  engine::Sprite* get_picture() const { return h_shield_pic_node; }
  engine::Area2D* get_hurt_box() const { return hurt_box_node; }

  engine::Dictionary b_shield_json;
  bool is_alive = true;

 private:
  void shield_break();

  engine::Sprite* h_shield_pic_node = nullptr;
  engine::Node2D* body_node = nullptr;
  engine::Node2D* hurt_effect_list_node = nullptr;
  engine::Area2D* hurt_box_node = nullptr;
  engine::AnimationPlayer* animation_player_node = nullptr;
};

}  // namespace sandtable
