#include "game/world/ws_team_ai_execute.h"

#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/shape_2d.h"
#include "engine/scene/timer.h"
#include "game/world/world_collision_layers.h"

namespace sandtable {

WSTeamAIExecute::WSTeamAIExecute() : Node("WSTeamAIExecute") {
  ai_timer_node = create_child<engine::Timer>();
  ai_timer_node->set_name("AITimer");
  ai_timer_node->set_one_shot(true);
  ai_timer_node->set_timer_process_mode(engine::Timer::ProcessMode::PHYSICS);
  search_team_area_2d_node = create_child<engine::Area2D>("SearchTeamArea2d");
  search_team_area_2d_node->set_collision_layer(0);
  search_team_area_2d_node->set_collision_mask(WorldCollisionLayers::CHECKED_AREA);
  // Watching starts with an AI that searches; none does yet.
  search_team_area_2d_node->set_monitoring(false);
  auto circle = std::make_shared<engine::CircleShape2D>();
  search_circle_ = circle.get();
  search_team_area_2d_node->create_child<engine::CollisionShape2D>("CollisionShape2D", circle);
}

void WSTeamAIExecute::execute_ai(WSTeamUnit& /*team*/) { running_ = true; }

void WSTeamAIExecute::stop() {
  running_ = false;
  ai_timer_node->set_paused(true);
}

void WSTeamAIExecute::run() {
  running_ = true;
  ai_timer_node->set_paused(false);
}

void WSTeamAIExecute::contince_ai_task() {}

void WSTeamAIExecute::ai_stage_task_finish_check() {}

void WSTeamAIExecute::update_view_distance(double view_distance) { search_circle_->set_radius(view_distance); }

}  // namespace sandtable
