#pragma once

#include "engine/core/math.h"

namespace engine {
class Camera2D;
}

namespace sandtable {

// The battle's view: a target zoom the camera glides to, held between its bounds, and a
// position kept inside the map's bounds. Zoom is battlefield units per screen pixel.
class BattleCamera {
 public:
  static constexpr double kWheelStep = 0.08;
  static constexpr double kPinchDivisor = 300.0;
  static constexpr double kSlideFactor = 1.2;

  explicit BattleCamera(engine::Camera2D& camera) : camera_(camera) {}

  engine::Vector2 get_position() const;
  void set_position(engine::Vector2 position);

  // Wheel up shows less of the field, wheel down more; each stops at its bound.
  void wheel_up();
  void wheel_down();
  // Adds to the target zoom, kept within the bounds.
  void change_scale(double change);
  // 0 gives the closest view, 1 the widest.
  void set_scale_by_ratio(double ratio);
  double get_scale_ratio() const;

  struct HeldArrows {
    bool left = false, right = false, up = false, down = false;
  };
  // One step of arrow panning; left wins over right and up over down. The bound is tested
  // before the move, so it may be passed by less than one step.
  void pan(const HeldArrows& arrows);
  // Moves the camera by a finger's motion in battlefield units.
  void slide(engine::Vector2 motion, bool reversed);
  void limit_position();
  // One fixed step's glide toward the target zoom.
  void approach_zoom(double delta);
  // Back to the zoom of a new battle, at once.
  void reset_zoom();

  double camera_scale_init = 1.3;
  double camera_scale = 1.3;
  engine::Vector2 camera_min_vector, camera_max_vector;
  double camera_zomm_update_speed_init = 6.0;
  double camera_zomm_update_speed = 6.0;

 private:
  engine::Camera2D& camera_;
};

}  // namespace sandtable
