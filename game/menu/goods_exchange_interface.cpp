/*
 * Runs the screen where goods pass between the player, his heroes' equipment and a shop, trophies
 * or the discard pile. load makes two deep copies of the lists: the origin copy serves Cancel, the
 * save copy is shown, counted and finally saved. Presses reach a GoodsExchangeFlow, which calls
 * back into to_shop, to_me or _change_equipment; these change the panels and keep price_dif up to
 * date. The good_origin mark in a record tells whose goods they were at loading, and the price and
 * the check for changes rest on it. Player data is written in _save_and_reload alone.
 */
#include "game/menu/goods_exchange_interface.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/display.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "game/equipment/good_constant.h"
#include "game/equipment/weapon_constant.h"
#include "game/equipment/weapon_utils.h"
#include "game/menu/equipment_detail_interface.h"
#include "game/menu/equipment_item_module.h"
#include "game/menu/good_interface.h"
#include "game/menu/goods_exchange_flow.h"
#include "game/menu/goods_menu_charactar_interface.h"
#include "game/menu/goods_panels.h"
#include "game/state/castle_utils.h"
#include "game/state/common_utils.h"
#include "game/state/global_common_data.h"
#include "game/state/global_data_utils.h"
#include "game/state/global_player_data.h"
#include "game/state/game_config.h"
#include "game/state/message_constants.h"
#include "game/ui/click_sound_buttons.h"
#include "game/ui/menu_widgets.h"
#include "game/ui/message_list_interface.h"
#include "game/unit/hero_utils.h"
#include "game/world/world_scene.h"

namespace sandtable {

namespace {

namespace MenuTypes = MenuConstants::GOODS_EXCHANGE_MENU_TYPE_ENUM;
namespace Origin = GoodConstant::GOOD_ORIGIN_ENUM;
namespace Space = GoodConstant::GOODS_SPACE_ENUM;
namespace SelectType = GoodConstant::SELECT_NODE_TYPE_ENUM;

// The two goods panels are drawn smaller, so three panels fit side by side.
constexpr double kGoodsScale = 0.88;
// Both panels keep 2 units to the screen edge: the left one starts at x = 2, the right one ends at
// 640 - 2 = 638.
constexpr double kGoodsWidth = GoodsPanelBase::SIZE.x * kGoodsScale;
constexpr double kTop = 4.0;
constexpr double kHeroLeft = (640.0 - GoodsMenuCharactarInterface::SIZE.x) / 2.0;
constexpr double kBarTop = 306.0;
constexpr engine::Vector2 kButtonSize{64, 28};
// Drawn above the page, like every popup of a screen.
constexpr int kDetailLayer = 10;
// Filled with the amount needed and the money at hand, in this order.
constexpr const char* kNotEnoughMoney = "斐隆不足, 需要 #{0}, 剩余 #{1}";

// Gives the item's record as its class hands it out, without copying. An item that is neither slot
// nor row yields an empty dictionary.
engine::Dictionary record_of(const engine::Control& item) {
  if (const auto* slot = dynamic_cast<const EquipmentItemModule*>(&item)) return slot->get_equipment_json();
  if (const auto* row = dynamic_cast<const GoodRowBase*>(&item)) return row->get_equipment_json();
  return engine::Dictionary();
}

void cancel_select_of(engine::Control& item) {
  if (auto* slot = dynamic_cast<EquipmentItemModule*>(&item)) slot->cancel_select();
  if (auto* row = dynamic_cast<GoodRowBase*>(&item)) row->cancel_select();
}

// A record without a mark counts as the player's own. load relies on this: it marks the two goods
// lists but not the worn items.
int64_t origin_of(const engine::Dictionary& record) { return record.get("good_origin", Origin::MINE).as_int(); }

enum class Place { MY_GOODS, WORN, OTHER_GOODS };

// What one item adds to the difference where it lies: the player pays for goods of the
// other side that are with him, and is paid for his own that are with the other side.
int64_t price_share(const engine::Dictionary& record, Place place) {
  // For an item priced 100: the shop's item gives -100 in the player's goods or on a hero and 0
  // back in the shop; the player's item gives +100 in the shop and 0 with him.
  const int64_t origin = origin_of(record);
  const bool counted = place == Place::OTHER_GOODS ? origin == Origin::MINE : origin == Origin::OTHER;
  if (!counted) return 0;
  const int64_t price = WeaponUtils::get_price(record);
  return place == Place::OTHER_GOODS ? price : -price;
}

// The array is const, yet the records inside are changed, because a dictionary is a shared handle.
// Pass the save lists, not lists that others still read.
void mark_stacks(const engine::Array& stacks, int64_t origin) {
  for (const engine::Variant& stack : stacks) stack.as_dictionary().get("weapon_dic").as_dictionary()["good_origin"] = origin;
}

// Worn items of the eight goods-screen fields, with an item in them.
template <typename Visit>
void for_each_worn(const engine::Array& heroes, Visit visit) {
  // The visitor receives the hero's own record, not a copy, so it may also write to it, as the
  // saving does with the origin.
  for (const engine::Variant& hero : heroes) {
    for (std::string_view field : WeaponConstant::EQUIPMENT_PART_LIST) {
      const engine::Dictionary record = hero.as_dictionary().get(engine::String(field)).as_dictionary();
      if (!record.get("uid", "").as_string().empty()) visit(record);
    }
  }
}

// A damaged save may hold stacks of no items; they are dropped.
engine::Array counted_stacks(const engine::Array& stacks) {
  engine::Array kept;
  for (const engine::Variant& stack : stacks) {
    // A stack without a count reads as 0 and is dropped as well.
    if (stack.as_dictionary().get("count", 0).as_int() < 1) {
      engine::print_error("物品数量无效, 已丢弃: ", stack.to_string());
      continue;
    }
    kept.append(stack);
  }
  return kept;
}

template <typename T>
T* add_button(engine::Control& parent, const char* name, const char* text, engine::Vector2 at) {
  auto* button = parent.create_child<T>(text);
  button->set_name(name);
  button->set_rect({at, kButtonSize});
  return button;
}

// The x is in the panel's own units and is scaled together with the panel.
void add_assist_position(engine::Control& panel, double x) {
  auto* assist = panel.create_child<engine::Control>();
  assist->set_name("DetailShowAssistPosition");
  assist->set_position({x, 0});
  assist->set_mouse_filter(engine::MouseFilter::IGNORE);
}

}  // namespace

// Builds the node tree and connects it once; the goods come later through load. The screen starts
// hidden.
GoodsExchangeInterface::GoodsExchangeInterface() : Control("GoodsExchangeInterface") {
  set_pause_mode(engine::PauseMode::PROCESS);
  set_anchors_preset(engine::LayoutPreset::FULL_RECT);
  set_size(engine::Display::get_design_size());
  auto* backdrop = create_child<engine::Panel>();
  backdrop->set_name("Background");
  backdrop->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
  backdrop->set_style(engine::StyleBox::flat(engine::Color(0.1, 0.08, 0.06, 0.92)));

  my_goods_interface_node = create_child<MyGoodsInterface>();
  my_goods_interface_node->set_position({2, kTop});
  my_goods_interface_node->set_scale({kGoodsScale, kGoodsScale});
  add_assist_position(*my_goods_interface_node, GoodsPanelBase::SIZE.x);
  goods_menu_charactar_interface_node = create_child<GoodsMenuCharactarInterface>();
  goods_menu_charactar_interface_node->set_position({kHeroLeft, kTop});
  other_goods_interface_node = create_child<OtherGoodsInterface>();
  other_goods_interface_node->set_position({640.0 - kGoodsWidth - 2, kTop});
  other_goods_interface_node->set_scale({kGoodsScale, kGoodsScale});
  // The division undoes the panel's scale, so the popup ends at the panel's left edge. A popup 176
  // wide would need a local x of -200, which the scale of 0.88 turns back into -176.
  add_assist_position(*other_goods_interface_node, -EquipmentDetailInterface::WIDTH / kGoodsScale);

  // The transfer buttons on the rows go straight to the screen and work alike in both flows.
  my_goods_interface_node->to_shop_sign.connect(this, &GoodsExchangeInterface::_on_MyGoodsInterface_to_shop_sign);
  other_goods_interface_node->to_me_sign.connect(this, &GoodsExchangeInterface::_on_OtherGoodsInterface_to_me_sign);
  // The lambdas look flow_ up at the moment of the signal instead of binding to one flow object,
  // so a flow installed by use_flow gets the later events without reconnecting.
  my_goods_interface_node->choose_my_good_sign.connect(*this, [this](GoodInterface* row) { flow_->choose_my_good(*row); });
  other_goods_interface_node->choose_right_good_sign.connect(
      *this, [this](GoodRightInterface* row) { flow_->choose_right_good(*row); });
  my_goods_interface_node->enter_equipment_area_sign.connect(*this, [this](engine::Dictionary record, engine::Vector2 at) {
    flow_->pointer_entered(record, at, Space::MY_GOODS);
  });
  other_goods_interface_node->enter_equipment_area_sign.connect(
      *this, [this](engine::Dictionary record, engine::Vector2 at) { flow_->pointer_entered(record, at, Space::OTHER_GOODS); });
  my_goods_interface_node->exited_equipment_area_sign.connect(*this, [this] { flow_->pointer_exited(); });
  other_goods_interface_node->exited_equipment_area_sign.connect(*this, [this] { flow_->pointer_exited(); });

  price_dif_background_node = create_child<engine::Panel>();
  price_dif_background_node->set_name("PriceDifBackground");
  price_dif_background_node->set_rect({8, kBarTop, 220, 46});
  price_dif2_node = price_dif_background_node->create_child<engine::Label>();
  price_dif2_node->set_name("PriceDif2");
  price_dif2_node->set_rect({8, 2, 204, 20});
  price_dif2_node->set_visible(false);
  my_money_node = price_dif_background_node->create_child<engine::Label>();
  my_money_node->set_name("MyMoney");
  my_money_node->set_rect({8, 22, 204, 20});

  confirm_button_node = add_button<Button>(*this, "ConfirmButton", "确认", {400, kBarTop + 10});
  confirm_button_node->pressed.connect(this, &GoodsExchangeInterface::_on_ConfirmButton_pressed);
  cancel_button_node = add_button<Button>(*this, "CancelButton", "取消", {470, kBarTop + 10});
  cancel_button_node->pressed.connect(this, &GoodsExchangeInterface::_on_CancelButton_pressed);
  cancel_equip_button_node = add_button<Button>(*this, "CancelEquipButton", "取消装备", {kHeroLeft + 88, kBarTop + 10});
  cancel_equip_button_node->pressed.connect(this, &GoodsExchangeInterface::_on_CancelEquipButton_pressed);
  cancel_equip_button_node->set_visible(false);
  auto* close_button = create_child<CloseButton>();
  close_button->set_position({600, kBarTop + 12});
  close_button->pressed.connect(this, &GoodsExchangeInterface::_on_CloseButton_pressed);
  close_button_node = close_button;

  auto* detail_layer = create_child<engine::CanvasLayer>();
  detail_layer->set_name("DetailLayer");
  detail_layer->set_layer(kDetailLayer);
  equipment_detail_interface_node = detail_layer->create_child<EquipmentDetailInterface>();
  equipment_detail_interface_node->set_name("EquipmentDetailInterface");
  EquipmentDetailInterface& detail = *equipment_detail_interface_node;
  detail.equipment_take_sign.connect(this, &GoodsExchangeInterface::_on_EquipmentDetailInterface_equipment_take_sign);
  detail.equipment_give_sign.connect(this, &GoodsExchangeInterface::_on_EquipmentDetailInterface_equipment_give_sign);
  detail.equipment_take_down_fe_sign.connect(
      this, &GoodsExchangeInterface::_on_EquipmentDetailInterface_equipment_take_down_fe_sign);
  detail.equipment_give_fe_sign.connect(this, &GoodsExchangeInterface::_on_EquipmentDetailInterface_equipment_give_fe_sign);
  detail.equipment_equip_sign.connect(this, &GoodsExchangeInterface::_on_EquipmentDetailInterface_equipment_equip_sign);
  detail.equipment_lock_sign.connect(this, &GoodsExchangeInterface::_on_EquipmentDetailInterface_equipment_lock_sign);
  detail.equipment_unlock_sign.connect(this, &GoodsExchangeInterface::_on_EquipmentDetailInterface_equipment_unlock_sign);
  detail.close_page_sign.connect(this, &GoodsExchangeInterface::_on_EquipmentDetailInterface_close_page_sign);

  auto* dialogue_layer = create_child<engine::CanvasLayer>();
  dialogue_layer->set_name("DialogueLayer");
  // One layer above the item popup, so that the question is not covered by it.
  dialogue_layer->set_layer(kDetailLayer + 1);
  dialogue_node = dialogue_layer->create_child<Dialogue>();
  dialogue_node->get_text_label().set_text("有未确认的交易, 是否保存?");
  dialogue_node->get_submit_button().set_text("保存");
  dialogue_node->get_cancel_button().set_text("不保存");
  dialogue_node->set_position((engine::Display::get_design_size() - dialogue_node->get_size()) / 2.0);
  dialogue_node->submit_sign.connect(this, &GoodsExchangeInterface::_on_Dialogue_submit_sign);
  dialogue_node->cancel_sign.connect(this, &GoodsExchangeInterface::_on_Dialogue_cancel_sign);
  dialogue_node->set_visible(false);

  // The handlers above use flow_ without a check, so no row may report anything before this line
  // has run.
  flow_ = GoodsExchangeFlow::for_platform(*this);
  set_visible(false);
}

// Destroying flow_ needs the complete type of GoodsExchangeFlow, which is included here.
GoodsExchangeInterface::~GoodsExchangeInterface() = default;

// Must not be given null, since the handlers dereference flow_ directly. It destroys the former
// flow, so it must not be called from within one of that flow's methods.
void GoodsExchangeInterface::use_flow(std::unique_ptr<GoodsExchangeFlow> flow) { flow_ = std::move(flow); }

void GoodsExchangeInterface::_ready() {
  my_goods_interface_node->mouse_buy_sign.connect(*this, [this] { flow_->mouse_buy(); });
  other_goods_interface_node->mouse_sell_sign.connect(*this, [this] { flow_->mouse_sell(); });
  goods_menu_charactar_interface_node->connect_equipment_item_sign(
      *this, [this](EquipmentItemModule* slot) { flow_->click_equipment_item(*slot); });
  // The tick just moves a carried tag, which the tap flow does not have.
  set_physics_process(GameConfig::PLATFORM != CommonConstants::PLATFORM_ENUM::MOBILE);
  set_process_input(false);
}

void GoodsExchangeInterface::_physics_process(double /*delta*/) { flow_->physics_tick(); }

void GoodsExchangeInterface::_input(const engine::InputEvent& event) { flow_->input(event); }

void GoodsExchangeInterface::show_menu(const engine::String& castle, const engine::String& shop) {
  // The type comes before the data, because load recounts the price difference only for
  // EXCHANGE_GOODS.
  set_menu_type(MenuTypes::EXCHANGE_GOODS);
  // Castle and shop are remembered as the path under which saving writes the shop's goods back.
  castle_uid = castle;
  shop_name = shop;
  other_goods_interface_node->set_title(CastleUtils::get_title(shop));
  GlobalPlayerData& player = GlobalPlayerData::instance();
  const engine::Dictionary shop_json = player.castle_data.get(castle).as_dictionary().get(shop).as_dictionary();
  // The lists come straight from player data; load copies them, so trading leaves the originals
  // alone until it is saved.
  init_data(player.my_goods_list, shop_json.get("goods_list").as_array(), GlobalDataUtils::list_hero_json());
  set_visible(true);
  set_process_input(true);
}

// Loads nothing: type and data must have been set before.
void GoodsExchangeInterface::show_menu2() {
  set_visible(true);
  my_goods_interface_node->show_button_tag();
  other_goods_interface_node->show_button_tag();
}

// Throws away whatever has not been saved, so a caller that wants to keep the trade must save
// first. If the world scene is not the current one, the cast gives null and the last step is
// skipped.
void GoodsExchangeInterface::hide_menu() {
  set_visible(false);
  clear_data();
  set_process_input(false);
  if (auto* world = dynamic_cast<WorldScene*>(GlobalCommonData::instance().world_scene_node.get())) {
    world->clear_selected_castle_interface();
  }
}

// Can be called again with another type, so the price panel is shown first and then hidden for
// MY_GOODS, where nothing is paid.
void GoodsExchangeInterface::set_menu_type(MenuType type) {
  menu_type = type;
  price_dif_background_node->set_visible(true);
  other_goods_interface_node->set_menu_type(type);
  const ExchangeWords words = exchange_words(type);
  // The player's panel gives and the other one takes, so each tip names the direction in which its
  // own button moves the goods.
  my_goods_interface_node->set_transfer_all_tip(words.give_all);
  other_goods_interface_node->set_transfer_all_tip(words.take_all);
  equipment_detail_interface_node->get_options()->set_words(words);
  if (type == MenuTypes::MY_GOODS) {
    other_goods_interface_node->set_title("丢弃物品");
    price_dif_background_node->set_visible(false);
  }
}

// Turns the hero entries into hero records and leaves the rest to load, which expects finished
// records.
void GoodsExchangeInterface::init_data(const engine::Array& my_goods, const engine::Array& other_goods,
                                       const engine::Array& hero_items) {
  engine::Array heroes;
  // An entry whose hero is not registered has nothing to show or save.
  for (const engine::Variant& hero : HeroUtils::get_hero_json_list(hero_items)) {
    if (!hero.is_nil()) heroes.append(hero);
  }
  load(my_goods, other_goods, heroes);
}

// The arguments may be this object's own lists: Cancel passes the origin lists, and saving passes
// save_hero_list. That works because an argument is read for the last time before the member
// behind it is assigned; keep this order when adding lines.
void GoodsExchangeInterface::load(const engine::Array& my_goods, const engine::Array& other_goods,
                                  const engine::Array& hero_records) {
  origin_my_goods_json_list = counted_stacks(my_goods).duplicate(true);
  origin_other_goods_json_list = counted_stacks(other_goods).duplicate(true);
  origin_hero_list = hero_records.duplicate(true);
  // A second deep copy, so that changes to the shown records do not reach the origin copy that
  // Cancel returns to.
  save_my_goods_json_list = origin_my_goods_json_list.duplicate(true);
  save_other_goods_json_list = origin_other_goods_json_list.duplicate(true);
  save_hero_list = origin_hero_list.duplicate(true);
  // Sets the marks from which prices and changes are derived. Whatever mark the incoming stacks
  // had is overwritten: where a stack lies now decides whose it is.
  mark_stacks(save_my_goods_json_list, Origin::MINE);
  mark_stacks(save_other_goods_json_list, Origin::OTHER);
  // Drops the frame of the old selection before the panels are filled with new data.
  _hide_equipment_detail();
  my_goods_interface_node->init_data(save_my_goods_json_list);
  other_goods_interface_node->init_data(save_other_goods_json_list);
  goods_menu_charactar_interface_node->init_data(save_hero_list);
  _update_price_dif();
  // For trophies the recount above returns at once and price_dif still holds the trophy money.
  // This call keeps that amount and refreshes the labels, so Cancel does not lose the money.
  _set_price_dif(price_dif);
}

// Leaves the screen without goods, selection, carried item or pending slot choice, so that the
// next load starts from a neutral state.
void GoodsExchangeInterface::clear_data() {
  my_goods_interface_node->clear_data();
  other_goods_interface_node->clear_data();
  _hide_equipment_detail();
  _remove_equipment_move_tag();
  origin_my_goods_json_list = engine::Array();
  origin_other_goods_json_list = engine::Array();
  origin_hero_list = engine::Array();
  save_my_goods_json_list = engine::Array();
  save_other_goods_json_list = engine::Array();
  save_hero_list = engine::Array();
  price_dif = 0;
  // Waiting for a slot has its own effects on the panels and buttons, which removing the tag does
  // not undo completely.
  if (is_ready_change_equipment) end_waiting_for_slot();
}

void GoodsExchangeInterface::to_shop(engine::Control& item, int64_t count, bool from_drop_area) {
  move(item, count, from_drop_area, true);
}

void GoodsExchangeInterface::to_me(engine::Control& item, int64_t count, bool from_drop_area) {
  move(item, count, from_drop_area, false);
}

// The common path of both directions. The item must be a slot or a row: it is taken from its place
// first, then its copied record is added to the target panel, then the price follows.
void GoodsExchangeInterface::move(engine::Control& item, int64_t count, bool from_drop_area, bool to_other) {
  // While an item is carried, the transfer buttons on the rows do nothing; only a drop gets
  // through.
  if (CommonUtils::node_is_alive(equipment_move_tag) && !from_drop_area) return;
  // Taken before the move: emptying the slot or removing the stack must not lose it.
  const engine::Dictionary record = record_of(item).duplicate(true);
  Place from = Place::WORN;
  if (auto* slot = dynamic_cast<EquipmentItemModule*>(&item)) {
    // A slot holds a single item, whatever count was asked for.
    count = 1;
    // A record with an empty uid clears the slot.
    goods_menu_charactar_interface_node->change_equipment(engine::Dictionary{{"uid", ""}}, slot);
  } else if (auto* row = dynamic_cast<GoodRowBase*>(&item)) {
    from = row->get_goods_space_enum() == Space::MY_GOODS ? Place::MY_GOODS : Place::OTHER_GOODS;
    // Asking for 5 from a stack of 3 moves 3. Without this limit the target would receive items
    // that the source never had.
    count = std::min(count, row->get_count());
    panel_of(*row).sell(*row, count);
  }
  const Place to = to_other ? Place::OTHER_GOODS : Place::MY_GOODS;
  if (to_other) {
    other_goods_interface_node->add_record(record, count);
  } else {
    my_goods_interface_node->add_by_uid(record, count);
  }
  // Only these items changed place: the difference moves by their shares, not by a recount.
  if (menu_type == MenuTypes::EXCHANGE_GOODS) {
    // Buying 2 items of price 30 adds 2 * (-30 - 0) = -60. Giving one of them back adds 1 * (0 -
    // -30) = 30, which leaves -30. Taking a worn item into the player's goods changes nothing,
    // since both places have the same share.
    _set_price_dif(price_dif + count * (price_share(record, to) - price_share(record, from)));
  }
  // A drop ends the carrying, which also frees the screen's buttons again.
  if (from_drop_area) _remove_equipment_move_tag();
}

// Finds the panel by the row's side, so that removing a stack goes through the panel that holds
// it.
GoodsPanelBase& GoodsExchangeInterface::panel_of(const GoodRowBase& row) const {
  if (row.get_goods_space_enum() == Space::MY_GOODS) return *my_goods_interface_node;
  return *other_goods_interface_node;
}

// Counts the difference afresh from the save lists, for loading and for changes of equipment. With
// 2 shop items of price 50 in the player's goods and one of his own of price 30 in the shop it
// gives -100 + 30 = -70.
void GoodsExchangeInterface::_update_price_dif() {
  // In the other types price_dif is not a sum of goods; for trophies it holds the money to be paid
  // out, which a recount would wipe.
  if (menu_type != MenuTypes::EXCHANGE_GOODS) return;
  int64_t sum = 0;
  for (const engine::Variant& stack : save_my_goods_json_list) {
    sum += price_share(stack.as_dictionary().get("weapon_dic").as_dictionary(), Place::MY_GOODS) *
           stack.as_dictionary().get("count").as_int();
  }
  // Worn items have no count and enter the sum once each.
  for_each_worn(save_hero_list, [&sum](const engine::Dictionary& record) { sum += price_share(record, Place::WORN); });
  for (const engine::Variant& stack : save_other_goods_json_list) {
    sum += price_share(stack.as_dictionary().get("weapon_dic").as_dictionary(), Place::OTHER_GOODS) *
           stack.as_dictionary().get("count").as_int();
  }
  _set_price_dif(sum);
}

// The money label shows the balance after the trade: with 500 at hand and a difference of -70 it
// reads 430. It may go below zero here; the limit is enforced when saving.
void GoodsExchangeInterface::_set_price_dif(int64_t amount) {
  price_dif = amount;
  price_dif2_node->set_visible(amount != 0);
  // The plus sign has to be added by hand, while to_string brings the minus along.
  price_dif2_node->set_text(amount > 0 ? "(+" + std::to_string(amount) + ")" : "(" + std::to_string(amount) + ")");
  my_money_node->set_text("我的斐隆:" + std::to_string(GlobalPlayerData::instance().get_money() + price_dif));
}

// Compares origins, not prices, so an even swap with a difference of 0 still counts as a change.
// Goods that were moved and then returned do not count, nor do the player's own items that were
// merely put on or taken off.
bool GoodsExchangeInterface::has_changes() const {
  bool changed = false;
  for (const engine::Variant& stack : save_my_goods_json_list) {
    changed |= origin_of(stack.as_dictionary().get("weapon_dic").as_dictionary()) == Origin::OTHER;
  }
  for_each_worn(save_hero_list, [&changed](const engine::Dictionary& record) { changed |= origin_of(record) == Origin::OTHER; });
  for (const engine::Variant& stack : save_other_goods_json_list) {
    changed |= origin_of(stack.as_dictionary().get("weapon_dic").as_dictionary()) == Origin::MINE;
  }
  return changed;
}

// Returns false if the player cannot pay; nothing has been written then, and the trade stays on
// the screen as it was. Otherwise it writes money, goods and heroes and emits finish_sign.
bool GoodsExchangeInterface::_save_and_reload(bool reload) {
  GlobalPlayerData& player = GlobalPlayerData::instance();
  const int64_t money = player.get_money();
  // Money cannot go below nothing, so an unpaid purchase would be a gift.
  if (money + price_dif < 0) {
    // With 100 at hand and a difference of -150 the balance would be -50; the message then names
    // 150 as needed and 100 as left.
    MessageListInterface::instance().add_simple_warn_special(kNotEnoughMoney, engine::Array{-price_dif, money});
    return false;
  }
  // Negative for a purchase, positive for a sale or for trophy money.
  player.update_money(price_dif);
  // What is with the player is now his, whatever it was before. The marks are set before the
  // grouping, so goods bought and goods owned earlier no longer differ by their origin.
  mark_stacks(save_my_goods_json_list, Origin::MINE);
  // The lambda takes the dictionary by value but shares its content, so the mark reaches the
  // record in save_hero_list.
  for_each_worn(save_hero_list, [](engine::Dictionary record) { record["good_origin"] = Origin::MINE; });
  mark_stacks(save_other_goods_json_list, Origin::OTHER);
  const engine::Array my_goods = WeaponUtils::group_by_weapon_dic(save_my_goods_json_list);
  const engine::Array other_goods = WeaponUtils::group_by_weapon_dic(save_other_goods_json_list);
  player.my_goods_list = my_goods;
  if (GlobalCommonData::instance().current_game_mode == CommonConstants::GAME_MODE_ENUM::SANDBOX_MODE &&
      menu_type == MenuTypes::EXCHANGE_GOODS) {
    // Just a shop in sandbox mode keeps its stock. In the other cases what lies on the other side
    // is not written to player data, so trophies left behind and discarded goods are gone.
    player.castle_data.get(castle_uid).as_dictionary().get(shop_name).as_dictionary()["goods_list"] = other_goods;
  }
  GlobalDataUtils::save_hero_data(save_hero_list);
  // Paid: the trophy money too is paid only once.
  _set_price_dif(0);
  // Makes the saved state the new origin, so a later Cancel returns to this point and not to the
  // state before the purchase. load copies again, which keeps further trading away from the lists
  // just handed to the player data.
  if (reload) load(my_goods, other_goods, save_hero_list);
  // Comes last, so that listeners find the goods saved and the difference back at 0.
  finish_sign.emit();
  return true;
}

// A refused payment ends here, with the trade still open. After a success the screen stays open
// for more trading, except for the discard pile.
void GoodsExchangeInterface::_on_ConfirmButton_pressed() {
  if (!_save_and_reload(true)) return;
  MessageListInterface::instance().add_simple(engine::String(MessageConstants::MESSAGE_SAVE_SUCCESS));
  if (menu_type == MenuTypes::MY_GOODS) close();
  _on_ConfirmButton_pressed_do_something();
}

// Puts back the goods and heroes of the last load. Player data needs no repair, because it has not
// been touched since.
void GoodsExchangeInterface::_on_CancelButton_pressed() {
  load(origin_my_goods_json_list, origin_other_goods_json_list, origin_hero_list);
}

void GoodsExchangeInterface::_on_CloseButton_pressed() {
  if (has_changes()) {
    dialogue_node->show_dialogue(engine::Variant());
    return;
  }
  // Saves even without changes in has_changes, because that check does not see own items put on or
  // taken off. For trophies this is also the point where the money is paid.
  if (_save_and_reload(false)) close();
}

void GoodsExchangeInterface::_on_Dialogue_submit_sign(engine::Variant /*type*/) {
  // If the money does not suffice, the screen stays open, so the player can give something back or
  // leave without saving.
  if (_save_and_reload(false)) close();
}

void GoodsExchangeInterface::_on_Dialogue_cancel_sign() {
  // Closing clears the save lists and price_dif, so none of the trade reaches the player data.
  close();
  // The battle waits for the page to finish; leaving it takes nothing and pays nothing.
  if (menu_type == MenuTypes::TROPHY) finish_sign.emit();
}

void GoodsExchangeInterface::close() { hide_menu(); }

void GoodsExchangeInterface::_on_MyGoodsInterface_to_shop_sign(GoodInterface* row, int64_t count) {
  to_shop(*row, count);
  _hide_equipment_detail();
}

void GoodsExchangeInterface::_on_OtherGoodsInterface_to_me_sign(GoodRightInterface* row, int64_t count) {
  to_me(*row, count);
  _hide_equipment_detail();
}

void GoodsExchangeInterface::_on_EquipmentDetailInterface_equipment_take_sign() {
  // The selected item may be gone by now; get() then gives null and just the popup is closed.
  if (engine::Control* item = select_node.get()) to_me(*item);
  _hide_equipment_detail();
}

void GoodsExchangeInterface::_on_EquipmentDetailInterface_equipment_give_sign() {
  if (engine::Control* item = select_node.get()) to_shop(*item);
  _hide_equipment_detail();
}

void GoodsExchangeInterface::_on_EquipmentDetailInterface_equipment_take_down_fe_sign() {
  // A worn item takes the same path as a row, because move tells slots and rows apart by their
  // class.
  _on_EquipmentDetailInterface_equipment_take_sign();
}

void GoodsExchangeInterface::_on_EquipmentDetailInterface_equipment_give_fe_sign() {
  _on_EquipmentDetailInterface_equipment_give_sign();
}

void GoodsExchangeInterface::_on_EquipmentDetailInterface_equipment_equip_sign() {
  // Passes no slot, so a weapon first waits for the player to choose one.
  if (engine::Control* item = select_node.get()) _click_to_change_equipment_mobile(*item);
}

void GoodsExchangeInterface::_on_EquipmentDetailInterface_equipment_lock_sign() {
  // Locking exists for the player's own rows; for other selections the cast gives null and nothing
  // happens.
  if (auto* row = dynamic_cast<GoodInterface*>(select_node.get())) my_goods_interface_node->lock_equipment(*row);
}

void GoodsExchangeInterface::_on_EquipmentDetailInterface_equipment_unlock_sign() {
  if (auto* row = dynamic_cast<GoodInterface*>(select_node.get())) my_goods_interface_node->unlock_equipment(*row);
}

// Closing the popup by hand forgets the selection completely, unlike _hide_equipment_detail, which
// leaves select_node set.
void GoodsExchangeInterface::_on_EquipmentDetailInterface_close_page_sign() {
  if (engine::Control* item = select_node.get()) cancel_select_of(*item);
  select_node = nullptr;
}

// Pressing an empty slot comes here with a record without uid; the popup of the former item is
// then closed instead of being filled with nothing.
void GoodsExchangeInterface::_show_equipment_detail(const engine::Dictionary& record, engine::Vector2 position,
                                                    int64_t goods_space) {
  if (record.get("uid", "").as_string().empty()) {
    _hide_equipment_detail();
    return;
  }
  equipment_detail_interface_node->init_data2(record, goods_space);
  equipment_detail_interface_node->show_menu(engine::Display::get_design_size().y, position);
}

// Keeps select_node on purpose of the slot choice: a weapon's popup is hidden while the player
// picks a slot, and the tap flow then reads the row to equip from select_node.
void GoodsExchangeInterface::_hide_equipment_detail() {
  equipment_detail_interface_node->hide_menu();
  if (engine::Control* item = select_node.get()) cancel_select_of(*item);
}

// Equips at once, or starts waiting for a slot if the item is a weapon and none was given. For
// other equipment the missing slot is passed on, and the hero panel gets no choice from the
// player.
void GoodsExchangeInterface::_click_to_change_equipment_mobile(engine::Control& row, EquipmentItemModule* slot) {
  if (!goods_menu_charactar_interface_node->is_has_hero()) {
    MessageListInterface::instance().add_simple_warn(engine::String(MessageConstants::NO_HERO_EQUIP_FAILED));
    return;
  }
  const engine::String uid = record_of(row).get("uid", "").as_string();
  const auto kind = WeaponUtils::get_equipment_type_enum(uid);
  if (kind == WeaponConstant::EQUIPMENT_TYPE_ENUM::NOT_EQUIPMENT) return;
  if (kind == WeaponConstant::EQUIPMENT_TYPE_ENUM::WEAPON && !slot) {
    my_goods_interface_node->open_forbid_effect();
    other_goods_interface_node->open_forbid_effect();
    // Saving, reloading or closing in the middle of the choice would take away the row that is
    // waiting; end_waiting_for_slot enables the buttons again.
    set_buttons_disabled(true);
    goods_menu_charactar_interface_node->open_allow_equip_effect(uid);
    cancel_equip_button_node->set_visible(true);
    is_ready_change_equipment = true;
    _hide_equipment_detail();
    return;
  }
  _change_equipment(row, slot);
}

// Moves one item from a row to a hero. The hero panel decides first: without a result the item was
// refused, and neither panel nor price is changed.
void GoodsExchangeInterface::_change_equipment(engine::Control& item, EquipmentItemModule* slot) {
  auto* row = dynamic_cast<GoodRowBase*>(&item);
  if (!row) return;
  // Copied before the row is reduced, so that the hero's record is independent of the stack it
  // came from.
  const engine::Dictionary record = row->get_equipment_json().duplicate(true);
  const std::optional<engine::Dictionary> held = goods_menu_charactar_interface_node->change_equipment(record, slot);
  if (!held) return;
  panel_of(*row).reduce(*row);
  // The item worn before goes to the player's goods, even if the new one came from the other side.
  my_goods_interface_node->add_by_uid(*held);
  // Two items may have changed place, so the sum is counted anew. Putting on a shop item of price
  // 80 in place of an own one gives -80: the new one counts as worn, the old one has a share of 0.
  _update_price_dif();
  _hide_equipment_detail();
}

void GoodsExchangeInterface::_on_CancelEquipButton_pressed() { end_waiting_for_slot(); }

// Undoes the effects that _click_to_change_equipment_mobile switched on. It is reached by the
// cancel button, after a slot was pressed, and from clear_data; the selection is left alone.
void GoodsExchangeInterface::end_waiting_for_slot() {
  my_goods_interface_node->close_forbid_effect();
  other_goods_interface_node->close_forbid_effect();
  set_buttons_disabled(false);
  goods_menu_charactar_interface_node->close_allow_equip_effect();
  cancel_equip_button_node->set_visible(false);
  is_ready_change_equipment = false;
}

// Blocks the ways to save, reload or close while an item is carried or waits for a slot. The
// button that cancels the slot choice is left out, so the waiting can still be ended.
void GoodsExchangeInterface::set_buttons_disabled(bool disabled) {
  confirm_button_node->set_disabled(disabled);
  cancel_button_node->set_disabled(disabled);
  // The cast relies on the constructor having stored a CloseButton in this pointer.
  static_cast<CloseButton*>(close_button_node)->set_disabled(disabled);
}

// Ends a carry from whichever side it started, so it resets the effects of all three pick-up
// cases. It may also be called when nothing is carried.
void GoodsExchangeInterface::_remove_equipment_move_tag() {
  if (EquipmentMoveTag* tag = equipment_move_tag.get()) tag->queue_free();
  // Set to null right away, because the flows and move take a tag found here as a sign that an
  // item is still being carried.
  equipment_move_tag = nullptr;
  if (engine::Control* item = select_node.get()) cancel_select_of(*item);
  select_node = nullptr;
  my_goods_interface_node->hide_sell_area();
  other_goods_interface_node->hide_sell_area();
  // Picking up from the other side closes off that panel alone, so there is no counterpart for the
  // player's goods.
  other_goods_interface_node->forbid_area_hide();
  goods_menu_charactar_interface_node->show_allow_all();
  goods_menu_charactar_interface_node->forbid_effect_close();
  set_buttons_disabled(false);
}

TrophyExchangeInterface::TrophyExchangeInterface() {
  set_name("TrophyExchangeInterface");
  get_other_goods()->title = "战利品";
}

void TrophyExchangeInterface::_ready() {
  GoodsExchangeInterface::_ready();
  // With this type the price recount is skipped, which leaves price_dif free to hold the trophy
  // money.
  set_menu_type(MenuConstants::GOODS_EXCHANGE_MENU_TYPE_ENUM::TROPHY);
}

// The money travels as price_dif and is paid with the next successful save, which sets it back to
// 0. A load keeps the amount, so this may be called before or after it, but clear_data drops it.
void TrophyExchangeInterface::init_trophy_money(int64_t money) { _set_price_dif(money); }

// Like the base method, but without touching the world's castle selection, which has no part in
// collecting trophies.
void TrophyExchangeInterface::hide_menu() {
  set_visible(false);
  clear_data();
  set_process_input(false);
}

}  // namespace sandtable
