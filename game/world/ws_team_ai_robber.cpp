/*
 * Sends a robber team from one short random walk to the next around the point where it was placed.
 * Each reached target leads back into PATROL, which draws a new step and keeps flight and chase
 * switched on.
 */
#include "game/world/ws_team_ai_robber.h"

#include <algorithm>

#include "game/state/common_utils.h"
#include "game/state/debug_config.h"
#include "game/world/ws_team_ai_constants.h"
#include "game/world/ws_team_unit.h"

namespace sandtable {

namespace {

namespace Status = WSTeamAIConstants::ROBBER_AI_STATUS_ENUM;

}  // namespace

WSTeamAIRobber::WSTeamAIRobber() : WSTeamAIBase("WSTeamAIRobber") {}

void WSTeamAIRobber::start() {
  if (!DebugConfig::AI_ROBBER_ALLOW_RUN) return;
  ai_task_list = {Status::PATROL, Status::REST_SEARCH};
  _force_change_ai_status(Status::PATROL);
}

// Forced, because the status is already PATROL and _change_ai_status would ignore it, leaving the
// team standing.
void WSTeamAIRobber::ai_stage_task_finish_check() { _force_change_ai_status(Status::PATROL); }

void WSTeamAIRobber::_handle_change_ai_status(int64_t status) {
  if (status != Status::PATROL || !ws_team_unit_node) return;
  ws_team_unit_node->set_walk_target(get_next_patrol_target(ws_team_unit_node->get_global_position(), patrol_origin_position));
  // The patrol centre is also the chase origin, so a robber more than 600 px away from it stops
  // chasing.
  set_chase_param(patrol_origin_position, static_cast<double>(PATROL_RADIUS));
  _open_adaptable_system(true, true);
}

double WSTeamAIRobber::get_patrol_cone_degrees(double distance) {
  const double opening = CommonUtils::compute_section_value({360.0, 180.0}, {0.0, static_cast<double>(PATROL_RADIUS)}, distance);
  // The floor of 0 keeps the random range below from running backwards when the distance is large.
  return std::max(0.0, opening);
}

engine::Vector2 WSTeamAIRobber::get_next_patrol_target(engine::Vector2 position, engine::Vector2 origin,
                                                       engine::Random& stream) {
  const double opening = get_patrol_cone_degrees(position.distance_to(origin));
  const auto drawn = static_cast<double>(CommonUtils::random_num(0, static_cast<int64_t>(opening), stream));
  // At the centre there is no way back to turn from, so a fixed direction stands in.
  const engine::Vector2 back = position == origin ? engine::Vector2(1, 0) : origin - position;
  // Subtracting half the opening centres the cone on the way back: with an opening of 180, a draw
  // of 0 turns by -90 degrees and a draw of 135 by +45.
  const engine::Vector2 direction = back.rotated(engine::deg2rad(drawn - opening / 2.0));
  const auto length = static_cast<double>(
      CommonUtils::random_num(MOVE_DISTANCE_INTERVAL[0], MOVE_DISTANCE_INTERVAL[1], stream));
  return position + direction.normalized() * length;
}

}  // namespace sandtable
