#pragma once

#include "engine/render/node2d.h"

namespace engine {

// Draws its children ordered by their vertical position, lowest y first, so that figures
// further down the screen cover those behind them. Equal y keeps tree order; z index still
// comes first.
class YSort : public Node2D {
 public:
  YSort() : Node2D("YSort") {}
  std::string get_class() const override { return "YSort"; }

  void set_sort_enabled(bool enabled) { sort_enabled_ = enabled; }
  bool is_sort_enabled() const { return sort_enabled_; }

 protected:
  CanvasRole canvas_role() const override { return sort_enabled_ ? CanvasRole::Y_SORT : CanvasRole::ITEM; }

 private:
  bool sort_enabled_ = true;
};

}  // namespace engine
