#pragma once

#include <memory>

#include "engine/ui/range.h"

namespace engine {

class Texture;

// A bar made of pictures: the one under it, the filled part of the progress picture (cut
// by the value, from the side the fill starts at) and the one over it, all at their own
// size from the top-left corner. The radial modes fill a ring or a dial: a sector around
// the picture's centre that opens from the initial angle, clockwise or not, over the
// value's share of the fill degrees.
class TextureProgress : public Range {
 public:
  enum class FillMode : uint8_t {
    LEFT_TO_RIGHT,
    RIGHT_TO_LEFT,
    TOP_TO_BOTTOM,
    BOTTOM_TO_TOP,
    CLOCKWISE,
    COUNTER_CLOCKWISE,
  };

  TextureProgress();
  std::string get_class() const override { return "TextureProgress"; }

  void set_under_texture(std::shared_ptr<Texture> texture);
  void set_progress_texture(std::shared_ptr<Texture> texture);
  void set_over_texture(std::shared_ptr<Texture> texture);
  void set_fill_mode(FillMode mode);
  FillMode get_fill_mode() const { return fill_mode_; }
  // Degrees; 0 points up, 90 to the right.
  void set_radial_initial_angle(double degrees);
  double get_radial_initial_angle() const { return radial_initial_angle_; }
  // The sector a full bar covers, 0 to 360 degrees.
  void set_radial_fill_degrees(double degrees);
  double get_radial_fill_degrees() const { return radial_fill_degrees_; }

 protected:
  Vector2 _get_minimum_size() const override;
  void _draw() override;

 private:
  std::shared_ptr<Texture> under_;
  std::shared_ptr<Texture> progress_;
  std::shared_ptr<Texture> over_;
  void draw_radial_fill();

  FillMode fill_mode_ = FillMode::LEFT_TO_RIGHT;
  double radial_initial_angle_ = 0.0;
  double radial_fill_degrees_ = 360.0;
};

}  // namespace engine
