/*
 * Edits a single line by keeping the caret as a character index and turning it into a byte offset
 * only where the string is cut. Typed, pasted and deleted text all ends in edit(), which stores
 * text and caret, scrolls and then emits text_changed, while set_text() stores directly and stays
 * silent. Uncommitted input method text is held apart from text_ and joined in at the caret only
 * for measuring and drawing. One horizontal scroll offset, kept by keep_caret_in_view(), is shared
 * by drawing and by finding the caret's place under a press.
 */
#include "engine/ui/line_edit.h"

#include <cmath>

#include "engine/input/input_event.h"
#include "engine/render/font.h"
#include "engine/ui/clipboard.h"
#include "engine/ui/theme.h"
#include "engine/ui/utf8_text.h"

namespace engine {

namespace {

// The limit applies after line breaks and control characters are gone, so dropped characters do
// not use it up.
std::string limited(std::string_view text, int max_length) {
  const std::string line = utf8::single_line(text);
  if (max_length <= 0) return line;
  return std::string(utf8::prefix(line, static_cast<size_t>(max_length)));
}

}  // namespace

LineEdit::LineEdit() : Control("LineEdit") {
  set_focus_mode(FocusMode::CLICK);
  // Text scrolled sideways is cut at the box.
  set_clip_contents(true);
}

size_t LineEdit::length() const { return utf8::count(text_); }

void LineEdit::set_text(std::string_view text) {
  text_ = limited(text, max_length_);
  caret_ = length();
  keep_caret_in_view();
  update();
}

void LineEdit::set_max_length(int characters) {
  max_length_ = std::max(0, characters);
  // Shortening goes through set_text(), so the caret jumps to the end and text_changed is not
  // emitted.
  if (max_length_ > 0 && length() > static_cast<size_t>(max_length_)) set_text(text_);
}

void LineEdit::set_placeholder(std::string text) {
  placeholder_ = std::move(text);
  update();
}

void LineEdit::set_caret_position(int position) {
  caret_ = static_cast<size_t>(clamp(position, 0, static_cast<int>(length())));
  keep_caret_in_view();
  update();
}

void LineEdit::set_editable(bool editable) {
  editable_ = editable;
  if (!editable) composition_.clear();
  update();
}

// The signal comes last, so a handler that reads the control finds the new text and caret already
// in place.
void LineEdit::edit(std::string text, size_t caret) {
  const bool changed = text != text_;
  text_ = std::move(text);
  caret_ = caret;
  keep_caret_in_view();
  update();
  if (changed) text_changed.emit(text_);
}

void LineEdit::insert_text_at_caret(std::string_view text) {
  std::string typed = utf8::single_line(text);
  if (max_length_ > 0) {
    // With a limit of 5 and 3 characters present, room is 2 and "abc" goes in as "ab". The min
    // keeps the unsigned subtraction from wrapping if the text is ever longer than the limit.
    const size_t room = static_cast<size_t>(max_length_) - std::min(length(), static_cast<size_t>(max_length_));
    typed.resize(utf8::byte_offset(typed, room));
  }
  if (typed.empty()) return;
  std::string next = text_;
  next.insert(utf8::byte_offset(text_, caret_), typed);
  edit(std::move(next), caret_ + utf8::count(typed));
}

void LineEdit::delete_char_before_caret() {
  if (caret_ == 0) return;
  // Both ends are byte offsets of character boundaries: in "aé" with the caret at 2 they are 1 and
  // 3, so both bytes of "é" go.
  const size_t start = utf8::byte_offset(text_, caret_ - 1);
  std::string next = text_;
  next.erase(start, utf8::byte_offset(text_, caret_) - start);
  edit(std::move(next), caret_ - 1);
}

void LineEdit::delete_char_after_caret() {
  if (caret_ >= length()) return;
  const size_t start = utf8::byte_offset(text_, caret_);
  std::string next = text_;
  next.erase(start, utf8::byte_offset(text_, caret_ + 1) - start);
  edit(std::move(next), caret_);
}

void LineEdit::paste() { insert_text_at_caret(get_clipboard_text()); }

// Releases of the line's keys are taken as well as presses, though only presses act, so the rest
// of the game does not see half of a keystroke.
bool LineEdit::handle_key(const InputEventKey& key) {
  const bool down = key.pressed;
  switch (key.keycode) {
    case Key::BACKSPACE:
      // While an input method composes, the key is its own.
      if (down && composition_.empty()) delete_char_before_caret();
      return true;
    case Key::DELETE:
      if (down && composition_.empty()) delete_char_after_caret();
      return true;
    case Key::LEFT:
      if (down && caret_ > 0) set_caret_position(static_cast<int>(caret_) - 1);
      return true;
    case Key::RIGHT:
      if (down) set_caret_position(static_cast<int>(caret_) + 1);
      return true;
    case Key::HOME:
      if (down) set_caret_position(0);
      return true;
    case Key::END:
      if (down) set_caret_position(static_cast<int>(length()));
      return true;
    case Key::ENTER:
    case Key::KP_ENTER:
      // A held Enter repeats as echo events; only the first press submits.
      if (down && !key.echo) text_entered.emit(text_);
      return true;
    default:
      break;
  }
  if (key.modifiers.ctrl && key.keycode == key_for_char('v')) {
    if (down) paste();
    return true;
  }
  // Printable keys type through text events; taking them keeps them from the game's keys.
  const auto code = static_cast<int32_t>(key.keycode);
  return !key.modifiers.ctrl && !key.modifiers.alt && code >= 32 && code < 127;
}

void LineEdit::_gui_input(const InputEvent& event) {
  // Returning without accepting leaves the event to others when the line is read-only.
  if (!editable_) return;
  if (const auto* key = event.as<InputEventKey>()) {
    if (handle_key(*key)) accept_event();
  } else if (const auto* typed = event.as<InputEventText>()) {
    // Committed text replaces the composition, which would otherwise be drawn beside it.
    composition_.clear();
    insert_text_at_caret(typed->text);
    accept_event();
  } else if (const auto* composing = event.as<InputEventTextComposition>()) {
    composition_ = utf8::single_line(composing->text);
    // The reported cursor is clamped to the composition, from 0 to its length in characters.
    composition_caret_ = std::min(static_cast<size_t>(std::max(0, composing->cursor)), utf8::count(composition_));
    keep_caret_in_view();
    update();
    accept_event();
  } else if (const PressTracker::Result r = press_.feed(event); r.step != PressTracker::Step::NONE) {
    if (r.step == PressTracker::Step::PRESS) set_caret_position(static_cast<int>(caret_at(r.position.x)));
    accept_event();
  }
}

void LineEdit::_focus_changed() {
  if (!has_focus()) composition_.clear();
}

double LineEdit::text_width(std::string_view text) const {
  return text.empty() ? 0.0 : get_theme().get_font(get_theme().font_size)->get_string_size(text).x;
}

size_t LineEdit::caret_at(double x) const {
  // Moves the point from the control's space into the text's, undoing the left margin and the
  // scroll.
  const double target = x - get_theme().line_edit.content_margins.left + scroll_x_;
  const size_t count = length();
  double previous = 0.0;
  for (size_t i = 1; i <= count; ++i) {
    const double width = text_width(utf8::prefix(text_, i));
    // The halfway point of each character decides. With characters 10 wide, a target of 4 is below
    // 5 and gives 0; 12 is past 5 but below 15 and gives 1.
    if (target < (previous + width) * 0.5) return i - 1;
    previous = width;
  }
  return count;
}

void LineEdit::keep_caret_in_view() {
  const Rect2 inner = get_theme().line_edit.content_margins.inset({{}, get_size()});
  const double caret_x = text_width(std::string(utf8::prefix(text_, caret_)) +
                                    std::string(utf8::prefix(composition_, composition_caret_)));
  // One pixel is kept for the caret itself: with 100 inside and the caret at 130, the scroll
  // becomes 31 and the caret shows at 99.
  if (caret_x - scroll_x_ > inner.size.x - 1.0) scroll_x_ = caret_x - inner.size.x + 1.0;
  if (caret_x < scroll_x_) scroll_x_ = caret_x;
}

// Independent of the text, so typing never changes the size the line asks for.
Vector2 LineEdit::_get_minimum_size() const {
  const Theme& theme = get_theme();
  const std::shared_ptr<Font> font = theme.get_font(theme.font_size);
  return theme.line_edit.content_margins.total() + Vector2{theme.font_size * 2.0, std::ceil(font->get_height())};
}

void LineEdit::_draw() {
  const Theme& theme = get_theme();
  const Rect2 whole{{}, get_size()};
  const StyleBox& style = has_focus() ? theme.line_edit_focus : theme.line_edit;
  style.draw(*this, whole);
  const Rect2 inner = style.content_margins.inset(whole);
  const std::shared_ptr<Font> font = theme.get_font(theme.font_size);
  const double height = font->get_height();
  const double y = inner.position.y + std::floor((inner.size.y - height) * 0.5);
  const double x = inner.position.x - scroll_x_;
  const std::string_view before = utf8::prefix(text_, caret_);
  const std::string_view after = std::string_view(text_).substr(before.size());
  if (text_.empty() && composition_.empty()) {
    // The placeholder ignores the scroll and starts at the inner edge.
    if (!placeholder_.empty()) draw_string(font, {inner.position.x, y}, placeholder_, theme.font_color_placeholder);
  } else {
    draw_string(font, {x, y}, std::string(before) + composition_ + std::string(after), theme.font_color);
  }
  const double composition_x = x + text_width(before);
  if (!composition_.empty()) {
    draw_rect({{composition_x, y + height - 1.0}, {text_width(composition_), 1.0}}, theme.font_color);
  }
  if (has_focus() && editable_) {
    // While composing, the caret stands inside the composition, not at its start.
    const double caret_x = composition_x + text_width(utf8::prefix(composition_, composition_caret_));
    draw_rect({{std::floor(caret_x), y}, {1.0, height}}, theme.accent_color);
  }
}

}  // namespace engine
