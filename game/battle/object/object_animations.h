#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation.h"

namespace engine {
class AnimationPlayer;
class Node;
class Timer;
}  // namespace engine

namespace sandtable::ObjectAnimations {

inline constexpr double FADE_SECONDS = 0.5;

// Fades the node at `target_path` (its own drawing, not its children's tint) to transparent,
// then calls `end_method` on the player's root.
void add_fade_animation(engine::AnimationPlayer& player, const std::string& name, const std::string& target_path,
                        const std::string& end_method);
// Step keys showing frames 0 to count - 1 evenly over `seconds`.
std::vector<engine::Animation::PropertyKey> frame_keys(int count, double seconds);
// A one-shot, not yet started timer under `parent`.
engine::Timer* add_one_shot_timer(engine::Node& parent, double seconds);

}  // namespace sandtable::ObjectAnimations
