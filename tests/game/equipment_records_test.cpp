/*
 * Checks the handling of item records, the small dictionaries that hold a uid and optional keys
 * such as quality, color, good_origin and is_lock. The first tests follow a record from its uid
 * prefix through the equipment type to the resolved dictionary; the later ones cover what builds
 * on that: equality, stacking of goods, price, weight and lookups in a hero's slots. Dictionaries
 * share their storage when copied, so several tests check which records are written to and which
 * must stay untouched. Missing keys, empty uids and uids without a row are ordinary input here and
 * give defaults, not failures.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/equipment/good_constant.h"
#include "game/equipment/weapon_constant.h"
#include "game/equipment/weapon_utils.h"

using namespace sandtable;
using engine::Array;
using engine::Dictionary;
using engine::String;
using engine::Variant;
using Quality = WeaponConstant::EQUIPMENT_QUALITY_ENUM::Value;
namespace Type = WeaponConstant::EQUIPMENT_TYPE_ENUM;
namespace Grade = WeaponConstant::EQUIPMENT_QUALITY_ENUM;

namespace {

// Builds one entry of a goods list: the item record and how many of it there are. The callers keep
// their own handle to the entry, which lets them see a later change of its count.
Dictionary goods(const Dictionary& weapon_dic, int64_t count) {
  return Dictionary{{"weapon_dic", weapon_dic}, {"count", count}};
}

}  // namespace

TEST(EquipmentUids, PrefixIsTheTextBeforeTheLastUnderscore) {
  // The last underscore counts, not the first, because kinds such as th_crossbow contain one
  // themselves. Cutting at the first would turn "th_crossbow_0003" into "th". A uid without an
  // underscore has no prefix at all.
  const std::pair<const char*, const char*> cases[] = {
      {"th_crossbow_0003", "th_crossbow"}, {"helmet_000502", "helmet"},  {"th_crossbow_special0001", "th_crossbow"},
      {"h_shield_0001", "h_shield"},       {"oh_axe_0002", "oh_axe"},    {"", ""},
      {"nounderscore", ""},
  };
  for (const auto& [uid, prefix] : cases) EXPECT_EQ(WeaponUtils::get_name_prefix(uid), prefix) << uid;
}

TEST(EquipmentUids, KindSelectsTheEquipmentType) {
  // Both sorts of shield count as weapons. NOT_EQUIPMENT covers three situations: goods with rows
  // that are not worn (food, medicine), looks (hair), and kinds that have no catalogue or are
  // unknown.
  const std::pair<const char*, Type::Value> cases[] = {
      {"h_shield_0001", Type::WEAPON},      {"shield_0003", Type::WEAPON},   {"th_crossbow_0001", Type::WEAPON},
      {"armour_0001", Type::ARMOUR},        {"helmet_000503", Type::HELMET}, {"shoes_0011", Type::SHOES},
      {"horse_0002", Type::HORSE},          {"treasure_0001", Type::TREASURE}, {"food_0001", Type::NOT_EQUIPMENT},
      {"medicine_0001", Type::NOT_EQUIPMENT}, {"hair_0002", Type::NOT_EQUIPMENT}, {"th_firelock_0001", Type::NOT_EQUIPMENT},
      {"unknown_0001", Type::NOT_EQUIPMENT},
  };
  for (const auto& [uid, type] : cases) EXPECT_EQ(WeaponUtils::get_equipment_type_enum(uid), type) << uid;
}

TEST(EquipmentResolution, EmptyRecordResolvesToAColourOnly) {
  // The result is not an empty dictionary: the color key is present with a nil value. Code that
  // tests for an unresolved item by size has to allow for that one key.
  EXPECT_EQ(WeaponUtils::get_weapon_json(Dictionary{{"uid", ""}}), (Dictionary{{"color", Variant()}}));
  EXPECT_EQ(WeaponUtils::get_weapon_json(Dictionary{}), (Dictionary{{"color", Variant()}}));

  const Dictionary with_defaults = WeaponUtils::get_weapon_json_handle_defalut(Dictionary{{"uid", ""}});
  // The 14 numeric defaults listed below plus color make 15. The uid is left out, so its absence
  // still tells an empty slot from a real item.
  EXPECT_EQ(with_defaults.size(), 15);
  EXPECT_FALSE(with_defaults.has("uid"));
  for (const char* key : {"def", "crit_def", "weight", "block_prob", "block_def", "e_hp", "atk", "want_attack_range",
                          "attack_range", "hit_ratio_min", "hit_ratio_max", "crit_prob", "crit_atk_ratio",
                          "lance_break_prob"}) {
    EXPECT_EQ(with_defaults.get(key), Variant(0)) << key;
  }
}

// A save may hold an item whose row is gone, or a kind that never had a catalogue.
TEST(EquipmentResolution, LostItemsResolveEmptyAndPriceAtZero) {
  // The cases fail at different steps: armour has a catalogue but no such row, th_firelock and
  // oh_blunt have no catalogue, and the last uid gives no prefix to look up.
  for (const char* uid : {"armour_9999", "th_firelock_0001", "oh_blunt_0001", "nounderscore"}) {
    // The record carries a grade to show that it does not survive alone: a lost item gets no
    // quality, name prefix or companion fields.
    const Dictionary record{{"uid", uid}, {"quality", 3}};
    EXPECT_EQ(WeaponUtils::get_weapon_json(record), (Dictionary{{"color", Variant()}})) << uid;
    EXPECT_EQ(WeaponUtils::get_price(record), 0) << uid;
    EXPECT_EQ(WeaponUtils::get_weight2(record), 0.0) << uid;
    EXPECT_EQ(WeaponUtils::get_texture_path(WeaponUtils::get_weapon_json(record)), "") << uid;
  }
}

TEST(EquipmentResolution, AddsKindUidQualityAndNames) {
  // The record names no grade, so COMMON has to be filled in. Its origin belongs to the record
  // alone and must not reach the resolved item.
  const Dictionary record{{"uid", "oh_axe_0002"}, {"good_origin", GoodConstant::GOOD_ORIGIN_ENUM::MINE}};
  const Dictionary resolved = WeaponUtils::get_weapon_json(record);
  EXPECT_EQ(resolved.get("uid"), Variant("oh_axe_0002"));
  EXPECT_EQ(resolved.get("uid_prefix"), Variant("oh_axe"));
  EXPECT_EQ(resolved.get("quality"), Variant(Grade::COMMON));
  EXPECT_EQ(resolved.get("quality_name"), Variant("普通"));
  EXPECT_EQ(resolved.get("special_name"), Variant("(普通)单手斧"));
  // The key must exist even without a colour; checking only for nil would not tell a nil value
  // from a missing key.
  EXPECT_TRUE(resolved.has("color"));
  EXPECT_TRUE(resolved.get("color").is_nil());
  EXPECT_FALSE(resolved.has("good_origin"));
  // Resolving works on its own dictionary. If it wrote the defaults back, this record would grow
  // beyond its two keys.
  EXPECT_EQ(record.size(), 2);
}

TEST(EquipmentResolution, RowColourBeatsTheRecordsAndLooksFallBackToTheirFirstColour) {
  const engine::Color picked{0.1f, 0.2f, 0.3f, 1.0f};
  // A nil colour in the record counts as no choice, so the hair takes the first colour of its own
  // list.
  const Dictionary hair_row_first = WeaponUtils::get_weapon_json(Dictionary{{"uid", "hair_0001"}, {"color", Variant()}});
  const Dictionary hair_picked = WeaponUtils::get_weapon_json(Dictionary{{"uid", "hair_0001"}, {"color", picked}});
  // armour_0004 has a colour in its row, which wins over the picked one. shoes_0010 has none, so
  // there the record's colour is used, and without one the colour stays nil.
  const Dictionary armour = WeaponUtils::get_weapon_json(Dictionary{{"uid", "armour_0004"}, {"color", picked}});
  const Dictionary shoes_untinted = WeaponUtils::get_weapon_json_by_uid("shoes_0010");
  const Dictionary shoes_tinted = WeaponUtils::get_weapon_json(Dictionary{{"uid", "shoes_0010"}, {"color", picked}});
  // This style offers no colour to fall back to, so it resolves to nil like untinted shoes.
  const Dictionary bald = WeaponUtils::get_weapon_json_by_uid("hair_0006");

  EXPECT_EQ(hair_row_first.get("color"), Variant(engine::Color(0.24f, 0.24f, 0.24f, 1.0f)));
  EXPECT_EQ(hair_picked.get("color"), Variant(picked));
  EXPECT_EQ(armour.get("color"), Variant(engine::Color(0.73f, 0.64f, 0.64f, 1.0f)));
  EXPECT_TRUE(shoes_untinted.get("color").is_nil());
  EXPECT_EQ(shoes_tinted.get("color"), Variant(picked));
  EXPECT_TRUE(bald.get("color").is_nil());
}

TEST(EquipmentResolution, QualityComesFromTheRecordElseTheRowElseCommon) {
  struct Case {
    Dictionary record;
    Quality expected;
  };
  // A nil quality is treated like a missing one and falls through to the row, so treasure_0001
  // stays FINE. A quality of 0 is a real grade and must not be mistaken for missing.
  const Case cases[] = {
      {Dictionary{{"uid", "treasure_0001"}}, Grade::FINE},
      {Dictionary{{"uid", "treasure_0001"}, {"quality", 0}}, Grade::DEFECTIVE},
      {Dictionary{{"uid", "treasure_0001"}, {"quality", Variant()}}, Grade::FINE},
      {Dictionary{{"uid", "oh_sword_0002"}}, Grade::COMMON},
      {Dictionary{{"uid", "oh_sword_0002"}, {"quality", 5}}, Grade::LEGEND},
      // Not a grade: counts as COMMON, never an index past the multiplier lists.
      {Dictionary{{"uid", "oh_sword_0002"}, {"quality", 6}}, Grade::COMMON},
      {Dictionary{{"uid", "oh_sword_0002"}, {"quality", -1}}, Grade::COMMON},
      {Dictionary{{"uid", "treasure_0001"}, {"quality", 42}}, Grade::COMMON},
      {Dictionary{{"uid", "oh_sword_0002"}, {"quality", "3"}}, Grade::COMMON},
  };
  for (const Case& c : cases) {
    const Dictionary resolved = WeaponUtils::get_weapon_json(c.record);
    EXPECT_EQ(resolved.get("quality"), Variant(c.expected)) << c.record.get("uid").as_string() << " "
                                                            << c.record.get("quality").to_string();
  }
  // The value has to follow the corrected grade too: 80 is the attack at COMMON, not a product
  // with some other multiplier.
  EXPECT_EQ(WeaponUtils::get_weapon_json(Dictionary{{"uid", "oh_sword_0002"}, {"quality", 6}}).get("atk"), Variant(80));
}

TEST(EquipmentRecords, EqualityComparesUidEffectiveQualityAndOrigin) {
  using GoodConstant::GOOD_ORIGIN_ENUM::MINE;
  using GoodConstant::GOOD_ORIGIN_ENUM::OTHER;
  struct Case {
    Dictionary first;
    Dictionary second;
    bool equal;
  };
  // Quality is compared after defaults are applied, so a missing one equals an explicit 2 for the
  // axe. The origin gets no such default: MINE against a missing origin is unequal. Lock, colour,
  // price, remaining e_hp and slot name play no part, and an empty uid equals a record without
  // one.
  const Case cases[] = {
      {Dictionary{{"uid", "oh_axe_0002"}}, Dictionary{{"uid", "oh_axe_0002"}, {"quality", 2}}, true},
      {Dictionary{{"uid", "oh_axe_0002"}, {"quality", 2}}, Dictionary{{"uid", "oh_axe_0002"}, {"quality", 3}}, false},
      {Dictionary{{"uid", "oh_axe_0002"}}, Dictionary{{"uid", "oh_axe_0003"}}, false},
      // A treasure without a grade is the row's FINE one.
      {Dictionary{{"uid", "treasure_0001"}}, Dictionary{{"uid", "treasure_0001"}, {"quality", 3}}, true},
      {Dictionary{{"uid", "treasure_0001"}}, Dictionary{{"uid", "treasure_0001"}, {"quality", 2}}, false},
      {Dictionary{{"uid", "shield_0001"}, {"good_origin", MINE}}, Dictionary{{"uid", "shield_0001"}, {"good_origin", MINE}},
       true},
      {Dictionary{{"uid", "shield_0001"}, {"good_origin", MINE}},
       Dictionary{{"uid", "shield_0001"}, {"good_origin", OTHER}}, false},
      {Dictionary{{"uid", "shield_0001"}, {"good_origin", MINE}}, Dictionary{{"uid", "shield_0001"}}, false},
      {Dictionary{{"uid", "shield_0001"}, {"is_lock", true}, {"color", engine::Color(1, 0, 0, 1)}, {"price", 800.0},
                  {"e_hp", 3.0}, {"weapon_num_str", "weapon2"}},
       Dictionary{{"uid", "shield_0001"}}, true},
      {Dictionary{{"uid", ""}}, Dictionary{}, true},
  };
  for (const Case& c : cases) {
    // A deep copy is needed because a plain copy shares storage with the original. A write during
    // the comparison would then change both sides, and the checks below would pass regardless.
    const Dictionary first_before = c.first.duplicate(true);
    const Dictionary second_before = c.second.duplicate(true);
    EXPECT_EQ(WeaponUtils::equipment_equals(c.first, c.second), c.equal) << Variant(c.first).to_string() << " / "
                                                                        << Variant(c.second).to_string();
    // Swapping the arguments must give the same answer, otherwise grouping would depend on the
    // order of the goods.
    EXPECT_EQ(WeaponUtils::equipment_equals(c.second, c.first), c.equal);
    // Comparing writes nothing: a FINE treasure stays FINE.
    EXPECT_EQ(c.first, first_before);
    EXPECT_EQ(c.second, second_before);
  }
}

TEST(EquipmentGoods, GroupingMergesEqualItemsIntoTheirFirstGoodsRecord) {
  const Dictionary first_axe = goods(Dictionary{{"uid", "oh_axe_0002"}}, 1);
  const Dictionary bow = goods(Dictionary{{"uid", "th_bow_0002"}, {"quality", 1}}, 2);
  // Quality 2 is COMMON, the grade the first axe gets by default, and the lock is ignored, so
  // these two stack.
  const Dictionary second_axe = goods(Dictionary{{"uid", "oh_axe_0002"}, {"quality", 2}, {"is_lock", true}}, 3);
  const Array list{first_axe, bow, second_axe};

  const Array grouped = WeaponUtils::group_by_weapon_dic(list);

  ASSERT_EQ(grouped.size(), 2);
  // same_as asks whether it is the same dictionary, not merely an equal one. The group is the
  // caller's first entry, not a copy.
  EXPECT_TRUE(grouped[0].as_dictionary().same_as(first_axe));
  EXPECT_TRUE(grouped[1].as_dictionary().same_as(bow));
  // The counts 1 and 3 are summed into the caller's own entry, so grouping changes the goods
  // passed in, although the list itself keeps its three elements.
  EXPECT_EQ(first_axe.get("count"), Variant(4));
  EXPECT_EQ(bow.get("count"), Variant(2));
  EXPECT_EQ(list.size(), 3);
  // Merging adds the counts only; the default grade used for the comparison is not written into
  // the item.
  EXPECT_FALSE(first_axe.get("weapon_dic").as_dictionary().has("quality"));
}

TEST(EquipmentGoods, AGradedAndAnUngradedTreasureStackAndStayFine) {
  // The row of treasure_0001 supplies FINE when the record has no grade. Filling in COMMON for
  // comparison would keep the two apart, and writing COMMON into the survivor would lower its
  // grade.
  const Dictionary ungraded = goods(Dictionary{{"uid", "treasure_0001"}}, 1);
  const Array grouped = WeaponUtils::group_by_weapon_dic(
      Array{ungraded, goods(Dictionary{{"uid", "treasure_0001"}, {"quality", Grade::FINE}}, 1)});

  ASSERT_EQ(grouped.size(), 1);
  EXPECT_EQ(ungraded.get("count"), Variant(2));
  // The surviving record still has no grade of its own, so this resolves it afresh and must arrive
  // at FINE through the row.
  const Dictionary resolved = WeaponUtils::get_weapon_json(ungraded.get("weapon_dic").as_dictionary());
  EXPECT_EQ(resolved.get("quality"), Variant(Grade::FINE));
}

TEST(EquipmentGoods, FindsTheFirstGoodsRecordOfAnItem) {
  const Dictionary bread = goods(Dictionary{{"uid", "food_0002"}}, 5);
  // Two entries hold the same bread. The one with count 5 comes first and has to be returned, as
  // the same dictionary, so that a caller can change the stored entry.
  const Array list{goods(Dictionary{{"uid", "food_0001"}}, 5), bread, goods(Dictionary{{"uid", "food_0002"}}, 1)};

  const auto found = WeaponUtils::find_same_weapon_dic_element(list, Dictionary{{"uid", "food_0002"}, {"quality", 2}});

  ASSERT_TRUE(found.has_value());
  EXPECT_TRUE(found->same_as(bread));
  EXPECT_FALSE(WeaponUtils::find_same_weapon_dic_element(list, Dictionary{{"uid", "medicine_0001"}}).has_value());
  EXPECT_FALSE(WeaponUtils::find_same_weapon_dic_element(Array{}, Dictionary{{"uid", "food_0002"}}).has_value());
}

TEST(EquipmentGoods, PriceFollowsTheGradeOfKindsThatScaleIt) {
  struct Case {
    Dictionary record;
    int64_t price;
  };
  const Case cases[] = {
      {Dictionary{{"uid", "armour_0001"}}, 8000},
      {Dictionary{{"uid", "armour_0001"}, {"quality", Grade::LEGEND}}, 30000},
      {Dictionary{{"uid", "oh_axe_0002"}, {"quality", Grade::FINE}}, 120},
      {Dictionary{{"uid", "oh_sword_0006"}, {"quality", Grade::FLAW}}, 120},
      {Dictionary{{"uid", "food_0001"}, {"quality", Grade::DEFECTIVE}}, 100},
      {Dictionary{{"uid", "treasure_0001"}, {"quality", Grade::LEGEND}}, 2000},
      {Dictionary{{"uid", ""}}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(WeaponUtils::get_price(c.record), c.price) << Variant(c.record).to_string();
}

TEST(EquipmentGoods, WeightKeepsItsFraction) {
  // The grade leaves the weight alone: the axe weighs 1.5 at LEGEND just as it does at FINE.
  EXPECT_DOUBLE_EQ(WeaponUtils::get_weight2(Dictionary{{"uid", "oh_axe_0002"}, {"quality", 5}}), 1.5);
  EXPECT_DOUBLE_EQ(WeaponUtils::get_weight2(Dictionary{{"uid", "th_pole_0004"}}), 5.5);
  // A horse has no weight and an empty slot has no row; both add 0.0, so they can be summed
  // without a check.
  EXPECT_DOUBLE_EQ(WeaponUtils::get_weight2(Dictionary{{"uid", "horse_0001"}}), 0.0);
  EXPECT_DOUBLE_EQ(WeaponUtils::get_weight2(Dictionary{{"uid", ""}}), 0.0);
}

TEST(EquipmentHeroRecords, WeaponUidsSkipEmptyAndUidlessSlots) {
  // Each slot is a different case: an empty uid, a real weapon, a record without a uid, and
  // armour, which is not a weapon slot. Only weapon2 may appear in the list.
  const Dictionary hero{{"weapon1", Dictionary{{"uid", ""}}},
                        {"weapon2", Dictionary{{"uid", "th_bow_0002"}}},
                        {"weapon3", Dictionary{{"quality", 3}}},
                        {"armour", Dictionary{{"uid", "armour_0001"}}}};
  EXPECT_EQ(WeaponUtils::get_weapon_uid_list(hero), (Array{"th_bow_0002"}));
  EXPECT_EQ(WeaponUtils::get_weapon_uid_list(Dictionary{}), Array{});
}

TEST(EquipmentHeroRecords, LockIsFalseUnlessSet) {
  EXPECT_FALSE(WeaponUtils::is_lock(Dictionary{{"uid", "food_0001"}}));
  EXPECT_TRUE(WeaponUtils::is_lock(Dictionary{{"uid", "food_0001"}, {"is_lock", true}}));
  EXPECT_FALSE(WeaponUtils::is_lock(Dictionary{{"uid", "food_0001"}, {"is_lock", false}}));
}

TEST(EquipmentHeroRecords, TreasureSpeedsUpTheSkillsItNames) {
  const Dictionary scholar{{"treasure", Dictionary{{"uid", "treasure_0001"}}}};
  // The bonus is a fraction, so 0.1 means 10%. It matches the row's skill_learn_skill_medical
  // field; a skill without such a field gives 0.
  EXPECT_DOUBLE_EQ(WeaponUtils::get_learn_skill_equipment_plus_ratio(scholar, "skill_medical"), 0.1);
  EXPECT_DOUBLE_EQ(WeaponUtils::get_learn_skill_equipment_plus_ratio(scholar, "skill_operation"), 0.06);
  EXPECT_DOUBLE_EQ(WeaponUtils::get_learn_skill_equipment_plus_ratio(scholar, "skill_trade"), 0.0);
  EXPECT_DOUBLE_EQ(WeaponUtils::get_learn_skill_equipment_plus_ratio(Dictionary{}, "skill_medical"), 0.0);
  // An empty treasure slot must behave like a missing one, as both occur in hero records.
  const Dictionary empty_slot{{"treasure", Dictionary{{"uid", ""}}}};
  EXPECT_DOUBLE_EQ(WeaponUtils::get_learn_skill_equipment_plus_ratio(empty_slot, "skill_medical"), 0.0);
}
