#pragma once

#include <memory>
#include <string_view>

#include "engine/render/sprite_base.h"

namespace engine {

// A picture, or one frame of a sheet of hframes × vframes equal cells counted row by row
// from the top-left, optionally cut from a region of the texture first.
class Sprite : public SpriteBase {
 public:
  Sprite() : SpriteBase("Sprite") {}
  std::string get_class() const override { return "Sprite"; }

  void set_texture(std::shared_ptr<Texture> texture);
  // Through the texture cache; an empty path clears the texture.
  void set_texture_path(std::string_view path);
  const std::shared_ptr<Texture>& get_texture() const { return texture_; }

  void set_region_enabled(bool enabled);
  bool is_region_enabled() const { return region_enabled_; }
  // In texture pixels.
  void set_region_rect(const Rect2& rect);
  Rect2 get_region_rect() const { return region_rect_; }

  // Counts below 1 and frames outside the sheet are refused with an error.
  void set_hframes(int count);
  int get_hframes() const { return hframes_; }
  void set_vframes(int count);
  int get_vframes() const { return vframes_; }
  void set_frame(int frame);
  int get_frame() const { return frame_; }
  int get_frame_count() const { return hframes_ * vframes_; }

  // The part of the texture that is shown, in texture pixels; empty without a texture.
  Rect2 get_frame_source() const;
  // Where it is drawn, in the sprite's space.
  Rect2 get_rect() const { return frame_rect(get_frame_source().size); }

  void _draw() override;

 private:
  // What a change of frame reads, beside the signal it emits.
  int hframes_ = 1;
  int vframes_ = 1;
  int frame_ = 0;
  bool region_enabled_ = false;

 public:
  Signal<> frame_changed;
  Signal<> texture_changed;

 private:
  std::shared_ptr<Texture> texture_;
  Rect2 region_rect_;
};

}  // namespace engine
