#include "engine/render/display.h"

#include <algorithm>

namespace engine {

namespace {
Vector2 design_size{640.0, 360.0};
}

void Display::set_design_size(Vector2 size) {
  if (size.x >= 1.0 && size.y >= 1.0) design_size = size;
}

Vector2 Display::get_design_size() { return design_size; }

ViewportFit ViewportFit::fit(Vector2 design, Vector2 output) {
  ViewportFit f;
  f.design_size = design;
  f.output_size = output;
  f.scale = std::max(1e-6, std::min(output.x / design.x, output.y / design.y));
  f.offset = (output - design * f.scale) * 0.5;
  return f;
}

}  // namespace engine
