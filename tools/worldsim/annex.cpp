/*
 * Plays a fixed sequence of building, upgrading and deleting annexes at one village and prints the
 * state after each stage. The state is read from two sides: print_tables shows the rows kept by
 * LocationUtils, and print_buildings shows the nodes under the location, so the two can be
 * compared. run_builds lets world time pass between the stages. The order of calls matters, since
 * later stages work on the slots that earlier ones filled.
 */
#include <cstdio>
#include <map>

#include "engine/core/log.h"
#include "game/state/global_location_data.h"
#include "game/world/build_annex.h"
#include "game/world/build_constants.h"
#include "game/world/location.h"
#include "game/world/location_utils.h"
#include "game/world/world_scene.h"
#include "game/world/ws_team_unit_player.h"
#include "tools/worldsim/worldsim.h"

namespace worldsim {

namespace {

namespace Type = sandtable::BuildConstants::BUILDING_TYPE_ENUM;
// The same village under two names: this one is its key in the LocationUtils tables, the next is
// the name of its node in the world. They have to be changed together.
constexpr const char* kAnnexLocation = "village_0002";
constexpr const char* kAnnexNode = "Village0002";

// The position of a name is the status value, so 2 gives "BUILDING"; a value outside 0 to 2 gives
// "?" instead of reading past the table.
const char* status_name(int64_t status) {
  static const char* const kNames[] = {"ACTIVE", "FINISH", "BUILDING"};
  return status >= 0 && status < 3 ? kNames[status] : "?";
}

// Tells only two types apart: a value that is not the windmill prints as the cattle farm. A
// further type used in run_annex needs its own case here.
const char* type_name(int64_t type) { return type == Type::WINDMILL_0001 ? "WINDMILL_0001" : "CATTLE_FARM_0001"; }

void print_tables(const char* step) {
  std::printf("-- %s\n", step);
  for (const engine::DictionaryEntry& entry : sandtable::LocationUtils::get_build_annex_info_json(kAnnexLocation)) {
    const engine::Dictionary slot = entry.value.as_dictionary();
    const int64_t status = sandtable::LocationUtils::get_build_status(slot);
    std::printf("  slot %lld at (%lld, %lld): %s", static_cast<long long>(slot.get("position_index").as_int()),
                static_cast<long long>(slot.get("position_x").as_int()),
                static_cast<long long>(slot.get("position_y").as_int()), status_name(status));
    // A slot with nothing on it has no build_type, so its line ends after the status.
    if (slot.has("build_type")) {
      std::printf(" %s star %lld progress %lld%%", type_name(slot.get("build_type").as_int()),
                  static_cast<long long>(slot.get("star").as_int()),
                  static_cast<long long>(slot.get("progress_percent").as_int()));
    }
    std::printf("\n");
  }
  for (const engine::DictionaryEntry& entry : sandtable::LocationUtils::get_active_build_json(kAnnexLocation)) {
    const engine::Dictionary row = entry.value.as_dictionary();
    std::printf("  %s active_count %lld\n", type_name(row.get("build_type").as_int()),
                static_cast<long long>(row.get("active_count").as_int()));
  }
}

void print_buildings(const sandtable::Location& location) {
  for (engine::Node* node : location.get_annex_list_node()->get_children()) {
    const auto* annex = dynamic_cast<const sandtable::BuildAnnex*>(node);
    // A node marked for deletion can still be in the child list. Skipping it keeps a deleted annex
    // out of the output.
    if (!annex || annex->is_queued_for_deletion()) continue;
    std::printf("  building on slot %lld star %lld facing %s\n", static_cast<long long>(annex->position_index),
                static_cast<long long>(annex->star),
                annex->orientation == sandtable::BuildConstants::ANNEX_ORIENTATION_ENUM::LEFT ? "LEFT" : "RIGHT");
  }
}

// World time runs until the annexes under way are finished, printing each slot's progress
// when it changes; `shown` keeps what was printed last.
void run_builds(Session& session, std::map<int64_t, int64_t>& shown) {
  // The time of one build in steps of a sixtieth of a second. The cast cuts off a fraction, and
  // the two extra steps leave room for the last progress change to be seen; a build time of 10
  // seconds would give 602 steps.
  const int64_t steps = static_cast<int64_t>(sandtable::BuildAnnex::BUILD_SECONDS * 60.0) + 2;
  for (int64_t step = 0; step < steps; ++step) {
    session.step();
    for (const engine::DictionaryEntry& entry : sandtable::LocationUtils::get_build_annex_info_json(kAnnexLocation)) {
      const engine::Dictionary slot = entry.value.as_dictionary();
      if (!slot.has("progress_percent")) continue;
      const int64_t index = slot.get("position_index").as_int();
      const int64_t progress = slot.get("progress_percent").as_int();
      const int64_t status = sandtable::LocationUtils::get_build_status(slot);
      // Packs progress and status into one number, so a change in either prints a line. At 100
      // percent, going from BUILDING to FINISH changes the mark from 1002 to 1001. This relies on
      // the status being a single digit.
      const int64_t mark = progress * 10 + status;
      const auto found = shown.find(index);
      if (found != shown.end() && found->second == mark) continue;
      shown[index] = mark;
      std::printf("[%7.2f] slot %lld progress %lld%% %s\n", session.get_seconds(), static_cast<long long>(index),
                  static_cast<long long>(progress), status_name(status));
    }
  }
}

}  // namespace

// The player's hero puts up annexes on village_0002, as the annex screen would ask.
void run_annex(Session& session) {
  engine::set_debug_print_enabled(false);
  sandtable::Location* location = session.world().get_location_node(kAnnexNode);
  // Takes the first member of the player's team, so the team must not be empty and that member
  // must be a hero.
  const engine::String hero_uid = session.world().get_player()->team_data[0].as_dictionary().get("hero_uid").as_string();
  move_player_out_of_reach(session);
  session.world().button_control_biology_stop(false);
  // Shared by the three run_builds calls. A slot whose progress and status have not changed since
  // an earlier call is not printed again.
  std::map<int64_t, int64_t> shown;
  print_tables("start");
  location->build_annex(Type::CATTLE_FARM_0001, 2, hero_uid);
  location->build_annex(Type::CATTLE_FARM_0001, 4, hero_uid);
  location->build_annex(Type::WINDMILL_0001, 3, hero_uid);
  print_tables("two cattle farms and a windmill");
  print_buildings(*location);
  std::printf("-- a fourth annex\n");
  // Pushes the heading out before the call below, so that it comes ahead of anything the call
  // writes to another stream.
  std::fflush(stdout);
  location->build_annex(Type::WINDMILL_0001, 1, hero_uid);
  run_builds(session, shown);
  print_tables("built");
  location->upgrade_annex(0, 3, hero_uid);
  print_tables("slot 0 upgraded to star 3");
  run_builds(session, shown);
  print_buildings(*location);
  // The table row and the building are deleted by separate calls, and both are needed for the two
  // printouts to agree. The step afterwards lets the world act on the deletion before the state is
  // printed.
  sandtable::LocationUtils::delete_build(kAnnexLocation, 1);
  location->delete_annex(1);
  session.step();
  print_tables("slot 1 deleted");
  print_buildings(*location);
  location->build_annex(Type::WINDMILL_0001, 5, hero_uid);
  print_tables("a windmill again");
  run_builds(session, shown);
  print_tables("built");
  print_buildings(*location);
}

}  // namespace worldsim
