/*
 * Sends mouse and key input to the main world and checks the orders, screens and pauses that
 * follow. Two kinds of stop matter here: the tree's pause, set by screens and the escape menu, and
 * the stopped world time, which a game starts with and a click on the map ends. Most tests enter a
 * new main world, open a screen as a button, signal or meeting would, and then check who still
 * holds the pause after it closes.
 */
#include <gtest/gtest.h>

#include "game/menu/castle_menu.h"
#include "game/menu/goods_exchange_interface.h"
#include "game/menu/location_detail_interface.h"
#include "game/menu/team_menu.h"
#include "game/start/esc_menu.h"
#include "game/start_up_preparation.h"
#include "game/state/global_army_data_utils.h"
#include "game/state/global_player_data.h"
#include "game/ui/click_sound_buttons.h"
#include "game/ui/mouse_click.h"
#include "game/world/location.h"
#include "game/world/navigation_agent_custom.h"
#include "main_world_fixture.h"
#include "meet_dialog_driver.h"
#include "screen_cast.h"

namespace sandtable {
namespace {

using MoveType = WSTeamUnitConstant::MOVE_TARGET_TYPE_ENUM::Value;

class WorldInputTest : public test_support::MainWorldTest {
 protected:
  // Looks at the world's direct children only. The pointers belong to the scene and are good until
  // the next world is entered.
  std::vector<const MouseClick*> markers() const {
    std::vector<const MouseClick*> found;
    for (engine::Node* node : world_->get_children()) {
      if (const auto* marker = dynamic_cast<const MouseClick*>(node)) found.push_back(marker);
    }
    return found;
  }

  // Moves the camera at once and without a glide, so that the map point lies in view when the next
  // click is aimed at it.
  void look_at(engine::Vector2 map_point) { world_->_set_carmera_position_immediately(map_point); }
  // Presses and releases the key, so that a second call counts as a new press and not as a key
  // still held.
  void press_escape() {
    press_key(engine::Key::ESCAPE);
    press_key(engine::Key::ESCAPE, false);
  }
};

TEST_F(WorldInputTest, ALeftPressOrdersThePlayersTeamByWhatLiesUnderThePointer) {
  enum class Under { GROUND, TEAM, LOCATION, OWN_TEAM };
  struct Case {
    Under under;
    MoveType type;
    bool marker;
  };
  const Case cases[] = {
      {Under::GROUND, WSTeamUnitConstant::MOVE_TARGET_TYPE_ENUM::COMMON, true},
      {Under::TEAM, WSTeamUnitConstant::MOVE_TARGET_TYPE_ENUM::ARMY, false},
      {Under::LOCATION, WSTeamUnitConstant::MOVE_TARGET_TYPE_ENUM::LOCATION, true},
      {Under::OWN_TEAM, WSTeamUnitConstant::MOVE_TARGET_TYPE_ENUM::COMMON, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.under));
    // Each case enters a new world, so a marker or order left by the previous one can't be counted
    // here. Pointers into the world are therefore fetched anew after this call.
    enter_main_world(false);
    WSTeamUnitArmy* other = add_army(soldiers(test_support::kInfantry, 3), {3100, 1950});
    const Location* castle = world_->get_location_node("Castle0001");
    engine::Vector2 point{2700, 2100};
    const engine::Node2D* target = nullptr;
    engine::Vector2 marker_at = point;
    switch (c.under) {
      case Under::GROUND:
        break;
      case Under::TEAM:
        point = other->get_position();
        target = other;
        break;
      case Under::LOCATION:
        look_at(castle->get_position());
        point = castle->get_position();
        target = castle;
        // The press lands on the castle itself, but the marker stands at the point where a team
        // reaches it.
        marker_at = castle->get_reached_position();
        break;
      case Under::OWN_TEAM:
        // The player's own team is no target: a press on it is an ordinary move to that spot, with
        // a marker and no special target.
        point = marker_at = player_team().get_position();
        break;
    }
    click_map(point);
    EXPECT_EQ(player_team().move_target_type, c.type);
    EXPECT_EQ(player_team().special_walk_target.get(), target);
    // Stops the test on a wrong count, because front() is read next and must not be called on an
    // empty list.
    ASSERT_EQ(markers().size(), c.marker ? 1u : 0u);
    if (c.marker) {
      EXPECT_LT(markers().front()->get_position().distance_to(marker_at), 0.01);
    }
    EXPECT_FALSE(world_->get_world_time_stopped()) << "every click on the map sets world time running";
    if (c.under == Under::GROUND) {
      // The navigation agent needs frames to work out a path after the order, so the path is read
      // only after two of them. It has to end within 0.5 of the point that was clicked.
      frames(2);
      const std::vector<engine::Vector2> path = player_team().get_navigation_agent()->get_nav_path();
      ASSERT_FALSE(path.empty());
      EXPECT_LT(path.back().distance_to(point), 0.5);
    }
  }
}

TEST_F(WorldInputTest, AReleaseAnotherButtonOrAPausedWorldOrdersNothing) {
  enum class Kind { RELEASE, RIGHT_BUTTON, PAUSED };
  for (const Kind kind : {Kind::RELEASE, Kind::RIGHT_BUTTON, Kind::PAUSED}) {
    enter_main_world(false);
    if (kind == Kind::PAUSED) world_->stop();
    click_map({2700, 2100}, kind == Kind::RIGHT_BUTTON ? engine::MouseButton::RIGHT : engine::MouseButton::LEFT,
              kind != Kind::RELEASE);
    EXPECT_TRUE(markers().empty()) << static_cast<int>(kind);
    // An accepted click would have set world time running, so time that still stands shows that
    // the input was ignored, not merely that no marker was drawn.
    EXPECT_TRUE(world_->get_world_time_stopped()) << static_cast<int>(kind);
  }
}

TEST_F(WorldInputTest, EscapeTogglesTheMenuAndThePause) {
  enter_main_world(false);
  press_escape();
  EXPECT_TRUE(world_->esc_menu_is_show);
  EXPECT_TRUE(world_->get_esc_menu()->is_visible());
  EXPECT_TRUE(tree_->is_paused());
  EXPECT_TRUE(world_->get_world_time_stopped()) << "the tree's pause leaves world time alone";
  // This press arrives while the tree is paused, so Escape has to be handled during the pause as
  // well, or the menu could not be closed by key.
  press_escape();
  EXPECT_FALSE(world_->esc_menu_is_show);
  EXPECT_FALSE(world_->get_esc_menu()->is_visible());
  EXPECT_FALSE(tree_->is_paused());
}

// Whatever screen stood the world still, opening and closing the escape menu over it leaves the
// world standing: a robber walking at the team does not reach it behind the screen.
TEST_F(WorldInputTest, ClosingEscapeOverAnyPausingScreenKeepsTheWorldStill) {
  enum class Open { MEETING, CASTLE, SHOP, TEAM_MENU, MY_GOODS };
  for (const Open open : {Open::MEETING, Open::CASTLE, Open::SHOP, Open::TEAM_MENU, Open::MY_GOODS}) {
    SCOPED_TRACE(static_cast<int>(open));
    enter_main_world(false);
    WSTeamUnitArmy* met = add_army(soldiers(test_support::kInfantry, 3), {3100, 1950});
    WSTeamUnitArmy* walker = add_army(soldiers(test_support::kInfantry, 3), player_team().get_position() + engine::Vector2(60, 0));
    // World time has to run here. If it stood still as at the start of a game, the walker would
    // stay put in any case and the test would prove nothing about the pause.
    world_->button_control_biology_stop(false);
    frames(1);
    walker->set_special_walk_target(&player_team(), WSTeamUnitConstant::MOVE_TARGET_TYPE_ENUM::ARMY);
    switch (open) {
      case Open::MEETING: {
        world_->stop();
        auto& dialog = test_support::screen<TeamMeetDialogMenu>(world_->get_team_meet_dialog_menu());
        // The dialog gets its two teams before it is shown.
        dialog.init_data_by_ws_team_node(&player_team(), met);
        dialog.show_menu();
        break;
      }
      case Open::CASTLE:
        world_->stop();
        test_support::screen<CastleMenu>(world_->get_castle_menu()).show_menu();
        break;
      case Open::SHOP:
        world_->stop();
        test_support::screen<CastleMenu>(world_->get_castle_menu()).show_menu();
        test_support::screen<CastleMenu>(world_->get_castle_menu()).go_to_weapon_shop_sign.emit();
        break;
      case Open::TEAM_MENU:
        // This button and the one for My Goods pause the tree by themselves, so no stop() comes
        // first as it does for the meeting, the castle and the shop.
        world_->_on_MyTeamButton_pressed();
        break;
      case Open::MY_GOODS:
        world_->_on_MyGoodsButton_pressed();
        break;
    }
    int pages = 0;
    player_team().open_team_meet_page.connect([&pages](WSTeamUnitPlayer*, WSTeamUnit*) { ++pages; });
    // The first press opens the escape menu and the second closes it; the pause that the screen
    // beneath had set must outlast both.
    press_escape();
    press_escape();
    EXPECT_TRUE(tree_->is_paused());
    // Four seconds would give the walker time to cover much of its 60 units, so the check of its
    // position would show even a short run of the world.
    frames(60 * 4);
    EXPECT_EQ(pages, 0) << "no meeting behind the open screen";
    EXPECT_LT(walker->get_position().distance_to(player_team().get_position() + engine::Vector2(60, 0)), 0.5);
  }
}

// The team menu and My Goods run the world again when they close, unless another screen
// (here the castle menu of a location) still holds it.
TEST_F(WorldInputTest, TeamMenuAndMyGoodsRunTheWorldOnClosingUnlessALocationHoldsIt) {
  enum class Screen { TEAM_MENU, MY_GOODS };
  for (const Screen screen : {Screen::TEAM_MENU, Screen::MY_GOODS}) {
    for (const bool at_location : {false, true}) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(screen) << " at location " << at_location);
      enter_main_world(false);
      if (at_location) {
        // Stands in for an arrival at a location: the world is paused and the castle menu is open
        // before the other screen is laid over it.
        world_->stop();
        test_support::screen<CastleMenu>(world_->get_castle_menu()).show_menu();
      }
      if (screen == Screen::TEAM_MENU) {
        world_->_on_MyTeamButton_pressed();
        EXPECT_TRUE(world_->get_team_menu()->is_visible());
        EXPECT_TRUE(tree_->is_paused());
        test_support::screen<TeamMenu>(world_->get_team_menu())._on_CloseButton_pressed();
        EXPECT_FALSE(world_->get_team_menu()->is_visible());
      } else {
        auto& goods = test_support::screen<GoodsExchangeInterface>(world_->get_goods_exchange_interface());
        world_->_on_MyGoodsButton_pressed();
        EXPECT_TRUE(goods.is_visible());
        EXPECT_TRUE(tree_->is_paused());
        goods._on_CloseButton_pressed();
        EXPECT_FALSE(goods.is_visible());
      }
      // With a castle menu beneath, the tree must still be paused once the upper screen has
      // closed; without one it must run again.
      EXPECT_EQ(tree_->is_paused(), at_location);
      if (at_location) {
        // A move order is refused while the castle menu stands open.
        const engine::Vector2 before = player_team().get_position();
        click_map(before + engine::Vector2(150, 0));
        // One second of frames, enough for an accepted order to move the team visibly.
        frames(60);
        EXPECT_EQ(player_team().get_position(), before);
        test_support::screen<CastleMenu>(world_->get_castle_menu())._on_Leave_pressed();
        EXPECT_FALSE(tree_->is_paused()) << "leaving the location runs the world";
      }
    }
  }
}

TEST_F(WorldInputTest, CastleEntriesOpenTheirScreensOnceAndShopsShowTheCastlesStock) {
  enter_main_world(false);
  world_->stop();
  CastleMenu& menu = test_support::screen<CastleMenu>(world_->get_castle_menu());
  GoodsExchangeInterface& shop = test_support::screen<GoodsExchangeInterface>(world_->get_goods_exchange_interface());
  menu.show_menu();
  menu.go_to_weapon_shop_sign.emit();
  // An extra entry serves as a mark. If the same shop were set up again, the list would be rebuilt
  // from the player's goods and the mark would vanish; the size of one more than my_goods_list
  // shows that it was left alone.
  shop.save_my_goods_json_list.append(engine::Dictionary{{"count", 1}});
  menu.go_to_weapon_shop_sign.emit();
  EXPECT_EQ(shop.shop_name, "weapon_shop");
  EXPECT_EQ(shop.save_my_goods_json_list.size(), player().my_goods_list.size() + 1) << "the same entry changes nothing";

  // A different entry does set the shop up again, now with the horse shop's name and a list as
  // long as the goods_list kept for castle_0001.
  menu.go_to_horse_shop_sign.emit();
  const engine::Dictionary horse_shop =
      player().castle_data.get("castle_0001").as_dictionary().get("horse_shop").as_dictionary();
  EXPECT_EQ(shop.shop_name, "horse_shop");
  EXPECT_EQ(shop.save_other_goods_json_list.size(), horse_shop.get("goods_list").as_array().size());
  EXPECT_EQ(world_->selected_castle_interface, &shop);
  EXPECT_EQ(world_->selected_menu_type, WSConstant::LOCATION_MENU_TYPE_ENUM::GO_TO_HORSE_SHOP);

  // Going to the town swaps the screens: the shop closes and the location's details open in its
  // place.
  menu.go_to_town_sign.emit();
  EXPECT_FALSE(shop.is_visible());
  EXPECT_TRUE(world_->get_location_detail_interface()->is_visible());

  // Leaving closes the castle menu and also the screen opened from it, clears the selected
  // interface so that it doesn't point at a closed screen, and lets the tree run.
  menu.get_buttons().front()->pressed.emit();  // leave
  EXPECT_FALSE(menu.is_visible());
  EXPECT_FALSE(world_->get_location_detail_interface()->is_visible());
  EXPECT_EQ(world_->selected_castle_interface, nullptr);
  EXPECT_FALSE(tree_->is_paused());
}

TEST_F(WorldInputTest, TheMeetingDialogsChoicesEndAsTheWorldExpects) {
  struct Case {
    bool fight;
    bool battle_shown;
  };
  // Leaving first: the army state lasts across the cases.
  for (const Case c : {Case{false, false}, Case{true, true}}) {
    MainWorld& main = enter_main_world(false);
    WSTeamUnitArmy* met = add_army(soldiers(test_support::kInfantry, 3), {3100, 1950});
    world_->stop();
    TeamMeetDialogMenu& dialog = test_support::screen<TeamMeetDialogMenu>(world_->get_team_meet_dialog_menu());
    dialog.init_data_by_ws_team_node(&player_team(), met);
    dialog.show_menu();
    // The options appear only after the opening lines have been confirmed. The limit of four
    // clicks keeps a dialog that never offers options from looping forever.
    for (int click = 0; click < 4 && test_support::meet_options(dialog).empty(); ++click) {
      test_support::confirm_meeting(dialog);
    }
    for (const TeamMeetOption* row : test_support::meet_options(dialog)) {
      EXPECT_NE(row->option_type, DialogConstants::OPTION_TYPE_ENUM::JOIN_BATTLE) << "nobody to help";
    }
    // The threat is the first option, passing by the last.
    test_support::answer_meeting(dialog, c.fight ? 0 : -1);
    EXPECT_FALSE(dialog.is_visible());
    EXPECT_EQ(main.get_battle_scene_node()->is_visible(), c.battle_shown);
    EXPECT_EQ(tree_->is_paused(), c.battle_shown) << "the dialog unpauses; only a battle pauses again";
    // A fight leaves battle data under the player's team id, while passing by must leave none.
    EXPECT_EQ(GlobalArmyDataUtils::get_battle_army_data_by_team_id(player_team().get_team_id()).is_nil(), !c.fight);
  }
}

TEST_F(WorldInputTest, WalkingIntoATeamOpensTheMeetingDialogOverAPausedWorld) {
  enter_main_world(false);
  WSTeamUnitArmy* other = add_army(soldiers(test_support::kInfantry, 3), {3100, 1950});
  click_map(other->get_position());
  TeamMeetDialogMenu& dialog = test_support::screen<TeamMeetDialogMenu>(world_->get_team_meet_dialog_menu());
  // Runs frame by frame for at most 30 s and stops as soon as the dialog shows. Nothing here calls
  // stop(), so the pause checked below comes from the meeting itself.
  for (int frame = 0; frame < 60 * 30 && !dialog.is_visible(); ++frame) frames(1);
  ASSERT_TRUE(dialog.is_visible());
  EXPECT_TRUE(tree_->is_paused());
  test_support::answer_meeting(dialog, -1);
  EXPECT_FALSE(tree_->is_paused());
  // Passing by also clears the target, so the order to walk to this team doesn't outlive the
  // meeting.
  EXPECT_EQ(player_team().special_walk_target.get(), nullptr);
}

TEST_F(WorldInputTest, BackToTheStartScreenRunsTheTreeAndEmptiesTheState) {
  // The start screen holds the campaign's screens and its backdrop world.
  StartUpPreparation::register_scenes();
  enter_main_world();
  press_escape();
  test_support::screen<EscMenu>(world_->get_esc_menu()).back_main_menu_button_pressed.emit();
  // These checks run before another frame, so the pause, the sandbox flag and the game state have
  // to be cleared by the signal's handlers themselves and not by the later change of scene.
  EXPECT_FALSE(tree_->is_paused());
  EXPECT_FALSE(GlobalCommonData::instance().is_big_world_operation);
  EXPECT_TRUE(player().team_data.is_empty());
  EXPECT_TRUE(army().army_data.is_empty());
  // The next frame replaces the scene and destroys this world, so the pointer is dropped
  // beforehand to keep it from dangling.
  world_ = nullptr;
  frames(1);
  EXPECT_NE(dynamic_cast<FirstMenu02*>(tree_->get_current_scene()), nullptr);
}

}  // namespace
}  // namespace sandtable
