#include "game/menu/goods_exchange_interface.h"

#include "engine/ui/label.h"
#include "game/state/global_common_data.h"
#include "game/state/global_player_data.h"
#include "game/ui/click_sound_buttons.h"
#include "game/world/world_scene.h"

namespace sandtable {

namespace {

const char* shop_title(const engine::String& shop_name) {
  if (shop_name == "weapon_shop") return "武器店";
  if (shop_name == "armour_shop") return "防具店";
  if (shop_name == "horse_shop") return "马店";
  return "物品";
}

}  // namespace

GoodsExchangeInterface::GoodsExchangeInterface() : WorldMenuPanel("GoodsExchangeInterface", "物品", {260, 170}) {
  set_position(get_position() + engine::Vector2(70, 0));
  add_button("关闭").pressed.connect(*this, [this] { hide_menu(); });
}

void GoodsExchangeInterface::show_menu(const engine::String& castle_uid, const engine::String& shop) {
  const engine::Dictionary castle = GlobalPlayerData::instance().castle_data.get(castle_uid).as_dictionary();
  const engine::Dictionary shop_json = castle.get(shop).as_dictionary();
  init_data(GlobalPlayerData::instance().my_goods_list, shop_json.get("goods_list").as_array(), engine::Array());
  set_menu_type(MenuConstants::GOODS_EXCHANGE_MENU_TYPE_ENUM::EXCHANGE_GOODS);
  shop_name = shop;
  get_title_label().set_text(shop_title(shop));
  set_visible(true);
}

void GoodsExchangeInterface::hide_menu() {
  set_visible(false);
  shop_name = "";
  my_goods_list = engine::Array();
  other_goods_list = engine::Array();
  hero_jsons = engine::Array();
  if (auto* world = dynamic_cast<WorldScene*>(GlobalCommonData::instance().world_scene_node.get())) {
    world->clear_selected_castle_interface();
  }
}

void GoodsExchangeInterface::init_data(engine::Array my_goods, engine::Array other_goods, engine::Array heroes) {
  my_goods_list = my_goods.duplicate(true);
  other_goods_list = other_goods.duplicate(true);
  hero_jsons = heroes.duplicate(true);
  show_counts();
}

void GoodsExchangeInterface::show_counts() {
  std::string text = "我的物品: " + std::to_string(my_goods_list.size()) + " 种";
  if (menu_type != MenuConstants::GOODS_EXCHANGE_MENU_TYPE_ENUM::MY_GOODS) {
    text += "\n店内物品: " + std::to_string(other_goods_list.size()) + " 种";
  }
  get_content_label().set_text(text);
}

}  // namespace sandtable
