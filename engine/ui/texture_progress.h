#pragma once

#include <memory>

#include "engine/ui/range.h"

namespace engine {

class Texture;

// A bar made of pictures: the one under it, the filled part of the progress picture (cut
// by the value, from the side the fill starts at) and the one over it, all at their own
// size from the top-left corner.
class TextureProgress : public Range {
 public:
  enum class FillMode : uint8_t { LEFT_TO_RIGHT, RIGHT_TO_LEFT, TOP_TO_BOTTOM, BOTTOM_TO_TOP };

  TextureProgress();
  std::string get_class() const override { return "TextureProgress"; }

  void set_under_texture(std::shared_ptr<Texture> texture);
  void set_progress_texture(std::shared_ptr<Texture> texture);
  void set_over_texture(std::shared_ptr<Texture> texture);
  void set_fill_mode(FillMode mode);
  FillMode get_fill_mode() const { return fill_mode_; }

 protected:
  Vector2 _get_minimum_size() const override;
  void _draw() override;

 private:
  std::shared_ptr<Texture> under_;
  std::shared_ptr<Texture> progress_;
  std::shared_ptr<Texture> over_;
  FillMode fill_mode_ = FillMode::LEFT_TO_RIGHT;
};

}  // namespace engine
