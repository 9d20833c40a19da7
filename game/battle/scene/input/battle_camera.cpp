/*
 * Keeps a target zoom and moves the engine camera. Wheel, pinch and ratio calls change just
 * camera_scale, and approach_zoom, called each fixed step, brings the real zoom toward it.
 * Position changes skip this and reach the camera at once.
 */
#include "game/battle/scene/input/battle_camera.h"

#include <algorithm>

#include "engine/render/camera2d.h"
#include "game/unit/unit_config.h"

namespace sandtable {

namespace {

constexpr double kScaleMin = UnitConfig::CAMERA_SCALE_MIN;
constexpr double kScaleMax = UnitConfig::CAMERA_SCALE_MAX;
constexpr double kPanStep = static_cast<double>(UnitConfig::CAMERA_MOVE_SPEED);

}  // namespace

engine::Vector2 BattleCamera::get_position() const { return camera_.get_position(); }

void BattleCamera::set_position(engine::Vector2 position) { camera_.set_position(position); }

void BattleCamera::wheel_up() {
  if (camera_scale <= kScaleMin) return;
  camera_scale = std::max(camera_scale - kWheelStep, kScaleMin);
}

void BattleCamera::wheel_down() {
  if (camera_scale >= kScaleMax) return;
  camera_scale = std::min(camera_scale + kWheelStep, kScaleMax);
}

void BattleCamera::change_scale(double change) { camera_scale = std::clamp(camera_scale + change, kScaleMin, kScaleMax); }

// Inverse of get_scale_ratio, for ratios from 0 to 1; others are clamped.
void BattleCamera::set_scale_by_ratio(double ratio) {
  camera_scale = kScaleMin + (kScaleMax - kScaleMin) * std::clamp(ratio, 0.0, 1.0);
}

double BattleCamera::get_scale_ratio() const { return (camera_scale - kScaleMin) / (kScaleMax - kScaleMin); }

// The step is per call and takes no delta, so the panning speed follows the rate of fixed steps.
void BattleCamera::pan(const HeldArrows& arrows) {
  engine::Vector2 position = get_position();
  if (arrows.left) {
    if (position.x > camera_min_vector.x) position.x -= kPanStep;
  } else if (arrows.right) {
    if (position.x < camera_max_vector.x) position.x += kPanStep;
  }
  if (arrows.up) {
    if (position.y > camera_min_vector.y) position.y -= kPanStep;
  } else if (arrows.down) {
    if (position.y < camera_max_vector.y) position.y += kPanStep;
  }
  set_position(position);
}

// May leave the map's bounds; limit_position brings the view back afterwards.
void BattleCamera::slide(engine::Vector2 motion, bool reversed) {
  const engine::Vector2 travel = motion * kSlideFactor;
  set_position(reversed ? get_position() - travel : get_position() + travel);
}

void BattleCamera::limit_position() {
  const engine::Vector2 position = get_position();
  // The inner max keeps the upper limit from falling below the lower one, which std::clamp does
  // not allow; such an axis is held at its minimum.
  set_position({std::clamp(position.x, camera_min_vector.x, std::max(camera_min_vector.x, camera_max_vector.x)),
                std::clamp(position.y, camera_min_vector.y, std::max(camera_min_vector.y, camera_max_vector.y))});
}

void BattleCamera::approach_zoom(double delta) {
  const engine::Vector2 zoom = camera_.get_zoom();
  const engine::Vector2 target{camera_scale, camera_scale};
  if (zoom == target) return;
  // Covers a share of the remaining gap, so the glide slows near its end: at speed 6 and 60 steps
  // a second, a tenth per step.
  camera_.set_zoom(zoom.lerp(target, camera_zomm_update_speed * delta));
}

void BattleCamera::reset_zoom() {
  // Setting the target alone would make the view glide from the old zoom.
  camera_scale = camera_scale_init;
  camera_.set_zoom({camera_scale_init, camera_scale_init});
}

}  // namespace sandtable
