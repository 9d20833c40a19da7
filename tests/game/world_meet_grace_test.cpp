#include <gtest/gtest.h>

#include "game/battle/scene/battle_scene.h"
#include "game/menu/team_meet_dialog_menu.h"
#include "main_world_fixture.h"
#include "meet_dialog_driver.h"
#include "screen_cast.h"

namespace sandtable {
namespace {

constexpr auto kArmyTarget = WSTeamUnitConstant::MOVE_TARGET_TYPE_ENUM::ARMY;
namespace Identity = WSTeamUnitConstant::ARMY_IDENTITY_ENUM;

// A sandbox world, with the new game's robber bands round the player's team or without them,
// world time running as after a move order.
class WorldMeetGraceTest : public test_support::MainWorldTest {
 protected:
  void start(bool with_seeded_bands) {
    enter_main_world(with_seeded_bands);
    world_->button_control_biology_stop(false);
    player_team().open_team_meet_page.connect([this](WSTeamUnitPlayer*, WSTeamUnit* met) { met_teams_.push_back(met); });
  }

  TeamMeetDialogMenu& dialog() const {
    return test_support::screen<TeamMeetDialogMenu>(world_->get_team_meet_dialog_menu());
  }

  // Steps until the meeting dialog shows; whether it did within `seconds`.
  bool wait_meeting(double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60) && !dialog().is_visible(); ++frame) frames(1);
    return dialog().is_visible();
  }

  // A band of 16 on foot and 8 on horseback at `offset` from the player's team: robbers, or
  // vagrants that have no AI and walk only when the test sends them.
  WSTeamUnitArmy& band_beside(engine::Vector2 offset, int64_t identity = Identity::ROBBER) {
    engine::Array units = soldiers(test_support::kInfantry, 16);
    for (const engine::Variant& rider : soldiers(test_support::kCavalry, 8)) units.append(rider);
    return *add_army(units, player_team().get_position() + offset, identity);
  }

  // A band 110 px off walks at the player's team until the meeting dialog opens.
  void band_meets_the_team() {
    WSTeamUnitArmy& band = band_beside({110, 0});
    frames(1);
    band.set_special_walk_target(&player_team(), kArmyTarget);
    ASSERT_TRUE(wait_meeting(10));
  }

  // The player walks west (open ground) after the meeting; the meetings counted until it has
  // gone `distance` from where it stood, or the time is out.
  size_t meetings_while_walking(double distance) {
    const engine::Vector2 from = player_team().get_position();
    const size_t before = met_teams_.size();
    player_team().set_walk_target(from + engine::Vector2(-distance - 60, 0));
    world_->button_control_biology_stop(false);
    for (int frame = 0; frame < 60 * 30 && player_team().get_position().distance_to(from) < distance; ++frame) {
      frames(1);
      if (met_teams_.size() > before) break;
    }
    EXPECT_GE(player_team().get_position().distance_to(from), distance - 1) << "the team never got that far";
    return met_teams_.size() - before;
  }

  std::vector<WSTeamUnit*> met_teams_;
};

// The band that walks at the team is left with 离开: the team walks 200 px before any band
// meets it, though bands stand all round.
TEST_F(WorldMeetGraceTest, AfterLeavingAMeetingTheTeamWalksClearBeforeTheNextOne) {
  start(true);
  ASSERT_NO_FATAL_FAILURE(band_meets_the_team());
  test_support::answer_meeting(dialog(), -1);
  ASSERT_FALSE(dialog().is_visible());
  EXPECT_EQ(meetings_while_walking(200), 0u);
}

// Lost or left, the battle hands the world back; the bands round it let the team walk 200 px.
TEST_F(WorldMeetGraceTest, AfterABattleTheTeamWalksClearBeforeTheNextMeeting) {
  start(true);
  ASSERT_NO_FATAL_FAILURE(band_meets_the_team());
  test_support::answer_meeting(dialog(), 0);
  BattleScene& battle = test_support::screen<BattleScene>(main_->get_battle_scene_node());
  ASSERT_TRUE(battle.is_visible());
  frames(30);
  battle._on_BattleEndMenu_campaign_mode_battle_end_sign();
  ASSERT_TRUE(world_->is_visible());
  ASSERT_FALSE(tree_->is_paused());
  EXPECT_EQ(meetings_while_walking(200), 0u);
}

// The grace holds off the walks of others only: a robber that goes on chasing meets the team
// once it is over, and the player's own choice of a band it touches meets it at once.
TEST_F(WorldMeetGraceTest, AChaseMeetsOnceTheGraceIsOverAndTheOwnChoiceAtOnce) {
  start(false);
  WSTeamUnitArmy& first = band_beside({6, 0}, Identity::VAGRANT);
  WSTeamUnitArmy& second = band_beside({0, 6}, Identity::VAGRANT);
  frames(1);
  first.set_special_walk_target(&player_team(), kArmyTarget);
  ASSERT_EQ(met_teams_.size(), 1u);
  test_support::answer_meeting(dialog(), -1);
  ASSERT_FALSE(tree_->is_paused());

  // A second of world time on, the other band's chase is still held off.
  world_->button_control_biology_stop(false);
  frames(60);
  second.set_special_walk_target(&player_team(), kArmyTarget);
  EXPECT_EQ(met_teams_.size(), 1u);
  // World time stopped does not wear the grace down.
  world_->button_control_biology_stop(true);
  frames(60 * 20);
  world_->button_control_biology_stop(false);
  frames(60);
  second.set_special_walk_target(&player_team(), kArmyTarget);
  EXPECT_EQ(met_teams_.size(), 1u);

  // Ten seconds of world time on, the chase meets.
  frames(60 * 8);
  second.set_special_walk_target(&player_team(), kArmyTarget);
  ASSERT_EQ(met_teams_.size(), 2u);
  EXPECT_EQ(met_teams_.back(), &second);
  test_support::answer_meeting(dialog(), -1);

  // The player chooses the band left first, still touching: the meeting opens at once, in the
  // grace and before the two have separated.
  player_team().set_special_walk_target_player(&first, kArmyTarget);
  ASSERT_EQ(met_teams_.size(), 3u);
  EXPECT_EQ(met_teams_.back(), &first);
  EXPECT_TRUE(dialog().is_visible());
  EXPECT_TRUE(tree_->is_paused());
}

}  // namespace
}  // namespace sandtable
