#pragma once

#include <cstdint>

#include "engine/core/variant.h"
#include "game/unit/skill_utils.h"

namespace sandtable {

// A world team's six group skills, folded from its living heroes, and what they give.
struct GroupSkillBean {
  int64_t group_skill_investigation = 0;
  int64_t group_skill_motility = 0;
  int64_t group_skill_operation = 0;
  int64_t group_skill_medical = 0;
  int64_t group_skill_trade = 0;
  int64_t group_skill_plunder = 0;
  double view_distance = 0.0;
  double view_distance_night = 0.0;
  SkillUtils::InvestigationBands investigation_level_distance_list{};
  SkillUtils::InvestigationBands investigation_level_distance_night_list{};
  // Chance that a unit killed in battle survives seriously injured; unbounded above.
  double die_to_injury_probability = 0.0;

  // Sight, scouting bands and the die-to-injury chance from the six skills.
  void compute_skill_influence_value();
};

}  // namespace sandtable

namespace sandtable::GroupSkillBeanUtils {

GroupSkillBean new_group_skill_bean(const engine::Array& unit_jsons);
// The six group_skill_* keys; a missing one counts 0.
GroupSkillBean new_group_skill_bean_by_skill_value_json(const engine::Dictionary& skill_values);

}  // namespace sandtable::GroupSkillBeanUtils
