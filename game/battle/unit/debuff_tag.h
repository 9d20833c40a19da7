#pragma once

#include <string>

#include "engine/render/animated_sprite.h"
#include "game/battle/unit/hit_feedback_art.h"

namespace sandtable {

// The marker a unit shows while it stands in slowing terrain.
class DebuffTag : public engine::AnimatedSprite {
 public:
  static constexpr const char* ANIMATION_NAME = HitFeedbackArt::DEBUFF_TAG_STRIP.animation;

  DebuffTag();
  std::string get_class() const override { return "DebuffTag"; }

  void debuff_tag_show();
  void debuff_tag_hide();
};

}  // namespace sandtable
