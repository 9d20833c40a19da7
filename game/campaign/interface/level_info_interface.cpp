/*
 * Shows one level's name, win count, best record, both budgets and its trophies, and opens a
 * detail popup for a pressed trophy item. init_data fills the panel from the level number, passing
 * the same number on to the trophy list. A press in that list travels by signal to
 * on_click_equipment, which fills and places the popup; the popup's closing signal then clears the
 * list's selection.
 */
#include "game/campaign/interface/level_info_interface.h"

#include "engine/render/canvas_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "game/campaign/cm_utils.h"
#include "game/campaign/interface/cm_level_texts.h"
#include "game/campaign/interface/trophy_show_interface.h"
#include "game/menu/equipment_detail_interface.h"
#include "game/menu/equipment_item_module.h"
#include "game/menu/menu_parts.h"

namespace sandtable {

namespace {

// Over the main screen and its pages' buttons, as the other detail popups lie.
constexpr int kDetailLayer = 20;
// Step between the text columns, which start at x 10, 100 and 190. The enemy budget sits in the
// third: its title at 190 and its value at 250, ending at 330 within the panel's width of 372.
constexpr double kColumn = 90;

}  // namespace

LevelInfoInterface::LevelInfoInterface() {
  set_name("LevelInfo");
  set_size(SIZE);
  auto* background = create_child<engine::Panel>();
  background->set_name("Background");
  background->set_rect({0, 0, SIZE.x, SIZE.y});
  level_node = MenuParts::add_text(*this, "Level", {10, 6, kColumn, 40});
  win_count_node = MenuParts::add_text(*this, "WinCount", {10 + kColumn, 6, kColumn, 40});
  record_node = MenuParts::add_text(*this, "Record", {10 + 2 * kColumn, 6, kColumn, 40});
  MenuParts::add_text(*this, "MyMoneyTitle", {10, 48, 60, 18}, "我方预算");
  my_money_node = MenuParts::add_text(*this, "MyMoneyValue", {70, 48, 80, 18});
  MenuParts::add_text(*this, "EnemyMoneyTitle", {10 + 2 * kColumn, 48, 60, 18}, "敌方预算");
  enemy_money_node = MenuParts::add_text(*this, "EnemyMoneyValue", {70 + 2 * kColumn, 48, 80, 18});
  trophy_show_interface_node = create_child<TrophyShowInterface>();
  trophy_show_interface_node->set_position({10, 76});
  trophy_show_interface_node->click_equipment_sign.connect(this, &LevelInfoInterface::on_click_equipment);
  detail_layer_node = create_child<engine::CanvasLayer>();
  detail_layer_node->set_name("DetailLayer");
  // The popup is a child of this layer rather than of the panel, so its drawing order follows the
  // layer number and not the panel's place among its siblings.
  detail_layer_node->set_layer(kDetailLayer);
  equipment_detail_interface_node = detail_layer_node->create_child<EquipmentDetailInterface>();
  equipment_detail_interface_node->set_visible(false);
  equipment_detail_interface_node->close_page_sign.connect(this, &LevelInfoInterface::on_detail_closed);
}

void LevelInfoInterface::init_data(int64_t level) {
  level_node->set_text("当前关卡\n" + CMLevelTexts::level_name(level));
  win_count_node->set_text("胜利次数\n" + CMLevelTexts::win_count(level));
  record_node->set_text("最佳记录\n" + CMLevelTexts::best_record(level));
  // A missing budget entry reads as 0, so the label shows a number in that case too.
  const engine::Dictionary money = CMUtils::get_cm_money(level);
  my_money_node->set_text(std::to_string(money.get("my_money", 0).as_int()));
  enemy_money_node->set_text(std::to_string(money.get("enemy_money", 0).as_int()));
  trophy_show_interface_node->init_data(level);
}

// init_data does not call this, so an owner that changes the level with the popup open closes it
// separately.
void LevelInfoInterface::close_detail_page() { equipment_detail_interface_node->close_menu(); }

void LevelInfoInterface::on_click_equipment(EquipmentItemModule* item) {
  equipment_detail_interface_node->init_data(item->get_equipment_json());
  // The popup opens 4 to the right of the panel with their tops level: a panel at (100, 50) gives
  // (476, 50). The global position is used because the popup does not sit inside the panel.
  const engine::Vector2 at = get_global_position() + engine::Vector2(SIZE.x + 4, 0);
  equipment_detail_interface_node->show_menu(0.0, at);
}

// Releases the selected item once its popup is gone, so the list does not keep marking an item
// whose details are no longer shown.
void LevelInfoInterface::on_detail_closed() { trophy_show_interface_node->cancel_select(); }

}  // namespace sandtable
