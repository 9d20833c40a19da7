/*
 * Builds the world's node tree, fills it with locations and teams, and carries changes of time and
 * light to them. The constructor sets up everything that needs no game data; entering the tree
 * opens the camera and publishes the scene; game_start then brings in the player and the recorded
 * armies. Two kinds of halt exist side by side: pausing the whole tree, and stopping only the
 * world's biology and day cycle while the tree runs on.
 */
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
#include "game/state/global_player_data.h"
#include "game/state/message_constants.h"
#include "game/state/save_game_utils.h"
#include "game/ui/message_list_interface.h"
#include "game/unit/unit_attribute_values_utils.h"
#include "game/unit/unit_config.h"
#include "game/world/bottom_mid_button_list.h"
#include "game/world/my_team_button.h"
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

// These names must match kLocationLists, from which the nodes are created. A new kind needs an
// entry in both places, or its locations will end up among the villages.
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
  add_map_view();
  y_sort_node = create_child<engine::YSort>();
  for (const char* list : kLocationLists) y_sort_node->create_child<engine::Node2D>(list);
  team_list_node = y_sort_node->create_child<engine::Node2D>("TeamList");
  // Comes after the loop that creates the lists, because each location is added to its list
  // without a null check.
  add_locations();
  navigation_node = create_child<engine::Navigation2D>("Navigation2D");
  auto* region = navigation_node->create_child<engine::NavigationRegion2D>("WorldRegion");
  region->set_navigation_polygon(WorldNavigation::get_world_navigation_polygon());
  day_and_night_node = create_child<DayAndNight>();
  add_decorations();
  add_interface();
}

WorldScene::~WorldScene() = default;

void WorldScene::add_locations() {
  for (const MapLocation& place : WorldMapData::locations()) {
    y_sort_node->get_node(list_name_of(place.kind))->add_child(make_location(place));
  }
}

void WorldScene::_ready() {
  _open_camera();
  _update_camera_zoom_ref();
  // From here on, code without a pointer to the scene can find it, as a village does when its
  // trade timer fires.
  GlobalCommonData::instance().set_world_scene_node(this);
}

engine::Node2D* WorldScene::get_player_team_node() const { return player.get(); }

WSTeamUnitPlayer* WorldScene::get_player() const { return player.get(); }

// Meant to run once for a scene, as each call adds a player team and another signal connection.
// The order matters: heroes are freed before any team is built, the player exists before the
// camera moves to it, and the world leaves the background last, which is when OperationController
// begins to take input.
void WorldScene::game_start() {
  free_every_hero();
  init_data();
  connect_castle_menu();
  _camera_move_to_player();
  is_background = false;
  button_control_biology_stop(true);
  update_bottom_mid_info();
  // The bar's money follows every payment, also while world time stands and no healing
  // tick refreshes the bar.
  GlobalPlayerData::instance().money_changed.connect(this, &WorldScene::update_bottom_mid_info);
}

void WorldScene::free_every_hero() {
  // Annexes live only in the world that built them, so nobody can still be building one.
  for (const engine::Variant& entry : GlobalDataUtils::list_hero_json()) {
    // The dictionary shares its contents with the stored record, so the write below changes the
    // hero itself and not a copy.
    engine::Dictionary hero_item = entry.as_dictionary();
    hero_item["hero_action_status"] = static_cast<int64_t>(UnitConstant::HERO_ACTION_STATUS_ENUM::FREE);
  }
}

void WorldScene::init_data() {
  auto* player_node = team_list_node->add_child(engine::instance_scene_as<WSTeamUnitPlayer>(WSTeamUnitPlayer::SCENE_PATH));
  player_node->init_data(navigation_node);
  // Set before the armies are created, so get_player already answers while they are being set up.
  player = player_node;
  player_node->show_team();
  GlobalArmyDataUtils::set_my_ws_team_node(player_node);
  connect_team_detail(*player_node);
  connect_player_signals(*player_node);
  // A copy of the handles: set-up of a new army may add its record.
  const engine::Dictionary army_data = GlobalArmyData::instance().army_data.duplicate();
  for (const engine::DictionaryEntry& entry : army_data) {
    const engine::Dictionary record = entry.value.as_dictionary();
    // Only an explicit false keeps an army out; a record without the key is loaded.
    if (record.has("need_load") && !record.get("need_load").as_bool()) continue;
    create_army(record);
  }
  check_show_upgrade_icon();
}

WSTeamUnitArmy* WorldScene::create_army(engine::Dictionary army_json) {
  // A rejected record returns null before any node is made, so callers must be ready for null.
  if (!WSTeamUnitUtils::check_army_json(army_json)) return nullptr;
  auto* army = team_list_node->add_child(engine::instance_scene_as<WSTeamUnitArmy>(WSTeamUnitArmy::SCENE_PATH));
  army->init_data(army_json, navigation_node);
  // An army starts hidden, unlike the player's team, which is shown during init_data.
  army->set_visible(false);
  connect_team_detail(*army);
  // Emitted last, so listeners receive an army that is in the tree, has its data and is connected.
  army_created.emit(army);
  return army;
}

void WorldScene::stop() {
  // The physics space goes on stepping while the tree is paused, so the battle's areas work.
  if (engine::SceneTree* tree = get_tree()) tree->set_pause(true);
}

// Answers from the button list's own state, not from the flag in GlobalCommonData or the tree's
// pause.
bool WorldScene::get_world_time_stopped() const { return bottom_mid_button_list_node->biology_stop; }

// Undoes stop only. A biology stop is separate and stays in force.
void WorldScene::run() {
  if (engine::SceneTree* tree = get_tree()) tree->set_pause(false);
}

// Halts the day cycle and raises the global flag while the tree keeps running, so the camera and
// menus still work. Unlike stop, it reaches other nodes only through that flag.
void WorldScene::biology_stop() {
  day_and_night_node->stop();
  GlobalCommonData::instance().set_is_biology_stop(true);
}

void WorldScene::biology_run() {
  day_and_night_node->play();
  GlobalCommonData::instance().set_is_biology_stop(false);
}

// Goes through the button list, whose biology_stop is what get_world_time_stopped reads. Calling
// biology_stop directly would leave that value as it was.
void WorldScene::button_control_biology_stop(bool stop) { bottom_mid_button_list_node->change_biology_stop(stop); }

Location* WorldScene::get_location_node(const engine::String& location_name) const {
  // Names come from save files: a child's name, never a path.
  const std::string& name = location_name;
  // Location names are a kind followed by four digits, such as Village0001, so four characters or
  // fewer leave no room for a kind.
  if (name.size() <= 4 || name.find('/') != std::string::npos || name.find("..") != std::string::npos) return nullptr;
  const engine::Node* list = y_sort_node->get_node(LocationUtils::get_ysort_node_name_by_location_name(location_name));
  // An unknown list, an unknown name and a node that is not a Location all give null.
  return list ? dynamic_cast<Location*>(list->get_node(location_name)) : nullptr;
}

void WorldScene::update_bottom_mid_info() {
  constexpr int64_t kMorale = 100;
  bottom_mid_button_list_node->update_info(UnitAttributeValuesUtils::get_hp_percent(GlobalPlayerData::instance().team_data),
                                           kMorale, GlobalDataUtils::get_money());
}

void WorldScene::check_show_upgrade_icon() { my_team_button_node->check_show_upgrade_icon(); }

void WorldScene::auto_save() {
  if (!UnitConfig::IS_AUTO_SAVE) return;
  SaveGameUtils::quick_save();
  MessageListInterface::instance().add_simple(engine::String(MessageConstants::MESSAGE_ARCHIVE_SUCCESS));
}

void WorldScene::change_day_and_night(WSConstant::DAY_AND_NIGHT_TYPE_ENUM::Value type) {
  day_and_night_type = type;
  // A background world changes its own teams but leaves the game's recorded type alone.
  if (!is_background) GlobalCommonDataUtils::update_day_and_night_type(type);
  for (engine::Node* node : team_list_node->get_children()) {
    // The player's team sits in this list too, so its view distance changes along with the
    // armies'. Children that are not teams are passed over.
    if (auto* team = dynamic_cast<WSTeamUnit*>(node)) team->update_view_distance_by_day_and_night();
  }
}

void WorldScene::into_night() { change_day_and_night(WSConstant::DAY_AND_NIGHT_TYPE_ENUM::NIGHT); }

void WorldScene::into_day() { change_day_and_night(WSConstant::DAY_AND_NIGHT_TYPE_ENUM::DAY); }

void WorldScene::update_build_light(double scale) {
  // Visits the same four lists the constructor created, so a list added to kLocationLists is lit
  // without a change here.
  for (const char* list : kLocationLists) {
    for (engine::Node* node : y_sort_node->get_node(list)->get_children()) {
      if (auto* location = dynamic_cast<Location*>(node)) location->update_light_engry(scale);
    }
  }
}

void WorldScene::save_day_and_night_data() {
  // Takes the colour as it is at this moment but the type from the last change, so a save in
  // mid-transition keeps the shade on screen.
  GlobalDataUtils::update_day_and_night_data(day_and_night_node->get_color(), day_and_night_type);
}

}  // namespace sandtable
