#pragma once

#include <string>
#include <vector>

#include "engine/render/line2d.h"

namespace engine {
class StaticBody2D;
}

namespace sandtable {

// A polyline that becomes a thin solid wall: the fence between two boats joined for boarding.
class LineToStatic : public engine::Line2D {
 public:
  static constexpr double HALF_THICKNESS = 2.0;
  LineToStatic();
  std::string get_class() const override { return "LineToStatic"; }

  // The points, an open line in the node's own coordinates, grown by 2 px on each side with
  // round joins and ends; one collision polygon per polygon of the growth.
  void create_static_body(const std::vector<engine::Vector2>& point_list);
  engine::StaticBody2D* get_static_body() const { return static_body_node; }

 private:
  engine::StaticBody2D* static_body_node = nullptr;
};

}  // namespace sandtable
