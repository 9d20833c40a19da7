/*
 * Creates animation players and timers in a dormant state and wakes them on demand: a player
 * starts in manual mode and a timer with processing off, and play and start_timer switch that back
 * just before starting them. It also builds the fades and step keys that such players run.
 */
#include "game/battle/object/object_animations.h"

#include <map>
#include <memory>
#include <tuple>

#include "engine/animation/animation_player.h"
#include "engine/scene/timer.h"

namespace sandtable::ObjectAnimations {

engine::AnimationPlayer* add_waiting_player(engine::Node& parent) {
  auto* player = parent.create_child<engine::AnimationPlayer>();
  player->set_process_mode(engine::AnimationPlayer::ProcessMode::MANUAL);
  return player;
}

void play(engine::AnimationPlayer& player, const std::string& name) {
  player.set_process_mode(engine::AnimationPlayer::ProcessMode::IDLE);
  player.play(name);
}

void add_fade_animation(engine::AnimationPlayer& player, const std::string& name, const std::string& target_path,
                        const std::string& end_method) {
  // Keyed by path and method, not by animation name: the name is given only when the fade joins a
  // player. Paths rather than nodes are stored, so one fade serves many players.
  static std::map<std::tuple<std::string, std::string>, std::shared_ptr<engine::Animation>> built;
  std::shared_ptr<engine::Animation>& fade = built[{target_path, end_method}];
  if (!fade) {
    engine::AnimationBuilder builder(FADE_SECONDS);
    builder.property(target_path, "self_modulate",
                     {{0.0, engine::Color(1, 1, 1, 1)}, {FADE_SECONDS, engine::Color(1, 1, 1, 0)}});
    builder.call(".", FADE_SECONDS, end_method);
    fade = builder.build();
  }
  player.add_animation(name, fade);
}

std::vector<engine::Animation::PropertyKey> frame_keys(int count, double seconds) {
  std::vector<engine::Animation::PropertyKey> keys(static_cast<size_t>(count));
  for (int frame = 0; frame < count; ++frame) {
    // Dividing by count, not count - 1, gives the last frame a full step too: 4 frames over 1
    // second start at 0, 0.25, 0.5 and 0.75. A count of 0 returns no keys and never divides.
    keys[static_cast<size_t>(frame)].time = seconds * frame / count;
    keys[static_cast<size_t>(frame)].value = int64_t{frame};
  }
  return keys;
}

engine::Timer* add_one_shot_timer(engine::Node& parent, double seconds) {
  auto* timer = parent.create_child<engine::Timer>();
  timer->set_name("Timer");
  timer->set_wait_time(seconds);
  timer->set_one_shot(true);
  timer->set_process(false);
  return timer;
}

void start_timer(engine::Timer& timer) {
  timer.set_process(true);
  timer.start();
}

}  // namespace sandtable::ObjectAnimations
