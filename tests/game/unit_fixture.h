#pragma once

#include "game/state/unit_constant.h"
#include "game/unit/catalogue_preparation.h"
#include "game/unit/hero_utils.h"
#include "game/unit/init_hero_constants.h"
#include "game/unit/soldier_units.h"
#include "state_fixture.h"

namespace sandtable::test_support {

inline constexpr int64_t kHero = UnitConstant::UNIT_TYPE_ENUM::HERO;
inline constexpr int64_t kSoldier = UnitConstant::UNIT_TYPE_ENUM::SOLDIER;
inline constexpr const char* kCompanionUid = "hero_4a2b3324-9471-d6d1-dd23-2acd1fe598d2";

// The registries as start-up leaves them: every soldier kind, the hero roster, and the hair
// styles split by gender.
class UnitTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    CataloguePreparation::run();
    army().set_hero_roster(InitHeroConstants::HERO_LIST(), HeroUtils::add_hero_data);
  }

  // A soldier record of the stored form.
  static engine::Dictionary soldier(const char* soldier_uid) {
    return engine::Dictionary{
        {"hp", -1}, {"shortcut_num", 1}, {"team_num", 1}, {"unit_type", kSoldier}, {"soldier_uid", soldier_uid}};
  }

  static engine::Dictionary hero_item(const char* hero_uid, bool is_leader = false) {
    return engine::Dictionary{{"hero_uid", hero_uid}, {"unit_type", kHero}, {"is_leader", is_leader}};
  }

  static engine::Dictionary hero_record(const char* hero_uid) {
    return army().hero_data_dic.get(hero_uid).as_dictionary();
  }
};

}  // namespace sandtable::test_support
