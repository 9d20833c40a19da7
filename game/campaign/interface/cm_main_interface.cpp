/*
 * Runs the campaign's main screen: a row of level cards, the panel of the chosen level, and the
 * buttons that lead to goods, heroes, battle preparation and back. A chosen card reports through
 * its signal to _on_CMLevelCard_choose_card_sign, which releases the card chosen before, sets the
 * campaign's current level and refills the panel. Cards are kept once made, with level n at index
 * n - 1. When level_max grows, refresh_card must run before the new level can be chosen.
 */
#include "game/campaign/interface/cm_main_interface.h"

#include "engine/scene/scene_library.h"
#include "engine/ui/box_container.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_container.h"
#include "game/campaign/cm_utils.h"
#include "game/campaign/global_cm_data.h"
#include "game/campaign/interface/cm_goods_exchange_interface.h"
#include "game/campaign/interface/cm_level_card.h"
#include "game/campaign/interface/cm_team_menu.h"
#include "game/campaign/interface/cm_widgets.h"
#include "game/campaign/interface/level_info_interface.h"
#include "game/menu/menu_parts.h"
#include "game/state/global_player_data.h"
#include "game/unit/unit_utils.h"

namespace sandtable {

namespace {

constexpr engine::Rect2 kCardRowRect{10, 30, 620, CMLevelCard::SIZE.y + 8};
constexpr engine::Vector2 kLevelInfoAt{10, 218};
constexpr const char* kHeroIcon = "resource/ws/icon/unit_count_icon.png";

template <typename T>
T* add_button(engine::Control& screen, const char* name, const char* text, engine::Vector2 at) {
  auto* button = screen.create_child<T>();
  button->set_name(name);
  button->button_name = text;
  button->set_position(at);
  return button;
}

}  // namespace

CMMainInterface::CMMainInterface() {
  set_name("CMMainInterface");
  set_anchors_preset(engine::LayoutPreset::FULL_RECT);
  set_visible(false);
  MenuParts::add_page_background(*this);
  MenuParts::add_text(*this, "Title", {12, 6, 200, 20}, "战役");
  MenuParts::add_text(*this, "MoneyTitle", {480, 6, 40, 20}, "斐隆");
  money_value_node = MenuParts::add_text(*this, "MoneyValue", {520, 6, 110, 20});

  scroll_container_node = create_child<engine::ScrollContainer>();
  scroll_container_node->set_name("ScrollContainer");
  scroll_container_node->set_rect(kCardRowRect);
  scroll_container_node->set_enable_h_scroll(true);
  scroll_container_node->set_enable_v_scroll(false);
  card_list_node = scroll_container_node->create_child<engine::HBoxContainer>();
  card_list_node->set_name("CardList");
  // Must stay 0 as long as scroll_to_card_later counts in card widths alone; a gap would shift
  // each further card a little more.
  card_list_node->set_separation(0);

  level_info_node = create_child<LevelInfoInterface>();
  level_info_node->set_position(kLevelInfoAt);

  my_stuff_button_node = add_button<CMButton02>(*this, "MyStuffButton", "我的物品", {420, 230});
  my_hero_button_node = add_button<CMButton02>(*this, "MyHeroButton", "我的英雄", {500, 230});
  my_hero_button_node->icon = kHeroIcon;
  back_button_node = add_button<CMButton>(*this, "BackButton", "返回", {410, 304});
  prepare_button_node = add_button<CMButton>(*this, "PrepareButton", "准备战斗", {520, 304});
  back_button_node->pressed.connect(this, &CMMainInterface::_on_BackButton_pressed);
  prepare_button_node->pressed.connect(this, &CMMainInterface::_on_PrepareButton_pressed);
  my_stuff_button_node->pressed.connect(this, &CMMainInterface::_on_MyStuffButton_pressed);
  my_hero_button_node->pressed.connect(this, &CMMainInterface::_on_MyHeroButton_pressed);

  cm_goods_exchange_interface_node = create_child<CMGoodsExchangeInterface>();
  cm_goods_exchange_interface_node->hide_menu_sign.connect(this, &CMMainInterface::show_money);
  cm_goods_exchange_interface_node->finish_sign.connect(*this, [] { GlobalCMData::instance().save_async(); });
  cm_team_menu_node = create_child<CMTeamMenu>();
  cm_team_menu_node->cm_team_page_close.connect(this, &CMMainInterface::refresh_hero_cue);
}

void CMMainInterface::_ready() {
  cm_goods_exchange_interface_node->set_menu_type(MenuConstants::GOODS_EXCHANGE_MENU_TYPE_ENUM::EXCHANGE_GOODS);
  // A temporary card is made only to measure it and is gone after this line. Until then card_size
  // is not set from a card, so scrolling by card width depends on _ready having run.
  card_size = engine::instance_scene_as<CMLevelCard>(CMLevelCard::SCENE_PATH)->get_size();
}

void CMMainInterface::show_menu() {
  refresh_hero_cue();
  const int64_t level_max = GlobalCMData::instance().level_max;
  // Builds the row on the first opening only; levels opened later are added by refresh_card.
  if (cards_.empty()) build_cards(1, level_max);
  // With no card chosen yet, the highest open level is taken. On later openings the player's
  // choice and scroll position stay as they were.
  if (!current_choose_card_node) {
    if (CMLevelCard* last = get_card(level_max)) last->choose();
    scroll_to_card_later(level_max - 1);
  }
  set_visible(true);
  show_money();
}

void CMMainInterface::hide_menu() { set_visible(false); }

void CMMainInterface::refresh_card() {
  // Continues after the last card: with 5 cards and level_max 7 it adds levels 6 and 7, and with
  // nothing new the loop does not run.
  build_cards(static_cast<int64_t>(cards_.size()) + 1, GlobalCMData::instance().level_max);
}

void CMMainInterface::choose_last_one() {
  const int64_t level_max = GlobalCMData::instance().level_max;
  // Does nothing if the last card is already chosen; the row is scrolled to it either way.
  if (CMLevelCard* last = get_card(level_max)) last->choose();
  scroll_to_card_later(level_max - 1);
}

// The panel takes this level even if it has no card or another card is chosen.
void CMMainInterface::refresh_card_info(int64_t level) {
  if (CMLevelCard* card = get_card(level)) card->init_data(level);
  level_info_node->init_data(level);
}

void CMMainInterface::choose_card_by_level(int64_t level) {
  CMLevelCard* card = get_card(level);
  // Leaving early for the chosen card matters: it would emit no signal, so the flag set below
  // would stay on and the next click would release its card without animation.
  if (!card || card == current_choose_card_node.get()) return;
  // Has to be set before the call, since the card's signal runs the handler that reads it.
  is_choose_no_animation = true;
  card->choose_no_animation();
}

void CMMainInterface::_on_PrepareButton_pressed() {
  hide_menu();
  prepare_battle_sign.emit();
  level_info_node->close_detail_page();
}

void CMMainInterface::_on_BackButton_pressed() {
  hide_menu();
  back_sign.emit();
  level_info_node->close_detail_page();
}

void CMMainInterface::_on_MyStuffButton_pressed() {
  GlobalPlayerData& player = GlobalPlayerData::instance();
  cm_goods_exchange_interface_node->init_data(player.my_goods_list, engine::Array(), UnitUtils::list_hero_json(player.team_data));
  cm_goods_exchange_interface_node->show_menu2();
  level_info_node->close_detail_page();
}

void CMMainInterface::_on_MyHeroButton_pressed() {
  cm_team_menu_node->init_data(GlobalPlayerData::instance().team_data);
  cm_team_menu_node->show_menu();
  level_info_node->close_detail_page();
}

void CMMainInterface::_on_CMLevelCard_choose_card_sign(CMLevelCard* card) {
  // A card reports only when it was not chosen yet, so the one held here is the card to be
  // released.
  if (CMLevelCard* before = current_choose_card_node.get()) {
    if (is_choose_no_animation) {
      before->unchoose_no_animation();
    } else {
      before->unchoose();
    }
  }
  // Holds for one choice only, so that the next click is animated again.
  is_choose_no_animation = false;
  const int64_t level = card->get_level();
  GlobalCMData::instance().set_current_level(level);
  current_choose_card_node = card;
  level_info_node->init_data(level);
  level_info_node->close_detail_page();
}

CMLevelCard* CMMainInterface::get_card(int64_t level) const {
  // Levels count from 1: with 3 cards, level 3 gives index 2, while 0 and 4 give null.
  if (level < 1 || level > static_cast<int64_t>(cards_.size())) return nullptr;
  return cards_[static_cast<size_t>(level - 1)];
}

void CMMainInterface::build_cards(int64_t from_level, int64_t to_level) {
  for (int64_t level = from_level; level <= to_level; ++level) {
    auto* card = card_list_node->add_child(engine::instance_scene_as<CMLevelCard>(CMLevelCard::SCENE_PATH));
    card->init_data(level);
    card->choose_card_sign.connect(this, &CMMainInterface::_on_CMLevelCard_choose_card_sign);
    // Appended in level order without gaps, which is what get_card and refresh_card count on.
    cards_.push_back(card);
  }
}

void CMMainInterface::scroll_to_card_later(int64_t index) {
  // Cards added just now have no place in the layout yet. The deferred call updates the layout
  // first, so that the scroll range already includes them. Index 4 with cards 112 wide scrolls to
  // 448, which puts level 5 at the left edge if the row is long enough.
  call_deferred([this, index] {
    engine::Gui::of(*get_tree()).update_layout();
    scroll_container_node->set_h_scroll(static_cast<double>(index) * card_size.x);
  });
}

// Runs on each opening and whenever the team page closes, since changes to the heroes there can
// alter whether another may be created.
void CMMainInterface::refresh_hero_cue() {
  if (CMUtils::get_is_allow_create_hero()) {
    my_hero_button_node->cue();
  } else {
    my_hero_button_node->cancel_cue();
  }
}

void CMMainInterface::show_money() { money_value_node->set_text(std::to_string(GlobalPlayerData::instance().get_money())); }

}  // namespace sandtable
