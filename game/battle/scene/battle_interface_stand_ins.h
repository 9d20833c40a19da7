#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "engine/ui/panel.h"
#include "game/battle/scene/casualty_statistics.h"

namespace engine {
class Button;
class Label;
}

// Until the battle's own widgets land: each is the named node the battle scene drives, keeping
// what it was told, with just enough on screen to finish a battle by mouse.
namespace sandtable::stand_in {

// The end page: the result and both sides' casualties, and the one button that leads on.
class BattleEndMenu : public engine::Panel {
 public:
  BattleEndMenu();
  std::string get_class() const override { return "BattleEndMenu"; }

  void init_base_data(int64_t pros_total, int64_t cons_total, int64_t battle_result);
  void init_pros_data(std::vector<CasualtyStatistics> records) { pros_data = std::move(records); }
  void init_cons_data(std::vector<CasualtyStatistics> records) { cons_data = std::move(records); }
  void show_menu();
  void hide_menu() { set_visible(false); }
  void clear_data();
  // The button: the next step after a victory, the return after a defeat.
  void press_button();

  engine::Signal<> next_step_sign;
  engine::Signal<> campaign_mode_battle_end_sign;

  int64_t pros_total = 0;
  int64_t cons_total = 0;
  int64_t battle_result = -1;
  std::vector<CasualtyStatistics> pros_data;
  std::vector<CasualtyStatistics> cons_data;

 private:
  engine::Label* title_node = nullptr;
  engine::Label* counts_node = nullptr;
  engine::Button* button_node = nullptr;
};

// The strength bar with its slow-time mark and weather icon.
class BSUnitCountInterface : public engine::Control {
 public:
  BSUnitCountInterface();
  std::string get_class() const override { return "BSUnitCountInterface"; }

  void init_data(int64_t my_total, int64_t enemy_total, int64_t teammate_total);
  void update_my_unit_count(int64_t count);
  void update_teammate_count(int64_t count);
  void update_enemy_unit_count(int64_t count);

  int64_t my_count = 0;
  int64_t teammate_count = 0;
  int64_t enemy_count = 0;

 private:
  void refresh();
  engine::Label* counts_node = nullptr;
};

class WeatherIcon : public engine::Control {
 public:
  WeatherIcon() { set_name("WeatherIcon"); }
  std::string get_class() const override { return "WeatherIcon"; }
  void refresh_auto() { ++refresh_count; }
  int refresh_count = 0;
};

// Buttons that follow the selection.
class SoldierButtonList : public engine::Control {
 public:
  SoldierButtonList() { set_name("SoldierButtonList"); }
  std::string get_class() const override { return "SoldierButtonList"; }
  void update_show_or_hide(size_t selected_count) { shown_for_selection = selected_count; }
  size_t shown_for_selection = 0;
};

class SoldierTypeSelectButtonListBox : public engine::Control {
 public:
  SoldierTypeSelectButtonListBox() { set_name("SoldierTypeSelectButtonListBox"); }
  std::string get_class() const override { return "SoldierTypeSelectButtonListBox"; }
  void user_setting_hide_move_type_change_button() { ++setting_calls; }
  void user_setting_hide_region_button() { ++setting_calls; }
  // The time switch turns to key 0 and reports it.
  void reset() { time_change_flow_speed_sign.emit(0); }

  engine::Signal<int64_t> time_change_flow_speed_sign;
  int setting_calls = 0;
};

class PrepareFormationProgress : public engine::Control {
 public:
  PrepareFormationProgress() { set_name("PrepareFormationProgress"); }
  std::string get_class() const override { return "PrepareFormationProgress"; }
  void init_data(int64_t duration) { hold_duration = duration; }
  int64_t hold_duration = 0;
};

class BSOrganizeInterface : public engine::Control {
 public:
  BSOrganizeInterface() { set_name("BSOrganizeInterface"); }
  std::string get_class() const override { return "BSOrganizeInterface"; }
  // {shortcut, count} per control group.
  void init_data(engine::Array shortcut_count_list) { group_counts = std::move(shortcut_count_list); }
  void update_count(int64_t shortcut, int64_t difference);
  engine::Array group_counts;
};

// The Esc menu: only its leave signal so far.
class BSEscMenu : public engine::Control {
 public:
  BSEscMenu() { set_name("BSEscMenu"); }
  std::string get_class() const override { return "BSEscMenu"; }
  engine::Signal<> exit_battle_sign;
};

}  // namespace sandtable::stand_in
