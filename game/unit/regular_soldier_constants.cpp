#include "game/unit/regular_soldier_constants.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include "game/state/common_utils.h"
#include "game/unit/soldier_row.h"

namespace sandtable::RegularSoldierConstants {

using engine::Array;
using engine::Dictionary;
using soldier_row::slot;
using soldier_row::WeaponUids;

namespace {

// Values of our own choosing (the rest is the catalogue's table, regular_soldier_0001 in full):
// - Intellect and charm: 5 and 0 at star 1, 10 and 5 at star 2, 15 and 10 at star 3.
// - Every skill 0 but trade 1, as regular_soldier_0001.
// - Proficiencies by soldier_row::rank_and_file_practise, regular_soldier_0001's own aside.
// - Soldier rows have no horse slot, apart from the cavalry; the villagers have an empty one.

struct Trooper {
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
  Array upgrade_list;
  std::string_view remark;
};

Dictionary militia_practise() {
  return Dictionary{
      {"practise_oh_sword", 20},   {"practise_oh_axe", 10},   {"practise_oh_lance", 0}, {"practise_shield", 0},
      {"practise_th_bow", 10},     {"practise_oh_pole", 0},   {"practise_th_sword", 0}, {"practise_oh_firelock", 0},
      {"practise_th_crossbow", 0}, {"practise_oh_throw", 10},
  };
}

Dictionary trooper_row(const Trooper& trooper) {
  Dictionary row{{"uid", trooper.uid}, {"hero_name", trooper.name}};
  if (!trooper.remark.empty()) row["hero_name_remark"] = trooper.remark;
  CommonUtils::json_merge(row, Dictionary{
                                   {"hp_max", -1},
                                   {"star", trooper.star},
                                   {"money_spend", -1},
                                   {"base_strength", trooper.strength},
                                   {"base_agile", trooper.agile},
                                   {"base_physical", trooper.physical},
                                   {"base_intellect", 5 * trooper.star},
                                   {"base_charm", 5 * (trooper.star - 1)},
                               });
  CommonUtils::json_merge(row, soldier_row::catalogue_skills(Dictionary{{"skill_trade", 1}}));
  CommonUtils::json_merge(row, trooper.uid == "regular_soldier_0001"
                                   ? militia_practise()
                                   : soldier_row::rank_and_file_practise(trooper.star, trooper.weapons));
  if (!trooper.upgrade_list.is_empty()) row["upgrade_list"] = trooper.upgrade_list;
  CommonUtils::json_merge(row, Dictionary{
                                   {"armour", slot(trooper.armour)},
                                   {"helmet", slot(trooper.helmet)},
                                   {"shoes", slot(trooper.shoes)},
                               });
  if (trooper.horse) row["horse"] = slot(*trooper.horse);
  CommonUtils::json_merge(row, soldier_row::weapon_slots(trooper.weapons));
  return row;
}

}  // namespace

const Array& SOLDIER_LIST() {
  static const Array rows = [] {
    const Trooper troopers[] = {
        {"regular_soldier_0001",
         "罗奥民兵",
         1,
         20,
         20,
         20,
         "armour_0008",
         "",
         "shoes_0007",
         std::nullopt,
         {"oh_axe_0002", "", ""},
         Array{"regular_soldier_0002", "regular_soldier_0006"},
         ""},
        {"regular_soldier_0002",
         "罗奥新手弓箭手",
         2,
         40,
         20,
         25,
         "armour_0008",
         "helmet_0006",
         "shoes_0007",
         std::nullopt,
         {"oh_axe_0002", "th_bow_0002", ""},
         Array{},
         ""},
        {"regular_soldier_0003",
         "罗奥轻骑兵",
         3,
         40,
         20,
         40,
         "armour_0008",
         "helmet_0007",
         "shoes_0007",
         "horse_0002",
         {"oh_axe_0002", "shield_0003", "oh_lance_0003"},
         Array{},
         ""},
        {"regular_soldier_0004",
         "村民",
         1,
         15,
         10,
         15,
         "armour_0004",
         "",
         "shoes_0004",
         "",
         {"oh_axe_0002", "", ""},
         Array{},
         "罗奥村民"},
        {"regular_soldier_0005",
         "村民",
         1,
         15,
         10,
         15,
         "armour_0005",
         "",
         "shoes_0005",
         "",
         {"oh_sword_0003", "", ""},
         Array{},
         "罗奥村民"},
        {"regular_soldier_0006",
         "罗奥轻装步兵",
         2,
         30,
         20,
         30,
         "armour_0008",
         "helmet_0007",
         "shoes_0007",
         std::nullopt,
         {"oh_axe_0002", "shield_0003", ""},
         Array{"regular_soldier_0003"},
         ""},
    };
    Array list;
    for (const Trooper& trooper : troopers) list.append(trooper_row(trooper));
    return list;
  }();
  return rows;
}

}  // namespace sandtable::RegularSoldierConstants
