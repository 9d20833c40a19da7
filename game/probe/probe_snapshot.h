#pragma once

#include <nlohmann/json.hpp>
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
// The scene paths built so far.
Json instanced_scenes();

}  // namespace ProbeSnapshot

}  // namespace sandtable
