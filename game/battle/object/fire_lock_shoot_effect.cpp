/*
 * Shows one matchlock shot as a line and a short muzzle flash, then frees itself. The constructor
 * builds the nodes and the "shoot" animation, init_data places line and flash, and action starts
 * the animation together with the timer that ends the effect. LIFE_SECONDS sets both the animation
 * length and the timer, so the flash frames fill the effect's whole life.
 */
#include "game/battle/object/fire_lock_shoot_effect.h"

#include "engine/animation/animation.h"
#include "engine/animation/animation_player.h"
#include "engine/core/class_db.h"
#include "engine/render/line2d.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/timer.h"
#include "game/battle/object/object_animations.h"

namespace sandtable {

namespace {

constexpr int kFlashFrames = 4;
constexpr double kLineWidth = 1.0;
constexpr engine::Color kLineColor{1.0f, 0.95f, 0.7f, 0.9f};

}  // namespace

void FireLockShootEffect::register_scene() {
  engine::ClassDB::instance().add_method("_on_Timer_timeout", &FireLockShootEffect::_on_Timer_timeout);
  engine::SceneLibrary::instance().register_scene(SCENE_PATH, [] { return std::make_unique<FireLockShootEffect>(); });
}

FireLockShootEffect::FireLockShootEffect() : Node2D("FireLockShootEffect") {
  line_node = create_child<engine::Line2D>();
  line_node->set_name("Line2D");
  line_node->set_width(kLineWidth);
  line_node->set_default_color(kLineColor);
  line_node->set_points({{}, {}});
  flash_node = create_child<engine::Sprite>();
  flash_node->set_texture_path(FLASH_TEXTURE_PATH);
  flash_node->set_hframes(kFlashFrames);
  flash_node->set_visible(false);
  animation_player_node = ObjectAnimations::add_waiting_player(*this);
  engine::AnimationBuilder shoot(LIFE_SECONDS);
  // The tracks find the flash by its node name "Sprite", so a renamed child would no longer be
  // animated. The single key at 0.0 shows the flash, which the constructor hides until action
  // runs.
  shoot.property("Sprite", "visible", {{0.0, true}}, engine::Animation::Interpolation::STEP);
  shoot.property("Sprite", "frame", ObjectAnimations::frame_keys(kFlashFrames, LIFE_SECONDS), engine::Animation::Interpolation::STEP);
  animation_player_node->add_animation("shoot", shoot.build());
  timer_node = ObjectAnimations::add_one_shot_timer(*this, LIFE_SECONDS);
  timer_node->timeout.connect(this, &FireLockShootEffect::_on_Timer_timeout);
}

void FireLockShootEffect::init_data(engine::Vector2 muzzle, engine::Vector2 target) {
  // The line's origin sits at the world's, so its points are global ones.
  line_node->set_global_position({});
  line_node->set_global_rotation(0.0);
  line_node->set_points({muzzle, target});
  // The flash takes a global place too, so call this once the effect sits under its final parent.
  flash_node->set_global_position(muzzle);
}

void FireLockShootEffect::action() {
  ObjectAnimations::play(*animation_player_node, "shoot");
  ObjectAnimations::start_timer(*timer_node);
}

}  // namespace sandtable
