/*
 * Drives a trade team through a fixed chain of tasks: ADVANCE, DELIVERY, BACK, SETTLEMENT. The two
 * walks end when the team is found at the remembered gate, the delivery when the timer runs out,
 * and either way next_task gives the following status. The final task makes the team enter its
 * origin and be deleted.
 */
#include "game/world/ws_team_ai_trade.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/world/location.h"
#include "game/world/ws_team_ai_constants.h"
#include "game/world/ws_team_ai_utils.h"
#include "game/world/ws_team_unit.h"

namespace sandtable {

namespace {

namespace Status = WSTeamAIConstants::TRADE_AI_STATUS_ENUM;

}  // namespace

WSTeamAITrade::WSTeamAITrade() : WSTeamAIBase("WSTeamAITrade") {}

void WSTeamAITrade::init_data(Location* origin, Location* target) {
  origin_place = origin;
  target_place = target;
}

void WSTeamAITrade::start() {
  ai_task_list = {Status::ADVANCE, Status::DELIVERY, Status::BACK, Status::SETTLEMENT};
  _force_change_ai_status(Status::ADVANCE);
}

void WSTeamAITrade::walk_to_gate(Location& place) {
  const engine::Vector2 gate = place.get_reached_position();
  ws_team_unit_node->set_walk_target(gate);
  // The gate is remembered apart from the team's walk target, because a flight replaces that
  // target.
  task_type_json = WSTeamAIUtils::get_move_task_json(gate);
}

void WSTeamAITrade::_handle_change_ai_status(int64_t status) {
  if (!ws_team_unit_node || !origin_place || !target_place) return;
  switch (status) {
    case Status::ADVANCE:
      walk_to_gate(*target_place);
      _open_adaptable_system(false, true);
      break;
    case Status::DELIVERY:
      // Inside a location the team neither flees nor chases, so the adaptable system is closed
      // until BACK opens flight again.
      ws_team_unit_node->enter_location();
      target_place->merchant_trade(*ws_team_unit_node);
      _start_timer(DELIVERY_SECONDS);
      _open_adaptable_system(false, false);
      break;
    case Status::BACK:
      walk_to_gate(*origin_place);
      _open_adaptable_system(false, true);
      break;
    case Status::SETTLEMENT:
      origin_place->merchant_go_home(*ws_team_unit_node);
      // With true the team is deleted when its fade-out ends, after merchant_go_home has already
      // been given the team.
      ws_team_unit_node->enter_location(true);
      _open_adaptable_system(false, false);
      break;
    default:
      break;
  }
}

void WSTeamAITrade::ai_stage_task_finish_check() {
  if (task_type_json.get("task_type").as_string() != WSTeamAIConstants::TASK_TYPE_KEY_MOVE) return;
  const engine::Vector2 target = task_type_json.get("target_position").as_vector2();
  // Compares the team's position with the gate, so the end of a flight step elsewhere does not
  // count as arrival.
  if (ws_team_unit_node->get_global_position().distance_squared_to(target) < ws_team_unit_node->prevent_shaking) {
    ai_stage_task_finish();
  }
}

void WSTeamAITrade::ai_stage_task_finish() { _change_ai_status(next_task()); }

void WSTeamAITrade::timer_finish() {
  // Leaving comes first: it sets the team to REST, and the BACK task then sets it walking. The
  // other way round, the team would be put to rest just after getting its target.
  ws_team_unit_node->exit_location();
  ai_stage_task_finish();
}

int64_t WSTeamAITrade::next_task() const {
  // Searches by ai_task_status, so the order of ai_task_list is the order of the trip: DELIVERY at
  // index 1 leads to BACK at index 2. After SETTLEMENT the result is -1, which no case handles.
  const auto found = std::find(ai_task_list.begin(), ai_task_list.end(), ai_task_status);
  if (found == ai_task_list.end()) {
    engine::print_error("有问题, _index = -1, ai_task_status = ", ai_task_status);
    return -1;
  }
  if (found + 1 == ai_task_list.end()) {
    engine::print_error("有问题, _index >= ai_task_list.size(), ai_task_status = ", ai_task_status);
    return -1;
  }
  return *(found + 1);
}

}  // namespace sandtable
