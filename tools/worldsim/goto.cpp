#include <cstdio>

#include "game/world/location.h"
#include "game/world/world_scene.h"
#include "game/world/ws_team_unit_player.h"
#include "tools/worldsim/worldsim.h"

namespace worldsim {

// As a click on a location: the player's team walks to its gate and world time runs.
bool order_go_to(Session& session, const std::string& location_name) {
  sandtable::Location* location = session.world().get_location_node(location_name);
  if (!location) {
    std::fprintf(stderr, "worldsim: no location %s\n", location_name.c_str());
    return false;
  }
  session.world().get_player()->set_special_walk_target_player(
      location, sandtable::WSTeamUnitConstant::MOVE_TARGET_TYPE_ENUM::LOCATION);
  session.world().button_control_biology_stop(false);
  return true;
}

}  // namespace worldsim
