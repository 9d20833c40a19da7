#include "game/world/world_scene.h"

#include "engine/core/log.h"
#include "engine/navigation/navigation_2d.h"
#include "engine/render/y_sort.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/scene_tree.h"
#include "game/state/global_army_data.h"
#include "game/state/global_army_data_utils.h"
#include "game/state/global_common_data.h"
#include "game/state/global_data_utils.h"
#include "game/world/day_and_night.h"
#include "game/world/global_common_data_utils.h"
#include "game/world/location.h"
#include "game/world/location_scripts.h"
#include "game/world/location_utils.h"
#include "game/world/world_map_data.h"
#include "game/world/world_navigation.h"
#include "game/world/ws_team_unit_army.h"
#include "game/world/ws_team_unit_player.h"
#include "game/world/ws_team_unit_utils.h"

namespace sandtable {

namespace {

const char* list_name_of(MapLocationKind kind) {
  switch (kind) {
    case MapLocationKind::CASTLE:
      return "CastleList";
    case MapLocationKind::CITY:
      return "CityList";
    case MapLocationKind::WHARF:
      return "WharfList";
    case MapLocationKind::VILLAGE:
      break;
  }
  return "VillageList";
}

constexpr const char* kLocationLists[] = {"CastleList", "CityList", "VillageList", "WharfList"};

}  // namespace

void WorldScene::register_scene() {
  engine::SceneLibrary::instance().register_scene(SCENE_PATH, [] { return std::make_unique<WorldScene>(); });
}

WorldScene::WorldScene() : Node2D("WorldScene") {
  y_sort_node = create_child<engine::YSort>();
  for (const char* list : kLocationLists) y_sort_node->create_child<engine::Node2D>(list);
  team_list_node = y_sort_node->create_child<engine::Node2D>("TeamList");
  add_locations();
  navigation_node = create_child<engine::Navigation2D>("Navigation2D");
  auto* region = navigation_node->create_child<engine::NavigationRegion2D>("WorldRegion");
  region->set_navigation_polygon(WorldNavigation::get_world_navigation_polygon());
  day_and_night_node = create_child<DayAndNight>();
}

WorldScene::~WorldScene() = default;

void WorldScene::add_locations() {
  for (const MapLocation& place : WorldMapData::locations()) {
    y_sort_node->get_node(list_name_of(place.kind))->add_child(make_location(place));
  }
}

void WorldScene::_ready() { GlobalCommonData::instance().set_world_scene_node(this); }

engine::Node2D* WorldScene::get_player_team_node() const { return player.get(); }

WSTeamUnitPlayer* WorldScene::get_player() const { return player.get(); }

void WorldScene::game_start() {
  init_data();
  is_background = false;
  button_control_biology_stop(true);
  update_bottom_mid_info();
}

void WorldScene::init_data() {
  auto* player_node = team_list_node->add_child(engine::instance_scene_as<WSTeamUnitPlayer>(WSTeamUnitPlayer::SCENE_PATH));
  player_node->init_data(navigation_node);
  player = player_node;
  player_node->show_team();
  GlobalArmyDataUtils::set_my_ws_team_node(player_node);
  // A copy of the handles: set-up of a new army may add its record.
  const engine::Dictionary army_data = GlobalArmyData::instance().army_data.duplicate();
  for (const engine::DictionaryEntry& entry : army_data) {
    const engine::Dictionary record = entry.value.as_dictionary();
    if (record.has("need_load") && !record.get("need_load").as_bool()) continue;
    create_army(record);
  }
  check_show_upgrade_icon();
}

WSTeamUnitArmy* WorldScene::create_army(engine::Dictionary army_json) {
  if (!WSTeamUnitUtils::check_army_json(army_json)) return nullptr;
  auto* army = team_list_node->add_child(engine::instance_scene_as<WSTeamUnitArmy>(WSTeamUnitArmy::SCENE_PATH));
  army->init_data(army_json, navigation_node);
  army->set_visible(false);
  army_created.emit(army);
  return army;
}

void WorldScene::stop() {
  // The physics space goes on stepping while the tree is paused, so the battle's areas work.
  if (engine::SceneTree* tree = get_tree()) tree->set_pause(true);
}

void WorldScene::run() {
  if (engine::SceneTree* tree = get_tree()) tree->set_pause(false);
}

void WorldScene::biology_stop() {
  day_and_night_node->stop();
  GlobalCommonData::instance().set_is_biology_stop(true);
}

void WorldScene::biology_run() {
  day_and_night_node->play();
  GlobalCommonData::instance().set_is_biology_stop(false);
}

void WorldScene::button_control_biology_stop(bool stop) {
  world_time_stopped_ = stop;
  if (stop) {
    biology_stop();
  } else {
    biology_run();
  }
}

Location* WorldScene::get_location_node(const engine::String& location_name) const {
  // Names come from save files: a child's name, never a path.
  const std::string& name = location_name;
  if (name.size() <= 4 || name.find('/') != std::string::npos || name.find("..") != std::string::npos) return nullptr;
  const engine::Node* list = y_sort_node->get_node(LocationUtils::get_ysort_node_name_by_location_name(location_name));
  return list ? dynamic_cast<Location*>(list->get_node(location_name)) : nullptr;
}

// The bottom bar and the my-team button come with the world's interface layer.
void WorldScene::update_bottom_mid_info() {}

void WorldScene::check_show_upgrade_icon() {}

void WorldScene::change_day_and_night(WSConstant::DAY_AND_NIGHT_TYPE_ENUM::Value type) {
  day_and_night_type = type;
  if (!is_background) GlobalCommonDataUtils::update_day_and_night_type(type);
  for (engine::Node* node : team_list_node->get_children()) {
    if (auto* team = dynamic_cast<WSTeamUnit*>(node)) team->update_view_distance_by_day_and_night();
  }
}

void WorldScene::into_night() { change_day_and_night(WSConstant::DAY_AND_NIGHT_TYPE_ENUM::NIGHT); }

void WorldScene::into_day() { change_day_and_night(WSConstant::DAY_AND_NIGHT_TYPE_ENUM::DAY); }

void WorldScene::update_build_light(double scale) {
  for (const char* list : kLocationLists) {
    for (engine::Node* node : y_sort_node->get_node(list)->get_children()) {
      if (auto* location = dynamic_cast<Location*>(node)) location->update_light_engry(scale);
    }
  }
}

void WorldScene::save_day_and_night_data() {
  GlobalDataUtils::update_day_and_night_data(day_and_night_node->get_color(), day_and_night_type);
}

}  // namespace sandtable
