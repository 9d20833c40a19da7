/*
 * Ties together the team list, the idle list, the detail preview and three pages for upgrades and
 * skills. Child signals come in here and are passed on to the part that must react, so the
 * children need not know each other. Opening stops the world and fills the lists from the global
 * player data; closing lets it run again. A selection lives in one list at a time, and the join
 * button shows while it is in the idle one.
 */
#include "game/menu/team_menu.h"

#include "engine/core/log.h"
#include "engine/render/display.h"
#include "engine/ui/label.h"
#include "game/menu/character_and_values_interface.h"
#include "game/menu/hero_upgrade_interface.h"
#include "game/menu/menu_parts.h"
#include "game/menu/skill_learn_interface.h"
#include "game/menu/soldier_upgrade_interface.h"
#include "game/menu/team_menu_idle_interface.h"
#include "game/menu/team_menu_my_team.h"
#include "game/menu/team_menu_soldier_item.h"
#include "game/state/campaign_calls.h"
#include "game/state/global_player_data.h"
#include "game/ui/click_sound_buttons.h"
#include "game/unit/hero_utils.h"
#include "game/world/world_scene.h"
#include "game/world/ws_team_unit.h"

namespace sandtable {

namespace {

constexpr engine::Vector2 kTeamListAt{8, 8};
constexpr engine::Vector2 kIdleListAt{8, 250};
constexpr engine::Vector2 kPreviewAt{312, 8};
// The team list shows five whole rows and ends above the idle list's title.
constexpr int kTeamListRows = 5;
constexpr double kRowGap = 4;
constexpr double kIdleTitleHeight = 18;
constexpr double kJoinButtonWidth = 72;

}  // namespace

TeamMenu::TeamMenu() : Control("TeamMenu") {
  // The menu has to keep answering while the game behind it is paused.
  set_pause_mode(engine::PauseMode::PROCESS);
  set_size(engine::Display::get_design_size());
  MenuParts::add_page_background(*this);
  team_menu_my_team_node = create_child<TeamMenuMyTeam>();
  team_menu_my_team_node->set_position(kTeamListAt);
  team_menu_my_team_node->set_detail_target(this);
  // Five rows have four gaps between them, so the last gap is taken off again. With rows 40 high
  // this would be 5 * 44 - 4, or 216.
  team_menu_my_team_node->set_list_height(kTeamListRows * (TeamMenuSoldierItem::SIZE.y + kRowGap) - kRowGap);
  MenuParts::add_text(*this, "IdleTitle", {kIdleListAt.x, kIdleListAt.y - kIdleTitleHeight, 120, kIdleTitleHeight}, "闲置");
  team_menu_idle_interface_node = create_child<TeamMenuIdleInterface>();
  team_menu_idle_interface_node->set_position(kIdleListAt);
  team_menu_idle_interface_node->set_detail_target(this);
  join_team_button_node = create_child<Button>("加入队伍");
  join_team_button_node->set_name("JoinTeamButton");
  // On the idle title's line, clear of the team list's buttons beside the idle list.
  const double join_height = join_team_button_node->get_combined_minimum_size().y;
  // The button's right edge lines up with the idle list's, and its bottom sits 1 above that list,
  // at 249.
  join_team_button_node->set_rect({kIdleListAt.x + team_menu_idle_interface_node->get_size().x - kJoinButtonWidth,
                                   kIdleListAt.y - join_height - 1, kJoinButtonWidth, join_height});
  join_team_button_node->set_visible(false);
  character_and_values_interface_node = create_child<CharacterAndValuesInterface>();
  character_and_values_interface_node->set_position(kPreviewAt);
  CloseButton* close_button = MenuParts::add_close_button(*this, 4);
  // The three pages are created after the lists and the preview, so they are drawn over them when
  // open.
  soldier_upgrade_interface_node = create_child<SoldierUpgradeInterface>();
  hero_upgrade_interface_node = create_child<HeroUpgradeInterface>();
  skill_learn_interface_node = create_child<SkillLearnInterface>();

  close_button->pressed.connect(this, &TeamMenu::_on_CloseButton_pressed);
  join_team_button_node->pressed.connect(this, &TeamMenu::_on_JoinTeamButton_pressed);
  team_menu_my_team_node->soldier_upgrade_page_open.connect(
      *this, [this](engine::String uid, engine::Array indexes) { _on_TeamMenuMyTeam_soldier_upgrade_page_open(uid, indexes); });
  team_menu_my_team_node->hero_upgrade_page_open.connect(
      *this, [this](engine::Dictionary row) { _on_TeamMenuMyTeam_hero_upgrade_page_open(row); });
  team_menu_my_team_node->learn_skill_page_open_sign.connect(
      *this, [this](engine::Array heroes, engine::String uid) { _on_TeamMenuMyTeam_learn_skill_page_open_sign(heroes, uid); });
  // These two connections keep the selection in one list: picking a row on either side clears the
  // other.
  team_menu_my_team_node->select_soldier_sign.connect(*this, [this](TeamMenuSoldierItem*) { on_team_row_selected(); });
  team_menu_idle_interface_node->select_other_team_soldier_sign.connect(this, &TeamMenu::on_idle_row_selected);
  soldier_upgrade_interface_node->soldier_upgrade_sign.connect(
      *this, [this](engine::String former, engine::String upgraded, int64_t index) {
        _on_SoldierUpgradeInterface_soldier_upgrade_sign(former, upgraded, index);
      });
  hero_upgrade_interface_node->point_save_sign.connect(this, &TeamMenu::_on_HeroUpgradeInterface_point_save_sign);
  skill_learn_interface_node->skill_learn_interface_close_sign.connect(
      this, &TeamMenu::_on_SkillLearnInterface_skill_learn_interface_close_sign);
  set_visible(false);
}

void TeamMenu::_ready() {
  engine::Node* parent = get_parent();
  // The world is expected two levels up. Anywhere else the cast gives null, and the menu still
  // opens but neither stops nor restarts a world.
  world_scene_node = dynamic_cast<WorldScene*>(parent ? parent->get_parent() : nullptr);
  // Called last, so world_scene_node is already settled when it runs.
  _ready_do_something();
}

void TeamMenu::show_menu(WSTeamUnit* team) {
  // The world is stopped before the lists are filled, and the menu appears once they are ready.
  if (world_scene_node) world_scene_node->stop();
  _init_data(team);
  set_visible(true);
}

void TeamMenu::hide_menu() {
  // The list's state and the preview's pop-ups are cleared here, so the next opening does not
  // start with them still showing.
  team_menu_my_team_node->reset();
  character_and_values_interface_node->close_team_skill_box();
  character_and_values_interface_node->hide_equipment_detail();
  set_visible(false);
  if (world_scene_node) {
    // Hidden first: the world asks whether any screen still holds it, this one included.
    world_scene_node->restart_from_menu();
    world_scene_node->check_show_upgrade_icon();
  }
}

void TeamMenu::_init_data(WSTeamUnit* team) {
  // Kept for the join button, which has to refresh the same team later.
  team_node_ = team;
  team_menu_my_team_node->init_data(GlobalPlayerData::instance().team_data);
  // Read after the list is filled, so the preview matches the new rows. With no row selected the
  // preview is given null values.
  TeamMenuSoldierItem* selected = team_menu_my_team_node->get_selected_node();
  refresh_character_detail(selected ? selected->get_values() : nullptr, -1, 1);
  if (team) {
    team_menu_my_team_node->init_team_skill_info(team->group_skill_bean);
    character_and_values_interface_node->init_team_skill_info(team->group_skill_bean);
  }
  // The idle list is filled only when a world was found in _ready.
  if (world_scene_node) team_menu_idle_interface_node->init_data(GlobalPlayerData::instance().idle_team_data);
  // No idle row has been picked at this point, so there is nothing to join yet.
  join_team_button_node->set_visible(false);
}

void TeamMenu::refresh_character_detail(UnitAttributeValuesUtils::ValuesPtr values, int64_t hp_percent, int64_t count) {
  character_and_values_interface_node->refresh_character_detail(values, hp_percent, count);
}

void TeamMenu::on_team_row_selected() {
  team_menu_idle_interface_node->unselect();
  join_team_button_node->set_visible(false);
}

// The team list's buttons act on a team row, so they go away together with its selection.
void TeamMenu::on_idle_row_selected() {
  team_menu_my_team_node->unselect();
  team_menu_my_team_node->hide_button_list();
  join_team_button_node->set_visible(true);
}

// Moves the selected idle row's records into the team. Every record of the same kind and uid
// moves, not just one: with idle soldiers A, B, A and A selected, the team gains two records and B
// stays idle.
void TeamMenu::_on_JoinTeamButton_pressed() {
  TeamMenuIdleInterface& idle = *team_menu_idle_interface_node;
  TeamMenuSoldierItem* row = idle.get_selected_node();
  if (!row) return;
  // The uid and the kind are copied out now, because the row itself may not outlive the rebuilding
  // of the list below.
  const engine::String uid = row->get_uid();
  const bool hero = row->get_unit_type() == UnitConstant::UNIT_TYPE_ENUM::HERO;
  // These are references to the lists' own arrays, so the loop changes them in place and init_data
  // afterwards rebuilds the rows from the result.
  engine::Array& idle_records = idle.idle_team_data;
  engine::Array& team_records = team_menu_my_team_node->team_data;
  for (int64_t i = 0; i < idle_records.size();) {
    const engine::Dictionary record = idle_records[i].as_dictionary();
    const engine::String record_uid = record.get(hero ? "hero_uid" : "soldier_uid", "").as_string();
    // The kind is compared as well as the uid, so a hero and a soldier that share an id are not
    // mixed up.
    const bool same_kind = (record.get("unit_type").as_int() == UnitConstant::UNIT_TYPE_ENUM::HERO) == hero;
    if (same_kind && record_uid == uid) {
      team_records.append(record);
      // Removing moves the next record into position i, so i stays put; stepping on here would
      // skip that record.
      idle_records.remove(i);
    } else {
      ++i;
    }
  }
  // The selection is dropped before the rows are rebuilt, since its record has left the list.
  idle.unselect();
  idle.init_data(idle_records);
  team_menu_my_team_node->init_data(team_records);
  join_team_button_node->set_visible(false);
  if (WSTeamUnit* team = team_node_.get()) {
    // The team is refreshed first, and both skill displays then read its group_skill_bean. If the
    // team is gone, the lists still change but the skill displays stay as they were.
    team->refresh_after_team_change();
    team_menu_my_team_node->init_team_skill_info(team->group_skill_bean);
    character_and_values_interface_node->init_team_skill_info(team->group_skill_bean);
  }
}

void TeamMenu::_on_TeamMenuMyTeam_soldier_upgrade_page_open(const engine::String& soldier_uid,
                                                            const engine::Array& team_indexes) {
  // The page is filled before it opens, using the team list's current records, which may include
  // units that joined since the menu was opened.
  soldier_upgrade_interface_node->init_data(soldier_uid, team_indexes, team_menu_my_team_node->team_data);
  soldier_upgrade_interface_node->open_menu();
}

void TeamMenu::_on_SoldierUpgradeInterface_soldier_upgrade_sign(const engine::String& former_soldier_uid,
                                                               const engine::String& new_soldier_uid, int64_t team_index) {
  // The index tells the team list which of its records to upgrade, as several soldiers can share
  // one uid.
  team_menu_my_team_node->upgrade_solider(former_soldier_uid, new_soldier_uid, team_index);
}

void TeamMenu::_on_TeamMenuMyTeam_hero_upgrade_page_open(const engine::Dictionary& hero_row) {
  hero_upgrade_interface_node->init_data(hero_row);
  // A hero without a record has no points to spend.
  if (!hero_upgrade_interface_node->json.is_empty()) hero_upgrade_interface_node->open_menu();
}

void TeamMenu::_on_HeroUpgradeInterface_point_save_sign() {
  // The rows are refreshed before the save is started, so the list shows the spent points without
  // waiting for it.
  team_menu_my_team_node->refresh_data();
  CampaignCalls::save_async();
}

void TeamMenu::_on_TeamMenuMyTeam_learn_skill_page_open_sign(const engine::Array& hero_json_list,
                                                             const engine::String& hero_uid) {
  // Checked before the page is touched: an unknown hero is logged and the page stays closed.
  if (!HeroUtils::get_hero_json(hero_uid)) {
    engine::print_error("no hero record for ", hero_uid, ": no skills to learn");
    return;
  }
  skill_learn_interface_node->init_data(hero_json_list, hero_uid);
  skill_learn_interface_node->set_visible(true);
}

void TeamMenu::_on_SkillLearnInterface_skill_learn_interface_close_sign() {
  // Learning may have changed what the hero can still learn, so the button's icon is brought up to
  // date when the page closes.
  team_menu_my_team_node->update_skill_learn_button_icon();
}

}  // namespace sandtable
