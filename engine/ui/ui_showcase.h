#pragma once

#include <memory>

namespace engine {

class CanvasLayer;

// A small screen with every kind of control, laid out for the design size: a form (texts,
// buttons, a switch, a progress bar, a drop-down list, a text field, a ring that a
// hexagonal button fills and a label that grows to the left) beside a scrolling list. For looking at the toolkit in the window and in screenshots.
std::unique_ptr<CanvasLayer> make_ui_showcase();

}  // namespace engine
