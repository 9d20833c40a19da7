#pragma once

#include "engine/ui/control.h"

namespace engine {
class CanvasLayer;
class Label;
}  // namespace engine

namespace sandtable {

class EquipmentDetailInterface;
class EquipmentItemModule;
class TrophyShowInterface;

// The selected level's details on the campaign main screen, with the goods its enemy heroes
// carry and the detail popup of the one pressed.
class LevelInfoInterface : public engine::Control {
 public:
  static constexpr engine::Vector2 SIZE{372, 132};

  LevelInfoInterface();
  std::string get_class() const override { return "LevelInfoInterface"; }

  void init_data(int64_t level);
  void close_detail_page();

  TrophyShowInterface* get_trophy_show() const { return trophy_show_interface_node; }
  EquipmentDetailInterface* get_detail() const { return equipment_detail_interface_node; }

 private:
  void on_click_equipment(EquipmentItemModule* item);
  void on_detail_closed();

  engine::Label* level_node = nullptr;
  engine::Label* my_money_node = nullptr;
  engine::Label* enemy_money_node = nullptr;
  engine::Label* win_count_node = nullptr;
  engine::Label* record_node = nullptr;
  TrophyShowInterface* trophy_show_interface_node = nullptr;
  engine::CanvasLayer* detail_layer_node = nullptr;
  EquipmentDetailInterface* equipment_detail_interface_node = nullptr;
};

}  // namespace sandtable
