/*
 * Flies one projectile from launch to landing. init_data fixes the whole arc in advance, start
 * lets physics ticks run, and each tick moves the flyer along the curve, advances time, arms the
 * hit area near the end and checks for landing. The arc ends in land, or earlier when a hit object
 * calls stop_fly. Either way the fade is what frees a flyer that nobody else frees: its last key
 * calls the registered method "delete". The update_ methods must run before init_data, which turns
 * the values they scale into the arc.
 */
#include "game/battle/object/parabola_flyer02.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

#include "engine/animation/animation_player.h"
#include "engine/core/class_db.h"
#include "engine/core/random.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/shape_2d.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_library.h"
#include "game/battle/object/object_animations.h"
#include "game/battle/object/stuck_arrow_clock.h"
#include "game/battle/scene/time_speed_control.h"
#include "game/battle/unit/bs_team_unit.h"
#include "game/battle/unit/battle_collision_layers.h"
#include "game/equipment/weapon_utils.h"
#include "game/state/common_utils.h"
#include "game/state/global_user_setting.h"

namespace sandtable {

namespace {

constexpr double kHitBoxRadius = 2.0;
// A shot at its own launch point: time passes the landing limit on the first tick.
constexpr double kImmediatePreTime = 1.0e6;

// What a weapon's catalogue row gives its flyers. A volley of a thousand shots reads the
// same few rows, and the catalogue never changes in a run: each is read once.
struct WeaponLook {
  std::string texture_path;
  std::optional<engine::Color> color;
};

// The returned reference stays valid as more weapons are added, because unordered_map does not
// move its elements on a rehash. A row without a texture string leaves an empty path, and one
// without a colour an empty optional; apply_weapon_look then keeps the sprite's own.
const WeaponLook& weapon_look(const std::string& weapon_uid) {
  static std::unordered_map<std::string, WeaponLook> looks;
  const auto known = looks.find(weapon_uid);
  if (known != looks.end()) return known->second;
  const engine::Dictionary row = WeaponUtils::get_weapon_json_by_uid(weapon_uid);
  WeaponLook look;
  const engine::Variant texture_path = row.get("throw_texture_path", engine::Variant());
  if (texture_path.is_string()) look.texture_path = texture_path.string_ref();
  const engine::Variant color = row.get("color", engine::Variant());
  if (!color.is_nil()) look.color = color.as_color();
  return looks.emplace(weapon_uid, std::move(look)).first->second;
}

}  // namespace

// ---- FlyerHitBox ----

FlyerHitBox::FlyerHitBox() : Area2D("FlyerHitBox") {
  add_to_group(GROUP);
  // Found by what it enters; it watches nothing itself.
  set_monitoring(false);
  set_collision_layer(BattleCollisionLayers::FLYER_HIT);
  // Hurt areas see it only once it arms (FLYER_TARGET joins the mask then).
  set_collision_mask(0);
  create_child<engine::CollisionShape2D>("CollisionShape2D", std::make_shared<engine::CircleShape2D>(kHitBoxRadius));
}

ParabolaFlyer02* FlyerHitBox::get_origin_node() const { return dynamic_cast<ParabolaFlyer02*>(get_parent()); }

// The group test comes first and turns away unrelated areas before any cast. The result is null as
// well for a grouped area of another type, or for a hit box whose parent is not a flyer.
ParabolaFlyer02* flyer_of_area(engine::Area2D* area) {
  if (!area || !area->is_in_group(FlyerHitBox::GROUP)) return nullptr;
  const auto* hit_box = dynamic_cast<FlyerHitBox*>(area);
  ParabolaFlyer02* flyer = hit_box ? hit_box->get_origin_node() : nullptr;
  // A flyer already replaced by a stuck copy may still be reported by others in the same step.
  return flyer && !flyer->is_queued_for_deletion() ? flyer : nullptr;
}

// ---- ParabolaFlyer02 ----

void ParabolaFlyer02::register_scene() {
  engine::ClassDB& db = engine::ClassDB::instance();
  // The fade calls this by name, so the string must match the end method given to
  // add_fade_animation in the constructor.
  db.add_method("delete", &ParabolaFlyer02::_delete);
  engine::SceneLibrary::instance().register_scene(SCENE_PATH, [] { return std::make_unique<ParabolaFlyer02>(); });
}

ParabolaFlyer02::ParabolaFlyer02() : Node2D("ParabolaFlyer02") {
  sprite_node = create_child<engine::Sprite>();
  sprite_node->set_texture_path(DEFAULT_TEXTURE_PATH);
  flyer_hit_box_node = add_child(std::make_unique<FlyerHitBox>());
  // Half the flyer's length ahead on its own x axis, 7 px for the default 14, so rotation carries
  // the hit area around with the tip. init_data repeats this because an override may change the
  // length.
  flyer_hit_box_node->set_position({flyer_length / 2.0, 0.0});
  animation_player_node = ObjectAnimations::add_waiting_player(*this);
  ObjectAnimations::add_fade_animation(*animation_player_node, "disappaer", "Sprite", "delete");
  // Hidden and without ticks until start, so a flyer can be set up and added before it is
  // launched.
  set_visible(false);
  set_physics_process(false);
}

void ParabolaFlyer02::update_fly_radian(double /*fly_radian*/) {
  // The value is not read: any fly_radian halves the arc.
  for (double& factor : height_scale_scope) factor /= 2.0;
}

void ParabolaFlyer02::update_speed(double ratio) { speed *= ratio; }

// Only the far half-extent is divided: an accuracy ratio of 2 halves the scatter at the far
// distance, while the near one stays as it was. init_data interpolates between the two.
void ParabolaFlyer02::update_precision_vector_scope(double accuracy_ratio) {
  precision_vector_scope[0] = precision_vector_scope[0] / accuracy_ratio;
}

// Unset fields keep their present value. A set one replaces it outright, including whatever an
// earlier update_ call had scaled.
void ParabolaFlyer02::apply_overrides(const FlyerOverrides& o) {
  if (o.height_scale_scope) height_scale_scope = *o.height_scale_scope;
  if (o.speed) speed = *o.speed;
  if (o.precision_vector_scope) precision_vector_scope = *o.precision_vector_scope;
  if (o.penetrate_count) penetrate_count = *o.penetrate_count;
  if (o.knockback_length) knockback_length = *o.knockback_length;
  if (o.flyer_length) flyer_length = *o.flyer_length;
  if (o.flyer_check_distance_max_square) flyer_check_distance_max_square = *o.flyer_check_distance_max_square;
}

void ParabolaFlyer02::init_data(engine::Vector2 launch, engine::Vector2 aim, double attack,
                                std::vector<GroupType> targets, engine::Vector2 attack_move_vector, bool adhere,
                                double crit_chance, double crit_ratio, const std::string& main_weapon_id,
                                const FlyerOverrides& overrides) {
  const double d = launch.distance_to(aim);
  init_position = launch;
  atk = static_cast<int64_t>(attack);
  need_adhere = adhere;
  crit_prob = crit_chance;
  crit_atk_ratio = crit_ratio;
  target_group_type_list = std::move(targets);
  // Must precede the calculations below, which read the speed, scatter, height and length that an
  // override may replace.
  apply_overrides(overrides);

  // Lead by the target's motion: one second of it at 800 px, none below 1 px.
  engine::Vector2 centre = aim;
  if (d >= 1.0) centre += attack_move_vector * std::trunc(d) / LEAD_DISTANCE;
  // Scatter: linear in distance between the far and near half-extents, not clamped.
  const auto& [far_distance, near_distance] = UnitConfig::REMOTE_DISTANCE_SCOPE;
  const engine::Vector2 p0 = precision_vector_scope[0], p1 = precision_vector_scope[1];
  // At the far distance the fraction is 0 and half is p0; at the near distance it is -1 and half
  // is p1. Halfway between them it is the mean of both.
  const engine::Vector2 half = p0 + (p0 - p1) * ((d - far_distance) / (far_distance - near_distance));
  engine::Random& random = engine::global_random();
  to_position = centre + engine::Vector2(random.randf_range(-half.x, half.x), random.randf_range(-half.y, half.y));

  // Share of the curve covered per tick at time scale 1: speed 12 over 600 px gives 0.02, so 50
  // ticks bring time to 1. Longer shots take proportionally more ticks. A distance of 0 cannot be
  // divided by and takes the constant instead.
  pre_time = d > 0.0 ? speed / d : kImmediatePreTime;
  apply_weapon_look(main_weapon_id);

  const auto [h0, h1] = height_scale_scope;
  // Linear in distance, from h0 at 700 px to h1 at 200 px: with the default 0.4 and 0.15, a 450 px
  // shot gets 0.4 - 250 * 0.25 / 500 = 0.275. Distances outside that range continue the line.
  height_scale = h0 + (d - distance_scope[0]) * (h0 - h1) / (distance_scope[0] - distance_scope[1]);
  const double length = init_position.distance_to(to_position);
  // The Bezier control point, raised above the middle of the path, as y grows downwards. The curve
  // itself rises half as high: a level 450 px shot at scale 0.275 has its control point 123.75 px
  // up and peaks at about 62 px.
  mid_position = (init_position + to_position) / 2.0 + engine::Vector2(0.0, -length * height_scale);
  // How far past the landing point's y the flyer still sinks, following the slope of the arc's end
  // over fall_stage_y pixels. For that level 450 px shot it is 123.75 * 24 / 225 = 13.2 px. It
  // turns negative when the landing point lies above the control point, which has_landed allows
  // for.
  real_fall_stage_y = length > 0.0 ? (to_position.y - mid_position.y) * fall_stage_y / (length / 2.0) : 0.0;

  set_global_position(init_position);
  // The curve leaves the launch point towards the control point, so this is the flight's first
  // angle. Equal points have no angle and keep the present rotation.
  if (mid_position != init_position) set_rotation((mid_position - init_position).angle());
  flyer_hit_box_node->set_position({flyer_length / 2.0, 0.0});
  // Taken from the aim, not the scattered landing point, so scatter cannot turn the hit around.
  // Equal x counts as left.
  direction = aim.x > launch.x ? UnitConstant::DIRECTION_ENUM::RIGHT : UnitConstant::DIRECTION_ENUM::LEFT;
}

void ParabolaFlyer02::apply_weapon_look(const std::string& main_weapon_id) {
  if (main_weapon_id.empty()) return;
  const WeaponLook& look = weapon_look(main_weapon_id);
  if (!look.texture_path.empty()) sprite_node->set_texture_path(look.texture_path);
  if (look.color) sprite_node->set_modulate(*look.color);
}

void ParabolaFlyer02::start() {
  is_launch = true;
  set_visible(true);
  set_physics_process(true);
}

bool ParabolaFlyer02::is_target_group_type(GroupType group_type) const {
  return std::find(target_group_type_list.begin(), target_group_type_list.end(), group_type) !=
         target_group_type_list.end();
}

// Points along the straight line from launch to landing, whatever the arc's slope at the moment of
// the hit. It needs the positions set by init_data.
engine::Vector2 ParabolaFlyer02::get_knockback_vector() const {
  if (knockback_length == 0.0) return {};
  return (to_position - init_position).normalized() * knockback_length;
}

FlyerHit ParabolaFlyer02::get_hit() const {
  FlyerHit hit;
  hit.atk = atk;
  hit.direction = direction;
  hit.crit_prob = crit_prob;
  hit.crit_atk_ratio = crit_atk_ratio;
  hit.attacker = bs_node_origin.get();
  // Casting a null attacker gives null, so a freed shooter, like one that is no BSTeamUnit, leaves
  // special_attr at its default.
  if (const auto* shooter = dynamic_cast<const BSTeamUnit*>(hit.attacker)) {
    hit.special_attr = shooter->copy_weapon_special_attr_dic();
  }
  return hit;
}

void ParabolaFlyer02::stop_fly(int z_index) {
  // Takes effect at once for objects asking is_check_hit, whereas the hit area remains detectable
  // until the step ends.
  damage_check = false;
  CommonUtils::set_area2d_disable(*flyer_hit_box_node);
  if (z_index >= 0) set_z_index(z_index);
  is_launch = false;
  set_physics_process(false);
  set_process(false);
}

void ParabolaFlyer02::disappear() { ObjectAnimations::play(*animation_player_node, "disappaer"); }

void ParabolaFlyer02::disappear_timer_start() {
  if (GlobalUserSetting::instance().bs_arrow_hide) {
    disappear();
  } else if (engine::Node* layer = get_parent()) {
    // The layer the flyer was shot into times its lying on the ground.
    StuckArrowClock::of(*layer).start(*this, LANDED_FADE_SECONDS, [this] { _on_Timer_timeout(); });
  }
}

const std::shared_ptr<engine::Texture>& ParabolaFlyer02::get_sprite_texture() const { return sprite_node->get_texture(); }

engine::Color ParabolaFlyer02::get_color() const { return sprite_node->get_modulate(); }

// Interpolates twice to get the Bezier point. The line from q0 to q1 is the curve's tangent there,
// which keeps the tip pointing along the flight; when both coincide the last rotation stays.
void ParabolaFlyer02::move_along_curve() {
  const engine::Vector2 q0 = init_position.lerp(mid_position, time);
  const engine::Vector2 q1 = mid_position.lerp(to_position, time);
  set_global_position(q0.lerp(q1, time));
  if (q1 != q0) set_rotation((q1 - q0).angle());
}

// Up to time 1 the flyer is still on its arc and never lands; past the limit it always does. In
// between it lands on passing the target y, from above or below according to the sign of
// real_fall_stage_y: with a landing y of 300 and 13.2 to sink, at 313.2 or more.
bool ParabolaFlyer02::has_landed() const {
  if (time > LANDING_TIME_LIMIT) return true;
  if (time <= 1.0) return false;
  const double target_y = to_position.y + real_fall_stage_y;
  const double y = get_global_position().y;
  return real_fall_stage_y >= 0.0 ? y >= target_y : y <= target_y;
}

void ParabolaFlyer02::land() {
  stop_fly(static_cast<int>(UnitConfig::BS_UNIT_Z_INDEX));
  if (need_adhere) {
    disappear_timer_start();
  } else {
    disappear();
  }
}

void ParabolaFlyer02::_physics_process(double /*delta*/) {
  if (!is_launch) return;
  move_along_curve();
  time += pre_time * TimeSpeedControl::instance().current_time_scale;
  // Compares squared distances, so the field holds a squared radius. If a hit object clears
  // damage_check without stopping the flight, the next tick within range arms the flyer again.
  if (!damage_check && get_global_position().distance_squared_to(to_position) < flyer_check_distance_max_square) {
    damage_check = true;
    flyer_hit_box_node->set_collision_mask(flyer_hit_box_node->get_collision_mask() | BattleCollisionLayers::FLYER_TARGET);
  }
  if (has_landed()) land();
}

}  // namespace sandtable
