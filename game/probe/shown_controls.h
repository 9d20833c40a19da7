#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/render/display.h"

namespace engine {
class CanvasItem;
class Control;
class Node;
}  // namespace engine

namespace sandtable::ShownControls {

// Calls `visit` on every node a player could see, hidden branches skipped.
void for_each_shown(const engine::Node& node, const std::function<void(const engine::Node&)>& visit);
// Buttons, text fields and sliders; progress bars are ranges that only show.
bool takes_presses(const engine::Node& node);
// A rectangle of the item's own space, in window pixels under `fit`.
engine::Rect2 window_rect_of(const engine::CanvasItem& item, const engine::Rect2& local, const engine::ViewportFit& fit);
// The part of `local` a player sees: inside the window and inside every ancestor that clips
// its contents (a scrolled list). Empty when nothing of it shows.
engine::Rect2 visible_window_rect(const engine::Control& control, const engine::Rect2& local,
                                  const engine::ViewportFit& fit);
engine::Rect2 visible_window_rect(const engine::Control& control, const engine::ViewportFit& fit);
engine::Rect2 intersection(const engine::Rect2& a, const engine::Rect2& b);

}  // namespace sandtable::ShownControls
