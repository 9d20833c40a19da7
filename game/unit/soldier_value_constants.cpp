/*
 * Holds two lookup tables of soldier progress, each built on the first call of its accessor and
 * then kept for the whole run. Callers get a const reference to the one shared table, so the
 * reference stays valid and later calls cost no rebuild. The first table maps a star to
 * experience, the second a soldier kind to its unlock level.
 */
#include "game/unit/soldier_value_constants.h"

#include <cstdint>
#include <string_view>

namespace sandtable::SoldierValueConstants {

using engine::Dictionary;

// Keys are the integers 1 to 7; a star outside them, such as 0 or 8, has no entry, so a lookup has
// to allow for a miss.
const Dictionary& UPGRADE_NEED_EXP_DIC() {
  // Doubling stops at star 4: star 5 needs 15000.
  static const Dictionary table{
      {1, 1000}, {2, 2000}, {3, 4000}, {4, 8000}, {5, 15000}, {6, 25000}, {7, 50000},
  };
  return table;
}

const Dictionary& CM_SOLDIER_UID_DIC() {
  struct Entry {
    std::string_view uid;
    int64_t min_level;
    // Empty where the table carries no note.
    std::string_view zh_name;
  };
  static const Dictionary table = [] {
    // Row order is the listing order, sorted by neither uid nor min_level: the first row has level
    // 15, the sixth 0. Sorting the rows would rearrange the choice screen.
    constexpr Entry kEntries[] = {
        {"test_soldier_000508", 15, "枪骑兵(配长矛)"},
        {"test_soldier_000507", 20, ""},
        {"test_soldier_0005", 20, ""},
        {"test_soldier_000509", 25, "枪骑兵(配双手剑)"},
        {"test_soldier_000510", 25, "枪骑兵(配双手斧)"},
        {"test_soldier_000506", 0, "长矛骑兵"},
        {"test_soldier_000504", 5, "单手剑骑兵"},
        {"test_soldier_000502", 5, "单手斧骑兵"},
        {"test_soldier_0015", 10, ""},
        {"test_soldier_0016", 10, ""},
        {"test_soldier_000511", 15, "长矛骑兵(配投掷武器)"},
        {"test_soldier_000505", 15, ""},
        {"test_soldier_000503", 15, "单手斧骑兵(配投掷武器)"},
        {"test_soldier_0001", 0, ""},
        {"test_soldier_000402", 35, "双手长矛战士(配长矛)"},
        {"test_soldier_000401", 20, "双手长矛战士(配剑)"},
        {"test_soldier_0004", 20, "双手长矛战士(配斧)"},
        {"test_soldier_0007", 5, "单手剑战士"},
        {"test_soldier_0006", 5, "单手斧战士"},
        {"test_soldier_0011", 10, "双手剑战士"},
        {"test_soldier_0012", 10, "双手斧战士"},
        {"test_soldier_0017", 15, "长矛战士(配投掷武器)"},
        {"test_soldier_0013", 25, "单手剑战士(配投掷武器)"},
        {"test_soldier_0014", 25, "单手斧战士(配投掷武器)"},
        {"test_soldier_0003", 0, "弓箭手(配长矛)"},
        {"test_soldier_000301", 0, "弓箭手(配剑)"},
        {"test_soldier_000302", 0, "弓箭手(配斧)"},
        {"test_soldier_000303", 20, "弓箭手(配双手剑)"},
        {"test_soldier_000304", 20, "弓箭手(配双手斧)"},
        {"test_soldier_0002", 0, "弩手(配长矛)"},
        {"test_soldier_000201", 0, "弩手(配剑)"},
        {"test_soldier_000202", 0, "弩手(配斧)"},
        {"test_soldier_000203", 20, "弩手(配双手剑)"},
        {"test_soldier_000204", 20, "弩手(配双手斧)"},
        {"test_soldier_0010", 15, "巨盾弓箭手(配长矛)"},
        {"test_soldier_001001", 25, "巨盾弓箭手(配双手剑)"},
        {"test_soldier_001002", 25, "巨盾弓箭手(配双手斧)"},
        {"test_soldier_0009", 15, "巨盾弩手(配长矛)"},
        {"test_soldier_000901", 30, "巨盾弩手(配双手剑)"},
        {"test_soldier_000902", 30, "巨盾弩手(配双手斧)"},
    };
    Dictionary entries;
    for (const Entry& entry : kEntries) {
      Dictionary record{{"min_level", entry.min_level}};
      // Without a note the key is left out altogether, so a reader must test for zh_name before
      // using it.
      if (!entry.zh_name.empty()) record["zh_name"] = entry.zh_name;
      entries[entry.uid] = record;
    }
    return entries;
  }();
  return table;
}

}  // namespace sandtable::SoldierValueConstants
