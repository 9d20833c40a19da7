/*
 * Shows one hero out of a list together with the equipment slots that hero wears, decides which
 * slots may take an item, and writes each slot change back into the hero's record. init_data hands
 * the records to the chooser, whose signal runs change_hero, and that fills the character menu. A
 * slot's change signal goes the other way: the new item is stored in the selected record and the
 * list is loaded again with the choice kept. The slot marks follow the kind of the item's uid.
 */
#include "game/menu/goods_menu_charactar_interface.h"

#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/equipment/weapon_constant.h"
#include "game/equipment/weapon_utils.h"
#include "game/menu/character_menu.h"
#include "game/menu/equipment_detail_interface.h"
#include "game/menu/equipment_item_module.h"
#include "game/menu/hero_select_list_interface.h"
#include "game/ui/menu_widgets.h"
#include "game/ui/widget_support.h"

namespace sandtable {

namespace {

namespace EquipmentType = WeaponConstant::EQUIPMENT_TYPE_ENUM;

// Vertical offsets inside the panel. kMenuTop also places the DetailShowAssistPosition marker,
// which keeps it level with the top of the character menu.
constexpr double kChooserTop = 28.0;
constexpr double kMenuTop = 66.0;

// Null for weapons, which have three slots and so no single field, and for things that are not
// equipment. With no default case, compilers that check enum switches can point out a kind added
// later.
const char* slot_field_of(EquipmentType::Value kind) {
  switch (kind) {
    case EquipmentType::ARMOUR: return "armour";
    case EquipmentType::HELMET: return "helmet";
    case EquipmentType::HORSE: return "horse";
    case EquipmentType::HORSE_ARMOUR: return "horse_armour";
    case EquipmentType::SHOES: return "shoes";
    case EquipmentType::TREASURE: return "treasure";
    case EquipmentType::WEAPON:
    case EquipmentType::NOT_EQUIPMENT: break;
  }
  return nullptr;
}

}  // namespace

GoodsMenuCharactarInterface::GoodsMenuCharactarInterface() : Control("GoodsMenuCharactarInterface") {
  set_size(SIZE);
  in_menu_background_node = create_child<InMenuBackground>();
  in_menu_background_node->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
  in_menu_background_node->cue_text = "请选择武器槽";
  get_node_as<engine::Label>("InMenuBackground/TitleBackground/Title")->set_text("英雄装备");
  character_menu_node = create_child<CharacterMenu>();
  character_menu_node->set_position({0, kMenuTop});
  // Over the character menu, so the open list covers it.
  hero_select_list_node = create_child<HeroSelectListInterface>();
  // Half of the width left over goes on each side, which centres the chooser.
  hero_select_list_node->set_position({(SIZE.x - HeroSelectInterface::SIZE.x) / 2.0, kChooserTop});
  hero_select_list_node->change_hero_sign.connect(this, &GoodsMenuCharactarInterface::change_hero);
  auto* assist = create_child<engine::Control>();
  assist->set_name("DetailShowAssistPosition");
  assist->set_position({SIZE.x, kMenuTop});
  // The marker only gives a position at the panel's right edge, so it must not catch the pointer.
  assist->set_mouse_filter(engine::MouseFilter::IGNORE);
  forbid_effect_node = WidgetSupport::add_picture(*this, "ForbidEffect", "forbid_effect", false);
  // While visible, the picture covers the whole panel and takes pointer input before the controls
  // beneath it.
  forbid_effect_node->set_mouse_filter(engine::MouseFilter::STOP);
  forbid_effect_node->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
}

void GoodsMenuCharactarInterface::_ready() {
  for (EquipmentItemModule* slot : get_slots()) {
    slot->change_equipment_sign.connect(this, &GoodsMenuCharactarInterface::change_equipment_update_data);
  }
  // Passed on under this panel's own signal, so listeners need not reach into the nested detail
  // view.
  character_menu_node->get_detail()->send_uid_sign.connect(
      *this, [this](const engine::String& uid) { send_uid_sign.emit(uid); });
}

// Looks only at direct children of the character menu and keeps their order; item modules not
// flagged as equipment nodes are left out.
std::vector<EquipmentItemModule*> GoodsMenuCharactarInterface::get_slots() const {
  std::vector<EquipmentItemModule*> slots;
  for (engine::Node* child : character_menu_node->get_children()) {
    auto* slot = dynamic_cast<EquipmentItemModule*>(child);
    if (slot && slot->is_equipment_node) slots.push_back(slot);
  }
  return slots;
}

// Three slots for a weapon, one for any other equipment, none for the rest: horse armour gives
// just the "horse_armour" slot.
std::vector<EquipmentItemModule*> GoodsMenuCharactarInterface::get_allowed_slots(const engine::String& uid) const {
  const EquipmentType::Value kind = WeaponUtils::get_equipment_type_enum(uid);
  if (kind == EquipmentType::WEAPON) {
    return {character_menu_node->get_slot("weapon1"), character_menu_node->get_slot("weapon2"),
            character_menu_node->get_slot("weapon3")};
  }
  if (const char* field = slot_field_of(kind)) return {character_menu_node->get_slot(field)};
  return {};
}

void GoodsMenuCharactarInterface::init_data(const engine::Array& hero_records, bool keep_choice) {
  json_list = hero_records;
  if (hero_records.is_empty()) {
    // An empty record means no hero is selected; change_equipment_update_data tests for this
    // before writing.
    selected_data_json = engine::Dictionary();
    character_menu_node->empty();
    hero_select_list_node->init_data(hero_records);
    return;
  }
  hero_select_list_node->init_data(hero_records, keep_choice);
}

// The index must refer to json_list as last set by init_data, because the record is taken from
// there.
void GoodsMenuCharactarInterface::change_hero(UnitAttributeValuesUtils::ValuesPtr values, int64_t index) {
  selected_index = index;
  selected_data_json = json_list[index].as_dictionary();
  character_menu_node->init_data_by_values(values.get());
}

// Without a slot, the item's kind must allow exactly one. A weapon allows three and a
// non-equipment item none, so both return nullopt and change nothing. A slot passed in is used
// without checking the kind, so the caller has to choose a fitting one.
std::optional<engine::Dictionary> GoodsMenuCharactarInterface::change_equipment(const engine::Dictionary& record,
                                                                                EquipmentItemModule* slot) {
  if (!slot) {
    const std::vector<EquipmentItemModule*> allowed = get_allowed_slots(record.get("uid", "").as_string());
    if (allowed.size() != 1) return std::nullopt;
    slot = allowed.front();
  }
  return slot->change_equipment(record);
}

void GoodsMenuCharactarInterface::change_equipment_update_data(EquipmentItemModule* slot) {
  if (selected_data_json.is_empty()) return;
  // The deep copy keeps later changes inside the slot's own record from reaching the hero's. The
  // reload that follows reads json_list, so selected_data_json has to be the list's own record
  // rather than a copy.
  selected_data_json[slot->json_param_name] = slot->get_equipment_json().duplicate(true);
  init_data(json_list, true);
}

// Starts the wait for a slot choice; close_allow_equip_effect ends it and depends on the flag set
// here.
void GoodsMenuCharactarInterface::open_allow_equip_effect(const engine::String& uid) {
  is_wait_to_choose_equip_part = true;
  in_menu_background_node->show_cue();
  const std::vector<EquipmentItemModule*> allowed = get_allowed_slots(uid);
  for (EquipmentItemModule* slot : get_slots()) {
    if (std::ranges::find(allowed, slot) != allowed.end()) {
      slot->open_maybe_choose_effect();
    } else {
      slot->forbid_equip();
    }
  }
}

void GoodsMenuCharactarInterface::close_allow_equip_effect() {
  // Outside a wait this does nothing, so repeated calls are harmless and marks set by
  // show_allow_equipment stay.
  if (!is_wait_to_choose_equip_part) return;
  is_wait_to_choose_equip_part = false;
  in_menu_background_node->hide_cue();
  for (EquipmentItemModule* slot : get_slots()) {
    slot->allow_equip();
    slot->close_maybe_choose_effect();
  }
}

// Marks slots without starting a wait or showing the cue, so show_allow_all, not
// close_allow_equip_effect, is what undoes it.
void GoodsMenuCharactarInterface::show_allow_equipment(const engine::Dictionary& record) {
  const std::vector<EquipmentItemModule*> allowed = get_allowed_slots(record.get("uid", "").as_string());
  for (EquipmentItemModule* slot : get_slots()) {
    if (std::ranges::find(allowed, slot) != allowed.end()) {
      slot->allow_equip();
    } else {
      slot->forbid_equip();
    }
  }
}

void GoodsMenuCharactarInterface::show_allow_all() {
  for (EquipmentItemModule* slot : get_slots()) slot->allow_equip();
}

void GoodsMenuCharactarInterface::forbid_effect_open() { forbid_effect_node->set_visible(true); }

void GoodsMenuCharactarInterface::forbid_effect_close() { forbid_effect_node->set_visible(false); }

bool GoodsMenuCharactarInterface::is_has_hero() const { return hero_select_list_node->is_has_hero(); }

// Connects the slots that exist at the time of the call, all to the same handler.
void GoodsMenuCharactarInterface::connect_equipment_item_sign(engine::Object& receiver,
                                                              std::function<void(EquipmentItemModule*)> handler) {
  for (EquipmentItemModule* slot : get_slots()) slot->click_equipment_item_sign.connect(receiver, handler);
}

void GoodsMenuCharactarInterface::set_debug(bool debug) { character_menu_node->set_debug(debug); }

}  // namespace sandtable
