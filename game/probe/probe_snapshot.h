#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/render/display.h"

namespace engine {
class SceneTree;
}

namespace sandtable {

// What a developer's test harness reads of the running game: plain views of the tree and the
// game state, built without changing either. Rectangles are window pixels under `fit`.
namespace ProbeSnapshot {

using Json = nlohmann::ordered_json;

// The visible controls that take presses, each with its path under the root as --press names it.
Json ui_controls(const engine::SceneTree& tree, const engine::ViewportFit& fit);
// The scene, the screens and notices shown, the player's state and, in battle, the fight; and
// for each of the `watched` paths that exists, its window point (2D nodes) and text (labels).
Json game_state(const engine::SceneTree& tree, const engine::ViewportFit& fit,
                const std::vector<std::string>& watched = {});
// Pictures and sounds asked for that have no file.
Json missing_assets();
// The files of the pictures and sounds loaded so far, relative to the resource root. `known`
// keeps the file of each path between calls ("picture:" or "sound:" before the path), so each
// path is looked up once.
Json loaded_assets(std::map<std::string, std::string>& known);
// Adds the class of every node in the tree, shown or not.
void collect_classes(const engine::SceneTree& tree, std::set<std::string>& classes);
// The scene paths built so far, every path the library knows, and the node classes seen (many
// scenes are built as their class directly, not through the library).
Json instanced_scenes(const std::set<std::string>& classes);

}  // namespace ProbeSnapshot

}  // namespace sandtable
