#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "engine/scene/node.h"
#include "game/state/common_constants.h"
#include "game/state/ws_constant.h"

namespace sandtable {

// The plain members of the common state, apart so that a reset is one assignment.
struct GlobalCommonDataFields {
  bool battle_need_check_block_view = false;
  engine::Ref<engine::Node> nav_node;
  engine::Ref<engine::Node> bs_city_wall_door_node;
  engine::Ref<engine::Node> door_navigation_polygon;
  engine::Vector2 map_size;
  bool bs_is_rain = false;
  WSConstant::DAY_AND_NIGHT_TYPE_ENUM::Value bs_day_or_night_enum = WSConstant::DAY_AND_NIGHT_TYPE_ENUM::DAY;
  bool is_play_first_menu_animation = false;
  engine::String current_save_file_name;
  engine::Ref<engine::Node> world_scene_node;
  CommonConstants::SCENE_TYPE_ENUM::Value current_scene_type = CommonConstants::SCENE_TYPE_ENUM::BIG_MAP;
  bool is_big_world_operation = false;
  // Day or night on the live world map.
  WSConstant::DAY_AND_NIGHT_TYPE_ENUM::Value day_and_night_type = WSConstant::DAY_AND_NIGHT_TYPE_ENUM::DAY;
  engine::Array female_hair_id_list;
  engine::Array male_hair_id_list;
  CommonConstants::GAME_MODE_ENUM::Value current_game_mode = CommonConstants::GAME_MODE_ENUM::CAMPAIGN_MODE;
};

// Run-time facts shared by every screen; never saved.
class GlobalCommonData : public GlobalCommonDataFields {
 public:
  static GlobalCommonData& instance();
  GlobalCommonData(const GlobalCommonData&) = delete;
  GlobalCommonData& operator=(const GlobalCommonData&) = delete;

  void set_current_game_mode(CommonConstants::GAME_MODE_ENUM::Value mode) { current_game_mode = mode; }
  void set_world_scene_node(engine::Node* node) { world_scene_node = node; }
  void set_nav_node(engine::Node* node) { nav_node = node; }
  engine::Node* get_nav_node() const { return nav_node.get(); }
  void set_city_wall_door_node(engine::Node* node) { bs_city_wall_door_node = node; }
  void set_door_navigation_polygon(engine::Node* region) { door_navigation_polygon = region; }

  // The world-time pause; every change reaches each listener before this returns.
  bool is_biology_stop() const { return is_biology_stop_; }
  void set_is_biology_stop(bool stop);

  // Back to the values of program start, listeners dropped (for tests).
  void reset();

  engine::Signal<bool> biology_stop_update_sign;

 private:
  GlobalCommonData() = default;

  bool is_biology_stop_ = false;
};

}  // namespace sandtable
