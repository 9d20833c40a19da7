#pragma once

#include <cstdint>
#include <string>

#include "engine/render/y_sort.h"
#include "game/battle/object/see_through_count.h"
#include "game/battle/unit/battlefield_object_nodes.h"

namespace engine {
class AnimationPlayer;
class Area2D;
class CollisionShape2D;
class PhysicsBody2D;
class Sprite;
}  // namespace engine

namespace sandtable {

namespace WallConstants {
namespace WALL_DOOR_STATUS_ENUM {
enum Value { ACTIVE, DAMAGE };
}
}  // namespace WallConstants

// A city gate: it shows its damage in six stages, breaks open when a ram has worn it down,
// opens and closes on the player's order and turns see-through while bodies stand behind it.
class BSCityWallDoor : public engine::YSort, public CityWallDoorNode {
 public:
  static constexpr const char* SCENE_PATH = "tscn/bs/map/BSCityWallDoor";
  static constexpr const char* PICTURE_PATH = "resource/bs/map/wall/gate.png";
  static constexpr int64_t HP_MAX = 3000;
  static constexpr int64_t DOOR_HP_EFFECT_COUNT = 6;
  static constexpr double OPEN_SECONDS = 0.8;
  static void register_scene();

  BSCityWallDoor();
  std::string get_class() const override { return "BSCityWallDoor"; }
  void _ready() override;

  // Flips the gate and returns whether it is now open; a broken gate stays open.
  bool open_or_close_door() override;
  engine::Vector2 get_attack_point() const override;
  // The strength left, which may fall below zero.
  int64_t hurt(int64_t atk);
  void select() override;

  void _on_AnimationPlayer_animation_finished(std::string name);
  void _on_see_through_body_entered(engine::PhysicsBody2D* body);
  void _on_see_through_body_exited(engine::PhysicsBody2D* body);

  static int64_t damage_stage(int64_t hp);

  bool is_open = false;
  bool is_opening_or_closing = false;
  int64_t hp_max = HP_MAX;
  int64_t hp = HP_MAX;
  int64_t door_hp_effect_count = DOOR_HP_EFFECT_COUNT;
  int64_t current_door_frame = 0;
  WallConstants::WALL_DOOR_STATUS_ENUM::Value wall_door_status = WallConstants::WALL_DOOR_STATUS_ENUM::ACTIVE;
  SeeThroughCount see_through;

  engine::AnimationPlayer* get_animation_player() const { return animation_player_node; }
  engine::AnimationPlayer* get_select_player() const { return select_player_node; }
  engine::Node2D* get_door_front() const { return door_front_node; }
  engine::Node2D* get_font_build_top() const { return font_build_top_node; }
  engine::Sprite* get_door_top() const { return door_top_node; }
  engine::Sprite* get_door_down() const { return door_down_node; }
  engine::CollisionShape2D* get_door_block() const { return door_block_node; }

 private:
  void play_for_state();
  void update_door_frame();

  engine::AnimationPlayer* animation_player_node = nullptr;
  engine::AnimationPlayer* select_player_node = nullptr;
  engine::Node2D* door_front_node = nullptr;
  engine::Node2D* font_build_top_node = nullptr;
  engine::Node2D* attack_point_node = nullptr;
  engine::Sprite* door_top_node = nullptr;
  engine::Sprite* door_down_node = nullptr;
  engine::Area2D* see_through_area_node = nullptr;
  // Bars the way on the ground floor while the gate is shut.
  engine::CollisionShape2D* door_block_node = nullptr;
};

}  // namespace sandtable
