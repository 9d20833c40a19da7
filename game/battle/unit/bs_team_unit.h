#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/physics/physics_space.h"
#include "engine/scene/task.h"
#include "game/battle/unit/flyer_hit.h"
#include "game/battle/unit/hate_degree_system.h"
#include "game/battle/unit/terrain_constants.h"
#include "game/battle/unit/unit_sheet_layout.h"
#include "game/unit/bs_team_unit_node.h"
#include "game/unit/unit_attribute_values.h"
#include "game/unit/unit_constant.h"

namespace engine {
class AnimationPlayer;
class Area2D;
class CircleShape2D;
class CollisionShape2D;
class Label;
class Sprite;
}  // namespace engine

namespace sandtable {

class BattleSceneNode;
class DebuffTag;
class HurtBox;
class NavigationAgentCustom;
class RayDetect;

// One soldier or hero on the battlefield: a kinematic body built from a unit record, driven
// every physics frame by its action state and read back by the battle scene at the end.
class BSTeamUnit : public engine::KinematicBody2D, public BSTeamUnitNode, public HateDegreeOwner {
 public:
  using ActionStatus = UnitConstant::ACTION_STATUS_ENUM::Value;
  using Direction = UnitConstant::DIRECTION_ENUM::Value;
  using GroupType = UnitConstant::GROUP_TYPE_ENUM::Value;
  using LivingStatus = UnitConstant::LIVING_STATUS_ENUM::Value;
  using WorkerStatus = UnitConstant::MACHINE_WORKER_STATUS_ENUM::Value;

  static constexpr double PREVENT_SHAKING_SQUARE_DEFAULT = 4.0;
  static constexpr double LANCE_AGAIN_SHAKING_SQUARE = 900.0;
  static constexpr double KNOCK_BACK_DECAY = 3.0;
  static constexpr double RAY_STEERING_WEIGHT = 0.3;
  static constexpr double DIE_MOVE_SPEED_MIN = 20.0;
  static constexpr double HATE_ATTACK_END_DISTANCE_SQUARE = 100.0 * 100.0;

  explicit BSTeamUnit(std::string name);
  ~BSTeamUnit() override;
  std::string get_class() const override { return "BSTeamUnit"; }

  // ---- Set-up ----
  // Writes the side into the record itself, sets the search layer, then runs init_data.
  virtual bool init_data_overwrite(engine::Dictionary data_json, bool is_horse_down = false) = 0;
  virtual void connect_sign_to_battle_scene(BattleSceneNode& /*battle_scene*/) {}
  // False, with an error print, for a record whose values cannot be built: the unit stays
  // inert and the battle scene frees it.
  bool init_data(engine::Dictionary data_json, bool is_horse_down = false);
  bool is_init_finish() const { return init_finish_; }

  // ---- BSTeamUnitNode ----
  UnitConstant::BIOLOGY_TYPE_ENUM::Value get_biology_type() const override { return biology_type; }
  LivingStatus get_living_status() const override { return living_status; }
  const std::shared_ptr<UnitAttributeValues>& get_values() const override { return values; }
  GroupType get_group_type() const override { return values->group_type; }
  WorkerStatus get_machine_worker_status() const override { return machine_worker_status; }
  bool get_is_has_remote_weapon() const override { return is_has_remote_weapon; }

  // ---- Accessors and results ----
  engine::String get_uid() const;
  const engine::String& get_team_id() const { return values->team_id; }
  int64_t get_unit_index() const { return values->unit_index; }
  engine::Dictionary get_need_update_data() const;
  int64_t _handle_y(int64_t y) const;
  void selected();
  void cancel_selected();
  bool is_mounted() const { return values && values->arms_type == UnitConstant::ARMS_TYPE_ENUM::CAVALRY; }

  // ---- States ----
  void _change_action_status(ActionStatus status, engine::Node2D* attacker = nullptr);
  void change_living_status_to_injury();
  void _stop_action();
  bool is_lance_sprint() const;
  // The target lives and stands within striking reach.
  bool _check_is_allow_attack() const;
  bool _check_attack_target_is_alive() const;

  // ---- Orders and movement ----
  void set_walk_target(engine::Vector2 target, bool need_set_attack_target_null = true,
                       bool is_relative = false, bool need_check_up_lance = true);
  void set_walk_target_by_position_and_direction(engine::Vector2 target, std::optional<Direction> facing);
  void set_future_direction(std::optional<Direction> facing) { future_direction = facing; }
  void set_walk_and_search_target(engine::Vector2 target, bool need_check_up_lance = true);
  void charge();
  void set_allow_move(bool flag) { is_allow_move = flag; }
  void set_has_task(bool flag) { has_task = flag; }
  void knock_back(engine::Vector2 velocity) { knock_back_vector = velocity; }
  void enter_terrain(TerrainConstants::TERRAIN_TYPE_ENUM::Value terrain_type);
  void out_terrain(TerrainConstants::TERRAIN_TYPE_ENUM::Value terrain_type);
  double _get_max_speed() const;
  void update_collision_mask(int bit, bool flag);
  void _set_lance_again(bool flag);

  // ---- Enemy search and engagement ----
  void set_attack_target(engine::Node2D* target) { attack_target = target; }
  engine::Node2D* get_hate_attack_target() const override { return attack_target.get(); }
  void change_attack_target_bo_hate(engine::Node2D* shooter) override;
  // Focus fire: shuffles the caller's list in place; the first unit within the want-attack
  // radius becomes the target, the state unchanged.
  void set_enemy_list(std::vector<engine::Ref<BSTeamUnit>>& attack_target_list);
  void update_want_attack_range(int64_t range);
  void update_want_attack_range_plus(int64_t range);
  // The marker on an enemy picked for focus fire.
  void attack_target_effect_show();
  void allow_kite_ai();
  void forbidden_kite_ai();
  // One search and target choice: the nearest for melee reach or when asked, else a random
  // candidate in clear sight.
  void _search_enemy(bool choose_nearest = false);
  // The living enemy units whose hurt areas the circle meets, in query order.
  std::vector<BSTeamUnit*> _circle_search_enemy(double radius);
  // The same list by the per-side fast path when the circle covers every hurt area of the
  // other side; nullopt when it does not.
  std::optional<std::vector<BSTeamUnit*>> _fast_search_enemy(double radius);
  bool _check_block_view(engine::Vector2 target_point);
  static bool _check_is_alive(const engine::Node2D* node);
  double _get_distance_square(const engine::Node2D& node) const;
  double _get_attack_target_distance_square() const;
  bool _is_allow_intervalic_search_enemy() const;
  void _handle_idle();
  void _handle_walk_and_search();
  void _handle_walk_to_attack();
  void _handle_attack_target_miss();
  void _update_want_attack_range_max();

  // ---- Projectiles ----
  // Where projectiles aim: the hurt area's global position.
  engine::Vector2 get_flyer_hurt_position() const;
  // Launches one projectile from the start point at the attack target.
  void _shot_parabola_flyer02(engine::Vector2 start_position, double attack);
  void _on_HurtBox_area_entered(engine::Area2D* area);
  // The damage intake of a projectile or stone hit.
  void hurt_by_flyer(const FlyerHit& hit);

  // ---- Siege-machine crew ----
  void machine_call_worker(engine::Node* machine, int64_t worker_index, engine::Vector2 position);
  void cancel_work();
  void play_animation_force(std::string_view animation, std::optional<Direction> facing);

  // ---- Look ----
  // Plays a rider-independent animation name: mounted units get their own names, speeds and
  // the horse's animation.
  void _handle_animation(std::string_view animation, bool force = false);
  void _change_node_direction(Direction facing, UnitConstant::CHANGE_DIRECTIO_TYPE_ENUM::Value mode =
                                                    UnitConstant::CHANGE_DIRECTIO_TYPE_ENUM::ALL);
  UnitSheetLayout::Sheet get_sheet() const {
    return is_mounted() ? UnitSheetLayout::Sheet::MOUNTED : UnitSheetLayout::Sheet::FOOT;
  }
  std::string get_body_animation() const;

  void _enter_tree() override;
  void _physics_process(double delta) override;

  // ---- Children ----
  RayDetect* get_ray_detect() const { return ray_detect_node; }
  NavigationAgentCustom* get_navigation_agent() const { return navigation_agent_custom_node; }
  HateDegreeSystem* get_hate_degree_system() const { return hate_degree_system_node; }
  HurtBox* get_hurt_box() const { return hurt_box_node; }
  DebuffTag* get_debuff_tag() const { return debuff_tag_node; }
  engine::CollisionShape2D* get_body_shape() const { return collision_shape_node; }
  engine::AnimationPlayer* get_body_animation_player() const { return animation_player_node; }
  engine::AnimationPlayer* get_horse_animation_player() const { return horse_animation_player_node; }

  // ---- Signals ----
  // Team id, the attacker's side (null when none), combat capability, control group.
  engine::Signal<engine::String, engine::Variant, int64_t, int64_t> unit_die;
  engine::Signal<int64_t, int64_t> task_finish_sign;
  engine::Signal<> ai_task_finish_sign;
  engine::Signal<> up_lance_finish;
  // Every state change, for tools that watch a battle: the unit, the old and the new state.
  engine::Signal<BSTeamUnit*, ActionStatus, ActionStatus> action_status_changed;

  // ---- Members ----
  std::shared_ptr<UnitAttributeValues> values;
  int64_t hp = 0;
  LivingStatus living_status = UnitConstant::LIVING_STATUS_ENUM::LIVING;
  int64_t injury_value = 0;
  ActionStatus action_status = UnitConstant::ACTION_STATUS_ENUM::IDLE;
  int64_t counter = 0;
  UnitConstant::BIOLOGY_TYPE_ENUM::Value biology_type = UnitConstant::BIOLOGY_TYPE_ENUM::SOLDIER;
  bool is_charge = false;
  engine::Ref<engine::Node2D> attack_target;
  std::optional<Direction> future_direction;
  Direction direction = UnitConstant::DIRECTION_ENUM::RIGHT;
  Direction attack_direction = UnitConstant::DIRECTION_ENUM::RIGHT;
  engine::Vector2 walk_target;
  engine::Vector2 walk_and_search_target;
  bool is_relative_position = false;
  engine::Vector2 input_vector;
  engine::Vector2 walk_vector;
  engine::Vector2 knock_back_vector;
  double speed = 0.0;
  double infantry_speed_multiple_init = 1.0;
  double infantry_speed_multiple = 1.0;
  double cavalry_speed_multiple_init = 1.0;
  double cavalry_speed_multiple = 1.0;
  double remote_atk_ratio = 1.0;
  double remote_attack_range_ratio = 1.0;
  double remote_shoot_accuracy_ratio = 1.0;
  double remote_hit_rate_multiple = 1.0;
  double prevent_shaking_square_default = PREVENT_SHAKING_SQUARE_DEFAULT;
  double prevent_shaking_square = PREVENT_SHAKING_SQUARE_DEFAULT;
  bool is_allow_move = true;
  bool has_task = false;
  int64_t boat_index = -1;
  engine::Ref<engine::Node2D> remote_transform2d_node;
  bool is_has_task = false;
  WorkerStatus machine_worker_status = UnitConstant::MACHINE_WORKER_STATUS_ENUM::NO_WORK;
  engine::Ref<engine::Node> machine_node;
  int64_t worker_index = -1;
  int64_t search_enemy_collision_layer = UnitConstant::SELECT_ET_LAYER;
  int64_t lance_cooling_frame = -1;
  bool lance_again = false;
  bool is_has_remote_weapon = false;
  bool is_forbidden_remote = false;
  bool is_allow_mobile_shoot = false;
  bool prevent_walk_to_attack_and_search = false;
  bool open_kite_ai = false;
  bool _has_place_h_shield = false;
  engine::Ref<engine::Node> place_h_shield_node;

 protected:
  // Variant hooks.
  virtual void _task_finish_sign() {}
  virtual int64_t _get_shortcut() const { return 0; }
  // The side, its hurt-area layer and its search layer, before init_data.
  void set_side(GroupType group_type, engine::Dictionary data_json);

 private:
  // Set-up steps.
  void _init_weather();
  void _init_look();
  std::string selected_effect_path() const;
  void _init_animations();
  void _init_effect_animations();
  void _init_place_h_shield_animations();
  // States.
  bool _run_entry(ActionStatus status, ActionStatus old_status, engine::Node2D* attacker);
  void _die(engine::Node2D* attacker);
  void _hate_reset();
  bool _maybe_place_h_shield();
  bool _maybe_take_back_h_shield();
  void _place_h_shield_effect_animation_play();
  void _place_h_shield_effect_animation_cancel();
  void _remove_collision();
  void _open_collision();
  void _handle_die();
  // Orders and movement.
  bool _is_order_held() const;
  engine::Task _hold_walk_order(engine::Vector2 target, bool need_set_attack_target_null, bool is_relative);
  engine::Task _hold_walk_and_search_order(engine::Vector2 target);
  void _walk_order(engine::Vector2 target, bool need_set_attack_target_null, bool is_relative);
  void _walk_and_search_order(engine::Vector2 target);
  void _walk_step(engine::Vector2 point);
  void _walk_stop();
  void _apply_facing(engine::Vector2 vector);
  void _on_reached_stage();
  void _on_reached_final();
  engine::Vector2 _slide(engine::Vector2 velocity, double decay);
  // Crew duty.
  class SiegeMachineNode* _machine() const;
  void _change_machine_worker_status(WorkerStatus status);
  void _show_head_icon(const char* path);

  bool init_finish_ = false;
  bool is_horse_down_ = false;

  // Children.
  engine::CollisionShape2D* collision_shape_node = nullptr;
  // The picture layers in drawing order, Horse first.
  std::vector<engine::Sprite*> layer_nodes_;
  engine::Sprite* horse_node = nullptr;
  engine::Sprite* shadow_node = nullptr;
  engine::Sprite* selected_effect_node = nullptr;
  HurtBox* hurt_box_node = nullptr;
  RayDetect* ray_detect_node = nullptr;
  NavigationAgentCustom* navigation_agent_custom_node = nullptr;
  HateDegreeSystem* hate_degree_system_node = nullptr;
  DebuffTag* debuff_tag_node = nullptr;
  engine::Node2D* enemy_tag_node = nullptr;
  engine::Node2D* tag_node = nullptr;
  engine::Label* debug_id_node = nullptr;
  engine::Node2D* hurt_effect_list_node = nullptr;
  engine::Node2D* damage_effect_list_node = nullptr;
  engine::Sprite* die_blood_node = nullptr;
  engine::Node2D* flyer_adhere_body_node = nullptr;
  engine::Node2D* place_h_shield_effect_node = nullptr;
  engine::AnimationPlayer* place_h_shield_animation_node = nullptr;
  engine::Node2D* change_weapon_effect_node = nullptr;
  engine::Sprite* weapon_icon_node = nullptr;
  engine::AnimationPlayer* change_weapon_animation_node = nullptr;
  engine::AnimationPlayer* animation_player_node = nullptr;
  engine::AnimationPlayer* horse_animation_player_node = nullptr;
  engine::AnimationPlayer* effect_animation_player_node = nullptr;
  engine::Node* attack_sfx_node = nullptr;

  // Enemy search: the shape, the query and the space, made once at set-up.
  void _init_search();
  BSTeamUnit* _choose_nearest(const std::vector<BSTeamUnit*>& candidates) const;
  BSTeamUnit* _choose_in_sight(std::vector<BSTeamUnit*>& candidates);
  std::shared_ptr<engine::CircleShape2D> select_circle_shape;
  engine::ShapeQueryParameters2D select_enemy_shape_query;
  engine::PhysicsSpace* direct_space_state = nullptr;
  int64_t die_blood_index_ = 0;
  std::string last_animation_request_;
};

}  // namespace sandtable
