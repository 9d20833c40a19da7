#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/area_2d.h"
#include "engine/render/node2d.h"
#include "game/battle/unit/flyer_hit.h"
#include "game/state/unit_constant.h"
#include "game/unit/unit_config.h"

namespace engine {
class AnimationPlayer;
class Sprite;
class Texture;
}  // namespace engine

namespace sandtable {

class ParabolaFlyer02;

// The flyer's hit area: whatever it enters reaches the flyer through it.
class FlyerHitBox : public engine::Area2D {
 public:
  static constexpr const char* GROUP = "flyer";
  FlyerHitBox();
  std::string get_class() const override { return "FlyerHitBox"; }
  ParabolaFlyer02* get_origin_node() const;
};

// The flyer of an area that entered something; null for any other area, and for a flyer
// already being freed.
ParabolaFlyer02* flyer_of_area(engine::Area2D* area);

// Fields a shooter may set in place of the flyer's own, at init_data.
struct FlyerOverrides {
  std::optional<std::array<double, 2>> height_scale_scope;
  std::optional<double> speed;
  std::optional<std::array<engine::Vector2, 2>> precision_vector_scope;
  std::optional<int64_t> penetrate_count;
  std::optional<double> knockback_length;
  std::optional<double> flyer_length;
  std::optional<double> flyer_check_distance_max_square;
};

// An arrow, bolt or thrown weapon: it picks its landing point at launch and flies a quadratic
// Bezier arc to it, armed only near the end. It decides nothing when it meets something: the
// object entered resolves the hit through the operations below.
class ParabolaFlyer02 : public engine::Node2D {
 public:
  using GroupType = UnitConstant::GROUP_TYPE_ENUM::Value;
  using Direction = UnitConstant::DIRECTION_ENUM::Value;

  static constexpr const char* SCENE_PATH = "tscn/bs/ParabolaFlyer02";
  static constexpr const char* DEFAULT_TEXTURE_PATH = "resource/bs/flyer/arrow.png";
  static constexpr double LANDED_FADE_SECONDS = 10.0;
  static constexpr double LANDING_TIME_LIMIT = 1.1;
  static constexpr double HEIGHT_SCALE_DISTANCE_FAR = 700.0;
  static constexpr double HEIGHT_SCALE_DISTANCE_NEAR = 200.0;
  static constexpr double LEAD_DISTANCE = 800.0;
  static void register_scene();

  ParabolaFlyer02();
  std::string get_class() const override { return "ParabolaFlyer02"; }

  // ---- Firing, in this order ----
  void update_fly_radian(double fly_radian);
  void update_speed(double ratio);
  void update_precision_vector_scope(double accuracy_ratio);
  void init_data(engine::Vector2 init_position, engine::Vector2 to_position, double atk,
                 std::vector<GroupType> target_group_type_list, engine::Vector2 attack_move_vector, bool need_adhere,
                 double crit_prob = 0.0, double crit_atk_ratio = 1.0, const std::string& main_weapon_id = {},
                 const FlyerOverrides& overrides = {});
  void set_origin_node(engine::Node2D* shooter) { bs_node_origin = shooter; }
  void start();

  // ---- What hit objects use ----
  bool is_check_hit() const { return damage_check; }
  bool is_target_group_type(GroupType group_type) const;
  void update_damage_check(bool flag) { damage_check = flag; }
  engine::Vector2 get_knockback_vector() const;
  // Disarms, makes the hit area undetectable at the end of the step and stops the flight;
  // a drawing order of 0 or more replaces the flyer's own.
  void stop_fly(int z_index);
  void disappear();
  void disappear_timer_start();
  const std::shared_ptr<engine::Texture>& get_sprite_texture() const;
  engine::Color get_color() const;
  // The hit as what it reaches takes it: the flyer's values, and the shooter with its weapon's
  // special attributes only while the shooter lives.
  FlyerHit get_hit() const;
  // The shooter, or null once it is gone.
  engine::Node2D* get_shooter() const { return bs_node_origin.get(); }
  FlyerHitBox* get_hit_box() const { return flyer_hit_box_node; }

  void _physics_process(double delta) override;
  void _on_Timer_timeout() { disappear(); }
  void _delete() { queue_free(); }

  // ---- Fields ----
  engine::Vector2 init_position;
  engine::Vector2 to_position;
  engine::Vector2 mid_position;
  std::array<double, 2> height_scale_scope = {0.4, 0.15};
  std::array<double, 2> distance_scope = {HEIGHT_SCALE_DISTANCE_FAR, HEIGHT_SCALE_DISTANCE_NEAR};
  double height_scale = 0.0;
  double speed = 12.0;
  int64_t atk = 0;
  double crit_prob = 0.0;
  double crit_atk_ratio = 1.0;
  double time = 0.0;
  double pre_time = 0.01;
  bool is_launch = false;
  bool damage_check = false;
  double fall_stage_y = 24.0;
  double real_fall_stage_y = 0.0;
  std::vector<GroupType> target_group_type_list;
  std::array<engine::Vector2, 2> precision_vector_scope = UnitConfig::PRECISION_VECTOR_SCOPE;
  int64_t penetrate_count = 1;
  double knockback_length = 0.0;
  double flyer_length = 14.0;
  double flyer_check_distance_max_square = static_cast<double>(UnitConfig::FLYER_CHECK_DISTANCE_MAX_SQUARE);
  bool need_adhere = true;
  // Weak: a shooter freed in flight leaves the hit without attacker.
  engine::Ref<engine::Node2D> bs_node_origin;
  Direction direction = UnitConstant::DIRECTION_ENUM::LEFT;

 private:
  void apply_overrides(const FlyerOverrides& overrides);
  void apply_weapon_look(const std::string& main_weapon_id);
  void move_along_curve();
  bool has_landed() const;
  void land();

  engine::Sprite* sprite_node = nullptr;
  FlyerHitBox* flyer_hit_box_node = nullptr;
  engine::AnimationPlayer* animation_player_node = nullptr;
};

}  // namespace sandtable
