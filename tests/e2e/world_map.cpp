/*
 * Answers questions about the teams in a single state.json reading, without touching the game. A
 * state with no teams entry counts as having no teams, and a search that finds nothing gives null,
 * so callers test for null before taking a point. The nearest and smallest searches share one loop
 * and differ only in their ranking.
 */
#include "world_map.h"

#include <algorithm>
#include <cmath>

namespace e2e::WorldMap {

Point point_of(const Json& team) { return {team["point"][0].get<double>(), team["point"][1].get<double>()}; }

double distance(const Point& a, const Point& b) { return std::hypot(a.first - b.first, a.second - b.second); }

Json player_team(const Json& state) {
  for (const Json& team : state.value("teams", Json::array())) {
    if (team["is_player"]) return team;
  }
  return nullptr;
}

namespace {

// The other team that `better` ranks first.
template <typename Better>
Json best_other_team(const Json& state, Better&& better) {
  Json best;
  for (const Json& team : state.value("teams", Json::array())) {
    // The first other team is taken unranked; after that a tie keeps the earlier one as long as
    // `better` is strict.
    if (!team["is_player"] && (best.is_null() || better(team, best))) best = team;
  }
  return best;
}

}  // namespace

Json nearest_other_team(const Json& state) {
  const Json player = player_team(state);
  if (player.is_null()) return nullptr;
  const Point at = point_of(player);
  return best_other_team(state, [&](const Json& a, const Json& b) {
    return distance(point_of(a), at) < distance(point_of(b), at);
  });
}

Json smallest_robber_team(const Json& state) {
  const Json best = best_other_team(state, [](const Json& a, const Json& b) {
    // Robbers rank before all others, then fewer units win: a robber team of 9 beats a plain team
    // of 3 but loses to a robber team of 4.
    return a["is_robber"] != b["is_robber"] ? a["is_robber"].get<bool>() : a["unit_count"] < b["unit_count"];
  });
  // A best team that is no robber means there are no robbers at all.
  return !best.is_null() && best["is_robber"] ? best : Json();
}

Json team_by_id(const Json& state, const std::string& team_id) {
  for (const Json& team : state.value("teams", Json::array())) {
    if (team["team_id"] == team_id) return team;
  }
  return nullptr;
}

Point walk_away_point(const Json& state, double length) {
  const Point player = point_of(player_team(state));
  const Point nearest = point_of(nearest_other_team(state));
  const double dx = player.first - nearest.first, dy = player.second - nearest.second;
  // At least 1, so two teams on the same point do not divide by zero. With the player at (330,
  // 240), the other at (300, 200) and length 120, the result is (402, 336).
  const double norm = std::max(1.0, std::hypot(dx, dy));
  return {player.first + dx / norm * length, player.second + dy / norm * length};
}

}  // namespace e2e::WorldMap
