#include "game/battle/unit/debuff_tag.h"

#include "engine/render/sprite_frames.h"

namespace sandtable {

namespace {

constexpr double kFramesPerSecond = 8.0;

}  // namespace

DebuffTag::DebuffTag() {
  set_name("DebuffTag");
  auto frames = std::make_shared<engine::SpriteFrames>();
  frames->add_animation(ANIMATION_NAME);
  frames->set_animation_speed(ANIMATION_NAME, kFramesPerSecond);
  frames->set_animation_loop(ANIMATION_NAME, true);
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
