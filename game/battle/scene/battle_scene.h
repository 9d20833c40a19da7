#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/signal.h"
#include "engine/render/node2d.h"
#include "game/battle/scene/battle_interface.h"
#include "game/battle/scene/casualty_statistics.h"
#include "game/battle/unit/battle_scene_node.h"
#include "game/battle/unit/battle_sides_node.h"
#include "game/battle/unit/battle_unit_list.h"
#include "game/state/battle_constants.h"
#include "game/unit/unit_constant.h"

namespace engine {
class Camera2D;
class CanvasLayer;
class CanvasModulate;
class Control;
class PhysicsSpace;
class YSort;
}  // namespace engine

namespace sandtable {

class BSBaseMap;
class BSTeamUnit;
class SoldierControlStript;
class WSTeamUnit;

// The battle: built from a battle record into the closed scene, opened, fought until one side
// has no unit left, settled, and handed back to the world or the campaign; then cleared for
// the next one.
class BattleScene : public engine::Node2D, public BattleSceneNode, public BattleSidesNode {
 public:
  using GroupType = UnitConstant::GROUP_TYPE_ENUM::Value;
  using TeamRef = engine::Ref<WSTeamUnit>;

  // The sides as world team nodes, each list in record order.
  struct BattleNodeJson {
    TeamRef my_node;
    std::vector<TeamRef> assert_node_list;
    std::vector<TeamRef> enemy_node_list;
  };
  // Control-group number to the player's units of that group, in the order first met.
  using ShortcutUnitNodeDic = std::vector<std::pair<int64_t, SharedBattleUnitList>>;

  static constexpr const char* MAP_SCENE_PATH = "tscn/bs/map/BSMapForest200001";
  static constexpr double CAMERA_SMOOTHING_SPEED = 5.0;
  static constexpr engine::Vector2 CAMERA_LESSEN{320.0, 180.0};
  static constexpr engine::Vector2 CAMERA_OFFSET{0.0, 0.0};

  BattleScene();
  ~BattleScene() override;
  std::string get_class() const override { return "BattleScene"; }

  // Developer option only: the map scene its battles load in place of the one map.
  void set_dev_map_scene_path(std::string path) { map_scene_path_ = std::move(path); }

  void _ready() override;
  void _physics_process(double delta) override;

  // ---- Set-up ----
  // False, with an error print naming what is missing, for a record that is gone, an
  // unregistered team or a missing hero record: nothing is built and the scene stays closed.
  bool init_date_by_battle_id(const engine::String& battle_id);
  static BattleUnitList _get_living_unit_list(const BattleUnitList& node_list);
  // {shortcut, count} per control group, in group order.
  engine::Array _get_shortcut_count_list() const;

  // ---- Life cycle ----
  void open();
  void close();
  void reset();
  void control_stop() { is_control_stop = true; }
  void control_run() { is_control_stop = false; }
  void time_slow();
  void time_normal();
  void time_scale_update(double time_scale);
  void _battle_pause(bool pause);
  bool is_open() const { return is_open_; }

  // ---- Selection ----
  // The list itself becomes the selection, sorted newest unit first.
  void _select_unit_list(const SharedBattleUnitList& node_list);

  // ---- Deaths (BattleSceneNode) ----
  void player_unit_die(const engine::String& team_id, const engine::Variant& attacker_side,
                       int64_t combat_capability, int64_t shortcut) override;
  void teammate_unit_die(const engine::String& team_id, const engine::Variant& attacker_side,
                         int64_t combat_capability, int64_t shortcut) override;
  void enemy_unit_die(const engine::String& team_id, const engine::Variant& attacker_side,
                      int64_t combat_capability, int64_t shortcut) override;
  void my_hero_hurt(const engine::String& hero_uid, double current_hp) override;

  // ---- Sides (BattleSidesNode) ----
  std::vector<const WSTeamNode*> get_enemy_node_list() const override;
  std::vector<const WSTeamNode*> get_assert_node_list() const override;
  const UnitNodeList* get_team_node_list(const engine::String& team_id) const override;

  // ---- Children's signals ----
  void _on_BattleEndMenu_next_step_sign();
  void _on_BattleEndMenu_campaign_mode_battle_end_sign();
  void _on_TrophyExchangeInterface_finish_sign();
  void _on_BSEscMenu_exit_battle_sign();
  void _on_BSEscMenu_bs_esc_menu_close_sign();
  void _on_BSEscMenu_open_oi_page_sign();
  void _on_BSEscMenu_open_setting_interface_sign();
  void _on_EscMenuButton_pressed();
  void _on_OIButton_pressed();
  void _on_OIInterface_close_oi_page_sign();
  void _on_SoldierButtonList_pressed_switch_rotate_button_sign(UnitConstant::ATTACK_BIG_TYPE_ENUM::Value attack_type);
  // Without a live gate on the battlefield these print a debug line and do nothing else.
  void _on_SoldierButtonList_open_or_close_wall_door();
  void _on_SoldierButtonList_attack_wall_door();
  void _on_SoldierTypeSelectButtonListBox_change_move_type_sign(UnitConstant::MOVE_TYPE_ENUM::Value move_type);
  void _on_SoldierTypeSelectButtonListBox_region_switch_button_node(bool is_allow_region);
  void _on_SoldierTypeSelectButtonListBox_time_change_flow_speed_sign(int64_t key);
  void _on_SettingInterface_move_type_change_hide_button_change_sign();
  void _on_SettingInterface_region_trigger_hide_button_change_sign();
  void _on_SettingInterface_change_user_setting_bs_zoom_bar_hide_sign();
  void _on_BSOrganizeInterface_choose_shortcut_sign(int64_t shortcut);

  // ---- Casualties ----
  std::vector<CasualtyStatistics> _get_pros_casualty_statistics_json_list() const;
  std::vector<CasualtyStatistics> _get_cons_casualty_statistics_json_list() const;
  double _get_kill_enemy_ratio() const;

  // ---- Children ----
  engine::Camera2D* get_camera() const { return camera_node; }
  engine::CanvasModulate* get_day_and_night_controller() const { return day_and_night_controller_node; }
  engine::YSort* get_unit_y_sort() const { return unit_y_sort_node; }
  engine::CanvasLayer* get_interface_layer() const { return canvas_layer_node; }
  battle_interface::BattleEndMenu* get_battle_end_menu() const { return battle_end_menu_node; }
  battle_interface::BSUnitCountInterface* get_unit_count_interface() const { return bs_unit_count_interface_node; }
  battle_interface::TrophyExchangeInterface* get_trophy_exchange_interface() const {
    return trophy_exchange_interface_node;
  }
  battle_interface::BSOrganizeInterface* get_organize_interface() const { return bs_organize_interface_node; }
  battle_interface::BSEscMenu* get_esc_menu() const { return bs_esc_menu_node; }
  battle_interface::OIInterface* get_oi_interface() const { return oi_interface_node; }
  battle_interface::SettingInterface* get_setting_interface() const { return setting_interface_node; }
  battle_interface::SoldierButtonList* get_soldier_button_list() const { return soldier_button_list_node; }
  battle_interface::SoldierTypeSelectButtonListBox* get_soldier_type_select_button_list_box() const {
    return soldier_type_select_button_list_box_node;
  }
  battle_interface::MoveTypeLabel* get_move_type_label() const { return move_type_label_node; }
  engine::Control* get_zoom_bar() const { return zoom_bar_node; }
  engine::Control* get_time_slow_tag() const { return time_slow_tag_node; }
  engine::PhysicsSpace* get_physics_space() const { return physics_space_; }

  engine::Signal<int64_t, engine::Dictionary> campaign_mode_battle_end_sign;

  // ---- Members ----
  BattleNodeJson battle_node_json;
  bool is_player_assert = false;
  std::map<engine::String, SharedBattleUnitList> team_id_team_node_list_dic;
  ShortcutUnitNodeDic shortcut_unit_node_dic;
  SharedBattleUnitList players_control = std::make_shared<BattleUnitList>();
  int64_t player_unit_count = 0, player_unit_total = 0;
  int64_t teammate_unit_count = 0, teammate_unit_total = 0;
  int64_t enemy_unit_count = 0, enemy_unit_total = 0;
  engine::Vector2 map_size;
  engine::Ref<BSBaseMap> real_map_node;
  engine::Vector2 camera_min_vector, camera_max_vector;
  engine::Vector2 camera_lessen = CAMERA_LESSEN;
  bool is_init_finish = false;
  // True while the player's input is ignored.
  bool is_control_stop = true;
  bool is_time_slow = false;
  bool battle_pause = false;
  // Region mode: the next touch draws a selection box.
  bool mobile_is_allow_region = false;
  double camera_scale_init = 1.3;
  double camera_scale = 1.3;
  double camera_zomm_update_speed_init = 6.0;
  double camera_zomm_update_speed = 6.0;
  double camera_move_smoothing_speed_init = CAMERA_SMOOTHING_SPEED;
  int64_t _my_team_kill_enemy_count = 0;
  int64_t acquire_exp = 0;
  BattleConstants::BATTLE_RESULT_ENUM::Value battle_result = BattleConstants::BATTLE_RESULT_ENUM::LOSE;
  bool is_show_end_page = false;
  std::map<engine::String, CasualtyStatistics> team_id_casualty_statistics_json_dic;

 private:
  // Set-up steps.
  bool _check_battle_record(const engine::String& battle_id) const;
  void _init_map();
  BattleNodeJson _get_battle_node_json(const engine::String& battle_id) const;
  void _init_team_node(const std::vector<TeamRef>& team_nodes, GroupType side);
  BSTeamUnit* _instance_bs_team_unit(GroupType side);
  void _handle_shortcut_unit_node_dic(const engine::Ref<BSTeamUnit>& unit);
  std::vector<std::pair<engine::String, engine::Vector2>> _get_center_position_json(
      GroupType side, const std::vector<TeamRef>& team_nodes) const;
  void _handle_unit_init_position(const std::vector<std::pair<engine::String, engine::Vector2>>& centres);
  void _handle_unit_init_position_by_team_id_and_position(const engine::String& team_id, engine::Vector2 centre);
  void _init_light();
  void _handle_user_setting_interface();
  void _update_soldier_button_show_or_hide();
  void _build_interface_buttons();
  void _connect_interface();
  void _user_setting_hide_zoom_bar_node();
  void _set_active(bool active);
  void _open_camera();
  void _close_camera();

  // Deaths and the end.
  void _check_is_lose();
  void _check_empty_sides();
  void _battle_end();
  void _battle_end_statistics();
  void _settle_fallen_units();
  void _show_end_page();
  std::vector<CasualtyStatistics> _get_casualty_statistics_json_list(const std::vector<TeamRef>& teams) const;
  std::vector<TeamRef> _all_team_nodes() const;

  // Hand-back.
  engine::Dictionary _battle_statistics() const;
  void _trophy_exchange_finish_sandbox();
  void _trophy_exchange_finish_cm();
  void _battle_end_save_data();
  void _write_back_unit_states();
  void _update_unit_data(const BSTeamUnit& unit);
  void _leave_battle_sandbox();
  void _return_to_world();

  bool is_open_ = false;
  bool empty_sides_checked_ = false;
  // Each unit's end state as the settlement fixed it, by the unit's identity: the write-back
  // merges these, not what befell the unit after the end page opened.
  std::unordered_map<uint64_t, engine::Dictionary> settled_end_states_;

  engine::PhysicsSpace* physics_space_ = nullptr;
  engine::YSort* sort_layer_node = nullptr;
  engine::YSort* unit_y_sort_node = nullptr;
  engine::Node2D* map_node = nullptr;
  engine::Camera2D* camera_node = nullptr;
  engine::CanvasModulate* day_and_night_controller_node = nullptr;
  engine::Node2D* formation_set_effect_node = nullptr;
  engine::Node2D* box_unit_node = nullptr;
  SoldierControlStript* enemy_control_stript_node = nullptr;
  SoldierControlStript* teammate_control_stript_node = nullptr;
  engine::Control* background_node = nullptr;
  engine::CanvasLayer* canvas_layer_node = nullptr;
  battle_interface::BattleEndMenu* battle_end_menu_node = nullptr;
  engine::Control* avatar_list_node = nullptr;
  battle_interface::BSUnitCountInterface* bs_unit_count_interface_node = nullptr;
  engine::Control* time_slow_tag_node = nullptr;
  battle_interface::WeatherIcon* weather_icon_node = nullptr;
  battle_interface::SoldierButtonList* soldier_button_list_node = nullptr;
  battle_interface::TrophyExchangeInterface* trophy_exchange_interface_node = nullptr;
  battle_interface::SoldierTypeSelectButtonListBox* soldier_type_select_button_list_box_node = nullptr;
  engine::Control* zoom_bar_node = nullptr;
  battle_interface::MoveTypeLabel* move_type_label_node = nullptr;
  battle_interface::PrepareFormationProgress* prepare_formation_progress_node = nullptr;
  battle_interface::BSEscMenu* bs_esc_menu_node = nullptr;
  battle_interface::OIInterface* oi_interface_node = nullptr;
  battle_interface::SettingInterface* setting_interface_node = nullptr;
  engine::Control* esc_menu_button_node = nullptr;
  engine::Control* oi_button_node = nullptr;
  battle_interface::BSOrganizeInterface* bs_organize_interface_node = nullptr;
  std::string map_scene_path_ = MAP_SCENE_PATH;
};

}  // namespace sandtable
