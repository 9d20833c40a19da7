#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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
  // How far its unit's origin lies from the nearest point of its shapes, in the unit's frame:
  // 0 on a foot soldier, whose box stands on his feet.
  double get_origin_gap() const;

  // The side's layer beside the flyers' one.
  void set_side_layer(uint32_t side_layer);
  // A rider's box stands higher.
  void raise(double delta_y);

 private:
  // Each shape's core (points and the radius around them) in the unit's frame.
  void for_each_core_in_unit_frame(
      const std::function<void(const std::vector<engine::Vector2>&, double)>& visit) const;
};

}  // namespace sandtable
