/*
 * Provides lookup tables that are each built on the first call and then shared by reference, so
 * callers can keep the reference for the run.
 */
#include "game/state/unit_constant.h"

namespace sandtable::UnitConstant {

const engine::Dictionary& SPECIAL_HORSE_ANIMATION_NAME_DIC() {
  // Maps a unit's animation name to the name used for the horse. The sprint stop maps to itself,
  // so a lookup succeeds there too and yields the same name.
  static const engine::Dictionary names{
      {ANIMATION_RIGHT_LANCE_SPRINT_BREAK_NAME, ANIMATION_RIGHT_LANCE_SPRINT_BREAK_HORSE_NAME},
      {ANIMATION_RIGHT_LANCE_SPRINT_FINISH_NAME, ANIMATION_RIGHT_LANCE_SPRINT_FINISH_HORSE_NAME},
      {ANIMATION_RIGHT_LANCE_SPRINT_NAME, ANIMATION_RIGHT_LANCE_SPRINT_HORSE_NAME},
      {ANIMATION_RIGHT_WALK_NAME, ANIMATION_RIGHT_WALK_HORSE_NAME},
      {ANIMATION_RIGHT_LANCE_SPRINT_STOP_NAME, ANIMATION_RIGHT_LANCE_SPRINT_STOP_NAME},
  };
  return names;
}

const engine::Dictionary& DIE_BLOOD_POSITION_DIC() {
  static const engine::Dictionary positions{
      {"die_0", engine::Vector2(12, -12)},
      {"die_1", engine::Vector2(-14, -12)},
  };
  return positions;
}

const engine::Array& FLOAT_PARAM_LIST() {
  static const engine::Array fields{"block_prob", "crit_atk_ratio", "crit_prob", "hit_ratio_max", "hit_ratio_min"};
  return fields;
}

}  // namespace sandtable::UnitConstant
