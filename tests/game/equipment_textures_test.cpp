/*
 * Checks which picture, icon and colour an item gets. Sprites are looked up from a resolved item
 * and an arms type, icons from a raw record, and back shields directly from a uid. Where no path
 * is stored, one is derived from the sprite's path, and an empty string means that there is no
 * picture. The RandomSkins tests draw hair and body looks from the global generator and from the
 * hair lists in GlobalCommonData, so their fixture has to prepare both before each draw.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "engine/core/random.h"
#include "game/equipment/equipment_list_body.h"
#include "game/equipment/equipment_list_hair.h"
#include "game/equipment/weapon_constant.h"
#include "game/equipment/weapon_utils.h"
#include "game/state/global_common_data.h"
#include "game/state/unit_constant.h"

using namespace sandtable;
using engine::Array;
using engine::Color;
using engine::Dictionary;
using engine::String;
using engine::Variant;
using UnitConstant::ARMS_TYPE_ENUM::CAVALRY;
using UnitConstant::ARMS_TYPE_ENUM::INFANTRY;

namespace {

// get_texture_path expects a resolved item, so the uid is resolved first.
String sprite(const char* uid, int64_t arms_type) {
  return WeaponUtils::get_texture_path(WeaponUtils::get_weapon_json_by_uid(uid), arms_type);
}

// Unlike the sprite lookup, get_surface_pic_path is given the unresolved record.
String icon(const char* uid) { return WeaponUtils::get_surface_pic_path(Dictionary{{"uid", uid}}); }

}  // namespace

TEST(EquipmentTextures, SpritesOnFootAndMounted) {
  struct Case {
    const char* uid;
    int64_t arms_type;
    const char* path;
  };
  // The mounted path is derived from the one on foot: a "horse" folder is added and "_horse" goes
  // before the number, so armour/armour_0004g.png becomes armour/horse/armour_horse_0004g.png. The
  // horse itself follows the same rule and ends up as horse_horse_0001. The picture number can
  // differ from the uid: oh_sword_0005 uses picture 0004.
  const Case cases[] = {
      {"armour_0004", INFANTRY, "resource/human/skin/armour/armour_0004g.png"},
      {"armour_0004", CAVALRY, "resource/human/skin/armour/horse/armour_horse_0004g.png"},
      {"horse_0001", CAVALRY, "resource/human/skin/horse/horse/horse_horse_0001.png"},
      {"body_0001", CAVALRY, "resource/human/skin/body/horse/body_horse_0001.png"},
      {"oh_sword_0005", CAVALRY, "resource/human/skin/mainWeapon/horse/oh_sword_horse_0004.png"},
      {"h_shield_0002", INFANTRY, "resource/human/skin/offhandWeapon/h_shield_0002.png"},
      // No sprite at all: nothing to derive a mounted one from either.
      {"shoes_0011", INFANTRY, ""},
      {"shoes_0011", CAVALRY, ""},
      {"food_0001", CAVALRY, ""},
      {"th_crossbow_special0001", CAVALRY, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(sprite(c.uid, c.arms_type), c.path) << c.uid << " " << c.arms_type;
  EXPECT_EQ(WeaponUtils::get_texture_path(WeaponUtils::get_weapon_json(Dictionary{{"uid", ""}}), CAVALRY), "");
}

TEST(EquipmentTextures, AMountedSpriteOfTheRecordWinsOverTheDerivedOne) {
  Dictionary resolved = WeaponUtils::get_weapon_json_by_uid("armour_0001");
  resolved["texture_path_horse"] = "resource/human/skin/armour/horse/special.png";
  EXPECT_EQ(WeaponUtils::get_texture_path(resolved, CAVALRY), "resource/human/skin/armour/horse/special.png");
  // The added path applies to riders only; on foot the usual sprite must still be returned.
  EXPECT_EQ(WeaponUtils::get_texture_path(resolved, INFANTRY), "resource/human/skin/armour/armour_0001.png");
}

TEST(EquipmentTextures, IconsComeFromTheRowElseFromTheSprite) {
  // Derived icons add a "surface" folder and "_surface" before the number. shoes_0011 has no
  // sprite, so its icon can only come from the row, and the medicine icon lacks "_surface" in its
  // file name, which the derivation would have added.
  const std::pair<const char*, const char*> cases[] = {
      {"armour_0011", "resource/human/skin/armour/surface/armour_surface_0008.png"},
      {"armour_0013", "resource/human/skin/armour/surface/armour_surface_0013.png"},
      {"helmet_000502", "resource/human/skin/helmet/surface/helmet_surface_0005g.png"},
      {"horse_0001", "resource/human/skin/horse/surface/horse_surface_0001.png"},
      {"oh_sword_0001", "resource/human/skin/mainWeapon/surface/oh_sword_surface_0001.png"},
      {"h_shield_0004", "resource/human/skin/offhandWeapon/surface/h_shield_surface_0004.png"},
      {"shoes_0011", "resource/human/skin/shoes/surface/shoes_surface_0011.png"},
      {"medicine_0001", "resource/human/skin/medicine/surface/medicine_0001.png"},
      {"treasure_0001", "resource/human/skin/treasure/surface/treasure_surface_0001.png"},
  };
  for (const auto& [uid, path] : cases) EXPECT_EQ(icon(uid), path) << uid;
  // The ballista's bolt has no picture to derive an icon from.
  EXPECT_EQ(icon("th_crossbow_special0001"), "");
}

TEST(EquipmentTextures, EmptySlotsShowTheirDefaultIcon) {
  const std::pair<const char*, const char*> cases[] = {
      {"weapon1", "resource/ui/equipment/equipment_weapon_default.png"},
      {"weapon2", "resource/ui/equipment/equipment_weapon_default.png"},
      {"weapon3", "resource/ui/equipment/equipment_weapon_default.png"},
      {"armour", "resource/ui/equipment/equipment_armour_default.png"},
      {"helmet", "resource/ui/equipment/equipment_helmet_defalut.png"},
      {"horse_armour", "resource/ui/equipment/equipment_horse_armour_default.png"},
      {"horse", "resource/ui/equipment/equipment_horse_default.png"},
      {"shoes", "resource/ui/equipment/equipment_shoes_default.png"},
      {"treasure", "resource/ui/equipment/equipment_treasure_default.png"},
      {"hair", ""},
      {"", ""},
  };
  for (const auto& [slot, path] : cases) {
    EXPECT_EQ(WeaponUtils::get_equipment_default_icon(slot), path) << slot;
    // The slot name is used when the record has no uid. A slot without a default icon gives an
    // empty path.
    EXPECT_EQ(WeaponUtils::get_surface_pic_path(Dictionary{{"uid", ""}}, slot), path) << slot;
  }
  // An item that is present keeps its own icon even if the slot name does not fit it.
  EXPECT_EQ(WeaponUtils::get_surface_pic_path(Dictionary{{"uid", "armour_0001"}}, "weapon2"),
            "resource/human/skin/armour/surface/armour_surface_0001.png");
}

TEST(EquipmentTextures, BackShieldsUseTheirOwnPictureName) {
  struct Case {
    const char* uid;
    int64_t arms_type;
    const char* path;
  };
  // The picture number is not the uid's: shield_0005 uses 0004, shield_0006 uses 0003 and
  // shield_0008 uses 0005. Riders get an extra "horse" folder, but the file name stays the same,
  // unlike the mounted sprites above. An unknown arms type, an empty uid or a missing row gives an
  // empty path.
  const Case cases[] = {
      {"shield_0005", INFANTRY, "resource/human/skin/offhandWeapon/bShield/shield_0004.png"},
      {"shield_0006", CAVALRY, "resource/human/skin/offhandWeapon/horse/bShield/shield_0003.png"},
      {"shield_0008", INFANTRY, "resource/human/skin/offhandWeapon/bShield/shield_0005.png"},
      {"shield_0002", INFANTRY, "resource/human/skin/offhandWeapon/bShield/shield_0002.png"},
      {"h_shield_0001", CAVALRY, "resource/human/skin/offhandWeapon/horse/bShield/h_shield_0001.png"},
      {"shield_0001", 7, ""},
      {"", INFANTRY, ""},
      {"shield_0999", INFANTRY, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WeaponUtils::get_b_shield_texture_path(c.uid, c.arms_type), c.path) << c.uid << " " << c.arms_type;
  }
}

TEST(EquipmentTextures, WeaponKindIconsAndDefaultColour) {
  EXPECT_EQ(WeaponUtils::get_weapon_type_pic_path("th_crossbow_0001"), "resource/ui/weapon_type_icon_th_crossbow.png");
  EXPECT_EQ(WeaponUtils::get_weapon_type_pic_path("oh_axe_0005"), "resource/ui/weapon_type_icon_oh_axe.png");

  const Color white(1, 1, 1, 1);
  const Color first(0.2f, 0.3f, 0.4f, 1);
  // Nil and an empty list both give white, which leaves a picture's colours unchanged when used as
  // a tint.
  EXPECT_EQ(WeaponUtils::get_defalut_color(Variant()), white);
  EXPECT_EQ(WeaponUtils::get_defalut_color(Array{}), white);
  EXPECT_EQ(WeaponUtils::get_defalut_color(Array{first, white}), first);
}

// Seeds the global generator before each test, so the draws do not depend on which tests ran
// earlier, and supplies the hair lists that the gender cases draw from. The data is reset
// afterwards because GlobalCommonData is shared by the whole process.
class RandomSkins : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::global_random().set_seed(20240611);
    GlobalCommonData& common = GlobalCommonData::instance();
    common.female_hair_id_list = Array{"hair_0001", "hair_0003", "hair_0005", "hair_0007"};
    // hair_0006 resolves without a colour and so exercises the colourless branch, and hair_0007 is
    // in both lists, as a style may suit both genders.
    common.male_hair_id_list = Array{"hair_0002", "hair_0004", "hair_0006", "hair_0007"};
  }
  void TearDown() override { GlobalCommonData::instance().reset(); }
};

TEST_F(RandomSkins, HairHonoursGenderAndTheStylesColours) {
  const std::pair<Variant, Array> cases[] = {
      {Variant(UnitConstant::GENDER_ENUM::FEMALE), GlobalCommonData::instance().female_hair_id_list},
      {Variant(UnitConstant::GENDER_ENUM::MALE), GlobalCommonData::instance().male_hair_id_list},
      {Variant(), EquipmentListHair::HAIR_LIST().keys()},
  };
  for (const auto& [gender, allowed] : cases) {
    std::map<String, int> seen;
    for (int i = 0; i < 400; ++i) {
      const Dictionary skin = WeaponUtils::get_random_skin_json("hair", gender);
      const String uid = skin.get("uid").as_string();
      ++seen[uid];
      // A style outside the list ends the test here, since the checks below read its row.
      ASSERT_TRUE(allowed.has(uid)) << uid << " for gender " << gender.to_string();
      const Array colors = EquipmentListHair::HAIR_LIST().get(uid).as_dictionary().get("color_list").as_array();
      if (colors.is_empty()) {
        // A style without colours leaves the key out, whereas a resolved item would hold a nil
        // colour.
        EXPECT_FALSE(skin.has("color")) << uid;
      } else {
        EXPECT_TRUE(colors.has(skin.get("color"))) << uid;
      }
    }
    // Each drawn uid was allowed, so equal sizes mean that each allowed style came up at least
    // once in the 400 draws.
    EXPECT_EQ(static_cast<int64_t>(seen.size()), allowed.size()) << gender.to_string();
  }
}

TEST_F(RandomSkins, BodyColoursFollowTheirExtraCopies) {
  const Array colors = EquipmentListBody::BODY_LIST().get("body_0001").as_dictionary().get("color_list").as_array();
  std::map<int64_t, int> counts;
  // 5400 is 27 x 200, so one share of the weights below stands for 200 expected draws.
  constexpr int kDraws = 5400;
  for (int i = 0; i < kDraws; ++i) {
    const Dictionary skin = WeaponUtils::get_random_skin_json("body");
    ASSERT_EQ(skin.get("uid"), Variant("body_0001"));
    // A colour that is not in the list would be counted under -1, which the last check rules out.
    ++counts[colors.find(skin.get("color"))];
  }
  // The shares add up to 27: 9 + 4 + 6 + 8 x 1. The loop follows the colour list, so this table
  // needs one share per colour, in the same order.
  const int expected_of_27[] = {9, 4, 6, 1, 1, 1, 1, 1, 1, 1, 1};
  for (int64_t index = 0; index < colors.size(); ++index) {
    const double chance = expected_of_27[index] / 27.0;
    const double spread = std::sqrt(kDraws * chance * (1 - chance));
    // The first colour expects 1800 draws and may be off by about 173; a colour with a single
    // share expects 200 and may be off by about 69.
    EXPECT_NEAR(counts[index], kDraws * chance, 5 * spread) << "colour " << index;
  }
  EXPECT_EQ(counts.count(-1), 0u);
}

TEST_F(RandomSkins, OtherPartsGetAnEmptyRecord) {
  // Hair and body are the parts with random looks; for another part the caller gets an empty
  // dictionary and has to cope without a uid.
  EXPECT_TRUE(WeaponUtils::get_random_skin_json("shoes").is_empty());
  EXPECT_TRUE(WeaponUtils::get_random_skin_json("").is_empty());
}

TEST(EquipmentTextures, EnemyLooksReplaceArmourAndHelmetsOnly) {
  const Dictionary& replace = WeaponConstant::ENEMY_REPLACE_SKIL_JSON();
  EXPECT_EQ(replace.get("armour_0013"), Variant("armour_0015"));
  EXPECT_EQ(replace.get("helmet_0012"), Variant("helmet_0015"));
  for (const engine::DictionaryEntry& entry : replace) {
    // A replacement must be of the same kind as the original, or an enemy would wear a helmet's
    // picture as armour.
    EXPECT_EQ(WeaponUtils::get_name_prefix(entry.key.as_string()), WeaponUtils::get_name_prefix(entry.value.as_string()));
    EXPECT_NE(WeaponUtils::get_equipment_type_enum(entry.key.as_string()), WeaponConstant::EQUIPMENT_TYPE_ENUM::SHOES);
  }
}
