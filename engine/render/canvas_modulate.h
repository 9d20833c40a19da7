#pragma once

#include "engine/render/node2d.h"

namespace engine {

// Tints everything of its canvas layer (the world, unless it sits in a CanvasLayer) while
// it is visible; lights are not tinted. Components above 1 brighten.
class CanvasModulate : public Node2D {
 public:
  CanvasModulate() : Node2D("CanvasModulate") {}
  std::string get_class() const override { return "CanvasModulate"; }

  void set_color(Color color) { color_ = color; }
  Color get_color() const { return color_; }

 protected:
  CanvasRole canvas_role() const override { return CanvasRole::CANVAS_MODULATE; }

 private:
  Color color_;
};

}  // namespace engine
