/*
 * Reduces a team's unit records to one summary in a single pass. Each record becomes values
 * through UnitSummaryValues; a unit with values counts toward the total, and only a living one
 * goes on to the tallies and the capability sum. The leader's name is picked up on the way and
 * used last, for the team name.
 */
#include "game/world/team_info_bean.h"

#include "game/state/ws_team_unit_constant.h"
#include "game/unit/unit_attribute_values_utils.h"
#include "game/unit/unit_utils.h"
#include "game/world/unit_summary_values.h"

namespace sandtable::TeamInfoBeanUtils {

namespace {

// A Dictionary copy shares its contents, so writes to counts and entry reach the bean. The new
// entry is stored as it comes and must therefore carry a count of 1.
void count_in(engine::Dictionary counts, const engine::Variant& key, const engine::Dictionary& new_entry) {
  if (counts.has(key)) {
    engine::Dictionary entry = counts.get(key).as_dictionary();
    entry["count"] = entry.get("count").as_int() + 1;
  } else {
    counts[key] = new_entry;
  }
}

}  // namespace

TeamInfoBean get_team_info_bean(const engine::Array& unit_jsons, const engine::Dictionary& other_info) {
  TeamInfoBean bean;
  engine::String leader_name;
  for (int64_t i = 0; i < unit_jsons.size(); ++i) {
    const UnitAttributeValuesUtils::ValuesPtr values = UnitSummaryValues::get_values(unit_jsons[i].as_dictionary());
    if (!values) continue;
    ++bean.unit_count;
    // Read before the living check, so a dead leader still names the team. If several are marked,
    // the last one wins.
    if (values->is_leader) leader_name = values->hero_name;
    if (!UnitUtils::is_living(values->living_status)) continue;
    ++bean.unit_living_count;
    const engine::Variant uid = UnitUtils::is_hero(*values) ? values->hero_uid : engine::Variant(values->soldier_uid);
    count_in(bean.soldier_id_count_dic, uid,
             engine::Dictionary{
                 {"name", values->hero_name}, {"count", 1}, {"unit_detail_type", values->unit_detail_type}});
    count_in(bean.soldier_type_count_dic, static_cast<int64_t>(values->fight_type),
             engine::Dictionary{{"name", UnitUtils::get_fight_type_name(values->fight_type)}, {"count", 1}});
    bean.combat_capability += values->combat_capability;
  }
  bean.team_name = get_team_name(other_info, leader_name);
  return bean;
}

engine::String get_team_name(const engine::Dictionary& other_info, const engine::String& leader_name) {
  namespace Identity = WSTeamUnitConstant::ARMY_IDENTITY_ENUM;
  // A missing identity reads as -1 and ends in the default name.
  switch (other_info.get("army_identity", -1).as_int()) {
    case Identity::ROBBER:
      return "强盗";
    case Identity::VILLAGER:
      return "村民";
    case Identity::VAGRANT:
      return leader_name;
    default:
      return "未知部队";
  }
}

}  // namespace sandtable::TeamInfoBeanUtils
