#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/variant.h"

// The enemy hero of each campaign level: a copy of the prototype hero of the level's tier of
// ten levels, dressed with the equipment set of the level's place in its ten and the tier's
// items, registered under a uid that names the level. Levels count from 1.
namespace sandtable::HeroGenerateUtils {

inline constexpr int64_t LEVEL_COUNT = 10;
inline constexpr int64_t TIER_COUNT = 4;

// (level − 1) / LEVEL_COUNT, the last tier serving every higher level.
int64_t get_tier(int64_t level);

// The prototype hero uid of each tier.
const std::array<std::string_view, TIER_COUNT>& HERO_MAP();

// What a set equips: the kinds (uid prefixes) of weapon1, weapon2 and weapon3 in order (two
// kinds leave weapon3 empty), and whether the hero rides.
struct EquipmentType {
  std::vector<std::string_view> weapon_kinds;
  bool is_horse = false;
};
// The set of each place in the ten, by (level − 1) mod LEVEL_COUNT.
const std::array<EquipmentType, LEVEL_COUNT>& EQUIPMENT_TYPE_MAP();

// The item uid of each kind (weapon kinds, armour, helmet, shoes, horse) per tier.
struct EquipmentUids {
  std::string_view kind;
  std::array<std::string_view, TIER_COUNT> uid_by_tier;
};
const std::vector<EquipmentUids>& EQUIPMENT_UID_MAP();

// A list of one uid, the level's enemy hero, whose record is registered when this returns.
// A hero is made once a run and level; a second call returns the same uid and leaves the
// record alone. The prototype is its registered record, else its roster row, so heroes can
// be made after the hero dictionary was emptied. Empty, with an error print, below level 1.
engine::Array get_cm_hero_uid_list(int64_t level);

}  // namespace sandtable::HeroGenerateUtils
