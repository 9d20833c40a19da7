/*
 * Plays one short hit animation and then frees its node. The public methods differ only in the
 * animation name they pass on to play, and each name has to exist in HURT_EFFECT_STRIPS. The end
 * of the animation is what queues the deletion, so an effect that is created but never played
 * stays in the tree.
 */
#include "game/battle/unit/hurt_effect.h"

#include "engine/core/class_db.h"
#include "engine/render/animated_sprite.h"
#include "engine/scene/scene_library.h"
#include "game/battle/unit/hit_feedback_art.h"
#include "game/state/common_utils.h"

namespace sandtable {

namespace {

// Five frames last a third of a second, four a little less.
constexpr double kFramesPerSecond = 15.0;

// Built once: every effect shares the frames.
std::shared_ptr<engine::SpriteFrames> hurt_frames() {
  static const std::shared_ptr<engine::SpriteFrames> frames = [] {
    auto built = std::make_shared<engine::SpriteFrames>();
    for (const HitFeedbackArt::Strip& strip : HitFeedbackArt::HURT_EFFECT_STRIPS) {
      // Not looped: a hit is shown in a single pass.
      HitFeedbackArt::add_animation(*built, strip, kFramesPerSecond, false);
    }
    return built;
  }();
  return frames;
}

}  // namespace

void HurtEffect::register_scene() {
  // Entering the methods by name lets a caller reach them through a plain node, without knowing
  // this class.
  engine::ClassDB& db = engine::ClassDB::instance();
  db.add_method("play_cut", &HurtEffect::play_cut);
  db.add_method("play_bow_hurt", &HurtEffect::play_bow_hurt);
  db.add_method("play_def_effect", &HurtEffect::play_def_effect);
  db.add_method("play_shield_break", &HurtEffect::play_shield_break);
  db.add_method("play_scare_effect", &HurtEffect::play_scare_effect);
  engine::SceneLibrary::instance().register_scene(SCENE_PATH, [] { return std::make_unique<HurtEffect>(); });
}

HurtEffect::HurtEffect() : Node2D("HurtEffect") {
  // Over the unit's own layers and the units around it.
  set_z_index(1);
  sprite_node = create_child<engine::AnimatedSprite>();
  sprite_node->set_sprite_frames(hurt_frames());
  sprite_node->animation_finished.connect(*this, [this] { queue_free(); });
}

void HurtEffect::play_cut() { play_variant("hurt_"); }
void HurtEffect::play_bow_hurt() { play_variant("hurt_bow_"); }
void HurtEffect::play_def_effect() { play("hurt_def_0"); }
void HurtEffect::play_shield_break() { play("hurt_shield_break_0"); }
void HurtEffect::play_scare_effect() { play("scare"); }

void HurtEffect::play_variant(const std::string& prefix) {
  // The range includes both ends: with two variants it is 0 to 1, so "hurt_bow_" becomes
  // hurt_bow_0 or hurt_bow_1. Raising animation_count needs new strips for both prefixes.
  const int64_t variant = CommonUtils::random_num(0, animation_count - 1, CommonUtils::cosmetic_random());
  play(prefix + std::to_string(variant));
}

void HurtEffect::play(std::string_view animation) { sprite_node->play(animation); }

}  // namespace sandtable
