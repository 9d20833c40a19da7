#include <cstdio>

#include "game/world/world_scene.h"
#include "tools/worldsim/worldsim.h"

namespace worldsim {

// As a click on a location: the player's team walks to its gate and world time runs.
bool order_go_to(Session& session, const std::string& location_name) {
  if (session.world().walk_player_to_location(location_name)) return true;
  std::fprintf(stderr, "worldsim: no location %s\n", location_name.c_str());
  return false;
}

}  // namespace worldsim
