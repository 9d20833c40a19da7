/*
 * Folds the skills of a team's living heroes into six group skills and derives sight, scouting
 * bands and the injury chance from them. Unit records are sorted into one list of levels per
 * skill, each list is folded to one value, and the values pass through a dictionary into the bean.
 * Both ways of making a bean end in the same derivation, so the derived fields match the skills on
 * return.
 */
#include "game/world/group_skill_bean.h"

#include <array>
#include <vector>

#include "game/unit/skill_constants.h"
#include "game/unit/unit_attribute_values_utils.h"
#include "game/unit/unit_config.h"
#include "game/unit/unit_utils.h"

namespace sandtable {

// Nothing calls this when a skill field is changed later, so whoever changes one must call it
// again. Daytime sight comes first because the night distance and both band lists build on it. An
// operation skill of 0 gives an injury chance of 0.
void GroupSkillBean::compute_skill_influence_value() {
  view_distance = static_cast<double>(SkillConstants::DEFAULT_INVESTIGATION_DISTANCE +
                                      SkillConstants::INVESTIGATION_DISTANCE_PLUS_ONCE * group_skill_investigation);
  view_distance_night = view_distance * UnitConfig::VIEW_DISTANCE_NIGHT_SCALE;
  investigation_level_distance_list = SkillUtils::get_investigation_scope_list(view_distance);
  investigation_level_distance_night_list = SkillUtils::get_investigation_scope_list(view_distance_night);
  die_to_injury_probability = static_cast<double>(group_skill_operation) * UnitConfig::OPERATION_SERIOUS_INJURY_PROBABILITY;
}

}  // namespace sandtable

namespace sandtable::GroupSkillBeanUtils {

namespace {

// Each group skill with the member of the hero's values it folds.
struct SkillField {
  // Must equal the key read in new_group_skill_bean_by_skill_value_json; a key that differs would
  // silently count as 0 there.
  const char* group_key;
  int64_t UnitAttributeValues::*hero_skill;
};

constexpr std::array<SkillField, 6> kSkillFields{{
    {"group_skill_operation", &UnitAttributeValues::skill_operation},
    {"group_skill_investigation", &UnitAttributeValues::skill_investigation},
    {"group_skill_motility", &UnitAttributeValues::skill_motility},
    {"group_skill_medical", &UnitAttributeValues::skill_medical},
    {"group_skill_trade", &UnitAttributeValues::skill_trade},
    {"group_skill_plunder", &UnitAttributeValues::skill_plunder},
}};

}  // namespace

GroupSkillBean new_group_skill_bean(const engine::Array& unit_jsons) {
  std::array<std::vector<int64_t>, kSkillFields.size()> levels;
  for (int64_t i = 0; i < unit_jsons.size(); ++i) {
    const engine::Dictionary record = unit_jsons[i].as_dictionary();
    // Ordinary units are dropped before their values are built. Of a living hero, a dead hero and
    // a plain unit, just the living hero adds a level, so each list ends up with one entry.
    if (!UnitUtils::is_hero(record)) continue;
    const UnitAttributeValuesUtils::ValuesPtr values = UnitAttributeValuesUtils::instance_by_json(record);
    if (!values || !UnitUtils::is_living(values->living_status)) continue;
    // Each counted hero adds one level to all six lists, a level of 0 included, so the lists stay
    // equally long.
    for (size_t f = 0; f < kSkillFields.size(); ++f) levels[f].push_back((*values).*kSkillFields[f].hero_skill);
  }
  engine::Dictionary skill_values;
  for (size_t f = 0; f < kSkillFields.size(); ++f) {
    // Runs for empty lists too: a team without a living hero still gets all six keys, with
    // whatever the fold gives for no levels.
    skill_values[kSkillFields[f].group_key] = SkillUtils::get_group_skill_value(levels[f]);
  }
  return new_group_skill_bean_by_skill_value_json(skill_values);
}

GroupSkillBean new_group_skill_bean_by_skill_value_json(const engine::Dictionary& skill_values) {
  GroupSkillBean bean;
  auto read = [&skill_values](const char* key) { return skill_values.get(key, 0).as_int(); };
  bean.group_skill_operation = read("group_skill_operation");
  bean.group_skill_investigation = read("group_skill_investigation");
  bean.group_skill_motility = read("group_skill_motility");
  bean.group_skill_medical = read("group_skill_medical");
  bean.group_skill_trade = read("group_skill_trade");
  bean.group_skill_plunder = read("group_skill_plunder");
  bean.compute_skill_influence_value();
  return bean;
}

}  // namespace sandtable::GroupSkillBeanUtils
