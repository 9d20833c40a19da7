#pragma once

#include "engine/core/math.h"
#include "engine/scene/node.h"

namespace engine {

// A drawing layer of its own, such as the interface over the world. Canvas items below it
// are drawn with the layer's transform instead of the camera's; layers draw in the order of
// their numbers, the world being layer 0, and equal numbers in tree order.
class CanvasLayer : public Node {
 public:
  CanvasLayer() : Node("CanvasLayer") { set_canvas_kind(CanvasKind::LAYER); }
  std::string get_class() const override { return "CanvasLayer"; }

  void set_layer(int layer) { layer_ = layer; }
  int get_layer() const { return layer_; }

  void set_offset(Vector2 offset) { offset_ = offset; }
  Vector2 get_offset() const { return offset_; }
  void set_rotation(double radians) { rotation_ = radians; }
  double get_rotation() const { return rotation_; }
  void set_scale(Vector2 scale) { scale_ = scale; }
  Vector2 get_scale() const { return scale_; }
  // From the layer's space to the screen's design coordinates.
  Transform2D get_transform() const { return Transform2D::from_parts(offset_, rotation_, scale_); }

  void set_visible(bool visible) { visible_ = visible; }
  bool is_visible() const { return visible_; }
  void show() { set_visible(true); }
  void hide() { set_visible(false); }

 private:
  int layer_ = 1;
  Vector2 offset_;
  double rotation_ = 0.0;
  Vector2 scale_{1.0, 1.0};
  bool visible_ = true;
};

}  // namespace engine
