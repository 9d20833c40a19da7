#pragma once

#include "engine/scene/node.h"

namespace engine {
class Camera2D;
}

namespace sandtable {

class WorldScene;

// Zooms the world camera with the wheel, pans it with the arrow actions and smooths the
// zoom; it keeps running while the tree is paused, so menus can be closed with escape.
class OperationController : public engine::Node {
 public:
  static constexpr double START_CAMERA_SCALE = 1.5;
  static constexpr double CAMERA_SCALE_UPDATE_SPEED = 0.12;
  static constexpr double CAMERA_SCALE_MIN = 1.0;
  static constexpr engine::Vector2 CAMERA_MIN_VECTOR{440, 200};
  static constexpr engine::Vector2 CAMERA_MAX_VECTOR{10800 - 440, 8000 - 200};

  OperationController(WorldScene& world, engine::Camera2D& camera);
  std::string get_class() const override { return "OperationController"; }

  // The arrow keys behind "ui_left", "ui_right", "ui_up" and "ui_down", unless already bound.
  static void register_actions();

  void _input(const engine::InputEvent& event) override;
  void _physics_process(double delta) override;

  double camera_scale = START_CAMERA_SCALE;
  double max_camera_scale;

 private:
  bool world_takes_input() const;
  void zoom_in();
  void zoom_out();
  void pan();

  WorldScene& world_;
  engine::Camera2D& camera_;
};

}  // namespace sandtable
