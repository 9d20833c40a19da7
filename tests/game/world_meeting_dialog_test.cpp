// A meeting on the world map, played by mouse in the window tree.
#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "game/battle/scene/battle_scene.h"
#include "game/state/global_army_data_utils.h"
#include "main_world_fixture.h"
#include "meet_dialog_driver.h"
#include "screen_cast.h"

namespace sandtable {
namespace {

// Works with real mouse events instead of calling the dialog or setting walk targets, so hit
// areas, input order and the pause are tested together.
class WorldMeetingDialogTest : public test_support::MainWorldTest {
 protected:
  // A click is a press followed by a release at the same spot; the frame afterwards lets the tree
  // handle both.
  void click_screen(engine::Vector2 at) {
    for (const bool down : {true, false}) push(std::make_unique<engine::InputEventMouseButton>(engine::MouseButton::LEFT, down, at));
    frames(1);
  }
  // For a control at (100, 40) of size (60, 20) this gives (130, 50).
  static engine::Vector2 centre_of(const engine::Control& control) {
    const engine::Rect2 rect = control.get_global_rect();
    return rect.position + rect.size / 2.0;
  }
};

TEST_F(WorldMeetingDialogTest, ARobberOnThePlayersPathIsMetOverThePausedWorldAndThreatenedIntoBattle) {
  MainWorld& main = enter_main_world(false);
  const engine::Vector2 start = player_team().get_position();
  WSTeamUnitArmy* robbers = add_army(soldiers(test_support::kInfantry, 4), start + engine::Vector2(120, 0));
  // The goal lies 260 px east and the robbers stand at 120 px, so the way there runs into them.
  click_map(start + engine::Vector2(260, 0));
  TeamMeetDialogMenu& dialog = test_support::screen<TeamMeetDialogMenu>(world_->get_team_meet_dialog_menu());
  for (int frame = 0; frame < 60 * 30 && !dialog.is_visible(); ++frame) frames(1);
  ASSERT_TRUE(dialog.is_visible());
  EXPECT_TRUE(tree_->is_paused());
  const engine::Vector2 met_at = player_team().get_position();
  EXPECT_EQ(dialog.get_node_as<engine::Label>("LeftCharacterBox/Name")->get_text(), robbers->get_team_name());

  const engine::Vector2 screen_centre = engine::Display::get_design_size() / 2.0;
  // The talk has to be clicked through before its options appear. The limit of four clicks keeps a
  // stuck dialog from looping forever.
  for (int click = 0; click < 4 && test_support::meet_options(dialog).empty(); ++click) click_screen(screen_centre);
  ASSERT_EQ(test_support::meet_options(dialog).size(), 3u);
  frames(30);
  EXPECT_EQ(player_team().get_position(), met_at) << "the world stands still under the dialog";
  // The first option is the threat. Choosing it clears the options, and further clicks end the
  // talk, after which the battle must be open and registered.
  click_screen(centre_of(*test_support::meet_options(dialog).front()->get_node_as<engine::Control>("Button")));
  EXPECT_TRUE(test_support::meet_options(dialog).empty());
  for (int click = 0; click < 4 && dialog.is_visible(); ++click) click_screen(screen_centre);
  EXPECT_FALSE(dialog.is_visible());
  EXPECT_TRUE(main.get_battle_scene_node()->is_visible());
  EXPECT_FALSE(GlobalArmyDataUtils::get_battle_army_data_by_team_id(player_team().get_team_id()).is_nil());
}

}  // namespace
}  // namespace sandtable
