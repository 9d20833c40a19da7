/*
 * Runs the world for a given time with the player out of the way and prints what the computer-run
 * teams do. AiReport connects to signals of the world, its locations, its teams and their AI, and
 * turns them into lines stamped with the session's seconds. It also remembers the last economy
 * text of each location, so that a change can be shown as before and after. run_ai creates the
 * report before the first step and calls flush_departures after each one.
 */
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "engine/core/log.h"
#include "game/world/battle_registry_check.h"
#include "game/world/location.h"
#include "game/world/navigation_agent_custom.h"
#include "game/world/world_scene.h"
#include "game/world/ws_team_ai_base.h"
#include "game/world/ws_team_ai_constants.h"
#include "game/world/ws_team_ai_execute.h"
#include "game/world/ws_team_unit_army.h"
#include "game/world/ws_team_unit_player.h"
#include "tools/worldsim/worldsim.h"

namespace worldsim {

namespace {

namespace Trade = sandtable::WSTeamAIConstants::TRADE_AI_STATUS_ENUM;
namespace Robber = sandtable::WSTeamAIConstants::ROBBER_AI_STATUS_ENUM;
namespace Identity = sandtable::WSTeamUnitConstant::ARMY_IDENTITY_ENUM;

// Far in the south-east, where no robber roams and no trade road passes.
constexpr engine::Vector2 kOutOfReach{9000.0, 7000.0};

// Derives from engine::Object because the signals take the receiving object as the first argument
// of connect. It holds plain pointers to locations and a reference to the session, so both have to
// outlive it.
class AiReport : public engine::Object {
 public:
  explicit AiReport(Session& session) : session_(session) {
    for (sandtable::Location* location : economy_locations(session_)) {
      // The starting text is the "before" half of the first change printed for this location. A
      // location missing from economy_locations would start with an empty text.
      values_[location] = economy_text(*location);
      location->economy_passed.connect(*this, [this](sandtable::Location* passed) {
        print_location_change("economy pass", *passed);
      });
    }
    // Teams already in the world are watched here; armies made later come in through army_created
    // below.
    for (engine::Node* node : session_.world().get_team_list_node()->get_children()) {
      if (auto* team = dynamic_cast<sandtable::WSTeamUnit*>(node)) watch(*team);
    }
    session_.world().army_created.connect(*this, [this](sandtable::WSTeamUnitArmy* army) {
      // The label is given before the team is watched or its departure printed, since those lines
      // name the team through label_of.
      session_.label(*army);
      watch(*army);
      if (army->army_identity == Identity::VILLAGER) print_departure(*army);
    });
    session_.world().get_player()->open_team_meet_page.connect(
        *this, [this](sandtable::WSTeamUnitPlayer* player, sandtable::WSTeamUnit* met) { answer_leave(*player, *met); });
  }

 private:
  std::string label(const sandtable::WSTeamUnit& team) const { return session_.label_of(team); }

  void line(const std::string& text) const { std::printf("[%7.2f] %s\n", session_.get_seconds(), text.c_str()); }

  // Prints the remembered text and the present one, then remembers the present one, so the next
  // line for this location starts where this one ended.
  void print_location_change(const std::string& what, sandtable::Location& location) {
    const std::string now = economy_text(location);
    line(location.get_name() + " " + what + ": " + values_[&location] + " -> " + now);
    values_[&location] = now;
  }

  static std::string resources_text(const sandtable::WSTeamUnit& team) {
    return "E " + std::to_string(team.get_extra_resources().as_int()) + " A " +
           std::to_string(team.get_available_resources().as_int());
  }

  sandtable::Location* location_named(const engine::Variant& name) const {
    return session_.world().get_location_node(name.as_string());
  }

  void print_departure(sandtable::WSTeamUnitArmy& team) {
    sandtable::Location* village = location_named(team.other_info_dic.get("origin_place"));
    line(label(team) + " leaves " + team.other_info_dic.get("origin_place").as_string() + ": n " +
         std::to_string(team.team_data.size()) + " s " + std::to_string(team.get_extra_resources().as_int()) + " v " +
         std::to_string(team.get_available_resources().as_int()));
    // The village's values fall once the team is made.
    pending_departures_.push_back(village);
  }

  void watch(sandtable::WSTeamUnit& team) {
    // Captured by the status handler below, which ignores the team pointer the signal brings and
    // works on this one.
    sandtable::WSTeamUnit* watched = &team;
    team.team_met.connect(*this, [this](sandtable::WSTeamUnit* runner, sandtable::WSTeamUnit* other) {
      line("meeting " + label(*runner) + " with " + label(*other));
    });
    team.world_fight_struck.connect(*this, [this](sandtable::WSTeamUnit* striker, sandtable::WSTeamUnit* target,
                                                  int64_t damage, sandtable::WSTeamUnit::HurtReport hurt) {
      std::string killed;
      for (int64_t index : hurt.killed) killed += " " + std::to_string(index);
      line(label(*striker) + " strikes " + label(*target) + ": d " + std::to_string(damage) + " k " +
           std::to_string(hurt.blows) + " killed" + (killed.empty() ? std::string(" none") : killed));
    });
    team.team_removed.connect(*this, [this](sandtable::WSTeamUnit* gone) {
      // The id is kept, not the pointer, since the team itself is going away. The set only grows,
      // so each check covers the teams removed earlier as well as this one.
      removed_ids_.insert(gone->team_id);
      const std::string faults = sandtable::BattleRegistryCheck::get_faults(removed_ids_);
      line(label(*gone) + " removed; " + (faults.empty() ? "registry ok" : "registry inconsistent:" + faults));
    });
    sandtable::WSTeamAIBase* ai = team.get_ai_execute()->get_ai_instance();
    // A team without an AI instance still reports meetings, blows and its removal, which are
    // connected above; the signals below belong to the AI.
    if (!ai) return;
    ai->fled_from.connect(*this, [this](sandtable::WSTeamUnit* fleeing, std::vector<sandtable::WSTeamUnit*> feared) {
      std::string from;
      for (const sandtable::WSTeamUnit* other : feared) from += " " + label(*other);
      line(label(*fleeing) + " flees from" + from);
    });
    ai->chasing.connect(*this, [this](sandtable::WSTeamUnit* chaser, sandtable::WSTeamUnit* target) {
      line(label(*chaser) + " chases " + label(*target));
    });
    ai->ai_status_entered.connect(*this, [this, watched](sandtable::WSTeamUnit*, int64_t status) {
      // Robbers and trade teams number their statuses in separate enumerations, so the identity
      // has to be known before a status can be compared. For robbers only the patrol status is
      // printed.
      if (watched->army_identity == Identity::ROBBER) {
        if (status == Robber::PATROL) print_patrol_step(*watched);
      } else {
        print_trade_stage(*watched, status);
      }
    });
  }

  void print_patrol_step(const sandtable::WSTeamUnit& team) const {
    const std::vector<engine::Vector2> path = team.get_navigation_agent()->get_nav_path();
    // The last point of the path is where the step leads. With an empty path the team's own
    // position is printed.
    const engine::Vector2 end = path.empty() ? team.get_global_position() : path.back();
    char text[96];
    std::snprintf(text, sizeof(text), " patrol step to (%.1f, %.1f)", end.x, end.y);
    line(label(team) + text);
  }

  void print_trade_stage(sandtable::WSTeamUnit& team, int64_t status) {
    sandtable::Location* city = location_named(team.other_info_dic.get("target_place"));
    sandtable::Location* village = location_named(team.other_info_dic.get("origin_place"));
    // DELIVERY and SETTLEMENT also print the change in the location's values, of the city and of
    // the village in turn. BACK is just a line, and other statuses print nothing.
    switch (status) {
      case Trade::DELIVERY:
        line(label(team) + " delivers at " + city->get_name() + ", team now " + resources_text(team) + ", stays 5 s");
        print_location_change("delivery", *city);
        break;
      case Trade::BACK:
        line(label(team) + " returns to " + village->get_name());
        break;
      case Trade::SETTLEMENT:
        line(label(team) + " settles at " + village->get_name() + " with " + resources_text(team) + ", " +
             std::to_string(team.get_unit_count()) + " people");
        print_location_change("settlement", *village);
        break;
      default:
        break;
    }
  }

  // As the meeting dialog's leave: the met team goes on, the target is cleared, the tree runs.
  void answer_leave(sandtable::WSTeamUnitPlayer& player, sandtable::WSTeamUnit& met) {
    line("meeting dialog " + label(player) + " with " + label(met) + " answered: leave");
    met.contince_ai_task();
    player.special_walk_target_unselect();
    session_.world().run();
  }

 public:
  // Village values change after the army is made; shown once the step is over.
  void flush_departures() {
    // If two teams leave one village in the same step, it is queued twice. The first line then
    // shows the whole change, and the second has the same text on both sides of the arrow.
    for (sandtable::Location* village : pending_departures_) print_location_change("departure", *village);
    pending_departures_.clear();
  }

 private:
  Session& session_;
  // The economy text last printed or first read for each location, replaced by
  // print_location_change alone after the constructor.
  std::map<const sandtable::Location*, std::string> values_;
  std::set<std::string> removed_ids_;
  std::vector<sandtable::Location*> pending_departures_;
};

}  // namespace

// Also used by run_annex. It sets the position directly instead of ordering a walk, so no world
// time passes.
void move_player_out_of_reach(Session& session) {
  sandtable::WSTeamUnitPlayer* player = session.world().get_player();
  player->set_global_position(kOutOfReach);
  std::printf("%s moved to (%.0f, %.0f), out of every AI's reach\n", session.label_of(*player).c_str(), kOutOfReach.x,
              kOutOfReach.y);
}

void run_ai(Session& session, double seconds) {
  engine::set_debug_print_enabled(false);
  // The player is moved first, and the report connects before button_control_biology_stop and the
  // first step, so events are caught from that step on.
  move_player_out_of_reach(session);
  AiReport report(session);
  session.world().button_control_biology_stop(false);
  // Sixty steps make one second, so 2.5 seconds are 150 steps. Rounding keeps a product that falls
  // just below a whole number from losing a step. Zero or negative seconds run no step.
  const auto steps = static_cast<int64_t>(std::llround(seconds * 60.0));
  for (int64_t step = 0; step < steps; ++step) {
    session.step();
    report.flush_departures();
  }
}

}  // namespace worldsim
