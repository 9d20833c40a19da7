// Melee and ranged strikes: what the attack animations call, ammunition, facing while
// attacking, the player's ranged switch and shots from the saddle.
#include <algorithm>
#include <memory>

#include "engine/core/class_db.h"
#include "engine/scene/scene_library.h"
#include "game/battle/object/fire_lock_shoot_effect.h"
#include "game/battle/unit/battle_cosmetics.h"
#include "game/battle/unit/bs_team_unit.h"
#include "game/equipment/weapon_constant.h"
#include "game/equipment/weapon_utils.h"
#include "game/unit/unit_config.h"

namespace sandtable {

namespace {

namespace Living = UnitConstant::LIVING_STATUS_ENUM;
namespace Status = UnitConstant::ACTION_STATUS_ENUM;
namespace Attack = UnitConstant::ATTACK_BIG_TYPE_ENUM;
namespace Assist = WeaponConstant::CHANGE_WEAPON_ASSIST_TYPE_ENUM;

// Release heights above the unit's feet, and the muzzle ahead of and above the release point.
constexpr double kInfantryReleaseHeight = 15.0;
// Y grows downwards, so heights are subtracted. For a rider at (100, 200) the release point is
// (100, 165) and the muzzle is (118, 163) facing right or (82, 163) facing left.
constexpr double kCavalryReleaseHeight = 35.0;
constexpr double kMuzzleAhead = 18.0;
constexpr double kMuzzleAboveRelease = 2.0;

// A target still to be struck: set, not freed and not about to be.
BSTeamUnit* strikable(const engine::Ref<engine::Node2D>& target) {
  // A target that is no BSTeamUnit also yields null. The living status is not looked at here.
  auto* unit = dynamic_cast<BSTeamUnit*>(target.get());
  return unit && !unit->is_queued_for_deletion() ? unit : nullptr;
}

}  // namespace

// The attack animations call these methods by name, so the strings must match the names used
// there. Both strikes are overloaded, and the casts pick the versions without arguments.
void BSTeamUnit::register_strike_methods() {
  engine::ClassDB& db = engine::ClassDB::instance();
  db.add_method("_attack_melee", static_cast<void (BSTeamUnit::*)()>(&BSTeamUnit::_attack_melee));
  db.add_method("_attack_remote", static_cast<void (BSTeamUnit::*)()>(&BSTeamUnit::_attack_remote));
  db.add_method("_check_attack_condition_and_adjust", &BSTeamUnit::_check_attack_condition_and_adjust);
}

// Decides at an attack cycle whether to go on, find another target or walk. The order matters: the
// possible switch from ranged to melee comes first, so the reach test works with whatever weapon
// the unit then holds.
void BSTeamUnit::_check_attack_condition_and_adjust() {
  _may_be_remote_to_melee(attack_target.get());
  if (_check_is_allow_attack()) {
    // While attacking on the move only the body turns to the target and the walking direction is
    // kept; a standing unit turns as a whole.
    if (is_move_attack) {
      _change_body_direction_when_move_attack();
    } else {
      _handle_attack_direction();
    }
    // The lance states must be left explicitly once a normal attack is possible. In other states
    // nothing is requested, so the running attack is not entered afresh.
    if (action_status == Status::UP_LANCH || action_status == Status::LANCE_SPRINT_STOP) {
      _change_action_status(Status::ATTACK);
    }
    return;
  }
  if (!_check_attack_target_is_alive()) {
    _search_enemy();
    _maybe_change_weapon();
  }
  // Asked again because the search above may have found a new target. Only when it has not does
  // the unit handle the miss.
  if (!_check_attack_target_is_alive()) {
    _handle_attack_target_miss();
    return;
  }
  _maybe_lance_again();
  // Reached with a living target that is out of reach. When another lance run is due, walking up
  // to the target would cut it off.
  if (!lance_again) _change_action_status(Status::WALK_TO_ATTACK);
}

engine::Dictionary BSTeamUnit::copy_weapon_special_attr_dic() const {
  // A deep copy, so nothing done to the dictionary handed out with a blow, nested values included,
  // can change the attacker's own attributes.
  return values->weapon_special_attr_dic.duplicate(true);
}

void BSTeamUnit::_attack_melee() { _attack_melee(values->atk); }

// Also serves firelock shots, with is_remote set: these take their chance from
// _get_remote_hit_ratio but are still reported as melee. The attack value loses its fraction, so
// 12.9 strikes as 12.
void BSTeamUnit::_attack_melee(double atk, bool is_remote) {
  BSTeamUnit* target = strikable(attack_target.ref());
  if (living_status != Living::LIVING || !target) return;
  const double hit_ratio = is_remote ? _get_remote_hit_ratio(values->hit_ratio_min) : values->hit_ratio_min;
  // Equal bounds: distance never lowers a blow's chance.
  target->hurt(static_cast<int64_t>(atk), direction, Attack::MELEE, 0.0, 0.0, hit_ratio, hit_ratio,
               values->crit_prob, values->crit_atk_ratio, this, copy_weapon_special_attr_dic());
  // The next cycle check searches again.
  if (target->living_status != Living::LIVING) attack_target.reset();
}

void BSTeamUnit::_attack_remote() { _attack_remote(values->atk); }

void BSTeamUnit::_attack_remote(double atk) {
  BSTeamUnit* target = strikable(attack_target.ref());
  // The shared slot record: its counter lasts the battle.
  engine::Dictionary slot = values->main_weapon;
  // A release frame can still come after the unit took up a melee weapon.
  if (living_status != Living::LIVING || !target || !slot.has("shot_count")) return;
  const double attack = atk * remote_atk_ratio;
  const engine::Vector2 release =
      get_global_position() - engine::Vector2(0.0, is_mounted() ? kCavalryReleaseHeight : kInfantryReleaseHeight);
  // A firelock strikes its target at once through _attack_melee, while other ranged weapons send
  // off a flyer. The muzzle effect is only for show: with cosmetics disabled the blow and the
  // ammunition count are the same.
  if (WeaponUtils::get_name_prefix(slot.get("uid", "").as_string()) != WeaponConstant::UID_PREFIX_OH_FIRELOCK) {
    _shot_parabola_flyer02(release, attack);
  } else {
    if (BattleCosmetics::enabled()) {
      const double ahead = direction == UnitConstant::DIRECTION_ENUM::RIGHT ? kMuzzleAhead : -kMuzzleAhead;
      const engine::Vector2 muzzle = release + engine::Vector2(ahead, -kMuzzleAboveRelease);
      auto* effect = add_child(engine::instance_scene_as<FireLockShootEffect>(FireLockShootEffect::SCENE_PATH));
      effect->init_data(muzzle, target->get_flyer_hurt_position());
      effect->action();
    }
    _attack_melee(attack, true);
  }
  // A graded weapon may count a fraction of a shot: the counter keeps its kind.
  const engine::Variant shots = slot.get("shot_count");
  // Fractions decide how many shots remain. From 1.5 the first shot leaves 0.5 and the weapon
  // holds; the second leaves -0.5 and it breaks, so 1.5 is good for two shots. A whole count of 1
  // breaks after one.
  const engine::Variant shots_left =
      shots.is_float() ? engine::Variant(shots.as_float() - 1.0) : engine::Variant(shots.as_int() - 1);
  slot["shot_count"] = shots_left;
  if (shots_left.as_float() <= 0.0) _handle_remote_shot_count_not_enough();
}

void BSTeamUnit::_handle_remote_shot_count_not_enough() {
  _weapon_break(values->main_weapon.get("weapon_num_str", "").as_string());
  is_has_remote_weapon = false;
}

bool BSTeamUnit::_is_remote() const { return values->attack_big_type == Attack::REMOTE; }

bool BSTeamUnit::_judge_is_allow_mobile_shoot() const {
  const auto& ranged = WeaponConstant::CHANGE_WEAPON_ASSIST_TYPE_DIC[Assist::REMOTE];
  // The optional weapon type is tested before it is read, so a unit without one simply does not
  // hold a ranged weapon.
  const bool holds_ranged = values->current_weapon_big_type &&
                            std::find(ranged.begin(), ranged.end(), *values->current_weapon_big_type) != ranged.end();
  return is_mounted() && _is_allow_remote() && holds_ranged;
}

void BSTeamUnit::forbidden_remote() {
  // The flag is set before the change to melee, so code run by that change already finds ranged
  // fire forbidden.
  is_forbidden_remote = true;
  if (_is_remote()) _change_to_melee();
}

// Only lifts the ban; a unit that was switched to melee keeps its melee weapon at this point.
void BSTeamUnit::allow_remote() { is_forbidden_remote = false; }

// The parameter hides the member of the same name: the caller's argument, not the unit's own
// is_move_attack, reaches _handle_animation.
void BSTeamUnit::_handle_attack_animation(bool is_move_attack) {
  const engine::String animation = WeaponUtils::get_attack_animation_name(values->main_weapon.get("uid", "").as_string());
  _handle_animation(animation, false, values->attack_speed_multiple, is_move_attack);
}

void BSTeamUnit::_handle_attack_direction() {
  if (engine::Node2D* target = attack_target.get()) _apply_facing(target->get_global_position() - get_global_position());
}

// Keeps attack_direction, where the body points, apart from direction, where the unit is heading.
// A target at exactly the same x counts as left. An unchanged facing returns early, which spares
// the nodes a needless update.
void BSTeamUnit::_change_body_direction_when_move_attack() {
  const engine::Node2D* target = attack_target.get();
  if (!target) return;
  const Direction facing = target->get_global_position().x > get_global_position().x ? UnitConstant::DIRECTION_ENUM::RIGHT
                                                                                      : UnitConstant::DIRECTION_ENUM::LEFT;
  if (facing == attack_direction) return;
  attack_direction = facing;
  _change_node_direction(facing, UnitConstant::CHANGE_DIRECTIO_TYPE_ENUM::BODY);
}

// Turns the body back to the heading; nothing happens when the two already agree.
void BSTeamUnit::_attack_direction_reset() {
  if (attack_direction == direction) return;
  attack_direction = direction;
  _change_node_direction(direction, UnitConstant::CHANGE_DIRECTIO_TYPE_ENUM::BODY);
}

void BSTeamUnit::_handle_mobile_shoot() {
  // The search runs only on the ticks the counter allows, so a rider without a target may go on
  // for some ticks with the plain walk animation.
  if (!_check_attack_target_is_alive() && _is_allow_intervalic_search_enemy()) _search_enemy();
  if (!_check_attack_target_is_alive()) {
    _handle_animation(UnitConstant::ANIMATION_RIGHT_WALK_NAME);
    return;
  }
  // The walking reach, without the weather ratio.
  const double distance_square = get_global_position().distance_squared_to(attack_target->get_global_position());
  // A target exactly at the range is still shot at. Beyond it the body turns back to the heading,
  // as it may still point at the target from an earlier shot.
  if (distance_square > values->attack_range_square) {
    _attack_direction_reset();
    _handle_animation(UnitConstant::ANIMATION_RIGHT_WALK_NAME);
    return;
  }
  _handle_attack_animation(true);
}

}  // namespace sandtable
