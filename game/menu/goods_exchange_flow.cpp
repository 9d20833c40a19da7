/*
 * Translates presses on rows and slots into calls on the goods screen, in one of two styles. The
 * tap style selects an item and opens its popup, or puts a waiting row into the pressed slot. The
 * pointer style picks an item up as a move tag and acts at the next press, so the tag's presence
 * decides what a press means. The flows hold no state of their own: selection, tag and waiting
 * flag live in the screen.
 */
#include "game/menu/goods_exchange_flow.h"

#include "engine/input/input_event.h"
#include "game/equipment/good_constant.h"
#include "game/menu/equipment_detail_interface.h"
#include "game/menu/equipment_item_module.h"
#include "game/menu/good_interface.h"
#include "game/menu/goods_exchange_interface.h"
#include "game/menu/goods_menu_charactar_interface.h"
#include "game/menu/goods_panels.h"
#include "game/state/game_config.h"

namespace sandtable {

namespace {

namespace Space = GoodConstant::GOODS_SPACE_ENUM;
namespace SelectType = GoodConstant::SELECT_NODE_TYPE_ENUM;

// The panel must have a child of this name. Its position is global, so the scale of the goods
// panels is already included.
double assist_x(const engine::Control& panel) {
  return panel.get_node_as<engine::Control>("DetailShowAssistPosition")->get_global_position().x;
}

// The previous selection, if it still exists, drops its frame.
void replace_selection(GoodsExchangeInterface& screen, engine::Control& item, int64_t type) {
  // Pressing the selected item again must not take away the frame it has just received, hence the
  // comparison with `item`.
  if (engine::Control* before = screen.select_node.get(); before && before != &item) {
    if (auto* slot = dynamic_cast<EquipmentItemModule*>(before)) slot->cancel_select();
    if (auto* row = dynamic_cast<GoodRowBase*>(before)) row->cancel_select();
  }
  screen.select_node = &item;
  screen.select_node_type = type;
}

}  // namespace

std::unique_ptr<GoodsExchangeFlow> GoodsExchangeFlow::for_platform(GoodsExchangeInterface& screen) {
  // The platform is a compile-time constant; use_flow on the screen can still install the other
  // flow later.
  if constexpr (GameConfig::PLATFORM == CommonConstants::PLATFORM_ENUM::MOBILE) {
    return std::make_unique<TapExchangeFlow>(screen);
  } else {
    return std::make_unique<PointerExchangeFlow>(screen);
  }
}

void TapExchangeFlow::choose_my_good(GoodInterface& row) { select_row(row, Space::MY_GOODS); }

void TapExchangeFlow::choose_right_good(GoodRightInterface& row) { select_row(row, Space::OTHER_GOODS); }

// The popup takes its x from the panel and its y from the row, so it stands beside the panel level
// with the item. The stored selection is what the popup's buttons act on later.
void TapExchangeFlow::select_row(engine::Control& item, int64_t goods_space) {
  auto& row = static_cast<GoodRowBase&>(item);
  const engine::Control& panel = goods_space == Space::MY_GOODS ? static_cast<engine::Control&>(*screen_.get_my_goods())
                                                                : static_cast<engine::Control&>(*screen_.get_other_goods());
  replace_selection(screen_, row, SelectType::GOOD_INTERFACE);
  screen_._show_equipment_detail(row.get_equipment_json(), {assist_x(panel), row.get_detail_show_position().y},
                                 goods_space);
}

void TapExchangeFlow::click_equipment_item(EquipmentItemModule& slot) {
  if (screen_.select_node.get() == &slot) return;
  if (screen_.is_ready_change_equipment) {
    // While the screen waits for a slot, the selection is still the row to be equipped, so it must
    // be read before anything replaces it. The waiting ends even if the hero panel refuses the
    // item.
    if (engine::Control* row = screen_.select_node.get()) screen_._change_equipment(*row, &slot);
    screen_.end_waiting_for_slot();
    return;
  }
  replace_selection(screen_, slot, SelectType::EQUIPMENT_ITEM_MODULE);
  screen_._show_equipment_detail(slot.get_equipment_json(),
                                 {assist_x(*screen_.get_hero_panel()), slot.get_detail_show_position().y}, Space::EQUIPMENT);
}

// Expects a slot or a goods row; whatever is not a slot is cast to a row unchecked. The item
// itself stays where it is until the drop, and the screen's buttons stay disabled until the tag is
// removed.
void PointerExchangeFlow::pick_up(engine::Control& item) {
  auto* tag = screen_.create_child<EquipmentMoveTag>();
  if (auto* slot = dynamic_cast<EquipmentItemModule*>(&item)) {
    tag->init_data_by_equipment_item_module(*slot);
    replace_selection(screen_, item, SelectType::EQUIPMENT_ITEM_MODULE);
  } else {
    tag->init_data(static_cast<GoodRowBase&>(item));
    replace_selection(screen_, item, SelectType::GOOD_INTERFACE);
  }
  screen_.equipment_move_tag = tag;
  screen_.equipment_move_tag_origin_position = screen_.get_global_mouse_position();
  tag->set_global_position(screen_.equipment_move_tag_origin_position);
  screen_.set_buttons_disabled(true);
}

void PointerExchangeFlow::choose_my_good(GoodInterface& row) {
  EquipmentMoveTag* tag = screen_.equipment_move_tag.get();
  if (!tag) {
    pick_up(row);
    screen_.get_other_goods()->show_sell_area();
    screen_.get_hero_panel()->show_allow_equipment(row.get_equipment_json());
    return;
  }
  auto* carried = dynamic_cast<GoodInterface*>(tag->node);
  // Something from the other side or from a slot is being carried: the press is ignored and the
  // carrying goes on.
  if (!carried) return;
  if (carried != &row) {
    screen_.get_my_goods()->exchange_node(*carried, row);
    // Removing the tag clears the frame of the carried row alone, so the frame of the row pressed
    // as target is dropped here.
    row.cancel_select();
  }
  screen_._remove_equipment_move_tag();
}

void PointerExchangeFlow::choose_right_good(GoodRightInterface& row) {
  if (screen_.equipment_move_tag.get()) return;
  screen_.get_other_goods()->forbid_area_show();
  pick_up(row);
  screen_.get_hero_panel()->show_allow_equipment(row.get_equipment_json());
  screen_.get_my_goods()->show_sell_area();
}

void PointerExchangeFlow::click_equipment_item(EquipmentItemModule& slot) {
  if (EquipmentMoveTag* tag = screen_.equipment_move_tag.get()) {
    // A carried row is equipped into this slot. If the carried item came from a slot, it is just
    // put back.
    if (auto* row = dynamic_cast<GoodRowBase*>(tag->node)) screen_._change_equipment(*row, &slot);
    screen_._remove_equipment_move_tag();
    return;
  }
  if (slot.get_equipment_json().get("uid", "").as_string().empty()) return;
  screen_.get_my_goods()->show_sell_area();
  screen_.get_other_goods()->show_sell_area();
  pick_up(slot);
  screen_.get_hero_panel()->forbid_effect_open();
}

void PointerExchangeFlow::mouse_sell() {
  // The drop flag gets the call past the check in the screen's move, which otherwise refuses
  // transfers during a carry.
  if (EquipmentMoveTag* tag = screen_.equipment_move_tag.get(); tag && tag->node) screen_.to_shop(*tag->node, 1, true);
}

void PointerExchangeFlow::mouse_buy() {
  if (EquipmentMoveTag* tag = screen_.equipment_move_tag.get(); tag && tag->node) screen_.to_me(*tag->node, 1, true);
}

void PointerExchangeFlow::pointer_entered(const engine::Dictionary& record, engine::Vector2 at, int64_t space) {
  screen_._show_equipment_detail(record, at, space);
}

// Hides the popup directly, because _hide_equipment_detail would also drop the frame of a carried
// item.
void PointerExchangeFlow::pointer_exited() { screen_.get_detail()->hide_menu(); }

void PointerExchangeFlow::physics_tick() {
  if (EquipmentMoveTag* tag = screen_.equipment_move_tag.get()) tag->set_global_position(screen_.get_global_mouse_position());
}

void PointerExchangeFlow::input(const engine::InputEvent& event) {
  const auto* button = event.as<engine::InputEventMouseButton>();
  if (button && button->pressed && button->button_index == engine::MouseButton::RIGHT) {
    // Nothing needs to be moved back, since the item never left its place.
    screen_._remove_equipment_move_tag();
  }
}

}  // namespace sandtable
