#pragma once

#include "engine/core/math.h"

namespace engine {

namespace Display {

// The size of the picture the game is laid out for, in design pixels. Screen positions
// (pointer, cameras, interface layers) are in these units whatever the window's size.
void set_design_size(Vector2 size);
Vector2 get_design_size();
// The size of what the picture is drawn into: the window while one is open, else the design size.
void set_output_size(Vector2 size);
Vector2 get_output_size();

}  // namespace Display

// How the design picture sits in an output of another size: scaled uniformly to fit and
// centred, with bars on the sides that do not fit.
struct ViewportFit {
  Vector2 design_size;
  Vector2 output_size;
  double scale = 1.0;
  Vector2 offset;

  static ViewportFit fit(Vector2 design, Vector2 output);
  Transform2D design_to_output() const { return {{scale, 0.0}, {0.0, scale}, offset}; }
  Vector2 to_design(Vector2 output_point) const { return (output_point - offset) / scale; }
};

namespace Display {
// The design picture in the current output.
ViewportFit get_output_fit();
}  // namespace Display

}  // namespace engine
