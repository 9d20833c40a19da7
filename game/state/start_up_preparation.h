#pragma once

#include <cstdint>
#include <optional>

namespace engine {
class SceneTree;
}

// The data the whole run relies on, prepared once before the first screen.
namespace sandtable::StartUpPreparation {

// The shared scenes and the message list, sound and campaign singletons in the tree, then: the
// logic stream seeded with `seed`, or anew when there is none, catalogue rows completed with their keys, the hair styles by gender, the
// soldier registry, the user settings and control groups, the battle weather, and the
// hero roster in the hero dictionary.
void run(engine::SceneTree& tree, std::optional<uint64_t> seed = std::nullopt);

// Every scene builder of the game in the scene library; the picture generator's check walks
// them for the pictures and sounds they name.
void register_scenes();

// The catalogue steps of start-up: rows completed with their keys, the hair styles by
// gender and the soldier registry. Tools and tests that need the catalogues call it alone.
void prepare_catalogues();

}  // namespace sandtable::StartUpPreparation
