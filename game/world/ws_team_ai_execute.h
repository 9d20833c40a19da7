#pragma once

#include <string>

#include "engine/scene/node.h"

namespace engine {
class Area2D;
class CircleShape2D;
class Timer;
}  // namespace engine

namespace sandtable {

class WSTeamUnit;

// A world team's AI executor: holds the AI timer and the search area that the team's AI
// works with, and is stopped and run with the team. The robber and trade AIs plug in here.
class WSTeamAIExecute : public engine::Node {
 public:
  WSTeamAIExecute();
  std::string get_class() const override { return "WSTeamAIExecute"; }

  void execute_ai(WSTeamUnit& team);
  void stop();
  void run();
  bool is_running() const { return running_; }
  void contince_ai_task();
  void ai_stage_task_finish_check();
  void update_view_distance(double view_distance);

 private:
  engine::Timer* ai_timer_node = nullptr;
  engine::Area2D* search_team_area_2d_node = nullptr;
  engine::CircleShape2D* search_circle_ = nullptr;
  bool running_ = true;
};

}  // namespace sandtable
