// The world scene's reaction to the player: clicks on the map, hovering, the escape menu,
// the interface buttons, the castle menu's screens and the meeting dialog's decision.
#include "engine/input/input_event.h"
#include "engine/physics/area_2d.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/scene_tree.h"
#include "game/state/global_common_data.h"
#include "game/state/global_data_utils.h"
#include "game/state/global_player_data.h"
#include "game/state/menu_constants.h"
#include "game/state/message_constants.h"
#include "game/ui/message_list_interface.h"
#include "game/ui/mouse_click.h"
#include "game/unit/unit_utils.h"
#include "game/world/location.h"
#include "game/world/main_world.h"
#include "game/world/world_scene.h"
#include "game/world/ws_map_target.h"
#include "game/world/ws_team_unit_player.h"

namespace sandtable {

namespace {

using LocationMenuType = WSConstant::LOCATION_MENU_TYPE_ENUM::Value;
using MoveTargetType = WSTeamUnitConstant::MOVE_TARGET_TYPE_ENUM::Value;

constexpr const char* kShopCastleUid = "castle_0001";

void show_notice(std::string_view text) { MessageListInterface::instance().add_simple(engine::String(text)); }

}  // namespace

// The area follows the cursor on each physics step because the overlaps a click reads are those of
// the last step. An area moved only at the moment of the click would still report what lay under
// its old place. A world that is only a backdrop skips this.
void WorldScene::_physics_process(double /*delta*/) {
  if (!is_background) mouse_area_node->set_global_position(get_global_mouse_position());
}

void WorldScene::check_esc(const engine::InputEvent& event) {
  if (event.is_action_pressed("esc")) _open_or_close_esc_menu();
}

// The escape menu and the castle pages are known by fields, the other screens by their nodes'
// visibility. A closing screen must therefore be hidden, or its field cleared, before it calls
// restart_from_menu(), or it counts as its own hold and the world stays stopped.
bool WorldScene::is_held_by_screen() const {
  return esc_menu_is_show || team_meet_dialog_menu_node.node().is_visible() || castle_menu_node.node().is_visible() ||
         selected_castle_interface || team_menu_node.node().is_visible() ||
         goods_exchange_interface_node.node().is_visible();
}

// A world that ran under an open screen would meet, fight and loot behind it, and the screen
// would then write its stale copies over the result.
void WorldScene::restart_from_menu() {
  if (!is_held_by_screen()) run();
}

void WorldScene::_open_or_close_esc_menu() {
  if (esc_menu_is_show) {
    // The flag goes down before the restart, which reads it. If a castle page or the meeting
    // dialog is open underneath, closing this menu still leaves the world stopped.
    esc_menu_is_show = false;
    esc_menu_node->hide_menu();
    restart_from_menu();
  } else {
    esc_menu_is_show = true;
    esc_menu_node->show_menu();
    stop();
  }
}

void WorldScene::_on_Background_gui_input(const engine::InputEvent& event) {
  const auto* button = event.as<engine::InputEventMouseButton>();
  // Releases, other buttons and plain mouse movement end here, as does a click before the world is
  // in play or without a player team.
  if (is_background || !player || !button || !button->pressed || button->button_index != engine::MouseButton::LEFT) return;
  // The map keeps drawing while paused, but a paused world takes no orders.
  if (get_tree()->is_paused()) return;
  // The map picture lies at the map's origin, so its local point is the map point.
  engine::Vector2 position = button->position;
  engine::Node2D* target = nullptr;
  MoveTargetType type = WSTeamUnitConstant::MOVE_TARGET_TYPE_ENUM::COMMON;
  // The old special target is dropped first, whatever the new order turns out to be, so a walk to
  // open ground does not keep the team or location chosen before.
  player->special_walk_target_unselect();
  mouse_area_node->set_global_position(position);
  // The overlaps of the last physics step; only the first area counts.
  const std::vector<engine::Area2D*> areas = mouse_area_node->get_overlapping_areas();
  if (!areas.empty()) {
    auto* owner = dynamic_cast<engine::Node2D*>(areas.front()->get_parent());
    const auto* reachable = dynamic_cast<const Reachable*>(owner);
    // Only an area whose parent is Reachable can become a target. A click on the player's own team
    // counts as a click on the ground, so the team walks to the clicked point.
    if (reachable && owner != player.get()) {
      target = owner;
      type = reachable->get_mouse_check_type();
      position = reachable->get_reached_position();
    }
  }
  // A reachable thing whose own type is COMMON also comes this way: the team walks to its reached
  // position as to a fixed point, and the node itself is not kept as a target.
  if (type == WSTeamUnitConstant::MOVE_TARGET_TYPE_ENUM::COMMON) {
    player->set_walk_target(position);
    add_click_marker(position);
  } else {
    player->set_special_walk_target_player(target, type);
    // Of the special targets only a location gets a marker, set at its reached position and not at
    // the clicked point.
    if (type == WSTeamUnitConstant::MOVE_TARGET_TYPE_ENUM::LOCATION) add_click_marker(position);
  }
  // Each accepted click also sets world time going, so an order given while time stands still is
  // carried out at once.
  button_control_biology_stop(false);
}

bool WorldScene::walk_player_to_location(const engine::String& location_name) {
  Location* location = get_location_node(location_name);
  // Both checks come before the first change, so a false result leaves the current walk and world
  // time as they were.
  if (!location || !player) return false;
  player->special_walk_target_unselect();
  player->set_special_walk_target_player(location, WSTeamUnitConstant::MOVE_TARGET_TYPE_ENUM::LOCATION);
  add_click_marker(location->get_reached_position());
  button_control_biology_stop(false);
  return true;
}

void WorldScene::add_click_marker(engine::Vector2 position) {
  auto* marker = add_child(engine::instance_scene_as<MouseClick>(MouseClick::SCENE_PATH));
  // Callers set the walk target before asking for the marker, so the order stands even when no
  // marker can be made.
  if (!marker) return;
  marker->set_global_position(position);
  marker->click_left();
}

void WorldScene::_show_team_detail(WSTeamUnit* team, int64_t level, engine::Vector2 position) {
  // The level arrives as a plain integer and is cast without a range check, so the sender must
  // pass a value of the enum.
  army_detail_box_node->show_box(team, static_cast<SkillConstants::INVESTIGATION_LEVEL_ENUM::Value>(level), position);
}

void WorldScene::_hide_team_detail() { army_detail_box_node->hide_box(); }

void WorldScene::_on_MyTeamButton_pressed() { team_menu_node->show_menu(player.get()); }

void WorldScene::_on_MyGoodsButton_pressed() {
  GlobalPlayerData& player_data = GlobalPlayerData::instance();
  goods_exchange_interface_node->init_data(player_data.my_goods_list, engine::Array(),
                                           UnitUtils::list_hero_json(player_data.team_data));
  goods_exchange_interface_node->set_menu_type(MenuConstants::GOODS_EXCHANGE_MENU_TYPE_ENUM::MY_GOODS);
  // The lists and the menu type are set before the screen shows. Hiding it later fires the
  // visibility handler connected in add_interface(), which undoes the stop() below if nothing else
  // holds the world.
  goods_exchange_interface_node.node().set_visible(true);
  stop();
}

void WorldScene::_on_EscMenu_back_main_menu_button_pressed() {
  GlobalCommonData::instance().is_big_world_operation = false;
  // A direct run() and not restart_from_menu(): esc_menu_is_show is still set here, so the check
  // for open screens would leave the world stopped on the way to the start screen.
  run();
  GlobalDataUtils::clear_data();
  SceneDoor::change_scene(*this, START_SCREEN_SCENE_PATH);
}

// Shows the notice only and writes no save itself. The handler for a new save ends here too, so
// both give the same message.
void WorldScene::_on_EscMenu_quick_save_button_pressed_sign() { show_notice(MessageConstants::MESSAGE_ARCHIVE_SUCCESS); }

void WorldScene::_on_EscMenu_cover_archive_finish_sign() { show_notice(MessageConstants::MESSAGE_COVER_SUCCESS); }

void WorldScene::_open_team_meet_page(WSTeamUnitPlayer* player_team, WSTeamUnit* met_team) {
  // The reference keeps the met team alive while the dialog is open, as the close handler still
  // has to part the player from it.
  met_team_node = engine::Ref<WSTeamUnit>(met_team);
  team_meet_dialog_menu_node->init_data_by_ws_team_node(player_team, met_team);
  team_meet_dialog_menu_node->show_menu();
}

void WorldScene::_on_TeamMeetDialogMenu_close_menu() {
  if (player) player->special_walk_target_unselect();
  if (player && met_team_node) player->part_from(*met_team_node);
  // Also before a fight: the grace stands still while the battle holds the tree, so the team
  // comes back to the world with all of it.
  if (player) player->start_meet_grace();
  // The dialog must already be hidden when it sends close_menu, since its visibility counts as a
  // hold.
  restart_from_menu();
}

void WorldScene::_on_TeamMeetDialogMenu_battle(WSTeamUnitPlayer* player_team, WSTeamUnit* met_team) {
  // Day and night are saved before the hand-off to the battle. Without a main scene the save is
  // all that happens.
  save_day_and_night_data();
  if (main_scene_node) main_scene_node->battle(player_team, met_team);
}

void WorldScene::_on_TeamMeetDialogMenu_join_battle(WSTeamUnitPlayer* player_team, const engine::String& assert_team_id) {
  // The same order as for a plain battle, but the team to join is passed by its id and not as a
  // node.
  save_day_and_night_data();
  if (main_scene_node) main_scene_node->assert_battle(player_team, assert_team_id);
}

void WorldScene::clear_selected_castle_interface() {
  selected_castle_interface = nullptr;
  selected_menu_type = -1;
}

// Keeps at most one castle page selected. The type is compared as well as the pointer because town
// and manage share one screen, and the three shops share another. With the town page open, a
// second GO_TO_TOWN returns at once, while GO_TO_MANAGE hides the screen and opens it again with
// the other content.
void WorldScene::open_castle_screen(LocationMenuType type, CastleScreen& screen, const std::function<void()>& open) {
  if (selected_castle_interface && selected_menu_type == type) return;
  // Hiding must come before open(), as both may act on the same screen and the reverse order would
  // hide the new page. The pointer is not cleared here, so a restart set off by the goods screen's
  // visibility still finds a hold.
  if (selected_castle_interface) selected_castle_interface->hide_menu();
  selected_menu_type = type;
  open();
  selected_castle_interface = &screen;
}

void WorldScene::go_to_town() {
  open_castle_screen(WSConstant::LOCATION_MENU_TYPE_ENUM::GO_TO_TOWN, location_detail_interface_node.port(),
                     [this] { location_detail_interface_node->show_menu(WSConstant::LOCATION_MENU_TYPE_ENUM::GO_TO_TOWN); });
}

void WorldScene::go_to_manage() {
  open_castle_screen(WSConstant::LOCATION_MENU_TYPE_ENUM::GO_TO_MANAGE, location_detail_interface_node.port(),
                     [this] { location_detail_interface_node->show_menu(WSConstant::LOCATION_MENU_TYPE_ENUM::GO_TO_MANAGE); });
}

// Every location's shops are the one castle's the seed holds.
void WorldScene::open_shop(LocationMenuType type, const char* shop_name) {
  open_castle_screen(type, goods_exchange_interface_node.port(),
                     [this, shop_name] { goods_exchange_interface_node->show_menu(kShopCastleUid, shop_name); });
}

void WorldScene::go_to_weapon_shop() { open_shop(WSConstant::LOCATION_MENU_TYPE_ENUM::GO_TO_WEAPON_SHOP, "weapon_shop"); }

void WorldScene::go_to_armour_shop() { open_shop(WSConstant::LOCATION_MENU_TYPE_ENUM::GO_TO_ARMOUR_SHOP, "armour_shop"); }

void WorldScene::go_to_horse_shop() { open_shop(WSConstant::LOCATION_MENU_TYPE_ENUM::GO_TO_HORSE_SHOP, "horse_shop"); }

void WorldScene::leave_castle() {
  if (selected_castle_interface) selected_castle_interface->hide_menu();
  // Cleared before the restart, which counts it as a hold. The menu type may keep its old value:
  // open_castle_screen() compares it only while a page is selected, so the same shop can be opened
  // again on the next visit.
  selected_castle_interface = nullptr;
  // Saved while the world still stands, before the restart can move anything.
  auto_save();
  restart_from_menu();
}

}  // namespace sandtable
