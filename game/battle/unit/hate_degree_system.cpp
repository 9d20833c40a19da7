/*
 * Makes a unit turn on a shooter when it is hit while drawing away from its present target. After
 * init_data and start, add_hate_unit drives the run: the first shooter only sets the reference
 * distance, and later ones compare against it. Reaching HATE_VALUE_MAX hands over the target and
 * ends the run, so start is needed before another one.
 */
#include "game/battle/unit/hate_degree_system.h"

#include "game/state/common_constants.h"
#include "game/state/debug_config.h"
#include "game/unit/bs_team_unit_node.h"

namespace sandtable {

namespace {

bool is_living_unit(engine::Node2D* node) {
  const auto* unit = dynamic_cast<const BSTeamUnitNode*>(node);
  return unit && !node->is_queued_for_deletion() &&
         unit->get_living_status() == UnitConstant::LIVING_STATUS_ENUM::LIVING;
}

}  // namespace

void HateDegreeSystem::start() {
  if (!DebugConfig::HATE_DEGREE_SYSTEM_IS_OPEN || is_run_) return;
  is_run_ = true;
}

void HateDegreeSystem::clear_records() {
  hate_unit_node_list_.clear();
  pre_attack_distance_square_ = static_cast<double>(CommonConstants::MAX_INT);
  hate_value_ = 0;
}

void HateDegreeSystem::reset_and_stop() {
  if (is_run_) {
    is_run_ = false;
    clear_records();
  }
  // Cleared even when no run is open, because the flag is set only after its run has ended.
  is_hate_attack = false;
}

void HateDegreeSystem::add_hate_unit(engine::Node2D* shooter) {
  if (!is_run_) return;
  hate_unit_node_list_.emplace_back(shooter);
  if (hate_unit_node_list_.size() == 1) {
    engine::Node2D* target = bs_unit_node ? bs_unit_node->get_hate_attack_target() : nullptr;
    pre_attack_distance_square_ =
        target ? get_global_position().distance_squared_to(target->get_global_position()) : 0.0;
    return;
  }
  _check_change_attack_target();
}

void HateDegreeSystem::_check_change_attack_target() {
  engine::Node2D* target = bs_unit_node ? bs_unit_node->get_hate_attack_target() : nullptr;
  if (!target) return;
  const double distance_square = get_global_position().distance_squared_to(target->get_global_position());
  // Squares order the same way as the distances themselves. Going from 10 to 11 units compares 121
  // with 100 and raises the count to 1, which already meets HATE_VALUE_MAX.
  if (distance_square > pre_attack_distance_square_) ++hate_value_;
  pre_attack_distance_square_ = distance_square;
  if (hate_value_ < HATE_VALUE_MAX) return;
  // Newest shooter first; the freed, dying or dead are dropped on the way.
  while (!hate_unit_node_list_.empty()) {
    engine::Node2D* shooter = hate_unit_node_list_.back().get();
    hate_unit_node_list_.pop_back();
    if (is_living_unit(shooter)) {
      bs_unit_node->change_attack_target_bo_hate(shooter);
      break;
    }
  }
  reset_and_stop();
  // Has to follow the reset, which clears this flag.
  is_hate_attack = true;
}

}  // namespace sandtable
