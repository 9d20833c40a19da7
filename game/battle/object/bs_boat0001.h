#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "engine/physics/physics_body_2d.h"
#include "game/state/unit_constant.h"

namespace engine {
class Area2D;
class AnimationPlayer;
class CollisionPolygon2D;
class Sprite;
}  // namespace engine

namespace sandtable {

class BoatChain;
class BoatPart;
class BoatCountIcon;
class BoatDeck;
class HookCheckBox;
class SelectCheck;

namespace BoatConstants {
namespace ACTION_STATUS_ENUM {
enum Value { IDLE, MOVE, HOOKING, HOOK_CLOSE_TO, PUT_DECK, HOOK_BATTLE };
}
namespace BOAT_STATUS_ENUM {
enum Value { HOOK, FREEDOM };
}
inline constexpr int BOAT_FRAME_COUNT = 32;
// Frame 0 is east, counting clockwise on screen; each frame covers its heading +- half a frame.
int heading_frame(double heading_degrees);
}  // namespace BoatConstants

// A boat of a sea battle: it sails to the point it is given, turning and braking gently, and
// shows the soldiers it carries. A player's boat boards an enemy boat: it sails up, throws a
// hooked chain, pulls itself alongside and lays a deck between the hulls. Its own rotation
// stays 0: the hull picture shows the heading, and its shapes turn with it.
class BSBoat0001 : public engine::KinematicBody2D {
 public:
  using Status = BoatConstants::ACTION_STATUS_ENUM::Value;
  static constexpr const char* SCENE_PATH = "tscn/bs/boat/BSBoat0001";
  static constexpr double PREVENT_SHAKING_SQUARE = 225.0;
  static constexpr double SPEED_MAX = 60.0;
  static constexpr double ACCELERATION = 0.8;
  static constexpr double ANGLE_CHANGE_MAX = 0.2;
  static constexpr double ANGLE_CHANGE_ACCELERATION = 0.01;
  static constexpr double EASE_TICKS = 15.0;
  static constexpr double HOOK_BOAT_SPEED = 20.0;
  static constexpr double CHAIN_LENGTH = 250.0;
  static constexpr int64_t WARE_ANIMATION_CREATE_COUNTER = 10;
  // Where the wake point sits ahead of the boat's centre, and the wake's rows behind it.
  static constexpr double WARE_POINT_AHEAD = 130.0;
  static constexpr double WARE_CREATE_OFFSET_FROM = -150.0;
  static constexpr double WARE_CREATE_OFFSET_TO = -200.0;
  static void register_scene();

  BSBoat0001();
  std::string get_class() const override { return "BSBoat0001"; }
  void _physics_process(double delta) override;

  void init_data(UnitConstant::GROUP_TYPE_ENUM::Value group, int64_t index);
  // {melee, remote}: the soldiers aboard.
  void update_unit_count(const engine::Dictionary& counts);
  void update_remote_count(int64_t count);
  void update_melee_count(int64_t count);
  void selected();
  void select_cancel();
  // Ignored while the boat may not move.
  void set_walk_target(engine::Vector2 target);
  void stop() { need_brake = true; }
  void allow_move();
  void forbid_move();
  // The heading's angle in radians, standing for the body's rotation, which stays 0.
  double get_heading_rotation() const { return current_angle_vector.angle(); }

  // ---- Boarding ----
  // Both areas' outlines in battlefield coordinates, turned by the heading.
  std::vector<engine::Vector2> get_hook_check_box_polygon() const;
  std::vector<engine::Vector2> get_hook_finish_check_box_polygon() const;
  void choose_enemy_boarding(BSBoat0001* enemy);
  void hook_to_freedom();
  void delete_boat_chain_and_deck();
  void _on_hook_area_entered(engine::Area2D* area);
  void _on_finish_area_entered(engine::Area2D* area);
  void _on_chain_hook_finish();
  void _on_select_check_mouse_in();
  void _on_select_check_mouse_out();

  engine::Signal<BSBoat0001*> choose_enemy_boarding_sign;
  engine::Signal<UnitConstant::GROUP_TYPE_ENUM::Value, int64_t, UnitConstant::GROUP_TYPE_ENUM::Value, int64_t>
      boat_boarding_begin_sign;
  engine::Signal<std::vector<engine::Vector2>, UnitConstant::GROUP_TYPE_ENUM::Value, int64_t,
                 UnitConstant::GROUP_TYPE_ENUM::Value, int64_t>
      boat_boarding_success_sign;

  engine::Vector2 move_target;
  engine::Vector2 current_angle_vector{1.0, 0.0};
  engine::Vector2 walk_vector;
  Status action_status = BoatConstants::ACTION_STATUS_ENUM::IDLE;
  double angle_change_pre_degree = 0.0;
  bool need_brake = false;
  int part_frame = 0;
  int64_t counter = 0;
  bool is_allow_move = false;
  UnitConstant::GROUP_TYPE_ENUM::Value group_type = UnitConstant::GROUP_TYPE_ENUM::PLAYER;
  int64_t boat_index = -1;
  engine::Ref<BSBoat0001> hook_boat_node;
  bool is_allow_boarding = false;
  engine::Ref<BoatChain> boat_chain_instance;
  engine::Ref<BoatDeck> boat_deck_instance;

  engine::Sprite* get_boat_body() const { return boat_body_node; }
  engine::Node2D* get_boat_part() const { return boat_part_node; }
  // Under "BoatBody", turned with the heading: the followers that drive the parts' copies.
  engine::Node2D* get_part_followers() const { return part_followers_node; }
  engine::Sprite* get_boat_flag() const { return boat_flag_node; }
  engine::Sprite* get_selected_effect() const { return selected_effect_node; }
  BoatCountIcon* get_remote_count_icon() const { return remote_count_icon_node; }
  BoatCountIcon* get_melee_count_icon() const { return melee_count_icon_node; }
  engine::AnimationPlayer* get_animation_player() const { return animation_player_node; }
  HookCheckBox* get_hook_check_box() const { return hook_check_box_node; }
  SelectCheck* get_select_check() const { return select_check_node; }
  engine::Node2D* get_button_list() const { return button_list_node; }

 private:
  // True once the boat has come to rest.
  bool steer();
  void turn_toward_target(engine::Vector2& heading);
  void apply_heading(engine::Vector2 heading);
  void build_boarding_parts();
  void build_boat_parts();
  void pass_frame_to_parts(int frame);
  void lay_wake();
  void hook_out(engine::Area2D& area);
  void close_in();
  // A boarding whose target is gone ends: the chain goes and the boat may sail again.
  void end_orphaned_boarding();
  std::vector<engine::Vector2> to_field(const std::vector<engine::Vector2>& outline) const;

  engine::Sprite* boat_body_node = nullptr;
  engine::Sprite* boat_flag_node = nullptr;
  engine::Node2D* boat_part_node = nullptr;
  engine::Node2D* part_followers_node = nullptr;
  engine::Sprite* selected_effect_node = nullptr;
  engine::Sprite* boat_stop_icon_node = nullptr;
  BoatCountIcon* remote_count_icon_node = nullptr;
  BoatCountIcon* melee_count_icon_node = nullptr;
  engine::CollisionPolygon2D* collision_box_node = nullptr;
  engine::AnimationPlayer* animation_player_node = nullptr;
  HookCheckBox* hook_check_box_node = nullptr;
  HookCheckBox* hook_finish_check_box_node = nullptr;
  SelectCheck* select_check_node = nullptr;
  engine::Node2D* button_list_node = nullptr;
  engine::Sprite* enemy_selected_effect_node = nullptr;
};

}  // namespace sandtable
