/*
 * Presses the buttons of the battle interface by their node paths and checks what they show and
 * which signals they send. Each test builds one or two widgets, connects listeners that append to
 * local lists, taps, and compares the whole list, so both the order and the number of reports
 * count. Widgets that depend on the platform are made for a given one, as the touch and PC layouts
 * differ. The user settings are one shared object, which the tests write directly or through the
 * settings page.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "private_data_dir.h"
#include "battle_interface_fixture.h"
#include "engine/scene/scene_tree.h"
#include "game/battle/scene/interface/bs_esc_menu.h"
#include "game/battle/scene/interface/soldier_button_list.h"
#include "game/battle/scene/interface/soldier_type_select_button_list_box.h"
#include "game/battle/scene/interface/two_option_switch.h"
#include "game/start/setting_interface.h"
#include "game/state/save_game_utils.h"
#include "game/state/user_setting_constants.h"
#include "game/ui/choice_widgets.h"
#include "game/ui/menu_widgets.h"
#include "game/ui/switch_buttons.h"

namespace sandtable {
namespace {

using test_support::BattleInterfaceTest;
using UnitConstant::ATTACK_BIG_TYPE_ENUM::MELEE;
using UnitConstant::ATTACK_BIG_TYPE_ENUM::REMOTE;
using UnitConstant::MOVE_TYPE_ENUM::MOVE;
using UnitConstant::MOVE_TYPE_ENUM::MOVE_AND_ATTACK;

// Adds nothing to the fixture; the name groups these tests.
class BattleButtonsTest : public BattleInterfaceTest {};

TEST_F(BattleButtonsTest, SoldierButtonsFollowTheirFlags) {
  auto* list = add<SoldierButtonList>();
  struct Case {
    // Same order as the arguments of show_or_hide_button.
    bool remote, kite, crew, door;
  };
  // All three cases run on one list, so a button must also disappear again: the kite button goes
  // hidden, shown, hidden.
  for (const Case& c :
       {Case{true, false, false, false}, Case{false, true, true, true}, Case{false, false, true, false}}) {
    list->show_or_hide_button(c.remote, c.kite, c.crew, c.door);
    EXPECT_EQ(shown(*list, "BoxContainer/SwitchRemoteMeleeButton"), c.remote);
    EXPECT_EQ(shown(*list, "BoxContainer/SwitchKiteButton"), c.kite);
    EXPECT_EQ(shown(*list, "BoxContainer/SwitchNeedWorkerButton"), c.crew);
    EXPECT_EQ(shown(*list, "BoxContainer/AttackDoorButton"), c.door);
  }
  // The battle alone shows these two.
  EXPECT_FALSE(shown(*list, "OpenOrCloseDoorButton"));
  EXPECT_FALSE(shown(*list, "MachineNeedWorkerButton"));
}

TEST_F(BattleButtonsTest, SwitchesTurnAndReport) {
  auto* list = add<SoldierButtonList>();
  list->show_or_hide_button(true, true, true, true);
  std::vector<UnitConstant::ATTACK_BIG_TYPE_ENUM::Value> attack_types;
  std::vector<UnitConstant::UNIT_KITE_STATUS_ENUM::Value> kite;
  std::vector<int64_t> crew;
  int door_attacks = 0;
  list->pressed_switch_rotate_button_sign.connect([&](auto type) { attack_types.push_back(type); });
  list->pressed_switch_kite_button_sign.connect([&](auto status) { kite.push_back(status); });
  list->pressed_switch_need_worker_button_sign.connect([&](int64_t value) { crew.push_back(value); });
  list->attack_wall_door.connect([&] { ++door_attacks; });

  tap("SoldierButtonList/BoxContainer/SwitchRemoteMeleeButton");
  tap("SoldierButtonList/BoxContainer/SwitchRemoteMeleeButton");
  // The first press reports MELEE, so the switch starts out on REMOTE, and the second press brings
  // it back.
  EXPECT_EQ(attack_types, (std::vector{MELEE, REMOTE}));
  // Turned to the selection's state silently; the next press goes on from there.
  list->switch_remote_melee(MELEE);
  // Option 2 is MELEE. The switch stood on REMOTE after two presses, so without the silent turn
  // the next press would report MELEE; with it, the press reports REMOTE.
  EXPECT_EQ(list->get_switch_remote_melee_button().get_option(), 2);
  tap("SoldierButtonList/BoxContainer/SwitchRemoteMeleeButton");
  EXPECT_EQ(attack_types, (std::vector{MELEE, REMOTE, REMOTE}));

  // Units start with kiting forbidden: the first press allows it.
  tap("SoldierButtonList/BoxContainer/SwitchKiteButton");
  tap("SoldierButtonList/BoxContainer/SwitchKiteButton");
  EXPECT_EQ(kite,
            (std::vector{UnitConstant::UNIT_KITE_STATUS_ENUM::ALLOW, UnitConstant::UNIT_KITE_STATUS_ENUM::FORBID}));

  // The crew switch turns from its last option, whatever is selected now.
  tap("SoldierButtonList/BoxContainer/SwitchNeedWorkerButton");
  // Showing the list again with other flags stands for a new selection. The crew switch must not
  // reset: the first press gave 2, and this one gives 1.
  list->show_or_hide_button(false, false, true, true);
  tap("SoldierButtonList/BoxContainer/SwitchNeedWorkerButton");
  EXPECT_EQ(crew, (std::vector<int64_t>{2, 1}));
  tap("SoldierButtonList/BoxContainer/AttackDoorButton");
  EXPECT_EQ(door_attacks, 1);
}

TEST_F(BattleButtonsTest, SelectionTypeBoxResetsToTheSettingsAndRelaysItsSwitches) {
  // The default has to be in the settings before reset, which takes the move type from there.
  GlobalUserSetting::instance().bs_default_move_type = MOVE_AND_ATTACK;
  auto* box = make<SoldierTypeSelectButtonListBox>(CommonConstants::PLATFORM_ENUM::MOBILE);
  auto* label = add<MoveTypeLabel>();
  std::vector<int64_t> speeds;
  bool region = false;
  // The label is fed by the box's signals alone, so what it shows also proves that the box
  // reported the change.
  box->change_move_type_sign.connect([label](auto type) { label->update_move_type(type); });
  box->region_switch_button_node.connect([&region, label](bool on) {
    region = on;
    label->update_region(on);
  });
  box->time_change_flow_speed_sign.connect([&speeds](int64_t key) { speeds.push_back(key); });
  box->reset();
  EXPECT_EQ(box->get_move_type(), MOVE_AND_ATTACK);
  EXPECT_EQ(label->get_shown_tag(), "MoveAttack");
  // The reset itself reports the flow speed once, as key 0.
  EXPECT_EQ(speeds, std::vector<int64_t>{0});

  const std::string switches = "SoldierTypeSelectButtonListBox/BoxContainer/MobileButtonContainer/";
  tap(switches + "TimeSlowButton");
  tap(switches + "TimeSlowButton");
  // Two taps switch slow time on and off again, adding 1 and then 0 to the entry left by the
  // reset.
  EXPECT_EQ(speeds, (std::vector<int64_t>{0, 1, 0}));

  // Region mode shows its tag; a move type chosen meanwhile shows when it ends.
  tap(switches + "RegionSwitchButton");
  EXPECT_TRUE(region);
  EXPECT_EQ(label->get_shown_tag(), "Region");
  tap(switches + "MoveTypeSwitchButton");
  // The box switches from MOVE_AND_ATTACK to MOVE at once, while the label keeps the region tag
  // and holds the new type back.
  EXPECT_EQ(box->get_move_type(), MOVE);
  EXPECT_EQ(label->get_shown_tag(), "Region");
  box->change_region_button(false);
  // The label is told directly as well, so the tag is checked whether or not turning the button
  // from code sends a signal.
  label->update_region(false);
  EXPECT_EQ(label->get_shown_tag(), "Move");
  EXPECT_FALSE(box->get_region_switch_button().get_key().as_bool());
  // Nothing was selected, so the result is empty and none of the four type filters is offered.
  EXPECT_TRUE(box->get_select_result_and_clear().is_empty());
  for (const char* filter :
       {"InfantryMeleeButton", "InfantryRemoteButton", "CavalryMeleeButton", "CavalryRemoteButton"}) {
    EXPECT_FALSE(shown(*box, std::string("BoxContainer/SoldierTypeSelectButtonContainer/") + filter));
  }
}

TEST_F(BattleButtonsTest, HideSettingsAndThePcScheme) {
  auto* box = make<SoldierTypeSelectButtonListBox>(CommonConstants::PLATFORM_ENUM::MOBILE);
  // Changed after the box was made, so the box has to read it again through the two calls below.
  // Just the region button is set to hide, and the move type button must stay.
  GlobalUserSetting::instance().bs_region_trigger_button_hide = true;
  box->user_setting_hide_move_type_change_button();
  box->user_setting_hide_region_button();
  // One frame passes before the visibility is read.
  frame();
  EXPECT_TRUE(shown(*box, "BoxContainer/MobileButtonContainer/MoveTypeSwitchButton"));
  EXPECT_FALSE(shown(*box, "BoxContainer/MobileButtonContainer/RegionSwitchButton"));
  auto* pc = make<SoldierTypeSelectButtonListBox>(CommonConstants::PLATFORM_ENUM::PC);
  // The PC layout hides the whole container, not its buttons one by one.
  EXPECT_FALSE(shown(*pc, "BoxContainer/MobileButtonContainer"));
}

TEST_F(BattleButtonsTest, EscMenuAndInstructionsWorkOverAPausedTree) {
  auto* menu = add<BSEscMenu>();
  auto* instructions = make<OIInterface>(CommonConstants::PLATFORM_ENUM::PC);
  std::vector<std::string> events;
  menu->bs_esc_menu_close_sign.connect([&events] { events.push_back("close"); });
  menu->exit_battle_sign.connect([&events] { events.push_back("exit"); });
  menu->open_oi_page_sign.connect([&events] { events.push_back("oi"); });
  menu->open_setting_interface_sign.connect([&events] { events.push_back("setting"); });
  instructions->close_oi_page_sign.connect([&events] { events.push_back("oi closed"); });
  // The menus are used while the tree is paused, so taps must get through to them in that state.
  tree_.set_pause(true);

  menu->show_menu();
  tap("BSEscMenu/Panel/ButtonList/OIButton");
  tap("BSEscMenu/Panel/ButtonList/Setting");
  // Opening the instructions or the settings sends no close event: the menu stays open beneath
  // them.
  EXPECT_EQ(events, (std::vector<std::string>{"oi", "setting"}));
  instructions->show_menu();
  tap("OIInterface/Panel/CloseButton");
  EXPECT_FALSE(instructions->is_visible());

  // Cancelling the confirmation leaves the menu open.
  tap("BSEscMenu/Panel/ButtonList/ExitButton");
  EXPECT_TRUE(shown(*menu, "OtherPage/ExitDialogue"));
  tap("BSEscMenu/OtherPage/ExitDialogue/VBoxContainer/HBoxContainer/CancelButton");
  EXPECT_TRUE(menu->is_visible());
  // The one new entry comes from closing the instructions. Asking to exit and then cancelling
  // reports nothing.
  EXPECT_EQ(events, (std::vector<std::string>{"oi", "setting", "oi closed"}));

  tap("BSEscMenu/Panel/ButtonList/ExitButton");
  tap("BSEscMenu/OtherPage/ExitDialogue/VBoxContainer/HBoxContainer/SubmitButton");
  EXPECT_FALSE(menu->is_visible());
  // Confirming closes the menu first and then reports the exit, in that order.
  EXPECT_EQ(events, (std::vector<std::string>{"oi", "setting", "oi closed", "close", "exit"}));

  // The menu can be shown again after an exit was confirmed. Going back to the game sends a close
  // as its last event, with no exit after it.
  menu->show_menu();
  tap("BSEscMenu/Panel/ButtonList/BackGameButton");
  EXPECT_FALSE(menu->is_visible());
  EXPECT_EQ(events.back(), "close");
}

TEST_F(BattleButtonsTest, SettingsPageWritesEachOptionAtOnceAndTheFileOnClose) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "sandtable_battle_settings_test";
  // Clears what an earlier run may have left, as an old settings file would spoil the check that
  // none exists before the page closes.
  std::filesystem::remove_all(dir);
  ::setenv("SANDTABLE_DATA_DIR", dir.c_str(), 1);
  // Made after the data directory was redirected, so that whatever the page saves goes into the
  // temporary one.
  auto* page = make<SettingInterface>(CommonConstants::PLATFORM_ENUM::MOBILE);
  int zoom_bar = 0;
  int region_button = 0;
  page->change_user_setting_bs_zoom_bar_hide_sign.connect([&zoom_bar] { ++zoom_bar; });
  page->region_trigger_hide_button_change_sign.connect([&region_button] { ++region_button; });
  page->show_menu();
  const std::string rows = "SettingInterface/Panel/ScrollContainer/OptionList/";
  tap(rows + "ZoomBarHideButtonRow/ZoomBarHideButton");
  tap(rows + "HideCorpseButtonRow/HideCorpseButton");
  EXPECT_TRUE(GlobalUserSetting::instance().bs_zoom_bar_hide);
  EXPECT_TRUE(GlobalUserSetting::instance().bs_corpse_hide);
  // The zoom bar row sends its own signal once. The corpse row changes its setting without
  // touching either counter, and the region counter stays at 0.
  EXPECT_EQ(zoom_bar, 1);
  EXPECT_EQ(region_button, 0);
  // Chooses the option on the widget directly instead of tapping. One choice drives two settings:
  // ZOOMING turns the region flag off and the zooming flag on.
  page->get_node_as<ChooseButtonList>("Panel/ScrollContainer/OptionList/DoubleFingerOperateButtonListRow/DoubleFingerOperateButtonList")
      ->choose(int64_t{UserSettingConstants::BS_DOUBLE_FINGER_OPERATE_ENUM::ZOOMING});
  EXPECT_FALSE(GlobalUserSetting::instance().bs_double_finger_region);
  EXPECT_TRUE(GlobalUserSetting::instance().bs_double_finger_zooming);
  // Up to here the options have changed in memory and no file has been written; hiding the page is
  // what saves them.
  EXPECT_FALSE(std::filesystem::exists(dir / "save" / SaveGameUtils::USER_SETTING_FILE_NAME));
  page->hide_menu();
  EXPECT_FALSE(page->is_visible());
  EXPECT_TRUE(std::filesystem::exists(dir / "save" / SaveGameUtils::USER_SETTING_FILE_NAME));
  // The data directory is pointed back before the temporary one is deleted, so that later tests do
  // not save into a removed folder.
  test_support::use_process_data_dir();
  std::filesystem::remove_all(dir);

  auto* pc = make<SettingInterface>(CommonConstants::PLATFORM_ENUM::PC);
  // The zoom bar row is left out on PC, while the corpse row is offered on both platforms.
  EXPECT_FALSE(shown(*pc, "Panel/ScrollContainer/OptionList/ZoomBarHideButtonRow"));
  EXPECT_TRUE(shown(*pc, "Panel/ScrollContainer/OptionList/HideCorpseButtonRow"));
}

}  // namespace
}  // namespace sandtable
