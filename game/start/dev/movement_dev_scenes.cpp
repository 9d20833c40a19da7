/*
 * Builds four small scenes for trying out movement: one mover that plans paths, a crowd steered by
 * rays, a large block that walks without paths, and an area that reports what enters it. The
 * obstacle list feeds both the solid blocks and the holes in the navigation mesh, so planned paths
 * and collisions agree. Constructors make the nodes and place the movers; first targets wait for
 * _ready, and later orders come from mouse presses that reach _unhandled_input, filtered by
 * press_of.
 */
#include "game/start/dev/movement_dev_scenes.h"

#include <algorithm>
#include <optional>

#include "engine/core/log.h"
#include "engine/input/input_event.h"
#include "engine/navigation/navigation_2d.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/shape_2d.h"
#include "engine/render/line2d.h"
#include "game/start/dev/dev_movers.h"
#include "game/unit/unit_config.h"

namespace sandtable {

namespace {

constexpr engine::Rect2 kField{0, 0, 640, 360};

// A left or right press that no control took; the point where it was.
std::optional<engine::Vector2> press_of(const engine::InputEvent& event, engine::MouseButton button) {
  // Other kinds of event, other buttons and the release of the button all give nullopt, so one
  // click makes one order and not two.
  const auto* press = event.as<engine::InputEventMouseButton>();
  if (!press || !press->pressed || press->button_index != button) return std::nullopt;
  return press->position;
}

// The corners go round the rectangle in order, as an outline needs: {200, 60, 40, 180} gives (200,
// 60), (240, 60), (240, 240), (200, 240).
std::vector<engine::Vector2> corners_of(const engine::Rect2& rect) {
  return {rect.position, {rect.end().x, rect.position.y}, rect.end(), {rect.position.x, rect.end().y}};
}

// Walkable ground over the whole field but the obstacles, kept a mover's breadth away.
std::shared_ptr<engine::NavigationPolygon> field_mesh() {
  auto mesh = std::make_shared<engine::NavigationPolygon>();
  mesh->add_outline(corners_of(kField));
  for (const engine::Rect2& rect : dev_obstacle_rects()) mesh->add_obstacle(corners_of(rect));
  // One pixel more than the mover's radius, so a path that hugs a corner doesn't scrape the block.
  // The polygons are made last, from the outlines and the margin set before.
  mesh->set_obstacle_margin(DevMover::RADIUS + 1.0);
  mesh->make_polygons_from_outlines();
  return mesh;
}

void add_obstacles(engine::Node& parent) {
  for (const engine::Rect2& rect : dev_obstacle_rects()) parent.create_child<DevObstacle>(rect);
}

}  // namespace

DevObstacle::DevObstacle(engine::Rect2 rect) : StaticBody2D("DevObstacle"), size_(rect.size) {
  set_collision_layer(DevMover::OBSTACLE_LAYER);
  // The list gives top-left corners, but a body's position is its centre and the shape takes half
  // sizes: {200, 60, 40, 180} becomes a body at (220, 150) with half size (20, 90).
  set_position(rect.position + rect.size / 2.0);
  create_child<engine::CollisionShape2D>()->set_shape(std::make_shared<engine::RectangleShape2D>(rect.size / 2.0));
}

void DevObstacle::_draw() { draw_rect({-size_ / 2.0, size_}, engine::Color(0.45f, 0.45f, 0.5f)); }

const std::vector<engine::Rect2>& dev_obstacle_rects() {
  // Built once on the first call, so the returned reference stays valid while the program runs.
  static const std::vector<engine::Rect2> rects = {
      {200, 60, 40, 180}, {330, 150, 50, 180}, {450, 40, 40, 150}, {120, 280, 120, 30}};
  return rects;
}

TestNav::TestNav(std::string name, std::unique_ptr<PathMover> mover) : Node2D(std::move(name)) {
  navigation_node = create_child<engine::Navigation2D>("Navigation2D");
  navigation_node->create_child<engine::NavigationRegion2D>("Region")->set_navigation_polygon(field_mesh());
  add_obstacles(*this);
  path_line_node = create_child<engine::Line2D>();
  path_line_node->set_name("PathLine");
  path_line_node->set_width(2.0);
  path_line_node->set_default_color(engine::Color(0.4f, 0.8f, 1.0f));
  // The tree takes ownership and mover_node only borrows. The mover must not be null, as it is
  // used straight away.
  mover_node = static_cast<PathMover*>(add_child(std::move(mover)));
  mover_node->set_position(START);
  mover_node->set_nav(navigation_node);
  // Connected before _ready sends the first target, so the line shows that first path too.
  mover_node->change_line2d_points_sign.connect(
      *this, [this](const std::vector<engine::Vector2>& points) { path_line_node->set_points(points); });
}

void TestNav::_ready() { mover_node->set_target(FIRST_TARGET); }

void TestNav::_unhandled_input(const engine::InputEvent& event) {
  if (const auto point = press_of(event, engine::MouseButton::LEFT)) mover_node->set_target(*point);
}

RayDetectTest::RayDetectTest() : Node2D("RayDetectTest") {
  add_obstacles(*this);
  movers_node = create_child<engine::Node2D>("Units");
  for (int i = 0; i < MOVER_COUNT; ++i) {
    auto* mover = movers_node->create_child<TestUnit>();
    // Three staggered columns, each mover 22 px lower than the one before: mover 0 stands at (40,
    // 60), mover 11 at (90, 302).
    mover->set_position({40.0 + 25.0 * (i % 3), 60.0 + 22.0 * i});
  }
}

void RayDetectTest::_ready() {
  for (TestUnit* mover : get_movers()) {
    mover->_init_ray_list(6, 25);
    mover->set_move_target(FIRST_TARGET);
  }
}

void RayDetectTest::_unhandled_input(const engine::InputEvent& event) {
  const auto point = press_of(event, engine::MouseButton::LEFT);
  if (!point) return;
  for (TestUnit* mover : get_movers()) mover->set_move_target(*point);
}

std::vector<TestUnit*> RayDetectTest::get_movers() const {
  std::vector<TestUnit*> movers;
  // The cast is unchecked: it holds because the constructor puts nothing but TestUnit under this
  // node.
  for (engine::Node* child : movers_node->get_children()) movers.push_back(static_cast<TestUnit*>(child));
  return movers;
}

TestMultPlayerMove::TestMultPlayerMove() : Node2D("TestMultPlayerMove") {
  auto* holder = create_child<engine::Node2D>("Movers");
  // With 10 rows and 25 px spacing the thousand movers make 100 columns, from x = 1287.5 back to x
  // = -1187.5, so the block reaches far beyond the 640 px field on both sides.
  for (const engine::Vector2 place : block_places(MOVER_COUNT, START)) {
    auto* mover = holder->create_child<TestNavChar>();
    mover->set_position(place);
    movers_.push_back(mover);
  }
}

void TestMultPlayerMove::_unhandled_input(const engine::InputEvent& event) {
  if (const auto point = press_of(event, engine::MouseButton::LEFT)) move_block_to(*point);
}

void TestMultPlayerMove::move_block_to(engine::Vector2 point) {
  const std::vector<engine::Vector2> places = block_places(static_cast<int>(movers_.size()), point);
  // Mover i takes place i each time. The count doesn't change, so the block keeps its shape and
  // its movers all have the same way to go.
  for (size_t i = 0; i < movers_.size(); ++i) movers_[i]->set_target_no_nav(places[i]);
}

std::vector<engine::Vector2> TestMultPlayerMove::block_places(int count, engine::Vector2 point) {
  const int rows = static_cast<int>(std::min<int64_t>(UnitConfig::FORMATION_COLUMN_MAX_COUNT, count));
  // Rounds up, so 23 movers in 10 rows make 3 columns. With no movers, rows is 0: the test avoids
  // dividing by it here, and the loop below then never runs.
  const int columns = rows > 0 ? (count + rows - 1) / rows : 0;
  const auto spacing_x = static_cast<double>(UnitConfig::FORMATION_SPACING_X);
  const auto spacing_y = static_cast<double>(UnitConfig::FORMATION_SPACING_Y);
  const double right = point.x + (columns - 1) * spacing_x / 2.0;
  const double top = point.y - (rows - 1) * spacing_y / 2.0;
  std::vector<engine::Vector2> places;
  places.reserve(static_cast<size_t>(count));
  // Fills the rightmost column from the top, then the next one to its left. For 23 movers round
  // (100, 100), right is 125 and top is -12.5, so the last one, i = 22, stands at (75, 37.5).
  for (int i = 0; i < count; ++i) places.push_back({right - (i / rows) * spacing_x, top + (i % rows) * spacing_y});
  return places;
}

Test0002::Test0002() : Node2D("Test0002") {
  area_node = create_child<engine::Area2D>("TestArea");
  area_node->set_position({320, 180});
  area_node->set_collision_mask(DevMover::OBSTACLE_LAYER | DevMover::MOVER_LAYER);
  area_node->create_child<engine::CollisionShape2D>()->set_shape(std::make_shared<engine::CircleShape2D>(60.0));
  area_node->body_entered.connect(*this, [](engine::PhysicsBody2D* body) { engine::print_debug("物体进入: ", body->get_name()); });
  area_node->body_exited.connect(*this, [](engine::PhysicsBody2D* body) { engine::print_debug("物体离开: ", body->get_name()); });
  area_node->area_entered.connect(*this, [](engine::Area2D* area) { engine::print_debug("区域进入: ", area->get_name()); });
  area_node->area_exited.connect(*this, [](engine::Area2D* area) { engine::print_debug("区域离开: ", area->get_name()); });
  body_node = create_child<engine::KinematicBody2D>("TestBody");
  body_node->set_collision_layer(DevMover::MOVER_LAYER);
  body_shape_node = body_node->create_child<engine::CollisionShape2D>();
  body_shape_node->set_shape(std::make_shared<engine::CircleShape2D>(DevMover::RADIUS));
  // The body starts switched off, so the area doesn't report it before the first left click puts
  // it somewhere.
  body_shape_node->set_disabled(true);
}

void Test0002::_unhandled_input(const engine::InputEvent& event) {
  if (const auto point = press_of(event, engine::MouseButton::LEFT)) {
    // Moved first and switched on after, so a body that was off comes back at the clicked point
    // and not where it was left.
    body_node->teleport(*point);
    body_shape_node->set_disabled(false);
  } else if (press_of(event, engine::MouseButton::RIGHT)) {
    body_shape_node->set_disabled(true);
  }
}

}  // namespace sandtable
