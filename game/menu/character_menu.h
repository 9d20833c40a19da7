#pragma once

#include <array>

#include "engine/ui/control.h"
#include "game/unit/unit_attribute_values.h"

namespace engine {
class CanvasLayer;
class Label;
class TextureProgress;
}  // namespace engine

namespace sandtable {

class CharacterWholeModule;
class EquipmentDetailInterface;
class EquipmentItemModule;

// A hero's level and a bar of the experience gathered towards the next one.
class ExpBarInterface : public engine::Control {
 public:
  ExpBarInterface();
  std::string get_class() const override { return "ExpBarInterface"; }

  void init_data(int64_t level, int64_t experience);

 private:
  engine::TextureProgress* bar_node = nullptr;
  engine::Label* level_value_node = nullptr;
};

// The page of one unit that other screens embed: its figure, name, nine worn slots, a
// hero's experience bar and the detail popup of a worn item. It changes nothing itself.
class CharacterMenu : public engine::Control {
 public:
  struct SlotField {
    const char* node;
    const char* field;
  };
  static constexpr std::array<SlotField, 9> SLOTS{{
      {"EquipmentHelmet", "helmet"},
      {"EquipmentArmour", "armour"},
      {"EquipmentShoes", "shoes"},
      {"EquipmentHorse", "horse"},
      {"EquipmentHorseArmour", "horse_armour"},
      {"EquipmentItemWeapon1", "weapon1"},
      {"EquipmentItemWeapon2", "weapon2"},
      {"EquipmentItemWeapon3", "weapon3"},
      {"EquipmentTreasure", "treasure"},
  }};
  static constexpr engine::Vector2 SIZE{240.0, 224.0};

  CharacterMenu();
  std::string get_class() const override { return "CharacterMenu"; }

  // No values shows the empty page; without `need_update_icon` the slots keep their items.
  void init_data_by_values(const UnitAttributeValues* values, bool need_update_icon = true);
  void empty();
  void update_helmet(const engine::Dictionary& record);
  void update_armour(const engine::Dictionary& record);
  void update_shoes(const engine::Dictionary& record);
  void update_horse(const engine::Dictionary& record);
  void update_horse_armour(const engine::Dictionary& record);
  void update_weapon1(const engine::Dictionary& record);
  void update_weapon2(const engine::Dictionary& record);
  void update_weapon3(const engine::Dictionary& record);
  void update_treasure(const engine::Dictionary& record);
  void stop_animation();
  void set_debug(bool debug);
  void _hide_equipment_detail();

  void _ready() override;

  EquipmentItemModule* get_slot(const char* field) const;
  EquipmentDetailInterface* get_detail() const { return detail_node; }

  bool is_show_equipment_detail = false;
  EquipmentItemModule* select_node = nullptr;
  bool is_show_exp_bar = true;

 private:
  void update_slot(const char* field, const engine::Dictionary& record);
  void on_slot_pressed(EquipmentItemModule* slot);
  void on_slot_entered(engine::Dictionary record, engine::Vector2 at);
  void on_detail_closed();

  CharacterWholeModule* figure_node = nullptr;
  engine::Label* name_node = nullptr;
  ExpBarInterface* exp_bar_node = nullptr;
  engine::Label* no_hero_text_node = nullptr;
  engine::CanvasLayer* detail_layer_node = nullptr;
  EquipmentDetailInterface* detail_node = nullptr;
  std::array<EquipmentItemModule*, SLOTS.size()> slots_{};
};

}  // namespace sandtable
