/*
 * Sets two blocks of units against each other and runs the fight until a side has fallen or the
 * step limit is reached. Both blocks are built from the same list of kinds, and the log watches
 * each unit before the first step is taken. The result is the log's summary.
 */
#include <cstdio>

#include "game/battle/unit/battle_cosmetics.h"
#include "tools/battlesim/battlesim.h"
#include "tools/battlesim/combat_log.h"

namespace battlesim {

namespace {

std::vector<sandtable::BSTeamUnit*> add_block(Session& session, Side side, int count,
                                              const std::vector<std::string>& mix) {
  std::vector<sandtable::BSTeamUnit*> block;
  for (int i = 0; i < count; ++i) {
    // Kinds repeat in list order: with five kinds, unit 7 takes entry 2. The list must not be
    // empty, which run_skirmish sees to by falling back to the standard mix. The place comes from
    // i, so a unit that fails to load leaves its place open.
    const std::string& uid = mix[static_cast<size_t>(i) % mix.size()];
    if (sandtable::BSTeamUnit* unit = session.add_unit(uid, block_position(side, i), side)) block.push_back(unit);
  }
  return block;
}

}  // namespace

int run_skirmish(const SkirmishOptions& options) {
  sandtable::BattleCosmetics::set_enabled(options.cosmetic);
  Session session(options.seed);
  session.set_field(kSkirmishFieldSize, false, false);
  const std::vector<std::string> mix =
      options.mix.empty() ? std::vector<std::string>(kStandardMix.begin(), kStandardMix.end()) : options.mix;
  CombatLog log(session, options.quiet);
  const std::vector<sandtable::BSTeamUnit*> players = add_block(session, Side::PLAYER, options.per_side, mix);
  const std::vector<sandtable::BSTeamUnit*> enemies = add_block(session, Side::ENEMY, options.per_side, mix);
  if (players.empty() || enemies.empty()) return 1;
  for (sandtable::BSTeamUnit* unit : players) log.watch(*unit, Side::PLAYER);
  for (sandtable::BSTeamUnit* unit : enemies) log.watch(*unit, Side::ENEMY);
  session.step();
  // The enemy side charges as one.
  for (sandtable::BSTeamUnit* unit : enemies) unit->charge();
  // The step taken before the charge counts toward max_steps too. The summary is printed whichever
  // condition ends the loop.
  while (session.step_count() < options.max_steps && !log.side_fallen()) {
    session.step();
    log.poll();
  }
  log.print_summary();
  return 0;
}

}  // namespace battlesim
