/*
 * Works out boxes around drawings so that items outside the view can be skipped. A draw list is
 * folded into one box command by command, the boxes of other items are carried in through their
 * transforms, and the result is tested against the view. Adding never narrows: nothing becomes a
 * rectangle, and everywhere stays everywhere.
 */
#include "engine/render/canvas_bounds.h"

#include <algorithm>
#include <variant>

#include "engine/render/draw_list.h"
#include "engine/render/font.h"

namespace engine {

namespace {

// Needs at least one point. The box starts at the first one, so the origin is not drawn into it.
template <typename Points>
Rect2 box_of(const Points& points, auto position_of) {
  Rect2 box(position_of(points.front()), {});
  for (const auto& p : points) box = box.expand(position_of(p));
  return box;
}

Rect2 command_box(const DrawCommand& command) {
  if (const auto* rect = std::get_if<TextureRectCommand>(&command)) return rect->rect.abs();
  if (const auto* mesh = std::get_if<MeshCommand>(&command)) {
    return box_of(mesh->vertices, [](const Vertex& v) { return v.position; });
  }
  if (const auto* stroke = std::get_if<StrokeCommand>(&command)) {
    // Joins may reach out to the half width; the one-pixel floor is left to the viewer's margin.
    return box_of(stroke->points, [](Vector2 p) { return p; }).grow(stroke->width * 0.5);
  }
  // std::get throws for any other kind, so a new command type needs its own branch above.
  const auto& text = std::get<TextCommand>(command);
  return {text.position, text.font->get_string_size(text.text)};
}

}  // namespace

// Takes in all four corners, as any of them can be outermost after a rotation: a unit square
// turned by 45 degrees needs a box about 1.41 wide.
Rect2 transform_rect(const Transform2D& xform, const Rect2& rect) {
  Rect2 box(xform.xform(rect.position), {});
  box = box.expand(xform.xform({rect.end().x, rect.position.y}));
  box = box.expand(xform.xform(rect.end()));
  return box.expand(xform.xform({rect.position.x, rect.end().y}));
}

CanvasBounds CanvasBounds::of(const DrawList& list) {
  CanvasBounds bounds;
  for (const DrawCommand& command : list.commands()) bounds.add(command_box(command));
  return bounds;
}

void CanvasBounds::add(const Rect2& rect) {
  switch (kind_) {
    case Kind::EMPTY:
      // Replaced, not merged: the default rectangle would pull the box towards the origin.
      rect_ = rect;
      kind_ = Kind::RECT;
      break;
    case Kind::RECT: rect_ = rect_.merge(rect); break;
    case Kind::EVERYWHERE: break;
  }
}

void CanvasBounds::add(const CanvasBounds& other, const Transform2D& xform) {
  if (other.kind_ == Kind::EVERYWHERE) {
    kind_ = Kind::EVERYWHERE;
  } else if (other.kind_ == Kind::RECT) {
    add(transform_rect(xform, other.rect_));
  }
}

bool CanvasBounds::may_show_in(const Rect2& view, const Transform2D& xform) const {
  // Without a rectangle the view does not matter: empty never shows, everywhere may always show.
  if (kind_ != Kind::RECT) return kind_ == Kind::EVERYWHERE;
  // A pixel of margin: thin lines are drawn at least a pixel wide, and edges round outwards.
  const Rect2 box = transform_rect(xform, rect_).grow(1.0);
  // Boxes that only touch count as showing, which errs towards drawing.
  return box.position.x <= view.end().x && view.position.x <= box.end().x && box.position.y <= view.end().y &&
         view.position.y <= box.end().y;
}

}  // namespace engine
