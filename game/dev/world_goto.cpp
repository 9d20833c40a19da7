/*
 * Tries each frame to send the player to the named location, until one attempt has been accepted
 * or refused; a refusal is printed and quits the tree.
 */
#include "game/dev/world_goto.h"

#include <cstdio>

#include "engine/scene/scene_tree.h"
#include "game/state/global_common_data.h"
#include "game/world/world_scene.h"

namespace sandtable {

WorldGoto::WorldGoto(std::string location_name) : Node("WorldGoto"), location_name_(std::move(location_name)) {}

void WorldGoto::_process(double /*delta*/) {
  if (ordered_ || failed_) return;
  auto* world = dynamic_cast<WorldScene*>(GlobalCommonData::instance().world_scene_node.get());
  // No world or player yet is not a failure: the next frame tries again.
  if (!world || !world->get_player()) return;
  if (world->walk_player_to_location(location_name_)) {
    ordered_ = true;
    return;
  }
  std::fprintf(stderr, "sandtable: no location %s on the world map\n", location_name_.c_str());
  failed_ = true;
  get_tree()->quit();
}

}  // namespace sandtable
