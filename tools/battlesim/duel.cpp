/*
 * Sets two units against each other on an empty field and logs the fight until shortly after a
 * death or until the step limit. The log watches both units before the first step, and each later
 * step is followed by a poll.
 */
#include <cstdio>

#include "game/battle/unit/battle_cosmetics.h"
#include "tools/battlesim/battlesim.h"
#include "tools/battlesim/combat_log.h"

namespace battlesim {

namespace {
constexpr engine::Vector2 kFieldSize{1600, 600};
constexpr int kMaxSteps = 60 * 120;
// Steps to go on after a death: the dying animation and whatever the survivor does next.
constexpr int kStepsAfterDeath = 120;
}  // namespace

int run_duel(const DuelOptions& options) {
  sandtable::BattleCosmetics::set_enabled(options.cosmetic);
  Session session(options.seed);
  session.set_field(kFieldSize, options.rain, options.night);
  // Centres the pair: a distance of 300 on the 1600 wide field gives x 650 and 950.
  const double left = (kFieldSize.x - options.distance) / 2;
  sandtable::BSTeamUnit* first = session.add_unit(options.first, {left, kFieldSize.y / 2}, Side::PLAYER);
  sandtable::BSTeamUnit* second =
      session.add_unit(options.second, {left + options.distance, kFieldSize.y / 2}, Side::ENEMY);
  if (!first || !second) return 1;
  CombatLog log(session, false);
  log.watch(*first, Side::PLAYER);
  log.watch(*second, Side::ENEMY);
  session.step();
  first->charge();
  second->charge();
  // -1 while both live, then the steps left; 0 ends the loop.
  int after_death = -1;
  while (session.step_count() < kMaxSteps && after_death != 0) {
    session.step();
    log.poll();
    // Counted down before it is set, so 120 full steps follow the death.
    if (after_death > 0) --after_death;
    if (after_death < 0 && log.side_fallen()) after_death = kStepsAfterDeath;
  }
  log.print_summary();
  return 0;
}

}  // namespace battlesim
