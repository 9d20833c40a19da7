#pragma once

#include <algorithm>
#include <memory>

#include "engine/render/node2d.h"

namespace engine {

class Texture;

// A glow added over its canvas layer after the layer's items, untouched by CanvasModulate:
// the texture (or, without one, a soft disc of `radius`) times colour times energy.
class Light2D : public Node2D {
 public:
  Light2D() : Node2D("Light2D") {}
  std::string get_class() const override { return "Light2D"; }

  void set_enabled(bool enabled) { enabled_ = enabled; }
  bool is_enabled() const { return enabled_; }
  void set_energy(double energy) { energy_ = std::max(0.0, energy); }
  double get_energy() const { return energy_; }
  void set_color(Color color) { color_ = color; }
  Color get_color() const { return color_; }
  void set_texture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
  const std::shared_ptr<Texture>& get_texture() const { return texture_; }
  void set_texture_scale(double scale) { texture_scale_ = scale; }
  double get_texture_scale() const { return texture_scale_; }
  void set_radius(double radius) { radius_ = std::max(0.0, radius); }
  double get_radius() const { return radius_; }
  // Moves the glow from the node's position.
  void set_offset(Vector2 offset) { offset_ = offset; }
  Vector2 get_offset() const { return offset_; }

  // The glow's colour with the energy in it; may exceed 1.
  Color get_light_color() const;
  // The glow's rectangle in the light's space.
  Rect2 get_light_rect() const;

 protected:
  CanvasRole canvas_role() const override { return CanvasRole::LIGHT; }

 private:
  std::shared_ptr<Texture> texture_;
  Color color_;
  Vector2 offset_;
  double energy_ = 1.0;
  double texture_scale_ = 1.0;
  double radius_ = 64.0;
  bool enabled_ = true;
};

}  // namespace engine
