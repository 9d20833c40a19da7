/*
 * Holds a line's points and style, calls update() after each change, and passes everything to
 * draw_polyline when drawn. Methods that address an existing point go through check_index first,
 * so a bad index prints an error and leaves the line as it was.
 */
#include "engine/render/line2d.h"

#include "engine/core/log.h"
#include "engine/render/texture.h"

namespace engine {

void Line2D::set_points(std::vector<Vector2> points) {
  points_ = std::move(points);
  update();
}

// No index is an error here: with three points, 1 inserts before the second, while 3 and -1 both
// append.
void Line2D::add_point(Vector2 point, int index) {
  if (index < 0 || index >= get_point_count()) {
    points_.push_back(point);
  } else {
    points_.insert(points_.begin() + index, point);
  }
  update();
}

bool Line2D::check_index(int index) const {
  if (index >= 0 && index < get_point_count()) return true;
  print_error(get_name(), ": no point ", index, " in a line of ", get_point_count());
  return false;
}

void Line2D::set_point_position(int index, Vector2 point) {
  if (!check_index(index)) return;
  points_[static_cast<size_t>(index)] = point;
  update();
}

// A bad index yields a default Vector2 after the error, so the result alone does not tell the two
// cases apart.
Vector2 Line2D::get_point_position(int index) const {
  return check_index(index) ? points_[static_cast<size_t>(index)] : Vector2{};
}

void Line2D::remove_point(int index) {
  if (!check_index(index)) return;
  points_.erase(points_.begin() + index);
  update();
}

void Line2D::clear_points() {
  points_.clear();
  update();
}

void Line2D::set_width(double width) {
  width_ = width;
  update();
}

void Line2D::set_default_color(Color color) {
  color_ = color;
  update();
}

void Line2D::set_texture(std::shared_ptr<Texture> texture) {
  texture_ = std::move(texture);
  update();
}

void Line2D::_draw() { draw_polyline(points_, color_, width_, texture_); }

}  // namespace engine
