/*
 * Drives the battle's panels by calling their handlers and emitting their signals, then checks the
 * scene's state, what is visible and, in two tests, pixels of a drawn frame. The fixture loads
 * real pictures, so the texture cache is emptied around each test. A typical test starts a small
 * mixed battle, selects units, works a button and reads the result from the units or the scene.
 * User settings and the time scale are shared by the whole process; the base fixture resets them,
 * and settings that shape the battle must be written before it starts.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "../engine/render_test_support.h"
#include "battle_scene_fixture.h"
#include "engine/platform/resource_files.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/canvas_renderer.h"
#include "engine/render/display.h"
#include "engine/render/texture.h"
#include "game/battle/scene/input/zoom_bar.h"
#include "game/battle/scene/interface/hero_avatar_organize.h"
#include "game/battle/scene/interface/organize_item.h"
#include "game/battle/scene/interface/two_option_switch.h"
#include "game/ui/click_sound_buttons.h"
#include "game/ui/menu_widgets.h"
#include "game/ui/switch_buttons.h"

namespace sandtable {
namespace {

using engine::Array;
using engine::Dictionary;
using test_support::BattleSceneTest;
using test_support::kCompanionUid;
using test_support::kFoot;
using test_support::kMounted;
namespace Result = BattleConstants::BATTLE_RESULT_ENUM;

// Carries a ranged weapon, so units_where finds these units with ranged set to true.
constexpr const char* kArcher = "soldier_0002";
// Axe and shield, nothing to throw.
constexpr const char* kAxeman = "wild_soldier_0003";

// The battle scene with the build's drawn pictures, its panels driven as a player would.
class BattleSceneInterfaceTest : public BattleSceneTest {
 protected:
  // The resource root and the empty cache must be in place before the base SetUp builds the scene,
  // or its pictures could come from another root or from an earlier test.
  void SetUp() override {
    engine::Resources::set_root(SANDTABLE_BUILD_ROOT);
    engine::TextureCache::instance().clear();
    engine::Display::set_design_size({640, 360});
    BattleSceneTest::SetUp();
  }
  // The scene goes first, then the cache, so no texture loaded under this root stays behind for
  // the next test.
  void TearDown() override {
    BattleSceneTest::TearDown();
    engine::TextureCache::instance().clear();
  }

  // The player's hero, two archers and two axemen against three, the hero on card 1, the
  // archers on card 2.
  void start_small_battle() {
    // Must run after SetUp, which resets the settings, and before start(), so that the set-up
    // finds the hero's card number.
    GlobalUserSetting::instance().update_cm_soldier_config_shortcut(kCompanionUid, 1,
                                                                    UnitConstant::UNIT_TYPE_ENUM::HERO);
    Array mine = soldiers(kArcher, 2);
    mine.append(soldier(kAxeman));
    mine.append(soldier(kAxeman));
    mine.append(hero_item(kCompanionUid, true));
    Dictionary record = battle({team("me", mine), team("them", soldiers(kFoot, 3))}, {Array{"me"}, Array{"them"}});
    // Maps a unit's uid to its card. The two archers share one uid and so land on card 2 together;
    // the axemen have no entry here and are reached through the card for the whole team.
    record["control_groups"] = Dictionary{{kArcher, 2}, {kCompanionUid, 1}};
    ASSERT_TRUE(start(record));
    step();
  }

  // Returns a new list in team order. Its references keep working after a unit falls, and adding
  // to it does not change the team.
  BattleUnitList units_where(const char* team_id, bool ranged) {
    BattleUnitList found;
    for (const auto& unit : units_of(team_id)) {
      if (unit->is_has_remote_weapon == ranged) found.push_back(unit);
    }
    return found;
  }
  // Takes the list by value, so the scene gets its own copy: a test that later adds to its list
  // has to select again for it to count.
  void select(BattleUnitList units) { scene_->_select_unit_list(std::make_shared<BattleUnitList>(std::move(units))); }
  // Looks at the whole chain of parents, so a node inside a hidden panel counts as not shown even
  // if its own flag is on.
  bool shown(const engine::Node& node, const std::string& path) const {
    return node.get_node_as<engine::CanvasItem>(path)->is_visible_in_tree();
  }
  // Draws a fresh frame and writes it to the temporary directory for a person to look at; nothing
  // is compared with it. The same name overwrites the earlier file.
  void save_shot(const std::string& name) {
    const render_test::Surface picture = render_test::draw_frame(*tree_, renderer_);
    const auto file = std::filesystem::temp_directory_path() / ("sandtable_battle_" + name + ".png");
    ASSERT_EQ(IMG_SavePNG(picture.get(), file.c_str()), 0);
  }

  engine::CanvasRenderer renderer_;
};

TEST_F(BattleSceneInterfaceTest, HudOfASmallBattle) {
  start_small_battle();
  OrganizeItem* heroes = scene_->get_organize_interface()->get_card(1);
  ASSERT_NE(heroes, nullptr);
  EXPECT_EQ(heroes->hero_uid, kCompanionUid);
  EXPECT_TRUE(shown(*heroes, "Info/HeroInfo/HeroAvatarOrganize"));
  ASSERT_NE(scene_->get_organize_interface()->get_card(2), nullptr);
  // The whole team is chosen after the set-up, and shows so.
  step(20);
  const OrganizeItemChooseAll& all = scene_->get_organize_interface()->get_choose_all_card();
  EXPECT_TRUE(all.is_choose);
  EXPECT_FLOAT_EQ(all.get_node_as<engine::CanvasItem>("SelectEffect")->get_modulate().a, 1.0f);

  // A hit on the hero reaches its avatar through the scene.
  auto* avatar = heroes->get_node_as<HeroAvatarOrganize>("Info/HeroInfo/HeroAvatarOrganize");
  scene_->my_hero_hurt(kCompanionUid, static_cast<double>(avatar->hp_max / 2));
  EXPECT_EQ(avatar->current_hp, avatar->hp_max / 2);

  const render_test::Surface picture = render_test::draw_frame(*tree_, renderer_);
  save_shot("hud");
  // Own 5 of 8 take 331 px: blue up to the middle part, the enemies' red right of it.
  const int y = 12;
  // The middle part lies between x = 23 + 331 + 2 = 356 and 23 + 331 + 66 = 420. Sampling 100 px
  // outside it, at 256 and 520, stays well within each side's colour.
  const render_test::Rgb own = render_test::pixel(*picture, 23 + 331 + 2 - 100, y);
  const render_test::Rgb enemy = render_test::pixel(*picture, 23 + 331 + 66 + 100, y);
  // Compares channels by a margin instead of exact colours, so shading in the picture does not
  // matter.
  EXPECT_GT(own.b, own.r + 40) << own;
  EXPECT_GT(enemy.r, enemy.b + 60) << enemy;
}

TEST_F(BattleSceneInterfaceTest, ACardPressSelectsItsGroupAndTheWholeTeamCardAll) {
  start_small_battle();
  OrganizeItem* archers = scene_->get_organize_interface()->get_card(2);
  archers->_on_Button_pressed();
  // The battle opens with the whole team chosen, so 2 shows that a card replaces the selection and
  // does not add to it. The card for the whole team brings back 5: two archers, two axemen and the
  // hero.
  EXPECT_EQ(scene_->players_control->size(), 2u);
  EXPECT_TRUE(scene_->get_soldier_button_list()->get_switch_remote_melee_button().is_visible());
  scene_->get_organize_interface()->get_choose_all_card()._on_Button_pressed();
  EXPECT_EQ(scene_->players_control->size(), 5u);
}

TEST_F(BattleSceneInterfaceTest, RangedOrMeleeFollowsTheSelection) {
  start_small_battle();
  const BattleUnitList melee = units_where("me", false);
  // Guards the set-up: five units must split into three without a ranged weapon and two with one,
  // or the indexes used below would mean something else.
  ASSERT_EQ(melee.size(), 3u);
  ASSERT_EQ(units_where("me", true).size(), 2u);
  select(melee);
  EXPECT_FALSE(scene_->get_soldier_button_list()->get_switch_remote_melee_button().is_visible());

  BattleUnitList mixed{units_where("me", true)[0], melee[0]};
  select(mixed);
  SwitchRotateButton& button = scene_->get_soldier_button_list()->get_switch_remote_melee_button();
  EXPECT_TRUE(button.is_visible());
  // The ban is set on each selected unit, including the one that has nothing to shoot with; the
  // option checks below rely on that.
  scene_->get_soldier_button_list()->pressed_switch_rotate_button_sign.emit(UnitConstant::ATTACK_BIG_TYPE_ENUM::MELEE);
  EXPECT_TRUE(mixed[0]->is_forbidden_remote);
  EXPECT_TRUE(mixed[1]->is_forbidden_remote);
  // Selecting again makes the button read its option from the units: with both banned it shows 2.
  // One unit without the ban is enough to bring it back to 1.
  select(mixed);
  EXPECT_EQ(button.get_option(), 2);
  // A melee unit that never had the ban turns the switch back, though the archer stays banned.
  mixed.push_back(melee[1]);
  select(mixed);
  EXPECT_EQ(button.get_option(), 1);
  EXPECT_TRUE(mixed[0]->is_forbidden_remote);
}

TEST_F(BattleSceneInterfaceTest, SwitchesAtSetUpAndTheirPresses) {
  // Written before the battle starts, because the label takes its first tag from this default
  // during the set-up.
  GlobalUserSetting::instance().bs_default_move_type = UnitConstant::MOVE_TYPE_ENUM::MOVE_AND_ATTACK;
  start_small_battle();
  EXPECT_EQ(scene_->get_move_type_label()->get_shown_tag(), "MoveAttack");
  SoldierTypeSelectButtonListBox& box = *scene_->get_soldier_type_select_button_list_box();
  // Index 1 is slow and index 0 is normal. The check reads the engine's own time scale, so it
  // covers the way from the button to the clock and not just the button's state.
  box.get_time_slow_button().change_by_index(1);
  EXPECT_DOUBLE_EQ(engine::Engine::get_time_scale(), 0.4);
  box.get_time_slow_button().change_by_index(0);
  EXPECT_DOUBLE_EQ(engine::Engine::get_time_scale(), 1.0);
  box.get_region_switch_button().change_by_index(1);
  EXPECT_TRUE(scene_->mobile_is_allow_region);
  EXPECT_EQ(scene_->get_move_type_label()->get_shown_tag(), "Region");
  // Without a gate on the battlefield the gate buttons change nothing.
  scene_->get_soldier_button_list()->open_or_close_wall_door.emit();
  scene_->get_soldier_button_list()->attack_wall_door.emit();
  EXPECT_FALSE(scene_->battle_pause);
}

TEST_F(BattleSceneInterfaceTest, EscMenuStates) {
  start_small_battle();
  BSEscMenu& menu = *scene_->get_esc_menu();
  OIInterface& instructions = *scene_->get_oi_interface();
  // Menu, then instructions, closed: still paused under the menu; back resumes.
  scene_->_on_EscMenuButton_pressed();
  EXPECT_TRUE(scene_->battle_pause);
  menu._on_OIButton_pressed();
  EXPECT_TRUE(instructions.is_visible());
  instructions._on_CloseButton_pressed();
  // Closing the instructions gives back the state they were opened from: the menu is still open
  // here, so the pause stays. Opened from the battle's own button, as at the end of this test,
  // they end the pause themselves.
  EXPECT_TRUE(scene_->battle_pause);
  menu._on_Setting_pressed();
  EXPECT_TRUE(scene_->get_setting_interface()->is_visible());
  scene_->get_setting_interface()->set_visible(false);
  menu._on_ExitButton_pressed();
  // Cancelling closes the question only; the menu and its pause remain until the player goes back
  // to the game.
  menu.get_exit_dialogue().get_cancel_button().pressed.emit();
  EXPECT_TRUE(menu.is_visible());
  EXPECT_TRUE(scene_->battle_pause);
  menu._on_BackGameButton_pressed();
  EXPECT_FALSE(scene_->battle_pause);
  // Instructions from the battle's own button resume at once when closed.
  scene_->_on_OIButton_pressed();
  EXPECT_TRUE(scene_->battle_pause);
  instructions._on_CloseButton_pressed();
  EXPECT_FALSE(scene_->battle_pause);
}

TEST_F(BattleSceneInterfaceTest, LeavingInSlowMotionLosesAtNormalSpeed) {
  start_small_battle();
  // Empty until the signal fires, which keeps a missing report apart from a reported result; it is
  // therefore asserted before it is read.
  std::optional<int64_t> reported;
  scene_->campaign_mode_battle_end_sign.connect([&reported](int64_t result, Dictionary) { reported = result; });
  // Slow motion and the menu's pause are both active when the player leaves, so the exit has two
  // states to undo.
  scene_->time_slow();
  scene_->_on_EscMenuButton_pressed();
  scene_->get_esc_menu()->_on_ExitButton_pressed();
  scene_->get_esc_menu()->get_exit_dialogue().get_submit_button().pressed.emit();
  ASSERT_TRUE(reported);
  EXPECT_EQ(*reported, Result::LOSE);
  EXPECT_DOUBLE_EQ(engine::Engine::get_time_scale(), 1.0);
  EXPECT_FALSE(scene_->battle_pause);
}

TEST_F(BattleSceneInterfaceTest, TheEndPageHidesTheMenuButtons) {
  start_small_battle();
  // The team's list keeps its fallen, so killing units while walking through it does not disturb
  // the loop. The last death brings the end page at once, with no frame in between.
  for (const auto& unit : units_of("them")) kill(*unit, units_of("me")[0].get());
  ASSERT_TRUE(scene_->is_show_end_page);
  ASSERT_EQ(scene_->battle_result, Result::WIN);
  engine::CanvasLayer& layer = *scene_->get_interface_layer();
  EXPECT_FALSE(shown(layer, "EscMenuButton"));
  EXPECT_FALSE(shown(layer, "OIButton"));
  EXPECT_FALSE(shown(layer, "BSUnitCountInterface"));
  // The group cards too: under the page's button they would still read as controls.
  EXPECT_FALSE(shown(layer, "BSOrganizeInterface"));
  // Half a second of frames passes before the picture is taken.
  for (int i = 0; i < 30; ++i) step();
  save_shot("end_page");
  const render_test::Surface picture = render_test::draw_frame(*tree_, renderer_);
  const render_test::Rgb banner = render_test::pixel(*picture, 240, 25);
  EXPECT_GT(banner.r, banner.g + 60) << banner;
  // The same scene is opened again, so what the end page hid must be put back for the next battle.
  scene_->close();
  scene_->open();
  EXPECT_TRUE(shown(layer, "BSOrganizeInterface")) << "the next battle shows its cards";
}

TEST_F(BattleSceneInterfaceTest, ZoomBarFollowsItsSettingOnMobileOnly) {
  start_small_battle();
  GlobalUserSetting::instance().bs_zoom_bar_hide = true;
  // Writing the setting tells nobody; the scene looks at it again when this handler is called.
  scene_->_on_SettingInterface_change_user_setting_bs_zoom_bar_hide_sign();
  step();
  EXPECT_FALSE(scene_->get_zoom_bar()->is_visible());
  GlobalUserSetting::instance().bs_zoom_bar_hide = false;
  scene_->_on_SettingInterface_change_user_setting_bs_zoom_bar_hide_sign();
  step();
  // Clearing the hide setting shows the bar on mobile alone. On the PC it stays hidden, so the
  // expectation follows the platform of the build.
  EXPECT_EQ(scene_->get_zoom_bar()->is_visible(), GameConfig::PLATFORM == CommonConstants::PLATFORM_ENUM::MOBILE);
}

TEST_F(BattleSceneInterfaceTest, MeleeOnlyPutsTheBowAwayAndRangedOnlyLiftsTheBan) {
  start_small_battle();
  const engine::Ref<BSTeamUnit> archer = units_where("me", true).front();
  // The archer has to start with the bow in hand, or the change to melee below would prove
  // nothing.
  ASSERT_EQ(archer->values->attack_big_type, UnitConstant::ATTACK_BIG_TYPE_ENUM::REMOTE);
  select({archer});
  SoldierButtonList& buttons = *scene_->get_soldier_button_list();
  buttons.pressed_switch_rotate_button_sign.emit(UnitConstant::ATTACK_BIG_TYPE_ENUM::MELEE);
  EXPECT_TRUE(archer->is_forbidden_remote);
  EXPECT_EQ(archer->values->attack_big_type, UnitConstant::ATTACK_BIG_TYPE_ENUM::MELEE);
  buttons.pressed_switch_rotate_button_sign.emit(UnitConstant::ATTACK_BIG_TYPE_ENUM::REMOTE);
  EXPECT_FALSE(archer->is_forbidden_remote);
  // Lifting the ban permits the bow again but does not draw it: straight after the press the unit
  // still fights hand to hand.
  EXPECT_EQ(archer->values->attack_big_type, UnitConstant::ATTACK_BIG_TYPE_ENUM::MELEE);
}

TEST_F(BattleSceneInterfaceTest, TheKiteSwitchShowsForHorseArchersAndTurnsTheirKiting) {
  Array mine = soldiers("test_soldier_0018", 2);
  mine.append(soldier(kAxeman));
  ASSERT_TRUE(start(battle({team("me", mine), team("them", soldiers(kFoot, 2))}, {Array{"me"}, Array{"them"}})));
  step();
  // A copy taken before the kill, so riders[1] can still be checked once it has fallen.
  const BattleUnitList riders = units_where("me", true);
  ASSERT_EQ(riders.size(), 2u);
  SwitchKiteButton& kite = scene_->get_soldier_button_list()->get_switch_kite_button();
  // This selection is the lone axeman, which has no kiting to switch.
  select(units_where("me", false));
  EXPECT_FALSE(kite.is_visible());
  select(riders);
  ASSERT_TRUE(kite.is_visible());
  // Killed after the selection was made, so the press has to pass over a dead unit itself. The
  // first press turns kiting on for the living rider and the second turns it off.
  kill(*riders[1]);
  kite.pressed.emit();
  EXPECT_TRUE(riders[0]->open_kite_ai) << "option 2 allows kiting";
  EXPECT_FALSE(riders[1]->open_kite_ai) << "the fallen are left alone";
  kite.pressed.emit();
  EXPECT_FALSE(riders[0]->open_kite_ai);
}

}  // namespace
}  // namespace sandtable
