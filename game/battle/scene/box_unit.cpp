/*
 * Answers which bodies lie under a dragged rectangle or a focus-fire circle by asking the physics
 * space, and draws the rectangle during the drag. Both queries go through bodies_under, which
 * returns raw hits, and the callers then filter them by group, living state and kind. The two
 * corners are shared state: update_box writes them, and both select and _draw read them. The two
 * shapes are also kept between calls, so each query sets its size first.
 */
#include "game/battle/scene/box_unit.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/physics/collision_object_2d.h"
#include "engine/physics/shape_2d.h"
#include "game/battle/unit/bs_team_unit.h"
#include "game/state/unit_constant.h"
#include "game/unit/unit_config.h"
#include "game/unit/unit_utils.h"

namespace sandtable {

namespace {

// Built once on first use, so testing up to a thousand hits does not construct the group name each
// time.
const std::string& player_group() {
  static const std::string group(UnitConstant::UNIT_GROUP_PLAYER);
  return group;
}

const std::string& enemy_group() {
  static const std::string group(UnitConstant::UNIT_GROUP_ENEMY);
  return group;
}

bool is_living(const BiologyNode& body) { return UnitUtils::is_living(body.get_living_status()); }

// A machine body of the kind joins its list; a body of the kind without the kind's orders is
// left out rather than mistaken for another.
template <typename Machine>
void take_machine(engine::CollisionObject2D& body, std::vector<MachineRef<Machine>>& list) {
  if (auto* machine = dynamic_cast<Machine*>(&body)) list.emplace_back(body, *machine);
}

}  // namespace

BoxUnit::BoxUnit()
    : Node2D("BoxUnit"),
      select_rectangle(std::make_shared<engine::RectangleShape2D>()),
      converged_fire_circle(std::make_shared<engine::CircleShape2D>()) {}

// Asks for a redraw in both directions; when the drag ends, that redraw finds dragging false and
// leaves the outline out.
void BoxUnit::update_status(bool is_dragging) {
  dragging = is_dragging;
  update();
}

void BoxUnit::update_box(engine::Vector2 start, engine::Vector2 end) {
  start_position = start;
  end_position = end;
  update();
}

std::vector<engine::ShapeResult2D> BoxUnit::bodies_under(const std::shared_ptr<engine::Shape2D>& shape,
                                                         engine::Vector2 centre, int max_results) {
  engine::PhysicsSpace* space = engine::PhysicsSpace::of(*this);
  // Without a physics space there is nothing to ask, and callers see the same empty list as for an
  // empty area.
  if (!space) return {};
  engine::ShapeQueryParameters2D query;
  query.shape = shape;
  query.transform.origin = centre;
  query.collide_with_bodies = true;
  query.collide_with_areas = false;
  return space->intersect_shape(query, max_results);
}

BoxUnit::Selection BoxUnit::select() {
  // Half the drag is negative on an axis dragged backwards, hence the absolute values. From (300,
  // 200) to (100, 260) the half is (-100, 30), the extents are (100, 30) and the centre is (200,
  // 230).
  const engine::Vector2 half = (end_position - start_position) * 0.5;
  select_rectangle->set_extents({std::abs(half.x), std::abs(half.y)});
  const engine::Vector2 centre = (start_position + end_position) * 0.5;
  Selection found;
  // The box is drawn over the figures: a rider counts where his raised hooves stand, above
  // his body, so the riders are looked for with the box moved down by as much.
  take_bodies_under_box(centre, false, found);
  take_bodies_under_box(centre - BSTeamUnit::mounted_footing(), true, found);
  return found;
}

void BoxUnit::take_bodies_under_box(engine::Vector2 centre, bool riders, Selection& found) {
  namespace Kind = UnitConstant::BIOLOGY_TYPE_ENUM;
  for (const engine::ShapeResult2D& hit : bodies_under(select_rectangle, centre, SELECT_RESULT_MAX)) {
    engine::CollisionObject2D& body = *hit.collider;
    // Enemy bodies can be boxed only while the configuration allows control of them.
    const bool selectable =
        body.is_in_group(player_group()) || (UnitConfig::IS_ALLOW_CONTROL_ENEMY && body.is_in_group(enemy_group()));
    const auto* biology = dynamic_cast<const BiologyNode*>(&body);
    if (!selectable || !biology || !is_living(*biology)) continue;
    auto* unit = dynamic_cast<BSTeamUnit*>(&body);
    // Each pass keeps only its own sort, so a body under both boxes is not listed twice. A machine
    // is no BSTeamUnit and so counts as not mounted, which leaves it to the first pass.
    if ((unit && unit->is_mounted()) != riders) continue;
    // A living body of a kind not named here is left out of the selection.
    switch (biology->get_biology_type()) {
      case Kind::SOLDIER:
        if (unit) found.soldiers.emplace_back(unit);
        break;
      case Kind::CATAPULT:
        take_machine(body, found.catapults);
        break;
      case Kind::BATTERING_RAM:
        take_machine(body, found.battering_rams);
        break;
      case Kind::BALLISTA:
        take_machine(body, found.ballistae);
        break;
    }
  }
}

BattleUnitList BoxUnit::converged_fire_target_check(engine::Vector2 position, double radius) {
  converged_fire_circle->set_radius(radius);
  BattleUnitList enemies;
  // The limit of 32 applies to the hits before filtering, so the player's own units and the dead
  // in the circle count towards it.
  for (const engine::ShapeResult2D& hit : bodies_under(converged_fire_circle, position, CONVERGED_FIRE_RESULT_MAX)) {
    auto* unit = dynamic_cast<BSTeamUnit*>(hit.collider);
    if (unit && unit->is_in_group(enemy_group()) && is_living(*unit)) enemies.emplace_back(unit);
  }
  return enemies;
}

void BoxUnit::_draw() {
  if (!dragging) return;
  // The corner is the smaller value on each axis, so the size stays positive whichever way the box
  // was dragged: (300, 200) to (100, 260) gives corner (100, 200) and size (200, 60).
  const engine::Vector2 corner{std::min(start_position.x, end_position.x), std::min(start_position.y, end_position.y)};
  const engine::Vector2 size{std::abs(end_position.x - start_position.x), std::abs(end_position.y - start_position.y)};
  draw_rect(engine::Rect2(corner, size), engine::Color(1.0f, 1.0f, 1.0f, 1.0f), false, LINE_WIDTH);
}

}  // namespace sandtable
