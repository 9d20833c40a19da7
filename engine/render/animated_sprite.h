#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/sprite_base.h"
#include "engine/render/sprite_frames.h"

namespace engine {

// Plays the named animations of a SpriteFrames at their frames per second, scaled by
// speed_scale and by the engine's time scale.
class AnimatedSprite : public SpriteBase {
 public:
  AnimatedSprite() : SpriteBase("AnimatedSprite") {}
  std::string get_class() const override { return "AnimatedSprite"; }

  void set_sprite_frames(std::shared_ptr<SpriteFrames> frames);
  const std::shared_ptr<SpriteFrames>& get_sprite_frames() const { return frames_; }

  // Switching to another animation starts it at frame 0.
  void set_animation(std::string_view name);
  const std::string& get_animation() const { return animation_; }
  // Plays `name`, or the current animation when empty. Playing the animation that is
  // already playing goes on where it is; a stopped one goes on from its current frame,
  // except a one-shot stopped on its last frame, which starts over.
  void play(std::string_view name = {});
  // Stops on the current frame.
  void stop();
  bool is_playing() const { return playing_; }

  void set_frame(int frame);
  int get_frame() const { return frame_; }
  void set_speed_scale(double scale) { speed_scale_ = scale; }
  double get_speed_scale() const { return speed_scale_; }

  // Each time the last frame's time is up: a looping animation starts over, any other
  // stops on its last frame.
  Signal<> animation_finished;
  Signal<> frame_changed;

  void _process(double delta) override;
  void _draw() override;

 private:
  void show_frame(int frame);

  std::shared_ptr<SpriteFrames> frames_;
  std::string animation_;
  int frame_ = 0;
  double frame_elapsed_ = 0.0;
  double speed_scale_ = 1.0;
  bool playing_ = false;
};

}  // namespace engine
