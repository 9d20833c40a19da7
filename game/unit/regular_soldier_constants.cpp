/*
 * Expands short descriptions of the regular soldier kinds into full rows. SOLDIER_LIST describes
 * each kind as a RankAndFileKind, trooper_row hands it to the soldier_row helpers, and the
 * finished list is built once and kept. Proficiencies are worked out from star and weapons, except
 * for regular_soldier_0001, which has a table of its own.
 */
#include "game/unit/regular_soldier_constants.h"

#include "game/unit/soldier_row.h"

namespace sandtable::RegularSoldierConstants {

using engine::Array;
using engine::Dictionary;

namespace {

// Values of our own choosing (the rest is the catalogue's table, regular_soldier_0001 in full):
// - Intellect and charm: 5 and 0 at star 1, 10 and 5 at star 2, 15 and 10 at star 3.
// - Every skill 0 but trade 1, as regular_soldier_0001.
// - Proficiencies by soldier_row::rank_and_file_practise, regular_soldier_0001's own aside.
// - Soldier rows have no horse slot, apart from the cavalry; the villagers have an empty one.

Dictionary militia_practise() {
  // Proficiencies at 0 are written out too, so the row holds all ten keys.
  return Dictionary{
      {"practise_oh_sword", 20},   {"practise_oh_axe", 10},   {"practise_oh_lance", 0}, {"practise_shield", 0},
      {"practise_th_bow", 10},     {"practise_oh_pole", 0},   {"practise_th_sword", 0}, {"practise_oh_firelock", 0},
      {"practise_th_crossbow", 0}, {"practise_oh_throw", 10},
  };
}

// The exception is recognised by its uid alone. If that uid changes in the list and not here, the
// militia silently gets computed proficiencies instead of its own.
Dictionary trooper_row(const soldier_row::RankAndFileKind& trooper) {
  return soldier_row::rank_and_file_row(trooper, Dictionary{{"skill_trade", 1}},
                                        trooper.uid == "regular_soldier_0001"
                                            ? militia_practise()
                                            : soldier_row::rank_and_file_practise(trooper.star, trooper.weapons));
}

}  // namespace

// The same list goes to every caller, so a row should be copied deeply before it is changed.
const Array& SOLDIER_LIST() {
  static const Array rows = [] {
    // The values are positional and must follow the order in which RankAndFileKind declares its
    // members. For the horse, nullopt means no slot, an empty string an empty slot, and a uid a
    // mount. Rows also name each other: regular_soldier_0001 lists 0002 and 0006, and 0006 lists
    // 0003, so a changed uid must be changed there as well. The two villagers share one name, so a
    // kind has to be looked up by uid.
    const soldier_row::RankAndFileKind troopers[] = {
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
    for (const soldier_row::RankAndFileKind& trooper : troopers) list.append(trooper_row(trooper));
    return list;
  }();
  return rows;
}

}  // namespace sandtable::RegularSoldierConstants
