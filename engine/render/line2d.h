#pragma once

#include <memory>
#include <vector>

#include "engine/render/node2d.h"

namespace engine {

class Texture;

// A polyline of settable points, width and colour; a texture repeats along it.
class Line2D : public Node2D {
 public:
  Line2D() : Node2D("Line2D") {}
  std::string get_class() const override { return "Line2D"; }

  void set_points(std::vector<Vector2> points);
  const std::vector<Vector2>& get_points() const { return points_; }
  // At `index`, or at the end when it is negative or past the end.
  void add_point(Vector2 point, int index = -1);
  // Indices outside the line are ignored with an error.
  void set_point_position(int index, Vector2 point);
  Vector2 get_point_position(int index) const;
  void remove_point(int index);
  void clear_points();
  int get_point_count() const { return static_cast<int>(points_.size()); }

  void set_width(double width);
  double get_width() const { return width_; }
  void set_default_color(Color color);
  Color get_default_color() const { return color_; }
  void set_texture(std::shared_ptr<Texture> texture);
  const std::shared_ptr<Texture>& get_texture() const { return texture_; }

  void _draw() override;

 private:
  bool check_index(int index) const;

  std::vector<Vector2> points_;
  std::shared_ptr<Texture> texture_;
  Color color_;
  double width_ = 2.0;
};

}  // namespace engine
