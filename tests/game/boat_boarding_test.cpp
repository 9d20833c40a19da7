/*
 * Checks how one boat boards another, along with the chain and the mouse area that boarding relies
 * on. A boarding starts with choose_enemy_boarding and runs over physics ticks: the chain is shot,
 * both boats are held, they close in, and a deck replaces the chain. The fixture's helper places
 * boats and gathers their signals in shared members, so the tests can wait for a stage and then
 * look at the boats. The chain and the mouse area are also tested alone, where distances and ticks
 * can be worked out exactly.
 */
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/input/input_queue.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/ui/base_button.h"
#include "game/battle/object/boat_chain.h"
#include "game/battle/object/boat_deck.h"
#include "game/battle/object/bs_boat0001.h"
#include "game/battle/object/select_check.h"
#include "game/battle/unit/battle_collision_layers.h"
#include "siege_machine_fixture.h"

namespace sandtable::test_support {
namespace {

using engine::Vector2;
namespace State = BoatConstants::ACTION_STATUS_ENUM;
using Group = UnitConstant::GROUP_TYPE_ENUM::Value;

class BoardingTest : public BattleObjectTest {
 protected:
  BSBoat0001* place_boat(Vector2 at, Group group, int64_t index = 0) {
    BSBoat0001* boat = tree_->get_root()->add_child(engine::instance_scene_as<BSBoat0001>(BSBoat0001::SCENE_PATH));
    boat->set_global_position(at);
    boat->init_data(group, index);
    boat->allow_move();
    // Every boat placed adds to the same counter, so a count of 1 also shows that just one of the
    // two boats reports the start.
    boat->boat_boarding_begin_sign.connect(*boat, [this](Group, int64_t, Group, int64_t) { ++begins_; });
    boat->boat_boarding_success_sign.connect(
        *boat, [this](std::vector<Vector2> outline, Group, int64_t, Group, int64_t) { outline_ = std::move(outline); });
    return boat;
  }
  template <typename Done>
  int ticks_until(Done done, int limit) {
    // The condition is checked before each step, so one that already holds costs no tick. If it
    // never holds the result is the limit, which is why callers assert the state afterwards.
    int ticks = 0;
    for (; ticks < limit && !done(); ++ticks) step();
    return ticks;
  }
  int begins_ = 0;
  std::vector<Vector2> outline_;
};

TEST_F(BoardingTest, ABoardingHooksClosesInAndLaysTheDeck) {
  BSBoat0001* player = place_boat({200, 300}, UnitConstant::GROUP_TYPE_ENUM::PLAYER);
  BSBoat0001* enemy = place_boat({520, 300}, UnitConstant::GROUP_TYPE_ENUM::ENEMY);
  step();
  player->choose_enemy_boarding(enemy);
  ticks_until([&] { return begins_ > 0; }, 1200);
  ASSERT_EQ(begins_, 1);
  ASSERT_TRUE(engine::is_alive(player->boat_chain_instance));
  // Both boats are held from the hooking on; otherwise either one could sail off with the chain
  // attached.
  EXPECT_FALSE(player->is_allow_move);
  EXPECT_FALSE(enemy->is_allow_move);
  ticks_until([&] { return player->action_status == State::HOOK_CLOSE_TO; }, 600);
  ASSERT_EQ(player->action_status, State::HOOK_CLOSE_TO);
  ticks_until([&] { return player->action_status == State::PUT_DECK; }, 1200);
  ASSERT_EQ(player->action_status, State::PUT_DECK);
  EXPECT_TRUE(engine::is_alive(player->boat_deck_instance));
  EXPECT_FALSE(player->boat_chain_instance);
  // Needed before front() is used below, and three points are the least that can enclose an area.
  ASSERT_GE(outline_.size(), 3u);
  double left = outline_.front().x, right = left;
  for (Vector2 point : outline_) {
    left = std::min(left, point.x);
    right = std::max(right, point.x);
  }
  // The outline holds both hulls.
  EXPECT_LT(left, player->get_global_position().x);
  EXPECT_GT(right, enemy->get_global_position().x);

  // Ends the boarding by hand. The ticks after it give the deck time to go, and the boat must then
  // be out of boarding mode.
  player->delete_boat_chain_and_deck();
  player->hook_to_freedom();
  step(60);
  EXPECT_FALSE(player->boat_deck_instance);
  EXPECT_FALSE(player->is_allow_boarding);
}

TEST_F(BoardingTest, ATargetAlreadyInTheHookAreaIsHookedAtOnce) {
  BSBoat0001* player = place_boat({200, 300}, UnitConstant::GROUP_TYPE_ENUM::PLAYER);
  BSBoat0001* enemy = place_boat({300, 300}, UnitConstant::GROUP_TYPE_ENUM::ENEMY);
  // The boats already overlap here, before a target is chosen, and that alone must not start
  // anything. The choice therefore has to look at boats that are in the area already, as no new
  // entry will follow.
  step(2);
  EXPECT_EQ(begins_, 0);
  player->choose_enemy_boarding(enemy);
  step(2);
  EXPECT_EQ(begins_, 1);
}

// The passer is 100 px away, close enough to be hooked in the test above, while the chosen target
// is 700 px away. Nearness without being the target must leave both boats free.
TEST_F(BoardingTest, ABoatThatIsNotTheTargetStartsNothing) {
  BSBoat0001* player = place_boat({200, 300}, UnitConstant::GROUP_TYPE_ENUM::PLAYER);
  BSBoat0001* target = place_boat({900, 300}, UnitConstant::GROUP_TYPE_ENUM::ENEMY, 1);
  BSBoat0001* passer = place_boat({300, 300}, UnitConstant::GROUP_TYPE_ENUM::ENEMY, 2);
  step(2);
  EXPECT_EQ(begins_, 0);
  player->choose_enemy_boarding(target);
  step(2);
  EXPECT_EQ(begins_, 0);
  EXPECT_FALSE(player->boat_chain_instance);
  EXPECT_TRUE(passer->is_allow_move);
}

TEST_F(BoardingTest, AFreedTargetEndsTheBoarding) {
  BSBoat0001* player = place_boat({200, 300}, UnitConstant::GROUP_TYPE_ENUM::PLAYER);
  BSBoat0001* enemy = place_boat({300, 300}, UnitConstant::GROUP_TYPE_ENUM::ENEMY);
  step(2);
  player->choose_enemy_boarding(enemy);
  step(2);
  ASSERT_EQ(begins_, 1);
  // The target disappears in the middle of the boarding. The player's boat has to notice, drop the
  // chain and take orders again, as it would otherwise stay held for a boat that no longer exists.
  enemy->queue_free();
  step(60);
  EXPECT_FALSE(player->is_allow_boarding);
  EXPECT_TRUE(player->is_allow_move);
  EXPECT_FALSE(player->boat_chain_instance);
  player->set_walk_target({800, 300});
  EXPECT_EQ(player->action_status, State::MOVE);
}

class BoatChainTest : public BattleObjectTest {};

TEST_F(BoatChainTest, AChainOfTwoHundredFiftyArrivesAfterFiftyTicks) {
  auto* chain = tree_->get_root()->add_child(std::make_unique<BoatChain>());
  int finished = 0;
  chain->hook_finish_sign.connect(*chain, [&finished] { ++finished; });
  chain->shoot02({400, 300}, {1, 0}, 250);
  // The first argument is the middle of the chain: half of 250 back from x 400 is 275, and the far
  // end is 275 + 250 = 525.
  EXPECT_EQ(chain->start_position, Vector2(275, 300));
  // 5 px a tick, arriving within 5 px of the far end.
  step(48);
  // After 48 ticks the hook has covered 240 px and is at 515, still 10 px short. Two more ticks
  // bring it to the end.
  EXPECT_EQ(finished, 0);
  step(2);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(chain->shoot_success);
  EXPECT_NEAR(chain->hook_fixed_position.x, 525.0, 5.0);
}

TEST_F(BoatChainTest, AHookHeldUpByStoneNeverArrivesShortOfFullLength) {
  auto* stone = tree_->get_root()->create_child<engine::StaticBody2D>("Stone");
  stone->set_collision_layer(1u << BattleCollisionLayers::GROUND_FLOOR_BIT);
  stone->create_child<engine::CollisionPolygon2D>("Shape", std::vector<Vector2>{{380, 200}, {400, 200}, {400, 400}, {380, 400}});
  // Gives the stone a tick in the physics world before the chain is shot at it.
  step();
  auto* chain = tree_->get_root()->add_child(std::make_unique<BoatChain>());
  int finished = 0;
  chain->hook_finish_sign.connect(*chain, [&finished] { ++finished; });
  chain->shoot({300, 300}, {550, 300}, 250);
  // Four times the 50 ticks a free chain of this length needs, so a missing signal means that the
  // hook was stopped and not that it was slow.
  step(200);
  EXPECT_EQ(finished, 0);
  // The stone's near face is at x 380, just 80 px from the start, so the chain cannot reach its
  // full length.
  EXPECT_LT(chain->get_hook()->get_global_position().x, 380.0);
  EXPECT_LT(chain->chain_length(), 250.0);
}

class SelectCheckTest : public BattleObjectTest {
 protected:
  void move_mouse(Vector2 to) {
    engine::InputEventMouseMotion motion;
    motion.position = motion.global_position = to;
    // Changes the mouse position held by the input state without sending the event through the
    // tree, so no enter or leave call reaches the control.
    engine::Input::state().parse_event(motion);
  }
};

TEST_F(SelectCheckTest, TheMouseLeavingUnreportedStillGoesOutAFrameLater) {
  auto* check = tree_->get_root()->add_child(std::make_unique<SelectCheck>());
  check->set_position({100, 100});
  check->set_size({96, 48});
  int ins = 0, outs = 0;
  check->mouse_in_sign.connect(*check, [&ins] { ++ins; });
  check->mouse_out_sign.connect(*check, [&outs] { ++outs; });
  move_mouse({140, 120});
  // Called by hand because the move above does not trigger it. Leaving gets no such call, so the
  // control has to find out by itself.
  check->_on_mouse_entered();
  step();
  EXPECT_EQ(ins, 1);
  EXPECT_TRUE(check->mouse_in);
  move_mouse({400, 400});
  step();
  // The area spans x 100 to 196 and y 100 to 148, so the mouse is well outside, yet the signal
  // waits for one more frame.
  EXPECT_EQ(outs, 0);
  step();
  EXPECT_EQ(outs, 1);
  EXPECT_FALSE(check->mouse_in);
}

TEST_F(BoardingTest, TheMouseOverAnEnemyBoatShowsItsButtonAndNotOverTheOwnBoat) {
  BSBoat0001* player = place_boat({200, 300}, UnitConstant::GROUP_TYPE_ENUM::PLAYER);
  BSBoat0001* enemy = place_boat({600, 300}, UnitConstant::GROUP_TYPE_ENUM::ENEMY);
  step();
  engine::InputQueue queue;
  // Unlike a change to the input state alone, this sends the motion through the tree, so the boats
  // receive it as they would from a real mouse.
  auto move_to = [&](Vector2 at) {
    auto motion = std::make_unique<engine::InputEventMouseMotion>();
    motion->position = motion->global_position = at;
    queue.push(std::move(motion));
    queue.flush(*tree_);
    step();
  };
  move_to({200, 300});
  EXPECT_FALSE(player->get_button_list()->is_visible());
  move_to({600, 300});
  EXPECT_TRUE(enemy->get_button_list()->is_visible());
  // Reaching for the button keeps it shown.
  move_to({600, 310});
  EXPECT_TRUE(enemy->get_button_list()->is_visible());
  move_to({900, 600});
  // A second step after the one in move_to, since leaving is reported a frame late.
  step();
  EXPECT_FALSE(enemy->get_button_list()->is_visible());
}

TEST_F(BoardingTest, HoveringAnEnemyBoatShowsItsBoardingButton) {
  BSBoat0001* player = place_boat({200, 300}, UnitConstant::GROUP_TYPE_ENUM::PLAYER);
  BSBoat0001* enemy = place_boat({600, 300}, UnitConstant::GROUP_TYPE_ENUM::ENEMY);
  std::vector<BSBoat0001*> chosen;
  enemy->choose_enemy_boarding_sign.connect(*enemy, [&chosen](BSBoat0001* boat) { chosen.push_back(boat); });
  // Emits the signal directly, which tests the boats' reaction apart from the mouse handling. Both
  // get the same signal, and just the enemy may answer with its button.
  for (BSBoat0001* boat : {player, enemy}) boat->get_select_check()->mouse_in_sign.emit();
  EXPECT_FALSE(player->get_button_list()->is_visible());
  EXPECT_TRUE(enemy->get_button_list()->is_visible());
  enemy->get_button_list()->get_node_as<engine::BaseButton>("BoardingButton")->pressed.emit();
  // The enemy boat passes itself as the target, so the listener does not have to work out which
  // button was pressed.
  EXPECT_EQ(chosen, std::vector<BSBoat0001*>{enemy});
  enemy->get_select_check()->mouse_out_sign.emit();
  EXPECT_FALSE(enemy->get_button_list()->is_visible());
}

}  // namespace
}  // namespace sandtable::test_support
