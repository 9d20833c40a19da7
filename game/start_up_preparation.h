#pragma once

#include <cstdint>
#include <optional>

namespace engine {
class SceneTree;
}

// The data the whole run relies on, prepared once before the first screen. It sits at the top
// of game/, beside main, because it puts every subsystem's scenes and singletons in place.
namespace sandtable::StartUpPreparation {

// The shared scenes and the message list, sound and campaign singletons in the tree, then: the
// logic stream seeded with `seed`, or anew when there is none, the catalogues
// (CataloguePreparation), the user settings and control groups, the battle weather, and the
// hero roster in the hero dictionary.
void run(engine::SceneTree& tree, std::optional<uint64_t> seed = std::nullopt);

// Every scene builder of the game in the scene library; the picture generator's check walks
// them for the pictures and sounds they name.
void register_scenes();

}  // namespace sandtable::StartUpPreparation
