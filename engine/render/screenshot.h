#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {

class SceneTree;

// Draws the tree's canvas as it stands, at the design size, with the software renderer
// into an offscreen image and writes it as a PNG. Needs no window and no display. False,
// with an error print, when the image cannot be made or written.
bool save_screenshot(SceneTree& tree, const std::string& path, Color clear_color = Color(0, 0, 0, 1));

}  // namespace engine
