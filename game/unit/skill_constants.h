#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/variant.h"

// The learnable skills, the talent grades, the scouting levels and the skill shares of a
// world team's speed.
namespace sandtable::SkillConstants {

// Skill key to {`key`, `zh_name`, `icon_path`, `remark`}, in the order the skill-learning menu
// lists them. The two horse skills are not learnable and have no row.
const engine::Dictionary& SKILL_INFO_DIC();

namespace SKILL_TALENT_ENUM {
enum Value { VERY_LOW, LOW, COMMON, HIGH, VERY_HIGH };
}

// Grade to {`zh_name`, `value` (its lowest talent), `color`}, lowest grade first.
const engine::Dictionary& SKILL_LEARN_TALENT_INFO_DIC();

// How much a team's scouting reveals of another team, rising.
namespace INVESTIGATION_LEVEL_ENUM {
enum Value { NONE, SKETCHY_COUNT, DETAIL_COUNT, AFFILIATION, ACCURACY };
}

// Steps of the rough counts shown at the lower scouting levels.
inline constexpr int64_t SKETCHY_COUNT_PRE = 50;
inline constexpr int64_t DETAIL_COUNT_PRE = 10;
// View distance of a team without scouting, and what each level of it adds.
inline constexpr int64_t DEFAULT_INVESTIGATION_DISTANCE = 180;
inline constexpr int64_t INVESTIGATION_DISTANCE_PLUS_ONCE = 30;
// The scouting bands as shares of the view distance; the last also sets a world AI team's
// search distance.
inline constexpr std::array<double, 3> INVESTIGATION_DISTANCE_LEVEL_RATIO = {0.5, 0.75, 0.75};
// World-map speed gained per level of group motility, and lost per unit of the team.
inline constexpr double SKILL_MOTILITY_SPEED_RATIO = 0.05;
inline constexpr double UNIT_COUNT_SPEED_RATIO = 0.0015;
// What a hero that has chosen nothing learns.
inline constexpr std::string_view DEFAULT_LEARN_SKILL = "skill_medical";

}  // namespace sandtable::SkillConstants
