#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class CanvasItem;
class Node;
}

namespace sandtable::test_support {

// The faults of a screen as a player meets them, in design pixels, each as one line naming the
// nodes by their paths under `screen`:
// - two shown controls that take presses overlap, so one covers the other (a button drawn
//   wholly on a larger one, as on a row's press area, is no fault);
// - a control that stops the pointer lies over a control that takes presses, drawn before it;
// - a text runs partly over a control that takes presses and is not its own;
// - two texts run over each other;
// - a text runs out of the control that holds it.
// Nodes under a hidden branch, and parts cut off by a scrolled list, do not count.
std::vector<std::string> layout_faults(const engine::Node& screen);

// Where a rectangle of the item's own space shows on the 640 × 360 screen.
engine::Rect2 window_rect(const engine::CanvasItem& item, const engine::Rect2& local);

// How many buttons with that text show under `screen`.
int shown_buttons_with_text(const engine::Node& screen, const std::string& text);

}  // namespace sandtable::test_support
