/*
 * Shows a unit's figure with its name, experience and equipment slots, and opens a detail panel
 * for the slot in use. init_data_by_values fills everything from one set of values, or switches to
 * the empty state when there is none. Slots report back through signals that _ready connects:
 * hovering opens the detail on desktop, pressing does so on mobile. The slots, their fields and
 * their positions share one index, the order of SLOTS. select_node remembers the last slot pressed
 * on mobile so that its selection can be cancelled later.
 */
#include "game/menu/character_menu.h"

#include <string>

#include "engine/render/canvas_layer.h"
#include "engine/render/texture.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_progress.h"
#include "game/menu/character_whole_module.h"
#include "game/menu/equipment_detail_interface.h"
#include "game/menu/equipment_item_module.h"
#include "game/state/game_config.h"
#include "game/ui/widget_support.h"
#include "game/unit/unit_utils.h"

namespace sandtable {

namespace {

// Fixed at compile time, so a build has either the hover handling or the press handling of
// details, not both.
constexpr bool kMobile = GameConfig::PLATFORM == CommonConstants::PLATFORM_ENUM::MOBILE;
// Drawn above the page that holds the menu.
constexpr int kDetailLayer = 10;
// One slot's size plus a gap of 4; the fifth slot of the left column therefore starts at 4 + 4 *
// kSlotStep.
constexpr double kSlotStep = EquipmentItemModule::SIZE + 4.0;
constexpr double kLeftColumn = 4.0;
// Leaves the same margin of 4 at the right edge as kLeftColumn does at the left.
constexpr double kRightColumn = CharacterMenu::SIZE.x - EquipmentItemModule::SIZE - 4.0;
constexpr engine::Vector2 kFigureAt{CharacterMenu::SIZE.x / 2.0, 112.0};
constexpr double kFigureScale = 2.5;
constexpr engine::Rect2 kNameRect{48, 4, 144, 16};
constexpr engine::Rect2 kExpBarRect{56, 200, 128, 20};
constexpr engine::Vector2 kBarSize{96, 10};

// Gear down the left, weapons and treasure down the right, in the order of SLOTS.
constexpr std::array<engine::Vector2, CharacterMenu::SLOTS.size()> kSlotPositions{{
    {kLeftColumn, 4},
    {kLeftColumn, 4 + kSlotStep},
    {kLeftColumn, 4 + 2 * kSlotStep},
    {kLeftColumn, 4 + 3 * kSlotStep},
    {kLeftColumn, 4 + 4 * kSlotStep},
    {kRightColumn, 4},
    {kRightColumn, 4 + kSlotStep},
    {kRightColumn, 4 + 2 * kSlotStep},
    {kRightColumn, 4 + 3 * kSlotStep},
}};

engine::Label* add_centred_label(engine::Control& parent, const char* name, engine::Rect2 rect,
                                 const std::string& text = "") {
  auto* label = parent.create_child<engine::Label>(text);
  label->set_name(name);
  label->set_rect(rect);
  label->set_align(engine::HAlign::CENTER);
  label->set_valign(engine::VAlign::CENTER);
  // Labels must let the mouse through: NoHeroText covers the whole menu and could otherwise take
  // events meant for what lies beneath it.
  label->set_mouse_filter(engine::MouseFilter::IGNORE);
  return label;
}

}  // namespace

ExpBarInterface::ExpBarInterface() : Control("ExpBarInterface") {
  set_mouse_filter(engine::MouseFilter::IGNORE);
  level_value_node = add_centred_label(*this, "LevelValue", {0, 0, 28, kExpBarRect.size.y});
  level_value_node->set_font_size(11);
  bar_node = create_child<engine::TextureProgress>();
  bar_node->set_name("ExpBar");
  bar_node->set_under_texture(engine::load_texture(WidgetSupport::widget_image("bar_background")));
  bar_node->set_progress_texture(engine::load_texture(WidgetSupport::widget_image("bar_fill_gold")));
  // Centred in the row's height, (20 - 10) / 2 = 5 from the top. From 32 it runs 96 wide to 128,
  // the full width of kExpBarRect.
  bar_node->set_rect({32, (kExpBarRect.size.y - kBarSize.y) / 2.0, kBarSize.x, kBarSize.y});
  bar_node->set_mouse_filter(engine::MouseFilter::IGNORE);
}

void ExpBarInterface::init_data(int64_t level, int64_t experience) {
  const int64_t need = UnitUtils::get_hero_upgrade_need_exp(level);
  // Whole percent of the way to the next level, cut off and not rounded: 150 of 400 is 37.5 and
  // sets the bar to 37.
  bar_node->set_value(static_cast<double>(static_cast<int64_t>(static_cast<double>(experience) * 100.0 /
                                                               static_cast<double>(need))));
  level_value_node->set_text("Lv" + std::to_string(level));
}

CharacterMenu::CharacterMenu() : Control("CharacterMenu") {
  set_size(SIZE);
  set_custom_minimum_size(SIZE);
  figure_node = create_child<CharacterWholeModule>();
  figure_node->set_position(kFigureAt);
  figure_node->set_scale({kFigureScale, kFigureScale});
  name_node = add_centred_label(*this, "Name", kNameRect);
  exp_bar_node = create_child<ExpBarInterface>();
  exp_bar_node->set_rect(kExpBarRect);
  no_hero_text_node = add_centred_label(*this, "NoHeroText", {0, 0, SIZE.x, SIZE.y}, "未选择单位");
  no_hero_text_node->set_visible(false);
  for (size_t i = 0; i < SLOTS.size(); ++i) {
    slots_[i] = create_child<EquipmentItemModule>();
    slots_[i]->set_name(SLOTS[i].node);
    // Uses the same index as SLOTS, so a slot added there needs its position at the same place in
    // kSlotPositions.
    slots_[i]->set_position(kSlotPositions[i]);
  }
  detail_layer_node = create_child<engine::CanvasLayer>();
  detail_layer_node->set_name("DetailLayer");
  detail_layer_node->set_layer(kDetailLayer);
  detail_node = detail_layer_node->create_child<EquipmentDetailInterface>();
  detail_node->close_page_sign.connect(this, &CharacterMenu::on_detail_closed);
}

// Tells each slot which field it stands for and connects the signals. Connecting here, and not on
// each refresh, keeps a handler from being attached again with every unit shown.
void CharacterMenu::_ready() {
  for (size_t i = 0; i < SLOTS.size(); ++i) {
    EquipmentItemModule* slot = slots_[i];
    slot->set_json_param_name(SLOTS[i].field);
    if constexpr (!kMobile) {
      slot->enter_equipment_area_sign.connect(this, &CharacterMenu::on_slot_entered);
      slot->exited_equipment_area_sign.connect(this, &CharacterMenu::_hide_equipment_detail);
    }
  }
  // Remembers whether the bar was visible at this point. init_data_by_values combines this with
  // the hero check, so an owner that hides the bar beforehand keeps it hidden for heroes too.
  is_show_exp_bar = exp_bar_node->is_visible();
  for (engine::Node* child : get_children()) {
    auto* slot = dynamic_cast<EquipmentItemModule*>(child);
    // Presses are connected only for slots marked is_equipment_node, and on every platform;
    // on_slot_pressed itself returns early outside mobile.
    if (slot && slot->is_equipment_node) slot->click_equipment_item_sign.connect(this, &CharacterMenu::on_slot_pressed);
  }
}

EquipmentItemModule* CharacterMenu::get_slot(const char* field) const {
  for (size_t i = 0; i < SLOTS.size(); ++i) {
    // Compares the text and not the pointers, so a field name from any source matches. An unknown
    // name ends in nullptr.
    if (std::string_view(SLOTS[i].field) == field) return slots_[i];
  }
  return nullptr;
}

void CharacterMenu::init_data_by_values(const UnitAttributeValues* values, bool need_update_icon) {
  if (!values) {
    empty();
    return;
  }
  figure_node->init_data_by_values(*values);
  name_node->set_text(values->hero_name);
  name_node->set_visible(true);
  // With need_update_icon false the figure, name and bar are refreshed while the slots keep the
  // records they have.
  if (need_update_icon) {
    update_helmet(values->helmet);
    update_armour(values->armour);
    update_shoes(values->shoes);
    update_horse(values->horse);
    update_weapon1(values->weapon1);
    update_weapon2(values->weapon2);
    update_weapon3(values->weapon3);
    update_horse_armour(values->horse_armour);
    update_treasure(values->treasure);
  }
  const bool hero = UnitUtils::is_hero(*values);
  // Only heroes have their level and experience read; for other units the bar keeps its old
  // content and is hidden by the next line.
  if (hero) exp_bar_node->init_data(values->other_level, values->other_base_exps);
  exp_bar_node->set_visible(hero && is_show_exp_bar);
  no_hero_text_node->set_visible(false);
}

void CharacterMenu::empty() {
  // A record with an empty uid means an empty slot; on_slot_entered and on_slot_pressed test for
  // exactly that before showing a detail.
  for (EquipmentItemModule* slot : slots_) slot->init_data(engine::Dictionary{{"uid", ""}});
  exp_bar_node->set_visible(false);
  name_node->set_visible(false);
  no_hero_text_node->set_visible(true);
}

void CharacterMenu::update_slot(const char* field, const engine::Dictionary& record) {
  // The deep copy gives the slot its own record, so changes to it do not reach the unit's values.
  // The result of get_slot is not checked: field has to be one of the names in SLOTS.
  get_slot(field)->init_data(record.duplicate(true));
}

void CharacterMenu::update_helmet(const engine::Dictionary& record) { update_slot("helmet", record); }
void CharacterMenu::update_armour(const engine::Dictionary& record) { update_slot("armour", record); }
void CharacterMenu::update_shoes(const engine::Dictionary& record) { update_slot("shoes", record); }
void CharacterMenu::update_horse(const engine::Dictionary& record) { update_slot("horse", record); }
void CharacterMenu::update_horse_armour(const engine::Dictionary& record) { update_slot("horse_armour", record); }
void CharacterMenu::update_weapon1(const engine::Dictionary& record) { update_slot("weapon1", record); }
void CharacterMenu::update_weapon2(const engine::Dictionary& record) { update_slot("weapon2", record); }
void CharacterMenu::update_weapon3(const engine::Dictionary& record) { update_slot("weapon3", record); }
void CharacterMenu::update_treasure(const engine::Dictionary& record) { update_slot("treasure", record); }

void CharacterMenu::stop_animation() { figure_node->stop_animation(); }

void CharacterMenu::set_debug(bool debug) { detail_node->debug = debug; }

void CharacterMenu::_hide_equipment_detail() {
  detail_node->hide_menu();
  // select_node is null until a slot has been pressed on mobile, so on desktop this only hides the
  // panel.
  if (select_node) select_node->cancel_select();
}

void CharacterMenu::on_slot_entered(engine::Dictionary record, engine::Vector2 at) {
  if (record.get("uid", "").as_string().empty()) {
    // Moving onto an empty slot closes the detail of the slot before it.
    detail_node->hide_menu();
    return;
  }
  detail_node->init_data(record);
  detail_node->show_menu(0.0, at);
}

void CharacterMenu::on_slot_pressed(EquipmentItemModule* slot) {
  // On mobile the owner must also have turned is_show_equipment_detail on; without it a press
  // leaves select_node unchanged.
  if (!kMobile || !is_show_equipment_detail) return;
  // Pressing the same slot again skips this, so its selection is not cancelled by its own press.
  if (select_node && select_node != slot) select_node->cancel_select();
  // Stored before the check for an empty record, so an empty slot also counts as the current one
  // and is deselected by the next press elsewhere.
  select_node = slot;
  const engine::Dictionary& record = slot->get_equipment_json();
  if (record.get("uid", "").as_string().empty()) {
    detail_node->hide_menu();
    return;
  }
  detail_node->init_data(record);
  const engine::Vector2 column = get_slot("weapon1")->get_detail_show_position();
  // The x comes from weapon1 for every slot and the y from the pressed one, so the panel keeps to
  // one column and moves only up and down.
  detail_node->show_menu(0.0, engine::Vector2(column.x, slot->get_detail_show_position().y));
}

// Runs when the detail panel reports that it was closed. The pointer is kept, so a later press on
// another slot cancels the selection once more.
void CharacterMenu::on_detail_closed() {
  if (select_node) select_node->cancel_select();
}

}  // namespace sandtable
