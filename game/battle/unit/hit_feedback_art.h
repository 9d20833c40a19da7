#pragma once

#include <array>

namespace engine {
class SpriteFrames;
}

namespace sandtable::HitFeedbackArt {

// A one-row strip of square frames: the frame count is its width over its height.
struct Strip {
  const char* animation;
  const char* path;
  int cell;
  int frames;
};

inline constexpr std::array<Strip, 7> HURT_EFFECT_STRIPS{{
    {"hurt_0", "resource/system/hurt_effect/hurt_0.png", 32, 5},
    {"hurt_1", "resource/system/hurt_effect/hurt_1.png", 32, 5},
    {"hurt_bow_0", "resource/system/hurt_effect/hurt_bow_0.png", 24, 4},
    {"hurt_bow_1", "resource/system/hurt_effect/hurt_bow_1.png", 24, 4},
    {"hurt_def_0", "resource/system/hurt_effect/hurt_def_0.png", 32, 4},
    {"hurt_shield_break_0", "resource/system/hurt_effect/hurt_shield_break_0.png", 32, 5},
    {"scare", "resource/system/hurt_effect/scare.png", 24, 4},
}};

inline constexpr Strip HERO_TAG_STRIP{"run", "resource/bs/unit/hero_tag.png", 16, 6};
// The forest marker over a slowed unit, and the arrows on an enemy picked for focus fire.
inline constexpr Strip DEBUFF_TAG_STRIP{"debuff_tag", "resource/bs/unit/debuff_tag.png", 16, 4};
inline constexpr Strip ATTACK_SELECTED_STRIP{"attack_selected", "resource/bs/unit/attack_selected.png", 24, 4};

// The strip as an animation of that name.
void add_animation(engine::SpriteFrames& frames, const Strip& strip, double fps, bool loop);

}  // namespace sandtable::HitFeedbackArt
