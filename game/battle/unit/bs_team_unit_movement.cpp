// Orders, the walk step, knock-back, terrain, facing, stopping and arrival.
#include "engine/animation/animation_player.h"
#include "game/battle/unit/bs_team_unit.h"
#include "game/battle/unit/battlefield_object_nodes.h"
#include "game/battle/unit/debuff_tag.h"
#include "game/battle/unit/ray_detect.h"
#include "game/equipment/weapon_constant.h"
#include "game/state/common_utils.h"
#include "game/unit/unit_config.h"
#include "game/world/navigation_agent_custom.h"

namespace sandtable {

namespace {

namespace Status = UnitConstant::ACTION_STATUS_ENUM;
namespace Worker = UnitConstant::MACHINE_WORKER_STATUS_ENUM;

}  // namespace

// In these states an ending is still running. Both _lance_sprint_finish_horse and
// _take_back_h_shield emit up_lance_finish, which the held orders wait for.
bool BSTeamUnit::_is_order_held() const {
  return action_status == Status::UP_LANCH || action_status == Status::LANCE_SPRINT_STOP ||
         action_status == Status::TAKE_BACK_H_SHIELD;
}

void BSTeamUnit::set_walk_target(engine::Vector2 target, bool need_set_attack_target_null, bool is_relative,
                                 bool need_check_up_lance) {
  // Cleared before the checks below, so even an order that is then refused ends the ride away for
  // another charge.
  if (lance_again) _set_lance_again(false);
  if (!is_allow_move || living_status != UnitConstant::LIVING_STATUS_ENUM::LIVING) return;
  future_direction.reset();
  if (need_check_up_lance && _is_order_held()) {
    _hold_walk_order(target, need_set_attack_target_null, is_relative);
    return;
  }
  _walk_order(target, need_set_attack_target_null, is_relative);
}

// Suspends until the ending is over, then carries out the order as given. The arguments are taken
// by value because the caller has returned by then.
engine::Task BSTeamUnit::_hold_walk_order(engine::Vector2 target, bool need_set_attack_target_null, bool is_relative) {
  co_await up_lance_finish;
  _walk_order(target, need_set_attack_target_null, is_relative);
}

void BSTeamUnit::_walk_order(engine::Vector2 target, bool need_set_attack_target_null, bool is_relative) {
  // The target must be set first: the next position is the first waypoint on the path to it.
  navigation_agent_custom_node->set_target(target);
  walk_target = navigation_agent_custom_node->get_next_position();
  walk_and_search_target = {};
  is_relative_position = is_relative;
  // Units that shoot on the move keep their target, since they go on firing while they walk.
  if (need_set_attack_target_null && !is_allow_mobile_shoot) attack_target.reset();
  _change_action_status(Status::WALK);
  // Ends a charge by replacing its animation. Otherwise _is_lance_sprint_due would keep the charge
  // going for as long as the target lives.
  if (is_lance_sprint()) _handle_animation(UnitConstant::ANIMATION_RIGHT_WALK_NAME);
  speed = static_cast<double>(values->speed_real);
  // Without this, arriving would still count as a worker reaching the siege machine.
  _change_machine_worker_status(Worker::NO_WORK);
}

// The facing must be set second, because set_walk_target clears the previous one.
void BSTeamUnit::set_walk_target_by_position_and_direction(engine::Vector2 target, std::optional<Direction> facing) {
  set_walk_target(target);
  set_future_direction(facing);
}

void BSTeamUnit::set_walk_and_search_target(engine::Vector2 target, bool need_check_up_lance) {
  if (!is_allow_move) return;
  if (lance_again) _set_lance_again(false);
  if (living_status != UnitConstant::LIVING_STATUS_ENUM::LIVING) return;
  if (need_check_up_lance && _is_order_held()) {
    _hold_walk_and_search_order(target);
    return;
  }
  _walk_and_search_order(target);
}

engine::Task BSTeamUnit::_hold_walk_and_search_order(engine::Vector2 target) {
  co_await up_lance_finish;
  _walk_and_search_order(target);
}

// Keeps the goal in walk_and_search_target beside the path, whereas a plain walk order clears it.
void BSTeamUnit::_walk_and_search_order(engine::Vector2 target) {
  walk_and_search_target = target;
  navigation_agent_custom_node->set_target(target);
  walk_target = navigation_agent_custom_node->get_next_position();
  _change_action_status(Status::WALK_AND_SEARCH);
  _change_machine_worker_status(Worker::NO_WORK);
}

// The flag, the unit's arrival tolerance and the agent's copy of it change together, so this is
// the place to change lance_again.
void BSTeamUnit::_set_lance_again(bool flag) {
  lance_again = flag;
  prevent_shaking_square = flag ? LANCE_AGAIN_SHAKING_SQUARE : prevent_shaking_square_default;
  navigation_agent_custom_node->set_shake_square(prevent_shaking_square);
}

// Terrain slows by arms type: a speed of 60 with a multiple of 0.5 gives 30. Other types are not
// affected.
double BSTeamUnit::_get_max_speed() const {
  switch (values->arms_type) {
    case UnitConstant::ARMS_TYPE_ENUM::INFANTRY:
      return speed * infantry_speed_multiple;
    case UnitConstant::ARMS_TYPE_ENUM::CAVALRY:
      return speed * cavalry_speed_multiple;
  }
  return speed;
}

// The table names the member to change, and an entry with any other name is ignored here.
void BSTeamUnit::enter_terrain(TerrainConstants::TERRAIN_TYPE_ENUM::Value terrain_type) {
  for (const TerrainConstants::TerrainEffect& effect : TerrainUtils::get_terrain_effect_json(terrain_type)) {
    if (effect.member == "infantry_speed_multiple") infantry_speed_multiple = effect.value;
    if (effect.member == "cavalry_speed_multiple") cavalry_speed_multiple = effect.value;
  }
  debuff_tag_node->debuff_tag_show();
}

void BSTeamUnit::out_terrain(TerrainConstants::TERRAIN_TYPE_ENUM::Value /*terrain_type*/) {
  // Goes back to the starting values whichever terrain was left, not to those before entering.
  infantry_speed_multiple = infantry_speed_multiple_init;
  cavalry_speed_multiple = cavalry_speed_multiple_init;
  debuff_tag_node->debuff_tag_hide();
}

void BSTeamUnit::update_collision_mask(int bit, bool flag) {
  set_collision_mask_bit(bit, flag);
  // The rays get the body's complete mask, so that steering looks out for the same things the body
  // collides with.
  ray_detect_node->update_collision_mask_bit(get_collision_mask());
}

void BSTeamUnit::_apply_facing(engine::Vector2 vector) {
  // An x of exactly 0 counts as left.
  const Direction facing = vector.x > 0.0 ? UnitConstant::DIRECTION_ENUM::RIGHT : UnitConstant::DIRECTION_ENUM::LEFT;
  if (facing == direction) return;
  direction = attack_direction = facing;
  _change_node_direction(facing);
}

void BSTeamUnit::_walk_step(engine::Vector2 point) {
  // Weapon changes are considered only on some steps, to spare the search work.
  if (CommonUtils::counter_is_true(counter, UnitConfig::SEARCH_ENEMY_OPTIMIZE_COUNTER * 2)) {
    _maybe_change_weapon();
    _maybe_change_to_lance();
  }
  // A relative order gives its point in the parent's coordinates, so the unit's own place must be
  // read in the same ones.
  const engine::Vector2 origin = is_relative_position ? get_position() : get_global_position();
  const engine::Vector2 desired = (point - origin).normalized();
  const double angle = desired.angle();
  ray_detect_node->set_rotation(angle);
  // After a stop the input is zero; starting from the wanted direction avoids easing in from
  // nowhere.
  if (input_vector == engine::Vector2()) input_vector = desired;
  if (UnitConfig::OPEN_RAY_DETACT) {
    input_vector = input_vector.lerp(ray_detect_node->get_direction(angle), RAY_STEERING_WEIGHT);
  } else {
    input_vector = desired;
  }
  // Speed changes by at most walk_acceleration per step: from rest, with a top speed of 60 and an
  // acceleration of 5, the first step reaches 5.
  walk_vector = walk_vector.move_toward(input_vector.normalized() * _get_max_speed(),
                                        static_cast<double>(values->walk_acceleration));
  _apply_facing(input_vector);
  walk_vector = move_and_slide(walk_vector);
  if (machine_worker_status == Worker::ONROAD) {
    if (SiegeMachineNode* machine = _machine(); machine && machine->is_near(get_global_position())) {
      _remove_collision();
    }
  }
  // The speed chosen here takes effect on the next step, as this step's movement is already done.
  if (_is_lance_sprint_due()) {
    _lance_sprint_action();
  } else {
    speed = static_cast<double>(values->speed_real);
    if (is_allow_mobile_shoot) {
      _handle_mobile_shoot();
    } else {
      _handle_animation(UnitConstant::ANIMATION_RIGHT_WALK_NAME);
    }
  }
  _maybe_put_lance_away();
}

// Clearing both vectors makes the next walk start from rest, and the relative mode ends with the
// walk it was given for.
void BSTeamUnit::_walk_stop() {
  input_vector = {};
  walk_vector = {};
  is_relative_position = false;
  if (engine::Node2D* carrier = remote_transform2d_node.get()) carrier->set_global_position(get_global_position());
  if (has_task) _task_finish_sign();
}

void BSTeamUnit::_on_reached_stage() { walk_target = navigation_agent_custom_node->get_next_position(); }

void BSTeamUnit::_on_reached_final() {
  // A stale path must not cut an ending whose end restores collision and runs held orders.
  if (_is_order_held() || action_status == Status::DIE) return;
  // The ride away is over, so the rider turns back to the target with normal speed. The flag goes
  // first, since it blocks putting the lance away.
  if (lance_again) {
    _set_lance_again(false);
    speed = static_cast<double>(values->speed_real);
    _change_action_status(Status::WALK_TO_ATTACK);
    return;
  }
  if (machine_worker_status == Worker::ONROAD) {
    if (SiegeMachineNode* machine = _machine()) machine->worker_is_reached(worker_index);
    _change_machine_worker_status(Worker::IN_POSITION);
    _change_action_status(Status::MACHINE_WORKING);
    return;
  }
  _change_action_status(Status::IDLE);
  // Only the sign of x matters to _apply_facing, so -1 or 1 is enough. The wish is cleared
  // afterwards and does not carry over to a later arrival.
  if (future_direction) _apply_facing({*future_direction == UnitConstant::DIRECTION_ENUM::LEFT ? -1.0 : 1.0, 0.0});
  future_direction.reset();
}

}  // namespace sandtable
