/*
 * Moves a bird and its shadow along a quadratic Bezier curve, one fixed step per physics frame.
 * Entering the scene sets the path and then launches; until the launch the bird is hidden and
 * still.
 */
#include "game/world/bird.h"

#include "engine/render/sprite.h"
#include "game/state/common_utils.h"

namespace sandtable {

namespace {

// The shadow falls this far below the bird on the ground.
constexpr engine::Vector2 kShadeOffset{30, 60};

engine::Sprite* add_picture(engine::Node& parent, const char* name, const char* path) {
  auto* sprite = parent.create_child<engine::Sprite>();
  sprite->set_name(name);
  CommonUtils::update_texture(*sprite, path);
  return sprite;
}

}  // namespace

Bird::Bird() : KinematicBody2D("Bird") {
  set_collision_layer(0);
  set_collision_mask(0);
  bird_shade_direction_node = add_picture(*this, "BirdShadeDirection", "resource/ws/bird/bird_shade.png");
  bird_shade_direction_node->set_position(kShadeOffset);
  bird_origin_direction_node = add_picture(*this, "BirdOriginDirection", "resource/ws/bird/bird.png");
  set_visible(false);
}

void Bird::_ready() {
  init_data(FLIGHT_START, FLIGHT_END);
  start();
}

// The two points must differ, since the step divides by their distance. The default flight spans
// about 2865 units, so it lasts about that many frames at speed 1. Each call scales height again,
// so call it once per bird.
void Bird::init_data(engine::Vector2 from, engine::Vector2 target) {
  init = from;
  to = target;
  const double distance = from.distance_to(target);
  pre_t = speed / distance;
  height *= distance;
  set_position(from);
}

void Bird::start() {
  is_launch = true;
  set_visible(true);
}

// On the default flight the midpoint is (2750, 800) and height about -1433, which puts the control
// point near (2750, 2233).
engine::Vector2 Bird::get_control_point() const { return {(init.x + to.x) / 2, (init.y + to.y) / 2 - height}; }

void Bird::_physics_process(double /*delta*/) {
  if (!is_launch) return;
  const engine::Vector2 control = get_control_point();
  const engine::Vector2 q0 = init.lerp(control, t);
  const engine::Vector2 q1 = control.lerp(to, t);
  set_position(q0.lerp(q1, t));
  // The line from q0 to q1 is the curve's tangent, so both pictures point along the flight.
  const double angle = (q1 - q0).angle();
  bird_origin_direction_node->set_rotation(angle);
  bird_shade_direction_node->set_rotation(angle);
  t += pre_t;
  if (t >= 1.0) {
    is_launch = false;
    queue_free();
  }
}

}  // namespace sandtable
