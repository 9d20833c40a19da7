/*
 * Checks how enemy heroes for campaign levels are generated. HeroGenerateUtils takes a level,
 * picks a prototype by tier, and leaves a dressed copy in the army's hero dictionary under the
 * prototype's uid plus the level. The tests ask for the uid list first and read the record
 * afterwards, since it is the request that creates the record. They also check that prototypes and
 * roster stay unchanged, that a hero is made once, and that he can be made again after the
 * dictionary is emptied.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/campaign/hero_generate_utils.h"
#include "game/unit/init_hero_constants.h"
#include "unit_fixture.h"

namespace sandtable {
namespace {

using engine::Array;
using engine::Dictionary;
using engine::Variant;

class CampaignEnemyHeroTest : public test_support::UnitTest {
 protected:
  // Searches the roster from the front and returns the first match, or an empty dictionary if no
  // row has this uid.
  static Dictionary roster_row(std::string_view hero_uid) {
    for (const Variant& row : InitHeroConstants::HERO_LIST()) {
      if (row.as_dictionary().get("hero_uid") == Variant(hero_uid)) return row.as_dictionary();
    }
    return {};
  }
};

// One expected outcome: the tier is the index into HERO_MAP, and the strings are the item uids for
// the seven equipment slots.
struct LevelHero {
  int64_t level;
  int tier;
  const char* weapon1;
  const char* weapon2;
  const char* weapon3;
  const char* horse;
  const char* armour;
  const char* helmet;
  const char* shoes;
};

TEST_F(CampaignEnemyHeroTest, EachLevelCopiesItsTiersPrototypeInItsSet) {
  // The rows probe the tier edges: level 10 still belongs to tier 0, 31 is already tier 3, and 45
  // stays there. Within a tier the shield, armour, helmet and shoes are shared, while weapon1,
  // weapon3 and the horse change with the level, as 15 and 17 show.
  const LevelHero cases[] = {
      {1, 0, "oh_axe_0002", "shield_0005", "", "", "armour_0014", "helmet_0014", "shoes_0006"},
      {10, 0, "th_sword_0001", "shield_0005", "th_crossbow_0001", "", "armour_0014", "helmet_0014", "shoes_0006"},
      {15, 1, "th_sword_0002", "shield_0006", "oh_lance_0006", "horse_0004", "armour_0018", "helmet_0017",
       "shoes_0011"},
      {17, 1, "th_pole_0002", "shield_0006", "", "", "armour_0018", "helmet_0017", "shoes_0011"},
      {28, 2, "th_axe_0003", "h_shield_0003", "oh_throw_0005", "horse_0001", "armour_0016", "helmet_0018",
       "shoes_0009"},
      {31, 3, "oh_axe_0005", "shield_0008", "", "", "armour_0017", "helmet_0019", "shoes_0010"},
      {45, 3, "th_sword_0004", "shield_0008", "oh_lance_0009", "horse_0003", "armour_0017", "helmet_0019",
       "shoes_0010"},
  };
  for (const LevelHero& c : cases) {
    SCOPED_TRACE(c.level);
    const std::string prototype_uid(HeroGenerateUtils::HERO_MAP()[c.tier]);
    // A deep copy taken before the hero is made; a plain handle could change along with the stored
    // prototype and hide the damage the last check looks for.
    const Dictionary prototype = hero_record(prototype_uid.c_str()).duplicate(true);
    const std::string uid = prototype_uid + "_" + std::to_string(c.level);
    // This call creates the record, so it has to come before the lookup by uid. For level 15 the
    // uid is the tier 1 prototype's with _15 added.
    ASSERT_EQ(HeroGenerateUtils::get_cm_hero_uid_list(c.level), Array{uid});

    const Dictionary hero = hero_record(uid.c_str());
    const std::pair<const char*, const char*> slots[] = {
        {"weapon1", c.weapon1}, {"weapon2", c.weapon2}, {"weapon3", c.weapon3}, {"horse", c.horse},
        {"armour", c.armour},   {"helmet", c.helmet},   {"shoes", c.shoes}};
    for (const auto& [slot, item] : slots) {
      // Compares the whole dictionary, so a slot carrying any key besides uid fails as well.
      EXPECT_EQ(hero.get(slot), Variant(Dictionary{{"uid", item}})) << slot;
    }
    for (const char* kept : {"hero_name", "hair", "body", "base_strength", "practise_th_sword", "treasure"}) {
      EXPECT_EQ(hero.get(kept), prototype.get(kept)) << kept;
    }
    // The prototype itself is not dressed.
    EXPECT_EQ(hero_record(prototype_uid.c_str()), prototype);
  }
}

TEST_F(CampaignEnemyHeroTest, ALevelsHeroIsMadeOncePerRun) {
  const Array first = HeroGenerateUtils::get_cm_hero_uid_list(7);
  Dictionary hero = hero_record(first[0].as_string().c_str());
  // Marks the stored record through the shared handle. If the second request made the hero anew,
  // the mark would be lost: same_as checks that it is still the same dictionary, and the
  // comparison with the deep copy checks that its content was not touched.
  hero["weapon1"] = Dictionary{{"uid", "oh_sword_0003"}};
  const Dictionary before = hero.duplicate(true);

  EXPECT_EQ(HeroGenerateUtils::get_cm_hero_uid_list(7), first);
  EXPECT_TRUE(hero_record(first[0].as_string().c_str()).same_as(hero));
  EXPECT_EQ(hero, before);
}

TEST_F(CampaignEnemyHeroTest, HeroesAreMadeAfterTheHeroDictionaryWasEmptied) {
  // Level 12 is made, removed and asked for again, so whether a hero exists must be judged by the
  // dictionary itself and not by a separate memory of levels already served.
  const Array level_hero = HeroGenerateUtils::get_cm_hero_uid_list(12);
  army().clear_data();
  EXPECT_FALSE(army().hero_data_dic.has(level_hero[0]));
  EXPECT_EQ(HeroGenerateUtils::get_cm_hero_uid_list(12), level_hero);
  EXPECT_TRUE(army().hero_data_dic.has(level_hero[0]));

  // With not even the prototypes registered, the roster serves and stays as it was.
  const std::string_view prototype_uid = HeroGenerateUtils::HERO_MAP()[2];
  // Deep copy again, so that dressing the roster row itself by mistake would show in the final
  // comparison.
  const Dictionary row_before = roster_row(prototype_uid).duplicate(true);
  army().hero_data_dic = Dictionary();
  const Array hero_uid = HeroGenerateUtils::get_cm_hero_uid_list(25);
  // Level 25 falls in tier 2, hence the prototype at index 2 and the ending _25.
  ASSERT_EQ(hero_uid, Array{std::string(prototype_uid) + "_25"});
  EXPECT_EQ(hero_record(hero_uid[0].as_string().c_str()).get("weapon1"),
            Variant(Dictionary{{"uid", "th_sword_0003"}}));
  EXPECT_EQ(roster_row(prototype_uid), row_before);
}

TEST_F(CampaignEnemyHeroTest, ALevelBelowOneHasNoHero) {
  // Zero is the edge, as level 1 is the lowest that yields a hero. The answer is an empty list, so
  // callers must not read its first entry unchecked.
  EXPECT_EQ(HeroGenerateUtils::get_cm_hero_uid_list(0), Array());
  EXPECT_EQ(HeroGenerateUtils::get_cm_hero_uid_list(-9), Array());
}

}  // namespace
}  // namespace sandtable
