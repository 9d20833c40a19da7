#include "game/battle/scene/battle_interface_stand_ins.h"

#include <string>

#include "engine/ui/label.h"
#include "engine/ui/theme.h"
#include "game/equipment/good_constant.h"
#include "game/equipment/weapon_utils.h"
#include "game/state/battle_constants.h"
#include "game/state/global_player_data.h"
#include "game/ui/click_sound_buttons.h"

namespace sandtable::stand_in {

namespace {

engine::Label* add_label(engine::Control& parent, const engine::Rect2& rect, int font_size) {
  auto* label = parent.create_child<engine::Label>("");
  label->set_rect(rect);
  label->set_font_size(font_size);
  label->set_autowrap(true);
  return label;
}

engine::Button* add_button(engine::Control& parent, const char* text, const engine::Rect2& rect) {
  auto* button = parent.add_child(std::make_unique<sandtable::Button>(text));
  button->set_rect(rect);
  return button;
}

// Every item record of the copies carries the side it lies on.
engine::Array marked_copy(const engine::Array& goods_list, GoodConstant::GOOD_ORIGIN_ENUM::Value origin) {
  engine::Array copy = goods_list.duplicate(true);
  for (const engine::Variant& goods : copy) {
    goods.as_dictionary().get("weapon_dic").as_dictionary()["good_origin"] = static_cast<int64_t>(origin);
  }
  return copy;
}

}  // namespace

TrophyExchangeInterface::TrophyExchangeInterface() {
  set_name("TrophyExchangeInterface");
  set_rect({{80, 30}, {480, 300}});
  set_style(engine::StyleBox::flat(engine::Color(0.12, 0.1, 0.08, 0.95)));
  list_node = add_label(*this, {{20, 16}, {440, 220}}, 12);
  money_node = add_label(*this, {{20, 240}, {240, 24}}, 12);
  add_button(*this, "确定", {{270, 260}, {90, 28}})->pressed.connect(this, &TrophyExchangeInterface::confirm);
  add_button(*this, "关闭", {{370, 260}, {90, 28}})
      ->pressed.connect(this, &TrophyExchangeInterface::close_without_save);
  set_visible(false);
}

void TrophyExchangeInterface::init_data(const engine::Array& my_goods_json_list,
                                        const engine::Array& other_goods_json_list, const engine::Array& heroes) {
  my_goods_list = marked_copy(my_goods_json_list, GoodConstant::GOOD_ORIGIN_ENUM::MINE);
  other_goods_list = marked_copy(other_goods_json_list, GoodConstant::GOOD_ORIGIN_ENUM::OTHER);
  hero_list = heroes.duplicate(true);
  refresh();
}

void TrophyExchangeInterface::init_trophy_money(int64_t money) {
  price_dif = money;
  refresh();
}

void TrophyExchangeInterface::clear_data() {
  my_goods_list = {};
  other_goods_list = {};
  hero_list = {};
  price_dif = 0;
  refresh();
}

void TrophyExchangeInterface::confirm() {
  GlobalPlayerData& player = GlobalPlayerData::instance();
  player.update_money(price_dif);
  price_dif = 0;
  engine::Array mine = my_goods_list.duplicate(true);
  for (const engine::Variant& goods : other_goods_list) {
    engine::Dictionary taken = goods.as_dictionary().duplicate(true);
    taken.get("weapon_dic").as_dictionary()["good_origin"] = static_cast<int64_t>(GoodConstant::GOOD_ORIGIN_ENUM::MINE);
    mine.append(taken);
  }
  player.my_goods_list = WeaponUtils::group_by_weapon_dic(mine);
  my_goods_list = marked_copy(player.my_goods_list, GoodConstant::GOOD_ORIGIN_ENUM::MINE);
  other_goods_list = {};
  refresh();
  finish_sign.emit();
}

void TrophyExchangeInterface::close_without_save() {
  set_visible(false);
  clear_data();
  finish_sign.emit();
}

void TrophyExchangeInterface::refresh() {
  std::string text;
  for (const engine::Variant& goods : other_goods_list) {
    const engine::Dictionary record = goods.as_dictionary().get("weapon_dic").as_dictionary();
    const engine::Dictionary resolved = WeaponUtils::get_weapon_json(record);
    text += resolved.get("zh_name").as_string() + " " + resolved.get("quality_name").as_string() + " ×" +
            std::to_string(goods.as_dictionary().get("count").as_int()) + "  " +
            std::to_string(record.get("price").as_int()) + "\n";
  }
  list_node->set_text(text);
  std::string money = "我的斐隆:" + std::to_string(GlobalPlayerData::instance().get_money() + price_dif);
  if (price_dif != 0) money += "(+" + std::to_string(price_dif) + ")";
  money_node->set_text(money);
}

}  // namespace sandtable::stand_in
