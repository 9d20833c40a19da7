#pragma once

#include <string>

#include "game/world/ws_team_ai_base.h"

namespace sandtable {

class Location;

// A trade team's trip: to its city's gate, 5 s inside, back to its village's gate and in.
// It flees on the way and never chases.
class WSTeamAITrade : public WSTeamAIBase {
 public:
  WSTeamAITrade();
  std::string get_class() const override { return "WSTeamAITrade"; }

  static constexpr double DELIVERY_SECONDS = 5.0;

  void init_data(Location* origin, Location* target);
  void start() override;
  void ai_stage_task_finish_check() override;
  void ai_stage_task_finish();
  void timer_finish() override;

 protected:
  void _handle_change_ai_status(int64_t status) override;

 private:
  void walk_to_gate(Location& place);
  // The task after the current one; -1 (none) past the end.
  int64_t next_task() const;

  engine::Ref<Location> origin_place;
  engine::Ref<Location> target_place;
  engine::Dictionary task_type_json;
};

}  // namespace sandtable
