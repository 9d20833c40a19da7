/*
 * Runs robber and trader AIs in a fixture world and checks what they decide. Robber cases place
 * teams of set capacities around a robber and watch the signals for flight, chase and resumed
 * tasks; two cases need no world and check the patrol geometry directly. Trade cases build a team
 * from a record and follow its status from ADVANCE through DELIVERY and BACK to SETTLEMENT. World
 * time is paused after start_world, so a case that needs the AI to act by itself first calls
 * button_control_biology_stop(false).
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/shape_2d.h"
#include "engine/scene/engine_settings.h"
#include "engine/scene/timer.h"
#include "game/world/location.h"
#include "game/world/navigation_agent_custom.h"
#include "game/world/village.h"
#include "game/world/ws_team_ai_base.h"
#include "game/world/ws_team_ai_constants.h"
#include "game/world/ws_team_ai_execute.h"
#include "game/world/ws_team_ai_robber.h"
#include "world_fixture.h"

namespace sandtable {
namespace {

using test_support::kInfantry;
namespace Identity = WSTeamUnitConstant::ARMY_IDENTITY_ENUM;
namespace Trade = WSTeamAIConstants::TRADE_AI_STATUS_ENUM;
using Status = WSTeamUnitConstant::ACTION_STATUS_ENUM::Value;

constexpr engine::Vector2 kHere{3000, 2000};

class WorldAITest : public test_support::WorldTest {
 protected:
  // Meant for teams that have an AI, since the result is dereferenced; a vagrant's instance is
  // null.
  static WSTeamAIBase& ai_of(const WSTeamUnit& team) {
    WSTeamAIBase* ai = team.get_ai_execute()->get_ai_instance();
    EXPECT_NE(ai, nullptr);
    return *ai;
  }

  // A team of the capacity given; robbers get their AI, vagrants none.
  WSTeamUnitArmy& team_at(engine::Vector2 position, int64_t capacity, int64_t identity) {
    WSTeamUnitArmy* team = add_army(soldiers(kInfantry, 2), position, identity);
    EXPECT_NE(team, nullptr);
    // Written over after creation, so the cases compare round numbers rather than whatever two
    // infantry soldiers amount to.
    team->team_info_bean.combat_capability = capacity;
    return *team;
  }

  // What one flight-and-chase check of the robber did: (fled, chased).
  std::pair<bool, bool> check(WSTeamUnit& robber) {
    // This frame runs before the handlers are connected, so signals sent during it do not count;
    // the result comes from adaptable_check alone.
    tree_->advance_frame(1.0 / 60.0);
    bool fled = false, chased = false;
    WSTeamAIBase& ai = ai_of(robber);
    const auto flight = ai.fled_from.connect([&fled](WSTeamUnit*, std::vector<WSTeamUnit*>) { fled = true; });
    const auto chase = ai.chasing.connect([&chased](WSTeamUnit*, WSTeamUnit*) { chased = true; });
    ai.adaptable_check();
    // The handlers hold references to locals of this call, so they have to go before it returns; a
    // later signal would otherwise write through dead references.
    ai.fled_from.disconnect(flight);
    ai.chasing.disconnect(chase);
    return {fled, chased};
  }

  engine::Dictionary trade_record(engine::Vector2 position, const char* origin = "Village0001",
                                  const char* target = "City0001") {
    // Six soldiers, 300 extra and 36 available resources are the figures TradeTrip calculates
    // with, so a change here changes its expected sums.
    engine::Dictionary record = army_json("team_trader", soldiers("regular_soldier_0004", 6), position, Identity::VILLAGER);
    record["origin_place"] = origin;
    record["target_place"] = target;
    record["extra_resources"] = 300;
    record["available_resources"] = 36;
    return record;
  }
};

// World time stays paused: the AIs only run when a test checks by hand.
TEST_F(WorldAITest, FleeAndChaseByCapacity) {
  start_world();
  struct Case {
    const char* what;
    std::vector<std::pair<engine::Vector2, int64_t>> others;  // offset, capacity
    bool fled, chased;
  };
  // Equal threats at +60 and -60 push in opposite directions, so no flight follows. In the fourth
  // case the weaker team is nearer, 30 against 60, yet the threat decides.
  const Case cases[] = {
      {"equal capacity: neither", {{{50, 0}, 100}}, false, false},
      {"stronger on both sides cancel", {{{60, 0}, 200}, {{-60, 0}, 200}}, false, false},
      {"a weaker one is chased", {{{40, 30}, 50}}, false, true},
      {"flight comes first", {{{60, 0}, 200}, {{-30, 0}, 50}}, true, false},
      {"out of sight: nothing", {{{400, 0}, 50}}, false, false},
  };
  for (const Case& c : cases) {
    // Both the records and the nodes of the previous case go. queue_free removes a node only when
    // a frame ends, hence the frame below; without it the old teams would still surround the new
    // robber.
    army().army_data.clear();
    for (engine::Node* node : world_->get_team_list_node()->get_children()) {
      if (auto* army = dynamic_cast<WSTeamUnitArmy*>(node)) army->queue_free();
    }
    tree_->advance_frame(1.0 / 60.0);
    WSTeamUnitArmy& robber = team_at(kHere, 100, Identity::ROBBER);
    for (const auto& [offset, capacity] : c.others) team_at(kHere + offset, capacity, Identity::VAGRANT);
    EXPECT_EQ(check(robber), std::make_pair(c.fled, c.chased)) << c.what;
  }
}

TEST_F(WorldAITest, NoChaseBeyondTheChaseLimit) {
  start_world();
  struct Case {
    double distance;
    bool chased;
  };
  for (const Case& c : {Case{600.0, true}, Case{600.5, false}}) {
    WSTeamUnitArmy& robber = team_at(kHere, 100, Identity::ROBBER);
    // Created at kHere and then moved, so the distance is counted from the place of creation. The
    // first pass leaves its teams standing: the second robber has two weaker teams close by and
    // still may not chase.
    robber.set_global_position(kHere + engine::Vector2(0, c.distance));
    team_at(robber.get_global_position() + engine::Vector2(30, 0), 10, Identity::VAGRANT);
    EXPECT_EQ(check(robber).second, c.chased) << c.distance;
  }
  // Beyond the limit a robber still flees.
  WSTeamUnitArmy& far = team_at({5000, 3000}, 100, Identity::ROBBER);
  far.set_global_position({5000, 3700});
  team_at({5030, 3700}, 500, Identity::VAGRANT);
  EXPECT_TRUE(check(far).first);
}

TEST_F(WorldAITest, TaskResumesOnTheCheckAfterTheThreatLeaves) {
  start_world();
  world_->button_control_biology_stop(false);
  WSTeamUnitArmy& robber = team_at(kHere, 100, Identity::ROBBER);
  WSTeamUnitArmy& strong = team_at(kHere + engine::Vector2(40, 0), 500, Identity::VAGRANT);
  int flights = 0, resumptions = 0;
  // Connected after the team exists, so the status it entered on creation is not counted as a
  // resumption.
  ai_of(robber).fled_from.connect([&flights](WSTeamUnit*, std::vector<WSTeamUnit*>) { ++flights; });
  ai_of(robber).ai_status_entered.connect([&resumptions](WSTeamUnit*, int64_t) { ++resumptions; });
  for (int frame = 0; frame < 30 && flights == 0; ++frame) tree_->advance_frame(1.0 / 60.0);
  ASSERT_EQ(flights, 1);
  EXPECT_TRUE(ai_of(robber).get_is_execute_adaptable_task());
  strong.set_global_position({8000, 6000});
  int frames = 0;
  while (resumptions == 0 && frames < 40) {
    tree_->advance_frame(1.0 / 60.0);
    ++frames;
  }
  EXPECT_EQ(resumptions, 1);
  EXPECT_LE(frames, 15);
  EXPECT_FALSE(ai_of(robber).get_is_execute_adaptable_task());
}

TEST_F(WorldAITest, ChecksPaceWithTheTimeScale) {
  start_world();
  world_->button_control_biology_stop(false);
  WSTeamUnitArmy& robber = team_at(kHere, 100, Identity::ROBBER);
  team_at(kHere + engine::Vector2(40, 0), 500, Identity::VAGRANT);
  std::vector<int> flight_frames;
  int frame = 0;
  ai_of(robber).fled_from.connect([&](WSTeamUnit*, std::vector<WSTeamUnit*>) { flight_frames.push_back(frame); });
  engine::Engine::set_time_scale(0.4);
  for (frame = 1; frame <= 80; ++frame) tree_->advance_frame(1.0 / 60.0);
  // Reset before the assertion, which leaves the function when it fails; the scale is static and
  // would slow the tests that follow.
  engine::Engine::set_time_scale(1.0);
  ASSERT_GE(flight_frames.size(), 2u);
  // 37 frames at scale 0.4 are 37 / 60 × 0.4, about 0.247 s of scaled time, or close to 15 frames
  // at full speed, the bound used when a task resumes.
  EXPECT_EQ(flight_frames[1] - flight_frames[0], 37);
}

TEST_F(WorldAITest, SearchRadiusFollowsTheViewDistance) {
  start_world();
  WSTeamUnitArmy& robber = team_at(kHere, 100, Identity::ROBBER);
  ai_of(robber).update_view_distance(300);
  // Three quarters of the view distance: 300 × 0.75 = 225. The collision circle has to carry the
  // same radius, or the number and the area searched would disagree.
  EXPECT_EQ(ai_of(robber).get_check_distance(), 225);
  const auto* owner = robber.get_ai_execute()->get_node_as<engine::CollisionShape2D>("SearchTeamArea2d/CollisionShape2D");
  ASSERT_NE(owner, nullptr);
  const auto* shape = dynamic_cast<const engine::CircleShape2D*>(owner->get_shape().get());
  ASSERT_NE(shape, nullptr);
  EXPECT_DOUBLE_EQ(shape->get_radius(), 225.0);
  const WSTeamUnitArmy& vagrant = team_at(kHere, 100, Identity::VAGRANT);
  EXPECT_EQ(vagrant.get_ai_execute()->get_ai_instance(), nullptr) << "vagrants have no AI";
}

TEST(RobberPatrolTest, ConeOpening) {
  struct Case {
    double distance, degrees;
  };
  // The opening shrinks in a line from 360 degrees at the origin to 0 at 1200, for example 360 ×
  // (1 - 300 / 1200) = 270. Beyond 1200 it stays 0.
  for (const Case& c : {Case{0, 360}, Case{300, 270}, Case{600, 180}, Case{900, 90}, Case{1200, 0}, Case{2000, 0}}) {
    EXPECT_NEAR(WSTeamAIRobber::get_patrol_cone_degrees(c.distance), c.degrees, 1e-9) << c.distance;
  }
}

TEST(RobberPatrolTest, StepsStayInTheCone) {
  struct Case {
    double distance, lowest, highest;
  };
  const engine::Vector2 origin{0, 0};
  // Half the opening lies on each side of the way back. At 101 it is 360 × (1 - 101 / 1200) =
  // 329.7, so the lowest turn is -164.85. The highest is 164.15 because turns are whole degrees
  // counted up from the lowest: -164.85 + 329. At 600 the opening is a whole 180 and both edges
  // are reached.
  for (const Case& c : {Case{101, -164.85, 164.15}, Case{600, -90, 90}, Case{1200, 0, 0}}) {
    engine::Random stream(7);
    const engine::Vector2 position{c.distance, 0};
    const engine::Vector2 back = origin - position;
    double lowest = 1e9, highest = -1e9, shortest = 1e9, longest = 0;
    for (int draw = 0; draw < 4000; ++draw) {
      const engine::Vector2 step = WSTeamAIRobber::get_next_patrol_target(position, origin, stream) - position;
      // Signed angle from the way back to the step taken, so 0 is straight towards the origin.
      const double turn = engine::rad2deg(std::atan2(back.cross(step), back.dot(step)));
      lowest = std::min(lowest, turn);
      highest = std::max(highest, turn);
      shortest = std::min(shortest, step.length());
      longest = std::max(longest, step.length());
    }
    // Both ends have to be drawn, which 4000 draws over some 330 whole degrees make likely; the
    // fixed seed keeps the outcome the same on each run.
    EXPECT_NEAR(lowest, c.lowest, 1e-6) << c.distance;
    EXPECT_NEAR(highest, c.highest, 1e-6) << c.distance;
    EXPECT_NEAR(shortest, 50.0, 1e-6);
    EXPECT_NEAR(longest, 150.0, 1e-6);
  }
  // At the centre the base direction is (1, 0) and every way is open.
  engine::Random stream(3);
  const engine::Vector2 step = WSTeamAIRobber::get_next_patrol_target({5, 5}, {5, 5}, stream) - engine::Vector2(5, 5);
  EXPECT_GE(step.length(), 50.0 - 1e-9);
}

TEST_F(WorldAITest, TradeTrip) {
  common().is_big_world_operation = true;
  start_world();
  world_->button_control_biology_stop(false);
  Location& city = *world_->get_location_node("City0001");
  Location& home = *world_->get_location_node("Village0001");
  // Paused so that the places' own economy cannot add to the resources compared below.
  city.get_economic_system()->get_timer()->set_paused(true);
  home.get_economic_system()->get_timer()->set_paused(true);
  WSTeamUnitArmy* trader = world_->create_army(trade_record(city.get_reached_position() + engine::Vector2(20, 0)));
  ASSERT_NE(trader, nullptr);
  const WSTeamAIBase& ai = ai_of(*trader);
  EXPECT_EQ(ai.get_ai_status(), Trade::ADVANCE);
  for (int frame = 0; frame < 120 && ai.get_ai_status() == Trade::ADVANCE; ++frame) tree_->advance_frame(1.0 / 60.0);
  ASSERT_EQ(ai.get_ai_status(), Trade::DELIVERY);
  EXPECT_EQ(trader->action_status, Status::ENTER_LOCATION);
  EXPECT_EQ(trader->get_extra_resources().as_int(), 0);
  // The trader gives up its 300 extra resources and gains 360 available ones on top of its 36.
  // These 396 are what it later hands over at home.
  EXPECT_EQ(trader->get_available_resources().as_int(), 360 + 36);
  EXPECT_EQ(city.bp_extra_resources, 2000 + 100);

  // The stay ends between 4.9 and 4.9 + 0.2 = 5.1 s of world time. If the 3 s under pause counted,
  // the team would have left before the resume.
  step(4.9);
  EXPECT_EQ(ai.get_ai_status(), Trade::DELIVERY);
  world_->button_control_biology_stop(true);
  step(3.0);
  EXPECT_EQ(ai.get_ai_status(), Trade::DELIVERY) << "the stay counts running world time only";
  world_->button_control_biology_stop(false);
  step(0.2);
  ASSERT_EQ(ai.get_ai_status(), Trade::BACK);

  // Put it near home; resuming sets out anew from where it stands.
  trader->set_global_position(home.get_reached_position() + engine::Vector2(0, 20));
  trader->contince_ai_task();
  // Copied now, because the team and its record are gone by the time the id is used.
  const engine::String id = trader->team_id;
  const int64_t population = home.bp_population;
  for (int frame = 0; frame < 180 && ai.get_ai_status() == Trade::BACK; ++frame) tree_->advance_frame(1.0 / 60.0);
  ASSERT_EQ(ai.get_ai_status(), Trade::SETTLEMENT);
  EXPECT_EQ(home.bp_population, population + 6);
  EXPECT_EQ(home.bp_available_resources, 1000 + 396);
  step(0.5);
  EXPECT_FALSE(army().army_data.has(id)) << "removed with its record after vanishing";
}

TEST_F(WorldAITest, ArrivalCountsWithinTwoPixelsOfTheGate) {
  common().is_big_world_operation = true;
  start_world();
  const engine::Vector2 gate = world_->get_location_node("City0001")->get_reached_position();
  struct Case {
    double offset;
    int64_t status;
  };
  for (const Case& c : {Case{1.9, Trade::DELIVERY}, Case{2.0, Trade::ADVANCE}}) {
    WSTeamUnitArmy* trader = world_->create_army(trade_record(gate + engine::Vector2(300, 0)));
    ASSERT_NE(trader, nullptr);
    // Created 300 pixels away and then moved, so arrival is judged by the direct call below and
    // not at creation. 1.9 counts, exactly 2.0 does not.
    trader->set_global_position(gate + engine::Vector2(c.offset, 0));
    trader->get_ai_execute()->ai_stage_task_finish_check();
    EXPECT_EQ(ai_of(*trader).get_ai_status(), c.status) << c.offset;
  }
}

TEST_F(WorldAITest, TradeTeamsWithUnknownPlacesHaveNoAI) {
  common().is_big_world_operation = true;
  start_world();
  // The names fail in different ways: no number, an unknown kind, a number no village has, and a
  // node path that would climb the tree if it were followed as one.
  for (const char* name : {"abc", "Nowhere0001", "Village0009", "../City0001", ""}) {
    EXPECT_EQ(world_->get_location_node(name), nullptr) << name;
    WSTeamUnitArmy* trader = world_->create_army(trade_record(kHere, name));
    ASSERT_NE(trader, nullptr);
    EXPECT_EQ(trader->get_ai_execute()->get_ai_instance(), nullptr) << name;
    EXPECT_EQ(trader->action_status, Status::REST);
  }
}

}  // namespace
}  // namespace sandtable
