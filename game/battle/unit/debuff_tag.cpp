/*
 * Builds a looping marker of four frames at 8 frames per second, half a second a round. It starts
 * hidden, and hiding it also stops the animation, so it does not run unseen.
 */
#include "game/battle/unit/debuff_tag.h"

#include "engine/render/sprite_frames.h"
#include "game/battle/unit/hit_feedback_art.h"

namespace sandtable {

namespace {

constexpr double kFramesPerSecond = 8.0;

}  // namespace

DebuffTag::DebuffTag() {
  set_name("DebuffTag");
  auto frames = std::make_shared<engine::SpriteFrames>();
  HitFeedbackArt::add_animation(*frames, HitFeedbackArt::DEBUFF_TAG_STRIP, kFramesPerSecond, true);
  set_sprite_frames(std::move(frames));
  set_visible(false);
}

void DebuffTag::debuff_tag_show() {
  play(ANIMATION_NAME);
  set_visible(true);
}

void DebuffTag::debuff_tag_hide() {
  stop();
  set_visible(false);
}

}  // namespace sandtable
