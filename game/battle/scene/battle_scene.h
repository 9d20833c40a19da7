#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/signal.h"
#include "engine/render/node2d.h"
#include "game/battle/scene/battle_interface.h"
#include "game/battle/scene/battle_screens.h"
#include "game/battle/scene/casualty_statistics.h"
#include "game/battle/scene/input/battle_input_target.h"
#include "game/battle/unit/battle_scene_node.h"
#include "game/battle/unit/battle_sides_node.h"
#include "game/battle/unit/battle_unit_list.h"
#include "game/battle/unit/selectable_machine_node.h"
#include "game/state/battle_constants.h"
#include "game/state/common_constants.h"
#include "game/state/scene_door.h"
#include "game/state/unit_constant.h"

namespace engine {
class Camera2D;
class CanvasLayer;
class CanvasModulate;
class Control;
class InputEvent;
class PhysicsSpace;
class YSort;
}  // namespace engine

namespace sandtable {

class BattleCamera;
class BattleInputScheme;
class BSBaseMap;
class BSTeamUnit;
class BoxUnit;
class FormationSetEffect;
class MouseClick;
class PrepareFormationProgress;
class SoldierControlStript;
class WSTeamUnit;
class ZoomBar;

// The battle: built from a battle record into the closed scene, opened, fought until one side
// has no unit left, settled, and handed back to the world or the campaign; then cleared for
// the next one.
class BattleScene : public engine::Node2D,
                    public BattleSceneNode,
                    public BattleSidesNode,
                    public BattleInputTarget,
                    public BattleStage {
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

  // Under BattleStage::SCENE_PATH, where the main scene builds it.
  static void register_scene();

  BattleScene();
  ~BattleScene() override;
  std::string get_class() const override { return "BattleScene"; }

  // Developer option only: the map scene its battles load in place of the one map.
  void set_dev_map_scene_path(std::string path) { map_scene_path_ = std::move(path); }

  void _ready() override;
  void _physics_process(double delta) override;
  // The wheel, before the interface sees it.
  void _input(const engine::InputEvent& event) override;

  // ---- Set-up ----
  // False, with an error print naming what is missing, for a record that is gone, an
  // unregistered team or a missing hero record: nothing is built and the scene stays closed.
  bool init_date_by_battle_id(const engine::String& battle_id) override;
  static BattleUnitList _get_living_unit_list(const BattleUnitList& node_list);
  // {shortcut, count} per control group, in group order.
  engine::Array _get_shortcut_count_list() const;

  // ---- Life cycle ----
  void open() override;
  void close() override;
  void reset();
  void control_stop();
  void control_run() { is_control_stop = false; }
  void time_slow();
  void time_normal();
  void time_scale_update(double time_scale);
  void _battle_pause(bool pause);
  bool is_open() const { return is_open_; }

  // ---- Selection ----
  // The list itself becomes the selection, sorted newest unit first.
  void _select_unit_list(const SharedBattleUnitList& node_list);
  void _select_catapult_list(CatapultList node_list);
  void _select_battering_ram_list(BatteringRamList node_list);
  void _select_ballista_list(BallistaList node_list);
  // The box opens, follows the pointer each fixed step and replaces every selection by what
  // it covers; its end settles the selection and leaves the group cards unchosen.
  void _box_unit_switch_begin() override;
  void _box_unit_switch_end() override;
  void _box_unit_select_list() override;
  // The player's own team's list itself.
  SharedBattleUnitList _get_my_unit_node_list();
  // Narrows the selection to the fight types chosen since the last order.
  void _handle_fight_type_select();

  // ---- Orders ----
  void _mouse_click_walk(engine::Vector2 mouse_target) override;
  // Moves in formation, engaging on the way, each unit drawing its target from the living
  // enemies around the point; catapults throw at it, ballistae shoot at those enemies.
  void _mouse_click_walk_attack(engine::Vector2 mouse_target) override;
  // The block stands at the anchor facing along point minus anchor (a zero facing: from the
  // units toward the anchor) and the units turn that way on arrival. Machines stay.
  void _formation_order(engine::Vector2 anchor, engine::Vector2 point) override;
  static void _add_attack_target_effect(const BattleUnitList& unit_list);
  void _mouse_right_click_effect(engine::Vector2 point);

  // ---- Input ----
  // The scheme of `platform` takes over the input; the build's platform is the default.
  void set_input_platform(CommonConstants::PLATFORM_ENUM::Value platform);
  BattleCamera& get_battle_camera() const { return *battle_camera_; }
  void _on_Background_gui_input(const engine::InputEvent& event);
  // An event that reached the battlefield, in battlefield coordinates.
  void _input_func(const engine::InputEvent& event);
  void _on_ZoomBar_update_zoom_sign(double ratio);
  void _update_zoom_bar_button_position();
  // The slow-motion toggle.
  void _on_Button_pressed();

  // ---- BattleInputTarget, besides the selection and the orders ----
  engine::Vector2 pointer_position() const override;
  bool is_box_unit_switch() const override { return box_unit_switch; }
  void update_box_unit(engine::Vector2 start_position, engine::Vector2 end_position) override;
  UnitConstant::MOVE_TYPE_ENUM::Value get_move_type() const override;
  bool is_region_mode() const override { return mobile_is_allow_region; }
  void end_region_mode() override;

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
  void _on_SoldierButtonList_pressed_switch_kite_button_sign(UnitConstant::UNIT_KITE_STATUS_ENUM::Value kite_status);
  // Without a live gate on the battlefield these print a debug line and do nothing else.
  void _on_SoldierButtonList_open_or_close_wall_door();
  void _on_SoldierButtonList_attack_wall_door();
  void _on_SoldierButtonList_machine_need_worker();
  // 1 dismisses the crews of the selected rams and ballistae, 2 calls them.
  void _on_SoldierButtonList_pressed_switch_need_worker_button_sign(int64_t value);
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
  engine::Control* get_trophy_exchange_interface() const { return &trophy_exchange_interface_node.node(); }
  battle_interface::BSOrganizeInterface* get_organize_interface() const { return bs_organize_interface_node; }
  battle_interface::BSEscMenu* get_esc_menu() const { return bs_esc_menu_node; }
  battle_interface::OIInterface* get_oi_interface() const { return oi_interface_node; }
  engine::Control* get_setting_interface() const { return &setting_interface_node.node(); }
  battle_interface::SoldierButtonList* get_soldier_button_list() const { return soldier_button_list_node; }
  battle_interface::SoldierTypeSelectButtonListBox* get_soldier_type_select_button_list_box() const {
    return soldier_type_select_button_list_box_node;
  }
  battle_interface::MoveTypeLabel* get_move_type_label() const { return move_type_label_node; }
  ZoomBar* get_zoom_bar() const { return zoom_bar_node; }
  FormationSetEffect* get_formation_set_effect() const { return formation_set_effect_node; }
  PrepareFormationProgress* get_prepare_formation_progress() const { return prepare_formation_progress_node; }
  engine::Control* get_time_slow_tag() const { return time_slow_tag_node; }
  engine::PhysicsSpace* get_physics_space() const { return physics_space_; }
  BoxUnit* get_box_unit() const { return box_unit_node; }

  engine::Signal<int64_t, engine::Dictionary> campaign_mode_battle_end_sign;

  // ---- Members ----
  BattleNodeJson battle_node_json;
  bool is_player_assert = false;
  std::map<engine::String, SharedBattleUnitList> team_id_team_node_list_dic;
  ShortcutUnitNodeDic shortcut_unit_node_dic;
  SharedBattleUnitList players_control = std::make_shared<BattleUnitList>();
  CatapultList catapult_list_control;
  BatteringRamList battering_ram_list;
  BallistaList ballista_list;
  bool box_unit_switch = false;
  int64_t player_unit_count = 0, player_unit_total = 0;
  int64_t teammate_unit_count = 0, teammate_unit_total = 0;
  int64_t enemy_unit_count = 0, enemy_unit_total = 0;
  engine::Vector2 map_size;
  engine::Ref<BSBaseMap> real_map_node;
  engine::Vector2 camera_lessen = CAMERA_LESSEN;
  bool is_init_finish = false;
  // True while the player's input is ignored.
  bool is_control_stop = true;
  bool is_time_slow = false;
  bool battle_pause = false;
  // Region mode: the next touch draws a selection box.
  bool mobile_is_allow_region = false;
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
  void _for_each_living_selected_unit(const std::function<void(BSTeamUnit&)>& act) const;
  void _build_interface_buttons();
  void _connect_interface();
  void _user_setting_hide_zoom_bar_node();
  // Orders.
  MouseClick& _add_mouse_click(engine::Vector2 point);
  void _units_to_living_selection();
  void _set_active(bool active);
  void _open_camera();
  void _close_camera();
  void _build_input();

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
  FormationSetEffect* formation_set_effect_node = nullptr;
  BoxUnit* box_unit_node = nullptr;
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
  Screen<TrophyExchangeScreen> trophy_exchange_interface_node;
  battle_interface::SoldierTypeSelectButtonListBox* soldier_type_select_button_list_box_node = nullptr;
  ZoomBar* zoom_bar_node = nullptr;
  battle_interface::MoveTypeLabel* move_type_label_node = nullptr;
  PrepareFormationProgress* prepare_formation_progress_node = nullptr;
  battle_interface::BSEscMenu* bs_esc_menu_node = nullptr;
  battle_interface::OIInterface* oi_interface_node = nullptr;
  Screen<SettingScreen> setting_interface_node;
  engine::Control* esc_menu_button_node = nullptr;
  engine::Control* oi_button_node = nullptr;
  engine::Control* time_slow_button_node = nullptr;
  std::unique_ptr<BattleCamera> battle_camera_;
  std::unique_ptr<BattleInputScheme> input_scheme_;
  battle_interface::BSOrganizeInterface* bs_organize_interface_node = nullptr;
  std::string map_scene_path_ = MAP_SCENE_PATH;
};

}  // namespace sandtable
