/*
 * Holds a value clamped between two bounds and draws it as a bar with an optional percentage.
 * Changes to either bound pass through set_value(), so the value is clamped again and listeners
 * hear of it only if it moved.
 */
#include "engine/ui/range.h"

#include <cmath>

#include "engine/render/font.h"
#include "engine/ui/theme.h"

namespace engine {

Range::Range(std::string name) : Control(std::move(name)) {}

void Range::set_min(double min) {
  min_ = min;
  // A minimum above the maximum pushes the maximum up: set_min(150) on 0 to 100 makes both 150,
  // and the value follows.
  max_ = std::max(max_, min_);
  set_value(value_);
  update();
}

void Range::set_max(double max) {
  max_ = std::max(max, min_);
  set_value(value_);
  update();
}

void Range::set_value(double value) {
  value = clamp(value, min_, max_);
  // Compared after clamping, so setting 120 on a bar already at its maximum of 100 emits nothing.
  if (value == value_) return;
  value_ = value;
  update();
  value_changed.emit(value_);
}

// Equal bounds give 0 instead of dividing by zero.
double Range::get_as_ratio() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0; }

ProgressBar::ProgressBar() : Range("ProgressBar") { set_mouse_filter(MouseFilter::PASS); }

void ProgressBar::set_show_percentage(bool show) {
  show_percentage_ = show;
  update_minimum_size();
  update();
}

Vector2 ProgressBar::_get_minimum_size() const {
  const Vector2 margins = get_theme().progress_background.content_margins.total();
  if (!show_percentage_) return margins;
  // Measured with the full text, so the minimum size stays the same as the value changes.
  const std::shared_ptr<Font> font = get_theme().get_font(get_theme().font_size_small);
  return margins + Vector2{font->get_string_size("100%").x, std::ceil(font->get_height())};
}

void ProgressBar::_draw() {
  const Theme& theme = get_theme();
  const Rect2 whole{{}, get_size()};
  theme.progress_background.draw(*this, whole);
  const Rect2 inner = theme.progress_background.content_margins.inset(whole);
  // Rounded to whole units: a width of 90 at a quarter gives 22.5, drawn as 23.
  const double filled = std::round(inner.size.x * get_as_ratio());
  if (filled > 0.0) theme.progress_fill.draw(*this, {inner.position, {filled, inner.size.y}});
  if (!show_percentage_) return;
  const std::shared_ptr<Font> font = theme.get_font(theme.font_size_small);
  const std::string text = std::to_string(static_cast<int>(std::round(get_as_ratio() * 100.0))) + "%";
  const Vector2 text_size = font->get_string_size(text);
  draw_string(font, ((whole.size - text_size) * 0.5).floor(), text, theme.font_color);
}

}  // namespace engine
