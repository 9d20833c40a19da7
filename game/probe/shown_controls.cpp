/*
 * Finds the nodes of a scene tree that are on show, and the part of a control that can be seen, in
 * window pixels. A rectangle goes from the item's own space to its canvas, then through the canvas
 * transform and the viewport fit to the window. The visible part is that rectangle cut by the
 * window and by every clipping ancestor in turn. No state is kept between calls.
 */
#include "game/probe/shown_controls.h"

#include <algorithm>
#include <cmath>

#include "engine/render/canvas_layer.h"
#include "engine/ui/base_button.h"
#include "engine/ui/control.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/range.h"
#include "engine/ui/texture_progress.h"

namespace sandtable::ShownControls {

void for_each_shown(const engine::Node& node, const std::function<void(const engine::Node&)>& visit) {
  // Returning before the child loop drops the whole branch, so a child that is itself visible is
  // not visited under a hidden parent.
  if (const auto* item = dynamic_cast<const engine::CanvasItem*>(&node); item && !item->is_visible()) return;
  if (const auto* layer = dynamic_cast<const engine::CanvasLayer*>(&node); layer && !layer->is_visible()) return;
  visit(node);
  for (int i = 0; i < node.get_child_count(); ++i) for_each_shown(*node.get_child(i), visit);
}

bool takes_presses(const engine::Node& node) {
  return dynamic_cast<const engine::BaseButton*>(&node) || dynamic_cast<const engine::LineEdit*>(&node) ||
         (dynamic_cast<const engine::Range*>(&node) && !dynamic_cast<const engine::TextureProgress*>(&node));
}

namespace {

engine::Vector2 to_window(const engine::CanvasItem& item, engine::Vector2 point, const engine::ViewportFit& fit) {
  return fit.design_to_output().xform(item.get_canvas_transform().xform(point));
}

}  // namespace

engine::Rect2 window_rect_of(const engine::CanvasItem& item, const engine::Rect2& local, const engine::ViewportFit& fit) {
  const engine::Transform2D to_canvas = item.get_global_transform();
  const engine::Vector2 a = to_window(item, to_canvas.xform(local.position), fit);
  const engine::Vector2 b = to_window(item, to_canvas.xform(local.end()), fit);
  // A mirrored item swaps its corners, hence min and abs: corners at x 100 and x 60 give left 60
  // and width 40, never a negative width.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

engine::Rect2 intersection(const engine::Rect2& a, const engine::Rect2& b) {
  const engine::Vector2 lo{std::max(a.position.x, b.position.x), std::max(a.position.y, b.position.y)};
  const engine::Vector2 hi{std::min(a.end().x, b.end().x), std::min(a.end().y, b.end().y)};
  // Rectangles that do not meet get size zero: spans 0 to 10 and 20 to 30 give lo 20, hi 10 and
  // width max(0, -10) = 0. The position is still lo, so test the size for emptiness. Cutting an
  // empty result again leaves it empty.
  return {lo, {std::max(0.0, hi.x - lo.x), std::max(0.0, hi.y - lo.y)}};
}

engine::Rect2 visible_window_rect(const engine::Control& control, const engine::Rect2& local,
                                  const engine::ViewportFit& fit) {
  engine::Rect2 rect = intersection(window_rect_of(control, local, fit), {{}, fit.output_size});
  // Starts at the parent, since a control's own clipping concerns its children. Ancestors that are
  // not controls are passed over without ending the climb.
  for (const engine::Node* at = control.get_parent(); at; at = at->get_parent()) {
    const auto* clipper = dynamic_cast<const engine::Control*>(at);
    if (clipper && clipper->is_clipping_contents()) {
      rect = intersection(rect, window_rect_of(*clipper, {{}, clipper->get_size()}, fit));
    }
  }
  return rect;
}

engine::Rect2 visible_window_rect(const engine::Control& control, const engine::ViewportFit& fit) {
  return visible_window_rect(control, {{}, control.get_size()}, fit);
}

}  // namespace sandtable::ShownControls
