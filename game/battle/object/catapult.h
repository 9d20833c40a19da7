/*
 * Declares the catapult's state, timings and scene parts. Orders write the target fields, physics
 * ticks move `action_status` on, and the animations call back to release the stone or to finish a
 * reload. `is_shooting` holds a new order back until a throw ends, and `is_has_ammo` decides
 * whether aiming leads to a throw or to a reload.
 */
#pragma once

#include <string>

#include "engine/physics/physics_body_2d.h"
#include "game/battle/unit/battlefield_object_nodes.h"
#include "game/battle/unit/selectable_machine_node.h"
#include "game/unit/bs_team_unit_node.h"

namespace engine {
class AnimationPlayer;
class Label;
class Sprite;
}  // namespace engine

namespace sandtable {

namespace CatapultConstants {
namespace ACTION_STATUS_ENUM {
// The values index the table in `status_name`, so a new status needs its name at the same place
// there.
enum Value { IDLE, SHEER, KRELOAD, SHOOT };
}
const char* status_name(ACTION_STATUS_ENUM::Value status);
}  // namespace CatapultConstants

// A siege engine of the player's side that needs no crew: given a point it turns its
// indicator there, throws a stone, reloads and throws again until given another point or
// out of stones.
class Catapult : public engine::KinematicBody2D, public CatapultOrderNode, public GroupTypeNode, public WallFloorNode {
 public:
  using Status = CatapultConstants::ACTION_STATUS_ENUM::Value;
  static constexpr const char* SCENE_PATH = "tscn/bs/machine/Catapult";
  static constexpr int64_t AMMO_MAX = 20;
  static constexpr double SHOOT_SECONDS = 1.0;
  // Must not exceed `SHOOT_SECONDS`, or the release would lie past the animation's end.
  static constexpr double RELEASE_SECONDS = 0.4;
  static constexpr double KRELOAD_SECONDS = 2.0;
  // The stone is sent to the target point and not along the arrow, so this margin affects when a
  // turn ends, not where the stone lands.
  static constexpr double AIM_TOLERANCE_DEGREE = 2.0;
  static void register_scene();

  Catapult();
  std::string get_class() const override { return "Catapult"; }

  UnitConstant::BIOLOGY_TYPE_ENUM::Value get_biology_type() const override { return biology_type; }
  UnitConstant::LIVING_STATUS_ENUM::Value get_living_status() const override { return living_status; }
  UnitConstant::GROUP_TYPE_ENUM::Value get_group_type() const override { return UnitConstant::GROUP_TYPE_ENUM::PLAYER; }
  // Ignores the change, so the mask set in the constructor stays.
  void update_collision_mask(int /*bit*/, bool /*flag*/) override {}

  void _ready() override;
  void _physics_process(double delta) override;

  // Deferred to the end of a throw under way.
  void set_attack_position(engine::Vector2 point) override;
  void selected() override;
  void cancel_selected() override;
  void shoot_begin();

  // Called by the animations.
  void _shoot();
  void _kreload_finish();
  void _on_AnimationPlayer_animation_finished(std::string name);

  // Entering SHEER computes the angle and entering KRELOAD starts its animation; assigning
  // `action_status` directly would skip both.
  void _change_action_status(Status status);

  const UnitConstant::LIVING_STATUS_ENUM::Value living_status = UnitConstant::LIVING_STATUS_ENUM::LIVING;
  const UnitConstant::BIOLOGY_TYPE_ENUM::Value biology_type = UnitConstant::BIOLOGY_TYPE_ENUM::CATAPULT;
  // Zero until the first order, and zero keeps the catapult in IDLE.
  engine::Vector2 attack_target;
  // The latest order, copied to `attack_target` when a throw ends.
  engine::Vector2 attack_target_new;
  bool is_attack_target_change = false;
  // True from the start of the throw's animation to its finish, so beyond the release.
  bool is_shooting = false;
  bool is_has_ammo = true;
  Status action_status = CatapultConstants::ACTION_STATUS_ENUM::IDLE;
  double current_angle_degree = 0.0;
  double target_angle_degree = 0.0;
  // Turn per physics tick, not per second: delta is not used.
  double change_angle_degree_pre = 0.2;
  // Stones left, the loaded one included; at 0 the catapult no longer leaves IDLE.
  int64_t ammo_count = AMMO_MAX;

  engine::Label* get_ammo_count_label() const { return ammo_count_node; }
  engine::Sprite* get_select_effect() const { return select_effect_node; }
  engine::Sprite* get_arrows_icon() const { return arrows_icon_node; }
  engine::Sprite* get_kreload_icon() const { return kreload_icon_node; }
  engine::AnimationPlayer* get_animation_player() const { return animation_player_node; }

 private:
  void build_animations();
  void show_ammo_count();
  double aim_gap_micro_degrees() const;

  engine::Sprite* select_effect_node = nullptr;
  engine::Node2D* shoot_begin_point_node = nullptr;
  engine::Sprite* status_icon_background_node = nullptr;
  engine::Sprite* arrows_icon_node = nullptr;
  engine::Sprite* kreload_icon_node = nullptr;
  engine::Label* ammo_count_node = nullptr;
  engine::Label* debug_label_node = nullptr;
  engine::AnimationPlayer* animation_player_node = nullptr;
};

}  // namespace sandtable
