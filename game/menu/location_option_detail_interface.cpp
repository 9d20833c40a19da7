/*
 * Lets the player move recruits between an offer and a selection, then hire the whole selection
 * with one payment. Two arrays hold the state; a card's signal moves its record from one to the
 * other, and init_data then rebuilds the cards, the cost and the balance from those arrays. The
 * cost is summed afresh on each rebuild, so it follows the selection. Confirming pays through
 * MenuPayment, appends the chosen records to the idle team data and closes the page.
 */
#include "game/menu/location_option_detail_interface.h"

#include "engine/scene/scene_library.h"
#include "engine/ui/box_container.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/label.h"
#include "game/menu/conscription_unit_interface.h"
#include "game/menu/menu_payment.h"
#include "game/state/common_utils.h"
#include "game/state/global_data_utils.h"
#include "game/state/global_player_data.h"
#include "game/state/unit_constant.h"
#include "game/ui/small_widgets.h"
#include "game/world/location_config.h"

namespace sandtable {

namespace {

namespace CardType = ConscriptionUnitConstant::TYPE_ENUM;

constexpr std::array<const char*, 2> kOfferKinds{"soldier_0001", "soldier_0003"};

// Builds a separate record for each recruit, grouped by kind. With two kinds and OFFER_EACH at 2
// this gives four records: two of soldier_0001, then two of soldier_0003.
engine::Array fixed_offer() {
  engine::Array offer;
  for (const char* kind : kOfferKinds) {
    for (int64_t i = 0; i < LocationOptionDetailInterface::OFFER_EACH; ++i) {
      offer.append(engine::Dictionary{{"unit_type", static_cast<int64_t>(UnitConstant::UNIT_TYPE_ENUM::SOLDIER)},
                                      {"soldier_uid", kind},
                                      {"type", static_cast<int64_t>(CardType::WAIT)}});
    }
  }
  return offer;
}

// Takes out the first record that same_as accepts and stops there, so one call removes one recruit
// at most. Without a match the list stays as it was.
void remove_record(engine::Array& list, const engine::Dictionary& json) {
  for (int64_t i = 0; i < list.size(); ++i) {
    if (list[i].as_dictionary().same_as(json)) {
      list.remove(i);
      return;
    }
  }
}

}  // namespace

LocationOptionDetailInterface::LocationOptionDetailInterface()
    : LocationDetailPage("LocationOptionDetailInterface", "招募士兵"), json_list_test(fixed_offer()) {
  add_label(*this, "WaitCaption", {8, 20, 120, 16}, "可招募");
  wait_list_node = create_child<engine::GridContainer>();
  wait_list_node->set_name("WaitList");
  wait_list_node->set_columns(5);
  wait_list_node->set_h_separation(6);
  wait_list_node->set_v_separation(6);
  wait_list_node->set_rect({8, 38, SIZE.x - 16, 160});
  add_label(*this, "DoneCaption", {8, 202, 120, 16}, "已选择");
  done_list_node = create_child<engine::HBoxContainer>();
  done_list_node->set_name("DoneList");
  done_list_node->set_separation(6);
  done_list_node->set_rect({8, 220, SIZE.x - 16, ConscriptionUnitInterface::SIZE.y});
  add_label(*this, "CostCaption", {8, 310, 36, 20}, "花费:");
  cost_node = add_label(*this, "Cost", {44, 310, 70, 20});
  add_label(*this, "BalanceCaption", {120, 310, 36, 20}, "余额:");
  balance_node = add_label(*this, "Balance", {156, 310, 90, 20});
  confirm_button_node = create_child<SmallButton>();
  confirm_button_node->set_name("ConfirmButton");
  confirm_button_node->update_text("招募");
  confirm_button_node->set_rect({SIZE.x - 72, 308, 64, 24});
  confirm_button_node->pressed.connect(this, &LocationOptionDetailInterface::_on_ConfirmButton_pressed);
}

void LocationOptionDetailInterface::show_menu() {
  wait_json_list = json_list_test;
  init_data(wait_json_list, engine::Array());
  set_visible(true);
}

void LocationOptionDetailInterface::hide_menu() {
  // Unhired records go back before the chosen list is replaced; after a successful hire that list
  // is already empty and nothing is returned.
  for (const engine::Variant& record : done_json_list) wait_json_list.append(record);
  done_json_list = engine::Array();
  set_visible(false);
}

void LocationOptionDetailInterface::init_data(engine::Array list, engine::Array done_list) {
  CommonUtils::clear_child(*wait_list_node);
  CommonUtils::clear_child(*done_list_node);
  wait_json_list = list;
  done_json_list = done_list;
  // add_card adds to this total, so it must start from zero on each rebuild, and the cost label is
  // written only after both loops.
  cost_ = 0;
  for (const engine::Variant& record : wait_json_list) add_card(*wait_list_node, record.as_dictionary(), CardType::WAIT);
  for (const engine::Variant& record : done_json_list) add_card(*done_list_node, record.as_dictionary(), CardType::DONE);
  balance_node->set_text(std::to_string(GlobalPlayerData::instance().get_money()));
  cost_node->set_text(std::to_string(cost_));
}

void LocationOptionDetailInterface::add_card(engine::Control& list, const engine::Dictionary& record, int64_t type) {
  engine::Dictionary json = record;
  // The type follows the list the card is going into, whatever the record held before it was
  // moved.
  json["type"] = type;
  auto* card = list.add_child(engine::instance_scene_as<ConscriptionUnitInterface>(ConscriptionUnitInterface::SCENE_PATH));
  card->init_data(json);
  card->choose_unit_sign.connect(this, &LocationOptionDetailInterface::choose_unit);
  card->abandon_unit_sign.connect(this, &LocationOptionDetailInterface::abandon_unit);
  // The price is asked of the card, so this has to come after the card's init_data. Waiting cards
  // cost nothing yet.
  if (type == CardType::DONE) cost_ += card->get_money_spend();
}

void LocationOptionDetailInterface::choose_unit(engine::Dictionary json) {
  remove_record(wait_json_list, json);
  done_json_list.append(json);
  init_data(wait_json_list, done_json_list);
}

void LocationOptionDetailInterface::abandon_unit(engine::Dictionary json) {
  remove_record(done_json_list, json);
  wait_json_list.append(json);
  init_data(wait_json_list, done_json_list);
}

void LocationOptionDetailInterface::_on_ConfirmButton_pressed() {
  // An empty selection skips the payment and simply closes the page. A refused payment returns
  // before any record has moved, so the page stays open with the selection intact.
  if (!done_json_list.is_empty() && !MenuPayment::pay(cost_)) return;
  engine::Array idle = GlobalPlayerData::instance().idle_team_data;
  for (const engine::Variant& record : done_json_list) idle.append(record);
  // The hired records must leave the chosen list before hide_menu, which would otherwise put them
  // back among the waiting.
  done_json_list = engine::Array();
  hide_menu();
}

}  // namespace sandtable
