/*
 * Replaces Button's measuring and drawing with text at the left and a switch at the right end,
 * while input and state stay with BaseButton. The switch shows is_pressed(), which changes through
 * the toggle mode set in the constructor.
 */
#include "engine/ui/check_button.h"

#include <cmath>

#include "engine/render/font.h"
#include "engine/ui/theme.h"

namespace engine {

CheckButton::CheckButton() : CheckButton(std::string()) {}

CheckButton::CheckButton(std::string text) : Button("CheckButton", std::move(text)) {
  // Outside toggle mode set_pressed() does nothing, so the switch would never move.
  set_toggle_mode(true);
  set_flat(true);
}

Vector2 CheckButton::_get_minimum_size() const {
  const std::shared_ptr<Font> font = get_theme().get_font(get_font_size());
  // The separation counts just when there is text to keep apart from the switch.
  const double text_width = get_text().empty() ? 0.0 : font->get_string_size(get_text()).x + get_theme().separation;
  return {std::ceil(text_width + kSwitchSize.x), std::ceil(std::max(font->get_height(), kSwitchSize.y))};
}

void CheckButton::_draw() {
  const Theme& theme = get_theme();
  const Vector2 size = get_size();
  if (!get_text().empty()) {
    const std::shared_ptr<Font> font = theme.get_font(get_font_size());
    draw_string(font, {0.0, std::floor((size.y - font->get_height()) * 0.5)}, get_text(), text_color());
  }
  // The switch sits at the right end; its knob at the left when off, the right when on.
  const Rect2 track{{size.x - kSwitchSize.x, std::floor((size.y - kSwitchSize.y) * 0.5)}, kSwitchSize};
  Color track_color = is_pressed() ? theme.switch_on_color : theme.switch_off_color;
  if (is_disabled()) track_color = track_color.with_alpha(0.5f);
  draw_rect(track, track_color);
  // A margin of 2 on each side leaves a knob of 12 in the 30 by 16 track: it spans 2 to 14 when
  // off and 16 to 28 when on.
  const double knob = kSwitchSize.y - 4.0;
  const double knob_x = is_pressed() ? track.end().x - 2.0 - knob : track.position.x + 2.0;
  draw_rect({{knob_x, track.position.y + 2.0}, {knob, knob}}, theme.switch_knob_color);
  if (is_hovered() && !is_disabled()) draw_rect(track, theme.switch_knob_color.with_alpha(0.25f), false);
}

}  // namespace engine
