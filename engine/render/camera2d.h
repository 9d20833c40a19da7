#pragma once

#include "engine/render/node2d.h"

namespace engine {

class SceneTree;

// The world's view. The current camera of a tree centres the screen on its position plus
// `offset`, glides there when smoothing is on, and keeps the view inside its limits. A
// zoom of z shows z world units per screen pixel, so a larger zoom shows more of the world.
// Screen coordinates are the design coordinates of Display.
class Camera2D : public Node2D {
 public:
  Camera2D() : Node2D("Camera2D") {}
  std::string get_class() const override { return "Camera2D"; }

  // The camera that draws the world of `tree`; null when none is current.
  static Camera2D* get_current(const SceneTree* tree);
  // Making one camera current ends the others of its tree. A current camera that leaves
  // the tree becomes current again when it comes back.
  void set_current(bool current);
  bool is_current() const { return current_; }
  void make_current() { set_current(true); }
  void clear_current() { set_current(false); }

  void set_offset(Vector2 offset) { offset_ = offset; }
  Vector2 get_offset() const { return offset_; }
  // Zero or negative parts are refused.
  void set_zoom(Vector2 zoom);
  Vector2 get_zoom() const { return zoom_; }

  enum class Side : uint8_t { LEFT, TOP, RIGHT, BOTTOM };
  void set_limit(Side side, int value) { limits_[static_cast<int>(side)] = value; }
  int get_limit(Side side) const { return limits_[static_cast<int>(side)]; }

  // Smoothing moves the view a fraction speed × delta of the way to the camera each frame.
  void set_smoothing_enabled(bool enabled);
  bool is_smoothing_enabled() const { return smoothing_enabled_; }
  void set_smoothing_speed(double speed) { smoothing_speed_ = speed; }
  double get_smoothing_speed() const { return smoothing_speed_; }
  // Jumps the view to where the camera is, with no glide.
  void reset_smoothing();

  // The point the camera follows: its global position.
  Vector2 get_camera_position() const { return get_global_position(); }
  // The world point at the centre of the screen, after smoothing, offset and limits.
  Vector2 get_camera_screen_center() const;
  // From world coordinates to screen coordinates.
  Transform2D get_canvas_transform() const;
  Vector2 world_to_screen(Vector2 world_point) const { return get_canvas_transform().xform(world_point); }
  Vector2 screen_to_world(Vector2 screen_point) const;

  void _enter_tree() override;
  void _exit_tree() override;
  void _process(double delta) override;

  static constexpr int kNoLimit = 10000000;

 private:
  void register_current();
  Vector2 followed_position() const { return smoothing_enabled_ ? smoothed_ : get_camera_position(); }

  Vector2 offset_;
  Vector2 zoom_{1.0, 1.0};
  int limits_[4] = {-kNoLimit, -kNoLimit, kNoLimit, kNoLimit};
  Vector2 smoothed_;
  double smoothing_speed_ = 5.0;
  bool smoothing_enabled_ = false;
  bool current_ = false;
};

}  // namespace engine
