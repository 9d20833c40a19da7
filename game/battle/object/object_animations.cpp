#include "game/battle/object/object_animations.h"

#include "engine/animation/animation.h"
#include "engine/animation/animation_player.h"
#include "engine/scene/timer.h"

namespace sandtable::ObjectAnimations {

void add_fade_animation(engine::AnimationPlayer& player, const std::string& name, const std::string& target_path,
                        const std::string& end_method) {
  engine::AnimationBuilder fade(FADE_SECONDS);
  fade.property(target_path, "self_modulate", {{0.0, engine::Color(1, 1, 1, 1)}, {FADE_SECONDS, engine::Color(1, 1, 1, 0)}});
  fade.call(".", FADE_SECONDS, end_method);
  player.add_animation(name, fade.build());
}

std::vector<engine::Animation::PropertyKey> frame_keys(int count, double seconds) {
  std::vector<engine::Animation::PropertyKey> keys(static_cast<size_t>(count));
  for (int frame = 0; frame < count; ++frame) {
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
  return timer;
}

}  // namespace sandtable::ObjectAnimations
