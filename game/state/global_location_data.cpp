/*
 * Builds the starting annex table, which has one location, village_0002. The constructor and
 * clear_data both take it from the same function, so a cleared state equals that of program start.
 */
#include "game/state/global_location_data.h"

#include <cstdint>

namespace sandtable {

namespace {

// BUILDING_TYPE_ENUM of the world's building constants.
constexpr int64_t kCattleFarm = 0;
constexpr int64_t kWindmill = 1;

engine::Dictionary annex_slot(int64_t index, int64_t x, int64_t y) {
  return engine::Dictionary{{"position_index", index}, {"position_x", x}, {"position_y", y}};
}

engine::Dictionary buildable(int64_t build_type, int64_t active_count) {
  return engine::Dictionary{{"active_count", active_count}, {"build_type", build_type}};
}

// Builds new dictionaries at every call, so changes made during a game cannot reach the next
// starting table. The inner tables are keyed by a number that the entry repeats: key 2 holds the
// slot with position_index 2, at (-44, 20).
engine::Dictionary starting_location_data() {
  return engine::Dictionary{
      {"village_0002",
       engine::Dictionary{
           {"location_name", "village_0002"},
           {"build_annex_info_json",
            engine::Dictionary{{0, annex_slot(0, 38, -18)}, {1, annex_slot(1, -30, -20)}, {2, annex_slot(2, -44, 20)}}},
           {"active_build_json",
            engine::Dictionary{{kCattleFarm, buildable(kCattleFarm, 2)}, {kWindmill, buildable(kWindmill, 2)}}},
       }},
  };
}

}  // namespace

GlobalLocationData::GlobalLocationData() : all_location_data_json(starting_location_data()) {}

GlobalLocationData& GlobalLocationData::instance() {
  static GlobalLocationData data;
  return data;
}

void GlobalLocationData::clear_data() { all_location_data_json = starting_location_data(); }

}  // namespace sandtable
