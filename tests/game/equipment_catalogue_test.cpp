/*
 * Checks the equipment tables as data: row counts and order, the values each row must carry, and
 * that a uid named elsewhere leads to a row. Most tests walk all_kinds(), skip kinds without a
 * catalogue, and pass each uid or row through WeaponUtils, so a new row is covered as soon as its
 * table is listed there. Row counts are fixed numbers, so adding or removing a row means changing
 * both the table's count and the total of 133.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/equipment/equipment_catalogue.h"
#include "game/equipment/equipment_list_armour.h"
#include "game/equipment/equipment_list_body.h"
#include "game/equipment/equipment_list_food.h"
#include "game/equipment/equipment_list_hair.h"
#include "game/equipment/equipment_list_helmet.h"
#include "game/equipment/equipment_list_horse.h"
#include "game/equipment/equipment_list_main_weapon.h"
#include "game/equipment/equipment_list_medicine.h"
#include "game/equipment/equipment_list_offhand_weapon.h"
#include "game/equipment/equipment_list_shoes.h"
#include "game/equipment/equipment_list_treasure.h"
#include "game/equipment/weapon_constant.h"
#include "game/equipment/weapon_utils.h"
#include "game/state/unit_constant.h"
#include "game/unit/unit_config.h"

using namespace sandtable;
using engine::Array;
using engine::Dictionary;
using engine::String;
using engine::Variant;

namespace {

// The ballista's bolt names the crossbow table but is no goods item.
constexpr const char* kBallistaBolt = "th_crossbow_special0001";

// Compares the resolved row's own uid with the one asked for, so a lookup that falls back to
// something else fails too. The check does not stop the test, so one run reports each broken uid,
// and named_by tells which data to mend.
void expect_resolves(const Variant& uid, const std::string& named_by) {
  EXPECT_EQ(WeaponUtils::get_weapon_json_by_uid(uid.as_string()).get("uid"), uid) << uid.as_string() << " named by "
                                                                                    << named_by;
}

}  // namespace

// These counts add up to 133, the same total that EveryRowIsComplete reaches through all_kinds().
// A table that is listed here but not there therefore shows up as a difference between the two
// tests.
TEST(EquipmentCatalogue, EveryTableHoldsItsRows) {
  struct Case {
    const char* name;
    const Dictionary& table;
    int64_t rows;
  };
  const Case cases[] = {
      {"ARMOUR_LIST", EquipmentListArmour::ARMOUR_LIST(), 18},
      {"HELMET_LIST", EquipmentListHelmet::HELMET_LIST(), 21},
      {"SHOES_LIST", EquipmentListShoes::SHOES_LIST(), 11},
      {"HORSE_LIST", EquipmentListHorse::HORSE_LIST(), 4},
      {"OH_SWORD_LIST", EquipmentListMainWeapon::OH_SWORD_LIST(), 7},
      {"TH_SWORD_LIST", EquipmentListMainWeapon::TH_SWORD_LIST(), 4},
      {"OH_AXE_LIST", EquipmentListMainWeapon::OH_AXE_LIST(), 5},
      {"TH_AXE_LIST", EquipmentListMainWeapon::TH_AXE_LIST(), 4},
      {"TH_BOW_LIST", EquipmentListMainWeapon::TH_BOW_LIST(), 5},
      {"OH_LANCE_LIST", EquipmentListMainWeapon::OH_LANCE_LIST(), 9},
      {"OH_FIRELOCK_LIST", EquipmentListMainWeapon::OH_FIRELOCK_LIST(), 2},
      {"OH_POLE_LIST", EquipmentListMainWeapon::OH_POLE_LIST(), 4},
      {"TH_POLE_LIST", EquipmentListMainWeapon::TH_POLE_LIST(), 4},
      {"TH_CROSSBOW_LIST", EquipmentListMainWeapon::TH_CROSSBOW_LIST(), 5},
      {"OH_THROW_LIST", EquipmentListMainWeapon::OH_THROW_LIST(), 6},
      {"SHIELD_LIST", EquipmentListOffhandWeapon::SHIELD_LIST(), 8},
      {"H_SHIELD_LIST", EquipmentListOffhandWeapon::H_SHIELD_LIST(), 4},
      {"HAIR_LIST", EquipmentListHair::HAIR_LIST(), 7},
      {"BODY_LIST", EquipmentListBody::BODY_LIST(), 1},
      {"FOOD_LIST", EquipmentListFood::FOOD_LIST(), 2},
      {"MEDICINE_LIST", EquipmentListMedicine::MEDICINE_LIST(), 1},
      {"TREASURE_LIST", EquipmentListTreasure::TREASURE_LIST(), 1},
  };
  for (const Case& c : cases) EXPECT_EQ(c.table.size(), c.rows) << c.name;
}

TEST(EquipmentCatalogue, RowsKeepTheirCatalogueOrder) {
  const Array helmets = EquipmentListHelmet::HELMET_LIST().keys();
  EXPECT_EQ(helmets[4], Variant("helmet_0005"));
  EXPECT_EQ(helmets[5], Variant("helmet_000502"));
  EXPECT_EQ(helmets[6], Variant("helmet_000503"));
  EXPECT_EQ(helmets[7], Variant("helmet_0006"));
  // Sorting by uid would put th_crossbow_0001 ahead of this one, since a digit sorts before a
  // letter. The check therefore fails if the rows are ever sorted instead of kept as written.
  EXPECT_EQ(EquipmentListMainWeapon::TH_CROSSBOW_LIST().keys().front(), Variant(kBallistaBolt));
}

// Every row sits in the table its uid's kind selects, resolves to itself, carries a name,
// a price unless it is a look or the bolt, and a picture from which an icon can be made.
TEST(EquipmentCatalogue, EveryRowIsComplete) {
  int64_t rows = 0;
  for (const EquipmentCatalogue::EquipmentKind& kind : EquipmentCatalogue::all_kinds()) {
    // A kind may have no table at all; calling its catalogue would then have nothing to call.
    if (!kind.catalogue) continue;
    const bool is_look = kind.prefix == WeaponConstant::UID_PREFIX_HAIR || kind.prefix == WeaponConstant::UID_PREFIX_BODY;
    for (const engine::DictionaryEntry& entry : kind.catalogue()) {
      const String uid = entry.key.as_string();
      const Dictionary row = entry.value.as_dictionary();
      ++rows;
      SCOPED_TRACE(uid);
      EXPECT_EQ(WeaponUtils::get_name_prefix(uid), String(kind.prefix));
      expect_resolves(uid, "its catalogue");
      EXPECT_FALSE(row.get("zh_name").as_string().empty());
      // By this point the bolt has been counted and its prefix, lookup and name checked. It is
      // excused from the picture as well as the price.
      if (uid == kBallistaBolt) continue;
      if (!is_look) {
        EXPECT_TRUE(row.get("price").is_int());
      }
      EXPECT_FALSE(WeaponUtils::get_surface_pic_path(Dictionary{{"uid", uid}}).empty());
    }
  }
  EXPECT_EQ(rows, 133);
}

TEST(EquipmentCatalogue, EveryUidThatOtherDataNamesResolves) {
  // The replacement table maps one uid to another, so both sides need a row: a bad key would never
  // match an item, and a bad value would lead to none.
  for (const engine::DictionaryEntry& entry : WeaponConstant::ENEMY_REPLACE_SKIL_JSON()) {
    expect_resolves(entry.key, "the enemy looks");
    expect_resolves(entry.value, "the enemy looks");
  }
  expect_resolves(UnitConfig::DEFALUT_MELEE_WEAPON_JSON().get("uid"), "the default melee weapon");
  for (const Variant& uid : UnitConfig::RANDOM_HAIR_LIST()) expect_resolves(uid, "the random hair list");
  for (const Variant& uid : UnitConfig::RANDOM_BODY_LIST()) expect_resolves(uid, "the random body list");
}

// A resolved item has to be a deep copy. Changing the name would expose a shared row, and emptying
// color_list would expose a shared inner array, which a shallow copy still has. The last check
// looks at the table itself, where resolving must not have left a quality behind.
TEST(EquipmentCatalogue, ResolutionNeverReachesTheTables) {
  Dictionary first = WeaponUtils::get_weapon_json_by_uid("hair_0001");
  first["zh_name"] = "changed";
  first["color_list"].as_array().clear();
  const Dictionary second = WeaponUtils::get_weapon_json_by_uid("hair_0001");
  EXPECT_EQ(second.get("zh_name"), Variant("黑色长发"));
  EXPECT_EQ(second.get("color_list").as_array().size(), 7);
  EXPECT_FALSE(EquipmentListHair::HAIR_LIST().get("hair_0001").as_dictionary().has("quality"));
}

// Battle rules read these row values without a fallback.
TEST(EquipmentCatalogue, RowsCarryTheValuesBattlesRelyOn) {
  int64_t adhere_rows = 0;
  for (const EquipmentCatalogue::EquipmentKind& kind : EquipmentCatalogue::all_kinds()) {
    if (!kind.catalogue) continue;
    for (const engine::DictionaryEntry& entry : kind.catalogue()) {
      const String uid = entry.key.as_string();
      if (uid == kBallistaBolt) continue;
      SCOPED_TRACE(uid);
      const Dictionary row = entry.value.as_dictionary();
      const auto big_type = WeaponUtils::get_weapon_big_type(uid);
      const auto attack_type = WeaponUtils::get_attack_big_type(uid);
      // The attack type picks the rule. Ranged rows need a shot_count and one fixed range, 300 for
      // thrown weapons; melee rows must lack shot_count, because its presence would mark them as
      // ranged. Shields have a big type but no attack type and fall to the last branch, which asks
      // for e_hp and block_def. Armour, food and the like match none of them.
      if (attack_type == UnitConstant::ATTACK_BIG_TYPE_ENUM::REMOTE) {
        EXPECT_TRUE(row.get("shot_count").is_int());
        const bool throws = kind.prefix == WeaponConstant::UID_PREFIX_OH_THROW;
        EXPECT_EQ(row.get("attack_range"), Variant(throws ? 300 : EquipmentListMainWeapon::REMOTE_WEAPON_ATTACK_RANGE));
      } else if (attack_type == UnitConstant::ATTACK_BIG_TYPE_ENUM::MELEE) {
        EXPECT_FALSE(row.has("shot_count"));
        EXPECT_GE(row.get("attack_range").as_int(), 20);
        EXPECT_LE(row.get("attack_range").as_int(), 75);
      } else if (big_type) {
        EXPECT_TRUE(row.get("e_hp").is_int());
        EXPECT_TRUE(row.get("block_def").is_int());
      }
      if (row.has("need_adhere")) {
        ++adhere_rows;
        // Together with the final count of 1, this pins the key to a single row. Any other row
        // that gains need_adhere fails here.
        EXPECT_EQ(uid, "oh_throw_0002");
        EXPECT_EQ(row.get("need_adhere"), Variant(false));
      }
    }
  }
  EXPECT_EQ(adhere_rows, 1);
  // The default weapon is resolved from a whole record and not from a bare uid, so its name and
  // attack value are checked on the result.
  const Dictionary sword = WeaponUtils::get_weapon_json(UnitConfig::DEFALUT_MELEE_WEAPON_JSON());
  EXPECT_EQ(sword.get("zh_name"), Variant("默认武器"));
  EXPECT_EQ(sword.get("atk"), Variant(30));
}

// The item's kind decides which defence it brings, and the other one is filled in as 0: the helmet
// has crit_def 70 and def 0, the shoes def 30 and crit_def 0. The bolt brings no combat numbers,
// yet each key still has to read as zero.
TEST(EquipmentCatalogue, ProtectiveKindsAddOnlyTheirOwnDefence) {
  const Dictionary helmet = WeaponUtils::get_weapon_json_handle_defalut(Dictionary{{"uid", "helmet_0003"}});
  const Dictionary shoes = WeaponUtils::get_weapon_json_handle_defalut(Dictionary{{"uid", "shoes_0001"}});
  const Dictionary bolt = WeaponUtils::get_weapon_json_handle_defalut(Dictionary{{"uid", kBallistaBolt}});
  EXPECT_EQ(helmet.get("def"), Variant(0));
  EXPECT_EQ(helmet.get("crit_def"), Variant(70));
  EXPECT_EQ(shoes.get("crit_def"), Variant(0));
  EXPECT_EQ(shoes.get("def"), Variant(30));
  for (const char* key : {"atk", "attack_range", "crit_prob", "weight"}) EXPECT_EQ(bolt.get(key).as_float(), 0.0) << key;
}

// A figure reads an item's sheet and tint off its row: the same as resolving the whole item,
// for every row, with or without its own colour or a quality, on foot and mounted.
TEST(EquipmentCatalogueTest, ItemLookIsTheResolvedItemsSheetAndTint) {
  const std::vector<Dictionary> extras{Dictionary{},
                                       Dictionary{{"color", engine::Color(0.2, 0.4, 0.6)}},
                                       Dictionary{{"quality", WeaponConstant::EQUIPMENT_QUALITY_ENUM::LEGEND}}};
  int looks = 0;
  for (const EquipmentCatalogue::EquipmentKind& kind : EquipmentCatalogue::all_kinds()) {
    if (!kind.catalogue) continue;
    for (const engine::DictionaryEntry& entry : kind.catalogue()) {
      for (const Dictionary& extra : extras) {
        // Works on a duplicate, because writing the uid into extra would change the list that the
        // later rows share.
        Dictionary record = extra.duplicate();
        record["uid"] = entry.key;
        for (const int64_t arms : {UnitConstant::ARMS_TYPE_ENUM::INFANTRY, UnitConstant::ARMS_TYPE_ENUM::CAVALRY}) {
          SCOPED_TRACE(entry.key.as_string() + " arms " + std::to_string(arms));
          const Dictionary resolved = WeaponUtils::get_weapon_json(record);
          const WeaponUtils::ItemLook look = WeaponUtils::get_item_look(record, arms);
          EXPECT_EQ(look.texture_path, WeaponUtils::get_texture_path(resolved, arms));
          EXPECT_EQ(look.color, resolved.get("color"));
          ++looks;
        }
      }
    }
  }
  // With 133 rows, three extras and two arms types the loops make 798 looks. The bound is only
  // there to catch a walk that finds few or no rows.
  EXPECT_GT(looks, 100);
  // A uid without a row must give an empty path and a nil colour, not some default look, so that a
  // caller can tell there is nothing to draw.
  for (const char* uid : {"", "no_such_item_0001"}) {
    const WeaponUtils::ItemLook look = WeaponUtils::get_item_look(Dictionary{{"uid", uid}}, 0);
    EXPECT_TRUE(look.texture_path.empty()) << uid;
    EXPECT_TRUE(look.color.is_nil()) << uid;
  }
}
