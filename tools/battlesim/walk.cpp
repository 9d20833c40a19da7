/*
 * Walks a list of units across a small field with a gapped wall and a forest, and prints what
 * happens on the way. The physics bodies, the navigation mesh, the forest area and the drawn
 * picture are separate things built from the same constants, so a change to the layout belongs in
 * those constants. Signals print state changes, steering and forest crossings while the main loop
 * only steps and looks for the end. A view node records the trails that the optional screenshot
 * shows.
 */
#include <cmath>
#include <cstdio>
#include <memory>

#include "engine/navigation/navigation_2d.h"
#include "engine/navigation/navigation_polygon.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/physics/shape_2d.h"
#include "engine/render/camera2d.h"
#include "engine/render/screenshot.h"
#include "game/battle/unit/battle_collision_layers.h"
#include "game/battle/unit/ray_detect.h"
#include "game/state/global_common_data.h"
#include "game/world/navigation_agent_custom.h"
#include "tools/battlesim/battlesim.h"

namespace battlesim {

namespace {

using engine::Vector2;

constexpr Vector2 kFieldSize{800, 480};
// The wall across the field, open between the two y values of the gap.
constexpr double kWallLeft = 380, kWallRight = 420, kGapTop = 210, kGapBottom = 270;
constexpr double kForestLeft = 520, kForestRight = 680, kForestTop = 90, kForestBottom = 390;
constexpr double kObstacleMargin = 8.0;
// At 60 steps to the second this allows 3600 steps after the walk orders.
constexpr int kMaxSeconds = 60;

// Corners run from top left to top right, bottom right and bottom left, with y growing downwards.
std::vector<Vector2> box(double left, double top, double right, double bottom) {
  return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

// The body sits at the middle of the piece and the shape takes half sizes. For the upper piece,
// from y 0 to 210, that gives the centre (400, 105) and the half size (20, 105).
void add_wall_piece(engine::Node& field, double top, double bottom) {
  auto* wall = field.create_child<engine::StaticBody2D>("Wall");
  wall->set_collision_layer(sandtable::BattleCollisionLayers::UNIT_BODY);
  wall->set_position({(kWallLeft + kWallRight) / 2, (top + bottom) / 2});
  wall->create_child<engine::CollisionShape2D>(
      "CollisionShape2D", std::make_shared<engine::RectangleShape2D>(Vector2((kWallRight - kWallLeft) / 2, (bottom - top) / 2)));
}

// The two obstacles repeat the rectangles of the wall bodies. If they drifted apart, paths would
// lead into a wall or avoid open ground. The outlines and the margin are set before the polygons
// are made from them.
engine::Navigation2D* add_navigation(engine::Node& field) {
  auto* navigation = field.create_child<engine::Navigation2D>();
  auto mesh = std::make_shared<engine::NavigationPolygon>();
  mesh->add_outline(box(0, 0, kFieldSize.x, kFieldSize.y));
  mesh->add_obstacle(box(kWallLeft, 0, kWallRight, kGapTop));
  mesh->add_obstacle(box(kWallLeft, kGapBottom, kWallRight, kFieldSize.y));
  mesh->set_obstacle_margin(kObstacleMargin);
  mesh->make_polygons_from_outlines();
  navigation->create_child<engine::NavigationRegion2D>()->set_navigation_polygon(mesh);
  return navigation;
}

// The forest area as a battle map wires it: unit hurt boxes entering and leaving.
void add_forest(engine::Node& field, Session& session) {
  auto* terrain = field.create_child<engine::Node2D>("TerrainArea");
  auto* forest = terrain->create_child<engine::Area2D>("FOREST_0");
  // On no layer itself, the area isn't found by others and only detects what its mask names. It is
  // placed like the wall pieces, by its centre (600, 240) and half size (80, 150).
  forest->set_collision_layer(0);
  forest->set_collision_mask(sandtable::BattleCollisionLayers::FOREST_MASK);
  forest->set_position({(kForestLeft + kForestRight) / 2, (kForestTop + kForestBottom) / 2});
  forest->create_child<engine::CollisionShape2D>(
      "CollisionShape2D", std::make_shared<engine::RectangleShape2D>(
                              Vector2((kForestRight - kForestLeft) / 2, (kForestBottom - kForestTop) / 2)));
  // The area that arrives is a child of the unit, so the unit is looked up as its parent; areas
  // with another kind of parent are ignored. The session is held by reference and has to outlive
  // the forest's signals.
  auto report = [&session](engine::Area2D* area, bool enter) {
    auto* unit = dynamic_cast<sandtable::BSTeamUnit*>(area->get_parent());
    if (!unit) return;
    if (enter) {
      unit->enter_terrain(sandtable::TerrainConstants::TERRAIN_TYPE_ENUM::FOREST);
    } else {
      unit->out_terrain(sandtable::TerrainConstants::TERRAIN_TYPE_ENUM::FOREST);
    }
    // Printed after the terrain call, so the multiples and the top speed are those that hold from
    // now on.
    std::printf("step %04lld %s %s forest: infantry %.3f cavalry %.3f, top speed %.1f\n",
                static_cast<long long>(session.step_count()), session.label_of(*unit).c_str(), enter ? "enters" : "leaves",
                unit->infantry_speed_multiple, unit->cavalry_speed_multiple, unit->_get_max_speed());
  };
  forest->area_entered.connect(*forest, [report](engine::Area2D* area) { report(area, true); });
  forest->area_exited.connect(*forest, [report](engine::Area2D* area) { report(area, false); });
}

// Draws the field for the screenshot: ground, wall, forest, each unit's trail and the unit.
class FieldView : public engine::Node2D {
 public:
  // Trails are matched to units by index and sized once here, so the list has to be complete when
  // the view is made. The pointers are borrowed: the units must live as long as the view.
  explicit FieldView(std::vector<sandtable::BSTeamUnit*> units) : Node2D("FieldView"), units_(std::move(units)) {
    trails_.resize(units_.size());
    set_z_index(-1);
  }

  // Adds one point for each unit on every physics step and asks for a redraw, so a trail's length
  // follows the length of the run.
  void _physics_process(double /*delta*/) override {
    for (size_t i = 0; i < units_.size(); ++i) trails_[i].push_back(units_[i]->get_global_position());
    update();
  }

  void _draw() override {
    draw_rect(engine::Rect2({0, 0}, kFieldSize), engine::Color(0.55, 0.5, 0.36));
    draw_rect(engine::Rect2({kForestLeft, kForestTop}, {kForestRight - kForestLeft, kForestBottom - kForestTop}),
              engine::Color(0.2, 0.45, 0.2));
    const engine::Color stone(0.35, 0.35, 0.38);
    draw_rect(engine::Rect2({kWallLeft, 0}, {kWallRight - kWallLeft, kGapTop}), stone);
    draw_rect(engine::Rect2({kWallLeft, kGapBottom}, {kWallRight - kWallLeft, kFieldSize.y - kGapBottom}), stone);
    for (size_t i = 0; i < units_.size(); ++i) {
      const engine::Color colour = units_[i]->is_mounted() ? engine::Color(0.9, 0.8, 0.2) : engine::Color(0.2, 0.5, 0.95);
      // A line needs two points, so a unit with a single recorded position shows only its circle.
      // Mounted units are yellow, the others blue.
      if (trails_[i].size() > 1) draw_polyline(trails_[i], colour, 2.0);
      draw_circle(units_[i]->get_global_position(), 6.0, colour);
    }
  }

 private:
  std::vector<sandtable::BSTeamUnit*> units_;
  std::vector<std::vector<Vector2>> trails_;
};

void print_path(const Session& session, const sandtable::BSTeamUnit& unit) {
  std::printf("path %s:", session.label_of(unit).c_str());
  for (const Vector2& point : unit.get_navigation_agent()->get_nav_path()) std::printf(" (%.0f, %.0f)", point.x, point.y);
  std::printf("\n");
}

void watch_steering(Session& session, sandtable::BSTeamUnit& unit) {
  // The last direction sits behind a shared pointer because a lambda's own copies are constant
  // when it is called. It lets the handler print only when the direction differs from the one
  // before.
  auto last = std::make_shared<Vector2>();
  unit.get_ray_detect()->direction_refreshed.connect(unit, [&session, &unit, last](Vector2 direction) {
    if (direction == *last) return;
    *last = direction;
    std::printf("step %04lld %s steers %+.1f deg\n", static_cast<long long>(session.step_count()),
                session.label_of(unit).c_str(), direction.angle() * 180.0 / M_PI);
  });
}

}  // namespace

// Returns 0 after a finished run, 1 when the screenshot can't be written and 2 when a unit can't
// be made. Running out of steps also counts as finished; the end lines then show the status each
// unit still has.
int run_walk(const WalkOptions& options) {
  Session session(options.seed);
  sandtable::GlobalCommonData& common = sandtable::GlobalCommonData::instance();
  common.bs_is_rain = options.rain;
  common.bs_day_or_night_enum = options.night ? sandtable::WSConstant::DAY_AND_NIGHT_TYPE_ENUM::NIGHT
                                              : sandtable::WSConstant::DAY_AND_NIGHT_TYPE_ENUM::DAY;
  common.map_size = kFieldSize;
  auto* field = session.tree().get_root()->create_child<engine::Node2D>("Field");
  add_wall_piece(*field, 0, kGapTop);
  add_wall_piece(*field, kGapBottom, kFieldSize.y);
  add_forest(*field, session);
  // Without this option no navigation node is set here, while the wall bodies stand in the field
  // either way.
  if (options.nav) common.set_nav_node(add_navigation(*field));
  std::vector<sandtable::BSTeamUnit*> units;
  for (size_t i = 0; i < options.units.size(); ++i) {
    // Units start in a column at x 60, 40 px apart: the first at y 80, the third at y 160.
    const Vector2 start(60, 80 + 40.0 * static_cast<double>(i));
    sandtable::BSTeamUnit* unit = session.add_unit(options.units[i], start);
    if (!unit) {
      std::fprintf(stderr, "battlesim: no soldier kind or hero %s\n", options.units[i].c_str());
      return 2;
    }
    session.watch_states(*unit);
    watch_steering(session, *unit);
    units.push_back(unit);
  }
  // Added only now because the view copies the list of units.
  field->add_child(std::make_unique<FieldView>(units));
  // The whole field fits the screenshot's design size (640 × 360).
  auto* camera = field->create_child<engine::Camera2D>();
  camera->set_position(kFieldSize * 0.5);
  camera->set_zoom({kFieldSize.x / 640.0, kFieldSize.x / 640.0});
  camera->make_current();
  session.step();
  for (size_t i = 0; i < units.size(); ++i) {
    // Targets are spread 24 px apart downwards so that units don't all head for one point; the
    // third goes 48 px below the given target.
    units[i]->set_walk_target(options.to + Vector2(0, 24.0 * static_cast<double>(i)));
    print_path(session, *units[i]);
  }
  for (int n = 0; n < kMaxSeconds * 60; ++n) {
    session.step();
    // Checked after the step, so units have had one step to act on their orders. One unit that
    // isn't idle keeps the loop going, and an empty list ends it after the first pass.
    bool all_idle = true;
    for (const sandtable::BSTeamUnit* unit : units) all_idle = all_idle && unit->action_status == sandtable::UnitConstant::ACTION_STATUS_ENUM::IDLE;
    if (all_idle) break;
  }
  for (const sandtable::BSTeamUnit* unit : units) {
    std::printf("end %s at (%.1f, %.1f) %s\n", session.label_of(*unit).c_str(), unit->get_global_position().x,
                unit->get_global_position().y, status_name(unit->action_status));
  }
  if (!options.screenshot.empty() && !engine::save_screenshot(session.tree(), options.screenshot)) {
    std::fprintf(stderr, "battlesim: cannot write %s\n", options.screenshot.c_str());
    return 1;
  }
  return 0;
}

}  // namespace battlesim
