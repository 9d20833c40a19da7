/*
 * Shows one team as sorted rows and offers actions on the chosen one. init_data numbers the
 * records, groups them by hero or soldier kind, sorts the groups and fills pooled rows, adding up
 * the soldiers' worth on the way. A row's choose_soldier_sign leads to select_node, which stores
 * the selection, updates the preview and decides which buttons are visible. Upgrade, attribute and
 * skill buttons emit signals for other pages to open; a soldier upgrade comes back through
 * upgrade_solider, which changes the record and rebuilds the rows while trying to keep the
 * selection.
 */
#include "game/menu/team_menu_my_team.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/texture_rect.h"
#include "game/menu/menu_parts.h"
#include "game/menu/shortcut_num_set_big_interface.h"
#include "game/menu/team_info_box.h"
#include "game/menu/team_menu_soldier_item.h"
#include "game/menu/unit_detail_target.h"
#include "game/state/global_user_setting.h"
#include "game/ui/click_sound_buttons.h"
#include "game/unit/hero_utils.h"
#include "game/unit/skill_utils.h"
#include "game/unit/soldier_units.h"
#include "game/unit/unit_utils.h"

namespace sandtable {

namespace {

namespace UnitType = UnitConstant::UNIT_TYPE_ENUM;

constexpr engine::Vector2 kSize{300, 320};
constexpr double kListWidth = TeamMenuSoldierItem::SIZE.x + 12;
constexpr double kButtonWidth = 72;
constexpr double kButtonHeight = 26;
// Base score of a hero row. Soldier rows score their star, so a kind with star 3 scores 3 and
// stands behind any hero, as long as stars stay below 1000.
constexpr int64_t kHeroScore = 1000;

Button* add_button(engine::Control& parent, const char* name, const char* text) {
  auto* button = parent.create_child<Button>(text);
  button->set_name(name);
  button->set_custom_minimum_size({kButtonWidth, kButtonHeight});
  return button;
}

int64_t row_score(const engine::Dictionary& row_record) {
  if (row_record.get("unit_type", UnitType::HERO).as_int() == UnitType::HERO) {
    return kHeroScore + (row_record.get("is_leader", false).as_bool() ? 1 : 0);
  }
  const std::optional<engine::Dictionary> kind = SoldierUnits::get_data(row_record.get("soldier_uid", "").as_string());
  // A kind without data scores 0 and sinks to the end of the list instead of stopping the build.
  return kind ? kind->get("star", 0).as_int() : 0;
}

// One row record per hero and per soldier kind, in the order their first records stand.
engine::Array group_rows(const engine::Array& records) {
  engine::Array rows;
  engine::Dictionary row_by_key;
  for (const engine::Variant& item : records) {
    const engine::Dictionary record = item.as_dictionary();
    const bool hero = UnitUtils::is_hero_by_json(record);
    const engine::String key = hero ? record.get("hero_uid", "").as_string() : record.get("soldier_uid", "").as_string();
    // The prefix keeps the two sorts of uid apart: a hero "7" becomes "h:7" and a soldier kind "7"
    // becomes "s:7", so they get separate rows.
    const engine::String tagged = (hero ? "h:" : "s:") + key;
    if (const engine::Variant found = row_by_key.get(tagged); !found.is_nil()) {
      // The row found here is the one already placed in rows, so the soldier joins it there. A
      // second record of the same hero adds nothing.
      if (!hero) found.as_dictionary().get("soldier_list").as_array().append(record);
      continue;
    }
    // A hero row carries just its type and uid, while a soldier row holds the records themselves,
    // including the team_index that init_data has put on them.
    engine::Dictionary row = hero ? engine::Dictionary{{"unit_type", UnitType::HERO}, {"hero_uid", key}}
                                  : engine::Dictionary{{"unit_type", UnitType::SOLDIER},
                                                       {"soldier_uid", key},
                                                       {"soldier_list", engine::Array{record}}};
    row_by_key[tagged] = row;
    rows.append(row);
  }
  return rows;
}

// A row without values (a hero without a record) is remembered by its own record, so the
// buttons never act on the row selected before.
engine::Dictionary remembered_selection(const TeamMenuSoldierItem& row) {
  engine::Dictionary remembered;
  if (const UnitAttributeValuesUtils::ValuesPtr& values = row.get_values()) {
    remembered["unit_type"] = values->unit_type;
    remembered["hero_uid"] = values->hero_uid;
    remembered["soldier_uid"] = values->soldier_uid;
    remembered["team_num"] = values->team_num;
  } else {
    const engine::Dictionary& json = row.get_json();
    remembered["unit_type"] = json.get("unit_type", UnitType::HERO);
    remembered["hero_uid"] = json.get("hero_uid", "");
    remembered["soldier_uid"] = json.get("soldier_uid", "");
    remembered["team_num"] = -1;
  }
  return remembered;
}

}  // namespace

TeamMenuMyTeam::TeamMenuMyTeam() : Control("TeamMenuMyTeam") {
  set_size(kSize);
  // Matches what select_node stores later, with an empty uid until a row is chosen.
  selected_node_json = engine::Dictionary{
      {"unit_type", UnitType::HERO}, {"hero_uid", ""}, {"soldier_uid", ""}, {"team_num", -1}};
  list_scroll_node = create_child<engine::ScrollContainer>();
  list_scroll_node->set_name("ScrollContainer");
  list_scroll_node->set_rect({0, 0, kListWidth, kSize.y});
  rows_node = list_scroll_node->create_child<engine::VBoxContainer>();
  rows_node->set_name("VBoxContainer");
  rows_.emplace(*rows_node, [this](TeamMenuSoldierItem& row) {
    row.choose_soldier_sign.connect(this, &TeamMenuMyTeam::select_node);
  });

  auto* button_list2 = create_child<engine::Control>("ButtonList2");
  // Four slots of 26 plus 4 make the column 120 high. The team info box is placed at its lower
  // edge, so changing this height moves the box as well.
  button_list2->set_rect({kListWidth + 8, 0, kButtonWidth, 4 * (kButtonHeight + 4)});
  button_list2->set_mouse_filter(engine::MouseFilter::IGNORE);
  auto* column = button_list2->create_child<engine::VBoxContainer>();
  column->set_name("VBoxContainer");
  column->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
  // Kept as a plain control so that show_button_list and hide_button_list can switch the three
  // buttons together.
  button_column_node = column;
  organize_button_node = add_button(*column, "OrganizeButton", "编组");
  organize_num_node = MenuParts::add_text(*organize_button_node, "Num", {kButtonWidth - 18, 0, 16, kButtonHeight}, "?");
  // An empty marker: its global position tells the picker where to open.
  show_page_position_node = organize_button_node->create_child<engine::Control>("ShowPagePosition");
  // The picker drops below the button, over the list's own side, clear of the unit preview.
  show_page_position_node->set_position({-32, kButtonHeight + 2});
  show_page_position_node->set_mouse_filter(engine::MouseFilter::IGNORE);
  hero_upgrade_button_node = add_button(*column, "HeroUpgradeButton", "加点");
  hero_upgrade_count_node = MenuParts::add_text(*hero_upgrade_button_node, "Count", {kButtonWidth - 18, 0, 16, kButtonHeight});
  upgrade_button_node = add_button(*column, "UpgradeButton", "升级");
  // Counted hidden until the first selection shows it.
  column->set_visible(false);

  auto* button_list = create_child<engine::HBoxContainer>();
  button_list->set_name("ButtonList");
  // Two buttons of 26 plus 4 take 60, so this list starts at y 260 and ends at the panel's lower
  // edge, 320.
  button_list->set_rect({kListWidth + 8, kSize.y - 2 * (kButtonHeight + 4), kButtonWidth, 2 * (kButtonHeight + 4)});
  auto* button_row = button_list->create_child<engine::VBoxContainer>();
  button_row->set_name("VBoxContainer");
  skill_learn_button_node = add_button(*button_row, "SkillLearnButton", "");
  skill_learn_icon_node = MenuParts::add_fitted_picture(*skill_learn_button_node, "Icon", {4, 3, 20, 20});
  skill_learn_count_node = MenuParts::add_text(*skill_learn_button_node, "Count", {28, 0, 40, kButtonHeight});
  skill_learn_button_node->set_visible(false);
  show_team_skill_button_node = add_button(*button_row, "ShowTeamSkillButton", "队伍技能");

  team_info_box_node = create_child<TeamInfoBox>();
  // Between the button column and the skill buttons below it.
  team_info_box_node->set_position({kListWidth + 8, button_list2->get_rect().end().y});
  shortcut_num_set_big_interface_node = create_child<ShortcutNumSetBigInterface>();
  shortcut_num_set_big_interface_node->set_toggle_control(organize_button_node);

  organize_button_node->pressed.connect(this, &TeamMenuMyTeam::_on_OrganizeButton_pressed);
  shortcut_num_set_big_interface_node->choose_shortcut_sign.connect(
      *this, [this](engine::String key) { _on_ShortcutNumSetBigInterface_choose_shortcut_sign(key); });
  hero_upgrade_button_node->pressed.connect(this, &TeamMenuMyTeam::_on_HeroUpgradeButton_pressed);
  upgrade_button_node->pressed.connect(this, &TeamMenuMyTeam::_on_UpgradeButton_pressed);
  skill_learn_button_node->pressed.connect(this, &TeamMenuMyTeam::_on_SkillLearnButton_pressed);
  show_team_skill_button_node->pressed.connect(this, &TeamMenuMyTeam::_on_ShowTeamSkillButton_pressed);
}

// Without keep_selection the top row is selected. With it, the row matching the remembered unit is
// selected, and if that unit has left the team nothing is, so get_selected_node then returns null.
engine::Dictionary TeamMenuMyTeam::init_data(engine::Array records, bool keep_selection) {
  clear_data();
  team_data = records;
  hero_json_list = UnitUtils::list_hero_json(team_data);
  // Numbered before grouping and sorting, because rows no longer follow the order of team_data.
  // The index lets a record be found again there, and upgrade_solider takes such an index. It must
  // be renewed whenever the array changes, which a call to init_data does.
  for (int64_t i = 0; i < team_data.size(); ++i) team_data[i].as_dictionary()["team_index"] = i;
  engine::Array rows = group_rows(team_data);
  std::vector<engine::Dictionary> ordered;
  for (const engine::Variant& row : rows) ordered.push_back(row.as_dictionary());
  // The stable sort keeps equal scores in order of first appearance. Kinds with stars 2, 3 and 2
  // followed by a hero come out as the hero, the 3, then the two 2s as they stood.
  std::stable_sort(ordered.begin(), ordered.end(), [](const engine::Dictionary& a, const engine::Dictionary& b) {
    return row_score(a) > row_score(b);
  });
  int64_t spend_money = 0;
  for (const engine::Dictionary& row_record : ordered) {
    team_data_format.append(row_record);
    TeamMenuSoldierItem* row = make_row(row_record);
    // Heroes add nothing to the sum, and a soldier row may have no values. A row of 3 soldiers
    // with money_spend 50 adds 150.
    if (row->get_unit_type() == UnitType::SOLDIER && row->get_values()) {
      spend_money += row->get_values()->money_spend * row->get_count();
    }
    // The size is 1 only just after the first row is made, so this picks the top row. Selection
    // happens inside the loop, when team_data_format holds just the rows up to this one.
    if (keep_selection ? matches_remembered(*row) : get_rows().size() == 1) row->select();
  }
  // Comes after the last soldier row has drawn on row_values_ in make_row.
  row_values_.end_rebuild();
  return engine::Dictionary{{"spend_money", spend_money}};
}

TeamMenuSoldierItem* TeamMenuMyTeam::make_row(const engine::Dictionary& row_record) {
  TeamMenuSoldierItem* row = &rows_->take();
  if (row_record.get("unit_type", UnitType::HERO).as_int() == UnitType::HERO) {
    row->init_hero_data(row_record);
  } else {
    row->init_soldier_data(row_record.get("soldier_list").as_array(), row_values_);
  }
  return row;
}

// Type first, then the uid field belonging to that type, as select_node stored them. The row
// objects cannot be compared, since a rebuild puts them away and fills them anew.
bool TeamMenuMyTeam::matches_remembered(const TeamMenuSoldierItem& row) const {
  const int64_t unit_type = selected_node_json.get("unit_type", UnitType::HERO).as_int();
  if (row.get_unit_type() != unit_type) return false;
  const char* field = unit_type == UnitType::HERO ? "hero_uid" : "soldier_uid";
  return row.get_uid() == selected_node_json.get(field, "").as_string();
}

// Keeps team_data and selected_node_json, because refresh_data rebuilds from the first and finds
// its selection through the second.
void TeamMenuMyTeam::clear_data() {
  team_data_format = engine::Array();
  selected_node = nullptr;
  rows_->put_away();
}

void TeamMenuMyTeam::select_node(TeamMenuSoldierItem* row) {
  if (TeamMenuSoldierItem* before = selected_node.get(); before && before != row && before->get_uid() != row->get_uid()) {
    before->unselect();
  }
  // Set before the signal at the end, so a listener that asks for the selected row gets the new
  // one.
  selected_node = row;
  const UnitAttributeValuesUtils::ValuesPtr& values = row->get_values();
  // Must come before update_skill_learn_button_icon, which reads the hero's uid from this memory;
  // otherwise the icon would show the hero selected earlier.
  selected_node_json = remembered_selection(*row);
  const bool hero = row->get_unit_type() == UnitType::HERO;
  // A hero passes -1 instead of a health percentage. Values may be null here, so the target has to
  // cope with that.
  if (detail_target_) detail_target_->refresh_character_detail(values, hero ? -1 : row->get_hp_percent(), row->get_count());
  const int64_t points = row->get_player_unallocated_attribute_point();
  // Attribute points decide this button alone: with 3 unspent points it appears with "3" beside
  // its text, with 0 it is hidden.
  hero_upgrade_button_node->set_visible(points > 0);
  hero_upgrade_count_node->set_text(points > 0 ? std::to_string(points) : "");
  // Offered for soldiers only, and only while at least one unit in the row may be upgraded.
  upgrade_button_node->set_visible(!hero && row->get_allow_upgrade_soldier_count() > 0);
  skill_learn_button_node->set_visible(hero);
  if (hero) update_skill_learn_button_icon();
  show_button_list();
  show_organize_number(row->get_shortcut_num());
  select_soldier_sign.emit(row);
}

// Compares uids without the unit type, so the first row from the top wins. An unknown uid leaves
// the selection as it was.
void TeamMenuMyTeam::select_node_by_uid(const engine::String& uid) {
  for (TeamMenuSoldierItem* row : get_rows()) {
    if (row->get_uid() == uid) {
      row->select();
      return;
    }
  }
}

// team_data_format is filled in sorted order, so its first entry is the top row. An empty team
// changes nothing.
void TeamMenuMyTeam::select_first_node() {
  if (team_data_format.is_empty()) return;
  const engine::Dictionary first = team_data_format[0].as_dictionary();
  const bool hero = first.get("unit_type", UnitType::HERO).as_int() == UnitType::HERO;
  select_node_by_uid(first.get(hero ? "hero_uid" : "soldier_uid", "").as_string());
}

// The button column stays visible and the memory stays filled. Handlers that need a row therefore
// check selected_node for null themselves.
void TeamMenuMyTeam::unselect() {
  if (TeamMenuSoldierItem* row = selected_node.get()) row->unselect();
  selected_node = nullptr;
}

// The flag mirrors the column's visibility and starts false because the constructor hides the
// column. Changing the visibility elsewhere would make this early return skip a needed switch.
void TeamMenuMyTeam::show_button_list() {
  if (button_list_is_show) return;
  button_list_is_show = true;
  button_column_node->set_visible(true);
}

void TeamMenuMyTeam::hide_button_list() {
  if (!button_list_is_show) return;
  button_list_is_show = false;
  button_column_node->set_visible(false);
}

void TeamMenuMyTeam::init_team_skill_info(const GroupSkillBean& group_skills) { team_info_box_node->init_data(group_skills); }

void TeamMenuMyTeam::set_list_height(double height) { list_scroll_node->set_size({kListWidth, height}); }

// The box is closed too, since its toggle button is gone and the player could not close it with
// that button.
void TeamMenuMyTeam::hide_team_skill_button() {
  show_team_skill_button_node->set_visible(false);
  team_info_box_node->colse();
}

void TeamMenuMyTeam::reset() { team_info_box_node->colse(); }

void TeamMenuMyTeam::upgrade_solider(const engine::String& former_soldier_uid, const engine::String& new_soldier_uid,
                                     int64_t team_index) {
  if (team_index < 0 || team_index >= team_data.size()) {
    engine::print_error("no unit at team index ", team_index, " to upgrade");
    return;
  }
  engine::Dictionary record = team_data[team_index].as_dictionary();
  // The index may date from before a rebuild. Comparing the kind keeps a different unit that now
  // stands at that place from being upgraded.
  if (record.get("soldier_uid", "").as_string() != former_soldier_uid) {
    engine::print_error("the unit at team index ", team_index, " is no ", former_soldier_uid);
    return;
  }
  if (!SoldierUnits::soldier_upgrade(record, new_soldier_uid)) return;
  // The record may now belong to another kind, so the rows are grouped again. If one of 3 units of
  // kind A becomes B, A keeps 2 and stays selected; if it was the last A, no row matches and
  // nothing is selected.
  refresh_data();
}

void TeamMenuMyTeam::update_skill_learn_button_icon() {
  const std::optional<engine::Dictionary> hero = HeroUtils::get_hero_json(selected_node_json.get("hero_uid", "").as_string());
  // An unknown hero leaves the icon and level as they were.
  if (!hero) return;
  const engine::String skill = SkillUtils::get_current_learn_skill_field(*hero);
  const engine::String icon = SkillUtils::get_skill_info(skill).get("icon_path", "").as_string();
  // Without an icon path the texture is cleared, so the picture of the skill shown before does not
  // remain.
  skill_learn_icon_node->set_texture(icon.empty() ? nullptr : engine::load_texture(icon));
  skill_learn_count_node->set_text("LV" + std::to_string(SkillUtils::get_skill_level(*hero, skill)));
}

void TeamMenuMyTeam::show_organize_number(int64_t number) {
  organize_num_node->set_text(TeamMenuSoldierItem::shortcut_text(number));
}

// The picker is placed anew on each press, so it follows the button if the panel has moved. The
// selected row's number is marked after the toggle; with no row selected, the picker just opens or
// closes.
void TeamMenuMyTeam::_on_OrganizeButton_pressed() {
  ShortcutNumSetBigInterface& picker = *shortcut_num_set_big_interface_node;
  picker.set_global_position(show_page_position_node->get_global_position());
  picker.show_or_hide_menu();
  if (TeamMenuSoldierItem* row = selected_node.get()) picker.choose_by_key(row->get_shortcut_num());
}

void TeamMenuMyTeam::_on_ShortcutNumSetBigInterface_choose_shortcut_sign(const engine::String& key) {
  // The key must be decimal text such as "3": std::stoll throws on text that does not start with a
  // number or is out of range. This happens before the check for a selected row.
  const int64_t number = std::stoll(key);
  TeamMenuSoldierItem* row = selected_node.get();
  if (!row) return;
  row->update_shortcut(number);
  // Stored with the unit type as well as the uid, since a uid alone does not tell a hero from a
  // soldier kind. The row, the setting and the button label are updated together to stay in step.
  GlobalUserSetting::instance().update_cm_soldier_config_shortcut(row->get_uid(), number, row->get_unit_type());
  show_organize_number(number);
}

void TeamMenuMyTeam::_on_HeroUpgradeButton_pressed() {
  if (TeamMenuSoldierItem* row = selected_node.get()) hero_upgrade_page_open.emit(row->get_json());
}

void TeamMenuMyTeam::_on_UpgradeButton_pressed() {
  if (TeamMenuSoldierItem* row = selected_node.get()) {
    // The listener gets the kind and the indexes of the units that may be upgraded, which is what
    // it needs to call upgrade_solider later.
    soldier_upgrade_page_open.emit(row->get_soldier_uid(), row->get_allow_upgrade_team_data_index_list());
  }
}

// Uses the remembered uid instead of the row, so it still names the hero after unselect. The hero
// list is the one gathered by the last init_data.
void TeamMenuMyTeam::_on_SkillLearnButton_pressed() {
  learn_skill_page_open_sign.emit(hero_json_list, selected_node_json.get("hero_uid", "").as_string());
}

void TeamMenuMyTeam::_on_ShowTeamSkillButton_pressed() { team_info_box_node->hide_or_show_box(); }

}  // namespace sandtable
