/*
 * Covers how small stored records grow into full ones and how teams and battlefield nodes are
 * queried. transform_data joins a soldier or hero item with its catalogue row or hero record,
 * handle_defalut_props then fills in what is still missing, and instance_by_json computes the
 * battle values. Since dictionaries are shared handles, the tests check with same_as and with
 * writes which parts are copied and which are shared. The later tests use two small node classes
 * to try the node queries of UnitUtils.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/node.h"
#include "game/equipment/equipment_list_body.h"
#include "game/unit/base_utils.h"
#include "game/unit/unit_attribute_values_utils.h"
#include "game/unit/unit_config.h"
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
namespace Living = UnitConstant::LIVING_STATUS_ENUM;
namespace Group = UnitConstant::GROUP_TYPE_ENUM;

class UnitRecordTest : public UnitTest {};

TEST_F(UnitRecordTest, SoldierExpansionTakesTheRowAndTheDefaults) {
  const Dictionary record = soldier("test_soldier_0001");
  // The result is optional and is read here without a check because the uid is known to exist.
  // UnknownBasesFailWithoutValues covers the records that give none.
  Dictionary expanded = *BaseUtils::transform_data(record);
  EXPECT_EQ(expanded["hero_name"], Variant("长矛战士"));
  EXPECT_FALSE(expanded.has("hero_uid"));
  // Completion has to come after the expansion. By then the row's 35 for base_physical is in place
  // and is kept, whereas practise_th_pole, still missing, gets 0.
  UnitUtils::handle_defalut_props(expanded);

  EXPECT_EQ(expanded["base_physical"], Variant(35));
  EXPECT_EQ(expanded["practise_th_pole"], Variant(0));
  EXPECT_EQ(expanded["treasure"], (Dictionary{{"uid", ""}}));
  EXPECT_EQ(expanded["living_status"], Variant(Living::LIVING));
  EXPECT_EQ(expanded["hero_action_status"], Variant(UnitConstant::HERO_ACTION_STATUS_ENUM::FREE));
  EXPECT_EQ(expanded["unit_index"], Variant(-1));
  // Soldiers carry the number, not a text.
  EXPECT_TRUE(expanded["hero_uid"].is_int());
  EXPECT_EQ(expanded["hero_uid"], Variant(-1));
  // With the hero uid at -1, a soldier is identified by its soldier_uid.
  EXPECT_EQ(UnitUtils::get_uid(expanded), "test_soldier_0001");
  // The hair can be any entry of the list, so the test asks for membership. The body list has a
  // single entry, which allows the exact comparison below.
  EXPECT_TRUE(UnitConfig::RANDOM_HAIR_LIST().has(expanded["hair"].as_dictionary()["uid"]));
  EXPECT_EQ(expanded["body"], (Dictionary{{"uid", "body_0001"}}));
  // The stored record stays small.
  EXPECT_EQ(record.size(), 5);
}

TEST_F(UnitRecordTest, CompletionFillsOnlyWhatIsMissing) {
  // hero_name is present but nil. Whether a key exists decides about a default, not whether its
  // value is set, so the nil must survive.
  Dictionary record{{"unit_type", kSoldier}, {"living_status", Living::SERIOUS_INJURY}, {"hero_name", Variant()}};
  UnitUtils::handle_defalut_props(record);
  EXPECT_EQ(record["living_status"], Variant(Living::SERIOUS_INJURY));
  EXPECT_TRUE(record["hero_name"].is_nil());
  // The three given keys count too, so completion added 61. The given keys keep places 0 to 2,
  // which makes index 3 the first one added.
  EXPECT_EQ(record.size(), 64);
  // Completion adds the keys in the table's order.
  EXPECT_EQ(record.keys()[3], Variant("armour"));
  EXPECT_EQ(record.keys().back(), Variant("unallocated_attribute_point"));

  Dictionary other{{"unit_type", kSoldier}};
  UnitUtils::handle_defalut_props(other);
  // Each record must get its own containers for the defaults. With shared ones, putting armour on
  // one unit would dress the other as well.
  EXPECT_FALSE(other["armour"].as_dictionary().same_as(record["armour"].as_dictionary()));
  EXPECT_FALSE(other["upgrade_list"].as_array().same_as(record["upgrade_list"].as_array()));
}

TEST_F(UnitRecordTest, ItemKeysWinOverTheHeroRecord) {
  // This is the registered record itself, so the flag set below is what the expansion finds.
  Dictionary hero = hero_record(kCompanionUid);
  hero["is_leader"] = true;
  const Dictionary item = hero_item(kCompanionUid, false);
  const Dictionary expanded = *BaseUtils::transform_data(item);
  // The item says false and the hero record true: the item wins. The name, which the item lacks,
  // comes from the hero record.
  EXPECT_EQ(expanded["is_leader"], Variant(false));
  EXPECT_EQ(expanded["hero_name"], Variant("卡迪·奥利"));
  // The expansion must not write the item's value back into the registered hero.
  EXPECT_EQ(hero["is_leader"], Variant(true));
}

TEST_F(UnitRecordTest, ExpansionsCopyTheRowButShareTheRecordsOwnMaps) {
  Dictionary record = soldier("test_soldier_0001");
  record["hair"] = Dictionary{{"uid", "hair_0002"}};
  Dictionary first = *BaseUtils::transform_data(record);
  const Dictionary second = *BaseUtils::transform_data(record);

  // Changes a nested map that came from the catalogue row. Neither the second expansion nor the
  // registered row may see it, or one soldier's new weapon would arm its whole kind.
  first["weapon1"].as_dictionary()["uid"] = "oh_axe_0002";
  EXPECT_EQ(second["weapon1"].as_dictionary()["uid"], Variant("oh_pole_0001"));
  EXPECT_EQ(army().soldier_dic.get("test_soldier_0001").as_dictionary()["weapon1"].as_dictionary()["uid"],
            Variant("oh_pole_0001"));

  // Maps that belong to the record itself are not copied. Changing the contents of first["hair"]
  // would therefore change the stored record and the second expansion too.
  EXPECT_TRUE(first["hair"].as_dictionary().same_as(record["hair"].as_dictionary()));
  EXPECT_TRUE(second["hair"].as_dictionary().same_as(record["hair"].as_dictionary()));
}

TEST_F(UnitRecordTest, LevelledHeroAttributesAreComputedOnce) {
  struct Case {
    int64_t level;
    int64_t physical;
  };
  // Physique is 40 plus 100 * level / 100, so 41 at level 1 and 43 at level 3. Strength gains 86 *
  // 3 / 100, cut to 2, at level 3 and ends at 32.
  for (const Case c : {Case{1, 41}, Case{3, 43}}) {
    Dictionary record{{"unit_type", kHero},
                      {"other_level", c.level},
                      {"init_base_strength", 30},
                      {"init_base_agile", 20},
                      {"init_base_physical", 40},
                      {"init_base_intellect", 20},
                      {"init_base_charm", 10},
                      {"potential_base_strength", 86},
                      {"potential_base_agile", 70},
                      {"potential_base_physical", 100},
                      {"potential_base_intellect", 50},
                      {"potential_base_charm", 50}};
    UnitUtils::handle_defalut_props(record);
    EXPECT_EQ(record["base_physical"], Variant(c.physical)) << c.level;
    // A potential of 86 adds nothing at level 1.
    EXPECT_EQ(record["base_strength"], Variant(30 + 86 * c.level / 100)) << c.level;
    // A fresh computation at level 9 would give a physique of 49. The old figure has to stay,
    // because attributes that are already there are not computed again.
    record["other_level"] = 9;
    UnitUtils::handle_hero_base_prop(record);
    EXPECT_EQ(record["base_physical"], Variant(c.physical));
  }
  // 86 * 5 is 430, and the division by 100 drops the remainder, so 4 is added to 20.
  EXPECT_EQ(UnitUtils::get_base_prop(20, 86, 5), 24);

  // Having base_strength marks the attributes as settled. base_agile then gets the plain default 0
  // and nothing from init_base_agile.
  Dictionary with_strength{{"unit_type", kHero}, {"base_strength", 7}, {"init_base_agile", 50}};
  UnitUtils::handle_defalut_props(with_strength);
  EXPECT_EQ(with_strength["base_strength"], Variant(7));
  EXPECT_EQ(with_strength["base_agile"], Variant(0));
}

// A damaged save can name a kind or hero that no longer exists, or lose the unit type.
TEST_F(UnitRecordTest, UnknownBasesFailWithoutValues) {
  // The last two records name a kind that does exist. They fail because of the unit type, which is
  // missing in one and neither hero nor soldier in the other.
  const Dictionary records[] = {
      soldier("soldier_gone_0001"),
      hero_item("hero_gone"),
      Dictionary{{"soldier_uid", "test_soldier_0001"}},
      Dictionary{{"unit_type", 7}, {"soldier_uid", "test_soldier_0001"}},
  };
  for (const Dictionary& record : records) {
    // The functions report the same failure in different ways: an empty optional, a null pointer
    // or false. Callers have to check for the form that belongs to the function they use.
    EXPECT_FALSE(BaseUtils::transform_data(record).has_value()) << Variant(record).to_string();
    EXPECT_EQ(UnitAttributeValuesUtils::instance_by_json(record), nullptr) << Variant(record).to_string();
    EXPECT_FALSE(SoldierUnits::get_is_allow_upgrade_by_json(record));
    EXPECT_FALSE(UnitAttributeValuesUtils::get_hp_max_by_json(record).has_value());
  }
  // A team with one bad member. list_injury_json returns nothing for either member, while
  // get_list_by_json_list keeps a null in the bad one's place so that indexes still match the
  // team.
  const Array team{records[0], soldier("test_soldier_0001")};
  EXPECT_EQ(UnitUtils::list_injury_json(team).size(), 0);
  EXPECT_EQ(UnitAttributeValuesUtils::get_list_by_json_list(team)[0], nullptr);
  EXPECT_NE(UnitAttributeValuesUtils::get_list_by_json_list(team)[1], nullptr);
}

TEST_F(UnitRecordTest, LivingStatusOfHeroItemsComesFromTheirRecords) {
  // The status is set on the registered hero. The team item below carries no status of its own, so
  // the queries have to look it up there.
  Dictionary hero = hero_record(kCompanionUid);
  hero["living_status"] = Living::SERIOUS_INJURY;
  Dictionary injured_soldier = soldier("test_soldier_0001");
  injured_soldier["living_status"] = Living::SERIOUS_INJURY;
  const Dictionary dead_soldier{
      {"unit_type", kSoldier}, {"soldier_uid", "test_soldier_0001"}, {"living_status", Living::DEATH}};
  const Array team{hero_item(kCompanionUid), hero_item("hero_142e9771-0570-49ce-9128-cad0499c2c8d"),
                   soldier("test_soldier_0001"), injured_soldier, dead_soldier};

  EXPECT_FALSE(UnitUtils::is_living_by_json(team[0].as_dictionary()));
  EXPECT_TRUE(UnitUtils::is_living_by_json(team[1].as_dictionary()));
  // The living are the second hero and the soldier without a living_status key, so a missing
  // status counts as living. The injured are the companion and injured_soldier, and the dead
  // soldier brings the total to five.
  EXPECT_EQ(UnitUtils::get_count_by_living_status(team, Living::LIVING), 2);
  EXPECT_EQ(UnitUtils::get_count_by_living_status(team, Living::SERIOUS_INJURY), 2);
  EXPECT_EQ(UnitUtils::get_count_by_living_status(team, Living::DEATH), 1);
  EXPECT_EQ(UnitUtils::get_count_by_living_status(Array(), Living::LIVING), 0);

  EXPECT_EQ(UnitUtils::list_hero_json(team).size(), 2);
  const Array living_heroes = UnitUtils::list_hero_json(team, Living::LIVING);
  ASSERT_EQ(living_heroes.size(), 1);
  // The status is read from the hero record, but the list returns the team's own item and not that
  // record.
  EXPECT_TRUE(living_heroes[0].as_dictionary().same_as(team[1].as_dictionary()));
  EXPECT_EQ(UnitUtils::get_hero_count(team), 2);
  EXPECT_EQ(UnitUtils::list_injury_json(team).size(), 2);
  EXPECT_TRUE(UnitUtils::is_serious_injury_by_json(injured_soldier));
  EXPECT_FALSE(UnitUtils::is_serious_injury_by_json(soldier("test_soldier_0001")));
}

TEST_F(UnitRecordTest, LeaderAndHeroLookUps) {
  const Dictionary first = soldier("test_soldier_0001");
  Dictionary leader = soldier("test_soldier_0002");
  leader["is_leader"] = true;
  // The flagged unit is found although it stands second. Without a flag the first member takes the
  // role, and an empty team gives an empty dictionary.
  EXPECT_TRUE(UnitUtils::get_leader_json(Array{first, leader}).same_as(leader));
  EXPECT_TRUE(UnitUtils::get_leader_json(Array{first, soldier("test_soldier_0002")}).same_as(first));
  EXPECT_TRUE(UnitUtils::get_leader_json(Array()).is_empty());

  const Array heroes{hero_record(kCompanionUid), hero_record("hero_5f860dea-35a8-754f-b549-813dde98f4a9")};
  EXPECT_EQ(UnitUtils::get_hero_index(heroes, "hero_5f860dea-35a8-754f-b549-813dde98f4a9"), 1);
  EXPECT_EQ(UnitUtils::get_hero_index(heroes, "hero_gone"), -1);

  // The roster contains no player, so there is none until a player record is registered.
  EXPECT_FALSE(UnitUtils::get_player_json().has_value());
  // Registration keeps the dictionary it is given, so without the copy the shared template itself
  // would become the live player record.
  HeroUtils::add_hero_data(InitHeroConstants::INIT_CHARACTER_JSON().duplicate(true));
  EXPECT_EQ(UnitUtils::get_player_json()->get("is_player"), Variant(true));
}

TEST_F(UnitRecordTest, LookListsByPart) {
  EXPECT_EQ(UnitUtils::get_list_by_part_enum(UnitConstant::PART_ENUM::HAIR).size(), 7);
  EXPECT_EQ(UnitUtils::get_list_by_part_enum(UnitConstant::PART_ENUM::BODY).front(),
            EquipmentListBody::BODY_LIST().get("body_0001"));
  // A part number without a list gives an empty array, not an error.
  EXPECT_TRUE(UnitUtils::get_list_by_part_enum(2).is_empty());
}

namespace {

// Offers just the BiologyNode interface on top of a plain node, which shows that the type and
// death queries need nothing from a team unit.
class TestMachine : public engine::Node, public BiologyNode {
 public:
  UnitConstant::BIOLOGY_TYPE_ENUM::Value get_biology_type() const override {
    return UnitConstant::BIOLOGY_TYPE_ENUM::CATAPULT;
  }
  UnitConstant::LIVING_STATUS_ENUM::Value get_living_status() const override { return Living::DEATH; }
};

// A unit whose status, machine work and remote weapon are public fields, so that a test can change
// them between checks. The group is read from the values, so these must not be null when it is
// asked for.
class TestUnit : public engine::Node, public BSTeamUnitNode {
 public:
  explicit TestUnit(std::shared_ptr<UnitAttributeValues> values) : values_(std::move(values)) {}
  UnitConstant::BIOLOGY_TYPE_ENUM::Value get_biology_type() const override {
    return UnitConstant::BIOLOGY_TYPE_ENUM::SOLDIER;
  }
  UnitConstant::LIVING_STATUS_ENUM::Value get_living_status() const override { return living_status; }
  const std::shared_ptr<UnitAttributeValues>& get_values() const override { return values_; }
  Group::Value get_group_type() const override { return values_->group_type; }
  UnitConstant::MACHINE_WORKER_STATUS_ENUM::Value get_machine_worker_status() const override {
    return machine_worker_status;
  }
  bool get_is_has_remote_weapon() const override { return is_has_remote_weapon; }

  UnitConstant::LIVING_STATUS_ENUM::Value living_status = Living::LIVING;
  UnitConstant::MACHINE_WORKER_STATUS_ENUM::Value machine_worker_status =
      UnitConstant::MACHINE_WORKER_STATUS_ENUM::NO_WORK;
  bool is_has_remote_weapon = false;

 private:
  std::shared_ptr<UnitAttributeValues> values_;
};

}  // namespace

TEST_F(UnitRecordTest, BattlefieldNodeTests) {
  Dictionary horse_archer = soldier("test_soldier_0018");
  // Set in the record and not on the node: the group has to travel through the computed values to
  // reach get_group_type.
  horse_archer["group_type"] = Group::ENEMY;
  TestUnit rider(UnitAttributeValuesUtils::instance_by_json(horse_archer));
  TestUnit footman(UnitAttributeValuesUtils::instance_by_soldier_uid("test_soldier_0001"));
  const TestMachine catapult;
  // Has no biology interface at all, so it must match neither of the types asked for.
  const engine::Node plain;

  EXPECT_TRUE(UnitUtils::is_biology_type(&catapult, UnitConstant::BIOLOGY_TYPE_ENUM::CATAPULT));
  EXPECT_TRUE(UnitUtils::is_biology_type(&rider, UnitConstant::BIOLOGY_TYPE_ENUM::SOLDIER));
  for (const auto type : {UnitConstant::BIOLOGY_TYPE_ENUM::CATAPULT, UnitConstant::BIOLOGY_TYPE_ENUM::SOLDIER}) {
    EXPECT_FALSE(UnitUtils::is_biology_type(&plain, type));
  }
  EXPECT_TRUE(UnitUtils::is_die_by_node(catapult));
  rider.living_status = Living::SERIOUS_INJURY;
  EXPECT_TRUE(UnitUtils::is_serious_injury_by_node(rider));
  EXPECT_FALSE(UnitUtils::is_die_by_node(rider));

  // One match among the listed groups is enough. The footman, built from a uid alone, belongs to
  // neither of them.
  EXPECT_TRUE(UnitUtils::is_group(rider, {Group::PLAYER, Group::ENEMY}));
  EXPECT_FALSE(UnitUtils::is_group(footman, {Group::PLAYER, Group::ENEMY}));
  EXPECT_TRUE(UnitUtils::is_infantry(footman));
  EXPECT_FALSE(UnitUtils::is_infantry(rider));

  // A horse archer needs both a mount and a remote weapon. The rider fails until its flag is set,
  // and the footman still fails with the flag because he is on foot.
  EXPECT_FALSE(UnitUtils::is_horse_archers(rider));
  rider.is_has_remote_weapon = true;
  footman.is_has_remote_weapon = true;
  EXPECT_TRUE(UnitUtils::is_horse_archers(rider));
  EXPECT_FALSE(UnitUtils::is_horse_archers(footman));

  EXPECT_TRUE(UnitUtils::is_no_machine_work(footman));
  footman.machine_worker_status = UnitConstant::MACHINE_WORKER_STATUS_ENUM::IN_POSITION;
  EXPECT_FALSE(UnitUtils::is_no_machine_work(footman));
}

TEST_F(UnitRecordTest, TrophiesListEveryWornItemByUidAlone) {
  Dictionary record{{"unit_type", kSoldier}, {"soldier_uid", "test_soldier_0001"}};
  // Replaces the row's armour and adds a quality. The expected trophy has the uid alone, so the
  // quality is dropped on the way.
  record["armour"] = Dictionary{{"uid", "armour_0013"}, {"quality", WeaponConstant::EQUIPMENT_QUALITY_ENUM::LEGEND}};
  const TestUnit fallen(UnitAttributeValuesUtils::instance_by_json(record));
  Dictionary bare{{"unit_type", kSoldier}, {"soldier_uid", "test_soldier_0008"}};
  // An explicit empty uid wins over the row's equipment, so this soldier really wears nothing in
  // these slots and must add no trophy.
  for (const char* slot : {"armour", "helmet", "shoes", "weapon1", "weapon2", "weapon3"})
    bare[slot] = Dictionary{{"uid", ""}};
  const TestUnit stripped(UnitAttributeValuesUtils::instance_by_json(bare));

  // The stripped unit comes first on purpose: it must leave no gap ahead of the fallen one's
  // items. The order is armour, helmet, shoes and then weapons, unlike list_equipment_uid, which
  // starts with the weapons.
  const Array trophies = UnitUtils::get_equip_json_list_by_node({&stripped, &fallen});
  const Array expected_uids{"armour_0013", "helmet_0012", "shoes_0006", "oh_pole_0001", "shield_0005"};
  // Ends the test on a wrong length, so the loop never reads past the expected uids.
  ASSERT_EQ(trophies.size(), expected_uids.size());
  for (int64_t i = 0; i < trophies.size(); ++i) {
    EXPECT_EQ(trophies[i], (Dictionary{{"weapon_dic", Dictionary{{"uid", expected_uids[i]}}}, {"count", 1}}));
  }
}
