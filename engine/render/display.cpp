/*
 * Holds the design and output sizes for the whole process and computes the uniform, centred fit
 * between them.
 */
#include "engine/render/display.h"

#include <algorithm>

namespace engine {

namespace {
Vector2 design_size{640.0, 360.0};
// Zero: no window, the output is the design picture itself.
Vector2 output_size;
}

void Display::set_design_size(Vector2 size) {
  // Smaller sizes are ignored, which keeps fit() from dividing by zero.
  if (size.x >= 1.0 && size.y >= 1.0) design_size = size;
}

Vector2 Display::get_design_size() { return design_size; }

void Display::set_output_size(Vector2 size) { output_size = size; }

Vector2 Display::get_output_size() { return output_size.x >= 1.0 && output_size.y >= 1.0 ? output_size : design_size; }

ViewportFit Display::get_output_fit() { return ViewportFit::fit(design_size, get_output_size()); }

ViewportFit ViewportFit::fit(Vector2 design, Vector2 output) {
  ViewportFit f;
  f.design_size = design;
  f.output_size = output;
  // A 640x360 design in 1280x800 gets min(2, 2.22) = 2 and offset (0, 40). The floor keeps
  // to_design() dividable.
  f.scale = std::max(1e-6, std::min(output.x / design.x, output.y / design.y));
  f.offset = (output - design * f.scale) * 0.5;
  return f;
}

}  // namespace engine
