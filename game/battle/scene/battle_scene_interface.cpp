/*
 * Connects the battle's panels to its units and turns each press into orders, a new selection or a
 * pause. The signals are wired once the panels exist, and the handlers then act on
 * players_control, on the lists of siege machines or on the registered city gate. Orders to
 * soldiers reach only the living part of the selection, while orders to machines ignore the
 * selection and go to the machines in the battle's lists. The Esc menu and the instructions share
 * one pause, so closing the instructions must look at whether the menu is still open.
 */
#include <algorithm>
#include <functional>

#include "engine/core/log.h"
#include "engine/navigation/navigation_2d.h"
#include "engine/render/canvas_layer.h"
#include "game/battle/scene/battle_scene.h"
#include "game/battle/scene/input/zoom_bar.h"
#include "game/battle/unit/bs_team_unit.h"
#include "game/state/common_utils.h"
#include "game/state/game_config.h"
#include "game/state/global_common_data.h"
#include "game/state/global_user_setting.h"
#include "game/ui/hexagon_buttons.h"
#include "game/unit/unit_utils.h"
#include "game/world/ws_team_unit.h"

// The battle's side of its panels: what each press and each change of the selection does.
namespace sandtable {

namespace {

// Fixed at compile time; on a platform other than mobile the zoom bar therefore stays hidden
// whatever the user setting says.
constexpr bool kMobile = GameConfig::PLATFORM == CommonConstants::PLATFORM_ENUM::MOBILE;
// The corner buttons form a row at height 24 with a step of 42: 4, 46 and 88. Moving or resizing
// one means shifting its neighbours too.
constexpr engine::Vector2 kEscMenuButtonAt{4.0, 24.0};
constexpr engine::Vector2 kOIButtonAt{46.0, 24.0};
constexpr engine::Vector2 kTimeSlowButtonAt{88.0, 24.0};

// Tells whether the node still exists, not whether the soldier lives. A fallen soldier can pass,
// which is why callers that need a living one test living_status as well.
bool is_alive(const engine::Ref<BSTeamUnit>& unit) { return CommonUtils::node_is_alive(unit); }

// The layer creates the button as its own child; callers get a plain pointer to connect and to
// remember.
HexagonButton02* add_corner_button(engine::CanvasLayer& layer, const char* name, const char* text, engine::Vector2 at) {
  auto* button = layer.create_child<HexagonButton02>();
  button->set_name(name);
  button->text = text;
  button->set_position(at);
  button->set_scale({0.7, 0.7});
  return button;
}

}  // namespace

void BattleScene::_build_interface_buttons() {
  HexagonButton02* menu = add_corner_button(*canvas_layer_node, "EscMenuButton", "菜单", kEscMenuButtonAt);
  HexagonButton02* instructions = add_corner_button(*canvas_layer_node, "OIButton", "说明", kOIButtonAt);
  menu->pressed.connect(this, &BattleScene::_on_EscMenuButton_pressed);
  instructions->pressed.connect(this, &BattleScene::_on_OIButton_pressed);
  HexagonButton02* time_slow = add_corner_button(*canvas_layer_node, "Button", "慢放", kTimeSlowButtonAt);
  time_slow->pressed.connect(this, &BattleScene::_on_Button_pressed);
  // Kept as members so that _show_end_page can hide the buttons when the battle is over, which
  // means they must be built before that can happen.
  esc_menu_button_node = menu;
  oi_button_node = instructions;
  time_slow_button_node = time_slow;
}

// Only wires signals, so every panel named here must exist before the call.
void BattleScene::_connect_interface() {
  auto& buttons = *soldier_button_list_node;
  buttons.pressed_switch_rotate_button_sign.connect(
      this, &BattleScene::_on_SoldierButtonList_pressed_switch_rotate_button_sign);
  buttons.pressed_switch_kite_button_sign.connect(this,
                                                 &BattleScene::_on_SoldierButtonList_pressed_switch_kite_button_sign);
  buttons.open_or_close_wall_door.connect(this, &BattleScene::_on_SoldierButtonList_open_or_close_wall_door);
  buttons.attack_wall_door.connect(this, &BattleScene::_on_SoldierButtonList_attack_wall_door);
  buttons.machine_need_worker.connect(this, &BattleScene::_on_SoldierButtonList_machine_need_worker);
  buttons.pressed_switch_need_worker_button_sign.connect(
      this, &BattleScene::_on_SoldierButtonList_pressed_switch_need_worker_button_sign);
  auto& box = *soldier_type_select_button_list_box_node;
  box.change_move_type_sign.connect(this, &BattleScene::_on_SoldierTypeSelectButtonListBox_change_move_type_sign);
  box.region_switch_button_node.connect(this,
                                        &BattleScene::_on_SoldierTypeSelectButtonListBox_region_switch_button_node);
  box.time_change_flow_speed_sign.connect(this,
                                          &BattleScene::_on_SoldierTypeSelectButtonListBox_time_change_flow_speed_sign);
  SettingScreen& settings = setting_interface_node.port();
  settings.move_type_change_hide_button_change_sign.connect(
      this, &BattleScene::_on_SettingInterface_move_type_change_hide_button_change_sign);
  settings.region_trigger_hide_button_change_sign.connect(
      this, &BattleScene::_on_SettingInterface_region_trigger_hide_button_change_sign);
  settings.change_user_setting_bs_zoom_bar_hide_sign.connect(
      this, &BattleScene::_on_SettingInterface_change_user_setting_bs_zoom_bar_hide_sign);
  auto& menu = *bs_esc_menu_node;
  menu.bs_esc_menu_close_sign.connect(this, &BattleScene::_on_BSEscMenu_bs_esc_menu_close_sign);
  menu.exit_battle_sign.connect(this, &BattleScene::_on_BSEscMenu_exit_battle_sign);
  menu.open_oi_page_sign.connect(this, &BattleScene::_on_BSEscMenu_open_oi_page_sign);
  menu.open_setting_interface_sign.connect(this, &BattleScene::_on_BSEscMenu_open_setting_interface_sign);
  oi_interface_node->close_oi_page_sign.connect(this, &BattleScene::_on_OIInterface_close_oi_page_sign);
  bs_organize_interface_node->choose_shortcut_sign.connect(this,
                                                           &BattleScene::_on_BSOrganizeInterface_choose_shortcut_sign);
}

// ---- Control buttons ----

void BattleScene::_update_soldier_button_show_or_hide() {
  const BattleUnitList& selection = *players_control;
  const auto has_remote = [](const engine::Ref<BSTeamUnit>& unit) { return unit && unit->is_has_remote_weapon; };
  // One unit with a remote weapon is enough to show the switch. An empty selection gives false and
  // so skips the all_of below, which would be true for an empty list.
  const bool show_remote = std::any_of(selection.begin(), selection.end(), has_remote);
  if (show_remote) {
    const bool all_forbidden = std::all_of(selection.begin(), selection.end(), [](const engine::Ref<BSTeamUnit>& unit) {
      return unit && unit->is_forbidden_remote;
    });
    // The switch shows melee only if every selected unit is forbidden to shoot. With 4 of 5
    // forbidden it still shows remote.
    soldier_button_list_node->switch_remote_melee(all_forbidden ? UnitConstant::ATTACK_BIG_TYPE_ENUM::MELEE
                                                                : UnitConstant::ATTACK_BIG_TYPE_ENUM::REMOTE);
  }
  const bool horse_archer = std::any_of(selection.begin(), selection.end(), [](const engine::Ref<BSTeamUnit>& unit) {
    return unit && UnitUtils::is_horse_archers(*unit);
  });
  // The machine buttons depend on what the battle holds, not on what is selected. A ram counts as
  // a machine too, so the ram flag never comes without the machine flag.
  const bool ram = !battering_ram_list.empty();
  const bool machine = ram || !catapult_list_control.empty() || !ballista_list.empty();
  soldier_button_list_node->show_or_hide_button(show_remote, horse_archer, machine, ram);
}

// The selection can be a list that keeps its fallen, so the node is checked first and its status
// after that. The order matters, as the status is read through the reference.
void BattleScene::_for_each_living_selected_unit(const std::function<void(BSTeamUnit&)>& act) const {
  for (const engine::Ref<BSTeamUnit>& unit : *players_control) {
    if (is_alive(unit) && unit->living_status == UnitConstant::LIVING_STATUS_ENUM::LIVING) act(*unit);
  }
}

void BattleScene::_on_SoldierButtonList_pressed_switch_rotate_button_sign(
    UnitConstant::ATTACK_BIG_TYPE_ENUM::Value attack_type) {
  // Melee means that shooting is forbidden; any other value allows it again. Units outside the
  // selection keep their setting.
  if (attack_type == UnitConstant::ATTACK_BIG_TYPE_ENUM::MELEE) {
    _for_each_living_selected_unit([](BSTeamUnit& unit) { unit.forbidden_remote(); });
  } else {
    _for_each_living_selected_unit([](BSTeamUnit& unit) { unit.allow_remote(); });
  }
}

void BattleScene::_on_SoldierButtonList_pressed_switch_kite_button_sign(
    UnitConstant::UNIT_KITE_STATUS_ENUM::Value kite_status) {
  if (kite_status == UnitConstant::UNIT_KITE_STATUS_ENUM::FORBID) {
    _for_each_living_selected_unit([](BSTeamUnit& unit) { unit.forbidden_kite_ai(); });
  } else {
    _for_each_living_selected_unit([](BSTeamUnit& unit) { unit.allow_kite_ai(); });
  }
}

// Calls workers to the rams alone; the handler below, which takes a value, reaches the ballistas
// as well.
void BattleScene::_on_SoldierButtonList_machine_need_worker() {
  for (const MachineRef<BatteringRamOrderNode>& ram : battering_ram_list) {
    if (ram) ram->need_worker();
  }
}

void BattleScene::_on_SoldierButtonList_pressed_switch_need_worker_button_sign(int64_t value) {
  // The value 1 sends the workers away and 2 calls them; any other value does nothing. The
  // parameter is auto so that one lambda serves both machine types, which need only share these
  // two method names.
  const auto order = [value](auto& machine) {
    if (value == 1) machine.cancel_need_worker();
    if (value == 2) machine.need_worker();
  };
  // Catapults have no crew.
  for (const MachineRef<BatteringRamOrderNode>& ram : battering_ram_list) {
    if (ram) order(*ram);
  }
  for (const MachineRef<BallistaOrderNode>& ballista : ballista_list) {
    if (ballista) order(*ballista);
  }
}

namespace {

// The gate the battlefield map registered, if it still stands.
CityWallDoorNode* registered_door() {
  // Looked up anew on each press instead of being stored, so a gate that is gone gives null here
  // and the callers stop with a debug message.
  return dynamic_cast<CityWallDoorNode*>(GlobalCommonData::instance().bs_city_wall_door_node.get());
}

}  // namespace

void BattleScene::_on_SoldierButtonList_open_or_close_wall_door() {
  CityWallDoorNode* door = registered_door();
  if (!door) {
    engine::print_debug("战场没有城门, 开关城门无效");
    return;
  }
  // The returned state drives the passage, so gate and navigation cannot drift apart. A
  // battlefield without a registered passage still has its gate moved.
  const bool open = door->open_or_close_door();
  // The passage through the gate is walkable only while it stands open.
  if (auto* passage = dynamic_cast<engine::NavigationRegion2D*>(GlobalCommonData::instance().door_navigation_polygon.get())) {
    passage->set_enabled(open);
  }
}

void BattleScene::_on_SoldierButtonList_attack_wall_door() {
  CityWallDoorNode* door = registered_door();
  if (!door) {
    engine::print_debug("战场没有城门, 攻击城门无效");
    return;
  }
  // Every ram in the battle gets the order, whether or not it is selected. The gate is marked
  // afterwards, even if there is no ram to attack it.
  for (const MachineRef<BatteringRamOrderNode>& ram : battering_ram_list) {
    if (ram) ram->attack_door(*door);
  }
  door->select();
}

void BattleScene::_on_SoldierTypeSelectButtonListBox_change_move_type_sign(
    UnitConstant::MOVE_TYPE_ENUM::Value move_type) {
  move_type_label_node->update_move_type(move_type);
}

void BattleScene::_on_SoldierTypeSelectButtonListBox_region_switch_button_node(bool is_allow_region) {
  // The flag is what the battle remembers and the label is what the player sees; end_region_mode
  // resets both, together with the button.
  mobile_is_allow_region = is_allow_region;
  move_type_label_node->update_region(is_allow_region);
}

// Key 0 restores normal speed and key 1 slows time; other keys are ignored.
void BattleScene::_on_SoldierTypeSelectButtonListBox_time_change_flow_speed_sign(int64_t key) {
  if (key == 0) time_normal();
  if (key == 1) time_slow();
}

void BattleScene::_on_SettingInterface_move_type_change_hide_button_change_sign() {
  soldier_type_select_button_list_box_node->user_setting_hide_move_type_change_button();
}

void BattleScene::_on_SettingInterface_region_trigger_hide_button_change_sign() {
  soldier_type_select_button_list_box_node->user_setting_hide_region_button();
}

void BattleScene::_on_SettingInterface_change_user_setting_bs_zoom_bar_hide_sign() {
  _user_setting_hide_zoom_bar_node();
}

void BattleScene::_user_setting_hide_zoom_bar_node() {
  // Decided when the call runs: a battle that ends at its first step has its end page up by then.
  zoom_bar_node->call_deferred([this] {
    // All three conditions must hold for the bar to appear. On mobile with the setting off, it is
    // shown until the end page is up and hidden from then on.
    const bool shown = kMobile && !GlobalUserSetting::instance().bs_zoom_bar_hide && !is_show_end_page;
    shown ? zoom_bar_node->show_menu() : zoom_bar_node->hide_menu();
  });
}

// ---- Group cards and hero avatars ----

void BattleScene::_on_BSOrganizeInterface_choose_shortcut_sign(int64_t shortcut) {
  // Groups are searched first and 0 is tried last, standing for the whole army of the player. A
  // number with no group, such as 7 when only 1 to 3 exist, leaves the selection unchanged.
  for (const auto& [number, units] : shortcut_unit_node_dic) {
    if (number == shortcut) {
      _select_unit_list(units);
      return;
    }
  }
  if (shortcut == 0) _select_unit_list(_get_my_unit_node_list());
}

void BattleScene::my_hero_hurt(const engine::String& hero_uid, double current_hp) {
  // The cast cuts off the fraction, so 37.9 is shown as 37 and a hero with 0.6 left is shown with
  // 0.
  bs_organize_interface_node->hero_hurt(hero_uid, static_cast<int64_t>(current_hp));
}

// ---- Esc menu and instructions ----

void BattleScene::_on_EscMenuButton_pressed() {
  bs_esc_menu_node->show_menu();
  _battle_pause(true);
}

// The pause set by the menu button ends here, when the menu reports that it was closed.
void BattleScene::_on_BSEscMenu_bs_esc_menu_close_sign() { _battle_pause(false); }

// No pause is needed on this path, because the open menu already holds the battle.
void BattleScene::_on_BSEscMenu_open_oi_page_sign() { oi_interface_node->show_menu(); }

void BattleScene::_on_OIButton_pressed() {
  // Opened straight from the battlefield, the page has to pause the battle itself.
  _battle_pause(true);
  oi_interface_node->show_menu();
}

void BattleScene::_on_OIInterface_close_oi_page_sign() {
  // The page can be reached from the battlefield or from the Esc menu. With the menu still open
  // the battle stays paused, and closing the menu ends the pause; otherwise it ends now.
  if (!bs_esc_menu_node->is_visible()) _battle_pause(false);
}

// Opens on top of the Esc menu, whose pause goes on, so nothing is paused or resumed here.
void BattleScene::_on_BSEscMenu_open_setting_interface_sign() { setting_interface_node->show_menu(); }

}  // namespace sandtable
