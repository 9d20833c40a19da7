/*
 * Draws the facing arrow and fades it out. A countdown, hide_left_, drives the fade: hide_effect
 * starts it, _process runs it down and hides the node at its end, and show_effect cancels it.
 */
#include "game/battle/scene/input/formation_set_effect.h"

#include <array>
#include <cmath>

namespace sandtable {

namespace {

constexpr engine::Color kArrowColor{1.0f, 0.85f, 0.3f, 0.9f};
constexpr engine::Color kOutlineColor{0.2f, 0.12f, 0.0f, 0.9f};

}  // namespace

FormationSetEffect::FormationSetEffect() : Node2D("FormationSetEffect") {
  set_visible(false);
  set_z_index(20);
}

void FormationSetEffect::update_data(engine::Vector2 start_vector, engine::Vector2 end_vector) {
  set_position(start_vector);
  const engine::Vector2 direction = end_vector - start_vector;
  // Only the direction of the drag counts, not its length. Without a drag the angle is 0 and the
  // arrow points along +x.
  set_rotation(std::atan2(direction.y, direction.x));
}

void FormationSetEffect::show_effect() {
  hide_left_ = 0.0;
  // A finished or broken-off fade leaves the node partly transparent.
  set_modulate({1.0f, 1.0f, 1.0f, 1.0f});
  set_visible(true);
}

void FormationSetEffect::hide_effect() { hide_left_ = kHideSeconds; }

void FormationSetEffect::_process(double delta) {
  if (hide_left_ <= 0.0) return;
  hide_left_ -= delta;
  if (hide_left_ <= 0.0) {
    set_visible(false);
    return;
  }
  // Opacity follows the time left: 0.15 of 0.3 seconds gives 0.5.
  set_modulate({1.0f, 1.0f, 1.0f, static_cast<float>(hide_left_ / kHideSeconds)});
}

void FormationSetEffect::_draw() {
  constexpr double kShaft = 5.0;
  constexpr double kHead = 14.0;
  const double body = kLength - kHead;
  // Drawn along +x from the origin, so that the node's position and rotation place it.
  const std::array<engine::Vector2, 7> arrow{{{0.0, -kShaft},
                                              {body, -kShaft},
                                              {body, -kHead},
                                              {kLength, 0.0},
                                              {body, kHead},
                                              {body, kShaft},
                                              {0.0, kShaft}}};
  draw_colored_polygon(arrow, kArrowColor);
  std::array<engine::Vector2, 8> outline{};
  for (size_t i = 0; i < arrow.size(); ++i) outline[i] = arrow[i];
  // Repeats the first point to close the line.
  outline.back() = arrow.front();
  draw_polyline(outline, kOutlineColor, 1.5);
}

}  // namespace sandtable
