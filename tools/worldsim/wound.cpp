/*
 * Lowers the hit points of all teams' units in the global game state, the player's team first and
 * then each army. One soldier counter runs through all of them, so the choice of injured soldiers
 * depends on this order.
 */
#include "game/state/common_utils.h"
#include "game/state/global_army_data.h"
#include "game/state/global_player_data.h"
#include "game/state/unit_constant.h"
#include "game/unit/hero_utils.h"
#include "game/unit/unit_attribute_values_utils.h"
#include "game/unit/unit_utils.h"
#include "tools/worldsim/worldsim.h"

namespace worldsim {

namespace {

using sandtable::UnitConstant::INJURY_VALUE_INIT;

// Every unit to `percent` of its hit points; every third soldier seriously injured.
void wound_team(const engine::Array& team_data, double percent, int64_t& soldier_number) {
  for (const engine::Variant& unit : team_data) {
    const engine::Dictionary unit_json = unit.as_dictionary();
    const std::optional<int64_t> hp_max = sandtable::UnitAttributeValuesUtils::get_hp_max_by_json(unit_json);
    // A unit without a known maximum is left as it is and does not advance the soldier counter.
    if (!hp_max) continue;
    const bool hero = sandtable::UnitUtils::is_hero(unit_json);
    // A hero's values go to the record found by its uid, not to the team entry.
    engine::Dictionary record =
        hero ? sandtable::HeroUtils::get_hero_json(unit_json.get("hero_uid").as_string()).value_or(engine::Dictionary())
             : unit_json;
    // The cast drops the fraction: 50 percent of 55 gives 27.
    record["hp"] = static_cast<int64_t>(static_cast<double>(*hp_max) * percent / 100.0);
    // Heroes stop at the first test and are not counted. With two soldiers in the player's team,
    // the first soldier of the next one is the third and gets the injury.
    if (!hero && ++soldier_number % 3 == 0) {
      record["living_status"] = sandtable::UnitConstant::LIVING_STATUS_ENUM::SERIOUS_INJURY;
      record["injury_value"] = sandtable::CommonUtils::random_num(INJURY_VALUE_INIT[0], INJURY_VALUE_INIT[1]);
    }
  }
}

}  // namespace

void apply_wound(Session& /*session*/, double percent) {
  int64_t soldier_number = 0;
  wound_team(sandtable::GlobalPlayerData::instance().team_data, percent, soldier_number);
  for (const engine::DictionaryEntry& entry : sandtable::GlobalArmyData::instance().army_data) {
    wound_team(entry.value.as_dictionary().get("team_data").as_array(), percent, soldier_number);
  }
}

}  // namespace worldsim
