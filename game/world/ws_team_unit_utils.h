#pragma once

#include <cstdint>

#include "engine/core/random.h"
#include "engine/core/variant.h"
#include "game/state/hero_team_data_item.h"
#include "game/state/ws_team_unit_constant.h"

// Rules on world teams that need no team node; the hero entry of a team is in
// game/state/hero_team_data_item.h.
namespace sandtable {
class WSTeamUnit;
}

namespace sandtable::WSTeamUnitUtils {

// The identity's relation row, or an empty row.
engine::Dictionary get_relation_json(int64_t army_identity);
// Between two identities: NEUTRALITY for the same one, HOSTILITY when either row is hostile
// to all; FRIENDLY is never given.
WSTeamUnitConstant::ARMY_RELATION_ENUM::Value get_relation_enum(int64_t first_identity, int64_t second_identity);
// The same between two teams, by their army identities.
WSTeamUnitConstant::ARMY_RELATION_ENUM::Value get_relation_enum(const WSTeamUnit& first, const WSTeamUnit& second);
// Whether an army record (from a save file, say) can make a team: the required keys with
// their types, a non-empty team and a leader whose values resolve. Prints what is wrong.
bool check_army_json(const engine::Dictionary& army_json);
// World-map damage in hit points.
int64_t get_hp_damage(int64_t damage);
// The number of blows a team of that many living units takes, 1 to the count.
int64_t get_hurt_unit_count(int64_t living_count, engine::Random& stream = engine::global_random());

}  // namespace sandtable::WSTeamUnitUtils
