#pragma once

#include <memory>

#include "engine/render/node2d.h"

namespace engine {

class Texture;

// What Sprite and AnimatedSprite share: where a frame sits around the node and its
// mirroring. A negative scale mirrors as well, together with the children.
class SpriteBase : public Node2D {
 public:
  // Centred frames sit around the node's position; others have their top-left corner there.
  void set_centered(bool centered);
  bool is_centered() const { return centered_; }
  void set_offset(Vector2 offset);
  Vector2 get_offset() const { return offset_; }
  void set_flip_h(bool flip);
  bool is_flipped_h() const { return flip_h_; }
  void set_flip_v(bool flip);
  bool is_flipped_v() const { return flip_v_; }

 protected:
  using Node2D::Node2D;
  // Where a frame of `frame_size` lands in the node's space.
  Rect2 frame_rect(Vector2 frame_size) const;
  void draw_frame(std::shared_ptr<Texture> texture, const Rect2& source);

 private:
  Vector2 offset_;
  bool centered_ = true;
  bool flip_h_ = false;
  bool flip_v_ = false;
};

}  // namespace engine
