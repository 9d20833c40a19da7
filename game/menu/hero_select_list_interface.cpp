/*
 * Runs the drop-down hero chooser: a head that shows the chosen hero and a scrolling list with one
 * row per hero. A row's selection arrives at change_hero, which copies the row's values to the
 * head, closes the list, stores the index and reports the change. Filling the list selects a row
 * by the same path, so listeners hear of the first choice as they do of a later one. The head's
 * own press only opens or closes the list.
 */
#include "game/menu/hero_select_list_interface.h"

#include <algorithm>

#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_container.h"
#include "game/menu/character_whole_module.h"

namespace sandtable {

namespace {

constexpr double kAvatarInset = 2.0;
constexpr double kNameLeft = 40.0;
constexpr int kVisibleRows = 4;

engine::Label* add_label(engine::Control& parent, const char* name, engine::Rect2 rect, const std::string& text) {
  auto* label = parent.create_child<engine::Label>(text);
  label->set_name(name);
  label->set_rect(rect);
  label->set_valign(engine::VAlign::CENTER);
  // Presses on the text have to reach the button it lies on.
  label->set_mouse_filter(engine::MouseFilter::IGNORE);
  return label;
}

}  // namespace

HeroSelectInterface::HeroSelectInterface() {
  set_name("HeroSelectInterface");
  set_size(SIZE);
  set_custom_minimum_size(SIZE);
  tag_avatar_node = create_child<TagAvatar>();
  tag_avatar_node->set_position({kAvatarInset, kAvatarInset});
  // The name is 150 - 40 - 16 = 94 wide and ends at 134, where the arrow's label begins.
  name_node = add_label(*this, "Name", {kNameLeft, 0, SIZE.x - kNameLeft - 16, SIZE.y}, "");
  no_hero_text_node = add_label(*this, "NoHeroText", {8, 0, SIZE.x - 16, SIZE.y}, "没有英雄");
  no_hero_text_node->set_visible(false);
  tag_node = add_label(*this, "Tag", {SIZE.x - 16, 0, 14, SIZE.y}, "▼");
  tag_node->set_visible(false);
}

void HeroSelectInterface::init_data(const engine::Dictionary& record, int64_t row_index) {
  init_data_by_values(UnitAttributeValuesUtils::instance_by_json(record), row_index);
}

void HeroSelectInterface::init_data_by_values(UnitAttributeValuesUtils::ValuesPtr hero_values, int64_t row_index) {
  values = std::move(hero_values);
  index = row_index;
  // Null values are allowed and switch to the no-hero text; the index is stored either way.
  if (!values) {
    no_hero();
    return;
  }
  tag_avatar_node->init_data_by_values(*values);
  name_node->set_text(values->hero_name);
  has_hero();
}

void HeroSelectInterface::no_hero() {
  no_hero_text_node->set_visible(true);
  tag_avatar_node->set_visible(false);
  name_node->set_visible(false);
}

void HeroSelectInterface::has_hero() {
  no_hero_text_node->set_visible(false);
  tag_avatar_node->set_visible(true);
  name_node->set_visible(true);
}

void HeroSelectInterface::show_tag() { tag_node->set_visible(true); }

HeroSelectListInterface::HeroSelectListInterface() : Control("HeroSelectListInterface") {
  set_size(HeroSelectInterface::SIZE);
  head_node = create_child<HeroSelectInterface>();
  head_node->pressed_button.connect(*this, [this](ButtonSelect*) { _on_HeroSelectInterface_pressed_button(); });
  list_node = create_child<engine::ScrollContainer>();
  list_node->set_name("ScrollContainer");
  list_node->set_rect({0, HeroSelectInterface::SIZE.y, HeroSelectInterface::SIZE.x + 12,
                       HeroSelectInterface::SIZE.y * kVisibleRows});
  list_node->set_visible(false);
  column_node = list_node->create_child<engine::VBoxContainer>();
  column_node->set_name("HeroList");
}

void HeroSelectListInterface::_ready() { head_node->show_tag(); }

void HeroSelectListInterface::init_data(const engine::Array& records, bool need_choose_pre) {
  hero_size = records.size();
  if (records.is_empty()) {
    // Rows of the heroes gone must not stay choosable.
    free_rows();
    set_open(false);
    no_hero();
    return;
  }
  free_rows();
  // A kept index of 4 still fits five heroes, but with three it is out of range and falls back to
  // 0.
  if (!need_choose_pre || current_index >= hero_size) current_index = 0;
  // change_hero writes current_index while the loop runs, so the loop compares with a copy.
  const int64_t chosen = current_index;
  for (int64_t i = 0; i < hero_size; ++i) {
    auto* row = column_node->create_child<HeroSelectInterface>();
    row->init_data(records[i].as_dictionary(), i);
    // Connected before select(), or the choice made there would miss change_hero.
    row->change_hero_sign.connect(this, &HeroSelectListInterface::change_hero);
    rows_.push_back(row);
    if (i == chosen) row->select();
  }
}

void HeroSelectListInterface::free_rows() {
  for (HeroSelectInterface* row : rows_) row->queue_free();
  rows_.clear();
  // The rows are only queued for freeing, so the reference is cleared by hand; otherwise the next
  // choice would unselect a row that is on its way out.
  selected_node = nullptr;
}

void HeroSelectListInterface::no_hero() { head_node->no_hero(); }

void HeroSelectListInterface::change_hero(HeroSelectInterface* row) {
  head_node->init_data_by_values(row->values, row->index);
  set_open(false);
  current_index = row->index;
  change_hero_sign.emit(row->values, row->index);
  // Pressing the chosen row again must not unselect it, and after free_rows there is no earlier
  // row. Listeners of change_hero_sign run before this, while selected_node still names the
  // earlier row.
  if (HeroSelectInterface* before = selected_node.get(); before && before != row) before->unselect();
  selected_node = row;
}

void HeroSelectListInterface::_on_HeroSelectInterface_pressed_button() {
  set_open(!is_open);
  // The head works as a toggle, so it must not stay selected after a press.
  head_node->unselect();
}

void HeroSelectListInterface::set_open(bool open) {
  is_open = open;
  list_node->set_visible(open);
}

}  // namespace sandtable
