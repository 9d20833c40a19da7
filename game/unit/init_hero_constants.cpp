/*
 * Assembles the starting hero records from small parts. Helpers make the equipment slots, looks,
 * skills, proficiencies and attributes, and merged joins such parts into one new record. The
 * public functions each build their table on the first call and return that same object
 * afterwards, so whoever wants to change a record needs a deep copy. Skill names come from
 * SKILL_FIELDS, so a skill added there reaches every hero here, while the proficiencies of the
 * player and the companion are partly chosen by hand.
 */
#include "game/unit/init_hero_constants.h"

#include <array>
#include <optional>

#include "game/state/common_utils.h"
#include "game/state/unit_constant.h"
#include "game/unit/unit_attribute_values.h"

namespace sandtable::InitHeroConstants {

using engine::Array;
using engine::Color;
using engine::Dictionary;
using engine::String;

namespace {

constexpr int64_t kHero = UnitConstant::UNIT_TYPE_ENUM::HERO;
// Fixes the order of the five numbers given to base_attributes.
constexpr std::array<std::string_view, 5> kBaseAttributes = {"strength", "agile", "physical", "intellect", "charm"};

Dictionary slot(std::string_view uid) { return Dictionary{{"uid", uid}}; }

// Without a colour the key is left out altogether, not stored as null.
Dictionary look(std::string_view uid, std::optional<Color> color) {
  Dictionary record{{"uid", uid}};
  if (color) record["color"] = *color;
  return record;
}

Dictionary all_skills(int64_t level) {
  Dictionary skills;
  for (const IntegerField& skill : SKILL_FIELDS) skills[skill.name] = level;
  return skills;
}

Dictionary all_practise(int64_t value) {
  Dictionary practise;
  for (const PractiseField& field : PRACTISE_FIELDS) practise[field.name] = value;
  return practise;
}

// The prefix chooses the family of fields: {30, 20, 40, 20, 10} with "init_base_" gives
// init_base_strength 30, init_base_agile 20, init_base_physical 40, init_base_intellect 20 and
// init_base_charm 10. Without a prefix argument the fields are base_strength and so on.
Dictionary base_attributes(const std::array<int64_t, 5>& values, std::string_view prefix = "base_") {
  Dictionary attributes;
  for (size_t i = 0; i < kBaseAttributes.size(); ++i) {
    attributes[String(prefix).append(kBaseAttributes[i])] = values[i];
  }
  return attributes;
}

// Starts from an empty record, so the parts are only sources and none of them is the target of the
// merge.
Dictionary merged(std::initializer_list<Dictionary> parts) {
  Dictionary record;
  for (const Dictionary& part : parts) CommonUtils::json_merge(record, part);
  return record;
}

// Unlike the other heroes built here, this one gets init_base_ and potential_base_ attributes and
// no plain base_ ones. Code that reads base_strength from the bare table will not find it on the
// companion.
Dictionary companion() {
  Dictionary skills = all_skills(0);
  // Raises just these four from 0 to 2; the other skills keep the 0 from all_skills.
  for (const char* skill : {"skill_medical", "skill_operation", "skill_investigation", "skill_plunder"})
    skills[skill] = 2;
  Dictionary practise = all_practise(0);
  // The companion's record goes without these two fields, which is not the same as holding a 0 in
  // them.
  practise.erase("practise_th_axe");
  practise.erase("practise_th_pole");
  return merged({
      Dictionary{{"hero_uid", "hero_4a2b3324-9471-d6d1-dd23-2acd1fe598d2"},
                 {"hero_name", "卡迪·奥利"},
                 {"relation_remark", "发小"},
                 {"unit_type", kHero},
                 {"hp", -1},
                 {"other_level", 1}},
      base_attributes({30, 20, 40, 20, 10}, "init_base_"),
      base_attributes({86, 70, 100, 50, 50}, "potential_base_"),
      skills,
      Dictionary{{"skill_medical_talent_value", 100},
                 {"skill_investigation_talent_value", 120},
                 {"skill_motility_talent_value", 120},
                 {"skill_plunder_talent_value", 120},
                 {"skill_bonus_infantry_talent_value", 100},
                 {"skill_bonus_infantry_melee_talent_value", 100}},
      practise,
      Dictionary{{"weapon1", slot("oh_axe_0002")},
                 {"weapon2", slot("shield_0003")},
                 {"weapon3", slot("")},
                 {"armour", slot("armour_0004")},
                 {"helmet", slot("")},
                 {"shoes", slot("shoes_0004")},
                 {"horse", slot("")},
                 {"body", look("body_0001", Color(0.85f, 0.75f, 0.67f, 1.0f))},
                 {"hair", look("hair_0004", Color(0.96f, 0.93f, 0.74f, 1.0f))}},
  });
}

// What sets one campaign prototype apart from the next. Equipment, skills and the body's uid are
// the same for all of them, and attributes and proficiencies follow from the tier.
struct Prototype {
  std::string_view uid;
  std::string_view name;
  std::string_view relation_remark;
  Color body_color;
  std::string_view hair;
  // nullopt leaves the hair record without a color key, as for the last prototype.
  std::optional<Color> hair_color;
};

// Prototype `tier` (0 to 3) grows by a fixed step over the first.
Dictionary campaign_prototype(const Prototype& prototype, int64_t tier) {
  // Tiers 0 to 3 give 80, 95, 110 and 125 for each of the five attributes. The proficiencies below
  // follow the same pattern with their own step: 80, 90, 100 and 110.
  const int64_t base = CM_ENEMY_HERO_BASE_PROP + tier * CM_ENEMY_HERO_BASE_PROP_PLUS;
  return merged({
      Dictionary{{"hero_uid", prototype.uid},
                 {"hero_name", prototype.name},
                 {"relation_remark", prototype.relation_remark},
                 {"unit_type", kHero},
                 {"hp", -1},
                 {"other_level", 1}},
      base_attributes({base, base, base, base, base}),
      all_skills(0),
      all_practise(CM_ENEMY_HERO_PRACTISE + tier * CM_ENEMY_HERO_PRACTISE_PLUS),
      Dictionary{{"weapon1", slot("oh_axe_0002")},
                 {"weapon2", slot("shield_0005")},
                 {"weapon3", slot("")},
                 {"armour", slot("armour_0014")},
                 {"helmet", slot("helmet_0014")},
                 {"shoes", slot("shoes_0006")},
                 {"horse", slot("")},
                 {"body", look("body_0001", prototype.body_color)},
                 {"hair", look(prototype.hair, prototype.hair_color)}},
  });
}

}  // namespace

// The player's record, with attributes, skills and proficiencies all at 0 and talents at 100. Body
// and hair are made with slot, not look, so they hold a uid and no colour.
const Dictionary& INIT_CHARACTER_JSON() {
  // The name is left empty: the player types one when the character is finished.
  static const Dictionary record = [] {
    Dictionary talents;
    // The field name is derived from the skill's: skill_trade becomes skill_trade_talent_value.
    // This 100 is what remains where a story background leaves a talent unset, as the hunter does
    // for skill_operation_talent_value.
    for (const IntegerField& skill : SKILL_FIELDS) talents[String(skill.name).append("_talent_value")] = 100;
    Dictionary practise;
    // The same nine proficiencies that the story backgrounds set, each present with a 0
    // beforehand.
    for (const char* field :
         {"practise_oh_sword", "practise_oh_axe", "practise_oh_lance", "practise_th_bow", "practise_th_sword",
          "practise_oh_pole", "practise_oh_firelock", "practise_th_crossbow", "practise_oh_throw"}) {
      practise[field] = 0;
    }
    return merged({
        Dictionary{{"hp", -1},
                   {"shortcut_num", 1},
                   {"team_num", 1},
                   {"other_level", 1},
                   {"unit_type", kHero},
                   {"hero_name", "KOVRE"},
                   {"hero_uid", PLAYER_HERO_ID},
                   {"is_player", true},
                   {"is_leader", true},
                   {"gender", UnitConstant::GENDER_ENUM::MALE},
                   {"living_status", UnitConstant::LIVING_STATUS_ENUM::LIVING},
                   {"unallocated_attribute_point", 0}},
        base_attributes({0, 0, 0, 0, 0}),
        all_skills(0),
        talents,
        practise,
        Dictionary{{"armour", slot("armour_0001")},
                   {"helmet", slot("")},
                   {"shoes", slot("")},
                   {"body", slot("body_0001")},
                   {"hair", slot("hair_0001")},
                   {"horse", slot("")},
                   {"weapon1", slot("shield_0004")},
                   {"weapon2", slot("oh_axe_0001")},
                   {"weapon3", slot("")}},
    });
  }();
  return record;
}

// The hero_uid stays empty until HeroUtils::create_cm_hero writes a new one. That function changes
// the very dictionary it is given, so it must be handed a deep copy; given this record, each new
// hero would overwrite the last. Attributes and proficiencies are all 100, above the first
// campaign prototype's 80.
const Dictionary& INIT_CM_HERO_JSON() {
  static const Dictionary record = merged({
      Dictionary{{"hp", -1},
                 {"unit_type", kHero},
                 {"hero_name", "蒙迪·嗷呜"},
                 {"relation_remark", "玩家自建英雄"},
                 {"hero_uid", ""},
                 {"other_level", 1}},
      base_attributes({CM_HERO_BASE_PROP, CM_HERO_BASE_PROP, CM_HERO_BASE_PROP, CM_HERO_BASE_PROP, CM_HERO_BASE_PROP}),
      all_skills(0),
      all_practise(CM_HERO_PRACTISE),
      Dictionary{{"armour", slot("armour_0004")},
                 {"helmet", slot("")},
                 {"shoes", slot("shoes_0004")},
                 {"body", slot("body_0001")},
                 {"hair", slot("hair_0001")},
                 {"horse", slot("")},
                 {"weapon1", slot("oh_axe_0002")},
                 {"weapon2", slot("")},
                 {"weapon3", slot("")}},
  });
  return record;
}

// The companion sits at index 0, so the prototype of tier t is found at index t + 1.
const Array& HERO_LIST() {
  static const Array roster = [] {
    // An entry's position is its tier, which sets its strength: swapping two entries would swap
    // their attributes and proficiencies as well.
    const Prototype prototypes[] = {
        {"hero_142e9771-0570-49ce-9128-cad0499c2c8d", "卡迪·迪奥", "战役模式1-10关英雄",
         Color(0.85f, 0.75f, 0.67f, 1.0f), "hair_0004", Color(0.96f, 0.93f, 0.74f, 1.0f)},
        {"hero_5f860dea-35a8-754f-b549-813dde98f4a9", "克雷·吉", "战役模式11-20关英雄",
         Color(0.47f, 0.25f, 0.10f, 1.0f), "hair_0002", Color(0.96f, 0.93f, 0.74f, 1.0f)},
        {"hero_62402367-f8c3-eeee-5c24-8560c3038ab2", "克雷·娜徳", "战役模式21-30关英雄",
         Color(0.95f, 0.87f, 0.83f, 1.0f), "hair_0005", Color(0.57f, 0.42f, 0.37f, 1.0f)},
        {"hero_6fef2295-2996-f261-67c5-6898446c9b15", "萨·门罗", "战役模式31-40关英雄",
         Color(0.85f, 0.67f, 0.54f, 1.0f), "hair_0006", std::nullopt},
    };
    Array heroes{companion()};
    // The bound is written out, so a fifth prototype needs it raised too; an entry beyond it would
    // not reach the roster.
    for (int64_t tier = 0; tier < 4; ++tier) heroes.append(campaign_prototype(prototypes[tier], tier));
    return heroes;
  }();
  return roster;
}

}  // namespace sandtable::InitHeroConstants
