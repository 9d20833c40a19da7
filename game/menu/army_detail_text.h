#pragma once

#include <cstdint>

#include "engine/core/variant.h"
#include "game/unit/skill_constants.h"
#include "game/world/team_info_bean.h"

// What the scouted team's box says at a scouting level: the less is known, the rougher the
// counts.
namespace sandtable::ArmyDetailText {

struct Shown {
  engine::String team_name;
  engine::String unit_count;
  engine::String speed;
  engine::String content;
};

// The count as the range of its block: 37 in blocks of 10 is "30~40", 5 is "1~10".
engine::String count_range(int64_t count, int64_t block);

Shown fill(const TeamInfoBean& team, int64_t speed, SkillConstants::INVESTIGATION_LEVEL_ENUM::Value level);

}  // namespace sandtable::ArmyDetailText
