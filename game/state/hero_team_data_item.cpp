/*
 * Builds the small dictionary that stands for a hero in a unit list, with unit_type fixed to HERO.
 */
#include "game/state/hero_team_data_item.h"

#include "game/state/unit_constant.h"

namespace sandtable::WSTeamUnitUtils {

engine::Dictionary get_hero_team_data_item_json(const engine::String& hero_uid, bool is_leader) {
  return engine::Dictionary{
      {"hero_uid", hero_uid}, {"unit_type", UnitConstant::UNIT_TYPE_ENUM::HERO}, {"is_leader", is_leader}};
}

}  // namespace sandtable::WSTeamUnitUtils
