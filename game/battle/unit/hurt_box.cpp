#include "game/battle/unit/hurt_box.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/geometry_2d.h"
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

namespace {

// How far the origin lies from a shape's core (points and the radius around them).
double distance_from_origin(const std::vector<engine::Vector2>& points, double radius) {
  const engine::Vector2 origin;
  if (points.size() >= 3 && engine::Geometry2D::is_point_in_polygon(origin, points)) return 0.0;
  double nearest = points.front().length();
  // The segments of the core: one between two points, the closed outline of more.
  const size_t segments = points.size() == 2 ? 1 : points.size() >= 3 ? points.size() : 0;
  for (size_t i = 0; i < segments; ++i) {
    const engine::Vector2 a = points[i], b = points[(i + 1) % points.size()];
    nearest = std::min(nearest, engine::Geometry2D::closest_point_on_segment(origin, a, b).length());
  }
  return std::max(0.0, nearest - radius);
}

}  // namespace

void HurtBox::for_each_core_in_unit_frame(
    const std::function<void(const std::vector<engine::Vector2>&, double)>& visit) const {
  std::vector<engine::Vector2> points;
  double radius = 0.0;
  for (engine::Node* child : get_children()) {
    const auto* shape_node = dynamic_cast<const engine::CollisionShape2D*>(child);
    if (!shape_node || !shape_node->get_shape()) continue;
    shape_node->get_shape()->get_core(points, radius);
    if (points.empty()) continue;
    const engine::Transform2D to_unit = get_transform() * shape_node->get_transform();
    for (engine::Vector2& point : points) point = to_unit.xform(point);
    visit(points, radius);
  }
}

double HurtBox::get_reach() const {
  double reach = 0.0;
  for_each_core_in_unit_frame([&reach](const std::vector<engine::Vector2>& points, double radius) {
    for (engine::Vector2 point : points) reach = std::max(reach, point.length() + radius);
  });
  return reach;
}

double HurtBox::get_origin_gap() const {
  double gap = std::numeric_limits<double>::infinity();
  for_each_core_in_unit_frame([&gap](const std::vector<engine::Vector2>& points, double radius) {
    gap = std::min(gap, distance_from_origin(points, radius));
  });
  return gap;
}

void HurtBox::set_side_layer(uint32_t side_layer) {
  set_collision_layer(BattleCollisionLayers::FLYER_TARGET | side_layer);
}

void HurtBox::raise(double delta_y) {
  CommonUtils::update_position_add_y(*this, delta_y);
}

}  // namespace sandtable
