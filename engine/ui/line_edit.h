#pragma once

#include <string>
#include <string_view>

#include "engine/ui/control.h"
#include "engine/ui/press_tracker.h"

namespace engine {

class InputEventKey;

// One line of editable UTF-8 text. Takes the focus when pressed; then typed text goes in
// at the caret, and an input method's text still being composed (pinyin before the
// character is chosen) shows at the caret until it is committed. Backspace and Delete
// remove one character (not one byte), Ctrl+V pastes, Enter emits `text_entered`. The
// length limit counts characters; pasted line breaks and control characters are dropped.
class LineEdit : public Control {
 public:
  LineEdit();
  std::string get_class() const override { return "LineEdit"; }

  // Cut to the length limit; the caret goes to the end. Emits nothing.
  void set_text(std::string_view text);
  const std::string& get_text() const { return text_; }
  // 0 means no limit.
  void set_max_length(int characters);
  int get_max_length() const { return max_length_; }
  void set_placeholder(std::string text);
  const std::string& get_placeholder() const { return placeholder_; }
  // In characters from the start.
  void set_caret_position(int position);
  int get_caret_position() const { return static_cast<int>(caret_); }
  void set_editable(bool editable);
  bool is_editable() const { return editable_; }

  // What the keyboard and the clipboard do, also for the game to call.
  void insert_text_at_caret(std::string_view text);
  void delete_char_before_caret();
  void delete_char_after_caret();
  void paste();
  // The input method's uncommitted text.
  const std::string& get_composition() const { return composition_; }

  Signal<const std::string&> text_changed;
  Signal<const std::string&> text_entered;

 protected:
  Vector2 _get_minimum_size() const override;
  void _gui_input(const InputEvent& event) override;
  void _focus_changed() override;
  void _draw() override;

 private:
  size_t length() const;
  // An edit by the user: new text and caret, and `text_changed` when the text changed.
  void edit(std::string text, size_t caret);
  // True for the keys the line takes.
  bool handle_key(const InputEventKey& key);
  // The caret's place for a point of the control, to the nearest character boundary.
  size_t caret_at(double x) const;
  double text_width(std::string_view text) const;
  void keep_caret_in_view();

  PressTracker press_;
  std::string text_;
  std::string placeholder_;
  std::string composition_;
  size_t composition_caret_ = 0;  // characters into the composition
  size_t caret_ = 0;              // characters
  int max_length_ = 0;
  double scroll_x_ = 0.0;
  bool editable_ = true;
};

}  // namespace engine
