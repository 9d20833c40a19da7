/*
 * Moves units between the ground floor and a wall's top. An area over the top watches for bodies,
 * and both of its signals end in switch_floor(), which shifts drawing level and collision mask one
 * way on entry and back on exit. The derived wall feeds it the parents of entering and leaving
 * areas too.
 */
#include "game/battle/object/bs_city_wall.h"

#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/physics_body_2d.h"
#include "game/battle/unit/battle_collision_layers.h"
#include "game/battle/unit/battlefield_object_nodes.h"

namespace sandtable {

BSCityWall::BSCityWall(const std::vector<engine::Vector2>& top_outline, std::string name) {
  set_name(std::move(name));
  upper_floor_area_node = create_child<engine::Area2D>("UpperFloorArea");
  upper_floor_area_node->set_collision_layer(0);
  upper_floor_area_node->set_collision_mask(BattleCollisionLayers::UNIT_BODY);
  upper_floor_area_node->set_monitorable(false);
  upper_floor_area_node->create_child<engine::CollisionPolygon2D>("CollisionPolygon2D", top_outline);
  upper_floor_area_node->body_entered.connect(this, &BSCityWall::_on_body_entered);
  upper_floor_area_node->body_exited.connect(this, &BSCityWall::_on_body_exited);
}

void BSCityWall::_on_body_entered(engine::PhysicsBody2D* body) { switch_floor(body, true); }

void BSCityWall::_on_body_exited(engine::PhysicsBody2D* body) { switch_floor(body, false); }

void BSCityWall::switch_floor(engine::Node* body, bool onto_top) {
  auto* item = dynamic_cast<engine::CanvasItem*>(body);
  auto* floor = dynamic_cast<WallFloorNode*>(body);
  if (!item || !floor) return;
  // A relative step keeps whatever level the body had: 3 becomes 4 on the top and 3 again after
  // it. Each entry therefore needs its matching exit.
  item->set_z_index(item->get_z_index() + (onto_top ? 1 : -1));
  floor->update_collision_mask(BattleCollisionLayers::GROUND_FLOOR_BIT, !onto_top);
  floor->update_collision_mask(BattleCollisionLayers::WALL_TOP_BIT, onto_top);
}

BSCityWallBase::BSCityWallBase(const std::vector<engine::Vector2>& top_outline, uint32_t area_mask)
    : BSCityWall(top_outline, "BSCityWallBase") {
  // Setting the mask replaces the one from the base constructor, so UNIT_BODY is named again.
  upper_floor_area_node->set_collision_mask(BattleCollisionLayers::UNIT_BODY | area_mask);
  upper_floor_area_node->area_entered.connect(*this, [](engine::Area2D* area) { switch_floor(area->get_parent(), true); });
  upper_floor_area_node->area_exited.connect(*this, [](engine::Area2D* area) { switch_floor(area->get_parent(), false); });
}

}  // namespace sandtable
