/*
 * Builds the map's trees and see-through objects and handles flyers caught by trees. Areas report
 * what enters and leaves to a SeeThroughCount, which is given the node concerned: the whole tree,
 * or just the picture of a plain object. BaseBSTree has a second area that catches flyers by
 * chance, while the large tree has only the crown area.
 */
#include "game/battle/object/map_objects.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/shape_2d.h"
#include "engine/render/sprite.h"
#include "game/battle/object/parabola_flyer02.h"
#include "game/battle/object/parabola_flyer_adhere.h"
#include "game/battle/unit/battle_collision_layers.h"
#include "game/state/battle_constants.h"

namespace sandtable {

namespace {

constexpr int kAdhereDrawRange = 10000;
constexpr float kAdhereAlpha = 0.6f;
// The see-through area covers the crown, where units vanish behind the tree.
constexpr engine::Vector2 kCrownExtents{34.0, 40.0};
// With the half sizes above, the crown area spans x -34 to 34 and y -110 to -30 from the tree's
// foot.
constexpr engine::Vector2 kCrownCentre{0.0, -70.0};
constexpr double kCatchRadius = 16.0;

engine::Area2D* add_area(engine::Node& parent, const char* name, uint32_t mask,
                         std::shared_ptr<engine::Shape2D> shape, engine::Vector2 at) {
  auto* area = parent.create_child<engine::Area2D>(name);
  // On no layer, the area is not found by others through their masks; it only looks for what its
  // own mask names.
  area->set_collision_layer(0);
  area->set_collision_mask(mask);
  area->create_child<engine::CollisionShape2D>("CollisionShape2D", std::move(shape))->set_position(at);
  return area;
}

std::shared_ptr<engine::Shape2D> box(engine::Vector2 extents) {
  auto shape = std::make_shared<engine::RectangleShape2D>();
  shape->set_extents(extents);
  return shape;
}

engine::Node2D* add_tree_pictures(engine::Node& tree, const std::string& trunk_path, const std::string& top_path) {
  auto* body = tree.create_child<engine::Node2D>("Body");
  auto* trunk = body->create_child<engine::Sprite>();
  trunk->set_name("Trunk");
  trunk->set_texture_path(trunk_path);
  // The height is a drawing offset, not a position, so the node itself stays at the tree's foot
  // and scaling Body grows the picture upward from there.
  trunk->set_offset({0.0, -64.0});
  auto* top = body->create_child<engine::Sprite>();
  top->set_name("Top");
  top->set_texture_path(top_path);
  top->set_offset({0.0, -90.0});
  return body;
}

// The see-through area of a tree, counting unit hurt areas.
engine::Area2D* connect_crown(engine::YSort& tree, SeeThroughCount& count) {
  engine::Area2D* crown =
      add_area(tree, "LucencyArea", BattleCollisionLayers::TREE_SEE_THROUGH_MASK, box(kCrownExtents), kCrownCentre);
  // The handlers keep references to the tree and its counter, so the counter must live as long as
  // the tree, as a member does. Each enter needs its matching leave for the count to come back to
  // zero.
  crown->area_entered.connect(tree, [&tree, &count](engine::Area2D*) { count.enter(tree); });
  crown->area_exited.connect(tree, [&tree, &count](engine::Area2D*) { count.leave(tree); });
  return crown;
}

}  // namespace

BaseBSTree::BaseBSTree(const std::string& trunk_path, const std::string& top_path) {
  set_name(CLASS_NAME);
  add_tree_pictures(*this, trunk_path, top_path);
  lucency_area_node = connect_crown(*this, see_through_);
  // Arrows hit the trunk and lower crown.
  flyer_check_area_node = add_area(*this, "FlyerCheckArea", BattleCollisionLayers::TREE_FLYER_CATCH_MASK,
                                   std::make_shared<engine::CircleShape2D>(kCatchRadius), {0.0, -40.0});
  flyer_check_area_node->area_entered.connect(this, &BaseBSTree::_on_FlyerCheckArea_area_entered);
  flyer_adhere_list_node = create_child<engine::Node2D>("FlyerAdhereList");
}

void BaseBSTree::_on_FlyerCheckArea_area_entered(engine::Area2D* area) {
  // Armed or not, whatever its penetration: a tree only catches.
  const int64_t draw = engine::global_random().randi_range(0, kAdhereDrawRange - 1);
  // A chance of 0.25 would give a limit of 2500, so draws 0 to 2499 catch and 2500 to 9999 let the
  // flyer pass.
  if (draw >= static_cast<int64_t>(BattleConstants::FLYER_ADHERE_PROP * kAdhereDrawRange)) return;
  ParabolaFlyer02* flyer = flyer_of_area(area);
  if (!flyer) return;
  if (flyer->need_adhere) {
    ParabolaFlyerAdhere* copy = ParabolaFlyerAdhere::stick(*flyer, *flyer_adhere_list_node);
    // Only the stuck copy is made fainter. It hangs in the tree's own list and goes when the tree
    // is freed.
    copy->set_modulate(engine::Color(1, 1, 1, kAdhereAlpha));
  } else {
    flyer->stop_fly(-1);
    flyer->disappear();
  }
}

BSTreeBig0001::BSTreeBig0001(const std::string& trunk_path, const std::string& top_path) {
  set_name("BSTreeBig0001");
  // Only the pictures are scaled. The crown area is a child of the tree, not of Body, and keeps
  // its size.
  add_tree_pictures(*this, trunk_path, top_path)->set_scale({1.6, 1.6});
  connect_crown(*this, see_through_);
}

MapObjectSupportLucency::MapObjectSupportLucency(const std::string& picture_path)
    : Node2D("MapObjectSupportLucency") {
  body_node = create_child<engine::Sprite>();
  body_node->set_name("Body");
  body_node->set_texture_path(picture_path);
  body_node->set_offset({0.0, -20.0});
  auto* area = add_area(*this, "LucencyArea", BattleCollisionLayers::OBJECT_SEE_THROUGH_MASK, box({30.0, 22.0}), {0.0, -30.0});
  // This one counts physics bodies, unlike the trees, which count areas. Its box spans y -52 to
  // -8.
  area->body_entered.connect(*this, [this](engine::PhysicsBody2D*) { see_through_.enter(*body_node); });
  area->body_exited.connect(*this, [this](engine::PhysicsBody2D*) { see_through_.leave(*body_node); });
}

MapDebugArea::MapDebugArea() : Area2D("MapDebugArea") {
  // Prints this area's name, then the name of the one entering; leaving prints nothing.
  area_entered.connect(*this, [this](engine::Area2D* area) {
    engine::print_debug(get_name() + " 进入: " + area->get_name());
  });
}

}  // namespace sandtable
