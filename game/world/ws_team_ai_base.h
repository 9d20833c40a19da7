#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/scene/node.h"
#include "game/state/common_constants.h"

namespace engine {
class Area2D;
class CircleShape2D;
class Timer;
}  // namespace engine

namespace sandtable {

class WSTeamUnit;

// What every world AI shares: task states and their resumption, the teams in sight, and the
// check four times a second that flees stronger hostile teams and chases the nearest weaker
// one, resuming the task once neither applies.
class WSTeamAIBase : public engine::Node {
 public:
  explicit WSTeamAIBase(std::string name);
  std::string get_class() const override { return "WSTeamAIBase"; }

  static constexpr int64_t CHECK_INTERVAL_FRAMES = 15;
  static constexpr double FLIGHT_STEP = 50.0;

  void set_ws_team_unit_node(WSTeamUnit* team) { ws_team_unit_node = team; }
  void set_ai_timer_node(engine::Timer* timer) { ai_timer_node = timer; }
  void set_search_team_area2d_node(engine::Area2D* area, engine::CircleShape2D* circle, double view_distance);

  virtual void start() {}
  virtual void ai_stage_task_finish_check() {}
  virtual void timer_finish() {}
  void contince_ai_task();
  void update_view_distance(double view_distance);
  void stop();
  void run();
  void set_chase_param(engine::Vector2 origin, double max_distance);

  void _physics_process(double delta) override;
  // One flight-and-chase check, as every 15th frame runs it.
  void adaptable_check();

  int64_t get_ai_status() const { return ai_status; }
  int64_t get_ai_task_status() const { return ai_task_status; }
  int64_t get_check_distance() const { return check_distance; }
  bool get_is_execute_adaptable_task() const { return is_execute_adaptable_task; }
  // The teams in sight, the team itself included, in the order they came.
  std::vector<WSTeamUnit*> get_surround_teams() const;

  // For tools that watch the world.
  engine::Signal<WSTeamUnit*, std::vector<WSTeamUnit*>> fled_from;
  engine::Signal<WSTeamUnit*, WSTeamUnit*> chasing;
  engine::Signal<WSTeamUnit*, int64_t> ai_status_entered;

 protected:
  void _change_ai_status(int64_t status);
  void _force_change_ai_status(int64_t status);
  virtual void _handle_change_ai_status(int64_t /*status*/) {}
  void _start_timer(double seconds);
  void _open_adaptable_system(bool chase, bool escape);

  WSTeamUnit* ws_team_unit_node = nullptr;
  int64_t ai_status = -1;
  int64_t ai_task_status = -1;
  std::vector<int64_t> ai_task_list;
  int64_t check_distance = 0;
  bool is_open_chase = false;
  bool is_open_escape = false;
  int64_t counter = 0;
  bool is_execute_adaptable_task = false;
  engine::Timer* ai_timer_node = nullptr;
  engine::Area2D* search_team_area2d_node = nullptr;
  engine::Vector2 chase_origin_position;
  double chase_max_distance = static_cast<double>(CommonConstants::MAX_INT);

 private:
  bool try_flee();
  bool try_chase();
  void handle_area_entered(engine::Area2D* area);
  void handle_area_exited(engine::Area2D* area);

  engine::CircleShape2D* search_circle_ = nullptr;
  std::vector<std::pair<uint64_t, engine::Ref<WSTeamUnit>>> surround_team_node_list_dic;
};

}  // namespace sandtable
