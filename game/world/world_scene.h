#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/render/node2d.h"
#include "game/state/world_scene_node.h"
#include "game/world/ws_constant.h"

namespace engine {
class Navigation2D;
class YSort;
}  // namespace engine

namespace sandtable {

class DayAndNight;
class Location;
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
  // Null, with an error print, for a record that cannot make a team; the record stays.
  WSTeamUnitArmy* create_army(engine::Dictionary army_json);
  // Every army made, for tools that watch the world.
  engine::Signal<WSTeamUnitArmy*> army_created;

  void stop();
  void run();
  void restart_from_menu() { run(); }
  void biology_stop();
  void biology_run();
  void button_control_biology_stop(bool stop);
  bool get_world_time_stopped() const { return world_time_stopped_; }

  Location* get_location_node(const engine::String& location_name) const;
  void update_bottom_mid_info();
  void check_show_upgrade_icon();

  // Day and night, called by the cycle's timeline.
  void into_night();
  void into_day();
  void update_build_light(double scale);
  void save_day_and_night_data();

  bool is_background = true;
  WSConstant::DAY_AND_NIGHT_TYPE_ENUM::Value day_and_night_type = WSConstant::DAY_AND_NIGHT_TYPE_ENUM::DAY;

  engine::Navigation2D* get_navigation_node() const { return navigation_node; }
  engine::Node2D* get_team_list_node() const { return team_list_node; }
  DayAndNight* get_day_and_night_node() const { return day_and_night_node; }

 private:
  void change_day_and_night(WSConstant::DAY_AND_NIGHT_TYPE_ENUM::Value type);
  void add_locations();

  engine::Ref<WSTeamUnitPlayer> player;
  engine::YSort* y_sort_node = nullptr;
  engine::Node2D* team_list_node = nullptr;
  engine::Navigation2D* navigation_node = nullptr;
  DayAndNight* day_and_night_node = nullptr;
  // The bottom bar's stop state, kept here until the bar exists.
  bool world_time_stopped_ = false;
};

}  // namespace sandtable
