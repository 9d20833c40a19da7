/*
 * Keeps the current camera of each scene tree and works out the view it gives. The cameras share
 * one map from tree to camera, which changes as they are made current, enter or leave. The view
 * starts from the followed position, smoothed or not, adds the offset, is held inside the limits,
 * and then feeds the conversions between world and screen.
 */
#include "engine/render/camera2d.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/render/display.h"
#include "engine/scene/scene_tree.h"

namespace engine {

namespace {

std::unordered_map<const SceneTree*, Ref<Camera2D>>& current_cameras() {
  static std::unordered_map<const SceneTree*, Ref<Camera2D>> cameras;
  return cameras;
}

// Keeps [lo, lo + size) inside [min, max); a view wider than the limits sits at min.
double clamp_view_start(double lo, double size, double min, double max) {
  // The outer max lets the lower limit win: a view of 300 within 0 to 200 gives max - size = -100,
  // so it starts at 0.
  return std::max(min, std::min(lo, max - size));
}

}  // namespace

Camera2D* Camera2D::get_current(const SceneTree* tree) {
  auto& cameras = current_cameras();
  auto it = cameras.find(tree);
  return it == cameras.end() ? nullptr : it->second.get();
}

void Camera2D::register_current() {
  Ref<Camera2D>& slot = current_cameras()[get_tree()];
  // A previous camera that kept its flag would take the slot back on entering the tree again.
  if (Camera2D* previous = slot.get(); previous && previous != this) previous->current_ = false;
  slot = Ref<Camera2D>(this);
  reset_smoothing();
}

void Camera2D::set_current(bool current) {
  current_ = current;
  // Outside a tree only the flag is kept; _enter_tree() acts on it.
  if (!is_inside_tree()) return;
  if (current) {
    register_current();
  } else if (get_current(get_tree()) == this) {
    current_cameras().erase(get_tree());
  }
}

void Camera2D::_enter_tree() {
  if (current_) register_current();
}

void Camera2D::_exit_tree() {
  // current_ stays set, so on its return this camera takes the slot even from one made current
  // meanwhile.
  if (get_current(get_tree()) == this) current_cameras().erase(get_tree());
}

void Camera2D::set_zoom(Vector2 zoom) {
  // get_canvas_transform() divides by both parts.
  if (zoom.x <= 0.0 || zoom.y <= 0.0) {
    print_error("Camera2D ", get_name(), ": zoom must be positive, not (", zoom.x, ", ", zoom.y, ")");
    return;
  }
  zoom_ = zoom;
}

void Camera2D::set_smoothing_enabled(bool enabled) {
  // Starts the glide from here, not from a point left over from earlier smoothing.
  if (enabled && !smoothing_enabled_) smoothed_ = get_camera_position();
  smoothing_enabled_ = enabled;
}

void Camera2D::reset_smoothing() { smoothed_ = get_camera_position(); }

void Camera2D::_process(double delta) {
  if (!smoothing_enabled_) return;
  // Capped so that a long frame cannot overshoot: speed 5 with a delta of 0.25 would give 1.25.
  const double weight = std::min(1.0, smoothing_speed_ * delta);
  smoothed_ = smoothed_.lerp(get_camera_position(), weight);
}

Vector2 Camera2D::get_camera_screen_center() const {
  const Vector2 view = Display::get_design_size() * zoom_;
  const Vector2 center = followed_position() + offset_;
  const double left = clamp_view_start(center.x - view.x * 0.5, view.x, get_limit(Side::LEFT), get_limit(Side::RIGHT));
  const double top = clamp_view_start(center.y - view.y * 0.5, view.y, get_limit(Side::TOP), get_limit(Side::BOTTOM));
  // Back from the clamped corner to the centre: with a view 400 wide, a centre at 100 and a left
  // limit of 0, the start moves from -100 to 0 and the centre to 200.
  return Vector2{left, top} + view * 0.5;
}

Transform2D Camera2D::get_canvas_transform() const {
  const Vector2 inverse_zoom{1.0 / zoom_.x, 1.0 / zoom_.y};
  // Chosen so that the screen centre's world point lands on half the design size. At zoom 2, a
  // point 100 units to its right lands 50 pixels to the right.
  const Vector2 origin = Display::get_design_size() * 0.5 - get_camera_screen_center() * inverse_zoom;
  return {{inverse_zoom.x, 0.0}, {0.0, inverse_zoom.y}, origin};
}

Vector2 Camera2D::screen_to_world(Vector2 screen_point) const {
  return (screen_point - Display::get_design_size() * 0.5) * zoom_ + get_camera_screen_center();
}

}  // namespace engine
