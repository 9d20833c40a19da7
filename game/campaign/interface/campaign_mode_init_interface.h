#pragma once

#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "game/campaign/soldier_kind_table.h"
#include "game/menu/team_menu.h"

namespace engine {
class Label;
}

namespace sandtable {

class Button;
class CMConfigSoldierInterface;
class CMSoldierBox;
class HexagonButton02;
class PIChooseInterface;
class TeamMenuSoldierItem;
class WeatherIcon;

// A campaign level before its battle: both budgets, the player's heroes and bought soldiers,
// the enemy's hero and drawn group, the coming weather and the level picker. The bought
// soldiers stay while the screen closes and opens again; a level change empties them.
class CampaignModeInitInterface : public TeamMenu {
 public:
  CampaignModeInitInterface();
  std::string get_class() const override { return "CampaignModeInitInterface"; }

  // Neither touches a world scene.
  void show_menu();
  void show_menu(WSTeamUnit*) override { show_menu(); }
  void hide_menu() override;
  bool is_max_level() const;
  void refresh_weather_flag();
  // The same level rebuilds only the player's army (heroes may have changed meanwhile).
  void update_level(int64_t level);
  // Empties the player's soldiers and fills the screen for the current level, or first moves
  // to the highest open level.
  void refresh(bool use_highest_level = true);
  void refresh_enemy_group();

  void _on_CloseButton_pressed() override;
  void _on_CloseButton2_pressed() { _on_CloseButton_pressed(); }
  void _on_StartGameButton_pressed();
  void _on_RefreshEnemyButton_pressed();
  void _on_ClearSoldierButton_pressed();
  void _on_ConnfigSoldierButton_pressed();
  void _on_PIChooseInterface_update_level_sign(int64_t level);
  void _on_CMConfigSoldierInterface_soldier_count_change_sign() { refresh_my_team(); }
  void _on_CMConfigSoldierInterface_select_soldier_sign(CMSoldierBox* box);
  void _on_CMConfigSoldierInterface_close_menu_sign() { cm_config_soldier_interface_is_show = false; }

  CMConfigSoldierInterface* get_config_soldier_interface() const { return cm_config_soldier_interface_node; }
  PIChooseInterface* get_level_picker() const { return pi_choose_interface_node; }
  Button* get_start_game_button() const { return start_game_button_node; }
  WeatherIcon* get_weather_icon() const { return weather_icon_node; }
  const engine::Label& get_my_money_label() const { return *my_money_value_node; }
  const engine::Label& get_my_surplus_money_label() const { return *my_surplus_money_value_node; }
  const engine::Label& get_enemy_money_label() const { return *enemy_money_value_node; }

  int64_t current_level = 1;
  bool is_first_show = true;
  SoldierKindTable my_team_temp_json;
  engine::Array my_team_json_list;
  SoldierKindTable enemy_team_temp_json;
  engine::Array enemy_team_json_list;
  int64_t my_money = 0;
  int64_t my_spend_money = 0;
  int64_t my_surplus_money = 0;
  int64_t enemy_money = 0;
  bool cm_config_soldier_interface_is_show = false;

  engine::Signal<engine::Array, engine::Array> battle_mode_start_game_sign;
  engine::Signal<> close_campaign_mode_init_interface_sign;

 protected:
  void _ready_do_something() override;

 private:
  void set_current_level(int64_t level);
  void lay_out_team_lists();
  // The level's cached group, or a new one drawn and kept for the level.
  void load_enemy_group();
  void draw_enemy_group();
  // The cached group thrown away, a new one drawn and kept, the enemy's list rebuilt.
  void redraw_enemy_group();
  void refresh_my_team();
  void refresh_enemy_team();
  void refresh_money_labels();
  void select_first_unit();
  void on_my_unit_selected(TeamMenuSoldierItem* row);
  void on_enemy_unit_selected();

  CMConfigSoldierInterface* cm_config_soldier_interface_node = nullptr;
  PIChooseInterface* pi_choose_interface_node = nullptr;
  engine::Label* my_money_value_node = nullptr;
  engine::Label* my_surplus_money_value_node = nullptr;
  engine::Label* enemy_money_value_node = nullptr;
  Button* start_game_button_node = nullptr;
  WeatherIcon* weather_icon_node = nullptr;
  HexagonButton02* clear_soldier_button_node = nullptr;
  HexagonButton02* connfig_soldier_button_node = nullptr;
  HexagonButton02* refresh_enemy_button_node = nullptr;
};

}  // namespace sandtable
