/*
 * Steps a frame number through the current animation by adding up time in _process(), and draws
 * that frame in _draw(). Frame changes during playback go through show_frame(), which asks for a
 * redraw and emits only when the number really changes. stop() just clears a flag; the next
 * _process() then takes the sprite off the pass, and play() wakes it.
 */
#include "engine/render/animated_sprite.h"

#include "engine/core/log.h"

namespace engine {

void AnimatedSprite::set_sprite_frames(std::shared_ptr<SpriteFrames> frames) {
  frames_ = std::move(frames);
  frame_ = 0;
  frame_elapsed_ = 0.0;
  update();
}

void AnimatedSprite::set_animation(std::string_view name) {
  if (name == animation_) return;
  // Without frames the name is taken unchecked, so an animation can be chosen before its frames
  // are set.
  if (frames_ && !frames_->has_animation(name)) {
    print_error(get_name(), ": no animation named ", std::string(name));
    return;
  }
  animation_ = std::string(name);
  frame_elapsed_ = 0.0;
  show_frame(0);
  // show_frame(0) does nothing when the old animation was also at frame 0, yet the picture
  // differs.
  update();
}

void AnimatedSprite::play(std::string_view name) {
  if (!name.empty()) set_animation(name);
  // A count of zero also keeps the test below from reading null frames_.
  const int count = frames_ ? frames_->get_frame_count(animation_) : 0;
  // A one-shot that has run out plays again from the start.
  if (!playing_ && count > 0 && frame_ == count - 1 && !frames_->get_animation_loop(animation_)) {
    frame_elapsed_ = 0.0;
    show_frame(0);
  }
  playing_ = true;
  wake_on_pass(NodeCallback::PROCESS);
}

void AnimatedSprite::stop() { playing_ = false; }

void AnimatedSprite::set_frame(int frame) {
  const int count = frames_ ? frames_->get_frame_count(animation_) : 0;
  if (frame < 0 || frame >= count) {
    print_error(get_name(), ": frame ", frame, " is outside animation ", animation_, " of ", count, " frames");
    return;
  }
  frame_elapsed_ = 0.0;
  show_frame(frame);
}

void AnimatedSprite::show_frame(int frame) {
  if (frame == frame_) return;
  frame_ = frame;
  update();
  frame_changed.emit();
}

void AnimatedSprite::_process(double delta) {
  // A stopped sprite, as most hit marks between hits are, waits off the pass until played.
  if (!playing_) {
    rest_from_pass(NodeCallback::PROCESS);
    return;
  }
  if (!frames_) return;
  const double fps = frames_->get_animation_speed(animation_) * speed_scale_;
  const int count = frames_->get_frame_count(animation_);
  if (fps <= 0.0 || count == 0) return;
  // At 10 frames a second and a scale of 2 this is 0.05 s; a delta of 0.12 s from zero steps two
  // frames and keeps 0.02 s.
  const double frame_time = 1.0 / fps;
  frame_elapsed_ += delta;
  // Handlers may stop the sprite or switch animations; each step checks again.
  while (playing_ && frame_elapsed_ >= frame_time) {
    frame_elapsed_ -= frame_time;
    if (frame_ + 1 < count) {
      show_frame(frame_ + 1);
      continue;
    }
    // Copied, because a handler may change animation_ before the comparison below.
    const std::string finished = animation_;
    if (frames_->get_animation_loop(animation_)) {
      show_frame(0);
    } else {
      // Cleared before the signal, so a handler that calls play() starts the one-shot over.
      playing_ = false;
      frame_elapsed_ = 0.0;
    }
    animation_finished.emit();
    // count and frame_time belong to the old animation, so the new one waits for the next pass.
    if (animation_ != finished) break;
  }
}

void AnimatedSprite::_draw() {
  if (!frames_) return;
  if (const SpriteFrame* frame = frames_->get_frame(animation_, frame_)) draw_frame(frame->texture, frame->source());
}

}  // namespace engine
