#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/ui/control.h"

namespace engine {
class HBoxContainer;
}

namespace sandtable {

class EquipmentItemModule;

// The goods a level's enemy heroes carry, as a row of items that can be pressed.
class TrophyShowInterface : public engine::Control {
 public:
  TrophyShowInterface();
  std::string get_class() const override { return "TrophyShowInterface"; }

  void init_data(int64_t level);
  // Releases the pressed item.
  void cancel_select();

  const std::vector<EquipmentItemModule*>& get_items() const { return items_; }

  engine::Signal<EquipmentItemModule*> click_equipment_sign;

  int64_t max_equipment_count = 8;
  engine::Ref<EquipmentItemModule> select_node;

 private:
  void on_item_clicked(EquipmentItemModule* item);

  engine::HBoxContainer* item_box_node = nullptr;
  std::vector<EquipmentItemModule*> items_;
};

}  // namespace sandtable
