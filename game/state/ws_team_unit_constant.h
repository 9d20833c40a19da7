#pragma once

#include <cstdint>

#include "engine/core/variant.h"

// World-team vocabulary. Army records and saves store army_power and army_identity as these
// integers, so the member order is part of the file format.
namespace sandtable::WSTeamUnitConstant {

namespace ACTION_STATUS_ENUM {
enum Value { WALK, REST, ENTER_LOCATION, BATTLE, DIE };
}
namespace DIRECTION_ENUM {
enum Value { LEFT, RIGHT };
}
namespace MOVE_TARGET_TYPE_ENUM {
enum Value { COMMON, LOCATION, ARMY };
}
namespace ARMY_POWER_ENUM {
enum Value { COUNTRY, WILD };
}
// VAGRANT is the player's.
namespace ARMY_IDENTITY_ENUM {
enum Value { ROBBER, VILLAGER, VAGRANT };
}
namespace ARMY_RELATION_ENUM {
enum Value { HOSTILITY, FRIENDLY, NEUTRALITY };
}

inline constexpr const char* UUID_PREFIX = "team_";
inline constexpr int64_t DEFALUT_CAVALRY_SPEED = 60;
inline constexpr int64_t DEFALUT_INFANTRY_SPEED = 30;

// Identity to its relation row; robbers are hostile to everybody else.
inline const engine::Dictionary& ARMY_RELATION_DIC() {
  static const engine::Dictionary relations{
      {static_cast<int64_t>(ARMY_IDENTITY_ENUM::ROBBER), engine::Dictionary{{"hostility_is_all", true}}}};
  return relations;
}

}  // namespace sandtable::WSTeamUnitConstant
