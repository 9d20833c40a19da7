#include "game/unit/wild_soldier_constants.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include "game/state/common_utils.h"
#include "game/unit/soldier_row.h"

namespace sandtable::WildSoldierConstants {

using engine::Array;
using engine::Dictionary;
using soldier_row::slot;
using soldier_row::WeaponUids;

namespace {

// Values of our own choosing (the rest is the catalogue's table):
// - Intellect and charm: 5 and 0 at star 1, 10 and 5 at star 2, 15 and 10 at star 3.
// - Every skill 0.
// - Proficiencies by soldier_row::rank_and_file_practise.
// - Infantry rows have no horse slot.

struct Robber {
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
};

Dictionary robber_row(const Robber& robber) {
  Dictionary row{
      {"uid", robber.uid},
      {"hero_name", robber.name},
      {"hp_max", -1},
      {"star", robber.star},
      {"money_spend", -1},
      {"base_strength", robber.strength},
      {"base_agile", robber.agile},
      {"base_physical", robber.physical},
      {"base_intellect", 5 * robber.star},
      {"base_charm", 5 * (robber.star - 1)},
  };
  CommonUtils::json_merge(row, soldier_row::catalogue_skills(Dictionary()));
  CommonUtils::json_merge(row, soldier_row::rank_and_file_practise(robber.star, robber.weapons));
  if (!robber.upgrade_list.is_empty()) row["upgrade_list"] = robber.upgrade_list;
  CommonUtils::json_merge(row, Dictionary{
                                   {"armour", slot(robber.armour)},
                                   {"helmet", slot(robber.helmet)},
                                   {"shoes", slot(robber.shoes)},
                               });
  if (robber.horse) row["horse"] = slot(*robber.horse);
  CommonUtils::json_merge(row, soldier_row::weapon_slots(robber.weapons));
  return row;
}

}  // namespace

const Array& SOLDIER_LIST() {
  static const Array rows = [] {
    const Robber robbers[] = {
        {"wild_soldier_0001",
         "强盗",
         1,
         15,
         15,
         20,
         "armour_0004",
         "",
         "",
         std::nullopt,
         {"oh_axe_0002", "", "oh_throw_0002"},
         Array{"wild_soldier_0003"}},
        {"wild_soldier_0002",
         "强盗头目",
         3,
         30,
         30,
         30,
         "armour_0006",
         "helmet_0005",
         "shoes_0006",
         std::nullopt,
         {"oh_axe_0002", "shield_0003", ""},
         Array{}},
        {"wild_soldier_0003",
         "身经百战的强盗",
         2,
         25,
         25,
         25,
         "armour_0007",
         "",
         "shoes_0006",
         std::nullopt,
         {"oh_axe_0002", "shield_0003", ""},
         Array{"wild_soldier_0002", "wild_soldier_0004"}},
        {"wild_soldier_0004",
         "精英的游击强盗",
         3,
         30,
         30,
         30,
         "armour_0006",
         "helmet_0005",
         "shoes_0006",
         "horse_0002",
         {"oh_axe_0002", "shield_0003", ""},
         Array{}},
    };
    Array list;
    for (const Robber& robber : robbers) list.append(robber_row(robber));
    return list;
  }();
  return rows;
}

}  // namespace sandtable::WildSoldierConstants
