#include "game/world/world_scene.h"
#include "game/world/ws_team_unit_player.h"
#include "tools/worldsim/worldsim.h"

namespace worldsim {

// As a click on open ground: the player's team walks there and world time runs.
void order_walk(Session& session, engine::Vector2 target) {
  session.world().get_player()->set_walk_target(target);
  session.world().button_control_biology_stop(false);
}

}  // namespace worldsim
