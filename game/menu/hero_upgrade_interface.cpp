/*
 * Lets the player spend a hero's unallocated points on attributes and take them back until they
 * are saved. init_data reads the hero's record into temp_point_dic, which holds the points being
 * edited, and init_point_dic, which holds the lowest values allowed. The plus and minus presses of
 * the boxes move points between temp_point_dic and the unallocated pool, and refresh then redraws
 * everything from these. The record itself changes only on save; reset reads it again and
 * close_menu throws the edits away.
 */
#include "game/menu/hero_upgrade_interface.h"

#include "engine/core/log.h"
#include "engine/render/display.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "game/menu/character_whole_module.h"
#include "game/menu/menu_parts.h"
#include "game/ui/click_sound_buttons.h"
#include "game/ui/message_list_interface.h"
#include "game/unit/hero_utils.h"
#include "game/unit/unit_attribute_values_utils.h"

namespace sandtable {

namespace {

constexpr double kFigureScale = 3.0;
constexpr double kRowsLeft = 260.0;

int64_t attribute_of(const UnitAttributeValues& values, std::string_view key) {
  if (key == "base_strength") return values.base_strength;
  if (key == "base_agile") return values.base_agile;
  if (key == "base_physical") return values.base_physical;
  if (key == "base_intellect") return values.base_intellect;
  // Any key not named above ends here, so a new entry in ROWS needs its own branch or it would
  // show the charm value.
  return values.base_charm;
}

}  // namespace

HeroPlusPointBox::HeroPlusPointBox() : Control("HeroPlusPointBox") {
  set_size(SIZE);
  set_custom_minimum_size(SIZE);
  prop_key_node = MenuParts::add_text(*this, "PropKey", {0, 0, 60, SIZE.y});
  button_aleft_node = create_child<ButtonAleft>("-");
  button_aleft_node->set_name("ButtonAleft");
  button_aleft_node->set_rect({64, 2, 28, SIZE.y - 4});
  prop_value_node = MenuParts::add_text(*this, "PropValue", {96, 0, 44, SIZE.y});
  prop_value_node->set_align(engine::HAlign::CENTER);
  button_aright_node = create_child<ButtonAright>("+");
  button_aright_node->set_name("ButtonAright");
  button_aright_node->set_rect({144, 2, 28, SIZE.y - 4});
  // The key is read at the press, so connecting before init_data has set it does no harm. The box
  // only reports the wish; its number changes when the owner calls set_value.
  button_aleft_node->pressed.connect(*this, [this] { reduce_point_sign.emit(key, 1); });
  button_aright_node->pressed.connect(*this, [this] { plus_point_sign.emit(key, 1); });
}

void HeroPlusPointBox::init_data(const engine::String& field, const engine::String& name) {
  key = field;
  key_name = name;
  prop_key_node->set_text(name);
}

void HeroPlusPointBox::init_value(int64_t at_opening) {
  // The minimum goes first, because set_value compares with it to set the minus button. Opened at
  // 12, the button is disabled at 12 and enabled at 13.
  min_value = at_opening;
  set_value(at_opening);
}

void HeroPlusPointBox::set_value(int64_t shown) {
  value = shown;
  prop_value_node->set_text(std::to_string(shown));
  _refresh_button_style();
}

// The plus button depends on the pool shared by the boxes, which a box doesn't know, so the owner
// sets it. The minus button depends only on the box's own value and minimum.
void HeroPlusPointBox::disable_right_button(bool disabled) { button_aright_node->set_disabled(disabled); }

void HeroPlusPointBox::_refresh_button_style() { button_aleft_node->set_disabled(value <= min_value); }

HeroUpgradeInterface::HeroUpgradeInterface() : Control("HeroUpgradeInterface") {
  set_size(engine::Display::get_design_size());
  MenuParts::add_page_background(*this);
  character_whole_module_node = create_child<CharacterWholeModule>();
  character_whole_module_node->set_position({130, 230});
  character_whole_module_node->set_scale({kFigureScale, kFigureScale});
  hero_name_node = MenuParts::add_text(*this, "HeroName", {kRowsLeft, 24, 200, 24});
  unallocated_attribute_point_node = MenuParts::add_text(*this, "UnallocatedAttributePoint", {kRowsLeft, 52, 200, 24});
  auto* rows = create_child<engine::VBoxContainer>();
  rows->set_name("PropList");
  rows->set_rect({kRowsLeft, 84, HeroPlusPointBox::SIZE.x, 5 * (HeroPlusPointBox::SIZE.y + 4)});
  for (size_t i = 0; i < ROWS.size(); ++i) {
    prop_node_list[i] = rows->create_child<HeroPlusPointBox>();
    prop_node_list[i]->set_name(ROWS[i].node);
  }
  auto* buttons = create_child<engine::HBoxContainer>();
  buttons->set_name("ButtonList");
  buttons->set_rect({kRowsLeft, 260, 240, 28});
  for (auto [name, text] : {std::pair{"ResetButton", "重置"}, std::pair{"SaveButton", "保存"}}) {
    auto* button = buttons->create_child<Button>(text);
    button->set_name(name);
    button->set_custom_minimum_size({80, 28});
    // Whether this is the save button is worked out now and stored in the handler. The name is
    // compared as text, since two equal literals needn't have the same address.
    button->pressed.connect(*this, [this, save = std::string_view(name) == "SaveButton"] {
      save ? _on_SaveButton_pressed() : _on_ResetButton_pressed();
    });
  }
  CloseButton* close_button = MenuParts::add_close_button(*this, 6);
  close_button->pressed.connect(this, &HeroUpgradeInterface::_on_CloseButton_pressed);
  init_point_dic = zero_points();
  temp_point_dic = zero_points();
  set_visible(false);
}

engine::Dictionary HeroUpgradeInterface::zero_points() {
  engine::Dictionary points;
  for (const Row& row : ROWS) points[row.key] = 0;
  return points;
}

void HeroUpgradeInterface::_ready() {
  for (size_t i = 0; i < ROWS.size(); ++i) {
    HeroPlusPointBox& box = *prop_node_list[i];
    box.init_data(ROWS[i].key, ROWS[i].name);
    box.reduce_point_sign.connect(*this, [this](engine::String key, int64_t count) { on_reduce(key, count); });
    box.plus_point_sign.connect(*this, [this](engine::String key, int64_t count) { on_plus(key, count); });
  }
}

void HeroUpgradeInterface::init_data(const engine::Dictionary& unit_json) {
  const engine::String hero_uid = unit_json.get("hero_uid", "").as_string();
  const std::optional<engine::Dictionary> hero = HeroUtils::get_hero_json(hero_uid);
  const UnitAttributeValuesUtils::ValuesPtr values = hero ? UnitAttributeValuesUtils::instance_by_json(*hero) : nullptr;
  // Leaves before any field is changed, so a failed call keeps the earlier state. After close_menu
  // that state is an empty json, with which save and reset do nothing.
  if (!values) {
    engine::print_error("no hero record for ", hero_uid, ": no attribute points to spend");
    return;
  }
  json = *hero;
  character_whole_module_node->init_data_by_values(*values);
  hero_name_node->set_text(values->hero_name);
  unallocated_attribute_point = values->unallocated_attribute_point;
  for (size_t i = 0; i < ROWS.size(); ++i) {
    const int64_t at_opening = attribute_of(*values, ROWS[i].key);
    prop_node_list[i]->init_value(at_opening);
    temp_point_dic[ROWS[i].key] = at_opening;
  }
  // The minimums need a copy of their own, as a plain assignment would share the data and each
  // press would move the minimum along with the points.
  init_point_dic = temp_point_dic.duplicate();
  refresh();
}

// Called after each change, because one spent point can affect every plus button: when the pool
// drops to 0 they are all disabled.
void HeroUpgradeInterface::refresh() {
  unallocated_attribute_point_node->set_text("剩余点数: " + std::to_string(unallocated_attribute_point));
  for (HeroPlusPointBox* box : prop_node_list) {
    box->disable_right_button(unallocated_attribute_point <= 0);
    box->set_value(temp_point_dic.get(box->get_key(), 0).as_int());
  }
}

void HeroUpgradeInterface::on_reduce(const engine::String& key, int64_t count) {
  // The new value is checked before anything is written. With 10 at opening and 12 now, two points
  // can be taken back, and a third would give 9 and is refused with a warning. What leaves the
  // attribute returns to the pool, so the sum of pool and attributes stays the same.
  const int64_t lowered = temp_point_dic.get(key, 0).as_int() - count;
  if (lowered < init_point_dic.get(key, 0).as_int()) {
    MessageListInterface::instance().add_simple_warn("保存之后的属性无法减少");
    return;
  }
  unallocated_attribute_point += count;
  temp_point_dic[key] = lowered;
  refresh();
}

void HeroUpgradeInterface::on_plus(const engine::String& key, int64_t count) {
  // The pool can't go below zero: with 1 point left a count of 1 passes and leaves 0, and the next
  // is refused.
  if (unallocated_attribute_point < count) {
    MessageListInterface::instance().add_simple_warn("剩余点数不足");
    return;
  }
  unallocated_attribute_point -= count;
  temp_point_dic[key] = temp_point_dic.get(key, 0).as_int() + count;
  refresh();
}

void HeroUpgradeInterface::_on_ResetButton_pressed() {
  // init_data finds the hero again by the hero_uid in this record, and as edits aren't written
  // there before a save, the values of the opening come back.
  if (!json.is_empty()) init_data(json);
}

void HeroUpgradeInterface::_on_SaveButton_pressed() {
  if (json.is_empty()) return;
  // The record has to be written before close_menu, which lets go of json and sets the points to
  // zero. The signal comes last, so its receivers find the menu hidden and the record complete.
  for (const Row& row : ROWS) json[row.key] = temp_point_dic.get(row.key, 0);
  json["unallocated_attribute_point"] = unallocated_attribute_point;
  MessageListInterface::instance().add_simple("保存成功");
  close_menu();
  point_save_sign.emit();
}

void HeroUpgradeInterface::close_menu() {
  unallocated_attribute_point = 0;
  // Assigning a new dictionary only drops this menu's hold on the hero's record; clearing json in
  // place would empty the record just saved.
  json = engine::Dictionary();
  init_point_dic = zero_points();
  temp_point_dic = zero_points();
  set_visible(false);
}

}  // namespace sandtable
