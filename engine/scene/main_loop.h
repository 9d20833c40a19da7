#pragma once

#include "engine/scene/scene_tree.h"

namespace engine {

// Runs `frames` frames with a fixed 60 Hz step and no window; stops early on quit.
void run_headless(SceneTree& tree, int frames);

}  // namespace engine
