/*
 * Checks the gate and the wall around it: damage stages, opening and closing, the fade over bodies
 * behind the gate, and the lift given to bodies on the wall top. Tests call the gate's methods
 * directly, then step the tree so that animations and body contacts can catch up. The passage
 * block changes at the moment of the order, while the animation follows later, so the two are
 * checked at different times.
 */
#include "engine/animation/animation_player.h"
#include "engine/navigation/navigation_2d.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/render/sprite.h"
#include "game/battle/object/bs_city_wall.h"
#include "game/battle/object/bs_city_wall_door.h"
#include "game/battle/unit/battle_collision_layers.h"
#include "siege_machine_fixture.h"

namespace sandtable::test_support {
namespace {

using engine::Vector2;
namespace DoorStatus = WallConstants::WALL_DOOR_STATUS_ENUM;

class CityWallTest : public SiegeMachineTest {
 protected:
  BSCityWallDoor* place_gate(Vector2 at = {600, 400}) {
    BSCityWallDoor* gate = place_machine<BSCityWallDoor>(at);
    return gate;
  }
  // Gives up after 200 ticks without failing, so the checks that follow have to show whether the
  // animation reached its end.
  void finish_animation(BSCityWallDoor& gate) {
    for (int i = 0; i < 200 && gate.get_animation_player()->is_playing(); ++i) step();
  }
};

// Only the full 3000 counts as undamaged. Each lower bound belongs to the milder stage: 2500 is
// still 1, and 2499 is 2. Everything under 1000 is stage 5, including strength below zero.
TEST(CityWallDoorStageTest, StagesFollowTheStrengthLeft) {
  struct Case {
    int64_t hp, stage;
  };
  const Case cases[] = {{3000, 0}, {2999, 1}, {2500, 1}, {2499, 2}, {2000, 2}, {1999, 3}, {1500, 3},
                        {1499, 4}, {1000, 4}, {999, 5},  {0, 5},    {-1, 5},   {-600, 5}};
  for (const Case& c : cases) EXPECT_EQ(BSCityWallDoor::damage_stage(c.hp), c.stage) << c.hp;
}

// The blows leave 2500, 2000, 1500, 1000, 500 and 0, so the last two share stage 5. The gate
// breaks at 0, not on first reaching the last picture.
TEST_F(CityWallTest, SixBlowsOfFiveHundredBreakTheGateOpen) {
  BSCityWallDoor* gate = place_gate();
  std::vector<int64_t> stages, left;
  for (int blow = 0; blow < 6; ++blow) {
    left.push_back(gate->hurt(500));
    stages.push_back(gate->get_door_down()->get_frame());
  }
  EXPECT_EQ(stages, (std::vector<int64_t>{1, 2, 3, 4, 5, 5}));
  EXPECT_EQ(left.back(), 0);
  EXPECT_EQ(gate->get_door_top()->get_frame(), 5);
  EXPECT_EQ(gate->wall_door_status, DoorStatus::DAMAGE);
  EXPECT_TRUE(gate->is_open);
  EXPECT_EQ(gate->get_animation_player()->get_current_animation(), "door_break");
  gate->select();
  EXPECT_EQ(gate->get_select_player()->get_current_animation(), "select");
}

// The stage comes from the strength left, not from counting blows: 1200 is stage 4 and 700 is
// stage 5.
TEST_F(CityWallTest, OneBlowFromTwelveHundredToSevenHundredShowsTheLastStage) {
  BSCityWallDoor* gate = place_gate();
  gate->hp = 1200;
  EXPECT_EQ(gate->hurt(500), 700);
  EXPECT_EQ(gate->current_door_frame, 5);
  EXPECT_EQ(gate->get_door_down()->get_frame(), 5);
}

// The return value is the state now ordered: true for open, false for closed. The second order
// shuts the block at once, but the running open animation is played to its end before close
// begins.
TEST_F(CityWallTest, TwoQuickOrdersOnAClosedGateEndClosedWithThePassageShut) {
  BSCityWallDoor* gate = place_gate();
  EXPECT_FALSE(gate->get_door_block()->is_disabled());
  EXPECT_TRUE(gate->open_or_close_door());
  EXPECT_TRUE(gate->get_door_block()->is_disabled());
  EXPECT_FALSE(gate->open_or_close_door());
  EXPECT_FALSE(gate->get_door_block()->is_disabled());
  EXPECT_EQ(gate->get_animation_player()->get_current_animation(), "open");
  // Turns seconds into ticks at 60 a second, with 2 spare so that the follow-up animation has
  // begun.
  step(static_cast<int>(BSCityWallDoor::OPEN_SECONDS * 60) + 2);
  EXPECT_EQ(gate->get_animation_player()->get_current_animation(), "close");
  finish_animation(*gate);
  EXPECT_FALSE(gate->is_open);
  EXPECT_FALSE(gate->is_opening_or_closing);
  EXPECT_DOUBLE_EQ(gate->get_door_front()->get_scale().y, 1.0);
}

TEST_F(CityWallTest, ABrokenGateIgnoresOrdersStaysOpenAndOpensItsPassage) {
  auto* passage = tree_->get_root()->create_child<engine::NavigationRegion2D>();
  passage->set_enabled(false);
  common().set_door_navigation_polygon(passage);
  BSCityWallDoor* gate = place_gate();
  gate->open_or_close_door();
  // The blow lands while the gate is still opening, so breaking must also clear
  // is_opening_or_closing. From then on both orders answer true and change nothing.
  gate->hurt(3000);
  EXPECT_TRUE(passage->is_enabled());
  EXPECT_TRUE(gate->get_door_block()->is_disabled());
  EXPECT_FALSE(gate->is_opening_or_closing);
  EXPECT_TRUE(gate->open_or_close_door());
  EXPECT_TRUE(gate->open_or_close_door());
  finish_animation(*gate);
  EXPECT_TRUE(gate->is_open);
  EXPECT_FALSE(gate->is_opening_or_closing);
}

TEST_F(CityWallTest, SeeThroughUntilTheLastBodyLeaves) {
  BSCityWallDoor* gate = place_gate();
  BSTeamUnit* first = foot_soldier({600, 380});
  BSTeamUnit* second = foot_soldier({620, 380});
  step(2);
  EXPECT_EQ(gate->see_through.body_count, 2);
  EXPECT_FLOAT_EQ(gate->get_door_front()->get_modulate().a, 0.5f);
  EXPECT_FLOAT_EQ(gate->get_font_build_top()->get_modulate().a, 0.5f);
  // One body is still behind the gate, so it must stay half transparent; only a body_count of 0
  // restores it.
  first->set_global_position({600, 900});
  step(2);
  EXPECT_FLOAT_EQ(gate->get_door_front()->get_modulate().a, 0.5f);
  second->set_global_position({620, 900});
  step(2);
  EXPECT_EQ(gate->see_through.body_count, 0);
  EXPECT_FLOAT_EQ(gate->get_door_front()->get_modulate().a, 1.0f);
  EXPECT_FLOAT_EQ(gate->get_font_build_top()->get_modulate().a, 1.0f);
}

TEST_F(CityWallTest, ABodyOnTheWallTopIsDrawnHigherOnTheTopFloor) {
  const std::vector<Vector2> top = {{0, 0}, {200, 0}, {200, 40}, {0, 40}};
  for (const bool with_areas : {false, true}) {
    SCOPED_TRACE(with_areas);
    std::unique_ptr<BSCityWall> made = with_areas ? std::make_unique<BSCityWallBase>(top, BattleCollisionLayers::PLAYER_SIDE_HURT)
                                                  : std::make_unique<BSCityWall>(top);
    BSCityWall* wall = tree_->get_root()->add_child(std::move(made));
    wall->set_global_position({1000, 1000});
    BSTeamUnit* unit = foot_soldier({900, 900});
    step();
    const int z = unit->get_z_index();
    unit->set_global_position({1100, 1020});
    // The wall covers x 1000 to 1200 and y 1000 to 1040, so this point is on it and (900, 900) is
    // off it. Stepping off has to undo the whole lift, whether 1 or 2.
    step(2);
    // A wall that also reacts to areas moves the body once more for its hurt box.
    const int raised = with_areas ? 2 : 1;
    EXPECT_EQ(unit->get_z_index(), z + raised);
    EXPECT_FALSE(unit->get_collision_mask_bit(BattleCollisionLayers::GROUND_FLOOR_BIT));
    EXPECT_TRUE(unit->get_collision_mask_bit(BattleCollisionLayers::WALL_TOP_BIT));
    unit->set_global_position({900, 900});
    step(2);
    EXPECT_EQ(unit->get_z_index(), z);
    EXPECT_TRUE(unit->get_collision_mask_bit(BattleCollisionLayers::GROUND_FLOOR_BIT));
    EXPECT_FALSE(unit->get_collision_mask_bit(BattleCollisionLayers::WALL_TOP_BIT));
    // Both nodes are released before the next pass, so the second wall never shares the tree with
    // the first one.
    wall->queue_free();
    unit->queue_free();
    step();
  }
}

}  // namespace
}  // namespace sandtable::test_support
