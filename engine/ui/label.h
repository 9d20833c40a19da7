#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/control.h"

namespace engine {

class Font;

// Text in the theme's font, one line per "\n", or wrapped to the label's width (Chinese
// breaks between characters). Shows only a leading share of its characters when the
// visible ratio is below 1, for text that types itself out. The pointer passes through.
class Label : public Control {
 public:
  Label();
  explicit Label(std::string text);
  std::string get_class() const override { return "Label"; }

  void set_text(std::string text);
  const std::string& get_text() const { return text_; }
  void set_align(HAlign align);
  HAlign get_align() const { return align_; }
  void set_valign(VAlign valign);
  VAlign get_valign() const { return valign_; }
  // Wrapped lines need a width: the label then asks only for the height they take.
  void set_autowrap(bool wrap);
  bool has_autowrap() const { return autowrap_; }
  // A line wider than the label is cut at its edge and ends in "…"; the label then asks
  // for no width of its own, so it never grows over its neighbours.
  void set_clip_text(bool clip);
  bool is_clipping_text() const { return clip_text_; }
  // Design pixels; 0 takes the theme's size.
  void set_font_size(int size);
  int get_font_size() const;
  void set_font_color(Color color);
  Color get_font_color() const;

  // The share of the characters shown, 0 to 1.
  void set_percent_visible(double ratio);
  double get_percent_visible() const { return percent_visible_; }
  int get_total_character_count() const;
  int get_line_count() const { return static_cast<int>(lines().size()); }
  // Where the text is drawn, in the label's own space: it may lie outside the rectangle.
  Rect2 get_text_rect() const;
  double get_line_height() const;

 protected:
  Vector2 _get_minimum_size() const override;
  void _size_changed() override;
  void _draw() override;

 private:
  std::shared_ptr<Font> font() const;
  const std::vector<std::string>& lines() const;
  // The width the lines are laid out for: 0 when they keep their own length.
  double wrap_width() const { return (autowrap_ || clip_text_) && get_size().x > 0.0 ? get_size().x : 0.0; }
  void text_layout_changed();

  std::string text_;
  HAlign align_ = HAlign::LEFT;
  VAlign valign_ = VAlign::TOP;
  bool autowrap_ = false;
  bool clip_text_ = false;
  int font_size_ = 0;
  std::optional<Color> font_color_;
  double percent_visible_ = 1.0;
  mutable std::vector<std::string> lines_;
  mutable std::optional<double> lines_width_;  // the width the lines were made for
};

}  // namespace engine
