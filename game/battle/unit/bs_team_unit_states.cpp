// The action states: entry actions, diversions, death and the corpse.
#include <algorithm>
#include <cmath>

#include "engine/animation/animation_player.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/render/sprite.h"
#include "game/battle/unit/battlefield_object_nodes.h"
#include "game/battle/unit/bs_team_unit.h"
#include "game/battle/unit/hurt_box.h"
#include "game/battle/unit/ray_detect.h"
#include "game/equipment/weapon_constant.h"
#include "game/equipment/weapon_utils.h"
#include "game/state/common_utils.h"
#include "game/state/global_common_data.h"
#include "game/state/global_user_setting.h"
#include "game/unit/unit_config.h"

namespace sandtable {

namespace {

namespace Status = UnitConstant::ACTION_STATUS_ENUM;
namespace Living = UnitConstant::LIVING_STATUS_ENUM;

}  // namespace

// A null node, or one that is no BiologyNode, fails the cast and counts as not alive. So does a
// node already queued for deletion, even while its living status still reads LIVING, and so does a
// seriously injured unit.
bool BSTeamUnit::_check_is_alive(const engine::Node2D* node) {
  const auto* unit = dynamic_cast<const BiologyNode*>(node);
  return unit && !node->is_queued_for_deletion() && unit->get_living_status() == Living::LIVING;
}

// The same rule for the held target. A null body ends the test first, so attack_target is
// dereferenced only when it still holds something.
bool BSTeamUnit::_check_attack_target_is_alive() const {
  const BiologyNode* body = attack_target.body();
  return body && !attack_target->is_queued_for_deletion() && body->get_living_status() == Living::LIVING;
}

bool BSTeamUnit::_check_is_allow_attack() const {
  if (!_check_attack_target_is_alive()) return false;
  const engine::Node2D* target = attack_target.get();
  const engine::Vector2 from = get_global_position();
  const engine::Vector2 to = target->get_global_position();
  const double distance_square = from.distance_squared_to(to);
  if (values->attack_big_type == UnitConstant::ATTACK_BIG_TYPE_ENUM::MELEE) {
    // Melee needs the target inside the circle, edge included, and also nearly level with the
    // unit: a foe straight above or below can be within range and still be refused for its height
    // difference.
    return distance_square <= values->attack_range_square && std::abs(from.y - to.y) < static_cast<double>(UnitConfig::MELEE_DISTANCE_Y_MAX);
  }
  return distance_square < values->attack_range_square * remote_attack_range_ratio;
}

// The target is stored before the state change because the WALK_TO_ATTACK entry tests it: a
// shooter already in reach takes the unit straight on to ATTACK.
void BSTeamUnit::change_attack_target_bo_hate(engine::Node2D* shooter) {
  attack_target = shooter;
  _change_action_status(Status::WALK_TO_ATTACK);
}

void BSTeamUnit::charge() {
  is_charge = true;
  // Map width plus height is at least as long as the map's diagonal, so the wanted range spans the
  // map from wherever the unit stands. On a map of 3000 by 2000 it becomes 5000.
  _update_want_attack_range_max();
  hate_degree_system_node->start();
}

void BSTeamUnit::_hate_reset() {
  if (is_charge) hate_degree_system_node->reset_and_stop();
}

// DIE is final: once it is set, each later request is dropped. Asking for the present state again
// is not filtered out, so its entry actions run and the signal is emitted a second time.
void BSTeamUnit::_change_action_status(ActionStatus status, engine::Node2D* attacker) {
  if (action_status == Status::DIE) return;
  const ActionStatus old_status = action_status;
  // An entry that diverts has already requested the state it ends in.
  if (!_run_entry(status, old_status, attacker)) return;
  // Written only after the entry has run, so entry code still finds the old state in
  // action_status, while listeners of the signal find the new one.
  action_status = status;
  action_status_changed.emit(this, old_status, status);
}

// Returns true when the caller should commit the state, false when the entry diverted. An idle
// unit sent to WALK_TO_ATTACK with its target in reach runs the ATTACK entry in a nested call,
// which commits and emits IDLE to ATTACK; the outer call then stops, so listeners never hear of
// WALK_TO_ATTACK. Returning false without having requested another state would leave the unit in
// its old one.
bool BSTeamUnit::_run_entry(ActionStatus status, ActionStatus old_status, engine::Node2D* attacker) {
  switch (status) {
    case Status::IDLE:
      _handle_animation(UnitConstant::ANIMATION_RIGHT_IDLE_NAME, true);
      _walk_stop();
      if (!_check_attack_target_is_alive()) _maybe_change_weapon();
      _hate_reset();
      return true;
    case Status::WALK:
      if (old_status == Status::PLACE_H_SHIELD) _place_h_shield_effect_animation_cancel();
      if (_maybe_take_back_h_shield()) return false;
      _maybe_change_weapon();
      _hate_reset();
      return true;
    case Status::WALK_AND_SEARCH:
      // This can divert twice: a living target leads to WALK_TO_ATTACK, and one in reach leads on
      // to ATTACK. Only the innermost call commits.
      if (_check_attack_target_is_alive()) {
        _change_action_status(Status::WALK_TO_ATTACK);
        return false;
      }
      _hate_reset();
      return true;
    case Status::WALK_TO_ATTACK:
      // Tested before the shield and the weapon are touched, so a unit already in reach neither
      // packs up its shield nor changes weapon here.
      if (_check_is_allow_attack()) {
        _change_action_status(Status::ATTACK);
        return false;
      }
      if (old_status == Status::PLACE_H_SHIELD) _place_h_shield_effect_animation_cancel();
      if (_maybe_take_back_h_shield()) return false;
      _maybe_change_weapon();
      prevent_walk_to_attack_and_search = false;
      if (is_charge) hate_degree_system_node->start();
      return true;
    case Status::ATTACK:
      // Comes before _walk_stop, so a lance sprint passes into UP_LANCH without being halted by
      // this entry.
      if (is_lance_sprint()) {
        _change_action_status(Status::UP_LANCH);
        return false;
      }
      _walk_stop();
      if (_maybe_place_h_shield()) return false;
      _handle_attack_direction();
      _handle_attack_animation();
      _hate_reset();
      return true;
    case Status::UP_LANCH:
      _action_status_change_to_up_lance();
      _hate_reset();
      return true;
    case Status::LANCE_SPRINT_STOP:
      _action_status_change_to_lance_sprint_stop();
      _hate_reset();
      return true;
    case Status::PLACE_H_SHIELD:
    case Status::TAKE_BACK_H_SHIELD:
      _handle_animation(UnitConstant::ANIMATION_RIGHT_IDLE_NAME);
      _place_h_shield_effect_animation_play();
      _walk_stop();
      _hate_reset();
      return true;
    case Status::DIE:
      // Runs while action_status still holds the old state, so unit_die goes out before
      // action_status_changed. A handler of unit_die must judge death by living_status.
      _die(attacker);
      return true;
    default:
      return true;
  }
}

void BSTeamUnit::_remove_collision() {
  engine::CollisionShape2D* shape = collision_shape_node;
  // The shape is switched in a deferred call and therefore still collides until that call runs,
  // while the ray detection stops at once. The lambda captures the shape pointer alone, not the
  // unit.
  call_deferred([shape] { shape->set_disabled(true); });
  ray_detect_node->delaunch();
}

void BSTeamUnit::_open_collision() {
  engine::CollisionShape2D* shape = collision_shape_node;
  call_deferred([shape] { shape->set_disabled(false); });
  ray_detect_node->launch();
}

void BSTeamUnit::_die(engine::Node2D* attacker) {
  // Set first, so that whatever the steps below set off already finds the unit dead and no longer
  // accepts it as a target.
  living_status = Living::DEATH;
  _remove_collision();
  CommonUtils::set_area2d_disable(*hurt_box_node);
  cancel_selected();
  if (has_task) _task_finish_sign();
  // The machine is told; the body keeps its collision off.
  if (SiegeMachineNode* machine = _machine()) machine->cancel_work(worker_index);
  machine_node.reset();
  machine_worker_status = UnitConstant::MACHINE_WORKER_STATUS_ENUM::NO_WORK;
  // Drawn from the cosmetic stream, so the choice of a death animation does not shift the draws of
  // the logic stream. Both ends of the range count: with three variants the draw is 0, 1 or 2.
  const int64_t variant = CommonUtils::random_num(0, UnitConstant::ANIMATION_RIGHT_DIE_COUNT - 1,
                                                  CommonUtils::cosmetic_random());
  const std::string die_name = std::string(UnitConstant::ANIMATION_RIGHT_DIE) + "_" + std::to_string(variant);
  const engine::Variant blood = UnitConstant::DIE_BLOOD_POSITION_DIC().get(die_name);
  die_blood_node->set_position(blood.is_nil() ? engine::Vector2(0.0, -12.0) : blood.as_vector2());
  _set_blood_direction();
  die_blood_node->set_visible(true);
  const bool moving = is_mounted() && walk_vector.length() > DIE_MOVE_SPEED_MIN;
  _handle_animation(moving ? die_name + "_move" : die_name, true);
  const auto* attacker_unit = dynamic_cast<const GroupTypeNode*>(attacker);
  // The side stays nil when there is no attacker, when it is no GroupTypeNode or when it fails
  // engine::is_alive. Receivers of unit_die must accept nil.
  const engine::Variant attacker_side =
      attacker_unit && engine::is_alive(engine::Ref<engine::Node2D>(attacker))
          ? engine::Variant(static_cast<int64_t>(attacker_unit->get_group_type()))
          : engine::Variant();
  unit_die.emit(values->team_id, attacker_side, values->combat_capability, _get_shortcut());
  _hate_reset();
}

// Lets the corpse slide to rest. Both vectors must be exactly zero before the tag is hidden and
// physics processing is turned off; until then each call only decays walk_vector, and
// knock_back_vector is merely read here.
void BSTeamUnit::_handle_die() {
  if (walk_vector != engine::Vector2()) walk_vector = _slide(walk_vector, KNOCK_BACK_DECAY);
  if (walk_vector != engine::Vector2() || knock_back_vector != engine::Vector2()) return;
  tag_node->set_visible(false);
  if (GlobalUserSetting::instance().bs_corpse_hide) {
    // Nothing can move a resting corpse again: fade it once and stop.
    _handle_animation("disappear");
  }
  _stop_action();
}

void BSTeamUnit::_stop_action() { set_physics_process(false); }

// Changes the living status alone and leaves action_status as it is. From here on _check_is_alive
// rejects the unit, so others stop treating it as a valid target.
void BSTeamUnit::change_living_status_to_injury() {
  living_status = Living::SERIOUS_INJURY;
  injury_value = CommonUtils::random_num(UnitConstant::INJURY_VALUE_INIT[0], UnitConstant::INJURY_VALUE_INIT[1]);
}

}  // namespace sandtable
