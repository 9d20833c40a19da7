#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/ui/control.h"

namespace engine {
class HBoxContainer;
class Label;
class ScrollContainer;
}  // namespace engine

namespace sandtable {

class CMButton;
class CMButton02;
class CMGoodsExchangeInterface;
class CMTeamMenu;
class CMLevelCard;
class LevelInfoInterface;

// Where the campaign begins: one card per open level in a scrolling row, the selected level's
// panel, the player's money, and the ways on to the battle set-up, the goods, the heroes and
// back. Choosing a card makes its level the campaign's current level.
class CMMainInterface : public engine::Control {
 public:
  CMMainInterface();
  std::string get_class() const override { return "CMMainInterface"; }

  void _ready() override;

  void show_menu();
  void hide_menu();
  // Cards for the levels after the last card up to level_max.
  void refresh_card();
  void choose_last_one();
  void refresh_card_info(int64_t level);
  // Nothing when that level's card is selected already; else selects it without animation.
  void choose_card_by_level(int64_t level);

  void _on_PrepareButton_pressed();
  void _on_BackButton_pressed();
  void _on_MyStuffButton_pressed();
  void _on_MyHeroButton_pressed();
  void _on_CMLevelCard_choose_card_sign(CMLevelCard* card);

  // The card of the level, or none past the row.
  CMLevelCard* get_card(int64_t level) const;
  const std::vector<CMLevelCard*>& get_cards() const { return cards_; }
  engine::ScrollContainer& get_scroll_container() const { return *scroll_container_node; }
  LevelInfoInterface& get_level_info() const { return *level_info_node; }
  CMButton02& get_my_hero_button() const { return *my_hero_button_node; }
  engine::Label& get_money_value() const { return *money_value_node; }
  CMGoodsExchangeInterface& get_goods_page() const { return *cm_goods_exchange_interface_node; }
  CMTeamMenu& get_team_menu() const { return *cm_team_menu_node; }

  engine::Signal<> prepare_battle_sign;
  engine::Signal<> back_sign;

  engine::Ref<CMLevelCard> current_choose_card_node;
  engine::Vector2 card_size;
  bool is_choose_no_animation = false;

 private:
  void build_cards(int64_t from_level, int64_t to_level);
  // Once the new cards have been laid out.
  void scroll_to_card_later(int64_t index);
  void refresh_hero_cue();
  void show_money();

  engine::ScrollContainer* scroll_container_node = nullptr;
  engine::HBoxContainer* card_list_node = nullptr;
  LevelInfoInterface* level_info_node = nullptr;
  engine::Label* money_value_node = nullptr;
  CMButton* prepare_button_node = nullptr;
  CMButton* back_button_node = nullptr;
  CMButton02* my_stuff_button_node = nullptr;
  CMButton02* my_hero_button_node = nullptr;
  CMGoodsExchangeInterface* cm_goods_exchange_interface_node = nullptr;
  CMTeamMenu* cm_team_menu_node = nullptr;
  std::vector<CMLevelCard*> cards_;
};

}  // namespace sandtable
