/*
 * Checks what a hit shows on screen: wound effects, damage numbers, hero tags and the choice of
 * attack sound. Hits go through hurt(), or straight to _add_hurt_effect() where one kind of effect
 * is wanted, and the tests then read the children of the unit's HurtEffectList and
 * DamageEffectList. The effects free themselves when they end, so the lists are read before time
 * is stepped on. Another test runs the same seeded hits with and without cosmetics, to show that
 * the display does not change the outcome.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle_unit_fixture.h"
#include "engine/animation/animation_player.h"
#include "engine/render/animated_sprite.h"
#include "engine/ui/label.h"
#include "game/battle/unit/battle_cosmetics.h"
#include "game/battle/unit/damage_num_show_effect.h"
#include "game/battle/unit/hero_tag.h"
#include "game/battle/unit/hurt_effect.h"
#include "game/battle/unit/sound_utils.h"
#include "game/state/common_constants.h"
#include "game/state/global_user_setting.h"

namespace sandtable::test_support {
namespace {

namespace Attack = UnitConstant::ATTACK_BIG_TYPE_ENUM;
namespace Damage = UnitConstant::DAMAGE_TYPE_ENUM;
namespace Dir = UnitConstant::DIRECTION_ENUM;
namespace Group = UnitConstant::GROUP_TYPE_ENUM;

class HitFeedbackTest : public BattleUnitTest {
 protected:
  // Names come in child order, oldest first, so back() is the effect added last. The cast relies
  // on the list holding nothing but HurtEffect nodes.
  static std::vector<std::string> hurt_animations(BSTeamUnit& unit) {
    std::vector<std::string> names;
    for (engine::Node* child : unit.get_node("HurtEffectList")->get_children()) {
      names.push_back(static_cast<HurtEffect*>(child)->get_sprite()->get_animation());
    }
    return names;
  }

  // The pointers belong to the unit's tree and go stale once the effects end, so fetch them again
  // after stepping.
  static std::vector<DamageNumShowEffect*> numbers(BSTeamUnit& unit) {
    std::vector<DamageNumShowEffect*> found;
    for (engine::Node* child : unit.get_node("DamageEffectList")->get_children()) {
      found.push_back(static_cast<DamageNumShowEffect*>(child));
    }
    return found;
  }

  // A soldier whose front shield always blocks; no defence.
  BSTeamUnit* shield_bearer() {
    BSTeamUnit* unit = spawn(soldier("wild_soldier_0003"));
    unit->values->def = 0;
    unit->values->crit_def = 0;
    unit->values->block_prob = 1.0;
    return unit;
  }
};

bool starts_with(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// For a block, a shield break or a stopped lance sprint the damage kind picks the animation. Only
// for common and critical hits does the attack class decide between a cut and an arrow wound.
TEST_F(HitFeedbackTest, TheHurtEffectFollowsTheKindThenTheAttackClass) {
  struct Case {
    UnitConstant::ATTACK_BIG_TYPE_ENUM::Value attack;
    UnitConstant::DAMAGE_TYPE_ENUM::Value damage;
    const char* animation;
  };
  const Case cases[] = {{Attack::MELEE, Damage::COMMON, "hurt_"},
                        {Attack::MELEE, Damage::CRIT, "hurt_"},
                        {Attack::REMOTE, Damage::COMMON, "hurt_bow_"},
                        {Attack::REMOTE, Damage::CRIT, "hurt_bow_"},
                        {Attack::REMOTE, Damage::BLOCK, "hurt_def_0"},
                        {Attack::REMOTE, Damage::SHIELD_BREAK, "hurt_shield_break_0"},
                        {Attack::MELEE, Damage::LANCE_SPRINT_STOP, "scare"}};
  BSTeamUnit* unit = spawn(soldier(kFootSoldier));
  for (const Case& c : cases) {
    unit->_add_hurt_effect(c.attack, c.damage);
    const std::string shown = hurt_animations(*unit).back();
    EXPECT_TRUE(starts_with(shown, c.animation)) << c.animation << " got " << shown;
    // A cut is never taken for an arrow wound.
    if (std::string(c.animation) == "hurt_") {
      // "hurt_bow_" also begins with "hurt_", so the prefix check above would pass for an arrow
      // wound too.
      EXPECT_FALSE(starts_with(shown, "hurt_bow_"));
    }
  }
  // Both cut variants turn up.
  std::vector<std::string> cuts;
  // The variant is picked at random. If both are equally likely, 40 draws leave one out about
  // twice in 2^40 runs.
  for (int i = 0; i < 40; ++i) {
    unit->_add_hurt_effect(Attack::MELEE, Damage::COMMON);
    cuts.push_back(hurt_animations(*unit).back());
  }
  EXPECT_NE(std::find(cuts.begin(), cuts.end(), "hurt_0"), cuts.end());
  EXPECT_NE(std::find(cuts.begin(), cuts.end(), "hurt_1"), cuts.end());
}

TEST_F(HitFeedbackTest, ABreakingBlockShowsTheBreakTheGuardAndALightBlueNumber) {
  BSTeamUnit* unit = shield_bearer();
  // With 1 left, a blow of 20 is sure to break the shield. The break effect is added first and the
  // guard second, but the hit gives only one number, in the colour of a block.
  unit->values->weapon2["e_hp"] = 1.0;
  unit->hurt(20, Dir::LEFT);
  EXPECT_EQ(hurt_animations(*unit), (std::vector<std::string>{"hurt_shield_break_0", "hurt_def_0"}));
  ASSERT_EQ(numbers(*unit).size(), 1u);
  const engine::Label* label = numbers(*unit)[0]->get_label();
  EXPECT_EQ(label->get_modulate(), engine::Color(0.50f, 0.83f, 0.98f, 1.0f));
}

TEST_F(HitFeedbackTest, NumberColoursAndTexts) {
  struct Case {
    UnitConstant::DAMAGE_TYPE_ENUM::Value type;
    engine::Color colour;
  };
  // Differs from the colours play() sets, white included, so a label that was left alone can be
  // told from one that was set to white.
  const engine::Color scene_colour(0.3f, 0.3f, 0.3f, 1.0f);
  const Case cases[] = {{Damage::COMMON, engine::Color(1.0f, 1.0f, 1.0f, 1.0f)},
                        {Damage::CRIT, engine::Color(0.94f, 0.38f, 0.57f, 1.0f)},
                        {Damage::BLOCK, engine::Color(0.50f, 0.83f, 0.98f, 1.0f)},
                        {Damage::SHIELD_BREAK, scene_colour},
                        {Damage::LANCE_SPRINT_STOP, scene_colour}};
  for (const Case& c : cases) {
    DamageNumShowEffect effect;
    effect.get_label()->set_modulate(scene_colour);
    effect.play("37", c.type);
    EXPECT_EQ(effect.get_label()->get_modulate(), c.colour) << c.type;
    EXPECT_EQ(effect.get_label()->get_text(), "37");
    EXPECT_EQ(effect.get_animation_player()->get_current_animation(), "show");
  }
  // A blocked crit is a block; a miss is white.
  BSTeamUnit* unit = shield_bearer();
  // The critical blow wears the shield by 10 * 2 = 20, so it holds and no break effect joins the
  // guard.
  unit->values->weapon2["e_hp"] = 1000.0;
  unit->hurt(10, Dir::LEFT, Attack::MELEE, 0, 0, 1, 1, 1.0, 2.0);
  unit->values->block_prob = 0;
  // A hit chance of 0 at both bounds makes this a certain miss.
  unit->hurt(10, Dir::LEFT, Attack::MELEE, 0, 0, 0, 0);
  ASSERT_EQ(numbers(*unit).size(), 2u);
  EXPECT_EQ(numbers(*unit)[0]->get_label()->get_modulate(), engine::Color(0.50f, 0.83f, 0.98f, 1.0f));
  EXPECT_EQ(numbers(*unit)[1]->get_label()->get_text(), "miss");
  EXPECT_EQ(numbers(*unit)[1]->get_label()->get_modulate(), engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
  // The miss shows no hurt effect.
  EXPECT_EQ(hurt_animations(*unit).size(), 1u);
}

// Smaller y is higher. Against the -38 of plain infantry a horse adds 22 and a hero adds 20, and
// the two add up: -38 - 22 - 20 = -80.
TEST_F(HitFeedbackTest, NumbersStandHigherForRidersAndHeroes) {
  engine::Dictionary mounted_hero = hero_item(kCompanionUid);
  // Entered before the mounted hero is spawned in the table below, so that it comes into battle
  // with a horse.
  hero_record(kCompanionUid)["horse"] = engine::Dictionary{{"uid", "horse_0002"}};
  struct Case {
    const char* name;
    BSTeamUnit* unit;
    double y;
  };
  BSTeamUnit* hero_on_foot = nullptr;
  {
    // A deep copy, so that taking the horse away here leaves the shared record mounted for the
    // last case.
    engine::Dictionary record = hero_record(kCompanionUid).duplicate(true);
    record["horse"] = engine::Dictionary{{"uid", ""}};
    hero_on_foot = spawn(record);
  }
  const Case cases[] = {{"infantry", spawn(soldier(kFootSoldier)), -38},
                        {"cavalry", spawn(soldier(kRider)), -60},
                        {"hero on foot", hero_on_foot, -58},
                        {"mounted hero", spawn(mounted_hero), -80}};
  for (const Case& c : cases) {
    c.unit->values->block_prob = 0;
    c.unit->hurt(5, Dir::LEFT);
    ASSERT_EQ(numbers(*c.unit).size(), 1u) << c.name;
    const engine::Vector2 offset = numbers(*c.unit)[0]->get_global_position() - c.unit->get_global_position();
    EXPECT_EQ(offset, engine::Vector2(0, c.y)) << c.name;
  }
}

TEST_F(HitFeedbackTest, HiddenNumbersLeaveTheHurtEffects) {
  GlobalUserSetting::instance().bs_damage_font_hide = true;
  BSTeamUnit* unit = spawn(soldier(kFootSoldier));
  unit->hurt(5, Dir::LEFT);
  // This miss adds no hurt effect, so the one effect counted below comes from the first blow.
  unit->hurt(5, Dir::LEFT, Attack::MELEE, 0, 0, 0, 0);
  EXPECT_TRUE(numbers(*unit).empty());
  EXPECT_EQ(hurt_animations(*unit).size(), 1u);
}

// Both passes start from the same seed, so equal hp at the end means that the effects take no
// draws from the generator the hits use.
TEST_F(HitFeedbackTest, WithoutCosmeticsNothingIsShownAndTheHitIsTheSame) {
  std::vector<int64_t> hp_seen;
  for (const bool cosmetic : {true, false}) {
    BattleCosmetics::set_enabled(cosmetic);
    engine::global_random().set_seed(77);
    BSTeamUnit* unit = spawn(soldier("wild_soldier_0003"));
    // Alternates between behind and in front, with chances for misses and crits, so that the
    // shield and the different kinds of outcome get their turn.
    for (int i = 0; i < 20; ++i) unit->hurt(30, i % 2 ? Dir::LEFT : Dir::RIGHT, Attack::MELEE, 0, 0, 0.7, 0.7, 0.3, 2);
    hp_seen.push_back(unit->hp);
    EXPECT_EQ(unit->get_node("HurtEffectList")->get_child_count() > 0, cosmetic);
    EXPECT_EQ(unit->get_node("DamageEffectList")->get_child_count() > 0, cosmetic);
  }
  EXPECT_EQ(hp_seen[0], hp_seen[1]);
}

TEST_F(HitFeedbackTest, EffectsFreeThemselvesWhenTheyEnd) {
  BSTeamUnit* unit = spawn(soldier(kFootSoldier));
  unit->hurt(5, Dir::LEFT);
  // Added directly, so that an effect other than a wound is also seen to free itself.
  unit->_add_hurt_effect(Attack::MELEE, Damage::LANCE_SPRINT_STOP);
  ASSERT_EQ(hurt_animations(*unit).size(), 2u);
  ASSERT_EQ(numbers(*unit).size(), 1u);
  step(120);
  EXPECT_TRUE(hurt_animations(*unit).empty());
  EXPECT_TRUE(numbers(*unit).empty());
}

// The player's tag keeps plain white, while allies and enemies are tinted. A soldier has the Tag
// node too, but with no child in it.
TEST_F(HitFeedbackTest, HeroTagsAreTintedBySideAndSoldiersHaveNone) {
  struct Case {
    const char* name;
    BSTeamUnit* unit;
    engine::Color tint;
  };
  const engine::Color untinted(1.0f, 1.0f, 1.0f, 1.0f);
  const Case cases[] = {{"player", spawn(hero_item(kCompanionUid)), untinted},
                        {"ally", spawn<BSTeamUnitTeammate>(hero_item(kCompanionUid)), CommonConstants::COLOR_VIOLET},
                        {"enemy", spawn<BSTeamUnitEnemy>(hero_item(kCompanionUid)), CommonConstants::COLOR_RED}};
  for (const Case& c : cases) {
    engine::Node* tag = c.unit->get_node("Tag");
    ASSERT_EQ(tag->get_child_count(), 1) << c.name;
    auto* hero_tag = dynamic_cast<HeroTag*>(tag->get_children()[0]);
    ASSERT_NE(hero_tag, nullptr) << c.name;
    EXPECT_EQ(hero_tag->get_modulate(), c.tint) << c.name;
    EXPECT_EQ(hero_tag->get_animation(), "run") << c.name;
    EXPECT_TRUE(hero_tag->is_playing()) << c.name;
  }
  // Made without a unit, as the three unit classes used here cover only the player, ally and enemy
  // sides.
  HeroTag neutral;
  neutral.update_group_type(Group::NEUTRALITY);
  EXPECT_EQ(neutral.get_modulate(), CommonConstants::COLOR_GREEN);
  EXPECT_EQ(spawn(soldier(kFootSoldier))->get_node("Tag")->get_child_count(), 0);
}

// Only "ATTACK" depends on the weapon: bows and crossbows have their own sound, and other kinds or
// no weapon fall back to the default. Other types pass through unchanged, even with a crossbow in
// hand.
TEST(SoundUtils, AttackSoundsByWeaponKind) {
  struct Case {
    const char* type;
    const char* weapon;
    const char* played;
  };
  const Case cases[] = {{"ATTACK", "th_bow_0001", "BOW_ATTACK"},
                        {"ATTACK", "th_crossbow_0002", "CROSSBOW_ATTACK"},
                        {"ATTACK", "oh_firelock_0001", "DEFAULT_ATTACK"},
                        {"ATTACK", "oh_throw_0002", "DEFAULT_ATTACK"},
                        {"ATTACK", "", "DEFAULT_ATTACK"},
                        {"BOW_DRAW", "th_bow_0001", "BOW_DRAW"},
                        {"BODY_FALL", "th_crossbow_0002", "BODY_FALL"}};
  for (const Case& c : cases) {
    EXPECT_EQ(SoundUtils::get_sfx_detail_type_enum(c.type, c.weapon), c.played) << c.type << " " << c.weapon;
  }
}

}  // namespace
}  // namespace sandtable::test_support
