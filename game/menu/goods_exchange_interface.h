#pragma once

#include "engine/core/variant.h"
#include "game/menu/world_menu_panel.h"
#include "game/state/menu_constants.h"

namespace sandtable {

// The goods screen: a shop's stock against the player's goods, or the player's goods alone.
class GoodsExchangeInterface : public WorldMenuPanel {
 public:
  GoodsExchangeInterface();
  std::string get_class() const override { return "GoodsExchangeInterface"; }

  // The stock of that shop of that castle in the player state.
  void show_menu(const engine::String& castle_uid, const engine::String& shop_name);
  // Also tells the world that no castle screen is open any more.
  void hide_menu() override;
  void init_data(engine::Array my_goods_list, engine::Array other_goods_list, engine::Array hero_jsons);
  void set_menu_type(MenuConstants::GOODS_EXCHANGE_MENU_TYPE_ENUM::Value type) {
    menu_type = type;
    show_counts();
  }

  MenuConstants::GOODS_EXCHANGE_MENU_TYPE_ENUM::Value menu_type = MenuConstants::GOODS_EXCHANGE_MENU_TYPE_ENUM::EXCHANGE_GOODS;
  engine::String shop_name;
  engine::Array my_goods_list;
  engine::Array other_goods_list;
  engine::Array hero_jsons;

 private:
  void show_counts();
};

}  // namespace sandtable
