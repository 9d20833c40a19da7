/*
 * Plays a strip of frames in a loop and tiles the current one over a rectangle. _process advances
 * the frame and asks for a redraw only when it changes; a paused or hidden node keeps its place in
 * the loop.
 */
#include "game/battle/object/frame_animation_rect.h"

#include <cmath>

#include "engine/render/texture.h"

namespace sandtable {

FrameAnimationRect::FrameAnimationRect(std::string name, const std::string& strip_path, int frame_count, double fps)
    : Node2D(std::move(name)), strip_(engine::load_texture(strip_path)), frame_count_(frame_count), fps_(fps) {}

void FrameAnimationRect::set_size(engine::Vector2 size) {
  size_ = size;
  update();
}

void FrameAnimationRect::_process(double delta) {
  if (paused_ || !is_visible()) return;
  elapsed_ += delta * fps_;
  // elapsed_ counts frames, not seconds, so a new rate affects only later progress. With 4 frames,
  // 5.7 gives frame 1.
  const int frame = static_cast<int>(std::fmod(std::floor(elapsed_), frame_count_));
  if (frame != frame_) {
    frame_ = frame;
    update();
  }
}

void FrameAnimationRect::_draw() {
  if (!strip_ || frame_count_ <= 0) return;
  const engine::Vector2 cell{strip_->get_size().x / frame_count_, strip_->get_size().y};
  // A cell without width or height would keep the loops below from ever ending.
  if (cell.x <= 0 || cell.y <= 0) return;
  const engine::Rect2 source({cell.x * frame_, 0.0}, cell);
  for (double y = 0.0; y < size_.y; y += cell.y) {
    for (double x = 0.0; x < size_.x; x += cell.x) draw_texture_rect_region(strip_, engine::Rect2({x, y}, cell), source);
  }
}

}  // namespace sandtable
