/*
 * Prints world events as they happen and a table of teams on request. The constructor hooks
 * callbacks onto the teams present at that moment, and each callback stamps its line with the
 * session's time and the team's label. Changes that are polled here rather than signalled, the day
 * phase and a stopped world clock, are handled by a call after each step. The table walks the live
 * team list instead, so it also shows teams added later.
 */
#include <cstdio>

#include "game/state/global_common_data.h"
#include "game/state/global_player_data.h"
#include "game/world/location.h"
#include "game/world/navigation_agent_custom.h"
#include "game/world/world_scene.h"
#include "game/world/ws_team_unit.h"
#include "game/world/ws_team_unit_player.h"
#include "tools/worldsim/worldsim.h"

namespace worldsim {

namespace {

// Indexes by the numeric status, so the names must stay in the order of the enum's values. A
// number outside the table prints as "?" instead of reading past the array.
const char* status_name(int64_t status) {
  static const char* const kNames[] = {"WALK", "REST", "ENTER_LOCATION", "BATTLE", "DIE"};
  return status >= 0 && status < 5 ? kNames[status] : "?";
}

const char* level_name(int64_t level) {
  static const char* const kNames[] = {"NONE", "SKETCHY_COUNT", "DETAIL_COUNT", "AFFILIATION", "ACCURACY"};
  return level >= 0 && level < 5 ? kNames[level] : "?";
}

// Any value other than NIGHT prints as DAY.
const char* phase_name(int64_t phase) { return phase == sandtable::WSConstant::DAY_AND_NIGHT_TYPE_ENUM::NIGHT ? "NIGHT" : "DAY"; }

}  // namespace

Report::Report(Session& session) : session_(session) {
  for (engine::Node* node : session_.world().get_team_list_node()->get_children()) {
    if (auto* team = dynamic_cast<sandtable::WSTeamUnit*>(node)) watch_team(*team);
  }
  sandtable::WSTeamUnitPlayer* player = session_.world().get_player();
  // The session is held by reference and used inside the callbacks, so it has to outlive the
  // report.
  player->open_castle_menu_sign.connect(*this, [this] {
    // The cast gives null when the current node is not a Location, and the line then shows "?" for
    // the name.
    const auto* location =
        dynamic_cast<const sandtable::Location*>(sandtable::GlobalPlayerData::instance().current_into_location_node.get());
    std::printf("[%7.2f] %s arrived at %s\n", session_.get_seconds(),
                session_.label_of(*session_.world().get_player()).c_str(), location ? location->get_name().c_str() : "?");
    session_.world().run();
  });
}

void Report::watch_team(sandtable::WSTeamUnit& team) {
  // The callbacks run long after this call returns, so they capture the team's pointer by value
  // and look its label up when the event comes.
  sandtable::WSTeamUnit* watched = &team;
  team.action_status_changed.connect(*this, [this, watched](sandtable::WSTeamUnit*, sandtable::WSTeamUnit::ActionStatus status) {
    std::printf("[%7.2f] %s status %s\n", session_.get_seconds(), session_.label_of(*watched).c_str(), status_name(status));
  });
  team.investigation_level_changed.connect(
      *this, [this, watched](sandtable::WSTeamUnit*, sandtable::WSTeamUnit::InvestigationLevel level) {
        std::printf("[%7.2f] %s scouted %s\n", session_.get_seconds(), session_.label_of(*watched).c_str(),
                    level_name(level));
      });
  team.cure_ticked.connect(*this, [this, watched](sandtable::WSTeamUnit*, sandtable::WSTeamUnit::CureReport cure) {
    // Ticks that changed nothing are dropped to keep the log readable. The signs are part of the
    // format: a healed injury of 1.5 prints as -1.50, because the injury value goes down.
    if (cure.hp_healed == 0 && cure.injury_healed == 0.0 && cure.learn_progress == 0.0) return;
    std::printf("[%7.2f] %s cure hp +%lld injury -%.2f learn +%.2f\n", session_.get_seconds(),
                session_.label_of(*watched).c_str(), static_cast<long long>(cure.hp_healed), cure.injury_healed,
                cure.learn_progress);
  });
  sandtable::NavigationAgentCustom* agent = team.get_navigation_agent();
  agent->reached_stage_sign.connect(*this, [this, watched, agent] {
    // Asked for inside the callback, so the point printed is the agent's next position at the time
    // of the signal.
    const engine::Vector2 next = agent->get_next_position();
    std::printf("[%7.2f] %s waypoint reached, next (%.1f, %.1f)\n", session_.get_seconds(),
                session_.label_of(*watched).c_str(), next.x, next.y);
  });
}

void Report::print_path(const sandtable::WSTeamUnit& team) {
  std::printf("[%7.2f] %s path", session_.get_seconds(), session_.label_of(team).c_str());
  for (const engine::Vector2& point : team.get_navigation_agent()->get_nav_path()) std::printf(" (%.1f, %.1f)", point.x, point.y);
  std::printf("\n");
}

// Meant to run once after each session step, so a phase change is stamped with the time of the
// step that brought it.
void Report::every_step() {
  const int64_t phase = sandtable::GlobalCommonData::instance().day_and_night_type;
  if (phase != last_phase_) {
    // The remembered phase starts at -1, so the first call only records the current phase and
    // prints nothing; later calls print only on a change.
    if (last_phase_ >= 0) std::printf("[%7.2f] phase %s\n", session_.get_seconds(), phase_name(phase));
    last_phase_ = phase;
  }
  // After an arrival the bar's button would start world time again.
  if (session_.world().get_world_time_stopped()) {
    session_.world().button_control_biology_stop(false);
    std::printf("[%7.2f] world time runs\n", session_.get_seconds());
  }
}

void Report::print_table() {
  std::printf("t=%.2f phase %s\n", session_.get_seconds(), phase_name(sandtable::GlobalCommonData::instance().day_and_night_type));
  for (engine::Node* node : session_.world().get_team_list_node()->get_children()) {
    const auto* team = dynamic_cast<const sandtable::WSTeamUnit*>(node);
    // Teams waiting for deletion can still be in the child list; they are left out, as are
    // children that are not teams.
    if (!team || team->is_queued_for_deletion()) continue;
    const engine::Vector2 position = team->get_global_position();
    std::printf("  %-10s (%7.1f, %7.1f) %-6s speed %3lld view %6.1f level %-13s living %lld\n",
                session_.label_of(*team).c_str(), position.x, position.y, status_name(team->action_status),
                static_cast<long long>(team->speed), team->view_distance, level_name(team->be_investigation_level),
                static_cast<long long>(team->team_info_bean.unit_living_count));
  }
}

}  // namespace worldsim
