/*
 * Shows one click as a picture that shrinks and fades while a sound plays. The constructor
 * prepares both variants hidden, and click_left() or click_right() starts one of them. The end of
 * the animation queues the whole node for deletion, so an instance serves a single click and a
 * caller must not keep it afterwards.
 */
#include "game/ui/mouse_click.h"

#include "engine/animation/animation.h"
#include "engine/animation/animation_player.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/render/sprite.h"

namespace sandtable {

namespace {

constexpr double kMarkSeconds = 0.4;

engine::Sprite* add_mark(engine::Node& parent, const char* name, const char* image) {
  auto* mark = parent.create_child<engine::Sprite>();
  mark->set_name(name);
  mark->set_texture_path(image);
  mark->set_visible(false);
  return mark;
}

engine::AudioStreamPlayer* add_sound(engine::Node& parent, const char* name, const char* path) {
  auto* sound = parent.create_child<engine::AudioStreamPlayer>();
  sound->set_name(name);
  sound->set_stream_path(path);
  return sound;
}

// `mark` is the node name the tracks look up, so it must equal the name given to add_mark(); a
// renamed sprite would no longer be animated. Both tracks span the full length, from scale 1.4 and
// opaque to 0.6 and transparent.
std::shared_ptr<engine::Animation> shrink_and_fade(const char* mark) {
  return engine::AnimationBuilder(kMarkSeconds)
      .property(mark, "scale", {{0.0, engine::Vector2(1.4, 1.4)}, {kMarkSeconds, engine::Vector2(0.6, 0.6)}})
      .property(mark, "modulate", {{0.0, engine::Color(1, 1, 1, 1)}, {kMarkSeconds, engine::Color(1, 1, 1, 0)}})
      .build();
}

}  // namespace

MouseClick::MouseClick() : Node2D("MouseClick") {
  left_click_node = add_mark(*this, "LeftClick", "resource/system/mouse_click_left.png");
  right_click_node = add_mark(*this, "RightClick", "resource/system/mouse_click_right.png");
  animation_player_node = create_child<engine::AnimationPlayer>();
  animation_player_node->add_animation("left_click", shrink_and_fade("LeftClick"));
  animation_player_node->add_animation("right_click", shrink_and_fade("RightClick"));
  // One handler serves both animations, since either one ending means the mark is done.
  animation_player_node->animation_finished.connect(this, &MouseClick::on_animation_finished);
  left_click_sound_node = add_sound(*this, "LeftClickSFX", LEFT_CLICK_SOUND_PATH);
  right_click_sound_node = add_sound(*this, "RightClickSFX", RIGHT_CLICK_SOUND_PATH);
}

void MouseClick::click_left() {
  left_click_sound_node->play();
  left_click_node->set_visible(true);
  animation_player_node->play("left_click");
}

void MouseClick::click_right() {
  right_click_sound_node->play();
  right_click_node->set_visible(true);
  animation_player_node->play("right_click");
}

// Queued rather than deleted at once, because the signal comes from the player, a child of this
// node, which is still running its own code.
void MouseClick::on_animation_finished(std::string /*animation*/) { queue_free(); }

}  // namespace sandtable
