/*
 * Builds a looping marker of six frames at 8 frames per second, 0.75 seconds a round, and tints it
 * by side. The tint is a modulation apart from the animation, so the side can change without
 * restarting it.
 */
#include "game/battle/unit/hero_tag.h"

#include "engine/scene/scene_library.h"
#include "game/battle/unit/hit_feedback_art.h"
#include "game/state/common_constants.h"

namespace sandtable {

namespace {

constexpr double kFramesPerSecond = 8.0;
// Clear of the top of the head.
constexpr engine::Vector2 kOffset{0.0, -6.0};

}  // namespace

void HeroTag::register_scene() {
  engine::SceneLibrary::instance().register_scene(SCENE_PATH, [] { return std::make_unique<HeroTag>(); });
}

HeroTag::HeroTag() {
  set_name("HeroTag");
  auto frames = std::make_shared<engine::SpriteFrames>();
  HitFeedbackArt::add_animation(*frames, HitFeedbackArt::HERO_TAG_STRIP, kFramesPerSecond, true);
  set_sprite_frames(std::move(frames));
  set_offset(kOffset);
}

// Starting here rather than in the constructor means the marker plays whenever it is put into the
// tree, with no call from its owner.
void HeroTag::_enter_tree() { play(HitFeedbackArt::HERO_TAG_STRIP.animation); }

void HeroTag::update_group_type(UnitConstant::GROUP_TYPE_ENUM::Value group_type) {
  namespace Group = UnitConstant::GROUP_TYPE_ENUM;
  switch (group_type) {
    case Group::FRIEND:
      set_modulate(CommonConstants::COLOR_VIOLET);
      break;
    case Group::NEUTRALITY:
      set_modulate(CommonConstants::COLOR_GREEN);
      break;
    case Group::ENEMY:
      set_modulate(CommonConstants::COLOR_RED);
      break;
    default:
      // White leaves the strip's own colours unchanged and also undoes the tint of an earlier
      // call.
      set_modulate(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
      break;
  }
}

}  // namespace sandtable
