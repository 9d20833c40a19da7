#pragma once

#include <memory>
#include <optional>

#include "engine/ui/control.h"

namespace engine {

class Texture;

// A picture in a rectangle. The pointer passes through to what lies under.
class TextureRect : public Control {
 public:
  enum class StretchMode : uint8_t {
    SCALE,                 // stretched over the whole rectangle
    KEEP,                  // at its own size, from the top-left corner
    KEEP_CENTERED,         // at its own size, centred
    KEEP_ASPECT_CENTERED,  // as large as fits without distortion, centred
  };

  TextureRect();
  std::string get_class() const override { return "TextureRect"; }

  void set_texture(std::shared_ptr<Texture> texture);
  const std::shared_ptr<Texture>& get_texture() const { return texture_; }
  // Without expand the rectangle is at least the picture's size.
  void set_expand(bool expand);
  bool has_expand() const { return expand_; }
  void set_stretch_mode(StretchMode mode);
  StretchMode get_stretch_mode() const { return stretch_mode_; }
  void set_flip_h(bool flip);
  void set_flip_v(bool flip);

 protected:
  Vector2 _get_minimum_size() const override;
  void _draw() override;

 private:
  std::shared_ptr<Texture> texture_;
  bool expand_ = false;
  StretchMode stretch_mode_ = StretchMode::SCALE;
  bool flip_h_ = false;
  bool flip_v_ = false;
};

// A picture whose borders keep their size while its middle stretches over the rectangle:
// frames and panel backgrounds. The pointer passes through.
class NinePatchRect : public Control {
 public:
  NinePatchRect();
  std::string get_class() const override { return "NinePatchRect"; }

  void set_texture(std::shared_ptr<Texture> texture);
  const std::shared_ptr<Texture>& get_texture() const { return texture_; }
  // The borders, in the picture's pixels.
  void set_patch_margins(const Sides& margins);
  const Sides& get_patch_margins() const { return margins_; }
  // The part of the picture used; all of it unless set.
  void set_region_rect(const Rect2& region);
  void set_draw_center(bool draw);

 protected:
  Vector2 _get_minimum_size() const override { return margins_.total(); }
  void _draw() override;

 private:
  std::shared_ptr<Texture> texture_;
  Sides margins_;
  std::optional<Rect2> region_;
  bool draw_center_ = true;
};

}  // namespace engine
