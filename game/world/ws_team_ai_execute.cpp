/*
 * Builds the AI for one world team and connects it to the engine nodes it depends on. The
 * constructor prepares a timer and a search area that stay idle, and execute_ai picks the AI by
 * the team's identity, hands both over and starts it. After that the team's calls and the timer's
 * timeout go through here to the AI.
 */
#include "game/world/ws_team_ai_execute.h"

#include "engine/core/log.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/shape_2d.h"
#include "engine/scene/timer.h"
#include "game/state/global_common_data.h"
#include "game/world/location.h"
#include "game/world/world_collision_layers.h"
#include "game/world/world_scene.h"
#include "game/world/ws_team_ai_robber.h"
#include "game/world/ws_team_ai_trade.h"
#include "game/world/ws_team_unit.h"

namespace sandtable {

WSTeamAIExecute::WSTeamAIExecute() : Node2D("WSTeamAIExecute") {
  ai_timer_node = create_child<engine::Timer>();
  ai_timer_node->set_name("AITimer");
  // One-shot, so each delay an AI asks for gives one timeout; the next needs a new start.
  ai_timer_node->set_one_shot(true);
  ai_timer_node->set_timer_process_mode(engine::Timer::ProcessMode::PHYSICS);
  ai_timer_node->timeout.connect(this, &WSTeamAIExecute::_on_AITimer_timeout);
  search_team_area_2d_node = create_child<engine::Area2D>("SearchTeamArea2d");
  // Layer 0 keeps the area itself from being detected; it only looks for the checked boxes of
  // teams.
  search_team_area_2d_node->set_collision_layer(0);
  search_team_area_2d_node->set_collision_mask(WorldCollisionLayers::CHECKED_AREA);
  // Watching starts with an AI that searches; none does yet.
  search_team_area_2d_node->set_monitoring(false);
  auto circle = std::make_shared<engine::CircleShape2D>();
  // A plain pointer for resizing the circle later; the shared pointer given to the collision shape
  // is what keeps the circle alive.
  search_circle_ = circle.get();
  search_team_area_2d_node->create_child<engine::CollisionShape2D>("CollisionShape2D", circle);
}

void WSTeamAIExecute::execute_ai(WSTeamUnit& team) {
  running_ = true;
  std::unique_ptr<WSTeamAIBase> ai;
  if (team.army_identity == WSTeamUnitConstant::ARMY_IDENTITY_ENUM::VILLAGER) {
    const auto* world = dynamic_cast<const WorldScene*>(GlobalCommonData::instance().world_scene_node.get());
    const engine::String origin = team.other_info_dic.get("origin_place", "").as_string();
    const engine::String target = team.other_info_dic.get("target_place", "").as_string();
    // A trade needs both ends of its route. If there is no world scene or either place is not
    // found, the team stays without an AI and the error names the places.
    Location* origin_node = world ? world->get_location_node(origin) : nullptr;
    Location* target_node = world ? world->get_location_node(target) : nullptr;
    if (!origin_node || !target_node) {
      engine::print_error("交易队伍的地点不存在: ", origin, " -> ", target, ", 队伍 ", team.team_id);
      return;
    }
    auto trade = std::make_unique<WSTeamAITrade>();
    trade->init_data(origin_node, target_node);
    ai = std::move(trade);
  } else if (team.army_identity == WSTeamUnitConstant::ARMY_IDENTITY_ENUM::ROBBER) {
    auto robber = std::make_unique<WSTeamAIRobber>();
    // The team's position at this moment becomes the centre of its patrol, so the team has to be
    // placed before execute_ai is called.
    robber->init_data(team.get_global_position());
    ai = std::move(robber);
  } else {
    return;
  }
  ai_instance = add_child(std::move(ai));
  ai_instance->set_ws_team_unit_node(&team);
  ai_instance->set_ai_timer_node(ai_timer_node);
  // Monitoring goes on before the area is handed over, because the AI reads the overlapping areas
  // right then.
  search_team_area_2d_node->set_monitoring(true);
  ai_instance->set_search_team_area2d_node(search_team_area_2d_node, search_circle_, team.view_distance);
  // Starting comes last: entering the first status already sets a walk target on the team and may
  // use the timer.
  ai_instance->start();
}

void WSTeamAIExecute::stop() {
  running_ = false;
  if (ai_instance) ai_instance->stop();
}

void WSTeamAIExecute::run() {
  running_ = true;
  if (ai_instance) ai_instance->run();
}

void WSTeamAIExecute::contince_ai_task() {
  if (ai_instance) ai_instance->contince_ai_task();
}

void WSTeamAIExecute::ai_stage_task_finish_check() {
  if (ai_instance) ai_instance->ai_stage_task_finish_check();
}

void WSTeamAIExecute::update_view_distance(double view_distance) {
  if (ai_instance) ai_instance->update_view_distance(view_distance);
}

void WSTeamAIExecute::_on_AITimer_timeout() {
  if (ai_instance) ai_instance->timer_finish();
}

}  // namespace sandtable
