/*
 * Turns a polyline into solid collision polygons on the unit body layer. Each call of
 * create_static_body adds to the polygons already there and leaves the drawn points of the line
 * alone.
 */
#include "game/battle/object/line_to_static.h"

#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/geometry_2d.h"
#include "engine/physics/physics_body_2d.h"
#include "game/battle/unit/battle_collision_layers.h"

namespace sandtable {

LineToStatic::LineToStatic() {
  set_name("LineToStatic");
  static_body_node = create_child<engine::StaticBody2D>("StaticBody2D");
  static_body_node->set_collision_layer(BattleCollisionLayers::UNIT_BODY);
  static_body_node->set_collision_mask(0);
}

void LineToStatic::create_static_body(const std::vector<engine::Vector2>& point_list) {
  // HALF_THICKNESS counts for each side, so the wall is 4 px thick.
  for (engine::Geometry2D::Polygon& polygon : engine::Geometry2D::offset_polyline(point_list, HALF_THICKNESS)) {
    static_body_node->create_child<engine::CollisionPolygon2D>("CollisionPolygon2D", std::move(polygon));
  }
}

}  // namespace sandtable
