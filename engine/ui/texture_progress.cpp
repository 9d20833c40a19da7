/*
 * Draws up to three pictures in order, under, progress and over, with the middle one cut to the
 * range's ratio. Straight fills copy a rectangle of the progress picture to the same place. Radial
 * fills turn the ratio into a sweep angle, build a polygon fan clipped to the picture's edges and
 * draw it as textured triangles.
 */
#include "engine/ui/texture_progress.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

namespace {

// The part of a picture of `size` shown at `ratio`.
Rect2 filled_part(Vector2 size, double ratio, TextureProgress::FillMode mode) {
  using Mode = TextureProgress::FillMode;
  // Both lengths are worked out, but each mode uses one: a picture 80 wide at 0.25 shows 20, which
  // from the right begins at x = 60.
  const double w = std::round(size.x * ratio);
  const double h = std::round(size.y * ratio);
  switch (mode) {
    case Mode::RIGHT_TO_LEFT:
      return {{size.x - w, 0.0}, {w, size.y}};
    case Mode::TOP_TO_BOTTOM:
      return {{0.0, 0.0}, {size.x, h}};
    case Mode::BOTTOM_TO_TOP:
      return {{0.0, size.y - h}, {size.x, h}};
    case Mode::LEFT_TO_RIGHT:
    case Mode::CLOCKWISE:
    case Mode::COUNTER_CLOCKWISE:
      break;
  }
  return {{0.0, 0.0}, {w, size.y}};
}

// Angles here are degrees clockwise from up, measured at the centre of a picture of `size`.
std::array<double, 4> corner_angles(Vector2 size) {
  // The other corners follow by symmetry. A square gives 45, 135, 225 and 315; a picture 200 by
  // 100 gives about 63.4, 116.6, 243.4 and 296.6.
  const double top_right = rad2deg(std::atan2(size.x, size.y));
  return {top_right, 180.0 - top_right, 180.0 + top_right, 360.0 - top_right};
}

// Where a ray from the centre leaves the picture.
Vector2 rim_point(Vector2 size, double degrees) {
  const Vector2 half = size * 0.5;
  // y grows downwards, so the cosine is negated to make 0 degrees point up.
  const Vector2 direction{std::sin(deg2rad(degrees)), -std::cos(deg2rad(degrees))};
  auto reach = [](double half_extent, double along) {
    // A ray parallel to an edge pair never meets it; infinity leaves the choice to the other axis.
    return std::abs(along) > 1e-12 ? half_extent / std::abs(along) : std::numeric_limits<double>::infinity();
  };
  // The nearer edge wins: in a 100 by 100 picture, 90 degrees reaches 50 to the right, giving
  // (100, 50).
  return half + direction * std::min(reach(half.x, direction.x), reach(half.y, direction.y));
}

// The sector from `start` over `sweep` degrees (negative: counter-clockwise) cut to the
// picture, as a fan: the centre, then the rim from the start to the end, turning at the
// corners.
std::vector<Vector2> sector_fan(Vector2 size, double start, double sweep) {
  // Brings the start into 0 to 360, so -90 becomes 270. With a sweep of at most a full turn either
  // way, the sector lies between -360 and 720, which the three turns below cover.
  start = std::fmod(start, 360.0);
  if (start < 0.0) start += 360.0;
  const double end = start + sweep;
  const double low = std::min(start, end);
  const double high = std::max(start, end);
  std::vector<double> angles;
  for (double corner : corner_angles(size)) {
    for (double turn : {-360.0, 0.0, 360.0}) {
      // Strict comparisons leave out a corner lying exactly on the start or end, as those rim
      // points are added separately.
      if (corner + turn > low && corner + turn < high) angles.push_back(corner + turn);
    }
  }
  std::sort(angles.begin(), angles.end());
  // Corners must follow the direction of the sweep, or the fan's outline would cross itself.
  if (sweep < 0.0) std::reverse(angles.begin(), angles.end());
  // For a 100 by 100 picture, start 0 and sweep 90, the fan is (50, 50), (50, 0), the corner (100,
  // 0) and (100, 50).
  std::vector<Vector2> fan{size * 0.5, rim_point(size, start)};
  for (double angle : angles) fan.push_back(rim_point(size, angle));
  fan.push_back(rim_point(size, end));
  return fan;
}

}  // namespace

TextureProgress::TextureProgress() : Range("TextureProgress") { set_mouse_filter(MouseFilter::PASS); }

void TextureProgress::set_under_texture(std::shared_ptr<Texture> texture) {
  under_ = std::move(texture);
  update_minimum_size();
  update();
}

void TextureProgress::set_progress_texture(std::shared_ptr<Texture> texture) {
  progress_ = std::move(texture);
  update_minimum_size();
  update();
}

void TextureProgress::set_over_texture(std::shared_ptr<Texture> texture) {
  over_ = std::move(texture);
  update_minimum_size();
  update();
}

void TextureProgress::set_fill_mode(FillMode mode) {
  fill_mode_ = mode;
  update();
}

void TextureProgress::set_radial_initial_angle(double degrees) {
  radial_initial_angle_ = degrees;
  update();
}

void TextureProgress::set_radial_fill_degrees(double degrees) {
  // The upper limit also keeps the sweep within what sector_fan() covers.
  radial_fill_degrees_ = std::clamp(degrees, 0.0, 360.0);
  update();
}

Vector2 TextureProgress::_get_minimum_size() const {
  Vector2 size;
  // The largest width and height are taken separately, so they may come from different pictures.
  for (const auto* texture : {&under_, &progress_, &over_}) {
    if (*texture) size = {std::max(size.x, (*texture)->get_size().x), std::max(size.y, (*texture)->get_size().y)};
  }
  return size;
}

void TextureProgress::_draw() {
  if (under_) draw_texture(under_, {});
  if (progress_ && (fill_mode_ == FillMode::CLOCKWISE || fill_mode_ == FillMode::COUNTER_CLOCKWISE)) {
    draw_radial_fill();
  } else if (progress_) {
    const Rect2 part = filled_part(progress_->get_size(), get_as_ratio(), fill_mode_);
    // The same rectangle serves as source and target, so the picture is uncovered in place and not
    // squeezed.
    if (part.size.x > 0.0 && part.size.y > 0.0) draw_texture_rect_region(progress_, part, part);
  }
  if (over_) draw_texture(over_, {});
}

void TextureProgress::draw_radial_fill() {
  const double sweep = get_as_ratio() * radial_fill_degrees_;
  if (sweep <= 0.0) return;
  const Vector2 size = progress_->get_size();
  const std::vector<Vector2> fan =
      sector_fan(size, radial_initial_angle_, fill_mode_ == FillMode::CLOCKWISE ? sweep : -sweep);
  std::vector<Vertex> vertices;
  vertices.reserve(fan.size());
  // Dividing by the size turns a point in the picture into texture coordinates from 0 to 1, so
  // each pixel stays where it is.
  for (Vector2 point : fan) vertices.push_back({point, Color(), {point.x / size.x, point.y / size.y}});
  std::vector<int> indices;
  // Each triangle joins the centre to two neighbouring rim points: four points give (0, 1, 2) and
  // (0, 2, 3).
  for (int i = 1; i + 1 < static_cast<int>(fan.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
  draw_triangles(vertices, indices, progress_);
}

}  // namespace engine
