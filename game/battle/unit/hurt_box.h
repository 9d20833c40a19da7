#pragma once

#include <cstdint>
#include <string>

#include "engine/physics/area_2d.h"

namespace sandtable {

// The area of a battle unit that missiles hit and searches find; a direct child of its unit.
class HurtBox : public engine::Area2D {
 public:
  static constexpr const char* SCENE_PATH = "tscn/bs/HurtBox";
  // The box stands on the unit's feet.
  static constexpr double HALF_WIDTH = 7.0;
  static constexpr double HALF_HEIGHT = 14.0;
  static void register_scene();

  HurtBox();
  std::string get_class() const override { return "HurtBox"; }

  engine::Node* get_real_node() const { return get_parent(); }
  // How far any point of its shapes lies from its unit's origin, in the unit's frame.
  double get_reach() const;

  // The side's layer beside the flyers' one.
  void set_side_layer(uint32_t side_layer);
  // A rider's box stands higher.
  void raise(double delta_y);
};

}  // namespace sandtable
