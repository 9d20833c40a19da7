/*
 * Keeps a list of strings and shows the selected one as the button's text. Adding or clearing
 * items only marks the popup's rows stale; the next press rebuilds them if needed, then measures,
 * places and shows the popup. A pressed row passes its index to choose(), which updates the
 * selection, hides the list and emits the signal.
 */
#include "engine/ui/option_button.h"

#include <cmath>

#include "engine/render/canvas_layer.h"
#include "engine/render/display.h"
#include "engine/render/font.h"
#include "engine/ui/box_container.h"
#include "engine/ui/popup.h"
#include "engine/ui/theme.h"

namespace engine {

namespace {
constexpr double kArrowWidth = 8.0;
}  // namespace

OptionButton::OptionButton() : Button("OptionButton", std::string()) {
  set_text_align(HAlign::LEFT);
  // A layer of its own, so the list escapes any clipping parent and draws over the page.
  auto* layer = create_child<CanvasLayer>();
  layer->set_name("ListLayer");
  layer->set_layer(kListLayer);
  list_ = layer->create_child<Popup>();
  rows_ = list_->create_child<VBoxContainer>();
  rows_->set_separation(0.0);
}

void OptionButton::add_item(std::string text) {
  items_.push_back(std::move(text));
  list_stale_ = true;
  update_minimum_size();
}

void OptionButton::clear() {
  items_.clear();
  list_stale_ = true;
  // Runs after items_ is emptied, so the old text is dropped along with the selection.
  select(-1);
  update_minimum_size();
}

const std::string& OptionButton::get_item_text(int index) const {
  // The fallback is static because the method returns a reference, which must outlive the call.
  static const std::string none;
  return index >= 0 && index < get_item_count() ? items_[static_cast<size_t>(index)] : none;
}

void OptionButton::select(int index) {
  // An index outside the items is stored as -1, and the lookup below then yields the empty text.
  selected_ = index >= 0 && index < get_item_count() ? index : -1;
  set_text(get_item_text(selected_));
}

bool OptionButton::is_list_open() const { return list_->is_visible(); }

Vector2 OptionButton::_get_minimum_size() const {
  // As wide as the widest item, so choosing one does not resize the button.
  const std::shared_ptr<Font> font = get_theme().get_font(get_font_size());
  double widest = 0.0;
  for (const std::string& item : items_) widest = std::max(widest, font->get_string_size(item).x);
  const Vector2 margins = get_theme().button_normal.content_margins.total();
  return Vector2{std::ceil(widest + get_theme().separation + kArrowWidth), std::ceil(font->get_height())} + margins;
}

void OptionButton::_pressed() {
  if (!items_.empty()) open_list();
}

void OptionButton::rebuild_list() {
  while (rows_->get_child_count() > 0) rows_->remove_child(rows_->get_child(0));
  for (int i = 0; i < get_item_count(); ++i) {
    auto* row = rows_->create_child<Button>(items_[static_cast<size_t>(i)]);
    row->set_flat(true);
    row->set_text_align(HAlign::LEFT);
    // The row keeps the index it was built with, so a change to items_ has to set list_stale_ or
    // rows would report the wrong item.
    row->pressed.connect(*this, [this, i] { choose(i); });
  }
  list_stale_ = false;
}

void OptionButton::open_list() {
  if (list_stale_) rebuild_list();
  const Transform2D to_screen = get_canvas_transform() * get_global_transform();
  // The list sits in its own canvas layer, outside the button's transform, so the button's scale
  // is applied by hand: 100 wide at scale 2 gives 200.
  const double width = get_size().x * to_screen.get_scale().x;
  list_->set_custom_minimum_size({width, 0.0});
  const double height = list_->get_combined_minimum_size().y;
  Vector2 at = to_screen.xform({0.0, get_size().y});
  // With a design height of 720, a button spanning 670 to 700 and a list 100 high, 700 + 100
  // passes 720, so the list starts at 670 - 100 = 570.
  if (at.y + height > Display::get_design_size().y) at.y = to_screen.xform({}).y - height;
  list_->set_rect({at, {width, height}});
  list_->popup();
}

void OptionButton::choose(int index) {
  // Selecting before emitting lets handlers read the new get_selected(); picking the current item
  // again still emits.
  select(index);
  list_->hide();
  item_selected.emit(index);
}

void OptionButton::_draw() {
  Button::_draw();
  // A small downward triangle at the right end.
  const Rect2 inner = content_rect();
  const double cx = inner.end().x - kArrowWidth * 0.5;
  const double cy = std::floor(inner.get_center().y);
  const Vector2 arrow[3] = {{cx - kArrowWidth * 0.5, cy - 2.0}, {cx + kArrowWidth * 0.5, cy - 2.0}, {cx, cy + 3.0}};
  draw_colored_polygon(arrow, is_disabled() ? get_theme().font_color_disabled : get_theme().font_color);
}

}  // namespace engine
