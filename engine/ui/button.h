#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/base_button.h"

namespace engine {

class Texture;
struct StyleBox;

// A button with a text and an optional icon before it, drawn in the theme's looks for
// its state unless flat.
class Button : public BaseButton {
 public:
  Button();
  explicit Button(std::string text);
  std::string get_class() const override { return "Button"; }

  void set_text(std::string text);
  const std::string& get_text() const { return text_; }
  void set_icon(std::shared_ptr<Texture> icon);
  const std::shared_ptr<Texture>& get_icon() const { return icon_; }
  // No box while the button rests, only the text and icon.
  void set_flat(bool flat);
  bool is_flat() const { return flat_; }
  void set_text_align(HAlign align);
  HAlign get_text_align() const { return text_align_; }
  // Design pixels; 0 takes the theme's size.
  void set_font_size(int size);
  int get_font_size() const;
  void set_font_color(Color color);

 protected:
  explicit Button(std::string name, std::string text);
  Vector2 _get_minimum_size() const override;
  void _draw() override;
  // Where the text and icon go, inside the box's margins.
  Rect2 content_rect() const;
  Color text_color() const;

 private:
  const StyleBox& style() const;

  std::string text_;
  std::shared_ptr<Texture> icon_;
  bool flat_ = false;
  HAlign text_align_ = HAlign::CENTER;
  int font_size_ = 0;
  std::optional<Color> font_color_;
};

}  // namespace engine
