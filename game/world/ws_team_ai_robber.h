#pragma once

#include <string>

#include "engine/core/random.h"
#include "game/world/ws_team_ai_base.h"

namespace sandtable {

// Robbers roam around where they were placed, in random steps that lean back towards that
// point the farther they have wandered; they flee the stronger and chase the weaker.
class WSTeamAIRobber : public WSTeamAIBase {
 public:
  WSTeamAIRobber();
  std::string get_class() const override { return "WSTeamAIRobber"; }

  static constexpr int64_t PATROL_RADIUS = 600;
  static constexpr int64_t MOVE_DISTANCE_INTERVAL[2] = {50, 150};

  void init_data(engine::Vector2 position) { patrol_origin_position = position; }
  void start() override;
  void ai_stage_task_finish_check() override;

  // The opening in degrees of the cone that a step from that far off the centre is drawn in.
  static double get_patrol_cone_degrees(double distance);
  // A step from `position`: a direction drawn within the cone around the way back, 50 to 150 px.
  static engine::Vector2 get_next_patrol_target(engine::Vector2 position, engine::Vector2 origin,
                                                engine::Random& stream = engine::global_random());

  engine::Vector2 patrol_origin_position;

 protected:
  void _handle_change_ai_status(int64_t status) override;
};

}  // namespace sandtable
