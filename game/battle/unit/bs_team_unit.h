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
#include "game/battle/unit/attack_target.h"
#include "game/battle/unit/battlefield_object_nodes.h"
#include "game/battle/unit/flyer_hit.h"
#include "game/battle/unit/hate_degree_system.h"
#include "game/battle/unit/hurt_observer.h"
#include "game/battle/unit/terrain_constants.h"
#include "game/state/unit_constant.h"
#include "game/unit/unit_sheet_layout.h"
#include "game/unit/bs_team_unit_node.h"
#include "game/unit/unit_attribute_values.h"

namespace engine {
class AnimationPlayer;
class Area2D;
class AudioStreamPlayer;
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
class ParabolaFlyer02;
class RayDetect;

// One soldier or hero on the battlefield: a kinematic body built from a unit record, driven
// every physics frame by its action state and read back by the battle scene at the end.
class BSTeamUnit : public engine::KinematicBody2D,
                   public BSTeamUnitNode,
                   public HateDegreeOwner,
                   public WallFloorNode {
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
  // Where a rider's hooves are drawn from his body: his figure is raised onto the horse.
  static engine::Vector2 mounted_footing();
  // Where the unit's figure stands, from its body: its ring and shadow are drawn there.
  engine::Vector2 get_drawn_footing() const { return is_mounted() ? mounted_footing() : engine::Vector2(); }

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
  void update_collision_mask(int bit, bool flag) override;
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
  // other side; nullopt when it does not. The path measures every unit's distance: given
  // `distance_squares`, it keeps their squares there, beside the units.
  std::optional<std::vector<BSTeamUnit*>> _fast_search_enemy(double radius,
                                                             std::vector<double>* distance_squares = nullptr);
  // The nearest living enemy when a small circle first meets one near enough that no unit
  // outside it can be nearer; null when that circle cannot tell (then the whole search runs).
  BSTeamUnit* _close_search_nearest(double radius);
  bool _check_block_view(engine::Vector2 target_point);
  static bool _check_is_alive(const engine::Node2D* node);
  // _check_is_alive for a node known to be a battle unit.
  bool _is_living() const {
    return living_status == UnitConstant::LIVING_STATUS_ENUM::LIVING && !is_queued_for_deletion();
  }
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
  // A projectile or stone hit: always lands; the attacker is the shooter while it lives.
  void hurt_by_flyer(const FlyerHit& hit);
  // A spent projectile stays stuck in the body, mirrored on a unit facing left.
  void _handle_flyer_adhere_soldier(ParabolaFlyer02& flyer);
  // The unit's animations move the stuck projectiles with the body.
  void _change_flyer_adhere_body_node_position(double x, double y, double degrees);

  // ---- Damage intake ----
  using AttackBigType = UnitConstant::ATTACK_BIG_TYPE_ENUM::Value;
  // Every hit on the unit: hit roll, back hit, crit, block and shield wear, defence, hp,
  // feedback, death and the attacker reactions. A hit without attacker facing (a stone) is
  // never a back hit.
  void hurt(int64_t atk, std::optional<Direction> attacker_direction,
            AttackBigType attack_type = UnitConstant::ATTACK_BIG_TYPE_ENUM::MELEE, double distance = 0.0,
            double distance_max = 0.0, double hit_ratio_min = 1.0, double hit_ratio_max = 1.0,
            double crit_prob = 0.0, double crit_atk_ratio = 1.0, engine::Node2D* attacker = nullptr,
            const engine::Dictionary& special_attr = {});
  // For tools that watch a battle; none in the game.
  void set_hurt_observer(HurtObserver* observer) { hurt_observer_ = observer; }
  double _get_remote_hit_ratio(double ratio) const { return ratio * remote_hit_rate_multiple; }
  // The close-quarters switch of a ranged unit whose weapon set allows it.
  void _may_be_remote_to_melee(engine::Node2D* attacker);
  // A hero's hp after a landed hit; the player's side reports it.
  virtual void _hero_hurt(const engine::String& /*hero_uid*/, double /*current_hp*/) {}
  UnitConstant::INJURY_LEVEL_ENUM::Value injury_level = UnitConstant::INJURY_LEVEL_ENUM::NONE;

  // ---- Hit feedback ----
  using DamageType = UnitConstant::DAMAGE_TYPE_ENUM::Value;
  void _add_hurt_effect(AttackBigType attack_type, DamageType damage_type);
  // The text is a whole number or "miss".
  void _add_damage_num_show_effect_node(const std::string& text, DamageType damage_type);
  // The blood stains of the body for the share of hp left.
  void _handle_body_blood_effect();
  void _random_die_blood();
  // Mirrors the placed blood pool for a unit facing left.
  void _set_blood_direction();

  // ---- Strikes ----
  // The blow of a melee animation: the target's damage intake with the unit's own values.
  void _attack_melee();
  // A blow with a given attack: firearm shots (is_remote) and the lance.
  void _attack_melee(double atk, bool is_remote = false);
  // The release of a ranged animation: a projectile, or a firearm's instant hit.
  void _attack_remote();
  void _attack_remote(double atk);
  void _handle_remote_shot_count_not_enough();
  // The reach check of every attack cycle: keep striking, turn, chase or look again.
  void _check_attack_condition_and_adjust();
  // Deep copy, taken now: melee blows hand it to the target, projectiles ask the shooter.
  engine::Dictionary copy_weapon_special_attr_dic() const;
  // The player's ranged switch.
  void forbidden_remote();
  void allow_remote();
  void _handle_attack_animation(bool is_move_attack = false);
  void _handle_attack_direction();
  void _change_body_direction_when_move_attack();
  void _attack_direction_reset();
  bool _judge_is_allow_mobile_shoot() const;
  bool _is_allow_remote() const { return is_has_remote_weapon && !is_forbidden_remote; }
  bool _is_remote() const;
  // The animation of a walking unit that may shoot on the move.
  void _handle_mobile_shoot();
  // The methods the attack animations call, by name.
  static void register_strike_methods();

  // ---- Weapon change ----
  using WeaponAssistType = WeaponConstant::CHANGE_WEAPON_ASSIST_TYPE_ENUM::Value;
  void _change_weapon_by_weapon_big_type(WeaponBigType big_type);
  void _change_weapon_by_assist_type(WeaponAssistType assist_type);
  void _change_to_melee();
  // Takes the preferred group out again when no target object is near.
  void _maybe_change_weapon();
  // The weapon of that slot is gone for the rest of the battle.
  void _weapon_break(const engine::String& weapon_num_str);
  void _handle_weapon_break_data();
  void _change_weapon_handle_data(bool show_icon = true);
  void _update_weapon_texture();
  void _handle_change_weapon_effect(const engine::String& weapon_uid);
  // Every change of the group in hand, for tools that watch a battle.
  engine::Signal<BSTeamUnit*> weapon_changed;

  // ---- Siege-machine crew ----
  void machine_call_worker(engine::Node* machine, int64_t worker_index, engine::Vector2 position);
  void cancel_work();
  void play_animation_force(std::string_view animation, std::optional<Direction> facing);

  // ---- Look, animation and sound ----
  // The single way a body animation starts. Mounted units get their own names, speeds and the
  // horse's animation; the playing animation is restarted only when forced or when the
  // moving-shot flag changes.
  void _handle_animation(std::string_view animation, bool force = false, double playback_speed = 1.0,
                         bool move_attack = false);
  // Empty when no body animation plays.
  std::string _get_current_animation_name() const;
  // Empty when the horse should stand still.
  static std::string_view _get_horse_animation_name(std::string_view animation, bool move_attack);
  void _handle_horse_animation(std::string_view horse_animation);
  void _change_node_direction(Direction facing, UnitConstant::CHANGE_DIRECTIO_TYPE_ENUM::Value mode =
                                                    UnitConstant::CHANGE_DIRECTIO_TYPE_ENUM::ALL);
  // Floats a picture over the unit's head.
  void _head_icon_animation(const engine::String& path);
  // A sound kind of SFX_TYPE_ENUM, refined by the weapon in hand.
  void play_sfx(const engine::String& sfx_type);
  UnitSheetLayout::Sheet get_sheet() const {
    return is_mounted() ? UnitSheetLayout::Sheet::MOUNTED : UnitSheetLayout::Sheet::FOOT;
  }
  engine::AudioStreamPlayer* get_attack_sfx() const { return attack_sfx_node; }
  bool is_move_attack = false;

  // ---- Lance charge ----
  // The rider tells his target on every frame of a charge; a pole bearer turns on him.
  void inform_be_lance_sprint(BSTeamUnit* rider);
  // A pole bearer stops this rider's charge; nothing unless he is charging.
  void stop_lance_sprint();
  void _maybe_change_to_lance(bool is_again = false);
  // The charge rule of the walk step: a living target between 120 and 250 px, or a charge under way.
  bool _is_lance_sprint_due() const;
  void _lance_sprint_action();
  // Puts the lance away for a target too close to charge.
  void _maybe_put_lance_away();
  void _check_prevent_lance_sprint();
  void _attack_lance();
  void _lance_sprint_finish_horse();
  void _maybe_lance_again();
  bool is_lance_break = false;

  // ---- Great shield placing ----
  // The end of the ring: completes the planting or the take-back the state names.
  void _place_or_take_back_h_shield();
  engine::Dictionary _get_current_h_shield_equipment_json() const;

  // The methods the unit's animations call, by name; before any unit is built.
  static void register_lance_shield_and_sound_methods();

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
  AttackTarget attack_target;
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
  void _handle_cavalry_node();
  void _handle_skin();
  // The side's colour on the figure, by the unit's side and grid.
  void _handle_side_mark();
  void _update_layer_texture(const char* layer, const engine::Dictionary& equipment);
  std::string selected_effect_path() const;
  void _init_animations();
  void _init_effect_animations();
  void _init_place_h_shield_animations();
  // States.
  bool _run_entry(ActionStatus status, ActionStatus old_status, engine::Node2D* attacker);
  void _die(engine::Node2D* attacker);
  void _hate_reset();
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
  // Lance charge.
  bool _is_holding_lance() const;
  bool _is_hp_enough_for_lance_again() const;
  void _action_status_change_to_up_lance();
  void _action_status_change_to_lance_sprint_stop();
  void _handle_up_lance();
  void _handle_lance_break();
  void _handle_lance_again();
  // Great shield placing.
  bool _maybe_place_h_shield();
  bool _maybe_take_back_h_shield();
  // The planted shield while it exists and holds.
  class PlacedGreatShieldNode* _standing_h_shield() const;
  void _place_h_shield();
  void _take_back_h_shield();
  void _place_h_shield_effect_animation_play();
  void _place_h_shield_effect_animation_cancel();
  // Crew duty.
  class SiegeMachineNode* _machine() const;
  void _change_machine_worker_status(WorkerStatus status);

  bool init_finish_ = false;
  bool is_horse_down_ = false;

  // Children.
  engine::CollisionShape2D* collision_shape_node = nullptr;
  // The picture layers in drawing order, Horse first.
  std::vector<engine::Sprite*> layer_nodes_;
  engine::Sprite* horse_node = nullptr;
  engine::Sprite* shadow_node = nullptr;
  engine::Sprite* selected_effect_node = nullptr;
  // The arrows on an enemy picked for focus fire.
  engine::Sprite* attack_selected_effect_node = nullptr;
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
  engine::AudioStreamPlayer* attack_sfx_node = nullptr;

  // Enemy search: the shape, the query and the space, made once at set-up.
  void _init_search();
  // The squares of the candidates' distances, when given, are those the search measured.
  BSTeamUnit* _choose_nearest(const std::vector<BSTeamUnit*>& candidates,
                              const std::vector<double>& distance_squares) const;
  BSTeamUnit* _choose_in_sight(std::vector<BSTeamUnit*>& candidates);
  // The living enemy units whose hurt areas the query's shape meets at the unit's place.
  std::vector<BSTeamUnit*> _living_enemies_met(engine::ShapeQueryParameters2D& query) const;
  std::shared_ptr<engine::CircleShape2D> select_circle_shape;
  engine::ShapeQueryParameters2D select_enemy_shape_query;
  engine::ShapeQueryParameters2D select_close_shape_query;
  engine::PhysicsSpace* direct_space_state = nullptr;
  int64_t die_blood_index_ = 0;
  std::string last_animation_request_;
  // What the body player was last set to play, known by kind: the states that ride on it are
  // read on every step and compare no names.
  enum class BodyAnimation : uint8_t { OTHER, LANCE_SPRINT };
  BodyAnimation body_animation_ = BodyAnimation::OTHER;

  // Damage intake.
  void _apply_foot_hit_attrs(engine::Node2D* attacker, const engine::Dictionary& special_attr);
  // Lowers the e_hp of the shield in that slot by the attack; at 0 or below it breaks.
  void _wear_shield(const engine::String& weapon_num_str, int64_t atk, HurtOutcome& outcome);
  void _handle_shield_break(const engine::String& weapon_num_str);
  void _react_to_attacker(AttackBigType attack_type, engine::Node2D* attacker);
  void _report_hurt(const HurtOutcome& outcome) const;
  void _add_hero_tag();
  HurtObserver* hurt_observer_ = nullptr;
};

}  // namespace sandtable
