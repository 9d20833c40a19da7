/*
 * Builds the parts from which soldier catalogues assemble their rows: equipment slots, skill
 * fields, proficiencies and, for the rank and file, the whole row. rank_and_file_row takes skills
 * and proficiencies as arguments, so a catalogue can pass the result of rank_and_file_practise or
 * a table of its own. The helpers keep no state and return new dictionaries, and the order in
 * which they insert fields is the order of the finished row.
 */
#include "game/unit/soldier_row.h"

#include <algorithm>

#include "game/equipment/weapon_utils.h"
#include "game/state/common_utils.h"

namespace sandtable::soldier_row {

using engine::Dictionary;

// A slot is a nested record, not a bare string, so code such as the enemy skin copy can swap the
// uid inside it.
Dictionary slot(std::string_view uid) { return Dictionary{{"uid", uid}}; }

Dictionary weapon_slots(const WeaponUids& weapons) {
  return Dictionary{{"weapon1", slot(weapons[0])}, {"weapon2", slot(weapons[1])}, {"weapon3", slot(weapons[2])}};
}

bool is_ranged_weapon(std::string_view uid) {
  return WeaponUtils::get_attack_big_type(uid) == UnitConstant::ATTACK_BIG_TYPE_ENUM::REMOTE;
}

// Walks the fixed list and not the argument, so every row has the same fields in the same order. A
// key in `levels` that is not in the list is dropped.
Dictionary catalogue_skills(const Dictionary& levels) {
  constexpr std::string_view kSkills[] = {
      "skill_medical",
      "skill_operation",
      "skill_investigation",
      "skill_motility",
      "skill_engineer",
      "skill_trade",
      "skill_manage",
      "skill_bonus_infantry",
      "skill_bonus_cavalry",
      "skill_bonus_infantry_remote",
      "skill_bonus_infantry_melee",
      "skill_bonus_cavalry_remote",
      "skill_bonus_cavalry_melee",
      "skill_horsemanship",
      "skill_horse_archer",
  };
  Dictionary skills;
  for (std::string_view skill : kSkills) skills[skill] = levels.get(skill, 0);
  return skills;
}

// At star 3 a carried one-handed sword gives 60, an axe not carried 30, a bow not carried 10 and a
// lance not carried 0. Carrying replaces the basic value and does not add to it: a star 1 archer
// has bow 20, not 30.
Dictionary rank_and_file_practise(int64_t star, const WeaponUids& weapons) {
  struct Kind {
    std::string_view kind;
    int64_t per_star;
    int64_t fixed;
  };
  // The key order of the catalogue's full rows.
  constexpr Kind kKinds[] = {
      {"oh_sword", 10, 0}, {"oh_axe", 10, 0},  {"oh_lance", 0, 0},    {"shield", 0, 0},      {"th_bow", 0, 10},
      {"oh_pole", 0, 0},   {"th_sword", 0, 0}, {"oh_firelock", 0, 0}, {"th_crossbow", 0, 0}, {"oh_throw", 0, 10},
  };
  const auto carries = [&weapons](std::string_view kind) {
    return std::any_of(weapons.begin(), weapons.end(),
                       [kind](std::string_view uid) { return WeaponUtils::get_name_prefix(uid) == kind; });
  };
  Dictionary practise;
  for (const Kind& kind : kKinds) {
    const int64_t value = carries(kind.kind) ? 20 * star : kind.per_star * star + kind.fixed;
    practise[engine::String("practise_").append(kind.kind)] = value;
  }
  return practise;
}

// Star 1 gives intellect 5 and charm 0; star 3 gives 15 and 10. The remark, the upgrade list and
// the horse become fields only when the kind has them, so readers must allow for their absence.
Dictionary rank_and_file_row(const RankAndFileKind& kind, const Dictionary& skill_levels, const Dictionary& practise) {
  Dictionary row{{"uid", kind.uid}, {"hero_name", kind.name}};
  if (!kind.remark.empty()) row["hero_name_remark"] = kind.remark;
  CommonUtils::json_merge(row, Dictionary{
                                   {"hp_max", -1},
                                   {"star", kind.star},
                                   {"money_spend", -1},
                                   {"base_strength", kind.strength},
                                   {"base_agile", kind.agile},
                                   {"base_physical", kind.physical},
                                   {"base_intellect", 5 * kind.star},
                                   {"base_charm", 5 * (kind.star - 1)},
                               });
  CommonUtils::json_merge(row, catalogue_skills(skill_levels));
  CommonUtils::json_merge(row, practise);
  // A kind without upgrades has no such field; SoldierUnits::get_upgrade_list turns that into an
  // empty array.
  if (!kind.upgrade_list.is_empty()) row["upgrade_list"] = kind.upgrade_list;
  CommonUtils::json_merge(row, Dictionary{
                                   {"armour", slot(kind.armour)},
                                   {"helmet", slot(kind.helmet)},
                                   {"shoes", slot(kind.shoes)},
                               });
  if (kind.horse) row["horse"] = slot(*kind.horse);
  CommonUtils::json_merge(row, weapon_slots(kind.weapons));
  return row;
}

}  // namespace sandtable::soldier_row
