/*
 * Gives a soldier chosen weapons and checks how the three slots become weapon groups, which group
 * is taken in hand and which fight values follow from it. instance_by_json builds the groups and
 * computes the first one; after that, change_and_compute_values switches between groups, while
 * handle_weapon_break and take_back_h_shield change the equipment and work everything out again.
 * These calls modify the same values object, so within a test each step depends on the state the
 * previous one left. Slot maps are shared between the record, the values and the groups, which is
 * why many checks look at identity and not just at content.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "game/equipment/weapon_constant.h"
#include "game/equipment/weapon_utils.h"
#include "game/unit/unit_attribute_values_utils.h"
#include "game/unit/unit_utils.h"
#include "unit_fixture.h"

using namespace sandtable;
using engine::Array;
using engine::Dictionary;
using engine::String;
using engine::Variant;
using test_support::kSoldier;
using test_support::UnitTest;
using UnitAttributeValuesUtils::instance_by_json;
namespace Big = WeaponConstant::WEAPON_BIG_TYPE_ENUM;
namespace Quality = WeaponConstant::EQUIPMENT_QUALITY_ENUM;

namespace {

// A soldier of the free-equipment kind without armour, so that weight is the weapons' alone.
// Its proficiencies: one-handed sword, axe, pole and throwing weapon 20, two-handed sword and
// bow 40, the rest 0.
Dictionary loadout(const std::array<const char*, 3>& weapons, const char* horse = "") {
  Dictionary record{{"unit_type", kSoldier},
                    {"soldier_uid", "test_soldier_0008"},
                    {"hair", Dictionary{{"uid", "hair_0001"}}},
                    {"body", Dictionary{{"uid", "body_0001"}}},
                    {"armour", Dictionary{{"uid", ""}}},
                    {"helmet", Dictionary{{"uid", ""}}},
                    {"shoes", Dictionary{{"uid", ""}}},
                    {"horse", Dictionary{{"uid", horse}}}};
  // Slots are named from weapon1 on while the index starts at 0. An empty uid stands for an empty
  // slot.
  for (size_t i = 0; i < weapons.size(); ++i) {
    record[String("weapon") + std::to_string(i + 1)] = Dictionary{{"uid", weapons[i]}};
  }
  return record;
}

// Sums the weights of the named weapons straight from the weapon tables, independent of what the
// build makes of them. That gives a fair expectation even for a weapon the unit carries but cannot
// use.
double weight_of(const std::array<const char*, 3>& weapons) {
  double weight = 0;
  for (const char* uid : weapons) weight += WeaponUtils::get_weight2(Dictionary{{"uid", uid}});
  return weight;
}

// Keeps the order of the dictionary, so comparing the result checks the order of the groups as
// well as their presence.
std::vector<WeaponBigType> big_types_of(const UnitAttributeValues& values) {
  std::vector<WeaponBigType> types;
  for (const auto& entry : values.weapon_group_dic) types.push_back(entry.big_type);
  return types;
}

// Returns a reference into the slot's map, so that map has to outlive its use. The uid must be a
// string, which holds for empty slots too.
const String& uid_of(const Dictionary& slot) { return slot["uid"].string_ref(); }

}  // namespace

class UnitWeaponsTest : public UnitTest {};

TEST_F(UnitWeaponsTest, LoadoutsGiveTheirGroupsDefaultAndWeight) {
  struct Case {
    const char* name;
    std::array<const char*, 3> weapons;
    const char* horse;
    std::vector<WeaponBigType> groups;
    WeaponBigType in_hand;
    // main weapon, offhand and back shield of the group in hand.
    std::array<const char*, 3> in_hand_slots;
  };
  // Groups follow the order of the slots, and the first one is taken in hand. Without a usable
  // one-handed melee weapon, a group with the default oh_sword_0001 is put at the end, so a unit
  // is not left unarmed. Of two like weapons the later becomes the main one, as the axe does after
  // the sword. A lance without a horse forms no group. With a two-handed bow the shield moves from
  // the offhand to the back.
  const Case cases[] = {
      {"no weapon", {"", "", ""}, "", {Big::ONE_HAND_MELEE}, Big::ONE_HAND_MELEE, {"oh_sword_0001", "", ""}},
      {"lance on foot",
       {"oh_lance_0007", "", ""},
       "",
       {Big::ONE_HAND_MELEE},
       Big::ONE_HAND_MELEE,
       {"oh_sword_0001", "", ""}},
      {"sword and shield",
       {"oh_sword_0003", "shield_0005", ""},
       "",
       {Big::ONE_HAND_MELEE},
       Big::ONE_HAND_MELEE,
       {"oh_sword_0003", "shield_0005", ""}},
      {"bow, sword, shield",
       {"th_bow_0002", "oh_sword_0003", "shield_0005"},
       "",
       {Big::TWO_HAND_REMOTE, Big::ONE_HAND_MELEE},
       Big::TWO_HAND_REMOTE,
       {"th_bow_0002", "", "shield_0005"}},
      {"bow and great shield",
       {"th_bow_0002", "h_shield_0001", ""},
       "",
       {Big::TWO_HAND_REMOTE, Big::ONE_HAND_MELEE},
       Big::TWO_HAND_REMOTE,
       {"th_bow_0002", "", "h_shield_0001"}},
      {"two-handed pole and bow",
       {"th_pole_0001", "th_bow_0002", ""},
       "",
       {Big::TWO_HAND_POLE, Big::TWO_HAND_REMOTE, Big::ONE_HAND_MELEE},
       Big::TWO_HAND_POLE,
       {"th_pole_0001", "", ""}},
      {"rider with lance and bow",
       {"oh_lance_0007", "th_bow_0002", ""},
       "horse_0002",
       {Big::ONE_HAND_LANCE, Big::TWO_HAND_REMOTE, Big::ONE_HAND_MELEE},
       Big::ONE_HAND_LANCE,
       {"oh_lance_0007", "", ""}},
      {"sword then axe",
       {"oh_sword_0003", "oh_axe_0002", ""},
       "",
       {Big::ONE_HAND_MELEE},
       Big::ONE_HAND_MELEE,
       {"oh_axe_0002", "", ""}},
  };
  for (const Case& c : cases) {
    const auto values = instance_by_json(loadout(c.weapons, c.horse));
    ASSERT_NE(values, nullptr) << c.name;
    EXPECT_EQ(big_types_of(*values), c.groups) << c.name;
    EXPECT_EQ(values->current_weapon_big_type, c.in_hand) << c.name;
    EXPECT_EQ(uid_of(values->main_weapon), c.in_hand_slots[0]) << c.name;
    EXPECT_EQ(uid_of(values->offhand_weapon), c.in_hand_slots[1]) << c.name;
    EXPECT_EQ(uid_of(values->b_shield_json), c.in_hand_slots[2]) << c.name;
    // Forbidden weapons weigh too; the default sword does not.
    EXPECT_DOUBLE_EQ(values->weight, weight_of(c.weapons)) << c.name;
  }
}

TEST_F(UnitWeaponsTest, GroupsShareTheSlotMapsAndKeepTheirValues) {
  const auto values = instance_by_json(loadout({"th_bow_0002", "oh_sword_0003", "shield_0005"}));
  const WeaponGroup* sword = values->weapon_group_dic.find(Big::ONE_HAND_MELEE);
  // The group refers to the slot's own map and holds no copy, so what is written to the slot, such
  // as worn hit points, is seen through the group too.
  EXPECT_TRUE(sword->main_weapon.same_as(values->weapon2));
  EXPECT_TRUE(sword->offhand_weapon.same_as(values->weapon3));
  // In this group the shield is held in the offhand, so it cannot hang on the back at the same
  // time.
  EXPECT_EQ(uid_of(sword->b_shield_json), "");
  // Holding the bow, the shield guards the back with its row's values.
  EXPECT_DOUBLE_EQ(values->b_shield_def, 150);
  EXPECT_DOUBLE_EQ(values->b_shield_block_prob, 0.36);
  // With the bow in hand there is no offhand shield, so the ordinary block chance is zero while
  // the back shield has figures of its own.
  EXPECT_DOUBLE_EQ(values->block_prob, 0);
  // Values are kept for groups that are not in hand as well, so the sword's block figures can be
  // read while the bow is held.
  const WeaponValues* sword_values = values->weapon_group_values_dic.find(Big::ONE_HAND_MELEE);
  EXPECT_DOUBLE_EQ(sword_values->block_def, 150);
  EXPECT_GT(sword_values->block_prob, 0.6);

  // The great shield never rides on the default sword's back.
  const auto archer = instance_by_json(loadout({"th_bow_0002", "h_shield_0001", ""}));
  EXPECT_EQ(uid_of(archer->weapon_group_dic.find(Big::ONE_HAND_MELEE)->b_shield_json), "");
}

TEST_F(UnitWeaponsTest, SlotMarksAndTheirQuality) {
  Dictionary record = loadout({"th_bow_0002", "shield_0005", ""});
  record["weapon1"].as_dictionary()["quality"] = Quality::FINE;
  record["weapon2"].as_dictionary()["quality"] = Quality::FINE;
  const auto values = instance_by_json(record);
  // Even an empty slot gets its mark.
  EXPECT_EQ(values->weapon3["weapon_num_str"], Variant("weapon3"));
  EXPECT_EQ(values->weapon1["weapon_num_str"], Variant("weapon1"));
  // Battle and the goods screens agree: the item's own quality counts.
  EXPECT_DOUBLE_EQ(values->weapon1["shot_count"].as_float(), 35 * 1.1);
  EXPECT_DOUBLE_EQ(values->weapon2["e_hp"].as_float(), 1000 * 1.1);
  // The bow gets a shot count but no hit points of its own; e_hp belongs to the shield.
  EXPECT_FALSE(values->weapon1.has("e_hp"));
  // A map the record holds itself is shared and marked; the kind's row never is.
  EXPECT_TRUE(record["weapon1"].as_dictionary().has("weapon_num_str"));
  const Dictionary row = army().soldier_dic.get("test_soldier_0008").as_dictionary();
  EXPECT_FALSE(row["weapon1"].as_dictionary().has("weapon_num_str"));
}

TEST_F(UnitWeaponsTest, StrengthAndProficiencyRaiseTheAttack) {
  Dictionary record = loadout({"oh_sword_0003", "", ""});
  // Values in the record override those of the kind. Agility is set to zero, and the expected crit
  // chance below has a proficiency term alone: 0.1 × 1.16 = 0.116.
  record["base_strength"] = 50;
  record["practise_oh_sword"] = 20;
  record["base_agile"] = 0;
  const auto values = instance_by_json(record);
  // 55 × (1 + 0.4 + 0.1) = 82.5, cut.
  EXPECT_DOUBLE_EQ(values->atk, 82);
  EXPECT_DOUBLE_EQ(values->crit_prob, 0.1 * (1 + 20 * 0.008));
  EXPECT_DOUBLE_EQ(values->attack_range, 25);
  EXPECT_DOUBLE_EQ(values->crit_atk_ratio, 2.0);
}

TEST_F(UnitWeaponsTest, RangeAttackClassAndFightType) {
  const auto rider = instance_by_json(loadout({"oh_lance_0007", "th_bow_0002", ""}, "horse_0002"));
  EXPECT_EQ(rider->attack_big_type02, UnitConstant::ATTACK_BIG_TYPE_ENUM::MELEE);
  EXPECT_EQ(rider->fight_type, UnitConstant::FIGHT_TYPE_ENUM::CAVALVY_MELEE);
  // The range is stored squared, so it has to be compared with squared distances.
  EXPECT_DOUBLE_EQ(rider->want_attack_range_square, 300.0 * 300.0);
  // A mounted unit looks for enemies at least as far as a lance charge begins.
  WeaponValues short_reach = *rider->weapon_group_values_dic.find(Big::ONE_HAND_MELEE);
  short_reach.want_attack_range = 100;
  rider->weapon_group_values_dic.set(Big::ONE_HAND_MELEE, short_reach);
  UnitAttributeValuesUtils::change_and_compute_values(*rider, Big::ONE_HAND_MELEE);
  EXPECT_DOUBLE_EQ(rider->want_attack_range, 100);
  // Only the squared search range is raised to the minimum, here 14401, while want_attack_range
  // keeps the weapon's 100. The two fields therefore need not match for a rider.
  EXPECT_DOUBLE_EQ(rider->want_attack_range_square, 120.0 * 120.0 + 1);

  // Throwing weapons shoot, but do not reach far enough to make a ranged unit.
  const auto thrower = instance_by_json(loadout({"oh_throw_0003", "", ""}, "horse_0002"));
  // attack_big_type tells how the weapon hits, attack_big_type02 also takes its reach into
  // account. The fight type agrees with the second, so a mounted thrower still counts as cavalry
  // for melee.
  EXPECT_EQ(thrower->attack_big_type, UnitConstant::ATTACK_BIG_TYPE_ENUM::REMOTE);
  EXPECT_EQ(thrower->attack_big_type02, UnitConstant::ATTACK_BIG_TYPE_ENUM::MELEE);
  EXPECT_EQ(thrower->fight_type, UnitConstant::FIGHT_TYPE_ENUM::CAVALVY_MELEE);

  const auto archer = instance_by_json(loadout({"th_bow_0002", "oh_sword_0003", ""}));
  EXPECT_EQ(archer->fight_type, UnitConstant::FIGHT_TYPE_ENUM::INFANTRY_REMOTE);
  UnitAttributeValuesUtils::change_and_compute_values(*archer, Big::ONE_HAND_MELEE);
  // Drawing the sword changes attack_big_type but not the fight type: an archer remains a ranged
  // unit while it defends itself at close quarters.
  EXPECT_EQ(archer->fight_type, UnitConstant::FIGHT_TYPE_ENUM::INFANTRY_REMOTE);
  EXPECT_EQ(archer->attack_big_type, UnitConstant::ATTACK_BIG_TYPE_ENUM::MELEE);
}

TEST_F(UnitWeaponsTest, WeaponToTakeOutAgain) {
  const auto values = instance_by_json(loadout({"th_bow_0002", "oh_sword_0003", ""}));
  // With the bow in hand there is no better weapon to go back to, so the type is empty and the
  // distance stays at its default of 10000.
  EXPECT_EQ(values->maybe_change_weapon_big_type, std::nullopt);
  EXPECT_DOUBLE_EQ(values->take_out_at_distance_min_square, 10000);
  UnitAttributeValuesUtils::change_and_compute_values(*values, Big::ONE_HAND_MELEE);
  // With the sword in hand the unit remembers the bow, along with the squared distance of 14400
  // from which taking it out again is considered.
  EXPECT_EQ(values->maybe_change_weapon_big_type, Big::TWO_HAND_REMOTE);
  EXPECT_DOUBLE_EQ(values->take_out_at_distance_min_square, 120 * 120);
  // Back to the bow: nothing of the sword's choice stays.
  UnitAttributeValuesUtils::change_and_compute_values(*values, Big::TWO_HAND_REMOTE);
  EXPECT_EQ(values->maybe_change_weapon_big_type, std::nullopt);
  EXPECT_DOUBLE_EQ(values->take_out_at_distance_min_square, 10000);
}

TEST_F(UnitWeaponsTest, AWinnerWithoutItsOwnDistanceKeepsTheEarlierWinners) {
  const auto values = instance_by_json(loadout({"oh_sword_0003", "th_pole_0001", "th_bow_0002"}));
  // bow_row is a handle to the map the group uses, so erasing the key here takes the distance away
  // from the bow itself.
  Dictionary bow_row = values->weapon_group_dic.find(Big::TWO_HAND_REMOTE)->main_weapon_row;
  ASSERT_TRUE(bow_row.erase("take_out_at_distance_min_square"));
  UnitAttributeValuesUtils::change_and_compute_values(*values, Big::ONE_HAND_MELEE);
  // Pole and bow are both candidates, and the bow wins as the later one. Having no distance, it
  // leaves the pole's 50 × 50 in place, so type and distance come from different weapons.
  EXPECT_EQ(values->maybe_change_weapon_big_type, Big::TWO_HAND_REMOTE);
  EXPECT_DOUBLE_EQ(values->take_out_at_distance_min_square, 50 * 50);
}

// The settings of one group never leak into the next.
TEST_F(UnitWeaponsTest, ProjectileSettingsAreResetOnEachChange) {
  const auto stones = instance_by_json(loadout({"oh_throw_0002", "th_bow_0002", ""}));
  // Both directions matter: the stones must not stick, and the bow that follows must have the
  // setting switched on again.
  UnitAttributeValuesUtils::change_and_compute_values(*stones, Big::ONE_HAND_REMOTE);
  EXPECT_FALSE(stones->need_adhere);
  UnitAttributeValuesUtils::change_and_compute_values(*stones, Big::TWO_HAND_REMOTE);
  EXPECT_TRUE(stones->need_adhere);

  const auto bolts = instance_by_json(loadout({"th_crossbow_0001", "oh_throw_0003", ""}));
  // The crossbow brings flight settings and the throwing weapon has none. The switch must empty
  // the dictionary, or the thrown weapon would fly like a bolt.
  EXPECT_EQ(bolts->flyer_attr_dic, (Dictionary{{"fly_speed", 1.3}, {"fly_radian", 0.5}}));
  UnitAttributeValuesUtils::change_and_compute_values(*bolts, Big::ONE_HAND_REMOTE);
  EXPECT_TRUE(bolts->flyer_attr_dic.is_empty());
}

TEST_F(UnitWeaponsTest, AttackSpeedCountsEveryWeightAndStaysPositive) {
  const auto values = instance_by_json(loadout({"th_bow_0002", "h_shield_0001", "oh_sword_0003"}));
  EXPECT_DOUBLE_EQ(values->weight, 2.5 + 20 + 1.5);
  // Weight slows and proficiency speeds up: 1 - 0.12 + 0.1 = 0.98. The 24 is the load of all three
  // weapons, not just the bow's 2.5, and the 40 is the bow proficiency.
  EXPECT_DOUBLE_EQ(values->attack_speed_multiple, 1.0 - 24.0 / 200 + 40.0 / 400);
  // The switch uses the stored weight and does not sum it up again, so a load can be set directly.
  // 500 / 200 alone takes off 2.5, which would make the speed negative; the result stops at 0.1.
  values->weight = 500;
  UnitAttributeValuesUtils::change_and_compute_values(*values, Big::ONE_HAND_MELEE);
  EXPECT_DOUBLE_EQ(values->attack_speed_multiple, 0.1);
}

TEST_F(UnitWeaponsTest, ChangeByTypeList) {
  const auto values = instance_by_json(loadout({"th_bow_0002", "oh_sword_0003", ""}));
  const auto& assist = WeaponConstant::CHANGE_WEAPON_ASSIST_TYPE_DIC;
  const std::vector<WeaponBigType> to_melee(assist[0].begin(), assist[0].end());
  const std::vector<WeaponBigType> to_remote(assist[1].begin(), assist[1].end());
  EXPECT_TRUE(UnitAttributeValuesUtils::change_weapon_by_type_list(*values, to_melee));
  EXPECT_EQ(values->current_weapon_big_type, Big::ONE_HAND_MELEE);
  // Asking for a type that is already in hand also counts as success.
  EXPECT_TRUE(UnitAttributeValuesUtils::change_weapon_by_type_list(*values, to_melee));
  EXPECT_TRUE(UnitAttributeValuesUtils::change_weapon_by_type_list(*values, to_remote));
  EXPECT_EQ(values->current_weapon_big_type, Big::TWO_HAND_REMOTE);
  // Without a matching group the call returns false and leaves the weapon in hand as it was.
  EXPECT_FALSE(UnitAttributeValuesUtils::change_weapon_by_type_list(*values, {Big::ONE_HAND_LANCE}));
  EXPECT_EQ(values->current_weapon_big_type, Big::TWO_HAND_REMOTE);
  // A type without a group changes nothing.
  UnitAttributeValuesUtils::change_and_compute_values(*values, Big::TWO_HAND_POLE);
  EXPECT_EQ(values->current_weapon_big_type, Big::TWO_HAND_REMOTE);
}

TEST_F(UnitWeaponsTest, ABowOutOfShotsIsGone) {
  const auto values = instance_by_json(loadout({"th_bow_0002", "oh_sword_0003", ""}));
  // Keeps a handle to the bow's map so that it can be compared after the break.
  const Dictionary bow = values->weapon1;
  UnitAttributeValuesUtils::handle_weapon_break(*values, "weapon1");
  // The record's slot receives a new map with an empty uid; the old map is not cleared.
  // values->weapon1 still refers to the bow, so the record has to be read to learn that the slot
  // is empty.
  EXPECT_EQ(values->json["weapon1"], (Dictionary{{"uid", ""}}));
  EXPECT_TRUE(values->weapon1.same_as(bow));
  // The same call also brings the weight, the groups, the weapon in hand and the speed up to date;
  // 1.5 is the sword alone.
  EXPECT_DOUBLE_EQ(values->weight, 1.5);
  EXPECT_EQ(big_types_of(*values), (std::vector<WeaponBigType>{Big::ONE_HAND_MELEE}));
  EXPECT_EQ(values->current_weapon_big_type, Big::ONE_HAND_MELEE);
  EXPECT_EQ(values->speed_real, UnitUtils::get_speed(60, 1));
}

TEST_F(UnitWeaponsTest, LosingTheLaterOfTwoLikeWeaponsBringsBackTheEarlier) {
  const auto values = instance_by_json(loadout({"oh_sword_0003", "oh_axe_0002", "th_bow_0002"}));
  UnitAttributeValuesUtils::change_and_compute_values(*values, Big::ONE_HAND_MELEE);
  // The axe in weapon2 is the main weapon of the melee group. Its loss must not remove the group,
  // since the sword in weapon1 still belongs there.
  UnitAttributeValuesUtils::handle_weapon_break(*values, "weapon2");
  EXPECT_EQ(values->current_weapon_big_type, Big::ONE_HAND_MELEE);
  EXPECT_EQ(uid_of(values->main_weapon), "oh_sword_0003");
}

TEST_F(UnitWeaponsTest, ABrokenShieldLeavesEveryGroup) {
  const auto values = instance_by_json(loadout({"oh_sword_0003", "shield_0005", "shield_0003"}));
  // Of two shields the earlier slot is used, here the one with a block value of 150, whereas of
  // two like weapons the later one counts.
  EXPECT_DOUBLE_EQ(values->block_def, 150);
  UnitAttributeValuesUtils::handle_weapon_break(*values, "weapon2");
  // The second shield moves up.
  EXPECT_EQ(uid_of(values->offhand_weapon), "shield_0003");
  EXPECT_DOUBLE_EQ(values->block_def, 120);
  UnitAttributeValuesUtils::handle_weapon_break(*values, "weapon3");
  // With no shield left, both block figures must drop to zero and not keep those of the last
  // shield.
  EXPECT_EQ(uid_of(values->offhand_weapon), "");
  EXPECT_DOUBLE_EQ(values->block_def, 0);
  EXPECT_DOUBLE_EQ(values->block_prob, 0);
  EXPECT_DOUBLE_EQ(values->weight, 1.5);
  // A slot name that is no weapon slot changes nothing.
  UnitAttributeValuesUtils::handle_weapon_break(*values, "armour");
  EXPECT_DOUBLE_EQ(values->weight, 1.5);
}

TEST_F(UnitWeaponsTest, AGreatShieldSetDownAndTakenBack) {
  const auto values = instance_by_json(loadout({"th_crossbow_0001", "h_shield_0001", ""}));
  // Weight and speed are noted before the shield is set down, as taking it back has to restore
  // both exactly.
  const double weight = values->weight;
  const int64_t speed = values->speed_real;
  // The handle is taken before the break, while the slot still refers to the shield. It stands for
  // the shield on the ground, whose hit points can change there.
  Dictionary shield = values->weapon2;
  UnitAttributeValuesUtils::handle_weapon_break(*values, "weapon2");
  EXPECT_EQ(uid_of(values->b_shield_json), "");
  EXPECT_GT(values->speed_real, speed);
  shield["e_hp"] = 1234;

  UnitAttributeValuesUtils::take_back_h_shield(*values, shield);
  EXPECT_DOUBLE_EQ(values->weight, weight);
  EXPECT_EQ(values->speed_real, speed);
  // The very same map returns to the back, so the damage taken on the ground is kept and e_hp is
  // not reset to full.
  EXPECT_TRUE(values->b_shield_json.same_as(shield));
  EXPECT_EQ(values->b_shield_json["e_hp"], Variant(1234));
  // Taking the shield back must not change the weapon in hand.
  EXPECT_EQ(values->current_weapon_big_type, Big::TWO_HAND_REMOTE);
}
