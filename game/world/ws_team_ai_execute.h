#pragma once

#include <string>

#include "engine/render/node2d.h"

namespace engine {
class Area2D;
class CircleShape2D;
class Timer;
}  // namespace engine

namespace sandtable {

class WSTeamAIBase;
class WSTeamUnit;

// A world team's AI executor: makes the AI that fits the team's identity (trade for villagers,
// robber for robbers, none otherwise), holds its timer and search area, and passes the
// team's calls on to it; a team without an AI ignores them all. A 2D node, so the search
// area follows the team.
class WSTeamAIExecute : public engine::Node2D {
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
  void _on_AITimer_timeout();
  WSTeamAIBase* get_ai_instance() const { return ai_instance; }

 private:
  WSTeamAIBase* ai_instance = nullptr;
  engine::Timer* ai_timer_node = nullptr;
  engine::Area2D* search_team_area_2d_node = nullptr;
  engine::CircleShape2D* search_circle_ = nullptr;
  bool running_ = true;
};

}  // namespace sandtable
