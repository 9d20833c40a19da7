/*
 * Opens battles from small hand-made records and checks the scene that results: where each side
 * stands, which records become units, the control groups, the light, refused records and a side
 * with nobody left. Most tests go through start(); where something must change between building
 * the teams and opening the scene, they parse the record, build into teams_ and call
 * init_date_by_battle_id() themselves. The scene, the teams and the global army data are shared by
 * the cases of one test, so a loop either clears them or uses new team ids. The second group of
 * tests takes an open battle through slow motion, pause and close.
 */
#include <gtest/gtest.h>

#include "game/battle/scene/input/battle_camera.h"
#include "game/battle/scene/interface/organize_item.h"

#include "battle_scene_fixture.h"
#include "engine/physics/physics_space.h"
#include "engine/render/camera2d.h"
#include "engine/render/canvas_modulate.h"
#include "engine/render/y_sort.h"
#include "engine/scene/engine_settings.h"
#include "game/state/common_utils.h"
#include "game/state/global_army_data.h"
#include "game/state/global_army_data_utils.h"
#include "game/state/ws_team_node.h"

namespace sandtable {
namespace {

using engine::Array;
using engine::Vector2;
using test_support::BattleSceneTest;
using test_support::kFoot;
using test_support::kMounted;
namespace Living = UnitConstant::LIVING_STATUS_ENUM;

class BattleSetUpTest : public BattleSceneTest {};

// Gives each team a single foot soldier, so that the position of the one unit can be compared
// directly with the centre expected for its team.
TEST_F(BattleSetUpTest, EachSideStandsAtItsCentre) {
  struct Case {
    const char* name;
    Array teams;
    Array groups;
    // Lists just the teams whose place is checked; the case with two enemy teams leaves out the
    // player's.
    std::vector<std::pair<const char*, Vector2>> centres;
    bool is_player_assert;
  };
  const std::vector<Case> cases = {
      {"an attack without allies",
       {team("me", soldiers(kFoot, 1)), team("them", soldiers(kFoot, 1))},
       {Array{"me"}, Array{"them"}},
       {{"me", {1000, 1200}}, {"them", {3000, 1200}}},
       false},
      {"with an ally the player arrives at the lower left",
       {team("me", soldiers(kFoot, 1)), team("friend", soldiers(kFoot, 1)), team("them", soldiers(kFoot, 1))},
       {Array{"me", "friend"}, Array{"them"}},
       {{"me", {800, 1600}}, {"friend", {4000.0 / 3.0, 1200}}, {"them", {3000, 1200}}},
       true},
      {"two enemy teams stand at and below the centre",
       {team("me", soldiers(kFoot, 1)), team("them", soldiers(kFoot, 1)), team("others", soldiers(kFoot, 1))},
       {Array{"me"}, Array{"them", "others"}},
       {{"them", {3000, 1275}}, {"others", {3000, 1425}}},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(start(battle(c.teams, c.groups)));
    EXPECT_EQ(scene_->is_player_assert, c.is_player_assert);
    for (const auto& [team_id, centre] : c.centres) {
      // Must be an ASSERT, because the next lines read element 0 of the list.
      ASSERT_EQ(units_of(team_id).size(), 1u) << team_id;
      // A tolerance is used because a centre such as 4000 / 3 = 1333.33... has no exact binary
      // value.
      EXPECT_NEAR(units_of(team_id)[0]->get_global_position().x, centre.x, 1e-9) << team_id;
      EXPECT_NEAR(units_of(team_id)[0]->get_global_position().y, centre.y, 1e-9) << team_id;
    }
    // The cases reuse the ids "me" and "them", so the scene, the team nodes and both army tables
    // are emptied before the next start(). The step comes last, after the nodes have been queued
    // for removal.
    scene_->close();
    for (engine::Node* node : teams_->get_children()) node->queue_free();
    army().battle_army_data.clear();
    army().battle_data.clear();
    step();
  }
}

// Of the five records, number 0 is dead and number 4 seriously injured, which leaves 1, 2 and 3. A
// unit's index is its place in the record list, not a running count of the living, so the indices
// start at 1 here. A soldier with 1 hp still counts as living.
TEST_F(BattleSetUpTest, OnlyLivingRecordsBecomeUnitsIndexedByTheirRecord) {
  engine::Dictionary low_hp = soldier(kFoot);
  low_hp["hp"] = 1;
  const Array mine{with_status(soldier(kFoot), Living::DEATH), soldier(kMounted), hero_item(test_support::kCompanionUid),
                   low_hp, with_status(soldier(kFoot), Living::SERIOUS_INJURY)};
  ASSERT_TRUE(start(battle({team("me", mine), team("them", soldiers(kFoot, 2))}, {Array{"me"}, Array{"them"}})));
  std::vector<int64_t> indices;
  for (const auto& unit : units_of("me")) indices.push_back(unit->get_unit_index());
  // Sorted first, since units_of() does not promise the order of the records; the check is about
  // which indices exist.
  std::sort(indices.begin(), indices.end());
  EXPECT_EQ(indices, (std::vector<int64_t>{1, 2, 3}));
  EXPECT_EQ(scene_->player_unit_total, 3);
  EXPECT_EQ(scene_->enemy_unit_count, 2);
  const engine::Dictionary dead = GlobalArmyDataUtils::get_ws_team_node("me")->get_data_json().as_dictionary()
                                      .get("team_data").as_array()[0].as_dictionary();
  // The skipped record must not be given an index, or it would look like the record of a unit on
  // the field.
  EXPECT_FALSE(dead.has("unit_index"));
  // The player's units are selected, in the selection's order; the others charge.
  EXPECT_EQ(scene_->players_control.get(), scene_->team_id_team_node_list_dic["me"].get());
  // The selection's order is newest first, so the unit at the front has the higher instance id.
  EXPECT_GT(units_of("me")[0]->get_instance_id(), units_of("me")[1]->get_instance_id());
  for (const auto& unit : units_of("me")) EXPECT_FALSE(unit->is_charge);
  for (const auto& unit : units_of("them")) EXPECT_TRUE(unit->is_charge);
  EXPECT_TRUE(scene_->is_init_finish);
}

// Group 3 is met first and has two riders, group 1 has one foot soldier, and the kind mapped to 0
// gets no entry. The list therefore reads 3 then 1, which a list sorted by number would not.
TEST_F(BattleSetUpTest, ControlGroupsKeepTheOrderFirstMet) {
  const Array mine{soldier(kMounted), soldier(kFoot), soldier(kMounted), soldier("wild_soldier_0002")};
  engine::Dictionary record = battle({team("me", mine), team("them", soldiers(kFoot, 1))}, {Array{"me"}, Array{"them"}});
  record["control_groups"] = engine::Dictionary{{kMounted, 3}, {kFoot, 1}, {"wild_soldier_0002", 0}};
  ASSERT_TRUE(start(record));
  const Array counts = scene_->_get_shortcut_count_list();
  ASSERT_EQ(counts.size(), 2);
  EXPECT_EQ(counts[0], engine::Variant(engine::Dictionary{{"shortcut", 3}, {"count", 2}}));
  EXPECT_EQ(counts[1], engine::Variant(engine::Dictionary{{"shortcut", 1}, {"count", 1}}));
  // The cards are filled from the same grouping, so their maximum must agree with the counts
  // above.
  EXPECT_EQ(scene_->get_organize_interface()->get_card(3)->count_max, 2);
  EXPECT_EQ(scene_->get_organize_interface()->get_card(1)->count_max, 1);
}

// The day case comes straight after the rainy night on the same scene, so a tint left over from
// the earlier battle would show up as a light other than white.
TEST_F(BattleSetUpTest, TheLightFollowsTheModeAndTheWeather) {
  struct Case {
    const char* name;
    const char* mode;
    bool night;
    bool rain;
    // Used by the sandbox case alone; the campaign cases leave it at its default and never hand it
    // to the player.
    engine::Color world_color;
    engine::Color light;
  };
  const engine::Color dusk{0.8f, 0.6f, 0.5f, 1.0f};
  const std::vector<Case> cases = {
      {"campaign night in rain", "campaign", true, true, {}, {0.52f, 0.55f, 1.0f, 1.0f}},
      {"campaign day after a night", "campaign", false, false, {}, {1.0f, 1.0f, 1.0f, 1.0f}},
      {"sandbox keeps the world's colour", "sandbox", true, false, dusk, dusk},
  };
  int battle_number = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The number goes up once per case, in the second initialiser, so the pairs are me0 and them0,
    // then me1 and them1. Army data is not cleared in this loop, and new ids keep one case's
    // battle apart from the next.
    const std::string me = "me" + std::to_string(battle_number), them = "them" + std::to_string(battle_number++);
    engine::Dictionary record = battle({team(me.c_str(), soldiers(kFoot, 1)), team(them.c_str(), soldiers(kFoot, 1))},
                                       {Array{me}, Array{them}}, c.mode);
    record["weather"] = engine::Dictionary{{"night", c.night}, {"rain", c.rain}};
    std::string error;
    DevBattleRecord parsed = *DevBattleRecord::parse(record, error);
    ASSERT_FALSE(parsed.build(*teams_).empty());
    // Has to be set before the scene opens, because the light is read right after
    // init_date_by_battle_id() with no step between.
    if (std::string(c.mode) == "sandbox") player().day_and_night_color = c.world_color;
    ASSERT_TRUE(scene_->init_date_by_battle_id(me));
    const engine::Color light = scene_->get_day_and_night_controller()->get_color();
    EXPECT_NEAR(light.r, c.light.r, 1e-6);
    EXPECT_NEAR(light.g, c.light.g, 1e-6);
    EXPECT_NEAR(light.b, c.light.b, 1e-6);
    scene_->close();
  }
}

// A refusal must come before anything is put on the field: no units, no map, and neither the open
// nor the finished flag set.
TEST_F(BattleSetUpTest, RefusedRecordsBuildNothingAndLeaveTheSceneClosed) {
  struct Case {
    const char* name;
    // Puts the army data into the state the case needs and returns the battle id to open. It runs
    // after both tables are cleared, so the only battle entries are those it adds itself.
    std::function<engine::String()> prepare;
  };
  const std::vector<Case> cases = {
      {"no battle record", [] { return engine::String("no_such_battle"); }},
      {"an unregistered team",
       [] {
         // No team node was built for "ghost", so the battle entry names a team that cannot be
         // found.
         GlobalArmyDataUtils::add_battle_info("me", "ghost", BattleConstants::JOIN_BATTLE_TYPE_ENUM::ATTACK);
         return engine::String("me");
       }},
      {"a missing hero record",
       [this] {
         // The hero is added to the team data of "me" and nothing takes it out again, so a case
         // placed after this one would meet it too.
         GlobalArmyDataUtils::get_ws_team_node("me")->get_data_json().as_dictionary().get("team_data").as_array().append(
             hero_item("hero_nobody"));
         GlobalArmyDataUtils::add_battle_info("me", "them", BattleConstants::JOIN_BATTLE_TYPE_ENUM::ATTACK);
         return engine::String("me");
       }},
  };
  std::string error;
  DevBattleRecord parsed = *DevBattleRecord::parse(
      battle({team("me", soldiers(kFoot, 1)), team("them", soldiers(kFoot, 1))}, {Array{"me"}}), error);
  parsed.build(*teams_);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    army().battle_army_data.clear();
    army().battle_data.clear();
    EXPECT_FALSE(scene_->init_date_by_battle_id(c.prepare()));
    EXPECT_EQ(scene_->get_unit_y_sort()->get_child_count(), 0);
    EXPECT_FALSE(scene_->real_map_node);
    EXPECT_FALSE(scene_->is_open());
    EXPECT_FALSE(scene_->is_init_finish);
  }
}

// An unknown soldier costs only himself: the battle opens and the total stays at 1. A missing hero
// record, by contrast, refuses the whole battle in the test before.
TEST_F(BattleSetUpTest, AUnitThatCannotBeBuiltIsNeitherCountedNorListed) {
  std::string error;
  DevBattleRecord parsed = *DevBattleRecord::parse(
      battle({team("me", soldiers(kFoot, 2)), team("them", soldiers(kFoot, 1))}, {Array{"me"}, Array{"them"}}), error);
  parsed.build(*teams_);
  engine::Dictionary broken = soldier("wild_soldier_9999");
  // Appended after build() and before the scene opens, so it is the scene's own set-up that meets
  // the record.
  GlobalArmyDataUtils::get_ws_team_node("them")->get_data_json().as_dictionary().get("team_data").as_array().append(broken);
  ASSERT_TRUE(scene_->init_date_by_battle_id("me"));
  EXPECT_EQ(scene_->enemy_unit_total, 1);
  EXPECT_EQ(units_of("them").size(), 1u);
}

// A side whose records are all dead or badly injured is still a valid battle, so start() succeeds.
// The result is decided by the first step, seen from the player's side.
TEST_F(BattleSetUpTest, ASideBuiltEmptyEndsOnTheFirstStep) {
  struct Case {
    const char* name;
    Array mine;
    Array theirs;
    BattleConstants::BATTLE_RESULT_ENUM::Value result;
  };
  const std::vector<Case> cases = {
      {"no enemy wins", soldiers(kFoot, 1), {with_status(soldier(kFoot), Living::DEATH)},
       BattleConstants::BATTLE_RESULT_ENUM::WIN},
      {"no own unit loses", {with_status(soldier(kFoot), Living::SERIOUS_INJURY)}, soldiers(kFoot, 1),
       BattleConstants::BATTLE_RESULT_ENUM::LOSE},
  };
  int battle_number = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string me = "me" + std::to_string(battle_number), them = "them" + std::to_string(battle_number++);
    ASSERT_TRUE(start(battle({team(me.c_str(), c.mine), team(them.c_str(), c.theirs)}, {Array{me}, Array{them}})));
    EXPECT_FALSE(scene_->is_show_end_page) << "the set-up does not end the battle";
    step();
    EXPECT_TRUE(scene_->is_show_end_page);
    EXPECT_EQ(scene_->battle_result, c.result);
    EXPECT_TRUE(scene_->get_battle_end_menu()->is_visible());
    scene_->close();
  }
}

// Shares one plain opening, two foot soldiers against two, among the tests of a running battle.
class BattleLifeCycleTest : public BattleSceneTest {
 protected:
  // Returns void because a GoogleTest ASSERT can be used only in a function that returns nothing.
  void open_battle() {
    ASSERT_TRUE(start(battle({team("me", soldiers(kFoot, 2)), team("them", soldiers(kFoot, 2))},
                             {Array{"me"}, Array{"them"}})));
  }
};

// At a time scale of 0.4 the values are divided by the scale: the camera's 6.0 becomes 6.0 / 0.4 =
// 15.0, and an interval of 30 frames becomes 30 / 0.4 = 75.
TEST_F(BattleLifeCycleTest, SlowMotionStretchesZoomSpeedAndCounters) {
  open_battle();
  std::vector<double> announced;
  // Heard only while the list lives: the fixture's tear-down changes the speed again.
  const engine::Node listener("Listener");
  // The lambda holds a reference to the list. The listener is declared after the list and so is
  // destroyed before it.
  TimeSpeedControl::instance().time_scale_update_sign.connect(listener, [&announced](double s) { announced.push_back(s); });
  scene_->time_normal();
  EXPECT_EQ(announced, std::vector<double>{1.0});
  scene_->time_slow();
  EXPECT_DOUBLE_EQ(scene_->get_battle_camera().camera_zomm_update_speed, 15.0);
  EXPECT_DOUBLE_EQ(engine::Engine::get_time_scale(), 0.4);
  EXPECT_TRUE(scene_->get_time_slow_tag()->is_visible());
  int fired = 0;
  // With a stretched interval of 75, the counter is true at 75 and at 150, which gives 2.
  for (int64_t counter = 1; counter <= 150; ++counter) fired += CommonUtils::counter_is_true(counter, 30) ? 1 : 0;
  EXPECT_EQ(fired, 2) << "every 75 frames";
  scene_->time_normal();
  // Returning to exactly 6.0 shows that the slow value does not build up over repeated switches.
  EXPECT_DOUBLE_EQ(scene_->get_battle_camera().camera_zomm_update_speed, 6.0);
}

TEST_F(BattleLifeCycleTest, PauseNestsOnceAndResumeOnARunningBattleDoesNothing) {
  open_battle();
  // A resume without a pause before it must leave the running state as it is.
  scene_->_battle_pause(false);
  EXPECT_FALSE(scene_->battle_pause);
  EXPECT_EQ(scene_->get_pause_mode(), engine::PauseMode::PROCESS);
  scene_->_battle_pause(true);
  // The second pause is not counted, so the single resume below is enough to set physics and pause
  // mode back.
  scene_->_battle_pause(true);
  EXPECT_TRUE(scene_->battle_pause);
  EXPECT_FALSE(scene_->get_physics_space()->is_active());
  EXPECT_EQ(scene_->get_pause_mode(), engine::PauseMode::INHERIT);
  scene_->_battle_pause(false);
  EXPECT_FALSE(scene_->battle_pause);
  EXPECT_TRUE(scene_->get_physics_space()->is_active());
  EXPECT_EQ(scene_->get_pause_mode(), engine::PauseMode::PROCESS);
}

TEST_F(BattleLifeCycleTest, CloseClearsTheBattleForTheNextOne) {
  open_battle();
  EXPECT_TRUE(scene_->get_camera()->is_current());
  // Speed, zoom and result are moved off their resting values first, so that the checks after the
  // close can tell a reset from a value that was never touched.
  scene_->time_slow();
  scene_->get_camera()->set_zoom({0.8, 0.8});
  scene_->battle_result = BattleConstants::BATTLE_RESULT_ENUM::WIN;
  scene_->close();
  // The state is read one step after the close, so removals that wait for the end of a frame have
  // been carried out.
  step();
  EXPECT_EQ(scene_->get_camera()->get_position(), Vector2(0, 0));
  EXPECT_EQ(scene_->get_camera()->get_zoom(), Vector2(1.3, 1.3));
  EXPECT_FALSE(scene_->get_camera()->is_current());
  EXPECT_DOUBLE_EQ(engine::Engine::get_time_scale(), 1.0);
  EXPECT_FALSE(scene_->is_time_slow);
  EXPECT_FALSE(scene_->get_time_slow_tag()->is_visible());
  EXPECT_EQ(scene_->get_day_and_night_controller()->get_color(), engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
  EXPECT_EQ(scene_->get_unit_y_sort()->get_child_count(), 0);
  EXPECT_TRUE(scene_->team_id_team_node_list_dic.empty());
  EXPECT_TRUE(scene_->is_control_stop);
  EXPECT_FALSE(scene_->is_visible());
  EXPECT_EQ(scene_->battle_result, BattleConstants::BATTLE_RESULT_ENUM::WIN) << "reset keeps the last result";
}

}  // namespace
}  // namespace sandtable
