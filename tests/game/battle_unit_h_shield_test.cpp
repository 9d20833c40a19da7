/*
 * Checks how a shooter with a great shield plants it before he attacks and takes it back before he
 * walks. SetUp() arms one shooter and one enemy that cannot move; a test then asks for a status or
 * gives a walk order, steps past the ring and compares the shooter's status, the shield record in
 * his values and the shield node under the tree's root. The record moves from his back to the
 * planted node and returns with the shield.
 */
#include <gtest/gtest.h>

#include "battle_unit_fixture.h"
#include "engine/animation/animation_player.h"
#include "game/battle/object/h_shield_place.h"

namespace sandtable::test_support {
namespace {

using engine::Vector2;
namespace Status = UnitConstant::ACTION_STATUS_ENUM;

constexpr const char* kShieldedCrossbowman = "soldier_000202";
constexpr const char* kSwordsman = "soldier_000102";
constexpr int kRingSteps = 60;

class GreatShieldTest : public BattleUnitTest {
 protected:
  void SetUp() override {
    BattleUnitTest::SetUp();
    arm();
  }

  // A crossbowman with his great shield on his back and a swordsman held 200 px to his right.
  void arm() {
    if (shooter_) shooter_->queue_free();
    if (target_) target_->queue_free();
    shooter_ = spawn(soldier(kShieldedCrossbowman), {100, 300});
    ASSERT_EQ(shooter_->values->b_shield_json.get("uid").as_string(), "h_shield_0001");
    target_ = spawn<BSTeamUnitEnemy>(soldier(kSwordsman), {300, 300});
    target_->set_allow_move(false);
    shooter_->set_attack_target(target_);
  }

  // Looks only at direct children of the root, so it relies on the shield being added beside the
  // units and not under its bearer. Gives null while none stands.
  HShieldPlace* planted() const {
    for (engine::Node* child : tree_->get_root()->get_children()) {
      // One taken back fades out.
      if (auto* shield = dynamic_cast<HShieldPlace*>(child); shield && shield->is_alive) return shield;
    }
    return nullptr;
  }

  // Attack, the ring, the shield in the ground.
  HShieldPlace* plant() {
    shooter_->_change_action_status(Status::ATTACK);
    // One frame beyond the 60 that make up the one-second ring, so the shield is down whichever
    // side of the boundary the ring ends on.
    step(kRingSteps + 1);
    return planted();
  }

  std::string ring_animation() const {
    return shooter_->get_node_as<engine::AnimationPlayer>("PlaceHShieldEffect/AnimationPlayer")->get_assigned_animation();
  }

  BSTeamUnit* shooter_ = nullptr;
  BSTeamUnit* target_ = nullptr;
};

TEST_F(GreatShieldTest, AOneSecondRingPlantsTheShield18PxTowardTheTarget) {
  const int64_t speed_before = shooter_->values->speed_real;
  shooter_->_change_action_status(Status::ATTACK);
  EXPECT_EQ(shooter_->action_status, Status::PLACE_H_SHIELD);
  EXPECT_EQ(ring_animation(), "place");
  // 58 frames are still inside the ring; 3 more make 61, just past its end.
  step(kRingSteps - 2);
  EXPECT_EQ(shooter_->action_status, Status::PLACE_H_SHIELD);
  EXPECT_EQ(planted(), nullptr);
  step(3);
  HShieldPlace* shield = planted();
  ASSERT_NE(shield, nullptr);
  // From (100, 300) the target lies straight to the right, so 18 px that way gives (118, 300), and
  // the node then sits 4 px higher: (118, 296).
  EXPECT_EQ(shield->get_global_position(), Vector2(118, 296));
  EXPECT_EQ(shooter_->action_status, Status::ATTACK);
  EXPECT_TRUE(shooter_->_has_place_h_shield);
  EXPECT_EQ(shooter_->values->b_shield_json.get("uid", "").as_string(), "");
  EXPECT_GT(shooter_->values->speed_real, speed_before);
  EXPECT_EQ(shield->get_b_shield_json().get("uid").as_string(), "h_shield_0001");
}

TEST_F(GreatShieldTest, ADiagonalTargetTurnsThePlantingPoint) {
  // The offset from shooter to target is (300, 400), 500 px long, so the direction is (0.6, 0.8)
  // and the shield lands at (110.8, 310.4).
  target_->set_global_position({400, 700});
  HShieldPlace* shield = plant();
  ASSERT_NE(shield, nullptr);
  EXPECT_NEAR(shield->get_global_position().x, 100 + 0.6 * 18, 1e-9);
  EXPECT_NEAR(shield->get_global_position().y, 300 + 0.8 * 18 - 4, 1e-9);
}

TEST_F(GreatShieldTest, NoLivingTargetAtTheRingsEndKeepsTheShieldOnTheBack) {
  shooter_->_change_action_status(Status::ATTACK);
  target_->_change_action_status(Status::DIE);
  step(kRingSteps + 1);
  EXPECT_EQ(shooter_->action_status, Status::IDLE);
  EXPECT_EQ(planted(), nullptr);
  EXPECT_EQ(shooter_->values->b_shield_json.get("uid").as_string(), "h_shield_0001");
}

TEST_F(GreatShieldTest, WalkingDuringThePlantingRingCancelsIt) {
  shooter_->_change_action_status(Status::ATTACK);
  step(10);
  shooter_->set_walk_target({100, 600});
  EXPECT_EQ(shooter_->action_status, Status::WALK);
  EXPECT_EQ(ring_animation(), "cancel");
  step(kRingSteps);
  EXPECT_EQ(planted(), nullptr);
  EXPECT_EQ(shooter_->values->b_shield_json.get("uid").as_string(), "h_shield_0001");
}

TEST_F(GreatShieldTest, AMoveOrderTakesTheShieldBackAndStandsIdle) {
  struct Case {
    const char* name;
    bool order_during_ring;
  };
  const Case cases[] = {{"order after the ring", false}, {"order during the ring waits", true}};
  for (const Case& c : cases) {
    arm();
    HShieldPlace* shield = plant();
    ASSERT_NE(shield, nullptr) << c.name;
    // A value written to the planted shield, to show further down that the same record comes back
    // and not a fresh one.
    shield->b_shield_json["e_hp"] = 50;
    // Nobody left to plant against once the shield is back.
    target_->_change_action_status(Status::DIE);
    const int64_t planted_speed = shooter_->values->speed_real;
    shooter_->set_walk_target({100, 900});
    EXPECT_EQ(shooter_->action_status, Status::TAKE_BACK_H_SHIELD) << c.name;
    EXPECT_EQ(ring_animation(), "place") << c.name;
    if (c.order_during_ring) {
      step(10);
      // This later order replaces (100, 900) and waits for the ring to end. Without an order
      // during the ring he ends up IDLE: the one that began the take-back is not carried out.
      shooter_->set_walk_target({100, 600});
      EXPECT_EQ(shooter_->action_status, Status::TAKE_BACK_H_SHIELD) << c.name;
    }
    step(kRingSteps + 1);
    EXPECT_EQ(planted(), nullptr) << c.name;
    EXPECT_FALSE(shooter_->_has_place_h_shield) << c.name;
    EXPECT_EQ(shooter_->values->b_shield_json.get("uid").as_string(), "h_shield_0001") << c.name;
    EXPECT_EQ(shooter_->values->b_shield_json.get("e_hp").as_int(), 50) << c.name;
    EXPECT_LT(shooter_->values->speed_real, planted_speed) << c.name;
    // The live speed must follow the recomputed value, or he would walk on at the faster pace he
    // had without the shield.
    EXPECT_EQ(shooter_->speed, static_cast<double>(shooter_->values->speed_real)) << c.name;
    if (c.order_during_ring) {
      EXPECT_EQ(shooter_->action_status, Status::WALK) << c.name;
      EXPECT_EQ(shooter_->walk_target, Vector2(100, 600)) << c.name;
    } else {
      EXPECT_EQ(shooter_->action_status, Status::IDLE) << c.name;
      shooter_->set_walk_target({100, 600});
      EXPECT_EQ(shooter_->action_status, Status::WALK) << c.name;
    }
  }
}

TEST_F(GreatShieldTest, ABrokenPlantedShieldIsLeftBehind) {
  HShieldPlace* shield = plant();
  ASSERT_NE(shield, nullptr);
  const int64_t planted_speed = shooter_->values->speed_real;
  // With no hit points left there is nothing to carry: he walks at once with no ring, his record
  // stays empty and his speed keeps the gain.
  shield->b_shield_json["e_hp"] = 0;
  shooter_->set_walk_target({100, 600});
  EXPECT_EQ(shooter_->action_status, Status::WALK);
  EXPECT_EQ(shooter_->values->b_shield_json.get("uid", "").as_string(), "");
  EXPECT_EQ(shooter_->values->speed_real, planted_speed);
}

TEST_F(GreatShieldTest, OnlyShootersPlant) {
  struct Case {
    const char* main_weapon;
    bool plants;
  };
  const Case cases[] = {{"th_crossbow_0001", true}, {"th_bow_0001", true},   {"oh_firelock_0001", true},
                        {"oh_throw_0001", false},   {"oh_sword_0001", false}, {"th_sword_0001", false}};
  for (const Case& c : cases) {
    // Set directly, and no frame is stepped in this loop, so no ring finishes and the shield is
    // still on his back for every weapon.
    shooter_->action_status = Status::IDLE;
    shooter_->values->main_weapon = engine::Dictionary{{"uid", c.main_weapon}};
    shooter_->_change_action_status(Status::ATTACK);
    EXPECT_EQ(shooter_->action_status, c.plants ? Status::PLACE_H_SHIELD : Status::ATTACK) << c.main_weapon;
  }
}

}  // namespace
}  // namespace sandtable::test_support
