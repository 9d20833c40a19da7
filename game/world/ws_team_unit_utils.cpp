/*
 * Holds rules about teams as plain functions: how two army identities stand to each other, whether
 * an army record can become a team, and how world-map damage turns into blows. The relation comes
 * from a table looked up by identity, and the battle code takes its damage and blow count from
 * here.
 */
#include "game/world/ws_team_unit_utils.h"

#include "engine/core/log.h"
#include "game/state/common_utils.h"
#include "game/unit/unit_attribute_values_utils.h"
#include "game/unit/unit_utils.h"
#include "game/world/ws_team_unit.h"

namespace sandtable::WSTeamUnitUtils {

engine::Dictionary get_relation_json(int64_t army_identity) {
  const engine::Variant row = WSTeamUnitConstant::ARMY_RELATION_DIC().get(army_identity);
  // An identity without a row gets an empty one, which the hostility check reads as not hostile.
  return row.is_dictionary() ? row.as_dictionary() : engine::Dictionary();
}

namespace {

bool is_hostile_to_all(int64_t army_identity) {
  return get_relation_json(army_identity).get("hostility_is_all", false).as_bool();
}

}  // namespace

WSTeamUnitConstant::ARMY_RELATION_ENUM::Value get_relation_enum(int64_t first_identity, int64_t second_identity) {
  using Relation = WSTeamUnitConstant::ARMY_RELATION_ENUM::Value;
  // Tested before the table, so two teams of the same identity stay neutral even if that identity
  // is hostile to all.
  if (first_identity == second_identity) return Relation::NEUTRALITY;
  if (is_hostile_to_all(first_identity) || is_hostile_to_all(second_identity)) return Relation::HOSTILITY;
  return Relation::NEUTRALITY;
}

namespace {

// The required keys and the test each value must pass.
struct RequiredKey {
  const char* key;
  // A pointer to one of Variant's type tests, so a single loop can check every key.
  bool (engine::Variant::*is_of_type)() const;
};

constexpr RequiredKey kRequiredKeys[] = {
    {"team_id", &engine::Variant::is_string},  {"position_x", &engine::Variant::is_number},
    {"position_y", &engine::Variant::is_number}, {"army_power", &engine::Variant::is_int},
    {"army_identity", &engine::Variant::is_int}, {"team_data", &engine::Variant::is_array},
};

}  // namespace

bool check_army_json(const engine::Dictionary& army_json) {
  // Stops at the first bad key. It must run before the steps below, which read team_data as an
  // array and team_id as a string.
  for (const RequiredKey& required : kRequiredKeys) {
    if (!(army_json.get(required.key).*required.is_of_type)()) {
      engine::print_error("部队数据缺少或错误的字段: ", required.key);
      return false;
    }
  }
  const engine::Array team_data = army_json.get("team_data").as_array();
  // The leader is looked up next, which needs at least one unit.
  if (team_data.is_empty()) {
    engine::print_error("部队没有单位: ", army_json.get("team_id").as_string());
    return false;
  }
  // A copy: resolving fills defaults into the record it is given.
  if (!UnitAttributeValuesUtils::instance_by_json(UnitUtils::get_leader_json(team_data).duplicate(true))) {
    engine::print_error("部队的首领无法解析: ", army_json.get("team_id").as_string());
    return false;
  }
  return true;
}

WSTeamUnitConstant::ARMY_RELATION_ENUM::Value get_relation_enum(const WSTeamUnit& first, const WSTeamUnit& second) {
  return get_relation_enum(first.army_identity, second.army_identity);
}

// One to one: a strike of 80 takes 80 hit points, to be split among the blows.
int64_t get_hp_damage(int64_t damage) { return damage; }

int64_t get_hurt_unit_count(int64_t living_count, engine::Random& stream) {
  // Needs at least one living unit. The caller divides damage by the result, so it must not be 0;
  // get_hurt_by_team_damage returns early for an empty list.
  return CommonUtils::random_num(1, living_count, stream);
}

}  // namespace sandtable::WSTeamUnitUtils
