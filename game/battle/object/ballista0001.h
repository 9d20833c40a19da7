#pragma once

#include <string>

#include "engine/core/object.h"
#include "game/battle/object/crewed_machine.h"
#include "game/battle/unit/battle_unit_list.h"

namespace engine {
class Line2D;
}  // namespace engine

namespace sandtable {

class BSTeamUnit;

namespace BallistaConstants {
namespace ACTION_STATUS_ENUM {
enum Value { IDLE, KRELOAD, NO_WORKER, SHEER, ATTACK, SEARCH_ENEMY, NO_AMMO };
}
const char* status_name(ACTION_STATUS_ENUM::Value status);
}  // namespace BallistaConstants

// A crewed bolt thrower that faces left: manned, it searches for enemies in range, turns its
// bow onto one, shoots penetrating bolts and reloads until its bolts are spent.
class Ballista0001 : public CrewedMachine<BallistaOrderNode> {
 public:
  using Status = BallistaConstants::ACTION_STATUS_ENUM::Value;
  static constexpr const char* SCENE_PATH = "tscn/bs/machine/Ballista0001";
  static constexpr const char* BOLT_WEAPON_UID = "th_crossbow_special0001";
  static constexpr int64_t AMMO_MAX = 40;
  static constexpr double SEARCH_RADIUS = 900.0;
  static void register_scene();

  Ballista0001();
  std::string get_class() const override { return "Ballista0001"; }

  void _ready() override;
  void _physics_process(double delta) override;

  // The first unit becomes the target, untested; the next decision turns to it.
  void set_enemy_list(BattleUnitList& enemies) override;

  // Called by the animations.
  void _shot();
  void _shot_finish();
  void _kreload_finish();

  void _change_action_status(Status status);

  Status action_status = BallistaConstants::ACTION_STATUS_ENUM::NO_WORKER;
  engine::Ref<BSTeamUnit> attack_target;
  double current_angle_degree = 0.0;
  double change_angle_degree_pre = 0.6;
  double allow_angle_degree_offset = 1.0;
  bool is_has_ammo = true;
  double want_attack_range_square = 0.0;
  int64_t atk = 800;
  int64_t ammo_count = AMMO_MAX;
  UnitConstant::DIRECTION_ENUM::Value direction = UnitConstant::DIRECTION_ENUM::RIGHT;

  engine::Node2D* get_rotate_main() const { return rotate_main_node; }
  engine::Label* get_ammo_count_label() const { return ammo_count_node; }
  engine::AnimationPlayer* get_animation_player() const { return animation_player_node; }

 protected:
  void on_crew_complete() override { _change_action_status(BallistaConstants::ACTION_STATUS_ENUM::IDLE); }
  void on_crew_broken() override;

 private:
  void build_bow();
  void build_animations();
  void decide(Status from);
  // Angle from the ballista to the target, unwrapped against the bow.
  double unwrapped_target_angle();
  bool target_is_living() const;
  void drop_target() { attack_target.reset(); }
  void search_enemy();
  void fire_bolt();
  void follow_bowstrings();
  void show_ammo_count();

  engine::Node2D* rotate_main_node = nullptr;
  engine::Sprite* arrows_node = nullptr;
  engine::Node2D* launch_point_node = nullptr;
  engine::Line2D* left_string_node = nullptr;
  engine::Line2D* right_string_node = nullptr;
  engine::Node2D* rotate_part_node = nullptr;
  engine::Sprite* crossbow_shade_node = nullptr;
  engine::Sprite* shade_node = nullptr;
  engine::Sprite* bottom_node = nullptr;
  engine::Sprite* wheel_node = nullptr;
  engine::Label* debug_status_node = nullptr;
  engine::Label* ammo_count_node = nullptr;
  engine::Area2D* search_enemy_area_node = nullptr;
  engine::AnimationPlayer* animation_player_node = nullptr;
};

}  // namespace sandtable
