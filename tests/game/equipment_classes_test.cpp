/*
 * Checks what an item's uid alone decides: its weapon class, attack type, hands and attack
 * animation, and the special attributes that resolving adds for its kind. The later tests take
 * resolved rows and follow those attributes into the special and flyer maps, which gather values
 * from several items. Values are compared exactly, so a changed balance number has to be changed
 * here as well.
 */
#include <gtest/gtest.h>

#include <optional>

#include "game/equipment/weapon_constant.h"
#include "game/equipment/weapon_utils.h"
#include "game/state/unit_constant.h"

using namespace sandtable;
using engine::Dictionary;
using engine::Variant;
namespace Big = WeaponConstant::WEAPON_BIG_TYPE_ENUM;
namespace Hands = WeaponConstant::ONE_OR_TWO_HAND_ENUM;
namespace Attack = UnitConstant::ATTACK_BIG_TYPE_ENUM;

// The answers are independent of each other. Shields have a big type but no attack type, and
// armour has neither. th_firelock_0001 belongs to no class, yet still counts as two-handed, so
// hands cannot be derived from the big type. A kind without an animation of its own gets
// attack_one_hand, while firelocks share the crossbow's.
TEST(EquipmentClasses, EveryWeaponKindHasItsClass) {
  struct Case {
    const char* uid;
    std::optional<Big::Value> big_type;
    std::optional<Attack::Value> attack_type;
    Hands::Value hands;
    const char* animation;
  };
  const Case cases[] = {
      {"oh_sword_0001", Big::ONE_HAND_MELEE, Attack::MELEE, Hands::ONE_HAND, "attack_one_hand"},
      {"oh_axe_0002", Big::ONE_HAND_MELEE, Attack::MELEE, Hands::ONE_HAND, "attack_one_hand"},
      {"oh_pole_0002", Big::ONE_HAND_MELEE, Attack::MELEE, Hands::ONE_HAND, "attack_pole"},
      {"oh_lance_0001", Big::ONE_HAND_LANCE, Attack::MELEE, Hands::ONE_HAND, "attack_one_hand"},
      {"th_sword_0001", Big::TWO_HAND_MELEE, Attack::MELEE, Hands::TWO_HAND, "attack_th"},
      {"th_axe_0001", Big::TWO_HAND_MELEE, Attack::MELEE, Hands::TWO_HAND, "attack_th"},
      {"th_pole_0002", Big::TWO_HAND_POLE, Attack::MELEE, Hands::TWO_HAND, "attack_pole"},
      {"th_bow_0001", Big::TWO_HAND_REMOTE, Attack::REMOTE, Hands::TWO_HAND, "attack_bow"},
      {"th_crossbow_0002", Big::TWO_HAND_REMOTE, Attack::REMOTE, Hands::TWO_HAND, "attack_crossbow"},
      {"oh_firelock_0001", Big::ONE_HAND_REMOTE, Attack::REMOTE, Hands::ONE_HAND, "attack_crossbow"},
      {"oh_throw_0002", Big::ONE_HAND_REMOTE, Attack::REMOTE, Hands::ONE_HAND, "attack_oh_throw"},
      {"shield_0003", Big::OFFHAND_SHIELD, std::nullopt, Hands::ONE_HAND, "attack_one_hand"},
      {"h_shield_0001", Big::H_SHIELD, std::nullopt, Hands::ONE_HAND, "attack_one_hand"},
      {"armour_0001", std::nullopt, std::nullopt, Hands::ONE_HAND, "attack_one_hand"},
      {"th_firelock_0001", std::nullopt, std::nullopt, Hands::TWO_HAND, "attack_one_hand"},
      {"", std::nullopt, std::nullopt, Hands::ONE_HAND, "attack_one_hand"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.uid);
    EXPECT_EQ(WeaponUtils::get_weapon_big_type(c.uid), c.big_type);
    EXPECT_EQ(WeaponUtils::get_attack_big_type(c.uid), c.attack_type);
    // The overload that takes an item record must agree with the one that takes a bare uid.
    EXPECT_EQ(WeaponUtils::get_attack_big_type(Dictionary{{"uid", c.uid}}), c.attack_type);
    EXPECT_EQ(WeaponUtils::get_one_or_two_hand_enum(c.uid), c.hands);
    EXPECT_EQ(WeaponUtils::get_attack_animation_name(c.uid), c.animation);
  }
}

// The keys are matched letter by letter, so cavalvy has to stay spelled this way on both the
// writing and the reading side.
TEST(EquipmentClasses, ResolutionAddsTheKindsSpecialAttributes) {
  const Dictionary pike = WeaponUtils::get_weapon_json_by_uid("th_pole_0001");
  EXPECT_EQ(pike.get("cavalvy_forbid"), Variant(true));
  EXPECT_EQ(pike.get("attack_bonus_cavalvy"), Variant(0.3));
  EXPECT_EQ(pike.get("knockback_infantry"), Variant(70));
  EXPECT_EQ(pike.get("prevent_lance_sprint_prob"), Variant(0.7));
  // Distances are kept squared and must be compared with squared distances: 900 stands for 30,
  // 2500 for 50 and 14400 for 120.
  EXPECT_EQ(pike.get("change_melee_weapon_distance_square"), Variant(900));
  EXPECT_EQ(pike.get("take_out_at_distance_min_square"), Variant(2500));

  const Dictionary crossbow = WeaponUtils::get_weapon_json_by_uid("th_crossbow_0001");
  EXPECT_EQ(crossbow.get("fly_speed"), Variant(1.3));
  EXPECT_EQ(crossbow.get("take_out_priority"), Variant(20));
  EXPECT_EQ(WeaponUtils::get_weapon_json_by_uid("oh_firelock_0001").get("take_out_at_distance_min_square"),
            Variant(14400));
  EXPECT_EQ(WeaponUtils::get_weapon_json_by_uid("oh_throw_0001").get("take_out_priority"), Variant(15));

  const Dictionary lance = WeaponUtils::get_weapon_json_by_uid("oh_lance_0001");
  EXPECT_EQ(lance.get("lance_break_prob"), Variant(0.3));
  EXPECT_TRUE(lance.has("infantry_forbid"));
  // Absence matters as much as value: an attribute that belongs to another kind must not appear at
  // all, not even as zero or false.
  EXPECT_FALSE(WeaponUtils::get_weapon_json_by_uid("oh_sword_0002").has("attack_bonus_shield"));
  EXPECT_FALSE(WeaponUtils::get_weapon_json_by_uid("armour_0001").has("cavalvy_forbid"));
}

TEST(EquipmentClasses, BackBlockChanceOfShields) {
  // Small shields differ from one another here, so the chance cannot be a single constant for the
  // kind.
  EXPECT_DOUBLE_EQ(WeaponUtils::get_weapon_json_by_uid("shield_0001").get("b_block_prob").as_float(), 0.24);
  EXPECT_DOUBLE_EQ(WeaponUtils::get_weapon_json_by_uid("shield_0008").get("b_block_prob").as_float(), 0.42);
  EXPECT_DOUBLE_EQ(WeaponUtils::get_weapon_json_by_uid("shield_0002").get("b_block_prob").as_float(), 0.3);
  // A great shield's own chance wins over the kind's 0.4.
  const Dictionary great = WeaponUtils::get_weapon_json_by_uid("h_shield_0003");
  EXPECT_DOUBLE_EQ(great.get("b_block_prob").as_float(), 0.6);
  EXPECT_EQ(great.get("cavalvy_forbid"), Variant(true));
  EXPECT_EQ(great.get("remote_attack_on_the_ground"), Variant(true));
  // Tests for presence, so a block_prob filled in as 0 would fail too.
  EXPECT_FALSE(great.has("block_prob"));
}

TEST(EquipmentClasses, SpecialAndFlyerMapsTakeOnlyTheirListedKeys) {
  Dictionary special;
  Dictionary flyer;
  const Dictionary bow = WeaponUtils::get_weapon_json_by_uid("th_bow_0002");
  const Dictionary shield = WeaponUtils::get_weapon_json_by_uid("shield_0003");
  // Both items write into the same map, as for a unit that carries them together. The comparison
  // below covers the whole map, so one extra key copied from either row fails the test.
  WeaponUtils::handle_and_add_special_attr(special, bow);
  WeaponUtils::handle_and_add_special_attr(special, shield);
  WeaponUtils::handle_and_add_flyer_attr(flyer, bow);

  EXPECT_EQ(special, (Dictionary{{"infantry_pause", true},
                                 {"knockback_infantry", 20},
                                 {"change_melee_weapon_distance_square", 14400},
                                 {"take_out_priority", 20}}));
  // The bow adds nothing to the flyer map, not even zero entries; the crossbow further down adds
  // exactly two keys.
  EXPECT_TRUE(flyer.is_empty());

  // The map already holds knockback_infantry at 20. Adding the thrown weapon makes it 40, so a
  // later item does affect a key that is already there, and the first value is not simply kept.
  WeaponUtils::handle_and_add_special_attr(special, WeaponUtils::get_weapon_json_by_uid("oh_throw_0001"));
  EXPECT_EQ(special.get("knockback_infantry"), Variant(40));
  WeaponUtils::handle_and_add_flyer_attr(flyer, WeaponUtils::get_weapon_json_by_uid("th_crossbow_0004"));
  EXPECT_EQ(flyer, (Dictionary{{"fly_speed", 1.3}, {"fly_radian", 0.5}}));
}
