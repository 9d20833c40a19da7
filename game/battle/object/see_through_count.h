#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/render/canvas_item.h"

namespace sandtable {

// The see-through rule of map objects: half transparent while anything stands behind them.
class SeeThroughCount {
 public:
  static constexpr float SEE_THROUGH_ALPHA = 0.5f;

  void enter(engine::CanvasItem& shown) {
    ++body_count;
    shown.set_modulate(engine::Color(1, 1, 1, SEE_THROUGH_ALPHA));
  }
  // Never below zero: a leave with nothing inside keeps it opaque.
  void leave(engine::CanvasItem& shown) {
    body_count = std::max<int64_t>(0, body_count - 1);
    shown.set_modulate(engine::Color(1, 1, 1, body_count > 0 ? SEE_THROUGH_ALPHA : 1.0f));
  }

  int64_t body_count = 0;
};

}  // namespace sandtable
