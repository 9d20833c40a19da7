#pragma once

#include <optional>

#include "engine/ui/control.h"
#include "engine/ui/theme.h"

namespace engine {

// A box in the theme's panel look, or a look of its own; takes the presses on it, so a
// panel over the whole screen keeps them from what lies under (a modal page).
class Panel : public Control {
 public:
  Panel() : Control("Panel") {}
  std::string get_class() const override { return "Panel"; }

  void set_style(const StyleBox& style);
  const StyleBox& get_style() const;

 protected:
  void _draw() override;

 private:
  std::optional<StyleBox> style_;
};

// A rectangle of one colour; takes the presses on it.
class ColorRect : public Control {
 public:
  ColorRect() : Control("ColorRect") {}
  explicit ColorRect(Color color) : Control("ColorRect"), color_(color) {}
  std::string get_class() const override { return "ColorRect"; }

  void set_color(Color color);
  Color get_color() const { return color_; }

 protected:
  void _draw() override;

 private:
  Color color_;
};

}  // namespace engine
