/*
 * Replaces a flyer that hit something with a still sprite parented to the thing it hit. stick runs
 * the whole exchange: it adds the copy to the holder, takes over the flyer's look, place and layer
 * clock, queues the flyer for freeing and schedules the fade, whose end frees the copy through
 * "delete".
 */
#include "game/battle/object/parabola_flyer_adhere.h"

#include <cmath>
#include <numbers>

#include "engine/animation/animation_player.h"
#include "engine/core/class_db.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_library.h"
#include "game/battle/object/object_animations.h"
#include "game/battle/object/parabola_flyer02.h"
#include "game/battle/object/stuck_arrow_clock.h"
#include "game/state/global_user_setting.h"

namespace sandtable {

void ParabolaFlyerAdhere::register_scene() {
  engine::ClassDB& db = engine::ClassDB::instance();
  db.add_method("delete", &ParabolaFlyerAdhere::_delete);
  engine::SceneLibrary::instance().register_scene(SCENE_PATH, [] { return std::make_unique<ParabolaFlyerAdhere>(); });
}

ParabolaFlyerAdhere::ParabolaFlyerAdhere() : Node2D("ParabolaFlyerAdhere") {
  sprite_node = create_child<engine::Sprite>();
  animation_player_node = ObjectAnimations::add_waiting_player(*this);
  ObjectAnimations::add_fade_animation(*animation_player_node, "disappaer", "Sprite", "delete");
}

void ParabolaFlyerAdhere::init_data(const ParabolaFlyer02& flyer) {
  if (engine::Node* layer = flyer.get_parent()) fade_clock_ = &StuckArrowClock::of(*layer);
  sprite_node->set_texture(flyer.get_sprite_texture());
  sprite_node->set_modulate(flyer.get_color());
  // Relative to the holder's rotation with its mirror counted on x, so that a mirrored holder
  // needs only handle_unit_back_hit_case to show the copy as the flyer looked.
  const auto* holder = dynamic_cast<const engine::Node2D*>(get_parent());
  double holder_rotation = 0.0;
  if (holder) {
    const engine::Transform2D g = holder->get_global_transform();
    // A mirrored transform has a negative determinant and its x axis flipped, so the axis is
    // negated before taking the angle. A holder mirrored on x but not rotated has the x axis (-1,
    // 0): read directly that is half a turn, negated it is 0.
    holder_rotation = g.determinant() < 0.0 ? std::atan2(-g.x.y, -g.x.x) : g.get_rotation();
  }
  set_rotation(flyer.get_global_rotation() - holder_rotation);
  set_global_position(flyer.get_global_position());
}

void ParabolaFlyerAdhere::handle_unit_back_hit_case() {
  set_scale({-1.0, 1.0});
  // Equals the negated angle. With the copy's mirror and the holder's, a local rotation of -0.3
  // shows as 0.3 again. Call this once, after init_data has set the rotation: a second call would
  // negate the angle again but leave the scale.
  set_rotation(2.0 * std::numbers::pi - get_rotation());
}

void ParabolaFlyerAdhere::disappear_timer_start() {
  if (GlobalUserSetting::instance().bs_arrow_hide) {
    disappear();
  } else if (StuckArrowClock* clock = fade_clock_.get()) {
    clock->start(*this, FADE_DELAY_SECONDS, [this] { _on_Timer_timeout(); });
  }
}

void ParabolaFlyerAdhere::disappear() { ObjectAnimations::play(*animation_player_node, "disappaer"); }

ParabolaFlyerAdhere* ParabolaFlyerAdhere::stick(ParabolaFlyer02& flyer, engine::Node& holder) {
  auto* copy = holder.add_child(engine::instance_scene_as<ParabolaFlyerAdhere>(SCENE_PATH));
  // Needs the copy already under its holder, whose transform it reads, and the flyer still in its
  // layer, where it finds the clock.
  copy->init_data(flyer);
  copy->set_z_index(0);
  flyer.queue_free();
  copy->disappear_timer_start();
  return copy;
}

}  // namespace sandtable
