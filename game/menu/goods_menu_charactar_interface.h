#pragma once

#include <functional>

#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "engine/ui/control.h"
#include "game/unit/unit_attribute_values_utils.h"

namespace sandtable {

class CharacterMenu;
class EquipmentItemModule;
class HeroSelectListInterface;
class InMenuBackground;

// The middle panel of the goods screen: a hero chooser and the chosen hero's nine slots. It
// writes every changed slot into the chosen hero's working record and marks which slots
// an item may go into.
class GoodsMenuCharactarInterface : public engine::Control {
 public:
  static constexpr engine::Vector2 SIZE{240.0, 296.0};

  GoodsMenuCharactarInterface();
  std::string get_class() const override { return "GoodsMenuCharactarInterface"; }

  // The records are kept by reference; with `keep_choice` the chosen hero stays chosen.
  void init_data(const engine::Array& hero_records, bool keep_choice = false);
  // Into the given slot, or the one slot of the record's kind; returns what the slot held,
  // or nothing when no single slot takes the record.
  std::optional<engine::Dictionary> change_equipment(const engine::Dictionary& record,
                                                     EquipmentItemModule* slot = nullptr);
  void open_allow_equip_effect(const engine::String& uid);
  void close_allow_equip_effect();
  void show_allow_equipment(const engine::Dictionary& record);
  void show_allow_all();
  void forbid_effect_open();
  void forbid_effect_close();
  bool is_has_hero() const;
  void connect_equipment_item_sign(engine::Object& receiver, std::function<void(EquipmentItemModule*)> handler);
  void set_debug(bool debug);
  void change_hero(UnitAttributeValuesUtils::ValuesPtr values, int64_t index);
  void change_equipment_update_data(EquipmentItemModule* slot);

  void _ready() override;

  // The slots that take items of the uid's kind.
  std::vector<EquipmentItemModule*> get_allowed_slots(const engine::String& uid) const;
  std::vector<EquipmentItemModule*> get_slots() const;
  CharacterMenu* get_character_menu() const { return character_menu_node; }
  HeroSelectListInterface* get_hero_select() const { return hero_select_list_node; }

  engine::Signal<engine::String> send_uid_sign;

  engine::Array json_list;
  engine::Dictionary selected_data_json;
  int64_t selected_index = 0;
  bool is_wait_to_choose_equip_part = false;

 private:
  CharacterMenu* character_menu_node = nullptr;
  HeroSelectListInterface* hero_select_list_node = nullptr;
  engine::Control* forbid_effect_node = nullptr;
  InMenuBackground* in_menu_background_node = nullptr;
};

}  // namespace sandtable
