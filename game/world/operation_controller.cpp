/*
 * Turns wheel presses and held arrow actions into camera zoom and movement. Input events only
 * change the target, camera_scale; the physics step then eases the camera's real zoom toward it
 * and tells the world after each change. Panning and zooming out write the camera position at
 * once. Both entry points do nothing while the world is in the background or hidden.
 */
#include "game/world/operation_controller.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/input/input_map.h"
#include "engine/render/camera2d.h"
#include "game/unit/unit_config.h"
#include "game/world/world_scene.h"

namespace sandtable {

OperationController::OperationController(WorldScene& world, engine::Camera2D& camera)
    : Node("OperationController"),
      max_camera_scale(UnitConfig::CAMERA_WROLD_SCALE_MAX),
      world_(world),
      camera_(camera) {
  set_pause_mode(engine::PauseMode::PROCESS);
  // Starts equal to camera_scale, so the first physics steps find nothing to ease.
  camera_.set_zoom({START_CAMERA_SCALE, START_CAMERA_SCALE});
}

void OperationController::register_actions() {
  engine::InputMap& actions = engine::InputMap::instance();
  const std::pair<const char*, engine::Key> bindings[] = {
      {"ui_left", engine::Key::LEFT}, {"ui_right", engine::Key::RIGHT}, {"ui_up", engine::Key::UP}, {"ui_down", engine::Key::DOWN}};
  for (const auto& [action, key] : bindings) {
    // Only the name is tested: an action that exists keeps its own keys, and a second call adds no
    // second trigger.
    if (actions.has_action(action)) continue;
    actions.add_action(action);
    actions.action_add_trigger(action, key);
  }
}

bool OperationController::world_takes_input() const { return !world_.is_background && world_.is_visible(); }

void OperationController::_input(const engine::InputEvent& event) {
  if (!world_takes_input()) return;
  // Goes before the button filter, since key events fail the cast below and would never reach it.
  world_.check_esc(event);
  const auto* button = event.as<engine::InputEventMouseButton>();
  if (!button) return;
  // A notch comes as a press and a release, and each steps the zoom.
  if (button->button_index == engine::MouseButton::WHEEL_UP) zoom_in();
  if (button->button_index == engine::MouseButton::WHEEL_DOWN) zoom_out();
}

void OperationController::zoom_in() {
  // A smaller scale is a closer view. One step from 1.5 gives 1.38, and the last step stops at 1.0
  // exactly.
  camera_scale = std::max(camera_scale - CAMERA_SCALE_UPDATE_SPEED, CAMERA_SCALE_MIN);
}

void OperationController::zoom_out() {
  if (camera_scale >= max_camera_scale) return;
  camera_scale = std::min(camera_scale + CAMERA_SCALE_UPDATE_SPEED, max_camera_scale);
  // Keep the view inside the camera's limits at the new zoom.
  using Side = engine::Camera2D::Side;
  // The bounds use the target scale, not the zoom still being eased, so the position already fits
  // the final view. With a left limit of 0, an offset.x of 100 and a scale of 1.5, x may not fall
  // below 150. The right and bottom tests come last and win if the bounds cross.
  const engine::Vector2 offset = camera_.get_offset();
  engine::Vector2 position = camera_.get_position();
  const double left = camera_.get_limit(Side::LEFT) + offset.x * camera_scale;
  if (position.x < left) position.x = left;
  const double top = camera_.get_limit(Side::TOP) + offset.y * camera_scale;
  if (position.y < top) position.y = top;
  const double right = camera_.get_limit(Side::RIGHT) - offset.x * camera_scale;
  if (position.x > right) position.x = right;
  const double bottom = camera_.get_limit(Side::BOTTOM) - offset.y * camera_scale;
  if (position.y > bottom) position.y = bottom;
  camera_.set_position(position);
}

void OperationController::pan() {
  // Moves by physics step, without delta; at scale 2 a step covers twice the ground it does at
  // scale 1.
  const double step = static_cast<double>(UnitConfig::CAMERA_MOVE_SPEED) * camera_scale;
  engine::Vector2 position = camera_.get_position();
  // Left wins over right and up over down when both are held; the axes are separate, so diagonals
  // work.
  if (engine::Input::is_action_pressed("ui_left")) {
    if (position.x > CAMERA_MIN_VECTOR.x) position.x -= step;
  } else if (engine::Input::is_action_pressed("ui_right")) {
    if (position.x < CAMERA_MAX_VECTOR.x) position.x += step;
  }
  if (engine::Input::is_action_pressed("ui_up")) {
    if (position.y > CAMERA_MIN_VECTOR.y) position.y -= step;
  } else if (engine::Input::is_action_pressed("ui_down")) {
    if (position.y < CAMERA_MAX_VECTOR.y) position.y += step;
  }
  camera_.set_position(position);
}

void OperationController::_physics_process(double delta) {
  if (!world_takes_input()) return;
  pan();
  const double zoom = camera_.get_zoom().x;
  if (zoom == camera_scale) return;
  // Covers a share of the remaining gap, so the zoom slows as it nears the target. With a delta of
  // 0.025 the share is 0.2: from 1.5 toward 1.38 the first step gives 1.476. A delta of 0.125
  // would land on the target at once.
  const double next = zoom + (camera_scale - zoom) * 8.0 * delta;
  camera_.set_zoom({next, next});
  world_._update_camera_zoom_ref();
}

}  // namespace sandtable
