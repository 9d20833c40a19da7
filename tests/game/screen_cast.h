#pragma once

#include "engine/scene/node.h"

namespace sandtable::test_support {

// A screen that a scene built by its path through the scene door, as the class the test knows.
template <class Screen>
Screen& screen(engine::Node* node) {
  return dynamic_cast<Screen&>(*node);
}

}  // namespace sandtable::test_support
