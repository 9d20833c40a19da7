/*
 * Holds the state behind the ram's orders: the goal, the heading in degrees and the current motion
 * are fields shared by the order methods, the physics tick and the animation callbacks. The crew
 * hooks overridden from CrewedMachine switch operation on and off. Turning and acceleration are
 * amounts per physics tick, not scaled by delta.
 */
#pragma once

#include <string>

#include "engine/core/object.h"
#include "game/battle/object/crewed_machine.h"

namespace sandtable {

class BSCityWallDoor;

namespace BatteringRamConstants {
namespace ACTION_STATUS_ENUM {
enum Value { NO_WORKER, IDLE, SHEER, MOVE, ATTACK, MOVE_ATTACK };
}
const char* status_name(ACTION_STATUS_ENUM::Value status);
}  // namespace BatteringRamConstants

// A crewed ram that rolls slowly to a point and batters a city gate from its left.
class BatteringRam : public CrewedMachine<BatteringRamOrderNode> {
 public:
  using Status = BatteringRamConstants::ACTION_STATUS_ENUM::Value;
  static constexpr const char* SCENE_PATH = "tscn/bs/machine/BatteringRam";
  static constexpr double HIT_SECONDS = 1.0;
  // Must lie inside HIT_SECONDS, as the swing's keys are built from both and run 0, 0.4, 0.5, 1.0.
  static constexpr double HIT_STRIKE_SECONDS = 0.5;
  static void register_scene();

  BatteringRam();
  std::string get_class() const override { return "BatteringRam"; }

  void _ready() override;
  void _physics_process(double delta) override;

  // Ignored without a full crew.
  void set_walk_target(engine::Vector2 point) override { set_walk_target(point, false); }
  void set_walk_target(engine::Vector2 point, bool is_attack_on_arrival);
  // Sends the ram to strike the gate; without a crew it only remembers the gate.
  void attack_door(BSCityWallDoor* door);
  // Only a gate that can take blows can be struck.
  void attack_door(CityWallDoorNode& door) override;
  void cancel_need_worker() override;

  // Called by the "hit" animation.
  void _hit_door();
  void _hit_once_finish();

  void _change_action_status(Status status);

  // Change it through _change_action_status, since a direct write leaves the icons, label and
  // animations in the old status.
  Status action_status = BatteringRamConstants::ACTION_STATUS_ENUM::NO_WORKER;
  // The zero vector stands for no destination.
  engine::Vector2 move_target;
  engine::Vector2 attack_target;
  engine::Vector2 move_vector;
  // A squared distance: 100 means arrival within 10 units.
  double arrive_value_square = 100.0;
  double current_angle_degree = 0.0;
  double target_angle_degree = 0.0;
  // Degrees turned per tick, and also the error that is_aimed accepts.
  double change_angle_degree_pre = 0.4;
  double speed = 25.0;
  double walk_acceleration = 0.5;
  bool is_attack_onroad = false;
  double attack_point_body_center_distance = 90.0;
  // False from the loss of the crew until on_crew_complete; meanwhile the NO_WORKER tick keeps
  // calling for workers.
  bool allow_operation = false;
  // The gate may be gone while this is still set, so _hit_door tests it before each blow.
  engine::Ref<BSCityWallDoor> attack_door_node;
  int64_t atk = 500;

  engine::AnimationPlayer* get_animation_player() const { return animation_player_node; }
  engine::Sprite* get_top() const { return top_node; }
  engine::Sprite* get_arrows_icon() const { return arrows_icon_node; }
  engine::Sprite* get_attack_status_icon() const { return attack_status_icon_node; }

 protected:
  void on_crew_complete() override;
  void on_crew_broken() override { _change_action_status(BatteringRamConstants::ACTION_STATUS_ENUM::NO_WORKER); }

 private:
  void build_body();
  void build_animations();
  void roll();
  void brake();
  double angle_to(engine::Vector2 point) const;
  bool is_aimed() const;
  UnitConstant::DIRECTION_ENUM::Value facing_to_target() const;

  // These child nodes are null until build_body and build_animations have run in the constructor.
  engine::Sprite* top_node = nullptr;
  engine::Sprite* ram_node = nullptr;
  engine::Node2D* body_node = nullptr;
  engine::Sprite* arrows_icon_node = nullptr;
  engine::Sprite* attack_status_icon_node = nullptr;
  engine::Label* action_status_node = nullptr;
  engine::AnimationPlayer* animation_player_node = nullptr;
};

}  // namespace sandtable
