/*
 * Sorts weapons by the prefix of their uid and supplies the attributes that go with each kind. One
 * table ties a prefix to a big type, an attack type and an animation, and three of the lookups
 * read it through the same search. A second table holds default special attributes, which a
 * resolving step merges into a record's data where the row is silent. Two copy functions then
 * carry listed attributes from the resolved data into a separate attribute set. Whether a weapon
 * takes one hand or two is read from the uid's text, without the table.
 */
#include <array>
#include <optional>
#include <string>

#include "game/equipment/weapon_utils.h"
#include "game/equipment/weapon_utils_steps.h"

namespace sandtable {

using engine::Dictionary;
using engine::String;
using namespace WeaponConstant;
using Attack = UnitConstant::ATTACK_BIG_TYPE_ENUM::Value;
using BigType = WEAPON_BIG_TYPE_ENUM::Value;

namespace {

// One row of the table. An empty attack_type marks a known kind that does not attack, which is
// different from a uid that has no row. The views own no text, so they must point at constants
// that outlive the table.
struct WeaponClass {
  std::string_view prefix;
  BigType big_type;
  std::optional<Attack> attack_type;
  std::string_view attack_animation;
};

namespace Big = WEAPON_BIG_TYPE_ENUM;
constexpr Attack kMelee = UnitConstant::ATTACK_BIG_TYPE_ENUM::MELEE;
constexpr Attack kRemote = UnitConstant::ATTACK_BIG_TYPE_ENUM::REMOTE;
constexpr std::string_view kOneHand = UnitConstant::ANIMATION_RIGHT_ATTACK_ONE_HAND_NAME;
constexpr std::string_view kTwoHand = UnitConstant::ANIMATION_RIGHT_ATTACK_TH_NAME;
constexpr std::string_view kPole = UnitConstant::ANIMATION_RIGHT_ATTACK_POLE_NAME;
constexpr std::string_view kBow = UnitConstant::ANIMATION_RIGHT_ATTACK_BOW_NAME;
constexpr std::string_view kCrossbow = UnitConstant::ANIMATION_RIGHT_ATTACK_CROSSBOW_NAME;
constexpr std::string_view kThrow = UnitConstant::ANIMATION_RIGHT_ATTACK_OH_THROW_NAME;

// The size is written out, so a new kind means raising 13 as well. A size larger than the rows
// given would leave a blank row whose empty prefix matches an empty name prefix. Firelocks borrow
// the crossbow animation, and one-hand poles use the pole animation although their big type is
// ONE_HAND_MELEE.
constexpr std::array<WeaponClass, 13> kWeaponClasses = {{
    {UID_PREFIX_OH_SWORD, Big::ONE_HAND_MELEE, kMelee, kOneHand},
    {UID_PREFIX_OH_AXE, Big::ONE_HAND_MELEE, kMelee, kOneHand},
    {UID_PREFIX_OH_POLE, Big::ONE_HAND_MELEE, kMelee, kPole},
    {UID_PREFIX_OH_LANCE, Big::ONE_HAND_LANCE, kMelee, kOneHand},
    {UID_PREFIX_TH_SWORD, Big::TWO_HAND_MELEE, kMelee, kTwoHand},
    {UID_PREFIX_TH_AXE, Big::TWO_HAND_MELEE, kMelee, kTwoHand},
    {UID_PREFIX_TH_POLE, Big::TWO_HAND_POLE, kMelee, kPole},
    {UID_PREFIX_TH_BOW, Big::TWO_HAND_REMOTE, kRemote, kBow},
    {UID_PREFIX_TH_CROSSBOW, Big::TWO_HAND_REMOTE, kRemote, kCrossbow},
    {UID_PREFIX_OH_FIRELOCK, Big::ONE_HAND_REMOTE, kRemote, kCrossbow},
    {UID_PREFIX_OH_THROW, Big::ONE_HAND_REMOTE, kRemote, kThrow},
    // Shields ride along in weapon groups and never attack by themselves.
    {UID_PREFIX_SHIELD, Big::OFFHAND_SHIELD, std::nullopt, kOneHand},
    {UID_PREFIX_H_SHIELD, Big::H_SHIELD, std::nullopt, kOneHand},
}};

// Compares whole prefixes, so a prefix that merely begins like another does not match it. The
// pointer leads into the constant table and stays valid for the whole run; null means that the uid
// belongs to no weapon kind listed there.
const WeaponClass* find_weapon_class(std::string_view uid) {
  const String prefix = WeaponUtils::get_name_prefix(uid);
  for (const WeaponClass& weapon_class : kWeaponClasses) {
    if (weapon_class.prefix == prefix) return &weapon_class;
  }
  return nullptr;
}

// Bows and firelocks share theirs.
Dictionary shooter_defaults() {
  // The two distance keys hold squares: a distance of 120 is stored as 14400 and has to be
  // compared with a squared distance.
  return Dictionary{{"infantry_pause", true},
                    {"knockback_infantry", 20},
                    {"change_melee_weapon_distance_square", 120 * 120},
                    {"take_out_priority", 20},
                    {"take_out_at_distance_min_square", 120 * 120}};
}

// Kind to its special attributes; carried shields derive theirs from the row instead.
const Dictionary& kind_defaults() {
  // Built once, on the first call, and shared read-only afterwards. One-hand and two-hand swords
  // have no entry because they have no defaults. A row overrides a default only under exactly the
  // same key, so the spelling "cavalvy" has to be kept in both places.
  static const Dictionary table{
      {UID_PREFIX_OH_AXE, Dictionary{{"attack_bonus_shield", 0.4}}},
      {UID_PREFIX_TH_AXE, Dictionary{{"attack_bonus_shield", 0.6}}},
      {UID_PREFIX_OH_POLE, Dictionary{{"attack_bonus_cavalvy", 0.2}}},
      {UID_PREFIX_TH_POLE, Dictionary{{"attack_bonus_cavalvy", 0.3},
                                      {"knockback_infantry", 70},
                                      {"infantry_pause", true},
                                      {"change_melee_weapon_distance_square", 30 * 30},
                                      {"take_out_priority", 10},
                                      {"prevent_lance_sprint_prob", 0.7},
                                      {"cavalvy_forbid", true},
                                      {"take_out_at_distance_min_square", 50 * 50}}},
      {UID_PREFIX_TH_CROSSBOW, Dictionary{{"fly_speed", 1.3},
                                          {"fly_radian", 0.5},
                                          {"infantry_pause", true},
                                          {"knockback_infantry", 20},
                                          {"change_melee_weapon_distance_square", 120 * 120},
                                          {"take_out_priority", 20},
                                          {"take_out_at_distance_min_square", 120 * 120}}},
      {UID_PREFIX_TH_BOW, shooter_defaults()},
      {UID_PREFIX_OH_FIRELOCK, shooter_defaults()},
      {UID_PREFIX_OH_THROW, Dictionary{{"infantry_pause", true},
                                       {"knockback_infantry", 40},
                                       {"change_melee_weapon_distance_square", 120 * 120},
                                       {"take_out_priority", 15},
                                       {"take_out_at_distance_min_square", 120 * 120}}},
      {UID_PREFIX_OH_LANCE, Dictionary{{"lance_break_prob", 0.3}, {"infantry_forbid", true}}},
      {UID_PREFIX_H_SHIELD, Dictionary{{"cavalvy_forbid", true},
                                       {"b_block_prob", 0.4},
                                       {"remote_attack_on_the_ground", true}}},
  };
  return table;
}

// A carried shield blocks from behind at six tenths of its front chance.
constexpr double kBackBlockRatio = 0.6;

// The array length is deduced, so lists of different sizes share this code. A key that resolved
// lacks is skipped, which leaves an earlier value in attributes untouched; a key it has overwrites
// that value.
template <size_t N>
void copy_listed(Dictionary& attributes, const Dictionary& resolved, const std::array<std::string_view, N>& keys) {
  for (std::string_view key : keys) {
    if (resolved.has(key)) attributes[key] = resolved[key];
  }
}

}  // namespace

namespace weapon_utils_steps {

// Changes resolved in place and reads it as it stands at the time of the call. For a carried
// shield the order therefore matters: if block_prob has already been scaled by apply_quality, the
// back chance is taken from the scaled value.
void add_default_special_attr(std::string_view prefix, Dictionary& resolved) {
  if (prefix == UID_PREFIX_SHIELD) {
    // A front chance of 0.5 gives 0.5 * 0.6 = 0.3 from behind. A b_block_prob already in the row
    // is kept, even when it is 0.
    if (!resolved.has("b_block_prob")) resolved["b_block_prob"] = resolved.get("block_prob").as_float() * kBackBlockRatio;
    return;
  }
  const Dictionary defaults = kind_defaults().get(prefix).as_dictionary();
  for (const engine::DictionaryEntry& entry : defaults) {
    // Presence decides, not the value. A one-hand axe whose row sets attack_bonus_shield to 0
    // keeps 0 and does not get 0.4.
    if (!resolved.has(entry.key)) resolved[entry.key] = entry.value;
  }
}

}  // namespace weapon_utils_steps

namespace WeaponUtils {

// Shields get a value here as well, so an empty result means that the prefix is not in the table
// at all.
std::optional<BigType> get_weapon_big_type(std::string_view uid) {
  const WeaponClass* weapon_class = find_weapon_class(uid);
  if (!weapon_class) return std::nullopt;
  return weapon_class->big_type;
}

// Empty in two cases: the prefix is unknown, or the kind is a shield. A caller that must tell them
// apart can ask get_weapon_big_type, which is empty only in the first case.
std::optional<Attack> get_attack_big_type(std::string_view uid) {
  const WeaponClass* weapon_class = find_weapon_class(uid);
  if (!weapon_class) return std::nullopt;
  return weapon_class->attack_type;
}

// Only the uid counts; the record's other fields, such as its quality, have no influence on the
// answer.
std::optional<Attack> get_attack_big_type(const Dictionary& record) {
  return get_attack_big_type(record["uid"].string_ref());
}

// The added underscores let "th" match as a whole segment at either end of the uid too. "th_bow_1"
// becomes "_th_bow_1_" and counts as two-handed, while "cloth_1" becomes "_cloth_1_" and does not.
// Everything else, the empty uid included, is one-handed.
ONE_OR_TWO_HAND_ENUM::Value get_one_or_two_hand_enum(std::string_view uid) {
  String framed = "_";
  framed.append(uid).append("_");
  return framed.find("_th_") != String::npos ? ONE_OR_TWO_HAND_ENUM::TWO_HAND : ONE_OR_TWO_HAND_ENUM::ONE_HAND;
}

// Unlike the type lookups, this has an answer for an unknown uid: the one-hand animation, so the
// caller always gets a name.
String get_attack_animation_name(std::string_view uid) {
  const WeaponClass* weapon_class = find_weapon_class(uid);
  return String(weapon_class ? weapon_class->attack_animation : kOneHand);
}

// Uses the same list as is_special_attr, so a key added to it is copied here and also moves to the
// special block of the item description.
void handle_and_add_special_attr(Dictionary& attributes, const Dictionary& resolved) {
  copy_listed(attributes, resolved, WEAPON_SPECIAL_ATTR_LIST);
}

// Copies and fills in nothing, so defaults such as a crossbow's fly_speed have to be in resolved
// before this runs.
void handle_and_add_flyer_attr(Dictionary& attributes, const Dictionary& resolved) {
  copy_listed(attributes, resolved, FLYER_ATTR_LIST);
}

}  // namespace WeaponUtils

}  // namespace sandtable
