/*
 * Exercises the hero registry: how roster rows become registered records, how records are
 * replaced, looked up and created, and how typed names are normalised. Before each
 * HeroRegistryTest case the fixture registers the roster through add_hero_data, so a case starts
 * with five heroes in army().hero_data_dic. Dictionaries act as shared handles, which is why many
 * checks use same_as to tell the very same record from an equal one. Writing through hero_record
 * changes the registry itself, while the roster table must stay as it was.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/unit/hero_utils.h"
#include "game/unit/init_hero_constants.h"
#include "game/unit/unit_attribute_values_utils.h"
#include "unit_fixture.h"

using namespace sandtable;
using engine::Array;
using engine::Dictionary;
using engine::String;
using engine::Variant;
using test_support::kCompanionUid;
using test_support::kHero;
using test_support::UnitTest;

namespace {

// The order matters: CampaignPrototypesGrowByTier uses the index as the tier.
constexpr const char* kPrototypes[] = {
    "hero_142e9771-0570-49ce-9128-cad0499c2c8d", "hero_5f860dea-35a8-754f-b549-813dde98f4a9",
    "hero_62402367-f8c3-eeee-5c24-8560c3038ab2", "hero_6fef2295-2996-f261-67c5-6898446c9b15"};

// Keeps the dictionaries it is handed, so a test can check both how often create_hero was called
// and whether it received the very same record.
class RecordingCampaign : public HeroUtils::CampaignHeroList {
 public:
  void create_hero(const Dictionary& hero_json) override { created.push_back(hero_json); }
  std::vector<Dictionary> created;
};

}  // namespace

class HeroRegistryTest : public UnitTest {};

TEST_F(HeroRegistryTest, CompanionIsRegisteredWithItsLevelOneAttributes) {
  const Dictionary companion = hero_record(kCompanionUid);
  // The roster row has no base_strength, as RosterStaysPristine checks, so that field must have
  // been added on registration.
  const std::pair<const char*, int64_t> attributes[] = {
      {"base_strength", 30}, {"base_agile", 20}, {"base_physical", 41}, {"base_intellect", 20}, {"base_charm", 10}};
  for (const auto& [field, value] : attributes) EXPECT_EQ(companion[field], Variant(value)) << field;
  EXPECT_EQ(companion["horse_armour"], (Dictionary{{"uid", ""}}));
  EXPECT_EQ(companion["treasure"], (Dictionary{{"uid", ""}}));
  EXPECT_EQ(companion["practise_th_axe"], Variant(0));
  EXPECT_EQ(companion["practise_th_pole"], Variant(0));
  // Its own look stays.
  EXPECT_EQ(companion["hair"].as_dictionary()["uid"], Variant("hair_0004"));
  EXPECT_EQ(companion["body"].as_dictionary()["color"], Variant(engine::Color(0.85f, 0.75f, 0.67f, 1.0f)));
  // The companion and the four campaign prototypes.
  EXPECT_EQ(army().hero_data_dic.size(), 5);
}

TEST_F(HeroRegistryTest, CampaignPrototypesGrowByTier) {
  for (int64_t tier = 0; tier < 4; ++tier) {
    const Dictionary prototype = hero_record(kPrototypes[tier]);
    // Physique climbs by 15 a tier, giving 80, 95, 110 and 125. The pole proficiency below climbs
    // by 10, giving 80, 90, 100 and 110.
    EXPECT_EQ(prototype["base_physical"], Variant(80 + tier * 15)) << tier;
    EXPECT_EQ(prototype["practise_th_pole"], Variant(80 + tier * 10)) << tier;
    EXPECT_EQ(prototype["weapon2"].as_dictionary()["uid"], Variant("shield_0005"));
  }
  EXPECT_FALSE(hero_record(kPrototypes[3])["hair"].as_dictionary().has("color"));
}

// Play changes the registered records; the roster table never sees it, so a game registered
// after a clear starts from the same heroes.
TEST_F(HeroRegistryTest, RosterStaysPristine) {
  Dictionary companion = hero_record(kCompanionUid);
  companion["other_level"] = 9;
  // A write one level down. It would reach the roster row if registration had copied just the
  // outer dictionary.
  companion["weapon1"].as_dictionary()["uid"] = "th_axe_0001";
  const Dictionary row = InitHeroConstants::HERO_LIST()[0].as_dictionary();
  EXPECT_EQ(row["other_level"], Variant(1));
  EXPECT_EQ(row["weapon1"].as_dictionary()["uid"], Variant("oh_axe_0002"));
  EXPECT_FALSE(row.has("base_strength"));

  // Clearing registers the roster again by itself: nothing else runs between this call and the
  // reads below, which find the companion back at level 1.
  army().clear_data();
  EXPECT_EQ(hero_record(kCompanionUid)["other_level"], Variant(1));
  EXPECT_EQ(hero_record(kCompanionUid)["base_physical"], Variant(41));
}

TEST_F(HeroRegistryTest, RegistrationKeepsGivenAttributesAndTheLastRecord) {
  // Carries finished attributes and also the figures to compute them from. Computing would give 40
  // + 100 * 4 / 100 = 44 for physique, so the 7 expected below shows that given values are left
  // alone.
  Dictionary both{{"hero_uid", "hero_x"},     {"unit_type", kHero},
                  {"base_strength", 5},       {"base_agile", 6},
                  {"base_physical", 7},       {"base_intellect", 8},
                  {"base_charm", 9},          {"other_level", 4},
                  {"init_base_physical", 40}, {"potential_base_physical", 100}};
  HeroUtils::add_hero_data(both);
  EXPECT_EQ(hero_record("hero_x")["base_physical"], Variant(7));
  // The registry keeps the caller's dictionary and no copy, so later writes by the caller show up
  // in the registered hero.
  EXPECT_TRUE(hero_record("hero_x").same_as(both));

  // Holds a second handle on the first record. Registering the same uid again must replace the
  // registry entry and not overwrite the contents of the old dictionary, which others may still
  // hold.
  const Array holders{both};
  const Dictionary second{{"hero_uid", "hero_x"}, {"unit_type", kHero}, {"base_strength", 1}};
  HeroUtils::add_hero_data(second);
  EXPECT_TRUE(hero_record("hero_x").same_as(second));
  EXPECT_TRUE(holders[0].as_dictionary().same_as(both));
}

TEST_F(HeroRegistryTest, LookUpsReturnTheRegisteredRecords) {
  EXPECT_TRUE(HeroUtils::get_hero_json(kCompanionUid)->same_as(hero_record(kCompanionUid)));
  EXPECT_FALSE(HeroUtils::get_hero_json("hero_gone").has_value());
  // An unknown hero leaves a nil in its place, so positions in the result still match those in the
  // input.
  const Array list = HeroUtils::get_hero_json_list(Array{hero_item(kCompanionUid), hero_item("hero_gone")});
  ASSERT_EQ(list.size(), 2);
  EXPECT_TRUE(list[0].as_dictionary().same_as(hero_record(kCompanionUid)));
  EXPECT_TRUE(list[1].is_nil());

  HeroUtils::update_current_learn_skill(kCompanionUid, "skill_trade");
  EXPECT_EQ(hero_record(kCompanionUid)["current_learn_skill"], Variant("skill_trade"));
  // An update for an unknown uid must do nothing, in particular not create an entry that holds
  // just this one field.
  HeroUtils::update_current_learn_skill("hero_gone", "skill_trade");
  EXPECT_FALSE(army().hero_data_dic.has("hero_gone"));
}

TEST_F(HeroRegistryTest, EquipmentUidsListWeaponsFirst) {
  // The weapons of all heroes come first, then armour, helmet and shoes hero by hero. Repeats stay
  // in the list, so two heroes with the same axe give it twice.
  EXPECT_EQ(HeroUtils::list_equipment_uid(Array{kPrototypes[0], kPrototypes[1]}),
            (Array{"oh_axe_0002", "shield_0005", "oh_axe_0002", "shield_0005", "armour_0014", "helmet_0014",
                   "shoes_0006", "armour_0014", "helmet_0014", "shoes_0006"}));
  EXPECT_TRUE(HeroUtils::list_equipment_uid(Array()).is_empty());

  Dictionary bare{{"hero_uid", "hero_bare"}, {"unit_type", kHero}, {"hero_name", "bare"}};
  HeroUtils::add_hero_data(bare);
  // Neither a hero without equipment nor an unknown uid adds anything, not even an empty text.
  EXPECT_TRUE(HeroUtils::list_equipment_uid(Array{"hero_bare", "hero_gone"}).is_empty());
}

TEST_F(HeroRegistryTest, CampaignHeroGetsANewUidAndJoinsBothLists) {
  RecordingCampaign campaign;
  // create_cm_hero writes the new uid into the dictionary it is given. The deep copy keeps that
  // out of the shared template, whose hero_uid is checked at the end.
  Dictionary created = InitHeroConstants::INIT_CM_HERO_JSON().duplicate(true);
  const Dictionary returned = HeroUtils::create_cm_hero(created, campaign);

  const String uid = returned["hero_uid"].as_string();
  EXPECT_TRUE(uid.starts_with("cm_hero_"));
  // Caller, campaign list and registry all end up with one and the same record, so a change made
  // through one is seen by the others.
  EXPECT_TRUE(returned.same_as(created));
  ASSERT_EQ(campaign.created.size(), 1u);
  EXPECT_TRUE(campaign.created[0].same_as(created));
  EXPECT_TRUE(hero_record(uid.c_str()).same_as(created));
  EXPECT_EQ(created["base_charm"], Variant(100));
  EXPECT_EQ(created["practise_th_pole"], Variant(100));
  EXPECT_TRUE(InitHeroConstants::INIT_CM_HERO_JSON()["hero_uid"] == Variant(""));
}

TEST_F(HeroRegistryTest, PlayerTemplateHasNineProficienciesAndFullTalents) {
  const Dictionary& player = InitHeroConstants::INIT_CHARACTER_JSON();
  EXPECT_EQ(player["hero_uid"], Variant(InitHeroConstants::PLAYER_HERO_ID));
  EXPECT_EQ(player["skill_horse_archer_talent_value"], Variant(100));
  // The template is read raw here, before any defaults are filled in, so fields outside it are
  // really absent.
  EXPECT_FALSE(player.has("practise_th_axe"));
  EXPECT_FALSE(player.has("treasure"));
  // A whole hero record: it must carry a name to be computed unexpanded.
  EXPECT_TRUE(player.has("hero_name"));
  // Works on a deep copy, so nothing the computation might write can reach the shared template.
  const auto values = UnitAttributeValuesUtils::instance_by_json(player.duplicate(true));
  ASSERT_NE(values, nullptr);
  EXPECT_EQ(values->unit_detail_type, UnitConstant::UNIT_DETAIL_TYPE_ENUM::PLAYER);
}

TEST(HeroNames, TypedNamesAreTrimmedCappedOrRefused) {
  struct Case {
    const char* typed;
    // No value means the name was refused, which is how a blank or empty entry must come back.
    std::optional<String> stored;
  };
  // The three-byte sequence written as escapes counts as blank, like a space, tab or line break.
  // In the last case 14 characters are cut to 12, so the cap counts characters and not their UTF-8
  // bytes, of which there are 42.
  const Case cases[] = {
      {"蒙迪·嗷呜", String("蒙迪·嗷呜")},
      {"  Kadi \t", String("Kadi")},
      {"\xE3\x80\x80卡迪\xE3\x80\x80", String("卡迪")},
      {"", std::nullopt},
      {" \n\xE3\x80\x80 ", std::nullopt},
      {"一二三四五六七八九十壹贰叁肆", String("一二三四五六七八九十壹贰")},
  };
  for (const Case& c : cases) EXPECT_EQ(HeroUtils::normalize_hero_name(c.typed), c.stored) << c.typed;
}
