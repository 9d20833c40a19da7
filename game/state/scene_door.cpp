/*
 * Passes the change to the node's own tree, tested first because it may be null.
 */
#include "game/state/scene_door.h"

#include "engine/scene/scene_tree.h"

namespace sandtable::SceneDoor {

bool change_scene(engine::Node& from, std::string_view path) {
  engine::SceneTree* tree = from.get_tree();
  return tree && tree->change_scene(path);
}

}  // namespace sandtable::SceneDoor
