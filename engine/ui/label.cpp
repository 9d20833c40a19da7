/*
 * Text is broken into lines lazily: lines() rebuilds its cached result only when the layout width
 * differs from the one it was made for, and measuring, counting and drawing all read that cache.
 * Setters that alter line breaks or glyph size go through text_layout_changed(), which drops the
 * cache before asking for a new minimum size; those that alter only placement, colour or the
 * visible share just redraw. A resize matters only to wrapped or cut text, whose lines depend on
 * the width.
 */
#include "engine/ui/label.h"

#include <algorithm>
#include <cmath>

#include "engine/render/font.h"
#include "engine/ui/theme.h"
#include "engine/ui/utf8_text.h"

namespace engine {

namespace {

// Gives one more line than there are breaks, so empty text yields one empty line and "a\n" yields
// "a" and "".
std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  lines.push_back(text.substr(start));
  return lines;
}

// The longest leading part of the line that fits the width with the ellipsis after it.
std::string elided(const Font& font, const std::string& line, double width) {
  if (font.get_string_size(line).x <= width) return line;
  static constexpr std::string_view kEllipsis = "…";
  // The whole line is already known to be too wide, so a line of 6 characters is first tried with
  // 5 and the ellipsis. At 0 the bare ellipsis is returned even if it does not fit.
  for (size_t keep = utf8::count(line); keep-- > 0;) {
    std::string cut(utf8::prefix(line, keep));
    cut += kEllipsis;
    if (font.get_string_size(cut).x <= width || keep == 0) return cut;
  }
  return std::string(kEllipsis);
}

}  // namespace

Label::Label() : Label(std::string()) {}

Label::Label(std::string text) : Control("Label"), text_(std::move(text)) { set_mouse_filter(MouseFilter::IGNORE); }

void Label::set_text(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  text_layout_changed();
}

void Label::set_align(HAlign align) {
  align_ = align;
  update();
}

void Label::set_valign(VAlign valign) {
  valign_ = valign;
  update();
}

void Label::set_autowrap(bool wrap) {
  if (wrap == autowrap_) return;
  autowrap_ = wrap;
  text_layout_changed();
}

void Label::set_clip_text(bool clip) {
  if (clip == clip_text_) return;
  clip_text_ = clip;
  text_layout_changed();
}

void Label::set_font_size(int size) {
  if (size == font_size_) return;
  font_size_ = size;
  text_layout_changed();
}

int Label::get_font_size() const { return font_size_ > 0 ? font_size_ : get_theme().font_size; }

void Label::set_font_color(Color color) {
  font_color_ = color;
  update();
}

Color Label::get_font_color() const { return font_color_.value_or(get_theme().font_color); }

void Label::set_percent_visible(double ratio) {
  ratio = clamp(ratio, 0.0, 1.0);
  if (ratio == percent_visible_) return;
  percent_visible_ = ratio;
  update();
}

int Label::get_total_character_count() const {
  size_t count = 0;
  for (const std::string& line : lines()) count += utf8::count(line);
  return static_cast<int>(count);
}

double Label::get_line_height() const { return font()->get_height(); }

std::shared_ptr<Font> Label::font() const { return get_theme().get_font(get_font_size()); }

// The reset must come first: the width may be unchanged, and lines() would then hand the old lines
// to the new minimum size.
void Label::text_layout_changed() {
  lines_width_.reset();
  update_minimum_size();
  update();
}

const std::vector<std::string>& Label::lines() const {
  const double width = wrap_width();
  // An empty lines_width_ compares unequal to every width, so a reset always forces a rebuild.
  if (lines_width_ != width) {
    lines_ = autowrap_ && width > 0.0 ? font()->wrap_lines(text_, width) : split_lines(text_);
    // An empty label still keeps one line, and so one line's height.
    if (lines_.empty()) lines_.emplace_back();
    // Before the label has a width there is nothing to cut to; the full lines stay until a resize.
    if (clip_text_ && width > 0.0) {
      for (std::string& line : lines_) line = elided(*font(), line, width);
    }
    lines_width_ = width;
  }
  return lines_;
}

Vector2 Label::_get_minimum_size() const {
  const std::vector<std::string>& shown = lines();
  const double height = get_line_height() * static_cast<double>(shown.size());
  if (autowrap_ || clip_text_) return {0.0, height};
  double width = 0.0;
  const std::shared_ptr<Font> f = font();
  for (const std::string& line : shown) width = std::max(width, f->get_string_size(line).x);
  return {std::ceil(width), height};
}

void Label::_size_changed() {
  // Wrapped text takes as many lines as the new width needs; cut text is cut anew.
  if ((autowrap_ || clip_text_) && lines_width_ != wrap_width()) {
    // The old count has to be read before lines() rebuilds the cache. Only a changed count alters
    // the minimum size, since these modes ask for no width.
    const size_t before = lines_.size();
    if (lines().size() != before) update_minimum_size();
    update();
  }
}

Rect2 Label::get_text_rect() const {
  const std::shared_ptr<Font> f = font();
  const std::vector<std::string>& shown = lines();
  double width = 0.0;
  for (const std::string& line : shown) width = std::max(width, f->get_string_size(line).x);
  const double height = f->get_height() * static_cast<double>(shown.size());
  return {std::floor(align_offset(get_size().x, width, align_factor(align_))),
          std::floor(align_offset(get_size().y, height, align_factor(valign_))), width, height};
}

void Label::_draw() {
  const std::shared_ptr<Font> f = font();
  const std::vector<std::string>& shown = lines();
  const double line_height = f->get_height();
  const double text_height = line_height * static_cast<double>(shown.size());
  double y = std::floor(align_offset(get_size().y, text_height, align_factor(valign_)));
  const Color color = get_font_color();
  // The small addend absorbs rounding: 100 characters at 0.29 multiply to just under 29, and floor
  // alone would show 28. The total is taken from the laid-out lines, after any cut, so it matches
  // what the loop below uses up.
  auto left = static_cast<size_t>(std::floor(get_total_character_count() * percent_visible_ + 1e-9));
  for (const std::string& line : shown) {
    if (left == 0) break;
    const size_t count = utf8::count(line);
    const std::string_view visible = count <= left ? std::string_view(line) : utf8::prefix(line, left);
    left -= std::min(count, left);
    // The line's place comes from its whole width, so typing out does not shift it.
    const double x = std::floor(align_offset(get_size().x, f->get_string_size(line).x, align_factor(align_)));
    if (!visible.empty()) draw_string(f, {x, y}, visible, color);
    y += line_height;
  }
}

}  // namespace engine
