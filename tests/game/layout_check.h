#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace sandtable::test_support {

// The faults of a screen as a player meets them, in design pixels, each as one line naming the
// nodes by their paths under `screen`:
// - two shown controls that take presses overlap, so one covers the other;
// - a control that stops the pointer lies over a control that takes presses, drawn before it;
// - a text runs partly over a control that takes presses and is not its own;
// - two texts run over each other;
// - a text runs out of the control that holds it.
// Nodes under a hidden branch, and parts cut off by a scrolled list, do not count.
std::vector<std::string> layout_faults(const engine::Node& screen);

}  // namespace sandtable::test_support
