/*
 * Flies a hook from a start point and draws a two-point chain behind it. shoot places everything
 * and switches on the physics tick, which moves the hook until it nears the target or the chain
 * reaches its full length. Then hook_finish_sign is emitted and the hook is held at that spot.
 * delete_chain fades the chain out and frees it.
 */
#include "game/battle/object/boat_chain.h"

#include "engine/animation/animation.h"
#include "engine/animation/animation_player.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/physics/shape_2d.h"
#include "engine/render/line2d.h"
#include "engine/render/sprite.h"
#include "game/battle/unit/battle_collision_layers.h"

namespace sandtable {

namespace {

constexpr double kHookRadius = 4.0;
const engine::Color kChainColour{0.35f, 0.35f, 0.4f, 1.0f};

}  // namespace

BoatChain::BoatChain() : Node2D("BoatChain") {
  chain_node = create_child<engine::Line2D>();
  chain_node->set_name("Chain");
  chain_node->set_width(2.0);
  chain_node->set_default_color(kChainColour);
  // Both points must exist from the start, as draw_chain and chain_length use index 1; point 0
  // stays at the node's origin.
  chain_node->set_points({{}, {}});
  hook_node = create_child<engine::KinematicBody2D>("Hook");
  hook_node->set_collision_layer(0);
  // Stone stops a hook; open water does not.
  hook_node->set_collision_mask(1u << BattleCollisionLayers::GROUND_FLOOR_BIT);
  hook_node->create_child<engine::CollisionShape2D>("CollisionShape2D", std::make_shared<engine::CircleShape2D>(kHookRadius));
  auto* hook_picture = hook_node->create_child<engine::Sprite>();
  hook_picture->set_texture_path("resource/bs/boat/boat_hook.png");

  animation_player_node = create_child<engine::AnimationPlayer>();
  engine::AnimationBuilder hide(HIDE_SECONDS);
  hide.property(".", "modulate", {{0.0, engine::Color(1, 1, 1, 1)}, {HIDE_SECONDS, engine::Color(1, 1, 1, 0)}});
  animation_player_node->add_animation("hide", hide.build());
  // Any finished animation frees the node, so one added besides "hide" would end the chain too.
  animation_player_node->animation_finished.connect(*this, [this](const std::string&) { queue_free(); });
  set_physics_process(false);
}

void BoatChain::shoot(engine::Vector2 start, engine::Vector2 target, double length) {
  start_position = start;
  target_position = target;
  max_length = length;
  direction = target - start;
  set_global_position(start);
  // draw_chain subtracts positions only, so the node must stand unrotated for the line to meet the
  // hook.
  set_global_rotation(0.0);
  hook_node->set_global_position(start);
  hook_node->set_rotation(direction.angle());
  shoot_switch = true;
  shoot_success = false;
  draw_chain(start);
  set_physics_process(true);
}

// The path is centred on the given point: (100, 50) with towards (0, -3) and length 80 flies from
// (100, 90) to (100, 10).
void BoatChain::shoot02(engine::Vector2 centre, engine::Vector2 towards, double length) {
  const engine::Vector2 half = towards.normalized() * (length / 2.0);
  shoot(centre - half, centre + half, length);
}

void BoatChain::delete_chain() { animation_player_node->play("hide"); }

void BoatChain::_physics_process(double /*delta*/) {
  // Set again each tick, so the hook keeps its world position even if the chain's parent moves.
  if (shoot_success) {
    hook_node->set_global_position(hook_fixed_position);
    draw_chain(hook_fixed_position);
    return;
  }
  if (!shoot_switch) return;
  // SPEED is a distance per tick, as delta goes unused.
  hook_node->move_and_collide(direction.normalized() * SPEED);
  const engine::Vector2 hook_at = hook_node->get_global_position();
  draw_chain(hook_at);
  if (hook_at.distance_squared_to(target_position) > ARRIVE_SQUARE && chain_length() < max_length) return;
  // The flags and the fixed position are final before the signal goes out, so a listener may call
  // shoot again without its new state being overwritten.
  shoot_switch = false;
  shoot_success = true;
  hook_fixed_position = hook_at;
  hook_finish_sign.emit();
}

// Measures the line as last drawn, so draw_chain must run earlier in the same tick.
double BoatChain::chain_length() const {
  return chain_node->get_point_position(1).length();
}

void BoatChain::draw_chain(engine::Vector2 hook_at) { chain_node->set_point_position(1, hook_at - get_global_position()); }

}  // namespace sandtable
