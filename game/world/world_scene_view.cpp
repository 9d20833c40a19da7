// The world scene's view: the map picture, the camera and its controller, the decorations,
// the interface layer, and opening and closing the world.
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/shape_2d.h"
#include "engine/render/camera2d.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/display.h"
#include "engine/render/texture.h"
#include "engine/render/y_sort.h"
#include "engine/ui/texture_button.h"
#include "game/world/bird.h"
#include "game/world/bottom_mid_button_list.h"
#include "game/world/cloud.h"
#include "game/world/location.h"
#include "game/world/my_team_button.h"
#include "game/world/operation_controller.h"
#include "game/world/world_clock.h"
#include "game/world/world_collision_layers.h"
#include "game/world/world_map_background.h"
#include "game/world/world_scene.h"
#include "game/world/ws_team_unit_player.h"

namespace sandtable {

namespace {

// Where the view stands when the world opens without a player team; otherwise open() moves it on
// to the team at once.
constexpr engine::Vector2 kCameraStartPosition{3000, 1500};
constexpr double kCameraSmoothingSpeed = 5.0;
// A small circle and not a point, so a target counts as hit up to 2 units from the cursor.
constexpr double kMouseAreaRadius = 2.0;
constexpr engine::Rect2 kMainMenuButtonRect{6, 6, 32, 32};
// The button ends at 6 + 32 = 38, and a gap of 6 puts the menu's left edge at 44.
constexpr double kCastleMenuLeft = kMainMenuButtonRect.end().x + 6;
constexpr engine::Vector2 kCloudPositions[] = {{2300, 1500}, {3500, 2300}, {6000, 1200},
                                               {8300, 3000}, {1500, 5200}, {5200, 6300}};
// Looked up by name under the y-sort node. WharfList is not among them; _update_camera_zoom_ref()
// handles it in a call of its own.
constexpr const char* kNamedLocationLists[] = {"CastleList", "CityList", "VillageList"};

engine::TextureButton* add_picture_button(engine::Control& parent, const char* name, const char* path,
                                          const engine::Rect2& rect) {
  auto* button = parent.create_child<engine::TextureButton>();
  button->set_name(name);
  button->set_normal_texture(engine::load_texture(path));
  // Expanding lets a picture of any size fill the rect given by the caller.
  button->set_expand(true);
  button->set_rect(rect);
  return button;
}

}  // namespace

void WorldScene::add_map_view() {
  background_node = create_child<WorldMapBackground>();
  // The source of all map clicks: the handler takes the picture's local point as a map point, so
  // the background has to stay at the map's origin without scaling.
  background_node->gui_input.connect(this, &WorldScene::_on_Background_gui_input);
  camera_node = create_child<engine::Camera2D>();
  using Side = engine::Camera2D::Side;
  // The limits run from 0 to the map's size, which keeps the view from showing anything beyond the
  // picture's edges.
  camera_node->set_limit(Side::LEFT, 0);
  camera_node->set_limit(Side::TOP, 0);
  camera_node->set_limit(Side::RIGHT, static_cast<int>(WorldMapBackground::MAP_SIZE.x));
  camera_node->set_limit(Side::BOTTOM, static_cast<int>(WorldMapBackground::MAP_SIZE.y));
  camera_node->set_smoothing_speed(kCameraSmoothingSpeed);
  // The controller gets the camera by reference, so the camera has to be made first.
  operation_controller_node = create_child<OperationController>(*this, *camera_node);
}

void WorldScene::add_decorations() {
  cloud_list_node = create_child<engine::Node2D>("CloudList");
  for (const engine::Vector2& position : kCloudPositions) cloud_list_node->create_child<Cloud>()->set_position(position);
  create_child<Bird>();
  mouse_area_node = create_child<engine::Area2D>("MouseArea");
  mouse_area_node->set_collision_layer(WorldCollisionLayers::MOUSE_AREA);
  // The mask decides what a click can find: an area outside the MOUSE_TARGET layer never appears
  // among the overlaps, and a click on it is a walk to the ground.
  mouse_area_node->set_collision_mask(WorldCollisionLayers::MOUSE_TARGET);
  mouse_area_node->create_child<engine::CollisionShape2D>("CollisionShape2D",
                                                          std::make_shared<engine::CircleShape2D>(kMouseAreaRadius));
  // The box hangs in the world and not on the interface layer, so it lies at map positions and
  // needs its scale updated whenever the zoom changes.
  army_detail_box_node = SceneDoor::open<ArmyDetailScreen, engine::Node2D>(*create_child<engine::Node2D>("ArmyDetail"),
                                                                            ArmyDetailScreen::SCENE_PATH);
}

// Needs the day and night node to exist, as the clock takes it by reference. It must also run
// before connect_castle_menu() and connect_player_signals(), which use the castle menu opened
// here.
void WorldScene::add_interface() {
  const engine::Vector2 screen = engine::Display::get_design_size();
  interface_node = create_child<engine::CanvasLayer>();
  interface_node->set_name("InterfaceLayer");
  button_list_node = interface_node->create_child<engine::Control>("ButtonList");
  button_list_node->set_rect({{0, 0}, screen});
  // This control covers the whole screen. Without IGNORE it would take the clicks meant for the
  // map below; the buttons inside it still receive their own.
  button_list_node->set_mouse_filter(engine::MouseFilter::IGNORE);
  bottom_mid_button_list_node = button_list_node->create_child<BottomMidButtonList>();
  const engine::Vector2 bar = bottom_mid_button_list_node->get_size();
  // Centred, 2 units above the lower edge: on a screen 640 wide, a bar 200 wide starts at 220.
  bottom_mid_button_list_node->set_position({(screen.x - bar.x) / 2, screen.y - bar.y - 2});
  auto* bottom_right = button_list_node->create_child<engine::Control>("BottomRightButtonList");
  bottom_right->set_rect({{screen.x - 92, screen.y - 46}, {92, 46}});
  bottom_right->set_mouse_filter(engine::MouseFilter::IGNORE);
  add_picture_button(*bottom_right, "MyGoodsButton", "resource/ws/interface/my_goods_button.png", {{2, 2}, {40, 40}})
      ->pressed.connect(this, &WorldScene::_on_MyGoodsButton_pressed);
  my_team_button_node = bottom_right->create_child<MyTeamButton>();
  // The goods button spans 2 to 42 in this box, so 48 leaves a gap of 6 between the two.
  my_team_button_node->set_position({48, 2});
  my_team_button_node->pressed.connect(this, &WorldScene::_on_MyTeamButton_pressed);
  add_picture_button(*button_list_node, "MainMenuButton", "resource/ws/interface/main_menu_button.png", kMainMenuButtonRect)
      ->pressed.connect(this, &WorldScene::_on_MainMenuButton_pressed);
  clock_node = interface_node->create_child<WorldClock>(*day_and_night_node);
  clock_node->set_position({screen.x - WorldClock::SIDE - 6, 6});
  // Until the world opens: an unopened world is only a backdrop.
  clock_node->set_visible(false);
  button_list_node->set_visible(false);

  team_menu_node = SceneDoor::open<TeamMenuScreen>(*interface_node, TeamMenuScreen::SCENE_PATH);
  location_detail_interface_node =
      SceneDoor::open<LocationDetailScreen>(*interface_node, LocationDetailScreen::SCENE_PATH);
  castle_menu_node = SceneDoor::open<CastleMenuScreen>(*interface_node, CastleMenuScreen::SCENE_PATH);
  // Right of the main menu button, which stays in reach while the menu is open.
  engine::Control& castle_menu = castle_menu_node.node();
  castle_menu.set_position({kCastleMenuLeft, castle_menu.get_position().y});
  goods_exchange_interface_node =
      SceneDoor::open<GoodsExchangeScreen>(*interface_node, GoodsExchangeScreen::SCENE_PATH);
  // My Goods and the shops close themselves.
  goods_exchange_interface_node.node().visibility_changed.connect(*this, [this] {
    // The signal comes on showing as well as on hiding, and only hiding may restart. A shop that
    // closes while selected_castle_interface still points to it leaves the world held.
    if (!goods_exchange_interface_node.node().is_visible()) restart_from_menu();
  });
  team_meet_dialog_menu_node = SceneDoor::open<TeamMeetScreen>(*interface_node, TeamMeetScreen::SCENE_PATH);
  team_meet_dialog_menu_node->close_menu.connect(this, &WorldScene::_on_TeamMeetDialogMenu_close_menu);
  team_meet_dialog_menu_node->battle.connect(this, &WorldScene::_on_TeamMeetDialogMenu_battle);
  team_meet_dialog_menu_node->join_battle.connect(
      *this, [this](WSTeamUnitPlayer* player_team, engine::String team_id) { _on_TeamMeetDialogMenu_join_battle(player_team, team_id); });
  esc_menu_node = SceneDoor::open<EscMenuScreen>(*interface_node, EscMenuScreen::SCENE_PATH);
  esc_menu_node->back_game_button_pressed_sign.connect(this, &WorldScene::_on_EscMenu_back_game_button_pressed_sign);
  esc_menu_node->back_main_menu_button_pressed.connect(this, &WorldScene::_on_EscMenu_back_main_menu_button_pressed);
  esc_menu_node->quick_save_button_pressed_sign.connect(this, &WorldScene::_on_EscMenu_quick_save_button_pressed_sign);
  esc_menu_node->save_new_game_finish_sign.connect(this, &WorldScene::_on_EscMenu_save_new_game_finish_sign);
  esc_menu_node->cover_archive_finish_sign.connect(this, &WorldScene::_on_EscMenu_cover_archive_finish_sign);
}

void WorldScene::connect_castle_menu() {
  castle_menu_node->go_to_weapon_shop_sign.connect(this, &WorldScene::go_to_weapon_shop);
  castle_menu_node->go_to_town_sign.connect(this, &WorldScene::go_to_town);
  castle_menu_node->leave_castle_sign.connect(this, &WorldScene::leave_castle);
  castle_menu_node->go_to_armour_shop_sign.connect(this, &WorldScene::go_to_armour_shop);
  castle_menu_node->go_to_horse_shop_sign.connect(this, &WorldScene::go_to_horse_shop);
  castle_menu_node->go_to_manage_sign.connect(this, &WorldScene::go_to_manage);
}

void WorldScene::connect_team_detail(WSTeamUnit& team) {
  team.show_team_detail_sign.connect(this, &WorldScene::_show_team_detail);
  team.hide_team_detail_sign.connect(this, &WorldScene::_hide_team_detail);
}

void WorldScene::connect_player_signals(WSTeamUnitPlayer& team) {
  team.open_team_meet_page.connect(this, &WorldScene::_open_team_meet_page);
  // The castle menu's node is given as the receiver because the lambda holds a pointer to that
  // menu's port and uses nothing of the scene.
  team.open_castle_menu_sign.connect(castle_menu_node.node(), [menu = &castle_menu_node.port()] { menu->show_menu(); });
}

// Uses run() directly, so opening the world does not ask whether a screen holds it.
void WorldScene::open() {
  set_visible(true);
  run();
  _open_camera();
  set_processing(true);
  clock_node->set_visible(true);
  button_list_node->set_visible(true);
  // Has to follow _open_camera(), which sets the fixed start position and would otherwise pull the
  // view off the team.
  _camera_move_to_player();
}

// Undoes open() but keeps every node, so the world can be opened again as it was. The clock and
// the buttons are switched by hand because they sit on a canvas layer, apart from the scene's own
// visibility.
void WorldScene::close() {
  set_visible(false);
  stop();
  _close_camera();
  set_processing(false);
  clock_node->set_visible(false);
  button_list_node->set_visible(false);
}

// The four switches go together, so a closed world neither follows the mouse in _physics_process()
// nor takes input of its own.
void WorldScene::set_processing(bool enabled) {
  set_process(enabled);
  set_physics_process(enabled);
  set_process_unhandled_input(enabled);
  set_process_input(enabled);
}

void WorldScene::_open_camera() {
  camera_node->set_current(true);
  camera_node->set_smoothing_enabled(true);
  _set_carmera_position_immediately(kCameraStartPosition);
}

void WorldScene::_close_camera() {
  camera_node->set_smoothing_enabled(false);
  camera_node->set_current(false);
}

// Changes only which camera is in use. Position and smoothing stay, unlike with _open_camera(), so
// the view comes back where it was left.
void WorldScene::set_camera2d_current(bool current) { camera_node->set_current(current); }

void WorldScene::_set_carmera_position_immediately(engine::Vector2 position) {
  camera_node->set_position(position);
  // Without the reset the smoothed camera would glide across the map from its old place instead of
  // jumping.
  camera_node->reset_smoothing();
}

void WorldScene::_camera_move_to_player() {
  if (player) _set_carmera_position_immediately(player->get_position());
}

void WorldScene::_update_camera_zoom_ref() {
  // One axis stands for both, so the zoom has to be the same in x and y.
  const double zoom = camera_node->get_zoom().x;
  const auto update_names = [this, zoom](const char* list) {
    for (engine::Node* node : y_sort_node->get_node(list)->get_children()) {
      // Children that are not locations are passed over. The list node itself is used unchecked,
      // so each named list must exist before the first zoom update.
      if (auto* location = dynamic_cast<Location*>(node)) location->update_castle_name_scale(zoom);
    }
  };
  for (const char* list : kNamedLocationLists) update_names(list);
  for (engine::Node* node : cloud_list_node->get_children()) {
    if (auto* cloud = dynamic_cast<Cloud*>(node)) cloud->update_by_zoomx(zoom);
  }
  update_names("WharfList");
  if (player) player->update_camera_zoom_ref(zoom);
  // Needs the box made in add_decorations(), so no zoom update may come before that.
  army_detail_box_node->update_scale(zoom);
}

}  // namespace sandtable
