#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/variant.h"

// Helpers shared by the soldier catalogues.
namespace sandtable::soldier_row {

using WeaponUids = std::array<std::string_view, 3>;

// An equipment slot holding only its uid; "" is an empty slot.
engine::Dictionary slot(std::string_view uid);
// The three weapon slots, `weapon1` first.
engine::Dictionary weapon_slots(const WeaponUids& weapons);
bool is_ranged_weapon(std::string_view uid);

// The fifteen skill fields of a catalogue row in their order, each at the level given, else 0.
engine::Dictionary catalogue_skills(const engine::Dictionary& levels);

// Proficiencies of the robber and kingdom kinds: each weapon or shield the kind carries
// 20 per star, the other one-handed sword or axe 10 per star, bow and throwing weapon 10,
// the rest 0.
engine::Dictionary rank_and_file_practise(int64_t star, const WeaponUids& weapons);

// A robber or kingdom kind as its catalogue table gives it.
struct RankAndFileKind {
  std::string_view uid;
  std::string_view name;
  int64_t star;
  int64_t strength;
  int64_t agile;
  int64_t physical;
  std::string_view armour;
  std::string_view helmet;
  std::string_view shoes;
  // Nothing: the row has no horse slot.
  std::optional<std::string_view> horse;
  WeaponUids weapons;
  engine::Array upgrade_list;
  std::string_view remark = {};
};

// Its row: intellect 5 per star and charm 5 per star above the first, the skills at the
// levels given (else 0), and the proficiencies given.
engine::Dictionary rank_and_file_row(const RankAndFileKind& kind, const engine::Dictionary& skill_levels,
                                     const engine::Dictionary& practise);

}  // namespace sandtable::soldier_row
