/*
 * Builds plain battle widgets from labels and buttons: an end-of-battle page, a head-count line
 * and the counter of the control groups. The end page is filled first, with totals and result
 * through init_base_data and with the casualty records in pros_data and cons_data; show_menu then
 * turns them into text, and the button emits one of two signals by the stored result. The
 * head-count line keeps three numbers and rewrites its whole text whenever one of them changes.
 */
#include "game/battle/scene/battle_interface_stand_ins.h"

#include <string>

#include "engine/ui/label.h"
#include "engine/ui/theme.h"
#include "game/state/battle_constants.h"
#include "game/ui/click_sound_buttons.h"

namespace sandtable::stand_in {

namespace {

// The parent owns the label; the returned pointer is borrowed and stays good while the label
// remains its child.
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

// One line per record, with the counts taken from the list lengths: 3 deaths and 2 injuries end in
// "阵亡 3 重伤 2". No records give an empty text, so the side shows its total alone.
std::string losses_text(const std::vector<CasualtyStatistics>& records) {
  std::string text;
  for (const CasualtyStatistics& record : records) {
    text += record.team_name + " 阵亡 " + std::to_string(record.death_values_list.size()) + " 重伤 " +
            std::to_string(record.injured_values_list.size()) + "\n";
  }
  return text;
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

// Any result other than WIN is worded as a defeat. The totals are only stored here and reach the
// screen with show_menu.
void BattleEndMenu::init_base_data(int64_t pros, int64_t cons, int64_t result) {
  pros_total = pros;
  cons_total = cons;
  battle_result = result;
  const bool win = result == BattleConstants::BATTLE_RESULT_ENUM::WIN;
  title_node->set_text(win ? "胜利" : "战败");
  button_node->set_text(win ? "下一步" : "返回");
}

// The text is a snapshot: records added later appear only after another call.
void BattleEndMenu::show_menu() {
  counts_node->set_text("我方 " + std::to_string(pros_total) + " 人\n" + losses_text(pros_data) + "敌方 " +
                        std::to_string(cons_total) + " 人\n" + losses_text(cons_data));
  set_visible(true);
}

// Totals and result stay until the next init_base_data.
void BattleEndMenu::clear_data() {
  pros_data.clear();
  cons_data.clear();
  counts_node->set_text("");
}

// Tests the same stored result that chose the button's wording, so label and signal agree.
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

// The difference is signed: a group at 12 given -1 becomes 11. A shortcut that no group carries
// changes nothing.
void BSOrganizeInterface::update_count(int64_t shortcut, int64_t difference) {
  for (const engine::Variant& entry : group_counts) {
    engine::Dictionary group = entry.as_dictionary();
    if (group.get("shortcut").as_int() == shortcut) group["count"] = group.get("count").as_int() + difference;
  }
}

}  // namespace sandtable::stand_in
