#pragma once

#include <functional>
#include <string>

#include "engine/core/signal.h"
#include "engine/render/node2d.h"
#include "game/state/scene_door.h"
#include "game/state/world_scene_node.h"
#include "game/state/ws_constant.h"
#include "game/world/world_screens.h"

namespace engine {
class Area2D;
class Camera2D;
class CanvasLayer;
class Control;
class InputEvent;
class Navigation2D;
class YSort;
}  // namespace engine

namespace sandtable {

class BottomMidButtonList;
class DayAndNight;
class Location;
class MainWorld;
class MyTeamButton;
class OperationController;
class WorldMapBackground;
class WSTeamUnit;
class WSTeamUnitArmy;
class WSTeamUnitPlayer;

// The world map: its locations, its teams, its navigation and its day and night, with the
// two pauses (the scene tree's and world time's).
class WorldScene : public engine::Node2D, public WorldSceneNode {
 public:
  static constexpr const char* SCENE_PATH = "tscn/ws/WorldScene";
  static void register_scene();

  WorldScene();
  ~WorldScene() override;
  std::string get_class() const override { return "WorldScene"; }

  engine::Node2D* get_player_team_node() const override;
  WSTeamUnitPlayer* get_player() const;

  void _ready() override;
  void game_start();
  void init_data();
  // Every hero of the party and the idle units FREE.
  void free_every_hero();
  // Null, with an error print, for a record that cannot make a team; the record stays.
  WSTeamUnitArmy* create_army(engine::Dictionary army_json);
  // Every army made, for tools that watch the world.
  engine::Signal<WSTeamUnitArmy*> army_created;

  void open();
  void close();
  void stop();
  void run();
  // What every screen that closes calls: the world runs again only when no screen that
  // stands it still is open any more.
  void restart_from_menu();
  // The escape menu, a meeting, a location with its pages, the team menu or a goods screen.
  bool is_held_by_screen() const;
  void biology_stop();
  void biology_run();
  void button_control_biology_stop(bool stop);
  // As the bottom bar holds it.
  bool get_world_time_stopped() const;

  Location* get_location_node(const engine::String& location_name) const;
  // As a click on the location: the player's team walks to its gate and world time runs;
  // false, changing nothing, without such a location or team.
  bool walk_player_to_location(const engine::String& location_name);
  void update_bottom_mid_info();
  void check_show_upgrade_icon();
  void auto_save();

  // Day and night, called by the cycle's timeline.
  void into_night();
  void into_day();
  void update_build_light(double scale);
  void save_day_and_night_data();

  // Camera (world_scene_view.cpp).
  void set_camera2d_current(bool current);
  void _set_carmera_position_immediately(engine::Vector2 position);
  void _camera_move_to_player();
  void _update_camera_zoom_ref();

  // Input, menus and hand-offs (world_scene_input.cpp).
  void _physics_process(double delta) override;
  void check_esc(const engine::InputEvent& event);
  void _open_or_close_esc_menu();
  void _on_Background_gui_input(const engine::InputEvent& event);
  void clear_selected_castle_interface();
  void _on_MainMenuButton_pressed() { _open_or_close_esc_menu(); }
  void _on_MyTeamButton_pressed();
  void _on_MyGoodsButton_pressed();
  void _on_EscMenu_back_game_button_pressed_sign() { _open_or_close_esc_menu(); }
  void _on_EscMenu_back_main_menu_button_pressed();
  void _on_EscMenu_quick_save_button_pressed_sign();
  void _on_EscMenu_save_new_game_finish_sign() { _on_EscMenu_quick_save_button_pressed_sign(); }
  void _on_EscMenu_cover_archive_finish_sign();
  void _open_team_meet_page(WSTeamUnitPlayer* player_team, WSTeamUnit* met_team);
  void _on_TeamMeetDialogMenu_close_menu();
  void _on_TeamMeetDialogMenu_battle(WSTeamUnitPlayer* player_team, WSTeamUnit* met_team);
  void _on_TeamMeetDialogMenu_join_battle(WSTeamUnitPlayer* player_team, const engine::String& assert_team_id);
  void go_to_town();
  void go_to_manage();
  void go_to_weapon_shop();
  void go_to_armour_shop();
  void go_to_horse_shop();
  void leave_castle();

  MainWorld* main_scene_node = nullptr;
  bool is_background = true;
  bool esc_menu_is_show = false;
  CastleScreen* selected_castle_interface = nullptr;
  int selected_menu_type = -1;
  WSConstant::DAY_AND_NIGHT_TYPE_ENUM::Value day_and_night_type = WSConstant::DAY_AND_NIGHT_TYPE_ENUM::DAY;

  engine::Navigation2D* get_navigation_node() const { return navigation_node; }
  engine::Node2D* get_team_list_node() const { return team_list_node; }
  DayAndNight* get_day_and_night_node() const { return day_and_night_node; }
  engine::Camera2D* get_camera() const override { return camera_node; }
  OperationController* get_operation_controller() const { return operation_controller_node; }
  engine::Area2D* get_mouse_area() const { return mouse_area_node; }
  engine::Node2D* get_cloud_list() const { return cloud_list_node; }
  engine::CanvasLayer* get_interface_layer() const { return interface_node; }
  engine::Control* get_button_list() const { return button_list_node; }
  engine::Control* get_clock() const { return clock_node; }
  BottomMidButtonList* get_bottom_mid_button_list() const { return bottom_mid_button_list_node; }
  MyTeamButton* get_my_team_button() const { return my_team_button_node; }
  // The screens by their nodes, for the floors above (tools, tests) that know their classes.
  engine::Control* get_esc_menu() const { return &esc_menu_node.node(); }
  engine::Control* get_team_meet_dialog_menu() const { return &team_meet_dialog_menu_node.node(); }
  engine::Control* get_castle_menu() const { return &castle_menu_node.node(); }
  engine::Control* get_location_detail_interface() const { return &location_detail_interface_node.node(); }
  engine::Control* get_goods_exchange_interface() const { return &goods_exchange_interface_node.node(); }
  engine::Control* get_team_menu() const { return &team_menu_node.node(); }

 private:
  void change_day_and_night(WSConstant::DAY_AND_NIGHT_TYPE_ENUM::Value type);
  void add_locations();
  void add_map_view();
  void add_decorations();
  void add_interface();
  void connect_team_detail(WSTeamUnit& team);
  void connect_castle_menu();
  void connect_player_signals(WSTeamUnitPlayer& team);
  void _open_camera();
  void _close_camera();
  void set_processing(bool enabled);
  void open_castle_screen(WSConstant::LOCATION_MENU_TYPE_ENUM::Value type, CastleScreen& screen,
                          const std::function<void()>& open);
  void open_shop(WSConstant::LOCATION_MENU_TYPE_ENUM::Value type, const char* shop_name);
  void add_click_marker(engine::Vector2 position);
  void _show_team_detail(WSTeamUnit* team, int64_t level, engine::Vector2 position);
  void _hide_team_detail();

  engine::Ref<WSTeamUnitPlayer> player;
  engine::YSort* y_sort_node = nullptr;
  engine::Node2D* team_list_node = nullptr;
  engine::Navigation2D* navigation_node = nullptr;
  DayAndNight* day_and_night_node = nullptr;
  WorldMapBackground* background_node = nullptr;
  engine::Camera2D* camera_node = nullptr;
  OperationController* operation_controller_node = nullptr;
  engine::Node2D* cloud_list_node = nullptr;
  engine::Area2D* mouse_area_node = nullptr;
  Screen<ArmyDetailScreen, engine::Node2D> army_detail_box_node;
  engine::CanvasLayer* interface_node = nullptr;
  engine::Control* clock_node = nullptr;
  engine::Control* button_list_node = nullptr;
  BottomMidButtonList* bottom_mid_button_list_node = nullptr;
  MyTeamButton* my_team_button_node = nullptr;
  Screen<EscMenuScreen> esc_menu_node;
  Screen<TeamMeetScreen> team_meet_dialog_menu_node;
  engine::Ref<WSTeamUnit> met_team_node;
  Screen<CastleMenuScreen> castle_menu_node;
  Screen<LocationDetailScreen> location_detail_interface_node;
  Screen<GoodsExchangeScreen> goods_exchange_interface_node;
  Screen<TeamMenuScreen> team_menu_node;
};

}  // namespace sandtable
