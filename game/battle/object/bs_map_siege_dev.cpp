/*
 * Builds a siege field cut in two by a wall from north to south, with a gate as the way between.
 * build() lays ground, navigation, wall and machines in turn and keeps pointers to the navigation,
 * the gate and its passage; _ready() then publishes these in GlobalCommonData, where the gate
 * looks up the passage when it breaks. Collision and navigation describe the same wall separately,
 * so a change to its shape must reach both. The gate is made from its scene path, so its scene
 * must be registered before build() runs.
 */
#include "game/battle/object/bs_map_siege_dev.h"

#include <vector>

#include "engine/navigation/navigation_2d.h"
#include "engine/navigation/navigation_polygon.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/render/sprite.h"
#include "engine/render/y_sort.h"
#include "engine/scene/scene_library.h"
#include "game/battle/object/ballista0001.h"
#include "game/battle/object/battering_ram.h"
#include "game/battle/object/bs_city_wall.h"
#include "game/battle/object/bs_city_wall_door.h"
#include "game/battle/object/bs_map_forest200001.h"
#include "game/battle/object/catapult.h"
#include "game/battle/unit/battle_collision_layers.h"
#include "game/state/global_common_data.h"
#include "game/state/unit_constant.h"

namespace sandtable {

namespace {

using engine::Vector2;

constexpr Vector2 kMapSize{2000.0, 1200.0};
constexpr double kPieceStep = 40.0;
constexpr double kBeyondEdge = 400.0;
constexpr double kStairsDepth = 90.0;
constexpr double kStairsTop = 200.0;
constexpr double kStairsBottom = 280.0;
constexpr Vector2 kBallistaAt{580.0, 770.0};
constexpr Vector2 kRamAt{640.0, 580.0};
const char* const kPlayerGroup = "unit_player";

std::vector<Vector2> box(double left, double top, double right, double bottom) {
  return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

double wall_left() { return BSMapSiegeDev::WALL_X - BSMapSiegeDev::WALL_HALF_WIDTH; }
double wall_right() { return BSMapSiegeDev::WALL_X + BSMapSiegeDev::WALL_HALF_WIDTH; }
// GATE_Y is the foot of the gap, not its middle, so the whole gap of two halves lies above it.
double gap_top() { return BSMapSiegeDev::GATE_Y - 2 * BSMapSiegeDev::GATE_HALF_GAP; }

}  // namespace

void BSMapSiegeDev::register_scene() {
  engine::SceneLibrary::instance().register_scene(SCENE_PATH, [] { return build(); });
}

BSMapSiegeDev::BSMapSiegeDev() : BSBaseMap("BSMapSiegeDev") { map_size = kMapSize; }

std::unique_ptr<BSMapSiegeDev> BSMapSiegeDev::build() {
  auto map = std::make_unique<BSMapSiegeDev>();
  map->add_ground();
  map->create_child<engine::Node2D>("TerrainArea");
  map->add_navigation();
  auto* objects = map->add_child(std::make_unique<engine::YSort>());
  objects->set_name("ObjectYsort");
  map->add_wall(*objects);
  map->add_machines(*objects);
  BSMapForest200001::add_weather(*map);
  return map;
}

void BSMapSiegeDev::_ready() {
  BSBaseMap::_ready();
  // The three nodes published below are filled in by build(), so the map has to come from there
  // rather than from the bare constructor.
  GlobalCommonData& common = GlobalCommonData::instance();
  common.set_nav_node(navigation_node);
  common.set_city_wall_door_node(gate_node);
  common.set_door_navigation_polygon(gate_passage_node);
}

void BSMapSiegeDev::add_ground() {
  auto* ground = create_child<engine::Sprite>();
  ground->set_name("Ground");
  ground->set_texture_path(std::string(BSMapForest200001::PICTURE_FOLDER) + "ground.png");
  ground->set_centered(false);
  ground->set_scale({2.0, 2.0});
  ground->set_z_index(-10);
}

// Both halves of the field, and the gate's passage between them, shut while the gate is.
void BSMapSiegeDev::add_navigation() {
  navigation_node = create_child<engine::Navigation2D>("Navigation2D");
  auto region = [this](const char* name, std::vector<Vector2> outline) {
    auto polygon = std::make_shared<engine::NavigationPolygon>();
    polygon->add_outline(std::move(outline));
    polygon->make_polygons_from_outlines();
    auto* node = navigation_node->create_child<engine::NavigationRegion2D>(name);
    node->set_navigation_polygon(polygon);
    return node;
  };
  // The corners at gap_top() and GATE_Y lie on a straight side and leave the shape as it is. They
  // give the field an edge with the same two ends as the passage's side, on which the regions can
  // join; the east field does the same.
  region("WestField", {{0, 0}, {wall_left(), 0}, {wall_left(), gap_top()}, {wall_left(), GATE_Y}, {wall_left(), kMapSize.y}, {0, kMapSize.y}});
  region("EastField", {{wall_right(), 0}, {kMapSize.x, 0}, {kMapSize.x, kMapSize.y}, {wall_right(), kMapSize.y},
                       {wall_right(), GATE_Y}, {wall_right(), gap_top()}});
  gate_passage_node = region("GatePassage", box(wall_left(), gap_top(), wall_right(), GATE_Y));
  // Matches a gate that starts shut; the gate enables this region when it breaks.
  gate_passage_node->set_enabled(false);
}

void BSMapSiegeDev::add_wall(engine::Node& objects) {
  // The stone on the ground floor, with a gap under the gate.
  auto* stone = objects.create_child<engine::StaticBody2D>("WallStone");
  stone->set_collision_layer(1u << BattleCollisionLayers::GROUND_FLOOR_BIT);
  stone->set_collision_mask(0);
  // Past both map edges, so that nobody walks round it.
  stone->create_child<engine::CollisionPolygon2D>("North", box(wall_left(), -kBeyondEdge, wall_right(), gap_top()));
  // The gate's own block ends 12 below its origin (-42 + 54), and the stone begins there, leaving
  // no slit between.
  stone->create_child<engine::CollisionPolygon2D>("South",
                                                  box(wall_left(), GATE_Y + 12, wall_right(), kMapSize.y + kBeyondEdge));

  // The top, reached by stairs on the enemy's side.
  std::vector<Vector2> top = {{wall_left(), 0},
                              {wall_right(), 0},
                              {wall_right(), kStairsTop},
                              {wall_right() + kStairsDepth, kStairsTop},
                              {wall_right() + kStairsDepth, kStairsBottom},
                              {wall_right(), kStairsBottom},
                              {wall_right(), gap_top()},
                              {wall_left(), gap_top()}};
  // The wall stays at the origin, so its own coordinates equal the map's. The top reaches out past
  // the stone just at the stairs, from y 200 to 280: a unit stepping on there trades the ground
  // floor's layer for the wall top's and can walk on over the stone.
  auto* wall = objects.add_child(std::make_unique<BSCityWall>(top));
  for (double y = kPieceStep; y < kMapSize.y + kPieceStep; y += kPieceStep) {
    // A piece exactly on gap_top() or one step below GATE_Y stays; those between would stand in
    // the gateway.
    if (y > gap_top() && y < GATE_Y + kPieceStep) continue;
    auto* piece = wall->create_child<engine::Sprite>();
    piece->set_texture_path("resource/bs/map/wall/wall.png");
    piece->set_offset({0.0, -32.0});
    piece->set_position({WALL_X, y});
  }
  for (const double y : {gap_top() - 4, GATE_Y + 60}) {
    auto* tower = wall->create_child<engine::Sprite>();
    tower->set_texture_path("resource/bs/map/wall/tower.png");
    tower->set_offset({0.0, -48.0});
    tower->set_position({WALL_X - 80, y});
  }

  gate_node = objects.add_child(engine::instance_scene_as<BSCityWallDoor>(BSCityWallDoor::SCENE_PATH));
  gate_node->set_position({WALL_X, GATE_Y});
}

void BSMapSiegeDev::add_machines(engine::Node& objects) {
  auto place = [&objects](std::unique_ptr<engine::Node2D> machine, Vector2 at) {
    // Position and group are set before the move, since the pointer is empty afterwards, and so
    // that the machine has both when it joins its parent.
    machine->set_position(at);
    machine->add_to_group(kPlayerGroup);
    objects.add_child(std::move(machine));
  };
  place(engine::instance_scene_as<Ballista0001>(Ballista0001::SCENE_PATH), kBallistaAt);
  place(engine::instance_scene_as<BatteringRam>(BatteringRam::SCENE_PATH), kRamAt);
  // The catapult puts itself in its place.
  place(engine::instance_scene_as<Catapult>(Catapult::SCENE_PATH), {});
}

}  // namespace sandtable
