#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation.h"

namespace engine {
class AnimationPlayer;
class Node;
class Timer;
}  // namespace engine

// A battle leaves thousands of arrows waiting to fade: their players and timers stay out of
// the frame's pass until started through these helpers.
namespace sandtable::ObjectAnimations {

inline constexpr double FADE_SECONDS = 0.5;

// A player under `parent` that no pass calls until `play` starts it.
engine::AnimationPlayer* add_waiting_player(engine::Node& parent);
// Joins the frame's pass and plays `name`.
void play(engine::AnimationPlayer& player, const std::string& name);
// Fades the node at `target_path` (its own drawing, not its children's tint) to transparent,
// then calls `end_method` on the player's root. Players with the same fade share it.
void add_fade_animation(engine::AnimationPlayer& player, const std::string& name, const std::string& target_path,
                        const std::string& end_method);
// Step keys showing frames 0 to count - 1 evenly over `seconds`.
std::vector<engine::Animation::PropertyKey> frame_keys(int count, double seconds);
// A one-shot timer under `parent`, out of the frame's pass until `start_timer`.
engine::Timer* add_one_shot_timer(engine::Node& parent, double seconds);
void start_timer(engine::Timer& timer);

}  // namespace sandtable::ObjectAnimations
