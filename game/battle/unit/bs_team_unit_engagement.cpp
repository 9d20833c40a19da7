// The engagement cycle: idle and walking units search, pursuers close in or re-aim, and a
// lost target sends the unit back to its order.
#include "game/battle/unit/bs_team_unit.h"
#include "game/state/battle_constants.h"
#include "game/state/common_utils.h"
#include "game/state/global_player_data.h"
#include "game/unit/unit_config.h"

namespace sandtable {

namespace {

namespace Status = UnitConstant::ACTION_STATUS_ENUM;

constexpr int64_t kRetargetInterval = 3 * UnitConfig::SEARCH_ENEMY_OPTIMIZE_COUNTER;

}  // namespace

void BSTeamUnit::_handle_idle() {
  if (is_has_task) {
    is_has_task = false;
    ai_task_finish_sign.emit();
  }
  _handle_animation(UnitConstant::ANIMATION_RIGHT_IDLE_NAME);
  if (!_is_allow_intervalic_search_enemy()) return;
  _maybe_change_weapon();
  _maybe_change_to_lance();
  // A unit fixed in place looks for enemies only while it holds a ranged weapon.
  if (!is_allow_move && values->attack_big_type != UnitConstant::ATTACK_BIG_TYPE_ENUM::REMOTE) return;
  _search_enemy();
  if (_check_attack_target_is_alive()) _change_action_status(Status::WALK_TO_ATTACK);
}

void BSTeamUnit::_handle_walk_and_search() {
  _walk_step(walk_target);
  if (!_is_allow_intervalic_search_enemy()) return;
  _search_enemy();
  if (_check_attack_target_is_alive()) _change_action_status(Status::WALK_TO_ATTACK);
}

void BSTeamUnit::_handle_walk_to_attack() {
  if (!_check_attack_target_is_alive()) {
    _search_enemy();
    if (!_check_attack_target_is_alive()) {
      _handle_attack_target_miss();
      return;
    }
  }
  if (_check_is_allow_attack()) {
    _change_action_status(Status::ATTACK);
    return;
  }
  const bool hate_attack = hate_degree_system_node->is_hate_attack;
  if (!hate_attack && !prevent_walk_to_attack_and_search && CommonUtils::counter_is_true(counter, kRetargetInterval)) {
    // Turns to a nearer enemy, and drops one that ran out of the search radius.
    _search_enemy(true);
    if (!_check_attack_target_is_alive()) {
      _handle_attack_target_miss();
      return;
    }
  }
  // A hate pursuit ends once the shooter is near; re-aiming then resumes.
  if (hate_attack && _is_allow_intervalic_search_enemy() &&
      _get_attack_target_distance_square() < HATE_ATTACK_END_DISTANCE_SQUARE) {
    hate_degree_system_node->reset_and_stop();
  }
  _walk_step(attack_target->get_global_position());
}

void BSTeamUnit::_handle_attack_target_miss() {
  attack_target.reset();
  if (GlobalPlayerData::instance().current_battle_type == BattleConstants::BATTLE_TYPE_ENUM::SEA_BATTLE &&
      !is_allow_move) {
    // A crew on a deck just stands: no entry actions.
    const ActionStatus old_status = action_status;
    action_status = Status::IDLE;
    action_status_changed.emit(this, old_status, action_status);
    return;
  }
  if (walk_and_search_target != engine::Vector2()) {
    set_walk_and_search_target(walk_and_search_target, false);
  } else if (walk_target != engine::Vector2()) {
    set_walk_target(walk_target, true, false, false);
  } else {
    _change_action_status(Status::IDLE);
  }
}

}  // namespace sandtable
