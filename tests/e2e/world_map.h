#pragma once

#include <utility>

#include "game_session.h"

namespace e2e {

// Readings of the world's teams in state.json; points are window pixels.
namespace WorldMap {

using Point = std::pair<double, double>;

Point point_of(const Json& team);
double distance(const Point& a, const Point& b);
// The player's team; null when the world shows none.
Json player_team(const Json& state);
// The other team nearest the player's; null when there is none.
Json nearest_other_team(const Json& state);
// The robber team with the fewest units; null when there is none.
Json smallest_robber_team(const Json& state);
// The team of that id; null once it is gone.
Json team_by_id(const Json& state, const std::string& team_id);
// A point `length` px from the player's team, away from the nearest other team.
Point walk_away_point(const Json& state, double length);

}  // namespace WorldMap

}  // namespace e2e
