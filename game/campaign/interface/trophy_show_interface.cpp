/*
 * Turns a level number into a row of equipment items taken from that level's heroes. init_data
 * rebuilds the row and may be called again for another level. At most one item is held in
 * select_node, which clicks replace and cancel_select empties.
 */
#include "game/campaign/interface/trophy_show_interface.h"

#include "engine/scene/scene_library.h"
#include "engine/ui/box_container.h"
#include "game/campaign/hero_generate_utils.h"
#include "game/menu/equipment_item_module.h"
#include "game/unit/hero_utils.h"

namespace sandtable {

TrophyShowInterface::TrophyShowInterface() {
  set_name("TrophyShowInterface");
  set_mouse_filter(engine::MouseFilter::IGNORE);
  item_box_node = create_child<engine::HBoxContainer>();
  item_box_node->set_name("ItemBox");
  item_box_node->set_separation(4);
  item_box_node->set_mouse_filter(engine::MouseFilter::IGNORE);
}

void TrophyShowInterface::init_data(int64_t level) {
  select_node = nullptr;
  // queue_free removes an item later, so it is hidden first and does not stand beside the new row.
  for (EquipmentItemModule* item : items_) {
    item->set_visible(false);
    item->queue_free();
  }
  items_.clear();
  const engine::Array uids = HeroUtils::list_equipment_uid(HeroGenerateUtils::get_cm_hero_uid_list(level));
  // The limit is read at each rebuild: with 11 uids and a limit of 8, the last three are left out.
  for (int64_t i = 0; i < uids.size() && i < max_equipment_count; ++i) {
    auto* item = item_box_node->add_child(engine::instance_scene_as<EquipmentItemModule>(EquipmentItemModule::SCENE_PATH));
    item->init_data(engine::Dictionary{{"uid", uids[i]}});
    item->click_equipment_item_sign.connect(this, &TrophyShowInterface::on_item_clicked);
    items_.push_back(item);
  }
}

void TrophyShowInterface::cancel_select() {
  if (EquipmentItemModule* item = select_node.get()) item->cancel_select();
  select_node = nullptr;
}

void TrophyShowInterface::on_item_clicked(EquipmentItemModule* item) {
  // A second click on the same item keeps it selected, but the signal is still sent.
  if (EquipmentItemModule* before = select_node.get(); before && before != item) before->cancel_select();
  select_node = item;
  click_equipment_sign.emit(item);
}

}  // namespace sandtable
