/*
 * Runs the boat development scene frame by frame and checks sailing, boarding and the way back
 * aboard. A test makes the scene through DevScenes, hands it to the tree's root and takes one step
 * before it reads the boats. Orders then go to the boats or to the scene's SeaBattleBoarding, and
 * the steps after them let the effects show. Boarding tests must first wait until the player's
 * boat reaches PUT_DECK; from there they follow the boarding's record from HOOK to FREEDOM.
 */
#include "battle_object_fixture.h"
#include "engine/render/remote_transform2d.h"
#include "engine/render/sprite.h"
#include "engine/ui/label.h"
#include "game/battle/object/boat_count_icon.h"
#include "game/battle/object/boat_deck.h"
#include "game/battle/object/bs_boat0001.h"
#include "game/battle/object/line_to_static.h"
#include "game/battle/scene/sea_battle_boarding.h"
#include "game/dev/boat_dev_scene.h"
#include "game/dev/dev_scenes.h"

namespace sandtable {
namespace {

using test_support::BattleObjectTest;

TEST_F(BattleObjectTest, TheBoatSceneFloatsAPlayersBoatReadyToSailAndAnEnemysFacingIt) {
  auto* scene = dynamic_cast<BoatDevScene*>(tree_->get_root()->add_child(DevScenes::make("boat", {})));
  ASSERT_NE(scene, nullptr);
  step();
  BSBoat0001* player = scene->get_player_boat();
  EXPECT_TRUE(player->is_allow_move);
  EXPECT_TRUE(player->get_selected_effect()->is_visible());
  // Boats holds the riders as well as the hulls, so the cast sorts out the boats before the group
  // is compared.
  std::vector<BSBoat0001*> enemies;
  for (engine::Node* node : scene->get_node("Boats")->get_children()) {
    auto* boat = dynamic_cast<BSBoat0001*>(node);
    if (boat && boat->group_type == UnitConstant::GROUP_TYPE_ENUM::ENEMY) enemies.push_back(boat);
  }
  ASSERT_EQ(enemies.size(), 1u);
  // Of the 32 heading frames, 16 is half a turn from east, so the enemy looks west towards the
  // player.
  EXPECT_EQ(enemies.front()->part_frame, 16);
  // Four soldiers aboard each, counted on the icons and carried by the boat.
  for (BSBoat0001* boat : {player, enemies.front()}) {
    // The icons keep their numbers as text, and stoll throws on text that has no number. The split
    // between melee and remote is left open; the sum must be 4.
    const int64_t aboard = std::stoll(boat->get_melee_count_icon()->get_count()->get_text()) +
                           std::stoll(boat->get_remote_count_icon()->get_count()->get_text());
    EXPECT_EQ(aboard, 4);
  }
  // The boat has to be under way for the seat check to mean much: each seat is a RemoteTransform2D
  // that pushes its own transform onto the rider named by its path, so rider and seat must still
  // coincide after 60 ticks of sailing.
  player->set_walk_target({900, 300});
  step(60);
  for (engine::Node* child : player->get_children()) {
    auto* seat = dynamic_cast<engine::RemoteTransform2D*>(child);
    if (!seat) continue;
    auto* rider = seat->get_node_as<BSTeamUnit>(seat->get_remote_path());
    // Stops the test before a null rider is dereferenced.
    ASSERT_NE(rider, nullptr);
    EXPECT_EQ(rider->get_global_position(), seat->get_global_position());
  }
  EXPECT_LT(player->get_global_position().x, enemies.front()->get_global_position().x);
}

TEST_F(BattleObjectTest, BoardingInTheBoatSceneFencesTheJoinedHullsUntilItEnds) {
  auto* scene = dynamic_cast<BoatDevScene*>(tree_->get_root()->add_child(DevScenes::make("boat", {})));
  ASSERT_NE(scene, nullptr);
  step();
  SeaBattleBoarding& boarding = scene->get_boarding();
  // This starts an approach that takes an unknown number of ticks. The loop below ends early at
  // PUT_DECK or gives up after 3000, and the assertion behind it tells the two apart.
  boarding.choose_enemy_boarding(scene->get_enemy_boat());
  BSBoat0001* player = scene->get_player_boat();
  for (int i = 0; i < 3000 && player->action_status != BoatConstants::ACTION_STATUS_ENUM::PUT_DECK; ++i) step();
  ASSERT_EQ(player->action_status, BoatConstants::ACTION_STATUS_ENUM::PUT_DECK);
  ASSERT_EQ(boarding.records().size(), 1u);
  const SeaBattleBoarding::Record& record = boarding.records().front();
  // Each entry joins the group's value and a second number with an underscore; the player's boat
  // comes first.
  EXPECT_EQ(record.boat_list, (std::vector<std::string>{"0_0", "3_0"}));  // PLAYER 0, ENEMY 3
  EXPECT_EQ(record.status, BoatConstants::BOAT_STATUS_ENUM::HOOK);
  ASSERT_TRUE(engine::is_alive(record.static_body2d_node));
  EXPECT_GT(record.static_body2d_node->get_static_body()->get_child_count(), 0);
  // The riders are off their seats and on their way over.
  int seats = 0;
  for (engine::Node* child : player->get_children()) {
    if (auto* seat = dynamic_cast<engine::RemoteTransform2D*>(child)) {
      ++seats;
      // An empty path means that the seat drives no node, which leaves the rider free to walk; a
      // seat still bound would pull him back to its own place.
      EXPECT_TRUE(seat->get_remote_path().empty());
    }
  }
  // The seats stay on the boat while they are empty. Counting them also keeps the loop above from
  // passing because it met no seat at all.
  EXPECT_EQ(seats, 4);

  boarding.end_boarding(0);
  // The status changes within the call, while the fence is given 60 ticks to disappear. The ended
  // record stays in the list, so front() can still be read.
  EXPECT_EQ(boarding.records().front().status, BoatConstants::BOAT_STATUS_ENUM::FREEDOM);
  step(60);
  EXPECT_FALSE(engine::is_alive(boarding.records().front().static_body2d_node));
  for (BSBoat0001* boat : {player, scene->get_enemy_boat()}) {
    EXPECT_TRUE(boat->is_allow_move);
    EXPECT_FALSE(boat->is_allow_boarding);
    EXPECT_FALSE(engine::is_alive(boat->boat_deck_instance));
  }
}

// The riders of one side of the scene, by their team.
std::vector<BSTeamUnit*> riders_of(BoatDevScene& scene, const char* team_id) {
  // Filled in the child order of Boats. The action status is not looked at, so a fallen unit is
  // listed for as long as it remains a child. The pointers are borrowed from the tree.
  std::vector<BSTeamUnit*> riders;
  for (engine::Node* node : scene.get_node("Boats")->get_children()) {
    auto* unit = dynamic_cast<BSTeamUnit*>(node);
    if (unit && unit->get_team_id() == team_id) riders.push_back(unit);
  }
  return riders;
}

TEST_F(BattleObjectTest, WhenOneSideHasFallenTheSurvivorsReturnAboardAndTheBoardingEnds) {
  auto* scene = dynamic_cast<BoatDevScene*>(tree_->get_root()->add_child(DevScenes::make("boat", {})));
  ASSERT_NE(scene, nullptr);
  step();
  SeaBattleBoarding& boarding = scene->get_boarding();
  boarding.choose_enemy_boarding(scene->get_enemy_boat());
  BSBoat0001* player = scene->get_player_boat();
  for (int i = 0; i < 3000 && player->action_status != BoatConstants::ACTION_STATUS_ENUM::PUT_DECK; ++i) step();
  ASSERT_EQ(player->action_status, BoatConstants::ACTION_STATUS_ENUM::PUT_DECK);
  step(30);  // the riders leave their seats
  const std::vector<BSTeamUnit*> enemies = riders_of(*scene, "dev_boat_enemy");
  ASSERT_EQ(enemies.size(), 4u);
  // Leaves the last enemy standing: of four, indices 0, 1 and 2 fall. Writing i + 1 < size() also
  // avoids the unsigned wrap that size() - 1 would give on an empty list.
  for (size_t i = 0; i + 1 < enemies.size(); ++i) enemies[i]->_change_action_status(UnitConstant::ACTION_STATUS_ENUM::DIE);
  step();
  EXPECT_FALSE(boarding.records().front().returning);
  enemies.back()->_change_action_status(UnitConstant::ACTION_STATUS_ENUM::DIE);
  step();
  // Returning is a phase within the boarding: the flag is set one tick after the last enemy falls,
  // yet the record stays at HOOK and the player's boat may not move until the survivors are back.
  EXPECT_TRUE(boarding.records().front().returning);
  EXPECT_EQ(boarding.records().front().status, BoatConstants::BOAT_STATUS_ENUM::HOOK);
  EXPECT_FALSE(player->is_allow_move);
  // One falls on his way back; the boat waits for him no longer.
  riders_of(*scene, "dev_boat_player").front()->_change_action_status(UnitConstant::ACTION_STATUS_ENUM::DIE);

  int ticks = 0;
  // Counts the ticks of the walk back, so that an ending without any walk shows up as a count of 0
  // or 1.
  for (; ticks < 2000 && boarding.records().front().status != BoatConstants::BOAT_STATUS_ENUM::FREEDOM; ++ticks) step();
  ASSERT_EQ(boarding.records().front().status, BoatConstants::BOAT_STATUS_ENUM::FREEDOM);
  EXPECT_GT(ticks, 1);  // they walked back
  EXPECT_TRUE(player->is_allow_move);
  EXPECT_FALSE(player->is_allow_boarding);
  // Every survivor sits on his seat again and the icons count the living only.
  int seated = 0;
  for (engine::Node* child : player->get_children()) {
    auto* seat = dynamic_cast<engine::RemoteTransform2D*>(child);
    // The fallen rider's seat has an empty path and is skipped, so 4 seats less 1 give the 3
    // expected below.
    if (!seat || seat->get_remote_path().empty()) continue;
    auto* rider = seat->get_node_as<BSTeamUnit>(seat->get_remote_path());
    ASSERT_NE(rider, nullptr);
    EXPECT_EQ(rider->get_global_position(), seat->get_global_position());
    ++seated;
  }
  EXPECT_EQ(seated, 3);
  EXPECT_EQ(std::stoll(player->get_melee_count_icon()->get_count()->get_text()) +
                std::stoll(player->get_remote_count_icon()->get_count()->get_text()),
            3);
  BSBoat0001* enemy = scene->get_enemy_boat();
  EXPECT_EQ(enemy->get_melee_count_icon()->get_count()->get_text(), "0");
  EXPECT_EQ(enemy->get_remote_count_icon()->get_count()->get_text(), "0");
  // Free again, the player's boat sails off.
  player->set_walk_target(player->get_global_position() + engine::Vector2(-300, 0));
  // The order is taken within the call, so no step is needed before the status is read.
  EXPECT_EQ(player->action_status, BoatConstants::ACTION_STATUS_ENUM::MOVE);
}

}  // namespace
}  // namespace sandtable
