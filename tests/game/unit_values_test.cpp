/*
 * Builds attribute values from soldier and hero records and checks both the returned values and
 * what the build writes back into the record. instance_by_json works on a whole record, fills in
 * missing parts such as the look and marks the equipment slots, while a hero item is expanded into
 * a separate copy. The later tests cover the figures derived from such a build, namely combat
 * capability, price and hit point maximum, and then the helpers that sum up or count a team.
 * Because dictionaries are shared, identity checks with same_as matter here as much as equality.
 */
#include <gtest/gtest.h>

#include "game/equipment/good_constant.h"
#include "game/equipment/weapon_constant.h"
#include "game/unit/unit_attribute_values_utils.h"
#include "game/unit/unit_utils.h"
#include "unit_fixture.h"

using namespace sandtable;
using engine::Array;
using engine::Dictionary;
using engine::Variant;
using test_support::kCompanionUid;
using test_support::kHero;
using test_support::kSoldier;
using test_support::UnitTest;
using UnitAttributeValuesUtils::instance_by_json;
using UnitAttributeValuesUtils::instance_by_soldier_uid;
namespace Group = UnitConstant::GROUP_TYPE_ENUM;
namespace Quality = WeaponConstant::EQUIPMENT_QUALITY_ENUM;

class UnitValuesTest : public UnitTest {};

// The build stores the look it picks in the record, so a second build finds it there. Both builds
// must hold the very same hair map, not just an equal one; otherwise a unit could change its look
// between two computations.
TEST_F(UnitValuesTest, SoldierKeepsTheLookOfItsFirstComputation) {
  Dictionary maid = soldier("soldier_0003");
  const auto first = instance_by_json(maid);
  ASSERT_TRUE(maid.has("hair"));
  ASSERT_TRUE(maid.has("body"));
  EXPECT_TRUE(common().female_hair_id_list.has(maid["hair"].as_dictionary()["uid"]));
  const Dictionary hair = maid["hair"].as_dictionary();
  const auto second = instance_by_json(maid);
  EXPECT_TRUE(second->hair.same_as(hair));
  EXPECT_TRUE(first->hair.same_as(hair));

  // A look that is already there is kept, and just the missing part is added.
  Dictionary with_hair = soldier("test_soldier_0001");
  with_hair["hair"] = Dictionary{{"uid", "hair_0007"}};
  instance_by_json(with_hair);
  EXPECT_EQ(with_hair["hair"], (Dictionary{{"uid", "hair_0007"}}));
  EXPECT_EQ(with_hair["body"].as_dictionary()["uid"], Variant("body_0001"));
}

TEST_F(UnitValuesTest, HeroItemIsExpandedAndWholeRecordIsCompletedInPlace) {
  // A hero item only points to a registered hero. The build works on its own copy, so neither the
  // filled-in defaults nor the slot marks may show up in the registered record.
  const Dictionary registered = hero_record(kCompanionUid);
  const Dictionary before = registered.duplicate(true);
  const auto from_item = instance_by_json(hero_item(kCompanionUid));
  EXPECT_EQ(from_item->hero_name, "卡迪·奥利");
  EXPECT_FALSE(from_item->json.same_as(registered));
  EXPECT_EQ(registered, before);
  EXPECT_FALSE(registered["weapon1"].as_dictionary().has("weapon_num_str"));

  // A whole record is the opposite case: the values hold this very map as their json, and the
  // missing fields, such as a star of 1, are written into it.
  Dictionary whole{{"unit_type", kHero},
                   {"hero_uid", "hero_new"},
                   {"hero_name", "新英雄"},
                   {"weapon1", Dictionary{{"uid", "oh_axe_0002"}}}};
  const auto from_record = instance_by_json(whole);
  ASSERT_NE(from_record, nullptr);
  EXPECT_TRUE(from_record->json.same_as(whole));
  EXPECT_EQ(whole["weapon1"].as_dictionary()["weapon_num_str"], Variant("weapon1"));
  EXPECT_EQ(whole["weapon1"].as_dictionary()["good_origin"], Variant(GoodConstant::GOOD_ORIGIN_ENUM::MINE));
  EXPECT_EQ(whole["star"], Variant(1));
  // The weapon gets a good_origin during completion, the treasure slot does not.
  EXPECT_FALSE(whole["treasure"].as_dictionary().has("good_origin"));
}

TEST_F(UnitValuesTest, HitPointsFromTheRecord) {
  struct Case {
    Variant hp;
    double expected;
  };
  // test_soldier_0001: physique 35, at most 1180.
  const Case cases[] = {{-1, 1180}, {Variant(), 1180}, {0, 0}, {500, 500}, {5000, 1180}, {250.5, 250.5}};
  for (const Case& c : cases) {
    Dictionary record{{"unit_type", kSoldier}, {"soldier_uid", "test_soldier_0001"}};
    // For the empty case the key is left out altogether instead of being stored as null.
    if (!c.hp.is_nil()) record["hp"] = c.hp;
    const auto values = instance_by_json(record);
    EXPECT_EQ(values->hp_max, 1180);
    EXPECT_DOUBLE_EQ(values->hp, c.expected) << c.hp.to_string();
  }
}

// The arms type is not given by the caller; it comes with the kind's mount, and the starting speed
// and acceleration change together with it.
TEST_F(UnitValuesTest, MountDecidesArmsSpeedAndAcceleration) {
  const auto infantry = instance_by_soldier_uid("test_soldier_0001");
  EXPECT_EQ(infantry->arms_type, UnitConstant::ARMS_TYPE_ENUM::INFANTRY);
  EXPECT_EQ(infantry->speed_init, 60);
  EXPECT_EQ(infantry->walk_acceleration, 5);
  const auto cavalry = instance_by_soldier_uid("test_soldier_0005");
  EXPECT_EQ(cavalry->arms_type, UnitConstant::ARMS_TYPE_ENUM::CAVALRY);
  EXPECT_EQ(cavalry->speed_init, 130);
  EXPECT_EQ(cavalry->walk_acceleration, 8);
}

TEST_F(UnitValuesTest, EnemyGroupsFollowTheSide) {
  struct Case {
    Group::Value side;
    std::vector<Group::Value> enemies;
  };
  const Case cases[] = {{Group::NEUTRALITY, {}},
                        {Group::PLAYER, {Group::ENEMY}},
                        {Group::FRIEND, {Group::ENEMY}},
                        {Group::ENEMY, {Group::PLAYER, Group::FRIEND}}};
  for (const Case& c : cases) {
    Dictionary record = soldier("test_soldier_0001");
    record["group_type"] = c.side;
    // This stored list is there to be ignored: enemies are derived from group_type. A record on
    // the player's side would otherwise come out as its own enemy.
    record["enemy_group_type"] = Array{Group::PLAYER};
    EXPECT_EQ(instance_by_json(record)->enemy_group_type, c.enemies) << c.side;
  }
}

TEST_F(UnitValuesTest, IdentityOfSoldiersAndHeroes) {
  const auto values = instance_by_soldier_uid("test_soldier_0001");
  // A soldier has no hero, which is expressed by the integer -1 and not by a string. Code that
  // compares hero_uid has to expect both types.
  EXPECT_EQ(values->hero_uid, Variant(-1));
  EXPECT_TRUE(values->hero_uid.is_int());
  EXPECT_EQ(values->uid, "test_soldier_0001");
  EXPECT_EQ(values->team_num, 1);
  EXPECT_EQ(values->shortcut_num, 1);
  EXPECT_DOUBLE_EQ(values->hp, values->hp_max);
  EXPECT_EQ(values->unit_detail_type, UnitConstant::UNIT_DETAIL_TYPE_ENUM::SOLDIER);
  EXPECT_EQ(values->skill_manage, 2);
  EXPECT_EQ(values->skill_trade, 1);

  const auto hero = instance_by_json(hero_item(kCompanionUid, true));
  // The common uid field holds the soldier kind for soldiers and the hero's uid for heroes, so
  // unit_detail_type tells which of the two it is.
  EXPECT_EQ(hero->uid, kCompanionUid);
  EXPECT_EQ(hero->unit_detail_type, UnitConstant::UNIT_DETAIL_TYPE_ENUM::HERO);
  EXPECT_TRUE(hero->is_leader);
  EXPECT_EQ(hero->skill_plunder, 2);
}

TEST_F(UnitValuesTest, ArmourQualityScalesDefence) {
  struct Case {
    Quality::Value quality;
    double def;
  };
  // With a common defence of 15, the factors are 0.5 for defective and 1.4 for legendary armour,
  // giving 7.5 and 21.
  for (const Case c : {Case{Quality::DEFECTIVE, 7.5}, Case{Quality::COMMON, 15}, Case{Quality::LEGEND, 21}}) {
    Dictionary record = soldier("test_soldier_0001");
    record["armour"] = Dictionary{{"uid", "armour_0008"}, {"quality", c.quality}};
    // Helmet and shoes are emptied so that the defence comes from the armour alone.
    record["helmet"] = Dictionary{{"uid", ""}};
    record["shoes"] = Dictionary{{"uid", ""}};
    const auto values = instance_by_json(record);
    EXPECT_DOUBLE_EQ(values->def, c.def) << c.quality;
    EXPECT_EQ(record["armour"].as_dictionary()["good_origin"], Variant(GoodConstant::GOOD_ORIGIN_ENUM::MINE));
  }
}

// A damaged save can hold a slot that is no equipment record, or a side that does not exist.
TEST_F(UnitValuesTest, DamagedFieldsGiveNoValues) {
  Dictionary null_slot = soldier("test_soldier_0001");
  null_slot["armour"] = Variant();
  Dictionary slot_without_uid = soldier("test_soldier_0001");
  slot_without_uid["weapon2"] = Dictionary{{"quality", 2}};
  Dictionary odd_side = soldier("test_soldier_0001");
  odd_side["group_type"] = 9;
  Dictionary odd_status = soldier("test_soldier_0001");
  odd_status["living_status"] = -3;
  // One bad field makes the whole build return nullptr; it is not replaced by a default. Code that
  // builds from stored records therefore has to check the pointer before using it.
  for (const Dictionary& record : {null_slot, slot_without_uid, odd_side, odd_status}) {
    EXPECT_EQ(instance_by_json(record), nullptr) << Variant(record).to_string();
  }
}

TEST_F(UnitValuesTest, CombatCapabilityAndMoneyValue) {
  // Campaign infantry: 30 + 30 + 35 + 0.6 × 100 + 50 × 3.
  EXPECT_EQ(instance_by_soldier_uid("test_soldier_0001")->combat_capability, 305);
  EXPECT_EQ(instance_by_soldier_uid("test_soldier_0001")->money_spend, 1200);
  // A lancer: (30 + 30 + 35 + 0.6 × 100 + 150) × 1.3; its price is its own.
  const auto lancer = instance_by_soldier_uid("test_soldier_0005");
  // 305 × 1.3 is 396.5, and the fraction is cut, not rounded.
  EXPECT_EQ(lancer->combat_capability, 396);
  EXPECT_EQ(lancer->money_spend, 1700);
  // A mounted robber priced by its capability: (30 + 30 + 30 + 0.6 × 170 + 150) × 1.3.
  const auto rider = instance_by_soldier_uid("wild_soldier_0004");
  EXPECT_EQ(rider->combat_capability, 444);
  // The price uses the capability after the cut: 342 × 1.3 = 444.6 becomes 444, and 444 × 4 gives
  // 1776. Multiplying before the cut would give 1778.
  EXPECT_EQ(rider->money_spend, 444 * 4);
  // The two-handed pole does not count.
  Dictionary pole = soldier("test_soldier_0001");
  pole["practise_th_pole"] = 100;
  EXPECT_EQ(instance_by_json(pole)->combat_capability, 305);
}

TEST_F(UnitValuesTest, HitPointMaximumOfARecord) {
  // These maxima follow 200 + 28 × physique: a physique of 20 gives 760 and one of 40 gives 1320.
  EXPECT_EQ(UnitAttributeValuesUtils::get_hp_max_by_json(soldier("regular_soldier_0001")), 760);
  EXPECT_EQ(UnitAttributeValuesUtils::get_hp_max_by_json(hero_item(kCompanionUid)), 200 + 28 * 41);
  Dictionary stronger = soldier("regular_soldier_0001");
  // A value in the record itself takes precedence over the one of its kind.
  stronger["base_physical"] = 40;
  EXPECT_EQ(UnitAttributeValuesUtils::get_hp_max_by_json(stronger), 1320);
  // Asking for the maximum must not pick a look, unlike a full build.
  EXPECT_FALSE(stronger.has("hair"));
}

// Many soldiers alike are worked out once; each still counts with its own hit points.
TEST_F(UnitValuesTest, TeamHitPointsOfRecordsAlikeButForTheirHitPoints) {
  // regular_soldier_0001 has 760 hit points at most.
  auto team = [](std::initializer_list<Dictionary> records) {
    Array units;
    // Each record is copied deeply, because a case may list the same one twice and the looks
    // written during the call would otherwise land in one shared map.
    for (const Dictionary& record : records) units.append(record.duplicate(true));
    return units;
  };
  const Dictionary full = soldier("regular_soldier_0001");
  Dictionary hurt = soldier("regular_soldier_0001");
  hurt["hp"] = 190;
  Dictionary without_hp = soldier("regular_soldier_0001");
  without_hp.erase("hp");
  Dictionary damaged = soldier("regular_soldier_0001");
  damaged["living_status"] = 99;
  const struct {
    Array team;
    int64_t percent;
  } cases[] = {
      {team({full, hurt, without_hp}), 75},  // (760 + 190 + 760) / 2280
      {team({hurt, full}), 62},              // 950 / 1520
      {team({hurt, without_hp, hurt}), 50},  // (190 + 760 + 190) / 2280
      {team({hurt, damaged, full}), 62},     // the damaged record counts for nothing
  };
  for (const auto& c : cases) EXPECT_EQ(UnitAttributeValuesUtils::get_hp_percent(c.team), c.percent);

  // As a full build does, each record gets its look, and nothing else.
  const Array units = team({full, without_hp});
  UnitAttributeValuesUtils::get_hp_percent(units);
  for (const engine::Variant& unit : units) {
    EXPECT_TRUE(unit.as_dictionary().has("hair"));
    EXPECT_TRUE(unit.as_dictionary().has("body"));
  }
  // A missing hp counts as full in the sum, yet it is not written into the record.
  EXPECT_FALSE(units[1].as_dictionary().has("hp"));
}

TEST_F(UnitValuesTest, TeamLists) {
  Dictionary half = soldier("regular_soldier_0001");
  half["hp"] = 380;
  Dictionary dead = soldier("regular_soldier_0001");
  dead["hp"] = 380;
  dead["living_status"] = UnitConstant::LIVING_STATUS_ENUM::DEATH;
  EXPECT_EQ(UnitAttributeValuesUtils::get_hp_percent(Array{soldier("regular_soldier_0001"), hero_item(kCompanionUid)}),
            100);
  // The dead soldier must not pull the result down: counted as 0 of 760 it would give 25 instead
  // of 50.
  EXPECT_EQ(UnitAttributeValuesUtils::get_hp_percent(Array{half, dead}), 50);
  // An empty team has a maximum of zero; the result is 0 and no division by zero takes place.
  EXPECT_EQ(UnitAttributeValuesUtils::get_hp_percent(Array()), 0);

  // Entries come in the order in which each uid first appears, and like units are merged even when
  // others stand between them. The unknown kind yields no values, so five records give three
  // entries.
  const auto counts = UnitAttributeValuesUtils::get_values_count_dic(UnitAttributeValuesUtils::get_list_by_json_list(
      Array{soldier("test_soldier_0002"), hero_item(kCompanionUid), soldier("test_soldier_0001"),
            soldier("test_soldier_0002"), soldier("soldier_gone")}));
  ASSERT_EQ(counts.size(), 3u);
  EXPECT_EQ(counts[0].uid, "test_soldier_0002");
  EXPECT_EQ(counts[0].count, 2);
  EXPECT_EQ(counts[1].uid, kCompanionUid);
  EXPECT_EQ(counts[2].count, 1);
}
