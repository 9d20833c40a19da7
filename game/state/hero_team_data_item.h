#pragma once

#include "engine/core/variant.h"

// The one rule on world teams that the player state and the seeds of a new game need; the
// rest of WSTeamUnitUtils is in game/world/ws_team_unit_utils.h.
namespace sandtable::WSTeamUnitUtils {

// A hero's entry in a team's unit list; the hero's own values stay in the hero registry.
engine::Dictionary get_hero_team_data_item_json(const engine::String& hero_uid, bool is_leader = false);

}  // namespace sandtable::WSTeamUnitUtils
