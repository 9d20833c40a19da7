#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {
class AnimationPlayer;
class Control;
class Label;
class TextureRect;
}  // namespace engine

namespace sandtable {
class CloseButton;
}

namespace sandtable::MenuParts {

// An icon in a fixed rectangle, scaled to fit without distortion; the pointer passes through.
engine::TextureRect* add_fitted_picture(engine::Control& parent, const char* name, const engine::Rect2& rect);
// A left-aligned, vertically centred label in a fixed rectangle; the pointer passes through.
engine::Label* add_text(engine::Control& parent, const char* name, const engine::Rect2& rect, const std::string& text = "");

// A close button of the drawn picture's size in the top-right corner, `inset` from both edges.
CloseButton* add_close_button(engine::Control& parent, double inset);
// A whole page's opaque background, so the screen under it does not show through.
void add_page_background(engine::Control& page);

// A hidden marker picture with its own animation player, which holds "show" (WidgetSupport::breathing_animation).
struct Marker {
  engine::TextureRect* picture = nullptr;
  engine::AnimationPlayer* animation_player = nullptr;

  void show();
  void hide();
};
Marker add_marker(engine::Control& parent, const char* name, const engine::Rect2& rect, const std::string& image);

}  // namespace sandtable::MenuParts
