/*
 * Advances the tree by one physics step per frame, checking for quit before each.
 */
#include "engine/scene/main_loop.h"

#include "engine/scene/engine_settings.h"

namespace engine {

void run_headless(SceneTree& tree, int frames) {
  for (int i = 0; i < frames && !tree.is_quit_requested(); ++i) tree.advance_frame(Engine::kPhysicsStep);
}

}  // namespace engine
