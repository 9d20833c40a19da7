/*
 * Builds one session from the parsed options, then either hands it to a single special mode or
 * runs the default simulation. The default run wounds units if asked, gives the order, prints a
 * first table and then alternates a world step with a report check. Bad options or a refused
 * destination exit with 2.
 */
#include <cmath>

#include "game/world/world_scene.h"
#include "game/world/ws_team_unit_player.h"
#include "tools/worldsim/worldsim.h"

// Runs a seeded sandbox world headless and prints what happens on it.
int main(int argc, char** argv) {
  worldsim::Options options;
  if (!worldsim::parse_options(argc, argv, options)) return 2;
  worldsim::Session session(options.seed);
  if (options.economy_passes) {
    worldsim::run_economy(session, *options.economy_passes);
    return 0;
  }
  if (options.ai_seconds) {
    worldsim::run_ai(session, *options.ai_seconds);
    return 0;
  }
  if (options.annex) {
    worldsim::run_annex(session);
    return 0;
  }
  if (options.wound_percent) worldsim::apply_wound(session, *options.wound_percent);
  // Connected before the order is given, so events raised by the order itself are printed too.
  worldsim::Report report(session);
  if (options.walk) {
    worldsim::order_walk(session, *options.walk);
  } else if (options.go_to) {
    if (!worldsim::order_go_to(session, *options.go_to)) return 2;
  } else {
    session.world().button_control_biology_stop(false);
  }
  if (options.walk || options.go_to) report.print_path(*session.world().get_player());
  report.print_table();
  const auto steps = static_cast<int64_t>(std::llround(options.seconds * 60.0));
  // An interval of 5 seconds gives every 300th step; the floor of 1 keeps the modulo below from
  // dividing by zero when a tiny interval rounds to 0.
  const auto table_steps = std::max<int64_t>(1, std::llround(options.every * 60.0));
  for (int64_t step = 1; step <= steps; ++step) {
    session.step();
    report.every_step();
    if (step % table_steps == 0) report.print_table();
  }
  return 0;
}
