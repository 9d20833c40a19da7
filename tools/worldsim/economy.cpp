/*
 * Prints how the economy figures of a few locations change over repeated economy passes. The other
 * two functions also serve the AI report, which uses the same locations and the same text form.
 */
#include <cstdio>

#include "game/world/economic_system.h"
#include "game/world/location.h"
#include "game/world/world_scene.h"
#include "tools/worldsim/worldsim.h"

namespace worldsim {

// The buffer has room to spare: five 64-bit numbers of at most 20 characters and 14 characters of
// labels and spaces make 114.
std::string economy_text(const sandtable::Location& location) {
  char text[160];
  std::snprintf(text, sizeof(text), "P %lld D %lld A %lld E %lld H %lld", static_cast<long long>(location.bp_population),
                static_cast<long long>(location.bp_development_level),
                static_cast<long long>(location.bp_available_resources),
                static_cast<long long>(location.bp_extra_resources), static_cast<long long>(location.bp_happiness_index));
  return text;
}

std::vector<sandtable::Location*> economy_locations(Session& session) {
  std::vector<sandtable::Location*> locations;
  // A name the world does not have is left out, so the result may be shorter than this list but
  // holds no null pointers.
  for (const char* name : {"City0001", "Village0001", "Village0004"}) {
    if (sandtable::Location* location = session.world().get_location_node(name)) locations.push_back(location);
  }
  return locations;
}

// Passes back to back, with no world time between them, so no trade team leaves.
void run_economy(Session& session, int64_t passes) {
  const std::vector<sandtable::Location*> locations = economy_locations(session);
  for (const sandtable::Location* location : locations) {
    std::printf("%s start: %s\n", location->get_name().c_str(), economy_text(*location).c_str());
  }
  // Passes are counted from 1 and each covers all the locations before the next begins. With zero
  // passes only the start lines are printed.
  for (int64_t pass = 1; pass <= passes; ++pass) {
    for (sandtable::Location* location : locations) {
      location->get_economic_system()->economic_statistics();
      std::printf("%s pass %lld: %s\n", location->get_name().c_str(), static_cast<long long>(pass),
                  economy_text(*location).c_str());
    }
  }
}

}  // namespace worldsim
