/*
 * Flies a stone along a curve and turns it into a blast. The constructor leaves it hidden and
 * without physics ticks; `init_data` sets the path, and `start`, called after it, lets the stone
 * move. Each tick places it and advances `t`; once `t` passes 1, `explode` ends the flight, hits
 * the units found by the blast area and plays the effect, whose last call deletes the node.
 */
#include "game/battle/object/catapult_flyer.h"

#include "engine/animation/animation.h"
#include "engine/animation/animation_player.h"
#include "engine/core/class_db.h"
#include "engine/core/random.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/shape_2d.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_library.h"
#include "game/battle/object/object_animations.h"
#include "game/battle/unit/battle_collision_layers.h"
#include "game/battle/unit/bs_team_unit.h"
#include "game/battle/unit/hurt_box.h"

namespace sandtable {

namespace {

constexpr int kBoomFrames = 6;
constexpr double kBoomSeconds = 0.6;
// A stone with no way to go bursts on its first tick.
constexpr double kImmediatePreT = 1.0e6;

}  // namespace

void CatapultFlyer::register_scene() {
  engine::ClassDB::instance().add_method("_delete", &CatapultFlyer::_delete);
  engine::SceneLibrary::instance().register_scene(SCENE_PATH, [] { return std::make_unique<CatapultFlyer>(); });
}

CatapultFlyer::CatapultFlyer() : Node2D("CatapultFlyer") {
  body_node = create_child<engine::Sprite>();
  body_node->set_name("Body");
  body_node->set_texture_path("resource/bs/machine/catapult/stone.png");
  boom_effect_node = create_child<engine::Sprite>();
  boom_effect_node->set_name("BoomEffect");
  boom_effect_node->set_texture_path("resource/bs/machine/catapult/boom.png");
  boom_effect_node->set_hframes(kBoomFrames);
  boom_effect_node->set_visible(false);
  boom_area_node = create_child<engine::Area2D>("BoomArea");
  // On no layer, so other areas do not detect it; its mask alone finds the hurt boxes of both
  // sides.
  boom_area_node->set_collision_layer(0);
  boom_area_node->set_collision_mask(BattleCollisionLayers::PLAYER_SIDE_HURT | BattleCollisionLayers::ENEMY_SIDE_HURT);
  boom_area_node->create_child<engine::CollisionShape2D>("CollisionShape2D",
                                                         std::make_shared<engine::CircleShape2D>(BLAST_RADIUS));
  animation_player_node = create_child<engine::AnimationPlayer>();
  engine::AnimationBuilder boom(kBoomSeconds);
  // Stepped, so the sprite gets whole frame numbers and nothing between two.
  boom.property("BoomEffect", "frame", ObjectAnimations::frame_keys(kBoomFrames, kBoomSeconds), engine::Animation::Interpolation::STEP);
  boom.call(".", kBoomSeconds, "_delete");
  animation_player_node->add_animation("boom", boom.build());
  set_visible(false);
  set_physics_process(false);
}

void CatapultFlyer::init_data(engine::Vector2 launch, engine::Vector2 aim, double height_factor, double flight_speed) {
  engine::Random& random = engine::global_random();
  init_position = launch;
  // Each axis is shifted on its own by up to 50, before the length is taken, so height and step
  // fit the point really flown to.
  to_position = aim + engine::Vector2(random.randf_range(-AIM_JITTER, AIM_JITTER),
                                      random.randf_range(-AIM_JITTER, AIM_JITTER));
  const double length = init_position.distance_to(to_position);
  // Control point of the curve, which pulls the stone up without being reached: at length 400 and
  // factor 1.2 it lies 480 above the middle, and the stone passes 240 above it at half way.
  mid_position = (init_position + to_position) / 2.0 + engine::Vector2(0.0, -length * height_factor);
  // Step of `t` per tick: speed 4 over length 400 gives 0.01, so a longer path takes more ticks.
  pre_t = length > 0.0 ? flight_speed / length : kImmediatePreT;
  set_global_position(init_position);
}

void CatapultFlyer::start() {
  is_launch = true;
  set_visible(true);
  boom_effect_node->set_visible(false);
  set_physics_process(true);
}

void CatapultFlyer::_physics_process(double /*delta*/) {
  if (!is_launch) return;
  // Blending twice between the three points gives the quadratic Bezier point at `t`.
  const engine::Vector2 q0 = init_position.lerp(mid_position, t);
  const engine::Vector2 q1 = mid_position.lerp(to_position, t);
  set_global_position(q0.lerp(q1, t));
  t += pre_t;
  // With a step of 0.4 the stone is placed at 0, 0.4 and 0.8; `t` is then 1.2 and it bursts where
  // it was last placed.
  if (t > 1.0) explode();
}

void CatapultFlyer::explode() {
  is_launch = false;
  exploded_ = true;
  set_physics_process(false);
  body_node->set_visible(false);
  boom_effect_node->set_visible(true);
  animation_player_node->play("boom");
  const engine::Vector2 blast = get_global_position();
  FlyerHit hit;
  hit.atk = atk;
  hit.crit_prob = crit_prob;
  hit.crit_atk_ratio = crit_atk_ratio;
  for (engine::Area2D* area : boom_area_node->get_overlapping_areas()) {
    const auto* hurt_box = dynamic_cast<HurtBox*>(area);
    auto* unit = hurt_box ? dynamic_cast<BSTeamUnit*>(hurt_box->get_real_node()) : nullptr;
    // Skips areas that are not hurt boxes and those whose real node is not a `BSTeamUnit`.
    if (!unit) continue;
    unit->hurt_by_flyer(hit);
    // Only the direction away from the blast counts, so a unit at the edge is thrown as fast as
    // one near the centre.
    unit->knock_back((unit->get_global_position() - blast).normalized() * KNOCK_BACK_SPEED);
  }
}

}  // namespace sandtable
