/*
 * Turns a finger's drag along a vertical track into a ratio from 0 to 1 and emits it, and lets
 * other code set the button from such a ratio. Two marker children hold the ends of the track, and
 * both routes move the button through place_button, which keeps it between them. Only a drag emits
 * update_zoom_sign, so a listener can call update_button_position without setting off another
 * signal.
 */
#include "game/battle/scene/input/zoom_bar.h"

#include <algorithm>

#include "engine/input/input_event.h"

namespace sandtable {

namespace {

constexpr engine::Color kTrackColor{0.1f, 0.08f, 0.05f, 0.6f};
constexpr engine::Color kButtonColor{0.93f, 0.82f, 0.55f, 1.0f};
constexpr double kTrackWidth = 4.0;

}  // namespace

ZoomBar::ZoomBar() {
  set_name("ZoomBar");
  set_size(kBarSize);
  start_point_node = create_child<engine::Control>();
  start_point_node->set_name("StartPoint");
  end_point_node = create_child<engine::Control>();
  end_point_node->set_name("EndPoint");
  button_node = create_child<engine::Control>();
  button_node->set_name("ZoomButton");
  button_node->set_size(kButtonSize);
  // The children ignore the pointer so that a drag reaches the bar's own _gui_input.
  button_node->set_mouse_filter(engine::MouseFilter::IGNORE);
  // The markers stand half a button inside the ends, so the button's centre stays on the track.
  const double half = kButtonSize.y / 2.0;
  // With a bar 150 high and a button 16 high the markers stand at y 8 and 142, which leaves 134
  // units of travel. They must be placed before place_button, which reads them.
  start_point_node->set_position({kBarSize.x / 2.0, half});
  end_point_node->set_position({kBarSize.x / 2.0, kBarSize.y - half});
  start_point_node->set_mouse_filter(engine::MouseFilter::IGNORE);
  end_point_node->set_mouse_filter(engine::MouseFilter::IGNORE);
  place_button(start_y());
}

double ZoomBar::start_y() const { return start_point_node->get_position().y; }
double ZoomBar::end_y() const { return end_point_node->get_position().y; }

void ZoomBar::place_button(double centre_y) {
  const double y = std::clamp(centre_y, start_y(), end_y());
  // A control's position is its top left corner, so half the button's height comes off the centre;
  // get_button_ratio adds it back.
  button_node->set_position({(kBarSize.x - kButtonSize.x) / 2.0, y - kButtonSize.y / 2.0});
  update();
}

// Ratio 0.5 puts the centre at 8 + 134 * 0.5 = 75.
void ZoomBar::update_button_position(double ratio) { place_button(start_y() + (end_y() - start_y()) * ratio); }

double ZoomBar::get_button_ratio() const {
  const double centre = button_node->get_position().y + kButtonSize.y / 2.0;
  return (centre - start_y()) / (end_y() - start_y());
}

void ZoomBar::_gui_input(const engine::InputEvent& event) {
  const auto* drag = event.as<engine::InputEventScreenDrag>();
  if (!drag) return;
  place_button(drag->position.y);
  // A drag can run past the track, so the ratio is clamped like the button: y 200 would give 1.43
  // and is sent as 1.
  update_zoom_sign.emit(std::clamp((drag->position.y - start_y()) / (end_y() - start_y()), 0.0, 1.0));
  accept_event();
}

void ZoomBar::_draw() {
  draw_line({kBarSize.x / 2.0, start_y()}, {kBarSize.x / 2.0, end_y()}, kTrackColor, kTrackWidth);
  const engine::Vector2 at = button_node->get_position();
  draw_rect({at, kButtonSize}, kButtonColor);
  draw_rect({at, kButtonSize}, kTrackColor, false, 1.0);
}

}  // namespace sandtable
