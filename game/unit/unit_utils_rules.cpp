/*
 * Turns unit attributes, weights and weapon uids into combat, health, cure, experience and price
 * figures, plus a few display names. The weapon uid's prefix links a weapon to its proficiency
 * field, and the bonus, experience and slot functions all rest on that lookup. Stored health
 * follows one convention: a negative hp stands for full health, so readers resolve it against the
 * maximum derived from physique. Integer results go through saturating helpers where large input
 * could overflow. Only the two functions on healing and injury recovery write to a record; the
 * rest compute and return.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "game/equipment/weapon_utils.h"
#include "game/state/common_utils.h"
#include "game/unit/base_utils.h"
#include "game/unit/unit_config.h"
#include "game/unit/unit_utils.h"

namespace sandtable::UnitUtils {

using engine::Array;
using engine::Dictionary;
using engine::String;
using engine::Variant;
namespace Injury = UnitConstant::INJURY_LEVEL_ENUM;

namespace {

// Hit points of a unit without any physique.
constexpr int64_t kBaseHp = 200;
// Walking speed loses weight / 400 of itself, at most nine tenths.
constexpr double kSpeedWeightDivisor = 400.0;
// The cap is reached at weight 360, so a heavier unit still keeps a tenth of its speed.
constexpr double kSpeedLossMax = 0.9;
// A cure tick is shared as if by one and a half times the most units it can reach.
constexpr double kCureShareFactor = 1.5;
// Medical 50 over 2 seconds gives a full cure of 50 * 0.1 * 2 = 10, before it is shared.
constexpr double kMedicalPercentPerLevel = 0.1;

// The share of a full cure that each of `count` units receives in one tick.
double shared_cure(double full_cure, int64_t count, int64_t count_max) {
  // With a limit of 10 units the base is 15: one unit gets 14/15 of the cure, ten get 5/15 each.
  // Because the base exceeds the limit, a full house still receives something.
  const double share_base = std::trunc(static_cast<double>(count_max) * kCureShareFactor);
  // A count above the limit would push the share towards zero or below it.
  const int64_t clamped = std::clamp<int64_t>(count, 0, count_max);
  return full_cure * (share_base - static_cast<double>(clamped)) / share_base;
}

std::optional<UnitConstant::ATTACK_BIG_TYPE_ENUM::Value> attack_class(std::string_view uid) {
  return WeaponUtils::get_attack_big_type(uid);
}

}  // namespace

// Speed 200 with weight 100 loses a quarter and gives 150.
int64_t get_speed(int64_t speed, int64_t weight) {
  const double share = std::min(static_cast<double>(weight) / kSpeedWeightDivisor, kSpeedLossMax);
  return engine::saturating_int64((1.0 - share) * static_cast<double>(speed));
}

// Defence takes a growing share but never the whole: a def equal to the factor halves the attack.
// The floor of 1 means every hit costs some health.
int64_t get_damage(int64_t atk, double def) {
  const double share = def / (def + UnitConfig::COMPUTE_DAMAGE_FACTOR);
  return std::max<int64_t>(1, engine::saturating_int64(static_cast<double>(atk) * (1.0 - share)));
}

// Damage grows with the length of the walk vector: a length of 100 applies the full multiplier, 50
// half of it, and a standing rider gets 0.
double get_lance_atk(engine::Vector2 walk_vector, double atk) {
  return atk * static_cast<double>(UnitConfig::LANCE_SPRINT_DAMAGE_MULT) * walk_vector.length() / 100.0;
}

// Weight is subtracted and proficiency added, each through its own divisor. Both arrive as
// doubles, so the divisions keep their fractions.
double get_attack_speed_multiple(double weight, double practise) {
  return UnitConfig::ATTACK_SPEED_INIT - weight / UnitConfig::ATTACK_SPEED_FACTOR_WEIGHT +
         practise / UnitConfig::ATTACK_SPEED_FACTOR_PRACTISE;
}

int64_t get_practise_value(const UnitAttributeValues& values, std::string_view main_weapon_uid) {
  const PractiseField* field = find_practise_field(WeaponUtils::get_name_prefix(main_weapon_uid));
  // A weapon kind without a proficiency field is reported and counts as 0, so callers need no
  // check of their own.
  if (!field) {
    engine::print_error("获取对应的武器熟练度方法 -> 没有找到对应的熟练度属性, main_weapon_uid = ",
                        String(main_weapon_uid));
    return 0;
  }
  // The table entry holds a pointer to member, which picks the matching attribute out of the
  // struct.
  return values.*field->member;
}

int64_t get_practise_value_by_values(const UnitAttributeValues& values) {
  return get_practise_value(values, values.main_weapon["uid"].string_ref());
}

Dictionary get_bonus_ratio_json_by_strength(int64_t strength) {
  return Dictionary{{"atk", static_cast<double>(strength) * UnitConfig::STRENGTH_TO_ATK_RATIO}};
}

Dictionary get_bonus_ratio_json_by_agile(int64_t agile) {
  return Dictionary{{"crit_prob", static_cast<double>(agile) * UnitConfig::AGILE_TO_CRIT_PROB_RATIO},
                    {"block_prob", static_cast<double>(agile) * UnitConfig::AGILE_TO_BLOCK_PROB_RATIO}};
}

// Callers must accept missing keys: the dictionary is empty for a kind without proficiency, and
// the hit ratios are there only for ranged weapons.
Dictionary get_bonus_ratio_json_by_practise(int64_t practise, std::string_view main_weapon_uid) {
  const String kind = WeaponUtils::get_name_prefix(main_weapon_uid);
  // A shield's proficiency counts in combat capability only.
  if (!find_practise_field(kind) || kind == WeaponConstant::UID_PREFIX_SHIELD) return Dictionary();
  const double value = static_cast<double>(practise);
  Dictionary ratios{{"atk", value * UnitConfig::PRACTISE_TO_ATK_RATIO},
                    {"crit_prob", value * UnitConfig::PRACTISE_TO_CRIT_PROB_RATIO}};
  // An empty optional compares unequal to REMOTE, so a weapon without a known class simply gets no
  // hit ratios.
  if (attack_class(main_weapon_uid) == UnitConstant::ATTACK_BIG_TYPE_ENUM::REMOTE) {
    ratios["hit_ratio_min"] = value * UnitConfig::PRACTISE_TO_HIT_RATIO_MIN_RATIO;
    ratios["hit_ratio_max"] = value * UnitConfig::PRACTISE_TO_HIT_RATIO_MAX_RATIO;
  }
  return ratios;
}

// Saturating steps keep an extreme physique at the integer limit instead of wrapping to a negative
// maximum.
int64_t get_hp_max(int64_t base_physical) {
  return engine::saturating_add(kBaseHp, engine::saturating_mul(base_physical, UnitConfig::BASE_PHYSICAL_TO_HP));
}

int64_t get_hp_max_by_json(const Dictionary& record) { return get_hp_max(record["base_physical"].as_int()); }

int64_t get_hp_by_json(const Dictionary& record) {
  const Variant& hp = record["hp"];
  // A nil hp also reads as full, while a stored 0 stays 0.
  if (hp.is_nil() || hp.as_float() < 0) return get_hp_max_by_json(record);
  return hp.as_int();
}

bool is_hp_max(double hp, double hp_max) { return hp < 0 || hp >= hp_max; }

// Expects a real hp in the record, since the amount is added to whatever number is there; the
// result never passes hp_max.
void hp_plus(Dictionary record, double amount, double hp_max) {
  record["hp"] = std::min(record["hp"].as_float() + amount, hp_max);
}

// The bounds are strict. With a maximum of 200, 59 is serious, 60 to 119 middle, 120 to 159 minor
// and 160 or more none. Resolve a negative hp first, as it would land in the serious band.
Injury::Value get_injury_level(double hp, double hp_max) {
  if (hp < 0.3 * hp_max) return Injury::SERIOUS_INJURY;
  if (hp < 0.6 * hp_max) return Injury::MIDDLE_INJURY;
  if (hp < 0.8 * hp_max) return Injury::MINOR_INJURY;
  return Injury::NONE;
}

String get_blood_effect_pic_path(Injury::Value injury_level, bool is_cavalry) {
  const String suffix = is_cavalry ? "_cavalry" : "";
  const String folder = "resource/human/skin/";
  switch (injury_level) {
    case Injury::SERIOUS_INJURY: {
      // Which of the two pictures is purely a look.
      const int64_t variant = CommonUtils::random_num(0, 1, CommonUtils::cosmetic_random());
      return folder + "blood_serious_injury_effect" + suffix + "_" + std::to_string(variant) + ".png";
    }
    case Injury::MIDDLE_INJURY:
      return folder + "blood_injury_effect" + suffix + ".png";
    case Injury::MINOR_INJURY:
      return folder + "blood_minor_injury_effect" + suffix + ".png";
    case Injury::NONE:
      break;
  }
  return String();
}

Array list_need_cure_soldier_json(const Array& unit_jsons) {
  Array needing;
  for (const Variant& unit : unit_jsons) {
    const std::optional<Dictionary> expanded = BaseUtils::transform_data(unit.as_dictionary());
    // Records that cannot be expanded are skipped, as are units that are not living, whom healing
    // does not serve.
    if (!expanded || !is_living_by_tranfer_json(*expanded)) continue;
    const double hp = expanded->get("hp", -1).as_float();
    // The checks run on the expanded record, but the list receives the entry as it was passed in.
    // A missing hp defaults to -1 and so needs no cure.
    if (!is_hp_max(hp, static_cast<double>(get_hp_max_by_json(*expanded)))) needing.append(unit);
  }
  return needing;
}

Array list_injury_json(const Array& unit_jsons) {
  Array injured;
  for (const Variant& unit : unit_jsons) {
    const std::optional<Dictionary> expanded = BaseUtils::transform_data(unit.as_dictionary());
    if (expanded && is_serious_injury(get_living_status_by_json(*expanded))) injured.append(unit);
  }
  return injured;
}

double get_skill_medical_hp_cure_percent(double medical, double seconds, int64_t count) {
  return shared_cure(medical * kMedicalPercentPerLevel * seconds, count, UnitConstant::CURE_SOLDIER_COUNT_MAX);
}

double get_skill_operation_injury_cure_value(double operation, double seconds, int64_t count) {
  return shared_cure(operation * seconds, count, UnitConstant::CURE_INJURY_SOLDIER_COUNT_MAX);
}

void injury_value_reduce(Dictionary record, double amount) {
  const double left = record["injury_value"].as_float() - amount;
  // Reaching exactly zero already ends the injury: 5 less 5 takes the recovery path below.
  if (left > 0) {
    record["injury_value"] = left;
    return;
  }
  record["injury_value"] = 0;
  record["living_status"] = UnitConstant::LIVING_STATUS_ENUM::LIVING;
  // A unit that comes back from its injury stands with at least one hit point.
  const Variant& hp = std::as_const(record)["hp"];
  // A negative hp means full health and is left alone; 0 or 0.4 becomes 1.
  if (hp.is_number() && hp.as_float() >= 0 && hp.as_float() < 1) record["hp"] = 1;
}

int64_t get_exp(int64_t combat_capability) {
  return engine::saturating_mul(combat_capability, UnitConstant::COMBAT_CAPABILITY_TO_EXP);
}

// With an average of 100, a living unit draws between 50 and 120 and any other between 30 and 80.
int64_t get_unit_acquire_exp(const Dictionary& unit_json, double average_exp) {
  const bool living = is_living_by_json(unit_json);
  const double low = living ? 0.5 : 0.3;
  const double high = living ? 1.2 : 0.8;
  return CommonUtils::random_num(engine::saturating_int64(average_exp * low),
                                 engine::saturating_int64(average_exp * high));
}

int64_t get_hero_upgrade_need_exp(int64_t level) {
  // Level 1 needs 1000, level 2 1500 and level 3 2000.
  return engine::saturating_add(1000, engine::saturating_mul(engine::saturating_add(level, -1), 500));
}

// Kinds follow the slot order, and a kind carried in two slots is listed twice.
Array get_used_weapon_type_list(const Dictionary& hero_json) {
  Array kinds;
  for (std::string_view slot : WEAPON_SLOT_NAMES) {
    const Dictionary slot_record = hero_json[slot].as_dictionary();
    const String kind = WeaponUtils::get_name_prefix(slot_record["uid"].string_ref());
    // A great shield has no proficiency to grow.
    if (find_practise_field(kind)) kinds.append(kind);
  }
  // A hero on foot does not fight with a lance.
  const int64_t first_lance = kinds.find(Variant(WeaponConstant::UID_PREFIX_OH_LANCE));
  // A negative index means no lance was found and must not reach remove.
  if (is_infantry_by_json(hero_json) && first_lance >= 0) kinds.remove(first_lance);
  return kinds;
}

Array get_practise_exp_feild_name_list(const Array& weapon_kinds) {
  Array fields;
  for (const Variant& kind : weapon_kinds) fields.append("exp_practise_" + kind.as_string());
  return fields;
}

// Undoes the naming above: "exp_practise_x" becomes "practise_x". After an erase the search
// resumes at the same index, because the following text has moved there.
String get_practise_feild_name(const String& practise_exp_field) {
  constexpr std::string_view kExpPrefix = "exp_";
  String field = practise_exp_field;
  for (size_t at = field.find(kExpPrefix); at != String::npos; at = field.find(kExpPrefix, at)) {
    field.erase(at, kExpPrefix.size());
  }
  return field;
}

int64_t get_practise_upgrade_exp(int64_t practise) {
  // Flat up to 90, then 40 more per point: 91 costs 140 and 100 costs 500.
  return practise <= 90 ? 100 : engine::saturating_add(100, engine::saturating_mul(practise - 90, 40));
}

int64_t get_price_by_unit_attribute(int64_t price, int64_t trade, int64_t intellect) {
  double discount = static_cast<double>(trade) * UnitConfig::SKILL_TRADE_EFFECT_PRICE_SCALE_MAX /
                    static_cast<double>(UnitConfig::DEFALUT_SKILL_MAX);
  // Intellect scales the trade discount rather than adding its own, so without trade skill it
  // changes nothing. A discount of 0.2 raised by a tenth is 0.22, and a price of 100 becomes 78.
  discount *= 1.0 + static_cast<double>(intellect) * UnitConstant::BASE_INTELLECT_PLUS_RATIO;
  // A discount above 1 would turn the price negative; the floor makes the goods free instead.
  return std::max<int64_t>(0, engine::saturating_int64(static_cast<double>(price) * (1.0 - discount)));
}

int64_t get_build_upgrade_skill_engineer_mix(int64_t next_star) {
  return engine::saturating_mul(next_star, UnitConfig::BUILD_UPGRADE_STAR_SKILL_SCALE);
}

String get_horse_animation_name(const String& name) {
  // The table of special names wins over the suffix rule.
  const Variant special = UnitConstant::SPECIAL_HORSE_ANIMATION_NAME_DIC().get(name);
  if (special.is_string()) return special.as_string();
  // A name that already ends in the suffix is kept, so "brown" and "brown_horse" give the same
  // animation.
  if (std::string_view(name).ends_with("_horse")) return name;
  return name + "_horse";
}

String get_fight_type_name(int64_t fight_type) {
  switch (fight_type) {
    case UnitConstant::FIGHT_TYPE_ENUM::INFANTRY_REMOTE:
      return "远程步兵";
    case UnitConstant::FIGHT_TYPE_ENUM::INFANTRY_MELEE:
      return "近战步兵";
    case UnitConstant::FIGHT_TYPE_ENUM::CAVALVY_REMOTE:
      return "远程骑兵";
    case UnitConstant::FIGHT_TYPE_ENUM::CAVALVY_MELEE:
      return "近战骑兵";
    default:
      return "未知类型";
  }
}

std::optional<String> get_gender_text(int64_t gender) {
  if (gender == UnitConstant::GENDER_ENUM::MALE) return String("男");
  if (gender == UnitConstant::GENDER_ENUM::FEMALE) return String("女");
  // Any other number has no text, and the caller decides what to show.
  return std::nullopt;
}

}  // namespace sandtable::UnitUtils
