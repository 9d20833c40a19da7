#include "game/unit/wild_soldier_constants.h"

#include "game/unit/soldier_row.h"

namespace sandtable::WildSoldierConstants {

using engine::Array;
using engine::Dictionary;

namespace {

// Values of our own choosing (the rest is the catalogue's table):
// - Intellect and charm: 5 and 0 at star 1, 10 and 5 at star 2, 15 and 10 at star 3.
// - Every skill 0.
// - Proficiencies by soldier_row::rank_and_file_practise.
// - Infantry rows have no horse slot.

Dictionary robber_row(const soldier_row::RankAndFileKind& robber) {
  return soldier_row::rank_and_file_row(robber, Dictionary(),
                                        soldier_row::rank_and_file_practise(robber.star, robber.weapons));
}

}  // namespace

const Array& SOLDIER_LIST() {
  static const Array rows = [] {
    const soldier_row::RankAndFileKind robbers[] = {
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
    for (const soldier_row::RankAndFileKind& robber : robbers) list.append(robber_row(robber));
    return list;
  }();
  return rows;
}

}  // namespace sandtable::WildSoldierConstants
