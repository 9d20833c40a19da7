/*
 * Steps a world's day-and-night cycle through its phases and checks what it does to the view, the
 * shared state, the saved data and the lights. The cycle runs at twice real time, so a distance in
 * cycle seconds is halved before it goes to step(). After game_start it still stands until
 * button_control_biology_stop(false) sets world time running.
 */
#include <gtest/gtest.h>

#include "game/world/day_and_night.h"
#include "game/world/location.h"
#include "world_fixture.h"

namespace sandtable {
namespace {

using Phase = WSConstant::DAY_AND_NIGHT_TYPE_ENUM::Value;

class DayAndNightTest : public test_support::WorldTest {};

TEST_F(DayAndNightTest, OneCycleIsOneGameDayAndNightShrinksTheView) {
  start_world();
  DayAndNight& cycle = *world_->get_day_and_night_node();
  EXPECT_EQ(cycle.get_speed_scale(), 2.0);
  EXPECT_FALSE(cycle.is_playing()) << "world time starts paused";
  world_->button_control_biology_stop(false);
  // The extra 0.05 s is three frames, or 0.1 on the cycle, and puts the position just past
  // nightfall. The next step covers the exact distance to daybreak and so keeps that margin.
  step(DayAndNight::NIGHTFALL_SECONDS / 2.0 + 0.05);
  EXPECT_EQ(common().day_and_night_type, Phase::NIGHT);
  EXPECT_DOUBLE_EQ(player_team().view_distance, player_team().group_skill_bean.view_distance_night);
  step((DayAndNight::DAYBREAK_SECONDS - DayAndNight::NIGHTFALL_SECONDS) / 2.0);
  EXPECT_EQ(common().day_and_night_type, Phase::DAY);
  EXPECT_DOUBLE_EQ(player_team().view_distance, player_team().group_skill_bean.view_distance);
}

TEST_F(DayAndNightTest, FrozenWhileEitherPauseHolds) {
  start_world();
  DayAndNight& cycle = *world_->get_day_and_night_node();
  world_->button_control_biology_stop(false);
  step(1.0);
  const double position = cycle.get_position();
  world_->button_control_biology_stop(true);
  step(1.0);
  EXPECT_EQ(cycle.get_position(), position);
  world_->button_control_biology_stop(false);
  world_->stop();
  step(1.0);
  EXPECT_EQ(cycle.get_position(), position);
  world_->run();
  // Half a second at speed scale 2.0 moves the position by 1.0; the time spent paused is not made
  // up.
  step(0.5);
  EXPECT_NEAR(cycle.get_position(), position + 1.0, 1e-9) << "resumes where it stood";
}

TEST_F(DayAndNightTest, ABackdropNeverPublishesItsPhase) {
  start_world(false, false);
  // The world was started without game_start, so the cycle is set going by hand. The world's own
  // phase changes while the shared one stays at DAY.
  world_->get_day_and_night_node()->play();
  step(DayAndNight::NIGHTFALL_SECONDS / 2.0 + 0.05);
  EXPECT_EQ(world_->day_and_night_type, Phase::NIGHT);
  EXPECT_EQ(common().day_and_night_type, Phase::DAY);
}

TEST_F(DayAndNightTest, SavesTheTintAndPhaseAndLightsTheBuildings) {
  start_world();
  world_->button_control_biology_stop(false);
  step(7.0);
  world_->save_day_and_night_data();
  EXPECT_EQ(player().day_and_night_type, Phase::NIGHT);
  EXPECT_EQ(player().day_and_night_color, world_->get_day_and_night_node()->get_color());
  EXPECT_NE(player().day_and_night_color, (engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
  world_->update_build_light(0.5);
  for (const char* name : {"Castle0001", "City0001", "Village0003", "Wharf0001"}) {
    const Location* location = world_->get_location_node(name);
    ASSERT_NE(location, nullptr) << name;
    EXPECT_DOUBLE_EQ(location->get_light_energy(), location->light_engry_max * 0.5) << name;
  }
  // A fixed number: it implies a maximum of 0.5 for City0001, whereas the products in the loop
  // would also match if a maximum were 0.
  EXPECT_DOUBLE_EQ(world_->get_location_node("City0001")->get_light_energy(), 0.25);
  EXPECT_EQ(world_->get_location_node("Nowhere0001"), nullptr);
}

}  // namespace
}  // namespace sandtable
