#pragma once

#include "engine/platform/window.h"

namespace engine {

class SceneTree;

// Runs the tree in a window: each frame dispatches the input that came in, advances the
// tree by the real time that passed, then draws, at most 60 frames a second (vsync where
// the display keeps it, a timer otherwise).
// F11 and Alt+Enter switch full screen. Ends when the tree quits, the window is closed,
// or after `frames` frames when that is not negative. False, with an error print, when
// no window can be opened.
bool run_windowed(SceneTree& tree, const WindowSettings& settings, int frames = -1);

}  // namespace engine
