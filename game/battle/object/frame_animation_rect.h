#pragma once

#include <memory>
#include <string>

#include "engine/render/node2d.h"

namespace engine {
class Texture;
}

namespace sandtable {

// A rectangle tiled with a looping strip of square frames, with a rate and a pause switch:
// the map's rain and splashes.
class FrameAnimationRect : public engine::Node2D {
 public:
  FrameAnimationRect(std::string name, const std::string& strip_path, int frame_count, double fps);
  std::string get_class() const override { return "FrameAnimationRect"; }

  void set_size(engine::Vector2 size);
  engine::Vector2 get_size() const { return size_; }
  void set_fps(double fps) { fps_ = fps; }
  double get_fps() const { return fps_; }
  void set_paused(bool paused) { paused_ = paused; }
  bool is_paused() const { return paused_; }
  int get_frame() const { return frame_; }

  void _process(double delta) override;
  void _draw() override;

 private:
  std::shared_ptr<engine::Texture> strip_;
  int frame_count_;
  double fps_;
  engine::Vector2 size_;
  bool paused_ = false;
  double elapsed_ = 0.0;
  int frame_ = 0;
};

}  // namespace sandtable
