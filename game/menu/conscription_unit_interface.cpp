/*
 * Lays out a recruit's card and reports presses on it. init_data keeps the record, makes unit
 * values from it and fills the portrait, name, weapon kinds, star and price. A press looks at the
 * type in the kept record and sends that record out through one of two signals. The card does not
 * alter the type itself, so the listener has to carry out the choosing or giving back.
 */
#include "game/menu/conscription_unit_interface.h"

#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/equipment/weapon_utils.h"
#include "game/menu/character_whole_module.h"
#include "game/menu/menu_parts.h"
#include "game/ui/widget_support.h"
#include "game/unit/unit_attribute_values_utils.h"
#include "game/world/location_config.h"

namespace sandtable {

namespace {

namespace CardType = ConscriptionUnitConstant::TYPE_ENUM;

constexpr std::array<const char*, 3> kWeaponNodes{"Weapon1", "Weapon2", "Weapon3"};
// Pointers to members in the same order as kWeaponNodes and weapon_nodes, so one index joins a
// field of the values to its picture. The three lists must keep equal length and order.
constexpr std::array<engine::Dictionary UnitAttributeValues::*, 3> kWeaponSlots{
    &UnitAttributeValues::weapon1, &UnitAttributeValues::weapon2, &UnitAttributeValues::weapon3};
constexpr const char* kMoneyIcon = "resource/ui/conscription/money_icon.png";

// An icon with its value beside it.
engine::Label* add_icon_with_label(engine::Control& card, const char* name, const engine::Rect2& rect, const std::string& image) {
  engine::TextureRect* icon = MenuParts::add_fitted_picture(card, name, rect);
  icon->set_texture(engine::load_texture(image));
  // The label is a child of the icon, so its place counts from there: beside the 14-unit star at x
  // 6 it starts at 6 + 14 + 2 = 22 on the card.
  engine::Label* label = MenuParts::add_text(*icon, "Label", {rect.size.x + 2, 0, 26, rect.size.y});
  label->set_font_size(9);
  return label;
}

}  // namespace

ConscriptionUnitInterface::ConscriptionUnitInterface() {
  set_name("ConscriptionUnitInterface");
  set_normal_texture(engine::load_texture(IMAGE));
  set_expand(true);
  set_size(SIZE);
  set_custom_minimum_size(SIZE);
  tag_avatar_node = create_child<TagAvatar>();
  tag_avatar_node->set_position({4, 4});
  // Right of the 32-pixel avatar at x 4.
  name_node = MenuParts::add_text(*this, "Name", {38, 2, SIZE.x - 40, 28});
  name_node->set_font_size(8);
  name_node->set_autowrap(true);
  const auto empty_slot = engine::load_texture(WidgetSupport::widget_image("equipment_slot"));
  for (size_t i = 0; i < kWeaponNodes.size(); ++i) {
    // The slots stand at x 6, 30 and 54, and the last ends at 74 of the card's 80 units.
    weapon_nodes[i] = MenuParts::add_fitted_picture(*this, kWeaponNodes[i], {6 + 24.0 * static_cast<double>(i), 32, 20, 20});
    weapon_nodes[i]->set_texture(empty_slot);
  }
  star_label_node = add_icon_with_label(*this, "StarIcon", {6, 56, 14, 14}, WidgetSupport::widget_image("star_full"));
  money_label_node = add_icon_with_label(*this, "MoneyIcon", {40, 56, 14, 14}, kMoneyIcon);
  pressed.connect(this, &ConscriptionUnitInterface::_on_ConscriptionUnitInterface_pressed);
}

void ConscriptionUnitInterface::init_data(engine::Dictionary record) {
  json = record;
  const UnitAttributeValuesUtils::ValuesPtr values = UnitAttributeValuesUtils::instance_by_json(record);
  // A record that gives no values leaves the drawn card and money_spend as they were, although
  // json already holds the new record.
  if (!values) return;
  tag_avatar_node->init_data_by_values(*values);
  name_node->set_text(values->hero_name);
  for (size_t i = 0; i < kWeaponSlots.size(); ++i) {
    weapon_nodes[i]->set_visible(true);
    const engine::String weapon_uid = ((*values).*kWeaponSlots[i]).get("uid", "").as_string();
    // A slot without a weapon loads nothing, so a new card goes on showing the empty slot picture
    // there.
    if (!weapon_uid.empty()) weapon_nodes[i]->set_texture(engine::load_texture(WeaponUtils::get_weapon_type_pic_path(weapon_uid)));
  }
  star_label_node->set_text(std::to_string(values->star));
  // Kept as a number beside its text, so get_money_spend can serve sums without parsing the label.
  money_spend = values->money_spend;
  money_label_node->set_text(std::to_string(money_spend));
}

void ConscriptionUnitInterface::_on_ConscriptionUnitInterface_pressed() {
  switch (json.get("type", -1).as_int()) {
    case CardType::WAIT:
      choose_unit_sign.emit(json);
      break;
    case CardType::DONE:
      abandon_unit_sign.emit(json);
      break;
    // Any other type is only logged; no signal goes out.
    default:
      engine::print_error("招募卡片状态错误: ", json.get("type", -1));
  }
}

}  // namespace sandtable
