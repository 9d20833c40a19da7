/*
 * Turns a unit's record into computed attribute values, and sums up lists of such values.
 * instance_by_json is the path the other builders go through: it fills in the look, expands the
 * record, then reads fields, armour and weapons in an order where later steps use earlier results.
 * Weight grows from armour, then weapons, before speed is taken from it, and the price comes last
 * because it can rest on combat capability. Dictionaries are shared handles, so a mark written
 * into a slot of the values also shows in the record behind them. Damaged data gives null, not
 * half-filled values.
 */
#include "game/unit/unit_attribute_values_utils.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "engine/core/log.h"
#include "game/equipment/good_constant.h"
#include "game/equipment/weapon_utils.h"
#include "game/unit/record_memo.h"
#include "game/unit/soldier_units.h"
#include "game/unit/unit_attribute_values_steps.h"
#include "game/unit/unit_config.h"
#include "game/unit/unit_utils.h"

namespace sandtable::UnitAttributeValuesUtils {

using engine::Array;
using engine::Dictionary;
using engine::String;
using engine::Variant;
namespace Group = UnitConstant::GROUP_TYPE_ENUM;
namespace steps = unit_attribute_values_steps;

namespace {

// The slots whose items are marked as the unit's own unless they say otherwise.
constexpr std::array<std::string_view, 8> kOwnedSlots = {"armour",  "helmet",  "shoes",   "horse",
                                                         "weapon1", "weapon2", "weapon3", "horse_armour"};
// The slots whose rows add to def, crit_def and weight. The horse and its armour are owned slots
// too, but add nothing in that step.
constexpr std::array<std::string_view, 3> kArmourSlots = {"armour", "helmet", "shoes"};
// Walking speed gained per step when starting to move.
constexpr int64_t kInfantryWalkAcceleration = 5;
constexpr int64_t kCavalryWalkAcceleration = 8;

// A record field holding an enumeration; anything outside its members is damaged data.
template <typename Enum>
bool read_enum(const Dictionary& record, std::string_view key, Enum last_member, Enum& out) {
  // The check comes before the cast, so `out` never receives a number outside the enumeration.
  // last_member has to be the highest member: with a last member of 2, the values 0, 1 and 2 pass,
  // while 3, -1 or a text print an error and leave `out` as it was.
  const Variant& value = record[key];
  if (!value.is_number() || value.as_int() < 0 || value.as_int() > last_member) {
    engine::print_error("单位记录的字段无效, 无法计算属性: ", String(key), " = ", value);
    return false;
  }
  out = static_cast<Enum>(value.as_int());
  return true;
}

// Even an empty slot must be a dictionary with a string uid, which may be "", because later steps
// read the uid as a string without asking again. It stops at the first bad slot with the earlier
// ones already assigned, so the values must be dropped on false.
bool read_slots(UnitAttributeValues& values, const Dictionary& record) {
  for (const SlotField& slot : SLOT_FIELDS) {
    const Variant& value = record[slot.name];
    if (!value.is_dictionary() || !value.as_dictionary()["uid"].is_string()) {
      engine::print_error("单位记录的装备栏无效, 无法计算属性: ", String(slot.name), " = ", value);
      return false;
    }
    values.*slot.member = value.as_dictionary();
  }
  return true;
}

// PLAYER and FRIEND share one enemy and never list each other. A neutral unit gets an empty list.
std::vector<Group::Value> enemy_groups_of(Group::Value group_type) {
  switch (group_type) {
    case Group::PLAYER:
    case Group::FRIEND:
      return {Group::ENEMY};
    case Group::ENEMY:
      return {Group::PLAYER, Group::FRIEND};
    case Group::NEUTRALITY:
      break;
  }
  return {};
}

// Copies the record's fields and sets what follows directly from them; false for damaged data.
bool handle_base_values(UnitAttributeValues& values, const Dictionary& record) {
  // The checks that can fail run first, and the chain stops at the first failure, before the plain
  // fields below are copied.
  if (!read_enum(record, "unit_type", UnitConstant::UNIT_TYPE_ENUM::SOLDIER, values.unit_type) ||
      !read_enum(record, "group_type", Group::ENEMY, values.group_type) ||
      !read_enum(record, "hero_action_status", UnitConstant::HERO_ACTION_STATUS_ENUM::FREE,
                 values.hero_action_status) ||
      !read_enum(record, "living_status", UnitConstant::LIVING_STATUS_ENUM::SERIOUS_INJURY, values.living_status) ||
      !read_slots(values, record)) {
    return false;
  }
  values.other_base_exps = record["other_base_exps"].as_int();
  values.other_level = record["other_level"].as_int();
  for (const IntegerField& skill : SKILL_FIELDS) values.*skill.member = record[skill.name].as_int();
  for (const PractiseField& practise : PRACTISE_FIELDS) values.*practise.member = record[practise.name].as_int();
  values.hero_name = record["hero_name"].as_string();
  values.hero_uid = record["hero_uid"];
  values.soldier_uid = record["soldier_uid"].as_string();
  values.team_num = record["team_num"].as_int();
  values.shortcut_num = record["shortcut_num"].as_int();
  values.base_strength = record["base_strength"].as_int();
  values.base_agile = record["base_agile"].as_int();
  values.base_physical = record["base_physical"].as_int();
  values.base_intellect = record["base_intellect"].as_int();
  values.base_charm = record["base_charm"].as_int();
  values.star = record["star"].as_int();
  // Still the record's own figure; get_money_spend later keeps it when positive and derives one
  // otherwise.
  values.money_spend = record["money_spend"].as_int();
  values.is_player = record["is_player"].as_bool();
  values.is_leader = record["is_leader"].as_bool();
  values.team_id = record["team_id"].as_string();
  values.unit_index = record["unit_index"].as_int();
  values.upgrade_list = record["upgrade_list"].as_array();
  values.unallocated_attribute_point = record["unallocated_attribute_point"].as_int();

  // A uid in the horse slot makes the unit cavalry. This one test decides arms type, starting
  // speed and walk acceleration, so the three agree: with the uid "" the unit is infantry and
  // accelerates by 5, otherwise by 8.
  const bool cavalry = !std::as_const(values.horse)["uid"].string_ref().empty();
  values.arms_type = cavalry ? UnitConstant::ARMS_TYPE_ENUM::CAVALRY : UnitConstant::ARMS_TYPE_ENUM::INFANTRY;
  values.enemy_group_type = enemy_groups_of(values.group_type);
  for (std::string_view slot : kOwnedSlots) {
    // `owned` is a handle to the slot's map, so the mark lands in the slot without being assigned
    // back. An origin already given is kept.
    Dictionary owned = values.*find_slot_field(slot)->member;
    if (!owned.has("good_origin")) owned["good_origin"] = GoodConstant::GOOD_ORIGIN_ENUM::MINE;
  }
  values.speed_init = cavalry ? UnitConfig::DEFAULT_CAVALRY_UNIT_SPEED : UnitConfig::DEFAULT_UNIT_SPEED;
  values.walk_acceleration = cavalry ? kCavalryWalkAcceleration : kInfantryWalkAcceleration;
  values.uid = UnitUtils::get_uid(record);
  return true;
}

// Adds the armour rows onto def, crit_def and weight, so it must run just once on fresh values,
// and before the weapons' weight and the speed are worked out.
void handle_no_weapon_values(UnitAttributeValues& values, const Dictionary& record) {
  values.hp_max = UnitUtils::get_hp_max(values.base_physical);
  const Variant& hp = record["hp"];
  const double full = static_cast<double>(values.hp_max);
  // A negative or non-numeric "hp" means full health, and a stored one is capped at the maximum:
  // with a maximum of 100, 40 stays 40, 130 becomes 100, -1 becomes 100 and 0 stays 0.
  // get_hp_percent repeats this rule and has to change with it.
  values.hp = hp.is_number() && hp.as_float() >= 0 ? std::min(hp.as_float(), full) : full;
  for (std::string_view slot : kArmourSlots) {
    const Dictionary row = WeaponUtils::get_weapon_json_handle_defalut(values.*find_slot_field(slot)->member);
    values.def += row["def"].as_float();
    values.crit_def += row["crit_def"].as_float();
    values.weight += row["weight"].as_float();
  }
}

// The player test comes first, so a hero led by the player counts as PLAYER, not HERO.
UnitConstant::UNIT_DETAIL_TYPE_ENUM::Value detail_type_of(const UnitAttributeValues& values) {
  if (values.is_player) return UnitConstant::UNIT_DETAIL_TYPE_ENUM::PLAYER;
  if (UnitUtils::is_hero(values)) return UnitConstant::UNIT_DETAIL_TYPE_ENUM::HERO;
  return UnitConstant::UNIT_DETAIL_TYPE_ENUM::SOLDIER;
}

// A whole hero record carries its name; a hero item never does.
bool is_whole_hero_record(const Dictionary& unit_json) {
  return UnitUtils::is_hero(unit_json) && unit_json.has("hero_name");
}

}  // namespace

ValuesPtr instance_by_json(Dictionary unit_json) {
  // Runs on the given record before the expansion, which works on a copy; a look chosen later
  // would be lost to the caller and differ at the next build.
  _handle_defalut_skin(unit_json);
  Dictionary record = unit_json;
  if (!is_whole_hero_record(unit_json)) {
    std::optional<Dictionary> expanded = tranfer_json(unit_json);
    if (!expanded) return nullptr;
    record = *expanded;
  }
  UnitUtils::handle_defalut_props(record);

  auto values = std::make_shared<UnitAttributeValues>();
  values->json = record;
  if (!handle_base_values(*values, record)) return nullptr;
  handle_no_weapon_values(*values, record);
  steps::handle_weapon_temp_attr(*values);
  steps::handle_weapon_values(*values, std::nullopt, true);
  // The weight is complete only here, with armour and weapons both added.
  values->speed_real = UnitUtils::get_speed(values->speed_init, static_cast<int64_t>(values->weight));
  steps::handle_attack_big_type02(*values);
  // Reads the attack_big_type02 set just before. In the same way get_money_spend below needs
  // combat_capability, so neither pair may be swapped.
  steps::handle_fight_type(*values);
  values->unit_detail_type = detail_type_of(*values);
  values->combat_capability = steps::get_combat_capability(*values);
  values->money_spend = steps::get_money_spend(*values);
  return values;
}

// The "hp" of -1 is what asks for full health, as handle_no_weapon_values reads a negative value
// as the maximum.
ValuesPtr instance_by_soldier_uid(const String& soldier_uid) {
  return instance_by_json(Dictionary{{"hp", -1},
                                     {"shortcut_num", 1},
                                     {"team_num", 1},
                                     {"unit_type", UnitConstant::UNIT_TYPE_ENUM::SOLDIER},
                                     {"soldier_uid", soldier_uid}});
}

std::vector<ValuesPtr> get_list_by_json_list(const Array& unit_jsons) {
  std::vector<ValuesPtr> list;
  list.reserve(static_cast<size_t>(unit_jsons.size()));
  for (const Variant& unit : unit_jsons) list.push_back(instance_by_json(unit.as_dictionary()));
  return list;
}

std::optional<Dictionary> tranfer_json(const Dictionary& unit_json) { return SoldierUnits::transform_data(unit_json); }

// Skips the full build, and expands a whole hero record as well instead of completing it in place.
std::optional<int64_t> get_hp_max_by_json(const Dictionary& unit_json) {
  std::optional<Dictionary> expanded = tranfer_json(unit_json);
  if (!expanded) return std::nullopt;
  UnitUtils::handle_defalut_props(*expanded);
  return UnitUtils::get_hp_max_by_json(*expanded);
}

// The parameter is passed by value but refers to the caller's map, which is how the look reaches
// the caller's record. Records of another unit type, or with none, are left alone.
void _handle_defalut_skin(Dictionary unit_json) {
  if (unit_json["unit_type"] != Variant(UnitConstant::UNIT_TYPE_ENUM::SOLDIER)) return;
  if (!unit_json.has("hair")) {
    const auto gender = SoldierUnits::get_gender(unit_json["soldier_uid"].as_string());
    // When the kind has no known gender, a null Variant is passed in its place.
    unit_json["hair"] =
        WeaponUtils::get_random_skin_json(WeaponConstant::UID_PREFIX_HAIR, gender ? Variant(*gender) : Variant());
  }
  if (!unit_json.has("body")) unit_json["body"] = WeaponUtils::get_random_skin_json(WeaponConstant::UID_PREFIX_BODY);
}

// Null entries are skipped. The units A, B, null, A give A with count 2 and B with count 1, and
// A's entry keeps the first A's values.
std::vector<ValuesCount> get_values_count_dic(const std::vector<ValuesPtr>& values_list) {
  std::vector<ValuesCount> counts;
  for (const ValuesPtr& values : values_list) {
    if (!values) continue;
    const String uid = UnitUtils::is_hero(*values) ? values->hero_uid.as_string() : values->soldier_uid;
    auto same =
        std::find_if(counts.begin(), counts.end(), [&uid](const ValuesCount& entry) { return entry.uid == uid; });
    if (same == counts.end()) {
      counts.push_back({uid, values, 1});
    } else {
      ++same->count;
    }
  }
  return counts;
}

std::vector<ValuesPtr> get_values_list(const std::vector<const BSTeamUnitNode*>& nodes) {
  std::vector<ValuesPtr> list;
  list.reserve(nodes.size());
  for (const BSTeamUnitNode* node : nodes) list.push_back(node->get_values());
  return list;
}

int64_t get_hp_percent(const Array& team_data) {
  // A unit's hit points hang on its record alone, and only its current hit points on the
  // record's own "hp": records alike but for that share one computation.
  struct Hp {
    bool valid = false;
    double hp_max = 0;
    double hp_without_own = 0;  // for a record that holds no "hp"
  };
  RecordMemo<Hp> memo;
  double hp_sum = 0;
  double hp_max_sum = 0;
  for (const Variant& unit : team_data) {
    Dictionary record = unit.as_dictionary();
    // The look a full build fills into the record itself, in the same order as ever.
    _handle_defalut_skin(record);
    // The key stands "hp" in for whether the record holds one.
    Dictionary key = record.duplicate(false);
    // Read before the build, which completes a whole hero record in place and so might change the
    // answer.
    const bool own_hp = record.has("hp");
    key["hp"] = own_hp;
    // A record that cannot be built is remembered as invalid, and then counts in neither sum.
    const Hp& hp = memo.get(key, [&record] {
      const ValuesPtr values = instance_by_json(record);
      return values ? Hp{true, static_cast<double>(values->hp_max), values->hp} : Hp{};
    });
    if (!hp.valid) continue;
    const Variant stored = record.get("hp");
    // The cached maximum is combined with this unit's own "hp" by the rule of
    // handle_no_weapon_values. Without an own "hp", the built value is used, since the expansion
    // or the defaults may have supplied one.
    hp_sum += !own_hp ? hp.hp_without_own
                      : (stored.is_number() && stored.as_float() >= 0 ? std::min(stored.as_float(), hp.hp_max) : hp.hp_max);
    hp_max_sum += hp.hp_max;
  }
  if (hp_max_sum <= 0) return 0;
  // The fraction is dropped: 50 of 100 plus 100 of 100 gives 75, while 1 of 300 gives 0.
  return static_cast<int64_t>(hp_sum * 100 / hp_max_sum);
}

}  // namespace sandtable::UnitAttributeValuesUtils
