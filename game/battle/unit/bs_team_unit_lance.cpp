// The lance charge: drawing the lance, the charge, the impact, the pike's stop and another run.
#include "game/battle/unit/bs_team_unit.h"

#include <cmath>

#include "game/equipment/weapon_constant.h"
#include "game/state/common_utils.h"
#include "game/unit/unit_attribute_values_utils.h"
#include "game/unit/unit_config.h"
#include "game/unit/unit_utils.h"

namespace sandtable {

namespace {

namespace Status = UnitConstant::ACTION_STATUS_ENUM;
namespace BigType = WeaponConstant::WEAPON_BIG_TYPE_ENUM;

constexpr double kUpLanceDecay = 2.5;
// Both limits are squared distances and are compared with squared distances, which saves a square
// root on each test.
constexpr auto kSprintDistanceSquareMin = static_cast<double>(UnitConfig::LANCE_SPRINT_BEGIN_DISTANCE_SQUARE_MIN);
constexpr auto kSprintDistanceSquareMax = static_cast<double>(UnitConfig::LANCE_SPRINT_BEGIN_DISTANCE_SQUARE_MAX);

}  // namespace

bool BSTeamUnit::_is_holding_lance() const { return values->current_weapon_big_type == BigType::ONE_HAND_LANCE; }

// Both sides are doubles, so no fraction is cut off. Were the ratio 0.5 and hp_max 101, the limit
// would be 50.5: 51 passes, 50 does not.
bool BSTeamUnit::_is_hp_enough_for_lance_again() const {
  return static_cast<double>(hp) >= UnitConfig::LANCE_AGAIN_HP_MIN_RATIO * static_cast<double>(values->hp_max);
}

// Refuses silently when the lance is cooling, missing or already in hand, so a caller must ask
// _is_holding_lance afterwards. The strength test applies to a repeated charge only.
void BSTeamUnit::_maybe_change_to_lance(bool is_again) {
  if (lance_cooling_frame > 0) return;
  if (is_again && !_is_hp_enough_for_lance_again()) return;
  if (!values->weapon_group_dic.has(BigType::ONE_HAND_LANCE) || _is_holding_lance()) return;
  _change_weapon_by_weapon_big_type(BigType::ONE_HAND_LANCE);
}

// The sprint test lets a charge under way keep its lance inside the minimum distance, which it has
// to cross to reach the target.
void BSTeamUnit::_maybe_put_lance_away() {
  // Too close for a run-up, unless the rider is riding off to make room.
  if (_is_holding_lance() && _check_attack_target_is_alive() && !is_lance_sprint() && !lance_again &&
      _get_attack_target_distance_square() < kSprintDistanceSquareMin) {
    _change_weapon_by_assist_type(WeaponConstant::CHANGE_WEAPON_ASSIST_TYPE_ENUM::MELEE);
  }
}

bool BSTeamUnit::_is_lance_sprint_due() const {
  // Every walking unit asks on every step: the cheap tests first. Only riders sprint.
  if (!is_mounted()) return false;
  // The lance in hand matters only for starting; a running sprint is recognised by its animation.
  const bool sprinting = is_lance_sprint();
  if (!sprinting && !_is_holding_lance()) return false;
  if (!_check_attack_target_is_alive()) return false;
  // A charge under way runs on at any distance until the impact.
  if (sprinting) return true;
  // Both limits are exclusive. At exactly the minimum no charge starts, and _maybe_put_lance_away
  // does not act either.
  const double distance_square = _get_attack_target_distance_square();
  return distance_square > kSprintDistanceSquareMin && distance_square < kSprintDistanceSquareMax;
}

void BSTeamUnit::_lance_sprint_action() {
  _handle_animation(UnitConstant::ANIMATION_RIGHT_LANCE_SPRINT_NAME);
  // Worked out from speed_real each time, so repeated steps do not pile up. A base of 45 with a
  // multiple of 1.5 would give 67.5, cut to 67.
  speed = std::trunc(static_cast<double>(values->speed_real) * UnitConfig::CAVALRY_SPRINT_SPEED_MULTIPLE);
  // Sent on every sprinting step; a target that is not a unit is skipped by the cast.
  if (auto* target = dynamic_cast<BSTeamUnit*>(attack_target.get())) target->inform_be_lance_sprint(this);
}

void BSTeamUnit::inform_be_lance_sprint(BSTeamUnit* rider) {
  // Only a two-handed pole answers a charge. The flag also swallows the repeated calls of later
  // steps, so the status is not entered again each time.
  if (values->current_weapon_big_type != BigType::TWO_HAND_POLE || prevent_walk_to_attack_and_search) return;
  attack_target = rider;
  _change_action_status(Status::WALK_TO_ATTACK);
  // After the entry, which clears it.
  prevent_walk_to_attack_and_search = true;
}

// Called by name from an animation. A nil probability means the weapon in use has no such
// attribute; otherwise the roll counts only against a target that is sprinting at this moment.
void BSTeamUnit::_check_prevent_lance_sprint() {
  const engine::Variant prob = values->weapon_special_attr_dic.get("prevent_lance_sprint_prob");
  if (prob.is_nil() || !_check_attack_target_is_alive()) return;
  auto* rider = dynamic_cast<BSTeamUnit*>(attack_target.get());
  if (rider && rider->is_lance_sprint() && CommonUtils::probability_true02(prob.as_float())) rider->stop_lance_sprint();
}

// The guard keeps a late call from stopping a rider whose charge is already over.
void BSTeamUnit::stop_lance_sprint() {
  if (!is_lance_sprint()) return;
  _change_action_status(Status::LANCE_SPRINT_STOP);
}

void BSTeamUnit::_action_status_change_to_lance_sprint_stop() {
  // While this is above 0, _maybe_change_to_lance will not draw the lance.
  lance_cooling_frame = 1;
  _walk_stop();
  _add_hurt_effect(UnitConstant::ATTACK_BIG_TYPE_ENUM::MELEE, UnitConstant::DAMAGE_TYPE_ENUM::LANCE_SPRINT_STOP);
  _handle_animation(UnitConstant::ANIMATION_RIGHT_LANCE_SPRINT_STOP_NAME);
}

void BSTeamUnit::_action_status_change_to_up_lance() {
  // Rolled once, here, because the animation chosen below and _lance_sprint_finish_horse must
  // agree on whether the lance breaks.
  is_lance_break = CommonUtils::probability_true02(values->lance_break_prob);
  // The rider rides through the line he hits.
  _remove_collision();
  _handle_animation(is_lance_break ? UnitConstant::ANIMATION_RIGHT_LANCE_SPRINT_BREAK_NAME
                                   : UnitConstant::ANIMATION_RIGHT_LANCE_SPRINT_FINISH_NAME);
}

// Runs the remaining charge speed down, so the value _attack_lance reads depends on how long the
// take-up has lasted.
void BSTeamUnit::_handle_up_lance() { walk_vector = _slide(walk_vector, kUpLanceDecay); }

void BSTeamUnit::_attack_lance() {
  engine::Node2D* target = attack_target.get();
  if (!CommonUtils::node_is_alive(attack_target.ref())) return;
  // Force comes from the actual movement: a walk_vector of (30, 40) has length 50, so a foot
  // soldier straight to the right is pushed by (50, 0).
  const double strength = walk_vector.length();
  auto* unit = dynamic_cast<BSTeamUnit*>(target);
  if (unit && unit->values->arms_type == UnitConstant::ARMS_TYPE_ENUM::INFANTRY) {
    unit->knock_back((target->get_global_position() - get_global_position()).normalized() * strength);
  }
  // The damage also depends on walk_vector, so the movement must not be cleared before this call.
  _attack_melee(UnitUtils::get_lance_atk(walk_vector, values->atk));
  lance_cooling_frame = 1;
  speed = static_cast<double>(values->speed_real);
}

// Whether the lance broke or not, the rider goes over to a melee weapon. Collision, removed at the
// start of the take-up, is restored here, and the signal releases held orders before the status is
// looked at.
void BSTeamUnit::_lance_sprint_finish_horse() {
  if (is_lance_break) {
    _handle_lance_break();
  } else {
    _change_weapon_by_assist_type(WeaponConstant::CHANGE_WEAPON_ASSIST_TYPE_ENUM::MELEE);
  }
  _open_collision();
  up_lance_finish.emit();
  // An order held through the take-up has its way; otherwise the rider fights on or charges again.
  if (action_status == Status::UP_LANCH || action_status == Status::LANCE_SPRINT_STOP) {
    _check_attack_condition_and_adjust();
  }
}

void BSTeamUnit::_handle_lance_break() {
  // The broken weapon is identified through main_weapon, so this must come before the change to
  // melee.
  UnitAttributeValuesUtils::handle_weapon_break(*values, values->main_weapon.get("weapon_num_str", "").as_string());
  _change_weapon_by_assist_type(WeaponConstant::CHANGE_WEAPON_ASSIST_TYPE_ENUM::MELEE);
  is_lance_break = false;
}

// Drawing may be refused, so the ride away depends on the lance really being in hand, whether
// drawn just now or before.
void BSTeamUnit::_maybe_lance_again() {
  _maybe_change_to_lance(true);
  if (_is_holding_lance()) _handle_lance_again();
}

void BSTeamUnit::_handle_lance_again() {
  if (!_is_hp_enough_for_lance_again() || !_check_attack_target_is_alive()) return;
  // From the minimum distance outwards there is room for a run-up already, and no ride away is
  // needed.
  if (_get_attack_target_distance_square() >= kSprintDistanceSquareMin) return;
  const engine::Vector2 target_position = attack_target.get()->get_global_position();
  const engine::Vector2 away = (get_global_position() - target_position).normalized();
  // The goal lies beyond the rider on the line from the target. With the target at (200, 100), the
  // rider at (230, 100) and a distance of 300, it is (500, 100). Passing false keeps the attack
  // target for the next charge.
  set_walk_target(target_position + away * static_cast<double>(UnitConfig::LANCE_AGAIN_DISTANCE), false);
  // Must follow set_walk_target, which clears a set lance_again as it does for any new order.
  _set_lance_again(true);
}

}  // namespace sandtable
