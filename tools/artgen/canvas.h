#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace artgen {

struct Rgba {
  double r = 0.0;
  double g = 0.0;
  double b = 0.0;
  double a = 1.0;

  // 0xRRGGBB, opaque.
  static constexpr Rgba hex(uint32_t rgb, double alpha = 1.0) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
  }
  // Darker below 1, lighter (toward white) above 1.
  Rgba shade(double factor) const;
  Rgba with_alpha(double alpha) const { return {r, g, b, alpha}; }
  Rgba mix(const Rgba& other, double t) const;
};

struct Point {
  double x = 0.0;
  double y = 0.0;
};

// One ARGB picture with its cairo context; pictures are drawn into it and written as PNG.
class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }
  int width() const { return width_; }
  int height() const { return height_; }

  bool write_png(const std::filesystem::path& file) const;
  // Premultiplied 0xAARRGGBB at a pixel, for tests and checks.
  uint32_t pixel(int x, int y) const;

 private:
  int width_;
  int height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// Saves and restores the context's state around a block.
class Saved {
 public:
  explicit Saved(cairo_t* cr) : cr_(cr) { cairo_save(cr_); }
  ~Saved() { cairo_restore(cr_); }
  Saved(const Saved&) = delete;
  Saved& operator=(const Saved&) = delete;

 private:
  cairo_t* cr_;
};

}  // namespace artgen
