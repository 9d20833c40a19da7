/*
 * Drives hurt() and hurt_by_flyer() on units with set defence and shields, and checks the damage,
 * shield wear, knock-back, hate, death signals and visible wounds that follow. Most tests start
 * from bare(), which zeroes the unit's protection and hooks up the shared recording observer, then
 * read the newest outcome after each hit. A player unit faces right and an enemy unit faces left,
 * so the same direction argument is a hit from the front for one and from behind for the other.
 * Hit rolls are scripted by seeding the global random generator just before the attack.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "battle_unit_fixture.h"
#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "game/battle/unit/battle_cosmetics.h"
#include "game/battle/unit/hurt_observer.h"
#include "game/state/global_user_setting.h"
#include "game/unit/unit_utils.h"

namespace sandtable::test_support {
namespace {

using Kind = HurtOutcome::Kind;
namespace Attack = UnitConstant::ATTACK_BIG_TYPE_ENUM;
namespace Dir = UnitConstant::DIRECTION_ENUM;

constexpr const char* kShieldSoldier = "wild_soldier_0003";

// Keeps a copy of each reported outcome in order. last() needs at least one report, and after a
// hit that reports nothing, such as one on a dead unit, it still returns the older outcome.
class RecordingObserver : public HurtObserver {
 public:
  void on_hurt(const BSTeamUnit& /*unit*/, const HurtOutcome& outcome) override { outcomes.push_back(outcome); }
  const HurtOutcome& last() const { return outcomes.back(); }
  std::vector<HurtOutcome> outcomes;
};

// Seeds whose first logic draw is each value below 1000, so that a hit roll can be scripted.
const std::array<uint64_t, 1000>& seeds_by_first_roll() {
  // Built on the first call and kept for later ones, since the search has to try many seeds.
  static const std::array<uint64_t, 1000> seeds = [] {
    std::array<uint64_t, 1000> found{};
    std::array<bool, 1000> seen{};
    size_t missing = found.size();
    // Tries seeds from 1 upwards until each value from 0 to 999 has turned up once. The first seed
    // found for a value is the one kept.
    for (uint64_t seed = 1; missing > 0; ++seed) {
      const uint32_t roll = engine::Random(seed).randi() % 1000;
      if (seen[roll]) continue;
      seen[roll] = true;
      found[roll] = seed;
      --missing;
    }
    return found;
  }();
  return seeds;
}

// Units facing right, the attacks on them from the front facing left.
class DamageIntakeTest : public BattleUnitTest {
 protected:
  // No defence, no shield: the damage is the attack as it arrives.
  BSTeamUnit* bare(const char* soldier_uid = kFootSoldier) {
    // Both block chances are zeroed, front and back, so no shield can step in even when the
    // soldier carries one.
    BSTeamUnit* unit = spawn(soldier(soldier_uid));
    unit->values->def = 0;
    unit->values->crit_def = 0;
    unit->values->block_prob = 0;
    unit->values->b_shield_block_prob = 0;
    unit->set_hurt_observer(&observer_);
    return unit;
  }

  // A foot soldier whose shield in front always blocks; no armour.
  BSTeamUnit* shield_bearer() {
    BSTeamUnit* unit = bare(kShieldSoldier);
    unit->values->block_prob = 1.0;
    return unit;
  }

  // Returns a reference into the unit's values, so that a test can set the shield's e_hp before a
  // blow and read the wear afterwards.
  static engine::Dictionary& front_shield(BSTeamUnit& unit) { return unit.values->weapon2; }

  RecordingObserver observer_;
};

// A chance of 0.95 must hit on exactly the rolls 0 to 949. Between two bounds the distance
// decides: at 50 of 100 the chance lies halfway between 0.5 and 0.9, so 700 rolls hit. A chance
// above 1 hits on all 1000 rolls and a chance of 0 on none.
TEST_F(DamageIntakeTest, HitChanceOverAllThousandRolls) {
  struct Case {
    double min, max, distance, distance_max;
    int hits;
  };
  const Case cases[] = {{1, 1, 0, 0, 1000},     {0.95, 0.95, 0, 0, 950}, {0.3, 0.3, 0, 0, 300},
                        {0.5, 0.9, 50, 100, 700}, {1.2, 0.5, 80, 100, 1000}, {0, 0, 0, 0, 0}};
  // Six thousand hits: no effect nodes.
  BattleCosmetics::set_enabled(false);
  BSTeamUnit* unit = bare();
  for (const Case& c : cases) {
    int hits = 0;
    for (uint32_t roll = 0; roll < 1000; ++roll) {
      // Reseeded for each attack, because the scripted value is only the first draw after the seed
      // and the hit roll has to be that draw.
      engine::global_random().set_seed(seeds_by_first_roll()[roll]);
      // Refilled each time: a thousand hits of 1 would wear the unit down, and a dead unit reports
      // no outcome, which would leave last() stale.
      unit->hp = 1000;
      unit->hurt(1, Dir::LEFT, Attack::MELEE, c.distance, c.distance_max, c.min, c.max);
      const bool hit = observer_.last().kind != Kind::MISS;
      hits += hit ? 1 : 0;
      // The lowest rolls are the ones that land.
      EXPECT_EQ(hit, static_cast<int>(roll) < c.hits) << c.min << " roll " << roll;
    }
    EXPECT_EQ(hits, c.hits) << c.min << " " << c.max;
  }
}

// A hit from behind is worth 1.2 times the attack, with fractions cut off: 9 becomes 10.8 and then
// 10. The defence rows agree with atk * 90 / (90 + def): 10 against 90 gives 5, and 100 against
// 10.5 gives 89.55, cut to 89. Rounding the defence to 10 first would give 90. However high the
// defence, a landed hit still costs 1 hp.
TEST_F(DamageIntakeTest, DamageAfterBackHitAndDefence) {
  struct Case {
    const char* name;
    int64_t atk;
    UnitConstant::DIRECTION_ENUM::Value from;
    double def;
    int64_t damage;
  };
  const Case cases[] = {{"front", 10, Dir::LEFT, 0, 10},           {"behind, 12", 10, Dir::RIGHT, 0, 12},
                        {"behind, 10.8 cut", 9, Dir::RIGHT, 0, 10}, {"defence 90 halves", 10, Dir::LEFT, 90, 5},
                        {"huge defence", 10, Dir::LEFT, 1.0e9, 1},  {"fractional defence", 100, Dir::LEFT, 10.5, 89}};
  for (const Case& c : cases) {
    BSTeamUnit* unit = bare();
    unit->values->def = c.def;
    const int64_t hp = unit->hp;
    // The default arguments make this a certain melee hit that is no crit, so only direction and
    // defence shape the result.
    unit->hurt(c.atk, c.from);
    EXPECT_EQ(observer_.last().kind, Kind::COMMON) << c.name;
    EXPECT_EQ(observer_.last().damage, c.damage) << c.name;
    EXPECT_EQ(unit->hp, hp - c.damage) << c.name;
  }
}

// The critical blow carries 100 * 2 = 200. It meets crit_def 10 and not def 50; once blocked,
// block_def is added, so the defence is 10 + 80 = 90. The outcome's kind then reads BLOCK, though
// the doubled attack still counts in both the damage and the wear.
TEST_F(DamageIntakeTest, ACritUsesCritDefenceAndABlockedCritShowsAsBlock) {
  BSTeamUnit* unit = bare(kShieldSoldier);
  unit->values->def = 50;
  unit->values->crit_def = 10;
  unit->values->block_def = 80;
  unit->hurt(100, Dir::LEFT, Attack::MELEE, 0, 0, 1, 1, 1.0, 2.0);
  EXPECT_EQ(observer_.last().kind, Kind::CRIT);
  EXPECT_EQ(observer_.last().damage, UnitUtils::get_damage(200, 10));

  unit->values->block_prob = 1.0;
  // Far more than one blow can take, so the shield stays whole and its wear can be read off: 10000
  // - 200 = 9800.
  front_shield(*unit)["e_hp"] = 10000.0;
  unit->hurt(100, Dir::LEFT, Attack::MELEE, 0, 0, 1, 1, 1.0, 2.0);
  EXPECT_EQ(observer_.last().kind, Kind::BLOCK);
  EXPECT_EQ(observer_.last().damage, UnitUtils::get_damage(200, 90));
  // The shield wears by the whole attack that reached it.
  EXPECT_EQ(observer_.last().shield_e_hp_before, 10000.0);
  EXPECT_EQ(observer_.last().shield_e_hp_after, 9800.0);
  EXPECT_FALSE(observer_.last().shield_broke);
}

// A bonus of 1.0 doubles the attack to 200 against a shield. Block defence 10 alone would let more
// than 100 through, so the damage is held at the 100 an unblocked hit would do, while the shield
// still wears by the full 200. With a bonus of 0.1 the attack is 110, which the same defence
// brings below 100, so the plain formula shows.
TEST_F(DamageIntakeTest, AShieldBonusNeverMakesABlockedHitHurtMore) {
  BSTeamUnit* unit = shield_bearer();
  unit->values->block_def = 10;
  front_shield(*unit)["e_hp"] = 10000.0;
  const engine::Dictionary axe{{"attack_bonus_shield", 1.0}};
  unit->hurt(100, Dir::LEFT, Attack::MELEE, 0, 0, 1, 1, 0, 1, nullptr, axe);
  EXPECT_EQ(observer_.last().kind, Kind::BLOCK);
  EXPECT_EQ(observer_.last().damage, 100);
  EXPECT_EQ(observer_.last().shield_e_hp_after, 9800.0);
  // A small bonus stays under the cap.
  unit->hurt(100, Dir::LEFT, Attack::MELEE, 0, 0, 1, 1, 0, 1, nullptr, engine::Dictionary{{"attack_bonus_shield", 0.1}});
  EXPECT_EQ(observer_.last().damage, UnitUtils::get_damage(110, 10));
}

TEST_F(DamageIntakeTest, TheBreakingBlowIsStillBlockedAndTheNextUsesTheRebuiltSet) {
  BSTeamUnit* unit = shield_bearer();
  // Read before the blow, because breaking the shield rebuilds the values and the old block
  // defence is gone afterwards.
  const double block_def = unit->values->block_def;
  ASSERT_GT(block_def, 0.0);
  const double weight = unit->values->weight;
  // A blow of 40 takes this to 30 - 40 = -10. The outcome reports the negative rest as it is, not
  // raised to 0.
  front_shield(*unit)["e_hp"] = 30.0;
  unit->hurt(40, Dir::LEFT);
  EXPECT_EQ(observer_.last().kind, Kind::BLOCK);
  EXPECT_EQ(observer_.last().damage, UnitUtils::get_damage(40, block_def));
  EXPECT_TRUE(observer_.last().shield_broke);
  EXPECT_EQ(observer_.last().shield_e_hp_after, -10.0);
  // Breaking takes the shield out of the unit's equipment record as well, and weight, speed and
  // block chance are derived again without it.
  EXPECT_TRUE(unit->values->json.get("weapon2").as_dictionary().get("uid", "").as_string().empty());
  EXPECT_LT(unit->values->weight, weight);
  EXPECT_EQ(unit->speed, static_cast<double>(unit->values->speed_real));
  EXPECT_EQ(unit->values->block_prob, 0.0);
  // With the shield gone there is nothing to block with, so the same blow now arrives whole as a
  // common hit.
  unit->hurt(40, Dir::LEFT);
  EXPECT_EQ(observer_.last().kind, Kind::COMMON);
  EXPECT_EQ(observer_.last().damage, 40);
}

TEST_F(DamageIntakeTest, FromBehindOnlyABackShieldBlocks) {
  BSTeamUnit* unit = shield_bearer();
  front_shield(*unit)["e_hp"] = 10000.0;
  // The front block chance is 1, so if it were consulted for a hit from behind, the very first
  // blow would show as BLOCK. The untouched e_hp confirms that the front shield took no wear.
  for (int i = 0; i < 20; ++i) {
    unit->hurt(10, Dir::RIGHT);
    EXPECT_EQ(observer_.last().kind, Kind::COMMON);
  }
  EXPECT_EQ(front_shield(*unit).get("e_hp").as_float(), 10000.0);
}

// The critical arrow from behind multiplies both factors: 10 * 2 * 1.2 = 24. A hit without a
// direction cannot count as from behind and stays at 10.
TEST_F(DamageIntakeTest, AMissileHitAlwaysLandsAsAShotAndAStoneIsNeverFromBehind) {
  struct Case {
    const char* name;
    std::optional<UnitConstant::DIRECTION_ENUM::Value> direction;
    double crit_prob;
    int64_t damage;
  };
  // The target faces right: an arrow flying right comes from behind.
  const Case cases[] = {{"arrow from the front", Dir::LEFT, 0, 10},
                        {"arrow from behind", Dir::RIGHT, 0, 12},
                        {"critical arrow from behind", Dir::RIGHT, 1, 24},
                        {"stone", std::nullopt, 0, 10}};
  BSTeamUnit* shooter = bare();
  for (const Case& c : cases) {
    BSTeamUnit* unit = bare();
    // Shots feed the hate only while a unit is charging, so without this the hate check below
    // would fail for the arrows.
    unit->charge();
    unit->walk_vector = {30, 0};
    FlyerHit hit;
    hit.atk = 10;
    hit.direction = c.direction;
    hit.crit_prob = c.crit_prob;
    hit.crit_atk_ratio = 2;
    // The stone has neither attacker nor attributes, so it must leave the walk and the hate alone;
    // the arrows must stop the one and feed the other.
    hit.attacker = c.direction ? shooter : nullptr;
    if (c.direction) hit.special_attr = engine::Dictionary{{"infantry_pause", true}};
    // Repeated so that a miss by chance would be noticed. The hp is refilled each time, since 50
    // critical hits of 24 add up to 1200 and would kill the unit.
    for (int i = 0; i < 50; ++i) {
      unit->hp = 1000;
      unit->hurt_by_flyer(hit);
      EXPECT_EQ(observer_.last().damage, c.damage) << c.name;
    }
    EXPECT_EQ(observer_.last().attack_type, Attack::REMOTE) << c.name;
    EXPECT_EQ(unit->walk_vector.length() == 0.0, c.direction.has_value()) << c.name;
    EXPECT_EQ(unit->get_hate_degree_system()->get_hate_unit_count() > 0, c.direction.has_value()) << c.name;
  }
}

// Infantry is paused and knocked back but gets no cavalry bonus; for the rider it is the other way
// round. The knock-back points from attacker to target with the given length: from (100, 100) to
// (130, 140) is (30, 40), which is already 50 long. The rider takes 10 * 1.55 = 15.5, cut to 15.
TEST_F(DamageIntakeTest, AttackerAttributesOnFootAndOnHorse) {
  BSTeamUnit* attacker = bare();
  attacker->set_global_position({100, 100});
  BSTeamUnit* foot = bare();
  foot->set_global_position({130, 140});
  foot->walk_vector = {20, 0};
  foot->hurt(10, Dir::LEFT, Attack::MELEE, 0, 0, 1, 1, 0, 1, attacker,
             engine::Dictionary{{"infantry_pause", true}, {"knockback_infantry", 50.0}, {"attack_bonus_cavalvy", 1.0}});
  EXPECT_EQ(foot->walk_vector, engine::Vector2());
  EXPECT_NEAR(foot->knock_back_vector.x, 30.0, 1e-9);
  EXPECT_NEAR(foot->knock_back_vector.y, 40.0, 1e-9);
  EXPECT_EQ(observer_.last().damage, 10);
  // A longer knock-back under way is kept.
  foot->knock_back_vector = {0, -80};
  foot->hurt(10, Dir::LEFT, Attack::MELEE, 0, 0, 1, 1, 0, 1, attacker, engine::Dictionary{{"knockback_infantry", 50.0}});
  EXPECT_EQ(foot->knock_back_vector, engine::Vector2(0, -80));

  // A knock-back of 50 would show here too if riders were not exempt, as the attributes are the
  // same kind the foot soldier received.
  BSTeamUnit* rider = bare(kRider);
  rider->values->block_prob = 0;
  rider->walk_vector = {20, 0};
  rider->hurt(10, Dir::LEFT, Attack::MELEE, 0, 0, 1, 1, 0, 1, attacker,
              engine::Dictionary{{"infantry_pause", true}, {"knockback_infantry", 50.0}, {"attack_bonus_cavalvy", 0.55}});
  EXPECT_EQ(rider->walk_vector, engine::Vector2(20, 0));
  EXPECT_EQ(rider->knock_back_vector, engine::Vector2());
  EXPECT_EQ(observer_.last().damage, 15);
}

TEST_F(DamageIntakeTest, AKillingHitDiesOnceAndLaterHitsChangeNothing) {
  FakeBattleScene scene;
  BSTeamUnit* attacker = bare();
  BSTeamUnit* unit = spawn<BSTeamUnitEnemy>(soldier(kFootSoldier));
  unit->connect_sign_to_battle_scene(scene);
  unit->values->def = 0;
  unit->set_hurt_observer(&observer_);
  // A hit of 9 on 5 hp overshoots, yet the hp must end at 0 and not at -4.
  unit->hp = 5;
  unit->hurt(9, Dir::RIGHT, Attack::MELEE, 0, 0, 1, 1, 0, 1, attacker);
  EXPECT_EQ(unit->hp, 0);
  EXPECT_EQ(observer_.last().hp_before, 5);
  EXPECT_EQ(observer_.last().hp_after, 0);
  EXPECT_EQ(unit->living_status, UnitConstant::LIVING_STATUS_ENUM::DEATH);
  ASSERT_EQ(scene.enemy_deaths.size(), 1u);
  EXPECT_EQ(scene.enemy_deaths[0].attacker_side.as_int(), UnitConstant::GROUP_TYPE_ENUM::PLAYER);
  // The second hit finds the unit dead: it sends no further death signal and makes no report, so
  // the observer still holds one outcome.
  unit->hurt(9, Dir::RIGHT, Attack::MELEE, 0, 0, 1, 1, 0, 1, attacker);
  EXPECT_EQ(scene.enemy_deaths.size(), 1u);
  EXPECT_EQ(observer_.outcomes.size(), 1u);
}

// The hp falls from 30 to 20 and then to 0. The miss sends nothing, and the report of 0 has to
// reach listeners before the death signal does.
TEST_F(DamageIntakeTest, OnlyAPlayerHeroReportsItsHpAndTheLastReportComesBeforeTheDeath) {
  FakeBattleScene scene;
  auto* hero = static_cast<BSTeamUnitPlayer*>(spawn(hero_item(kCompanionUid)));
  hero->connect_sign_to_battle_scene(scene);
  hero->values->def = 0;
  hero->values->block_prob = 0;
  std::vector<std::string> events;
  // Both signals write into one list, so that their order relative to each other can be compared.
  hero->hero_hurt_sign2.connect([&](engine::String, double hp) { events.push_back("hurt " + std::to_string(int(hp))); });
  hero->unit_die.connect([&](engine::String, engine::Variant, int64_t, int64_t) { events.push_back("die"); });
  hero->hp = 30;
  hero->hurt(10, Dir::LEFT, Attack::MELEE, 0, 0, 0, 0);  // a miss
  hero->hurt(10, Dir::LEFT);
  hero->hurt(50, Dir::LEFT);
  EXPECT_EQ(events, (std::vector<std::string>{"hurt 20", "hurt 0", "die"}));
  ASSERT_EQ(scene.hero_hurts.size(), 2u);
  EXPECT_EQ(scene.hero_hurts[0].first, kCompanionUid);

  // A second scene keeps the counts apart. It must stay empty both for a player's common soldier
  // and for a hero on the enemy side.
  FakeBattleScene other;
  BSTeamUnit* soldier_unit = bare();
  BSTeamUnit* enemy_hero = spawn<BSTeamUnitEnemy>(hero_item(kCompanionUid));
  soldier_unit->connect_sign_to_battle_scene(other);
  enemy_hero->connect_sign_to_battle_scene(other);
  soldier_unit->hurt(10, Dir::LEFT);
  enemy_hero->hurt(10, Dir::RIGHT);
  EXPECT_TRUE(other.hero_hurts.empty());
}

// Walks one unit through the hate states in order: a shot before the charge adds nothing, a shot
// without an attacker adds nothing, a shot with one adds an entry, and a melee blow clears the
// list and stops the system. Each step builds on the state left by the one before.
TEST_F(DamageIntakeTest, WhileChargingAShotFeedsTheHateAndABlowResetsIt) {
  BSTeamUnit* shooter = bare();
  BSTeamUnit* unit = spawn<BSTeamUnitEnemy>(soldier(kFootSoldier));
  unit->values->block_prob = 0;
  unit->hurt(1, Dir::RIGHT, Attack::REMOTE, 0, 0, 1, 1, 0, 1, shooter);
  EXPECT_EQ(unit->get_hate_degree_system()->get_hate_unit_count(), 0u);
  unit->charge();
  unit->hurt(1, Dir::RIGHT, Attack::REMOTE, 0, 0, 1, 1, 0, 1, nullptr);
  EXPECT_EQ(unit->get_hate_degree_system()->get_hate_unit_count(), 0u);
  unit->hurt(1, Dir::RIGHT, Attack::REMOTE, 0, 0, 1, 1, 0, 1, shooter);
  EXPECT_EQ(unit->get_hate_degree_system()->get_hate_unit_count(), 1u);
  unit->hurt(1, Dir::RIGHT, Attack::MELEE, 0, 0, 1, 1, 0, 1, shooter);
  EXPECT_EQ(unit->get_hate_degree_system()->get_hate_unit_count(), 0u);
  EXPECT_FALSE(unit->get_hate_degree_system()->is_run());
}

// The switch needs a living attacker within reach, and the reach itself counts as inside: 120
// switches, 130 does not. On a switch the attacker also becomes the target.
TEST_F(DamageIntakeTest, ARangedUnitHitAtCloseQuartersTakesUpItsMeleeWeapon) {
  struct Case {
    const char* name;
    double distance;
    bool attacker_lives;
    bool switches;
  };
  // The thrower's reach for the switch is 120 px.
  const Case cases[] = {{"near", 100, true, true}, {"at the reach", 120, true, true},
                        {"beyond", 130, true, false}, {"dead attacker", 100, false, false}};
  for (const Case& c : cases) {
    // A new thrower for each case, because a switched unit has its melee weapon in hand and would
    // no longer start as REMOTE.
    BSTeamUnit* thrower = spawn<BSTeamUnitEnemy>(soldier(kFootSoldier), {500, 500});
    ASSERT_EQ(thrower->values->attack_big_type, Attack::REMOTE) << c.name;
    BSTeamUnit* attacker = bare();
    attacker->set_global_position({500 - c.distance, 500});
    if (!c.attacker_lives) attacker->living_status = UnitConstant::LIVING_STATUS_ENUM::DEATH;
    thrower->hurt(1, Dir::RIGHT, Attack::MELEE, 0, 0, 1, 1, 0, 1, attacker);
    EXPECT_EQ(thrower->values->attack_big_type == Attack::MELEE, c.switches) << c.name;
    EXPECT_EQ(thrower->attack_target.get() == attacker, c.switches) << c.name;
  }
}

TEST_F(DamageIntakeTest, StuckMissilesFallWithTheBodyOnEitherFacing) {
  struct Case {
    const char* name;
    bool enemy;
    double x;
    double degrees;
  };
  // The two facings mirror each other: x and the rotation change sign, while y is -9 for both.
  for (const Case& c : {Case{"facing right", false, 12, -90}, Case{"facing left", true, -12, 90}}) {
    BSTeamUnit* unit = c.enemy ? static_cast<BSTeamUnit*>(spawn<BSTeamUnitEnemy>(soldier(kFootSoldier)))
                               : spawn(soldier(kFootSoldier));
    auto* holder = unit->get_node_as<engine::Node2D>("FlyerAdhereList/Body");
    EXPECT_EQ(holder->get_position(), engine::Vector2()) << c.name;
    // Ten times the hp, so that the blow kills in spite of the soldier's own defence.
    unit->hurt(unit->hp * 10, c.enemy ? Dir::LEFT : Dir::RIGHT);
    // The fall takes time, so the holder is read only after the body has come to rest.
    step(60);
    EXPECT_NEAR(holder->get_position().x, c.x, 1e-9) << c.name;
    EXPECT_NEAR(holder->get_position().y, -9, 1e-9) << c.name;
    EXPECT_NEAR(holder->get_rotation_degrees(), c.degrees, 1e-9) << c.name;
  }
}

// One unit is brought down through the table, so the shares must stand in falling order. The last
// name is only the start of a file name, since the check looks for a fragment of the requested
// path.
TEST_F(DamageIntakeTest, BloodStainsFollowTheHpShare) {
  struct Case {
    double share;
    UnitConstant::INJURY_LEVEL_ENUM::Value level;
    const char* picture;
  };
  const Case cases[] = {{0.9, UnitConstant::INJURY_LEVEL_ENUM::NONE, ""},
                        {0.7, UnitConstant::INJURY_LEVEL_ENUM::MINOR_INJURY, "blood_minor_injury_effect.png"},
                        {0.5, UnitConstant::INJURY_LEVEL_ENUM::MIDDLE_INJURY, "blood_injury_effect.png"},
                        {0.2, UnitConstant::INJURY_LEVEL_ENUM::SERIOUS_INJURY, "blood_serious_injury_effect_"}};
  // The pictures are absent headless: the cache tells which one was asked for.
  auto asked_for = [](const std::string& fragment) {
    const std::vector<std::string> paths = engine::TextureCache::instance().requested_paths();
    return std::any_of(paths.begin(), paths.end(),
                       [&](const std::string& path) { return path.find(fragment) != std::string::npos; });
  };
  BSTeamUnit* unit = bare();
  auto* blood = unit->get_node_as<engine::Sprite>("BloodEffect");
  for (const Case& c : cases) {
    // Emptied before each blow, so that a path found afterwards was asked for by this blow and not
    // by an earlier one.
    engine::TextureCache::instance().clear();
    const auto target = static_cast<int64_t>(c.share * static_cast<double>(unit->values->hp_max));
    // Without defence and from the front the damage equals the attack, so hitting for the
    // difference lands the hp exactly on the target.
    unit->hurt(unit->hp - target, Dir::LEFT);
    EXPECT_EQ(unit->injury_level, c.level) << c.share;
    if (c.level == UnitConstant::INJURY_LEVEL_ENUM::NONE) {
      EXPECT_EQ(blood->get_texture(), nullptr);
    } else {
      EXPECT_TRUE(asked_for(std::string("resource/human/skin/") + c.picture)) << c.share;
    }
  }
  // A unit that enters wounded shows it from the start.
  engine::TextureCache::instance().clear();
  engine::Dictionary record = soldier(kRider);
  // Set in the record before spawning, so no blow is needed: the wound level has to come from the
  // hp the unit enters with.
  record["hp"] = 10;
  BSTeamUnit* wounded = spawn(record);
  EXPECT_EQ(wounded->injury_level, UnitConstant::INJURY_LEVEL_ENUM::SERIOUS_INJURY);
  EXPECT_TRUE(asked_for("blood_serious_injury_effect_cavalry_"));
}

}  // namespace
}  // namespace sandtable::test_support
