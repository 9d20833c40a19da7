#pragma once

#include <memory>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "engine/ui/control.h"
#include "game/menu/world_menu_panel.h"
#include "game/battle/scene/battle_screens.h"
#include "game/state/menu_constants.h"

namespace engine {
class Label;
}

namespace sandtable {

class Button;
class Dialogue;
class EquipmentDetailInterface;
class EquipmentItemModule;
class EquipmentMoveTag;
class GoodInterface;
class GoodRowBase;
class GoodsPanelBase;
class GoodRightInterface;
class GoodsExchangeFlow;
class GoodsMenuCharactarInterface;
class MyGoodsInterface;
class OtherGoodsInterface;

// Where goods change hands: a castle shop, the trophies of a won battle, or the player's own
// goods. Every change is made on working copies; the global state changes only on saving.
class GoodsExchangeInterface : public engine::Control, public virtual GoodsExchangeScreen {
 public:
  using MenuType = MenuConstants::GOODS_EXCHANGE_MENU_TYPE_ENUM::Value;

  GoodsExchangeInterface();
  ~GoodsExchangeInterface() override;
  std::string get_class() const override { return "GoodsExchangeInterface"; }

  // The shop of that castle against the player's goods and heroes.
  void show_menu(const engine::String& castle_uid, const engine::String& shop_name) override;
  void show_menu2() override;
  void hide_menu() override;
  // Hero entries are looked up to their records; the lists given are never changed.
  void init_data(const engine::Array& my_goods, const engine::Array& other_goods,
                 const engine::Array& hero_items) override;
  void set_menu_type(MenuType type) override;
  void clear_data() override;

  // Moves count items of a row or a worn slot to the other side, or to the player.
  void to_shop(engine::Control& item, int64_t count = 1, bool from_drop_area = false);
  void to_me(engine::Control& item, int64_t count = 1, bool from_drop_area = false);

  void _on_ConfirmButton_pressed();
  void _on_CancelButton_pressed();
  void _on_CloseButton_pressed();
  void _on_CancelEquipButton_pressed();
  void _on_Dialogue_submit_sign(engine::Variant type);
  void _on_Dialogue_cancel_sign();
  void _on_MyGoodsInterface_to_shop_sign(GoodInterface* row, int64_t count);
  void _on_OtherGoodsInterface_to_me_sign(GoodRightInterface* row, int64_t count);
  void _on_EquipmentDetailInterface_equipment_take_sign();
  void _on_EquipmentDetailInterface_equipment_give_sign();
  void _on_EquipmentDetailInterface_equipment_take_down_fe_sign();
  void _on_EquipmentDetailInterface_equipment_give_fe_sign();
  void _on_EquipmentDetailInterface_equipment_equip_sign();
  void _on_EquipmentDetailInterface_equipment_lock_sign();
  void _on_EquipmentDetailInterface_equipment_unlock_sign();
  void _on_EquipmentDetailInterface_close_page_sign();

  void _show_equipment_detail(const engine::Dictionary& record, engine::Vector2 position, int64_t goods_space);
  void _hide_equipment_detail();
  // Equips a row on the chosen hero: into the slot given, the one slot of its kind, or,
  // for a weapon, the slot the player picks next.
  void _click_to_change_equipment_mobile(engine::Control& row, EquipmentItemModule* slot = nullptr);
  // Puts a row's record into the slot, one item leaves the row and the slot's old item joins
  // the player's goods.
  void _change_equipment(engine::Control& row, EquipmentItemModule* slot);
  void end_waiting_for_slot();
  void set_buttons_disabled(bool disabled);
  // Frees the carried tag and undoes what carrying it showed.
  void _remove_equipment_move_tag();
  void _update_price_dif();

  void _ready() override;
  void _physics_process(double delta) override;
  void _input(const engine::InputEvent& event) override;

  // The tap and pointer flows are chosen from the platform; tests drive either.
  void use_flow(std::unique_ptr<GoodsExchangeFlow> flow);
  GoodsExchangeFlow& get_flow() const { return *flow_; }

  MyGoodsInterface* get_my_goods() const { return my_goods_interface_node; }
  OtherGoodsInterface* get_other_goods() const { return other_goods_interface_node; }
  GoodsMenuCharactarInterface* get_hero_panel() const { return goods_menu_charactar_interface_node; }
  EquipmentDetailInterface* get_detail() const { return equipment_detail_interface_node; }
  Dialogue* get_dialogue() const { return dialogue_node; }
  engine::Label& get_price_dif_label() const { return *price_dif2_node; }
  engine::Label& get_my_money_label() const { return *my_money_node; }

  MenuType menu_type = MenuConstants::GOODS_EXCHANGE_MENU_TYPE_ENUM::EXCHANGE_GOODS;
  engine::String castle_uid;
  engine::String shop_name;
  engine::Array origin_my_goods_json_list;
  engine::Array origin_other_goods_json_list;
  engine::Array origin_hero_list;
  engine::Array save_my_goods_json_list;
  engine::Array save_other_goods_json_list;
  engine::Array save_hero_list;
  int64_t price_dif = 0;
  engine::Ref<engine::Control> select_node;
  int64_t select_node_type = 0;
  bool is_ready_change_equipment = false;
  engine::Ref<EquipmentMoveTag> equipment_move_tag;
  engine::Vector2 equipment_move_tag_origin_position;

 protected:
  // What a variant does after a confirm.
  virtual void _on_ConfirmButton_pressed_do_something() {}
  // Saves, and reloads from what was saved; false, changing nothing, when the money
  // cannot pay the difference.
  bool _save_and_reload(bool reload = true);
  void _set_price_dif(int64_t amount);
  // Working copies of hero records, the lists' stacks checked.
  void load(const engine::Array& my_goods, const engine::Array& other_goods, const engine::Array& hero_records);
  bool has_changes() const;
  void close();

 private:
  void move(engine::Control& item, int64_t count, bool from_drop_area, bool to_other);
  GoodsPanelBase& panel_of(const GoodRowBase& row) const;

  MyGoodsInterface* my_goods_interface_node = nullptr;
  OtherGoodsInterface* other_goods_interface_node = nullptr;
  GoodsMenuCharactarInterface* goods_menu_charactar_interface_node = nullptr;
  Button* confirm_button_node = nullptr;
  Button* cancel_button_node = nullptr;
  Button* cancel_equip_button_node = nullptr;
  engine::Control* close_button_node = nullptr;
  engine::Control* price_dif_background_node = nullptr;
  engine::Label* price_dif2_node = nullptr;
  engine::Label* my_money_node = nullptr;
  EquipmentDetailInterface* equipment_detail_interface_node = nullptr;
  Dialogue* dialogue_node = nullptr;
  std::unique_ptr<GoodsExchangeFlow> flow_;
};

// The trophy page after a won battle: the player's goods against the trophies, the trophy
// money paid on saving.
class TrophyExchangeInterface : public GoodsExchangeInterface, public TrophyExchangeScreen {
 public:
  TrophyExchangeInterface();
  std::string get_class() const override { return "TrophyExchangeInterface"; }

  void init_trophy_money(int64_t money) override;
  // The battle closes the page itself; no castle page to forget.
  void hide_menu() override;

  void _ready() override;
};

}  // namespace sandtable
