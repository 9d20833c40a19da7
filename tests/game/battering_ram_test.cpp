/*
 * Runs a battering ram through crewing, rolling, turning and striking a gate, one physics tick at
 * a time. Orders are given by method calls, and the tests then step until the action status
 * changes, comparing positions, speeds and tick counts. The ram and the gate meet through the
 * gate's attack point and hit points, and the crew decides whether the ram may act at all. A zero
 * move_target or move_vector stands for no destination and no motion.
 */
#include "engine/animation/animation_player.h"
#include "engine/render/sprite.h"
#include "game/battle/object/battering_ram.h"
#include "game/battle/object/bs_city_wall_door.h"
#include "game/world/navigation_agent_custom.h"
#include "siege_machine_fixture.h"

namespace sandtable::test_support {
namespace {

using engine::Vector2;
namespace State = BatteringRamConstants::ACTION_STATUS_ENUM;

class BatteringRamTest : public SiegeMachineTest {
 protected:
  void SetUp() override {
    SiegeMachineTest::SetUp();
    ram_ = place_machine<BatteringRam>({100, 500});
  }
  // Ticks until `done`, at most `limit`; the count taken.
  template <typename Done>
  int ticks_until(Done done, int limit) {
    int ticks = 0;
    for (; ticks < limit && !done(); ++ticks) step();
    return ticks;
  }
  BatteringRam* ram_ = nullptr;
};

TEST_F(BatteringRamTest, WithoutACrewNothingMovesAndAGateOrderOnlyRecordsTheGate) {
  BSCityWallDoor* gate = place_machine<BSCityWallDoor>({600, 500});
  // Without a crew the walk order is dropped: move_target stays zero. The gate order below still
  // stores the gate and its attack point, but sends the ram nowhere.
  ram_->set_walk_target({400, 500});
  ram_->attack_door(gate);
  EXPECT_EQ(ram_->attack_door_node.get(), gate);
  EXPECT_EQ(ram_->attack_target, gate->get_attack_point());
  EXPECT_EQ(ram_->move_target, Vector2());
  EXPECT_FALSE(ram_->is_attack_onroad);
  step(120);
  EXPECT_EQ(ram_->get_global_position(), Vector2(100, 500));
  EXPECT_EQ(ram_->action_status, State::NO_WORKER);
}

TEST_F(BatteringRamTest, EachStateShowsItsIconsAndTheRoofClearsWhileIdle) {
  EXPECT_TRUE(ram_->get_no_worker_icon()->is_visible());
  EXPECT_FALSE(ram_->get_arrows_icon()->is_visible());
  EXPECT_FLOAT_EQ(ram_->get_top()->get_modulate().a, 1.0f);
  man(*ram_);
  EXPECT_EQ(ram_->action_status, State::IDLE);
  EXPECT_TRUE(ram_->allow_operation);
  EXPECT_FALSE(ram_->get_no_worker_icon()->is_visible());
  EXPECT_TRUE(ram_->get_arrows_icon()->is_visible());
  // The roof's alpha drops from 1.0 to 0.8 once the ram is manned and idle.
  EXPECT_FLOAT_EQ(ram_->get_top()->get_modulate().a, 0.8f);
  EXPECT_FALSE(ram_->get_crew().is_marker_open());
  BSCityWallDoor* gate = place_machine<BSCityWallDoor>({250, 500});
  ram_->attack_door(gate);
  ticks_until([&] { return ram_->action_status == State::ATTACK; }, 2000);
  ASSERT_EQ(ram_->action_status, State::ATTACK);
  EXPECT_TRUE(ram_->get_attack_status_icon()->is_visible());
  EXPECT_FALSE(ram_->get_arrows_icon()->is_visible());
  EXPECT_EQ(ram_->get_animation_player()->get_current_animation(), "hit");
}

TEST_F(BatteringRamTest, AGateOrderWithoutALiveGateDoesNothing) {
  man(*ram_);
  // A null gate must leave a manned ram as it was, idle and with no destination.
  ram_->attack_door(nullptr);
  EXPECT_EQ(ram_->action_status, State::IDLE);
  EXPECT_FALSE(ram_->is_attack_onroad);
  EXPECT_EQ(ram_->move_target, Vector2());
}

TEST_F(BatteringRamTest, RollsUpToSpeedArrivesWithinTenPixelsAndBrakes) {
  man(*ram_);
  ram_->set_walk_target({400, 500});
  // The first tick takes up the order: the state is already MOVE while the speed is still zero.
  step();
  ASSERT_EQ(ram_->action_status, State::MOVE);
  EXPECT_EQ(ram_->move_vector, Vector2());
  // Reaching 25 in 50 ticks is a gain of about 0.5 a tick.
  EXPECT_EQ(ticks_until([&] { return ram_->move_vector.x >= 25.0; }, 100), 50);
  ticks_until([&] { return ram_->action_status != State::MOVE; }, 2000);
  EXPECT_EQ(ram_->action_status, State::IDLE);
  EXPECT_LE(ram_->get_global_position().distance_to({400, 500}), 10.0);
  // The ram gives up the walk on the first tick within ten pixels, so more than nine are still
  // left at that moment.
  EXPECT_GT(ram_->get_global_position().distance_to({400, 500}), 9.0);
  // IDLE does not mean standing still: the ram needs another 25 ticks to lose its speed.
  EXPECT_EQ(ticks_until([&] { return ram_->move_vector == Vector2(); }, 100), 25);
  EXPECT_EQ(ram_->move_target, Vector2());
}

TEST_F(BatteringRamTest, APointStraightAboveFirstTurnsTheIndicator) {
  man(*ram_);
  ram_->set_walk_target({100, 100});
  step();
  ASSERT_EQ(ram_->action_status, State::SHEER);
  // A quarter turn in some 224 ticks is about 0.4 degrees a tick, which is also the tolerance
  // allowed for the final angle.
  EXPECT_EQ(ticks_until([&] { return ram_->action_status != State::SHEER; }, 400), 224);
  EXPECT_NEAR(ram_->current_angle_degree, -90.0, 0.4);
  // Turning comes before rolling, so the position has not changed yet.
  EXPECT_EQ(ram_->get_global_position(), Vector2(100, 500));
}

TEST_F(BatteringRamTest, StrikesTheGateFromNinetyPixelsLeftUntilTheSixthBlow) {
  BSCityWallDoor* gate = place_machine<BSCityWallDoor>({400, 500});
  man(*ram_);
  ram_->attack_door(gate);
  ticks_until([&] { return ram_->action_status == State::ATTACK; }, 3000);
  ASSERT_EQ(ram_->action_status, State::ATTACK);
  // The ram lines up 90 pixels left of the attack point, not on it, with the usual ten pixels of
  // arrival slack.
  const Vector2 approach = gate->get_attack_point() - Vector2(90, 0);
  EXPECT_LE(ram_->get_global_position().distance_to(approach), 10.0);
  std::vector<int64_t> strength;
  ticks_until(
      [&] {
        // The condition doubles as a sampler, as it runs before each tick. It records the strength
        // when it differs from the last entry, and does so before testing the status, so the final
        // 0 is not lost. Six blows of 500 take 3000 down to 0.
        if (strength.empty() || strength.back() != gate->hp) strength.push_back(gate->hp);
        return ram_->action_status != State::ATTACK;
      },
      3000);
  EXPECT_EQ(strength, (std::vector<int64_t>{3000, 2500, 2000, 1500, 1000, 500, 0}));
  EXPECT_EQ(ram_->action_status, State::IDLE);
  EXPECT_FALSE(ram_->is_attack_onroad);
  EXPECT_EQ(gate->wall_door_status, WallConstants::WALL_DOOR_STATUS_ENUM::DAMAGE);
  // Waits long enough for a leftover swing to show itself: the animation must have stopped and the
  // strength must still be 0.
  step(120);
  EXPECT_FALSE(ram_->get_animation_player()->is_playing());
  EXPECT_EQ(gate->hp, 0);
}

TEST_F(BatteringRamTest, DismissingTheCrewMidAttackCancelsItAndTheCrewStepsOut) {
  BSCityWallDoor* gate = place_machine<BSCityWallDoor>({300, 500});
  man(*ram_);
  ram_->attack_door(gate);
  ticks_until([&] { return ram_->action_status == State::ATTACK; }, 3000);
  ASSERT_EQ(ram_->action_status, State::ATTACK);
  std::vector<BSTeamUnit*> crew;
  // The soldiers are noted before the dismissal, because the slots may no longer hold them
  // afterwards.
  for (const auto& slot : ram_->get_crew().slots()) crew.push_back(slot->soldier_node.get());
  ram_->cancel_need_worker();
  EXPECT_EQ(ram_->action_status, State::NO_WORKER);
  EXPECT_FALSE(ram_->is_attack_onroad);
  for (BSTeamUnit* soldier : crew) {
    const Vector2 offset = soldier->get_global_position() - ram_->get_global_position();
    // Each soldier walks straight outwards from the ram by 1.2 times his distance from it. One
    // standing 50 pixels below its centre goes 60 further and ends 110 away.
    EXPECT_EQ(soldier->get_navigation_agent()->get_nav_path().back(), soldier->get_global_position() + offset * 1.2);
  }
  const int64_t hp = gate->hp;
  step(240);
  // A blow already under way may still land, so up to one blow's damage is accepted, but no more.
  EXPECT_GE(gate->hp, hp - ram_->atk);
  EXPECT_FALSE(ram_->get_animation_player()->is_playing());
}

TEST_F(BatteringRamTest, ALostCrewMemberOnTheWayHaltsTheRamAndANewOneResumesTheWalk) {
  BSCityWallDoor* gate = place_machine<BSCityWallDoor>({500, 500});
  man(*ram_);
  ram_->attack_door(gate);
  // Past x = 200 the ram has rolled 100 pixels and the gate is still far off, so the crew is
  // broken up in mid-walk.
  ticks_until([&] { return ram_->get_global_position().x > 200; }, 2000);
  ASSERT_EQ(ram_->action_status, State::MOVE);
  ram_->get_crew().slots()[2]->soldier_node->set_walk_target({200, 900});
  EXPECT_EQ(ram_->action_status, State::NO_WORKER);
  step(60);
  EXPECT_EQ(ram_->move_vector, Vector2());
  // The first 60 ticks let it brake; the next 60 show that it stays where it stopped.
  const double halted_x = ram_->get_global_position().x;
  step(60);
  EXPECT_EQ(ram_->get_global_position().x, halted_x);

  // A new soldier is put down beside the halted ram and no order is repeated. The ram has to man
  // itself and go on to the gate it remembered.
  foot_soldier(ram_->get_global_position() + Vector2(0, 60));
  ticks_until([&] { return ram_->action_status == State::ATTACK; }, 3000);
  ASSERT_EQ(ram_->action_status, State::ATTACK);
  EXPECT_LE(ram_->get_global_position().distance_to(gate->get_attack_point() - Vector2(90, 0)), 10.0);
}

}  // namespace
}  // namespace sandtable::test_support
