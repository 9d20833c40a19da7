/*
 * Runs the screen before a campaign battle, where the player picks a level, spends its budget on
 * soldiers and sees the enemy's army. A level change goes through refresh, which empties the
 * purchases, reads the budgets, loads or draws the enemy's group and rebuilds both lists. The kind
 * tables hold what was bought or drawn, and the two json lists are rebuilt from them together with
 * the heroes; those lists are what the start button sends to the battle. After a table changes,
 * its list must be refreshed, or the screen and the battle keep the old army.
 */
#include "game/campaign/interface/campaign_mode_init_interface.h"

#include "engine/core/log.h"
#include "engine/ui/label.h"
#include "game/battle/scene/interface/weather_icon.h"
#include "game/campaign/cm_utils.h"
#include "game/campaign/global_cm_data.h"
#include "game/campaign/hero_generate_utils.h"
#include "game/campaign/interface/cm_config_soldier_interface.h"
#include "game/campaign/interface/cm_soldier_box.h"
#include "game/campaign/interface/pi_choose_interface.h"
#include "game/menu/character_and_values_interface.h"
#include "game/menu/menu_parts.h"
#include "game/menu/team_menu_idle_interface.h"
#include "game/menu/team_menu_my_team.h"
#include "game/menu/team_menu_soldier_item.h"
#include "game/state/debug_config.h"
#include "game/state/global_player_data.h"
#include "game/state/global_sound.h"
#include "game/state/message_constants.h"
#include "game/state/unit_constant.h"
#include "game/ui/click_sound_buttons.h"
#include "game/ui/hexagon_buttons.h"
#include "game/ui/message_list_interface.h"
#include "game/unit/soldier_units.h"
#include "game/world/ws_team_unit_utils.h"

namespace sandtable {

namespace {

constexpr double kLeft = 8.0;
// The rows are stacked by hand: the own list ends at 32 + 160 = 192, above the enemy title at 196,
// and the enemy list at 214 + 92 = 306, above the bottom row at 310. Changing one value means
// checking the next.
constexpr double kMyListTop = 32.0;
constexpr double kMyListHeight = 160.0;
constexpr double kEnemyTitleTop = 196.0;
constexpr double kEnemyListTop = 214.0;
constexpr engine::Vector2 kEnemyListSize{212.0, 92.0};
constexpr double kBottomRowTop = 310.0;
constexpr double kHexagonSize = 42.0;
constexpr engine::Vector2 kPanelAt{312.0, 8.0};

// The three buttons stand close together, so their hints are stacked, each one row above
// the next button's, instead of running over one another.
constexpr double kTagRowHeight = 19.0;

// tag_rows_up counts rows of kTagRowHeight, so 4 lifts the hint by 76. Neighbouring buttons need
// different counts for their hints to stay apart.
HexagonButton02* add_hexagon_button(engine::Control& parent, const char* name, const char* text, const char* tag,
                                    double x, int tag_rows_up) {
  auto* button = parent.create_child<HexagonButton02>();
  button->set_name(name);
  button->text = text;
  button->tag = tag;
  button->set_expand(true);
  button->set_rect({x, kBottomRowTop, kHexagonSize, kHexagonSize});
  const double rise = kTagRowHeight * tag_rows_up;
  button->get_node_as<engine::Control>("TagBase")->set_offsets({0.0, -rise, 0.0, -rise});
  return button;
}

// Makes two labels, the title under name + "Title" and the amount 30 to its right. The amount is
// returned without text, and refresh_money_labels fills it in.
engine::Label* add_money_row(engine::Control& parent, const char* name, const char* title, engine::Vector2 at) {
  MenuParts::add_text(parent, (std::string(name) + "Title").c_str(), {at.x, at.y, 30, 24}, title);
  return MenuParts::add_text(parent, name, {at.x + 30, at.y, 56, 24});
}

bool kind_is_known(const engine::String& soldier_uid) { return SoldierUnits::get_data(soldier_uid).has_value(); }

}  // namespace

CampaignModeInitInterface::CampaignModeInitInterface() {
  set_name("CampaignModeInitInterface");
  // The team lists and their signs are used here and below but not created in this constructor, so
  // they must exist before it runs.
  lay_out_team_lists();
  MenuParts::add_text(*this, "LevelTitle", {kLeft, 4, 28, 24}, "关卡");
  pi_choose_interface_node = create_child<PIChooseInterface>();
  pi_choose_interface_node->set_position({kLeft + 28, 4});
  my_money_value_node = add_money_row(*this, "MyMoneyValue", "预算", {136, 4});
  my_surplus_money_value_node = add_money_row(*this, "MySurplusMoneyValue", "剩余", {224, 4});
  enemy_money_value_node = add_money_row(*this, "EnemyMoneyValue", "预算", {120, kEnemyTitleTop - 4});

  start_game_button_node = create_child<Button>("开战");
  start_game_button_node->set_name("StartGameButton");
  start_game_button_node->set_text_align(engine::HAlign::LEFT);
  start_game_button_node->set_rect({kLeft + 142, kBottomRowTop + 6, 92, 30});
  // A child of the start button, so it moves and hides with it; the button's text is aligned left
  // to leave room for it.
  weather_icon_node = start_game_button_node->create_child<WeatherIcon>();
  weather_icon_node->set_position({46, 5});
  auto* close_button2 = create_child<Button>("返回");
  close_button2->set_name("CloseButton2");
  close_button2->set_rect({kLeft + 240, kBottomRowTop + 6, 52, 30});
  // After the buttons beside them, so that their tips are drawn over those.
  clear_soldier_button_node = add_hexagon_button(*this, "ClearSoldierButton", "清空", "清空已购士兵", kLeft, 4);
  connfig_soldier_button_node = add_hexagon_button(*this, "ConnfigSoldierButton", "配置", "配置我方士兵", kLeft + 46, 3);
  refresh_enemy_button_node = add_hexagon_button(*this, "RefreshEnemyButton", "换敌", "花费斐隆重新生成敌军", kLeft + 92, 2);

  cm_config_soldier_interface_node = create_child<CMConfigSoldierInterface>();
  cm_config_soldier_interface_node->set_position(kPanelAt);

  start_game_button_node->pressed.connect(this, &CampaignModeInitInterface::_on_StartGameButton_pressed);
  close_button2->pressed.connect(this, &CampaignModeInitInterface::_on_CloseButton2_pressed);
  clear_soldier_button_node->pressed.connect(this, &CampaignModeInitInterface::_on_ClearSoldierButton_pressed);
  connfig_soldier_button_node->pressed.connect(this, &CampaignModeInitInterface::_on_ConnfigSoldierButton_pressed);
  refresh_enemy_button_node->pressed.connect(this, &CampaignModeInitInterface::_on_RefreshEnemyButton_pressed);
  pi_choose_interface_node->update_level_sign.connect(this, &CampaignModeInitInterface::_on_PIChooseInterface_update_level_sign);
  cm_config_soldier_interface_node->soldier_count_change_sign.connect(
      this, &CampaignModeInitInterface::_on_CMConfigSoldierInterface_soldier_count_change_sign);
  cm_config_soldier_interface_node->select_soldier_sign.connect(
      this, &CampaignModeInitInterface::_on_CMConfigSoldierInterface_select_soldier_sign);
  cm_config_soldier_interface_node->close_menu_sign.connect(
      this, &CampaignModeInitInterface::_on_CMConfigSoldierInterface_close_menu_sign);
  team_menu_my_team_node->select_soldier_sign.connect(this, &CampaignModeInitInterface::on_my_unit_selected);
  team_menu_idle_interface_node->select_other_team_soldier_sign.connect(this,
                                                                       &CampaignModeInitInterface::on_enemy_unit_selected);
}

void CampaignModeInitInterface::lay_out_team_lists() {
  team_menu_my_team_node->set_position({kLeft, kMyListTop});
  team_menu_my_team_node->set_list_height(kMyListHeight);
  // The preview's own button is the one team skill button.
  team_menu_my_team_node->hide_team_skill_button();
  auto* skill_buttons = team_menu_my_team_node->get_node_as<engine::Control>("ButtonList");
  skill_buttons->set_position({skill_buttons->get_position().x, 100});
  get_node_as<engine::Label>("IdleTitle")->set_text("敌方部队");
  get_node_as<engine::Control>("IdleTitle")->set_position({kLeft, kEnemyTitleTop});
  team_menu_idle_interface_node->set_position({kLeft, kEnemyListTop});
  team_menu_idle_interface_node->set_size(kEnemyListSize);
}

void CampaignModeInitInterface::_ready_do_something() {
  team_menu_my_team_node->clear_data();
  team_menu_idle_interface_node->clear_data();
}

// The first show fills the screen; later ones keep the level, the purchases and the enemy as they
// were left. The weather may have been drawn anew in between, so its icon is refreshed at every
// show.
void CampaignModeInitInterface::show_menu() {
  if (is_first_show) {
    refresh(false);
    is_first_show = false;
  }
  set_visible(true);
  refresh_weather_flag();
  for (HexagonButton02* button : {clear_soldier_button_node, connfig_soldier_button_node, refresh_enemy_button_node}) {
    button->show_tag();
  }
}

void CampaignModeInitInterface::hide_menu() {
  character_and_values_interface_node->hide_equipment_detail();
  set_visible(false);
}

// At or above, since the debug switch lets the current level go past level_max.
bool CampaignModeInitInterface::is_max_level() const { return current_level >= GlobalCMData::instance().level_max; }

void CampaignModeInitInterface::refresh_weather_flag() { weather_icon_node->refresh_style(); }

// Asking for the level already shown keeps the bought soldiers and only rebuilds the own list,
// which picks up changes in the player's team. Another level goes through refresh and starts with
// no purchases.
void CampaignModeInitInterface::update_level(int64_t level) {
  if (level == current_level) {
    refresh_my_team();
    team_menu_my_team_node->select_first_node();
    return;
  }
  set_current_level(level);
  refresh(false);
}

// The level is kept twice, here and in GlobalCMData, where update_win_record reads it to decide
// which level a win counts for. Setting only one of them would credit the wrong level.
void CampaignModeInitInterface::set_current_level(int64_t level) {
  current_level = level;
  GlobalCMData::instance().set_current_level(level);
}

// The order matters: the level is settled first because the budgets and the enemy's group depend
// on it, the budgets come before load_enemy_group because a draw spends enemy_money, and both
// lists are filled before the first unit is selected. With use_highest_level false the current
// level stays.
void CampaignModeInitInterface::refresh(bool use_highest_level) {
  GlobalCMData& campaign = GlobalCMData::instance();
  team_menu_my_team_node->clear_data();
  if (use_highest_level) set_current_level(campaign.level_max);
  my_team_temp_json = SoldierKindTable(engine::Dictionary());
  // The panel must be given the dictionary of each new table, or it would be left with that of the
  // table just replaced.
  cm_config_soldier_interface_node->set_my_team_temp_json(my_team_temp_json.get_json());
  my_team_json_list = engine::Array();
  enemy_team_json_list = engine::Array();
  my_money = my_spend_money = my_surplus_money = enemy_money = 0;
  cm_config_soldier_interface_node->init_data();
  cm_config_soldier_interface_node->select_first_node();
  // Level 21 gives 15000 + 20 * 1200 = 39000 for the player and 10000 + 10 * 1600 + 10 * 2200 =
  // 48000 for the enemy.
  const engine::Dictionary budgets = CMUtils::get_cm_money(current_level);
  my_money = my_surplus_money = budgets.get("my_money", 0).as_int();
  enemy_money = budgets.get("enemy_money", 0).as_int();
  load_enemy_group();
  refresh_my_team();
  refresh_enemy_team();
  select_first_unit();
  pi_choose_interface_node->update_value(current_level);
  pi_choose_interface_node->update_right_button_disabled(!DebugConfig::CM_UNLOCK_ALL_QL && is_max_level());
}

// Rebuilds the enemy's list and selects in it only when the own list is empty, so that a selected
// unit of the player's is not replaced by an enemy.
void CampaignModeInitInterface::refresh_enemy_group() {
  redraw_enemy_group();
  if (my_team_json_list.is_empty()) team_menu_idle_interface_node->select_first_node();
}

void CampaignModeInitInterface::redraw_enemy_group() {
  GlobalCMData::instance().delete_enemy_team_temp_json(current_level);
  draw_enemy_group();
  refresh_enemy_team();
}

// Prefers the group stored for the level, so that coming back to it shows the same enemy. A null
// cache, or one left empty once unknown kinds are removed, leads to a new draw.
void CampaignModeInitInterface::load_enemy_group() {
  const engine::Variant cached = GlobalCMData::instance().get_enemy_team_temp_json(current_level);
  if (!cached.is_dictionary()) {
    draw_enemy_group();
    return;
  }
  // A file from another version may name kinds this one lacks.
  engine::Dictionary group = cached.as_dictionary();
  // keys() is taken once, before the first erase, so removing entries does not disturb the loop.
  // The group is the stored record's own dictionary, so unknown kinds leave the campaign state
  // too; no save is asked for here.
  for (const engine::Variant& uid : group.keys()) {
    if (kind_is_known(uid.as_string())) continue;
    engine::print_error("关卡 ", current_level, " 的敌军缓存含有未知兵种, 已移除: ", uid.as_string());
    group.erase(uid);
  }
  if (group.is_empty()) {
    draw_enemy_group();
    return;
  }
  enemy_team_temp_json = SoldierKindTable(group);
}

// The group is stored under current_level at once and the file written at the end of the frame.
// When the money buys nothing, the stored table is empty, which load_enemy_group takes as no group
// and draws again.
void CampaignModeInitInterface::draw_enemy_group() {
  GlobalCMData& campaign = GlobalCMData::instance();
  enemy_team_temp_json = cm_config_soldier_interface_node->random_soldier(enemy_money);
  campaign.save_enemy_team_temp_json(current_level, enemy_team_temp_json.get_json());
  campaign.save_async();
}

void CampaignModeInitInterface::refresh_my_team() {
  // A deep copy, because the bought soldiers are appended to it; without it they would join the
  // player's own team data.
  my_team_json_list = GlobalPlayerData::instance().team_data.duplicate(true);
  for (const engine::Variant& record : my_team_temp_json.to_unit_records()) my_team_json_list.append(record);
  // The list works out the spending while it is filled, so the surplus, the labels and the panel
  // can be updated only after this call.
  const engine::Dictionary result = team_menu_my_team_node->init_data(my_team_json_list, true);
  my_spend_money = result.get("spend_money", 0).as_int();
  my_surplus_money = my_money - my_spend_money;
  refresh_money_labels();
  cm_config_soldier_interface_node->update_surplus_money(my_surplus_money);
  // Filling the list rebuilt its rows, so the row of the kind chosen in the panel is selected
  // again.
  if (CMSoldierBox* box = cm_config_soldier_interface_node->get_select_node()) {
    team_menu_my_team_node->select_node_by_uid(box->get_soldier_uid());
  }
}

void CampaignModeInitInterface::refresh_enemy_team() {
  enemy_team_json_list = engine::Array();
  // The call registers the hero's record as well as returning its uid, so it has to come before
  // the team item is built from that uid. The hero stands ahead of the soldiers in the list.
  for (const engine::Variant& uid : HeroGenerateUtils::get_cm_hero_uid_list(current_level)) {
    enemy_team_json_list.append(WSTeamUnitUtils::get_hero_team_data_item_json(uid.as_string(), false));
  }
  for (const engine::Variant& record : enemy_team_temp_json.to_unit_records()) enemy_team_json_list.append(record);
  team_menu_idle_interface_node->init_data(enemy_team_json_list);
}

void CampaignModeInitInterface::refresh_money_labels() {
  my_money_value_node->set_text(std::to_string(my_money));
  my_surplus_money_value_node->set_text(std::to_string(my_surplus_money));
  enemy_money_value_node->set_text(std::to_string(enemy_money));
}

void CampaignModeInitInterface::select_first_unit() {
  if (my_team_json_list.is_empty()) {
    team_menu_idle_interface_node->select_first_node();
  } else {
    team_menu_my_team_node->select_first_node();
  }
}

void CampaignModeInitInterface::_on_CloseButton_pressed() {
  hide_menu();
  close_campaign_mode_init_interface_sign.emit();
}

void CampaignModeInitInterface::_on_StartGameButton_pressed() {
  // The list holds the player's team as well as the bought soldiers, so a team without purchases
  // may still start.
  if (my_team_json_list.is_empty()) {
    MessageListInterface::instance().add_simple_warn(engine::String(MessageConstants::NEED_CONFIG_MY_TEAM));
    return;
  }
  GlobalSound::instance().play_sfx_start_game();
  // Disabled while the sign is handled, so that a second press cannot start another battle, and
  // enabled again for the next time the screen is used.
  start_game_button_node->set_disabled(true);
  battle_mode_start_game_sign.emit(my_team_json_list, enemy_team_json_list);
  start_game_button_node->set_disabled(false);
  character_and_values_interface_node->hide_equipment_detail();
}

// The price is paid from the player's own money, not from the level's budget: level 35 costs 350,
// which 350 just covers and 349 does not. The check comes before the redraw, since the old group
// is deleted by it and could not be given back.
void CampaignModeInitInterface::_on_RefreshEnemyButton_pressed() {
  GlobalPlayerData& player = GlobalPlayerData::instance();
  const int64_t price = CMUtils::get_refresh_enemy_need_money(current_level);
  const int64_t money = player.get_money();
  if (money < price) {
    MessageListInterface::instance().add_simple_warn_special(engine::String(MessageConstants::MONEY_NOT_ENOUGH),
                                                             engine::Array{price, money});
    return;
  }
  redraw_enemy_group();
  character_and_values_interface_node->hide_equipment_detail();
  player.update_money(-price);
  // Sent after the payment, so the second number is what the player has left.
  MessageListInterface::instance().add_simple_special(engine::String(MessageConstants::MONEY_COST),
                                                      engine::Array{price, player.get_money()});
}

// Only the purchases go; the player's team comes back from team_data in refresh_my_team, which
// also restores the surplus. The panel gets the new table before its counts are updated, so that
// they are read from the empty one.
void CampaignModeInitInterface::_on_ClearSoldierButton_pressed() {
  my_team_temp_json = SoldierKindTable(engine::Dictionary());
  cm_config_soldier_interface_node->set_my_team_temp_json(my_team_temp_json.get_json());
  refresh_my_team();
  cm_config_soldier_interface_node->update_soldier_count();
  character_and_values_interface_node->hide_equipment_detail();
}

void CampaignModeInitInterface::_on_ConnfigSoldierButton_pressed() {
  if (cm_config_soldier_interface_is_show) {
    cm_config_soldier_interface_node->hide_menu();
  } else {
    cm_config_soldier_interface_node->show_menu();
  }
  // The flag, not the panel itself, decides what the next press does, so whatever else shows or
  // hides the panel has to keep it in step.
  cm_config_soldier_interface_is_show = !cm_config_soldier_interface_is_show;
  character_and_values_interface_node->hide_equipment_detail();
}

// With level_max at 35, a choice of 40 becomes 35, and refresh writes the corrected number back
// into the chooser. Unlike update_level, this refreshes even when the level stays the same, so the
// purchases are emptied.
void CampaignModeInitInterface::_on_PIChooseInterface_update_level_sign(int64_t level) {
  const int64_t level_max = GlobalCMData::instance().level_max;
  set_current_level(!DebugConfig::CM_UNLOCK_ALL_QL && level > level_max ? level_max : level);
  refresh(false);
}

void CampaignModeInitInterface::_on_CMConfigSoldierInterface_select_soldier_sign(CMSoldierBox* box) {
  team_menu_my_team_node->select_node_by_uid(box->get_soldier_uid());
}

void CampaignModeInitInterface::on_my_unit_selected(TeamMenuSoldierItem* row) {
  // The panel has boxes for soldier kinds only, so a hero's row leaves its selection as it is.
  if (row->get_unit_type() == UnitConstant::UNIT_TYPE_ENUM::SOLDIER) {
    cm_config_soldier_interface_node->select_soldier_box_by_soldier_uid(row->get_uid());
  }
  character_and_values_interface_node->hide_equipment_detail();
}

void CampaignModeInitInterface::on_enemy_unit_selected() {
  // The world's join button has no meaning for the enemy's army.
  get_node_as<engine::Control>("JoinTeamButton")->set_visible(false);
  character_and_values_interface_node->hide_equipment_detail();
}

}  // namespace sandtable
