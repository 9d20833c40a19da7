/*
 * Builds the battle's node tree once and then reuses it for one battle after another. The
 * constructor creates the battlefield layers, camera, HUD and end pages, wires their signals and
 * leaves the scene closed. A battle is set up while the scene is closed, open() shows it and
 * starts processing and input, and close() empties it through reset() and hides it again. While it
 * is open, each physics step drives the input scheme. Slow motion goes through the shared
 * TimeSpeedControl, whose signal comes back to time_scale_update to adjust the camera.
 */
#include "game/battle/scene/battle_scene.h"

#include "engine/physics/physics_space.h"
#include "engine/render/camera2d.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/canvas_modulate.h"
#include "engine/render/y_sort.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/control.h"
#include "game/battle/object/bs_base_map.h"
#include "game/battle/scene/box_unit.h"
#include "game/battle/scene/input/battle_camera.h"
#include "game/battle/scene/input/battle_input_scheme.h"
#include "game/battle/scene/input/formation_set_effect.h"
#include "game/battle/scene/input/prepare_formation_progress.h"
#include "game/battle/scene/input/zoom_bar.h"
#include "game/battle/scene/interface/battle_interface_scenes.h"
#include "game/battle/scene/time_speed_control.h"
#include "game/battle/unit/bs_team_unit.h"
#include "game/battle/unit/soldier_control_stript.h"
#include "game/state/common_utils.h"
#include "game/state/global_common_data.h"
#include "game/state/game_config.h"
#include "game/unit/unit_config.h"
#include "game/battle/unit/bs_team_unit_variants.h"
#include "game/ui/ui_scenes.h"

namespace sandtable {

namespace {

// Ownership passes to the parent and the caller keeps a borrowed pointer. The name matters beyond
// display: reset() spares the unit layer by its name.
template <typename T = engine::Control>
T* add_named(engine::Node& parent, const char* name) {
  auto* child = parent.add_child(std::make_unique<T>());
  child->set_name(name);
  return child;
}

constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr double kHudGap = 4.0;

}  // namespace

// Only a factory is stored; the scene itself is built when the library runs it.
void BattleScene::register_scene() {
  engine::SceneLibrary::instance().register_scene(SCENE_PATH, [] { return std::make_unique<BattleScene>(); });
}

// The order of the steps counts: children added later lie over earlier ones, and the signal
// handlers and later steps use nodes and the camera helper made before them.
BattleScene::BattleScene() : Node2D("BattleScene") {
  register_battle_unit_scenes();
  register_battle_interface_scenes();
  set_pause_mode(engine::PauseMode::PROCESS);
  physics_space_ = engine::PhysicsSpace::create_for(*this);
  map_node = add_named<engine::Node2D>(*this, "Map");
  sort_layer_node = add_named<engine::YSort>(*this, "SortLayer");
  unit_y_sort_node = add_named<engine::YSort>(*sort_layer_node, "UnitYSort");
  camera_node = add_named<engine::Camera2D>(*this, "Camera2D");
  camera_node->set_offset(CAMERA_OFFSET);
  camera_node->set_smoothing_speed(CAMERA_SMOOTHING_SPEED);
  // Has to exist before the time-scale signal is connected below, because time_scale_update
  // dereferences it.
  battle_camera_ = std::make_unique<BattleCamera>(*camera_node);
  battle_camera_->reset_zoom();
  auto* day_and_night = add_named<engine::Node2D>(*this, "DayAndNight");
  day_and_night_controller_node = add_named<engine::CanvasModulate>(*day_and_night, "DayAndNightController");
  day_and_night_controller_node->set_color(kWhite);
  formation_set_effect_node = add_child(std::make_unique<FormationSetEffect>());
  box_unit_node = add_child(std::make_unique<BoxUnit>());
  enemy_control_stript_node = add_child(std::make_unique<EnemyControlStript>());
  teammate_control_stript_node = add_child(std::make_unique<TeammateControlStript>());
  background_node = add_named(*this, "Background");
  background_node->gui_input.connect(this, &BattleScene::_on_Background_gui_input);

  canvas_layer_node = add_named<engine::CanvasLayer>(*this, "CanvasLayer");
  // The battle HUD first: what is added later is drawn over it and takes the presses first.
  avatar_list_node = add_named(*canvas_layer_node, "AvatarList");
  bs_unit_count_interface_node = canvas_layer_node->add_child(std::make_unique<battle_interface::BSUnitCountInterface>());
  // The tag and the weather icon are children of the count widget and are looked up by name, so
  // these strings must match the names given there.
  time_slow_tag_node = bs_unit_count_interface_node->get_node_as<engine::Control>("TimeSlowTag");
  weather_icon_node = bs_unit_count_interface_node->get_node_as<battle_interface::WeatherIcon>("WeatherIcon");
  soldier_button_list_node = canvas_layer_node->add_child(std::make_unique<battle_interface::SoldierButtonList>());
  soldier_type_select_button_list_box_node =
      canvas_layer_node->add_child(std::make_unique<battle_interface::SoldierTypeSelectButtonListBox>());
  zoom_bar_node = canvas_layer_node->add_child(std::make_unique<ZoomBar>());
  move_type_label_node = canvas_layer_node->add_child(std::make_unique<battle_interface::MoveTypeLabel>());
  bs_organize_interface_node = canvas_layer_node->add_child(std::make_unique<battle_interface::BSOrganizeInterface>());
  // The box has to be placed before this: with its left side at x 500, the row ends at 500 - 4 =
  // 496.
  if (GameConfig::PLATFORM == CommonConstants::PLATFORM_ENUM::MOBILE) {
    // Ten cards in the row still leave the switches beside it free.
    bs_organize_interface_node->set_right_edge(soldier_type_select_button_list_box_node->get_position().x -
                                               kHudGap);
  }
  _build_interface_buttons();
  prepare_formation_progress_node =
      canvas_layer_node->add_child(std::make_unique<PrepareFormationProgress>());
  // The pages that end a battle stand over its HUD.
  battle_end_menu_node = canvas_layer_node->add_child(std::make_unique<battle_interface::BattleEndMenu>());
  trophy_exchange_interface_node =
      SceneDoor::open<TrophyExchangeScreen>(*canvas_layer_node, TrophyExchangeScreen::SCENE_PATH);
  bs_esc_menu_node = canvas_layer_node->add_child(std::make_unique<battle_interface::BSEscMenu>());
  // Over everything else; they keep working while the battle is paused.
  oi_interface_node = canvas_layer_node->add_child(std::make_unique<battle_interface::OIInterface>());
  setting_interface_node = SceneDoor::open<SettingScreen>(*canvas_layer_node, SettingScreen::SCENE_PATH);

  battle_end_menu_node->next_step_sign.connect(this, &BattleScene::_on_BattleEndMenu_next_step_sign);
  battle_end_menu_node->campaign_mode_battle_end_sign.connect(
      this, &BattleScene::_on_BattleEndMenu_campaign_mode_battle_end_sign);
  trophy_exchange_interface_node->finish_sign.connect(this, &BattleScene::_on_TrophyExchangeInterface_finish_sign);
  _connect_interface();
  TimeSpeedControl::instance().time_scale_update_sign.connect(this, &BattleScene::time_scale_update);
  _build_input();
  // Comes last, so the finished scene starts hidden and idle until open().
  _set_active(false);
}

// Defined here because the header only forward-declares BattleCamera and BattleInputScheme, and
// destroying a unique_ptr needs the complete type.
BattleScene::~BattleScene() = default;

void BattleScene::_ready() {
  prepare_formation_progress_node->init_data(GameConfig::PLATFORM == CommonConstants::PLATFORM_ENUM::MOBILE
                                                 ? UnitConfig::BUTTON_LEFT_FORMATION_SET_DURATION_MOBILE
                                                 : UnitConfig::BUTTON_LEFT_FORMATION_SET_DURATION);
  // Kept as the base value for time_scale_update, which divides this and not the current speed, so
  // repeated changes of the time scale do not add up.
  camera_move_smoothing_speed_init = camera_node->get_smoothing_speed();
}

// Does nothing until set-up has finished. The check for a side without units comes before the
// input step and repeats until its flag is set; reset() clears the flag for the next battle.
void BattleScene::_physics_process(double delta) {
  if (!is_init_finish) return;
  if (!empty_sides_checked_) _check_empty_sides();
  input_scheme_->physics_step(delta);
}

// ---- Life cycle ----

void BattleScene::open() {
  // Opening builds nothing: the battle must already have been set up by init_date_by_battle_id.
  _set_active(true);
  control_run();
  _open_camera();
  canvas_layer_node->set_visible(true);
  bs_unit_count_interface_node->set_visible(true);
  avatar_list_node->set_visible(true);
  bs_organize_interface_node->set_visible(true);
  soldier_button_list_node->set_visible(true);
  soldier_type_select_button_list_box_node->set_visible(true);
  // The zoom bar and the move-type label belong to mobile, the slow-motion button to the other
  // platforms.
  const bool mobile = GameConfig::PLATFORM == CommonConstants::PLATFORM_ENUM::MOBILE;
  zoom_bar_node->set_visible(mobile);
  move_type_label_node->set_visible(mobile);
  esc_menu_button_node->set_visible(true);
  oi_button_node->set_visible(true);
  time_slow_button_node->set_visible(!mobile);
}

// Undoes open(). The reset comes first because the last step, ending the box selection, counts on
// an empty battlefield.
void BattleScene::close() {
  reset();
  _set_active(false);
  control_stop();
  _close_camera();
  canvas_layer_node->set_visible(false);
  bs_unit_count_interface_node->set_visible(false);
  battle_end_menu_node->hide_menu();
  trophy_exchange_interface_node->hide_menu();
  trophy_exchange_interface_node->clear_data();
  battle_end_menu_node->clear_data();
  // Its time switch reports key 0: a battle closed in slow motion ends at normal speed.
  soldier_type_select_button_list_box_node->reset();
  formation_set_effect_node->set_visible(false);
  // The battlefield is empty now: the box finds nothing and every selection ends empty.
  _box_unit_switch_end();
}

// Clears what one battle leaves behind but touches neither visibility nor the camera. State added
// for a single battle needs a line here, or the next battle starts with the old value.
void BattleScene::reset() {
  CommonUtils::clear_child(*unit_y_sort_node);
  // The unit layer is itself a child of this layer and is built only once, in the constructor. It
  // is named as the exception, since removing it would leave unit_y_sort_node dangling.
  CommonUtils::clear_child(*sort_layer_node, {unit_y_sort_node->get_name()});
  CommonUtils::clear_child(*avatar_list_node);
  CommonUtils::clear_child(*map_node);
  // Nothing a siege map registered reaches the next battle.
  GlobalCommonData& common = GlobalCommonData::instance();
  common.set_nav_node(nullptr);
  common.set_city_wall_door_node(nullptr);
  common.set_door_navigation_polygon(nullptr);
  player_unit_count = player_unit_total = 0;
  teammate_unit_count = teammate_unit_total = 0;
  enemy_unit_count = enemy_unit_total = 0;
  _my_team_kill_enemy_count = 0;
  acquire_exp = 0;
  // A new list instead of clear(): the selection can be the very list that someone else holds,
  // such as a team's, and clearing would empty that one too.
  players_control = std::make_shared<BattleUnitList>();
  battle_node_json = {};
  team_id_team_node_list_dic.clear();
  shortcut_unit_node_dic.clear();
  is_player_assert = false;
  is_init_finish = false;
  real_map_node = nullptr;
  is_control_stop = true;
  battle_pause = false;
  is_show_end_page = false;
  mobile_is_allow_region = false;
  input_scheme_->reset();
  team_id_casualty_statistics_json_dic.clear();
  settled_end_states_.clear();
  empty_sides_checked_ = false;
  day_and_night_controller_node->set_color(kWhite);
}

// One switch for the flag, visibility, processing and input. A closed scene stays in the tree but
// receives no frame, physics or input callbacks.
void BattleScene::_set_active(bool active) {
  is_open_ = active;
  set_visible(active);
  set_process(active);
  set_physics_process(active);
  set_process_input(active);
  set_process_unhandled_input(active);
}

void BattleScene::_open_camera() {
  camera_node->make_current();
  camera_node->set_smoothing_enabled(true);
}

void BattleScene::_close_camera() {
  // Smoothing goes off before the move, so the camera jumps back to the origin instead of gliding
  // there.
  camera_node->set_smoothing_enabled(false);
  camera_node->set_position({0.0, 0.0});
  battle_camera_->reset_zoom();
  camera_node->clear_current();
}

// Sets only the flag and the tag itself; the camera speeds follow through the time-scale signal.
void BattleScene::time_slow() {
  is_time_slow = true;
  TimeSpeedControl::instance().time_slow();
  time_slow_tag_node->set_visible(true);
}

void BattleScene::time_normal() {
  is_time_slow = false;
  TimeSpeedControl::instance().time_normal();
  time_slow_tag_node->set_visible(false);
}

// Dividing by the scale offsets slowed time: at 0.5 a smoothing speed of 5 becomes 10, and at 1 it
// is 5 again. The scale must be above zero.
void BattleScene::time_scale_update(double time_scale) {
  battle_camera_->camera_zomm_update_speed = battle_camera_->camera_zomm_update_speed_init / time_scale;
  camera_node->set_smoothing_speed(camera_move_smoothing_speed_init / time_scale);
}

void BattleScene::_battle_pause(bool pause) {
  // Repeating the current state is a no-op, so the map is not paused or resumed twice in a row.
  if (pause == battle_pause) return;
  battle_pause = pause;
  set_pause_mode(pause ? engine::PauseMode::INHERIT : engine::PauseMode::PROCESS);
  physics_space_->set_active(!pause);
  // The map reference is empty before set-up and after reset(), so it is tested first.
  if (BSBaseMap* map = real_map_node.get()) map->pause(pause);
}

// Returns a new list in the same order and leaves the given one unchanged. Empty references are
// skipped along with units that are not LIVING: living, fallen, empty, living gives two units.
BattleUnitList BattleScene::_get_living_unit_list(const BattleUnitList& node_list) {
  BattleUnitList living;
  for (const engine::Ref<BSTeamUnit>& unit : node_list) {
    if (unit && unit->living_status == UnitConstant::LIVING_STATUS_ENUM::LIVING) living.push_back(unit);
  }
  return living;
}

}  // namespace sandtable
