#pragma once

#include "engine/core/math.h"

namespace engine {

class DrawList;

// A box that what some drawing covers lies in: nothing, a rectangle, or anywhere at all
// (drawing that does not follow the item, such as a tint of the whole layer).
class CanvasBounds {
 public:
  static CanvasBounds everywhere() {
    CanvasBounds b;
    b.kind_ = Kind::EVERYWHERE;
    return b;
  }
  // What the commands of a draw list cover, in the list's space.
  static CanvasBounds of(const DrawList& list);

  bool is_empty() const { return kind_ == Kind::EMPTY; }
  bool is_everywhere() const { return kind_ == Kind::EVERYWHERE; }
  const Rect2& rect() const { return rect_; }

  void add(const Rect2& rect);
  // Another box, carried into this one's space by `xform`.
  void add(const CanvasBounds& other, const Transform2D& xform);
  // Whether the box, carried by `xform`, may show inside `view` (both in the same pixels).
  bool may_show_in(const Rect2& view, const Transform2D& xform) const;

 private:
  enum class Kind : uint8_t { EMPTY, RECT, EVERYWHERE };
  Rect2 rect_;
  Kind kind_ = Kind::EMPTY;
};

// The bounding box of a rectangle carried by a transform.
Rect2 transform_rect(const Transform2D& xform, const Rect2& rect);

}  // namespace engine
