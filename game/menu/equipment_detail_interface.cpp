/*
 * Builds the detail popup of one item together with its row of action buttons. init_data2 lets the
 * row pick its buttons first, on mobile only, and init_data then fills in the item and lays the
 * popup out according to whether that row is empty. fit_to_text stacks the two text blocks and
 * derives the popup's height from them. show_menu places the popup and remembers its arguments, so
 * that a later resize of the text can run the same placement again. A press travels from a button
 * to the row's signal and from there to the popup's signal of the same name.
 */
#include "game/menu/equipment_detail_interface.h"

#include <algorithm>
#include <string>

#include "engine/render/display.h"
#include "engine/render/texture.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_rect.h"
#include "engine/ui/theme.h"
#include "game/equipment/good_constant.h"
#include "game/equipment/weapon_utils.h"
#include "game/menu/equipment_display.h"
#include "game/menu/menu_parts.h"
#include "game/state/game_config.h"
#include "game/ui/click_sound_buttons.h"
#include "game/ui/widget_support.h"

namespace sandtable {

namespace {

namespace Space = GoodConstant::GOODS_SPACE_ENUM;

constexpr bool kMobile = GameConfig::PLATFORM == CommonConstants::PLATFORM_ENUM::MOBILE;
constexpr double kPadding = 8.0;
// 220 less a padding of 8 on both sides leaves 204 for the title and the text.
constexpr double kInnerWidth = EquipmentDetailInterface::WIDTH - 2 * kPadding;
constexpr double kLogoSize = 40.0;
constexpr double kContentY = 64.0;
constexpr double kBottomMargin = 8.0;
constexpr engine::Vector2 kOptionSize{48.0, 26.0};
constexpr engine::Sides kFrameMargins{8, 8, 8, 8};
constexpr engine::Color kSpecialTextColor(0.95f, 0.8f, 0.4f);
// Room for the options row and the lowered title before the attribute lines.
const std::string kOptionsLeadingLines = "\n\n\n\n";

// The label ignores the mouse, so a text never catches a press or hover meant for what lies around
// it.
engine::Label* add_text(engine::Control& parent, const char* name, engine::Rect2 rect, int font_size) {
  auto* label = parent.create_child<engine::Label>();
  label->set_name(name);
  label->set_rect(rect);
  label->set_font_size(font_size);
  label->set_mouse_filter(engine::MouseFilter::IGNORE);
  return label;
}

}  // namespace

// The buttons created with an empty text get their words from set_words, which runs here once with
// the goods exchange wording so that none stays blank. The row starts with every button hidden,
// which is_empty reports as empty until init_data shows some.
EquipmentOptionsInterface::EquipmentOptionsInterface() {
  set_name("EquipmentOptionsInterface");
  take_button_node = add_option("TakeButton", "", equipment_take_sign);
  equip_button_node = add_option("EquipButton", "装备", equipment_equip_sign);
  give_button_node = add_option("GiveButton", "", equipment_give_sign);
  take_down_button_fe_node = add_option("TakeDownButtonFE", "卸下", equipment_take_down_fe_sign);
  give_button_fe_node = add_option("GiveButtonFE", "", equipment_give_fe_sign);
  lock_button_node = add_option("LockButton", "锁定", equipment_lock_sign);
  un_lock_button_node = add_option("UnLockButton", "解锁", equipment_unlock_sign);
  lock_button_node->pressed.connect(this, &EquipmentOptionsInterface::on_lock);
  un_lock_button_node->pressed.connect(this, &EquipmentOptionsInterface::on_unlock);
  set_words(exchange_words(MenuConstants::GOODS_EXCHANGE_MENU_TYPE_ENUM::EXCHANGE_GOODS));
  hide_all();
}

void EquipmentOptionsInterface::set_words(const ExchangeWords& words) {
  take_button_node->set_text(words.take);
  give_button_node->set_text(words.give);
  give_button_fe_node->set_text(words.give);
}

// The handler keeps a reference to the signal, not a copy, so the signal must live as long as the
// button. The constructor passes members of this same object. Each button also goes into buttons_,
// which hide_all and is_empty walk; a button made any other way would be missed by both.
Button* EquipmentOptionsInterface::add_option(const char* name, const char* text, engine::Signal<>& signal) {
  auto* button = create_child<Button>(text);
  button->set_name(name);
  button->set_custom_minimum_size(kOptionSize);
  button->pressed.connect(*this, [&signal] { signal.emit(); });
  buttons_.push_back(button);
  return button;
}

void EquipmentOptionsInterface::hide_all() {
  for (Button* button : buttons_) button->set_visible(false);
}

// Hiding everything first means an early return or an unlisted space leaves the row empty, with
// nothing left over from the item before. The popup reads that emptiness to choose its compact
// layout.
void EquipmentOptionsInterface::init_data(int64_t goods_space, const engine::Dictionary& record) {
  hide_all();
  const engine::String uid = record.get("uid", "").as_string();
  if (WeaponUtils::get_equipment_type_enum(uid) == WeaponConstant::EQUIPMENT_TYPE_ENUM::NOT_EQUIPMENT) return;
  switch (goods_space) {
    case Space::EQUIPMENT:
      take_down_button_fe_node->set_visible(true);
      give_button_fe_node->set_visible(true);
      break;
    case Space::MY_GOODS: {
      give_button_node->set_visible(true);
      equip_button_node->set_visible(true);
      // Exactly one of the lock pair shows: a locked item offers unlock, an unlocked one offers
      // lock. With give and equip that makes three buttons for an item in the player's own goods.
      const bool locked = WeaponUtils::is_lock(record);
      un_lock_button_node->set_visible(locked);
      lock_button_node->set_visible(!locked);
      break;
    }
    case Space::OTHER_GOODS:
      take_button_node->set_visible(true);
      equip_button_node->set_visible(true);
      break;
    default:
      break;
  }
}

bool EquipmentOptionsInterface::is_empty() const {
  for (const Button* button : buttons_) {
    if (button->is_visible()) return false;
  }
  return true;
}

// Swaps the pair on the press itself, without reading the record again. The lock state in the
// record is not changed here; that is left to whoever listens to the signal.
void EquipmentOptionsInterface::on_lock() {
  lock_button_node->set_visible(false);
  un_lock_button_node->set_visible(true);
}

void EquipmentOptionsInterface::on_unlock() {
  un_lock_button_node->set_visible(false);
  lock_button_node->set_visible(true);
}

EquipmentDetailInterface::EquipmentDetailInterface() : Control("EquipmentDetailInterface") {
  set_size({WIDTH, kContentY + kBottomMargin});
  set_visible(false);
  space_node = create_child<engine::Panel>();
  space_node->set_name("EquipmentDetailSpace");
  engine::StyleBox frame;
  frame.texture = engine::load_texture(WidgetSupport::widget_image("panel_slate"));
  frame.texture_margins = kFrameMargins;
  space_node->set_style(frame);
  space_node->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
  // The pointer's popup shows while the pointer rests on an item and may lie over it: the
  // pointer goes through to the item.
  if (!kMobile) {
    set_mouse_filter(engine::MouseFilter::IGNORE);
    space_node->set_mouse_filter(engine::MouseFilter::IGNORE);
  }

  // The title block and its labels move as one, so lowering this single node makes room for the
  // options row.
  title_node = space_node->create_child<engine::Control>();
  title_node->set_name("Title");
  title_node->set_rect({kPadding, kPadding, kInnerWidth, kContentY - kPadding});
  title_node->set_mouse_filter(engine::MouseFilter::IGNORE);
  // Read once: a fill that lowers the title must not move where it starts.
  title_init_y = title_node->get_position().y;
  logo_node = MenuParts::add_fitted_picture(*title_node, "Logo", {0, 0, kLogoSize, kLogoSize});
  // The texts start at 46, right of the 40 wide logo and a gap of 6, which leaves 158 of the inner
  // width.
  const double text_x = kLogoSize + 6.0;
  const double text_width = kInnerWidth - text_x;
  name_node = add_text(*title_node, "Name", {text_x, 0, text_width, 16}, 13);
  equipment_type_node = add_text(*title_node, "EquipmentType", {text_x, 18, text_width, 14}, 11);
  price_node = add_text(*title_node, "Price", {text_x, 34, 60, 14}, 11);
  quality_node = add_text(*title_node, "Quality", {text_x + 64, 34, 60, 14}, 11);
  quality_icon_node = MenuParts::add_fitted_picture(*title_node, "QualityIcon", {text_x + 128, 35, 12, 12});
  quality_icon_node->set_texture(engine::load_texture(WidgetSupport::widget_image("star_full")));

  content_node = space_node->create_child<engine::Control>();
  content_node->set_name("Content");
  content_node->set_rect({kPadding, kContentY, kInnerWidth, 0});
  content_node->set_mouse_filter(engine::MouseFilter::IGNORE);
  text_node = add_text(*content_node, "Text", {0, 0, kInnerWidth, 0}, 11);
  text_node->set_autowrap(true);
  text_node->resized.connect(this, &EquipmentDetailInterface::_on_Text_resized);
  // The special lines follow the ordinary ones, inside the same text block.
  special_text_node = add_text(*text_node, "SpecialText", {0, 0, kInnerWidth, 0}, 11);
  special_text_node->set_autowrap(true);
  special_text_node->set_font_color(kSpecialTextColor);

  options_node = space_node->create_child<EquipmentOptionsInterface>();
  options_node->set_position({kPadding, kPadding});
  auto* close_button = space_node->create_child<CloseButton>();
  close_button->set_name("CloseButton");
  // Pinned to the top right corner: offsets from -26 to -2 across and 2 to 26 down give a 24 by 24
  // button.
  close_button->set_anchors({1, 0, 1, 0});
  close_button->set_offsets({-26, 2, -2, 26});
  close_button->pressed.connect(this, &EquipmentDetailInterface::_on_CloseButton_pressed);

  // Both classes inherit the same signal struct, so one member pointer names the row's signal and
  // the popup's own. A signal added to the struct but left out of ALL would not be passed on.
  for (const Member signal : ALL) {
    (options_node->*signal).connect(*this, [this, signal] { (this->*signal).emit(); });
  }
}

void EquipmentDetailInterface::init_data(const engine::Dictionary& record) {
  const engine::String uid = record.get("uid", "").as_string();
  const engine::String picture = WeaponUtils::get_surface_pic_path(record);
  logo_node->set_texture(picture.empty() ? nullptr : engine::load_texture(picture));
  const engine::Dictionary values = WeaponUtils::get_weapon_json(record);
  const int64_t quality = values.get("quality", WeaponConstant::EQUIPMENT_QUALITY_ENUM::COMMON).as_int();
  engine::String name = EquipmentDisplay::display_name(values, uid);
  if (debug) name += "(" + uid + ")";
  name_node->set_text(name);

  const engine::Dictionary content = WeaponUtils::get_equipment_content(values);
  // Read from the row as its own init_data last left it, so the row must be prepared before this
  // call.
  const bool with_options = !options_node->is_empty();
  options_node->set_visible(with_options);
  // The content ends with an empty line for each special line; the special text is laid below
  // the ordinary lines instead, so they are measured without them.
  engine::String lines = content.get("content", "").as_string();
  while (!lines.empty() && lines.back() == '\n') lines.pop_back();
  // The leading newlines push the attribute lines below the options row and the lowered title.
  text_node->set_text(with_options ? kOptionsLeadingLines + lines : lines);
  special_text_node->set_text(content.get("special_content", "").as_string());
  title_node->set_position({title_node->get_position().x, title_init_y + (with_options ? OPTIONS_TITLE_SHIFT : 0.0)});
  // Our small font makes the empty lines shorter than the title's shift: the lines go down by
  // the rest, so the lowered price never sits on the first of them.
  const double leading = kOptionsLeadingLines.size() * text_node->get_line_height();
  // With a line height of 14, four lines give 56 of the shift of 72, so the content moves down by
  // 16, from 64 to 80. From a line height of 18 upwards the lines cover the shift alone and max
  // keeps the content from moving up.
  content_node->set_position({kPadding, kContentY + (with_options ? std::max(0.0, OPTIONS_TITLE_SHIFT - leading) : 0.0)});

  price_node->set_text(std::to_string(WeaponUtils::get_price(record)));
  equipment_type_node->set_text(WeaponUtils::get_equipment_type_zh_name(uid));
  quality_node->set_text(values.get("quality_name", "").as_string());
  // A grade without a colour falls back to white, which also resets the tint left by the previous
  // item.
  const engine::Color color = WeaponUtils::get_quality_color(quality).value_or(engine::Color(1, 1, 1));
  quality_node->set_font_color(color);
  name_node->set_font_color(color);
  quality_icon_node->set_self_modulate(color);
  // Needs both texts and the content's position already set, and runs before the signal so that
  // listeners find the popup at its final size.
  fit_to_text();
  send_uid_sign.emit(uid);
}

// Puts the special text directly under the ordinary lines and stretches the text block over both.
// With 56 of ordinary and 28 of special text, and the content at 64, the popup becomes 64 + 84 + 8
// = 156 high. An empty special text counts as zero, whatever its label would measure.
void EquipmentDetailInterface::fit_to_text() {
  const double ordinary = text_node->get_combined_minimum_size().y;
  const double special = special_text_node->get_text().empty() ? 0.0 : special_text_node->get_combined_minimum_size().y;
  special_text_node->set_rect({0, ordinary, kInnerWidth, special});
  text_node->set_size({kInnerWidth, ordinary + special});
  set_size({WIDTH, content_node->get_position().y + text_node->get_size().y + kBottomMargin});
}

// The row goes first because init_data asks it whether it is empty. Off mobile the space is
// ignored and the row is left alone.
void EquipmentDetailInterface::init_data2(const engine::Dictionary& record, int64_t goods_space) {
  if (kMobile) options_node->init_data(goods_space, record);
  init_data(record);
}

// Shows the popup at the given point, or where it already stands, then shifts it left and up as
// far as needed. The arguments are stored for _on_Text_resized; starting again from the stored
// point keeps repeated corrections from adding up.
void EquipmentDetailInterface::show_menu(double max_y_value, std::optional<engine::Vector2> at) {
  max_y = max_y_value;
  position = at;
  if (position) set_global_position(*position);
  set_visible(true);
  // A slot near the right edge would push the popup off the screen.
  const double right_overflow = get_global_position().x + get_size().x - engine::Display::get_design_size().x;
  if (right_overflow > 0.0) set_global_position(get_global_position() - engine::Vector2(right_overflow, 0.0));
  // Zero, the default, means there is no lower bound; the shift from the right edge has been made
  // by then.
  if (max_y <= 0.0) return;
  // The whole popup, title and lines, stays above the bound.
  const double bottom = get_global_position().y + get_size().y;
  // With the top at 200, a height of 156 and a bound of 300, the bottom lies at 356 and the popup
  // moves up by 56 to 144.
  if (bottom > max_y) set_global_position(get_global_position() - engine::Vector2(0.0, bottom - max_y));
}

// Hides without a signal, unlike close_menu, which also tells listeners that the page was closed.
void EquipmentDetailInterface::hide_menu() { set_visible(false); }

void EquipmentDetailInterface::close_menu() { _on_CloseButton_pressed(); }

void EquipmentDetailInterface::_on_CloseButton_pressed() {
  hide_menu();
  close_page_sign.emit();
}

void EquipmentDetailInterface::_on_Text_resized() {
  // Text that grew may cross the bounds again, so the placement is repeated. The visibility test
  // matters because show_menu makes the popup visible: without it, filling a hidden popup could
  // open it.
  if (is_visible()) show_menu(max_y, position);
}

}  // namespace sandtable
