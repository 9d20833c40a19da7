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

std::string losses_text(const std::vector<CasualtyStatistics>& records) {
  std::string text;
  for (const CasualtyStatistics& record : records) {
    text += record.team_name + " 阵亡 " + std::to_string(record.death_values_list.size()) + " 重伤 " +
            std::to_string(record.injured_values_list.size()) + "\n";
  }
  return text;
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

BattleEndMenu::BattleEndMenu() {
  set_name("BattleEndMenu");
  set_rect({{120, 60}, {400, 240}});
  set_style(engine::StyleBox::flat(engine::Color(0.1, 0.1, 0.12, 0.9)));
  title_node = add_label(*this, {{0, 16}, {400, 30}}, 20);
  title_node->set_align(engine::HAlign::CENTER);
  counts_node = add_label(*this, {{24, 56}, {352, 130}}, 12);
  button_node = add_button(*this, "下一步", {{140, 196}, {120, 28}});
  button_node->pressed.connect(this, &BattleEndMenu::press_button);
  set_visible(false);
}

void BattleEndMenu::init_base_data(int64_t pros, int64_t cons, int64_t result) {
  pros_total = pros;
  cons_total = cons;
  battle_result = result;
  const bool win = result == BattleConstants::BATTLE_RESULT_ENUM::WIN;
  title_node->set_text(win ? "胜利" : "战败");
  button_node->set_text(win ? "下一步" : "返回");
}

void BattleEndMenu::show_menu() {
  counts_node->set_text("我方 " + std::to_string(pros_total) + " 人\n" + losses_text(pros_data) + "敌方 " +
                        std::to_string(cons_total) + " 人\n" + losses_text(cons_data));
  set_visible(true);
}

void BattleEndMenu::clear_data() {
  pros_data.clear();
  cons_data.clear();
  counts_node->set_text("");
}

void BattleEndMenu::press_button() {
  if (battle_result == BattleConstants::BATTLE_RESULT_ENUM::WIN) {
    next_step_sign.emit();
  } else {
    campaign_mode_battle_end_sign.emit();
  }
}

BSUnitCountInterface::BSUnitCountInterface() {
  set_name("BSUnitCountInterface");
  set_rect({{23, 4}, {594, 20}});
  counts_node = add_label(*this, {{0, 0}, {594, 20}}, 12);
  counts_node->set_align(engine::HAlign::CENTER);
  auto* slow = create_child<engine::Control>();
  slow->set_name("TimeSlowTag");
  slow->set_visible(false);
  add_child(std::make_unique<WeatherIcon>());
}

void BSUnitCountInterface::init_data(int64_t my_total, int64_t enemy_total, int64_t teammate_total) {
  my_count = my_total;
  enemy_count = enemy_total;
  teammate_count = teammate_total;
  refresh();
}

void BSUnitCountInterface::update_my_unit_count(int64_t count) {
  my_count = count;
  refresh();
}

void BSUnitCountInterface::update_teammate_count(int64_t count) {
  teammate_count = count;
  refresh();
}

void BSUnitCountInterface::update_enemy_unit_count(int64_t count) {
  enemy_count = count;
  refresh();
}

void BSUnitCountInterface::refresh() {
  counts_node->set_text("我方 " + std::to_string(my_count) + " 友军 " + std::to_string(teammate_count) + " : 敌方 " +
                        std::to_string(enemy_count));
}

void BSOrganizeInterface::update_count(int64_t shortcut, int64_t difference) {
  for (const engine::Variant& entry : group_counts) {
    engine::Dictionary group = entry.as_dictionary();
    if (group.get("shortcut").as_int() == shortcut) group["count"] = group.get("count").as_int() + difference;
  }
}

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
