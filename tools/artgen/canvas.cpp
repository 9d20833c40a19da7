/*
 * Colour arithmetic and the cairo-backed picture that the other drawing code paints on. A canvas
 * owns one surface and one context; both are made together and freed together, and reads flush
 * pending drawing first.
 */
#include "tools/artgen/canvas.h"

#include <algorithm>

namespace artgen {

// Above 1 the excess is the share of white: shade(1.2) takes 0.5 to 0.6, and 2 or more gives
// white. Alpha stays.
Rgba Rgba::shade(double factor) const {
  if (factor <= 1.0) return {r * factor, g * factor, b * factor, a};
  const double t = std::min(factor - 1.0, 1.0);
  return mix({1.0, 1.0, 1.0, a}, t);
}

Rgba Rgba::mix(const Rgba& other, double t) const {
  return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
}

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

bool Canvas::write_png(const std::filesystem::path& file) const {
  cairo_surface_flush(surface_);
  return cairo_surface_write_to_png(surface_, file.c_str()) == CAIRO_STATUS_SUCCESS;
}

uint32_t Canvas::pixel(int x, int y) const {
  cairo_surface_flush(surface_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  // The stride counts bytes; x and y must lie inside the picture.
  return *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
}

}  // namespace artgen
