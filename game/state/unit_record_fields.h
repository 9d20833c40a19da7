#pragma once

#include <array>
#include <string_view>

// The skill and proficiency fields of a unit record, each list once, in the order of the record
// defaults. The save checks read the names here; the unit's values bind each name to the member
// of the same name (game/unit/unit_attribute_values.h), so names and members cannot drift apart.
#define SANDTABLE_SKILL_FIELDS(X)                                                                        \
  X(skill_medical) X(skill_operation) X(skill_investigation) X(skill_motility) X(skill_engineer)         \
  X(skill_trade) X(skill_manage) X(skill_bonus_infantry) X(skill_bonus_cavalry)                          \
  X(skill_bonus_infantry_remote) X(skill_bonus_infantry_melee) X(skill_bonus_cavalry_remote)            \
  X(skill_bonus_cavalry_melee) X(skill_horsemanship) X(skill_horse_archer) X(skill_plunder)

// The weapon kinds with a proficiency: the field is "practise_" followed by the kind.
#define SANDTABLE_PRACTISE_KINDS(X)                                                                      \
  X(oh_sword) X(oh_axe) X(th_axe) X(oh_lance) X(shield) X(th_bow) X(oh_pole) X(th_pole) X(th_sword)      \
  X(oh_firelock) X(th_crossbow) X(oh_throw)

namespace sandtable::UnitRecordFields {

#define SANDTABLE_SKILL_FIELD_NAME(field) std::string_view(#field),
inline constexpr std::array SKILL_FIELD_NAMES = {SANDTABLE_SKILL_FIELDS(SANDTABLE_SKILL_FIELD_NAME)};
#undef SANDTABLE_SKILL_FIELD_NAME

#define SANDTABLE_PRACTISE_FIELD_NAME(kind) std::string_view("practise_" #kind),
inline constexpr std::array PRACTISE_FIELD_NAMES = {SANDTABLE_PRACTISE_KINDS(SANDTABLE_PRACTISE_FIELD_NAME)};
#undef SANDTABLE_PRACTISE_FIELD_NAME

}  // namespace sandtable::UnitRecordFields
