#include "game/battle/unit/hurt_box.h"

#include <algorithm>
#include <vector>

#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/shape_2d.h"
#include "engine/scene/scene_library.h"
#include "game/battle/unit/battle_collision_layers.h"
#include "game/state/common_utils.h"

namespace sandtable {

void HurtBox::register_scene() {
  engine::SceneLibrary::instance().register_scene(SCENE_PATH, [] { return std::make_unique<HurtBox>(); });
}

HurtBox::HurtBox() : Area2D("HurtBox") {
  // The side's layer is set by the unit; the flyers' layer is common to all. It watches
  // nothing itself: a flyer is seen only once it arms and its own mask takes FLYER_TARGET.
  set_collision_layer(BattleCollisionLayers::FLYER_TARGET);
  set_collision_mask(0);
  auto box = std::make_shared<engine::RectangleShape2D>();
  box->set_extents({HALF_WIDTH, HALF_HEIGHT});
  auto* shape = create_child<engine::CollisionShape2D>("CollisionShape2D", box);
  shape->set_position({0.0, -HALF_HEIGHT});
}

double HurtBox::get_reach() const {
  double reach = 0.0;
  std::vector<engine::Vector2> points;
  double radius = 0.0;
  for (engine::Node* child : get_children()) {
    const auto* shape_node = dynamic_cast<const engine::CollisionShape2D*>(child);
    if (!shape_node || !shape_node->get_shape()) continue;
    shape_node->get_shape()->get_core(points, radius);
    const engine::Transform2D to_unit = get_transform() * shape_node->get_transform();
    for (engine::Vector2 point : points) reach = std::max(reach, to_unit.xform(point).length() + radius);
  }
  return reach;
}

void HurtBox::set_side_layer(uint32_t side_layer) {
  set_collision_layer(BattleCollisionLayers::FLYER_TARGET | side_layer);
}

void HurtBox::raise(double delta_y) {
  CommonUtils::update_position_add_y(*this, delta_y);
}

}  // namespace sandtable
