/*
 * Completes unit records and answers questions about records, attribute values and battlefield
 * nodes. Completion works out a hero's base attributes first and then walks a shared table of
 * defaults, adding only the keys still lacking. Status questions about team items pass through one
 * helper that follows a hero item to its registered hero record, while the node and value tests
 * reduce to the same small predicates. A Dictionary passed by value still refers to the caller's
 * map, which is how the completion functions change a record without returning it.
 */
#include <array>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "game/equipment/equipment_list_body.h"
#include "game/equipment/equipment_list_hair.h"
#include "game/state/common_utils.h"
#include "game/unit/base_utils.h"
#include "game/unit/init_hero_constants.h"
#include "game/unit/unit_config.h"
#include "game/unit/unit_utils.h"

namespace sandtable::UnitUtils {

using engine::Array;
using engine::Dictionary;
using engine::String;
using engine::Variant;
namespace Living = UnitConstant::LIVING_STATUS_ENUM;

namespace {

// A default is made afresh for each record that lacks the key, so no two records share a map
// and no random look is drawn for a record that has its own.
struct RecordDefault {
  // A view, so the text it points to must live as long as the table, which stays for the whole
  // run.
  std::string_view key;
  Variant (*make)();
};

// The value travels as a template argument because make is a plain function pointer and can
// capture nothing. The argument keeps its type: constant<0> yields an integer, constant<false> a
// boolean.
template <auto kValue>
Variant constant() {
  return Variant(kValue);
}
Variant empty_text() { return Variant(""); }
Variant empty_list() { return Array(); }
// An empty uid marks a slot with nothing in it; the horse and trophy tests below rely on that.
Variant empty_slot() { return Dictionary{{"uid", ""}}; }
Variant random_body() { return Dictionary{{"uid", CommonUtils::random(UnitConfig::RANDOM_BODY_LIST())}}; }
Variant random_hair() { return Dictionary{{"uid", CommonUtils::random(UnitConfig::RANDOM_HAIR_LIST())}}; }

// Hands back the maker, not a value: the choice by slot name is made once, while the table is
// built, but the random draw happens anew for each record.
Variant (*slot_default(std::string_view slot))() {
  if (slot == "body") return random_body;
  if (slot == "hair") return random_hair;
  return empty_slot;
}

constexpr std::array<std::string_view, 5> kBaseAttributes = {"strength", "agile", "physical", "intellect", "charm"};

// In the order completion adds them, so completed records list their keys alike.
const std::vector<RecordDefault>& record_defaults() {
  static const std::vector<RecordDefault> defaults = [] {
    std::vector<RecordDefault> table;
    for (const SlotField& slot : SLOT_FIELDS) table.push_back({slot.name, slot_default(slot.name)});
    table.push_back({"hero_name", empty_text});
    table.push_back({"other_base_exps", constant<0>});
    table.push_back({"other_level", constant<0>});
    for (const IntegerField& skill : SKILL_FIELDS) table.push_back({skill.name, constant<0>});
    for (const PractiseField& practise : PRACTISE_FIELDS) table.push_back({practise.name, constant<0>});
    // The zero base attributes are meant for records that handle_hero_base_prop passed over. A
    // hero that came with base_strength but no base_agile also ends up with 0 here.
    table.insert(table.end(), {
                                  {"soldier_uid", empty_text},
                                  {"team_num", constant<1>},
                                  {"shortcut_num", constant<1>},
                                  {"unit_type", constant<UnitConstant::UNIT_TYPE_ENUM::SOLDIER>},
                                  {"group_type", constant<UnitConstant::GROUP_TYPE_ENUM::NEUTRALITY>},
                                  {"enemy_group_type", empty_list},
                                  {"base_strength", constant<0>},
                                  {"base_agile", constant<0>},
                                  {"base_physical", constant<0>},
                                  {"base_intellect", constant<0>},
                                  {"base_charm", constant<0>},
                                  // Soldiers carry the number, not a text.
                                  {"hero_uid", constant<-1>},
                                  {"star", constant<1>},
                                  {"money_spend", constant<0>},
                                  {"is_player", constant<false>},
                                  {"hero_action_status", constant<UnitConstant::HERO_ACTION_STATUS_ENUM::FREE>},
                                  {"is_leader", constant<false>},
                                  {"team_id", empty_text},
                                  {"unit_index", constant<-1>},
                                  {"living_status", constant<Living::LIVING>},
                                  {"upgrade_list", empty_list},
                                  {"unallocated_attribute_point", constant<0>},
                              });
    return table;
  }();
  return defaults;
}

// The hero's condition lives in its hero record, not in the team's item.
int64_t unit_living_status(const Dictionary& unit_json) {
  // Soldiers are answered from their own record, without a hero lookup.
  if (!is_hero(unit_json)) return get_living_status_by_json(unit_json);
  const std::optional<Dictionary> hero = BaseUtils::get_hero_json(unit_json["hero_uid"].as_string());
  if (!hero) {
    engine::print_error("英雄未注册, 按队伍记录判断存活状态, hero_uid = ", unit_json["hero_uid"]);
    // An unregistered hero is still counted, by the status in its team item, and as LIVING if that
    // has none.
    return get_living_status_by_json(unit_json);
  }
  return get_living_status_by_json(*hero);
}

// Returns a reference into the slot's map instead of a copy, so that map must stay alive while the
// text is read.
const String& slot_uid(const Dictionary& slot) { return slot["uid"].string_ref(); }

}  // namespace

void handle_defalut_props(Dictionary record) {
  // Must run before the defaults: once the loop has put in base_strength as 0, the hero would look
  // finished and its attributes would stay 0. A second call on a completed record changes nothing.
  handle_hero_base_prop(record);
  for (const RecordDefault& entry : record_defaults()) {
    if (!record.has(entry.key)) record.set(entry.key, entry.make());
  }
}

void handle_hero_base_prop(Dictionary record) {
  // base_strength alone marks a hero as computed; the other four attributes are not looked at.
  if (!is_hero(record) || record.has("base_strength")) return;
  // Collects whether any source key is missing. Without a level the potentials add nothing, so
  // each attribute equals its initial value.
  bool complete = record.has("other_level");
  const int64_t level = record["other_level"].as_int();
  // For strength this reads init_base_strength and potential_base_strength and writes
  // base_strength.
  for (std::string_view attribute : kBaseAttributes) {
    const String initial_key = String("init_base_").append(attribute);
    const String potential_key = String("potential_base_").append(attribute);
    complete = complete && record.has(initial_key) && record.has(potential_key);
    record[String("base_").append(attribute)] =
        get_base_prop(record[initial_key].as_int(), record[potential_key].as_int(), level);
  }
  // Reported once after the loop, so a hero lacking several keys gives one message and still
  // receives all five attributes.
  if (!complete) engine::print_error("英雄缺少等级、初始属性或潜力, 缺少的按 0 计算, hero_uid = ", record["hero_uid"]);
}

// Multiplying before dividing keeps the fraction until the end: 50 initial, 130 potential and
// level 7 give 50 + 910 / 100 = 59, where dividing first would give 57.
int64_t get_base_prop(int64_t initial, int64_t potential, int64_t level) { return initial + potential * level / 100; }

double get_base_intellect_plus_ratio(int64_t base_intellect) {
  return BaseUtils::get_base_intellect_plus_ratio(base_intellect);
}

bool is_hero(const Dictionary& record) { return record["unit_type"] == Variant(UnitConstant::UNIT_TYPE_ENUM::HERO); }

bool is_hero(const UnitAttributeValues& values) { return values.unit_type == UnitConstant::UNIT_TYPE_ENUM::HERO; }

bool is_hero_by_json(const Dictionary& record) { return is_hero(record); }

// A soldier completed without a soldier_uid holds the empty default, so the result can be empty
// text.
String get_uid(const Dictionary& record) {
  return is_hero(record) ? record["hero_uid"].as_string() : record["soldier_uid"].as_string();
}

bool is_living(int64_t living_status) { return living_status == Living::LIVING; }

bool is_die(int64_t living_status) { return living_status == Living::DEATH; }

bool is_serious_injury(int64_t living_status) { return living_status == Living::SERIOUS_INJURY; }

int64_t get_living_status_by_json(const Dictionary& record) {
  return record.get("living_status", Living::LIVING).as_int();
}

// Follows a hero item to its hero record; use this for team items, whose own status may differ
// from the hero's.
bool is_living_by_json(const Dictionary& unit_json) { return is_living(unit_living_status(unit_json)); }

// Reads the status in the record itself, even for a hero, with no lookup.
bool is_living_by_tranfer_json(const Dictionary& expanded) { return is_living(get_living_status_by_json(expanded)); }

bool is_serious_injury_by_json(const Dictionary& record) {
  // An absent status counts as not injured, in line with LIVING as the default. A hero item is not
  // followed to its hero record here.
  return record.has("living_status") && is_serious_injury(record["living_status"].as_int());
}

bool is_leader_by_json(const Dictionary& record) { return record["is_leader"].as_bool(); }

bool is_infantry_by_json(const Dictionary& record) {
  const Variant& horse = record["horse"];
  // On foot means no horse entry, an entry that is no dictionary, or a slot with an empty uid. The
  // type test must come first, since the uid is read from the dictionary.
  return !horse.is_dictionary() || slot_uid(horse.as_dictionary()).empty();
}

bool is_infantry_by_values(const UnitAttributeValues& values) {
  return values.arms_type == UnitConstant::ARMS_TYPE_ENUM::INFANTRY;
}

bool is_cavalry_by_values(const UnitAttributeValues& values) {
  return values.arms_type == UnitConstant::ARMS_TYPE_ENUM::CAVALRY;
}

bool is_leader_by_values(const UnitAttributeValues& values) { return values.is_leader; }

UnitConstant::FIGHT_TYPE_ENUM::Value get_unit_fight_type_by_values(const UnitAttributeValues& values) {
  return values.fight_type;
}

std::optional<Dictionary> get_player_json() {
  // Empty when the player's hero is not registered, so callers must test the result before using
  // it.
  return BaseUtils::get_hero_json(String(InitHeroConstants::PLAYER_HERO_ID));
}

int64_t get_hero_count(const Array& unit_jsons) {
  int64_t count = 0;
  for (const Variant& unit : unit_jsons) count += is_hero(unit.as_dictionary()) ? 1 : 0;
  return count;
}

int64_t get_hero_index(const Array& hero_jsons, const String& hero_uid) {
  for (int64_t i = 0; i < hero_jsons.size(); ++i) {
    if (hero_jsons[i].as_dictionary()["hero_uid"] == Variant(hero_uid)) return i;
  }
  return -1;
}

Array list_hero_json(const Array& unit_jsons, std::optional<int64_t> living_status) {
  Array heroes;
  for (const Variant& unit : unit_jsons) {
    const Dictionary record = unit.as_dictionary();
    if (!is_hero(record)) continue;
    // The hero lookup is made only when a status is asked for, and after soldiers have been
    // skipped.
    if (living_status && unit_living_status(record) != *living_status) continue;
    heroes.append(unit);
  }
  return heroes;
}

Dictionary get_leader_json(const Array& unit_jsons) {
  for (const Variant& unit : unit_jsons) {
    // The result refers to the same record as the list, so writing to it changes the list's unit.
    if (is_leader_by_json(unit.as_dictionary())) return unit.as_dictionary();
  }
  // The emptiness test guards front(), which needs at least one element.
  return unit_jsons.is_empty() ? Dictionary() : unit_jsons.front().as_dictionary();
}

int64_t get_count_by_living_status(const Array& unit_jsons, int64_t living_status) {
  int64_t count = 0;
  // Each hero item costs a lookup, and each unregistered one prints an error on every call.
  for (const Variant& unit : unit_jsons) count += unit_living_status(unit.as_dictionary()) == living_status ? 1 : 0;
  return count;
}

Array get_list_by_part_enum(int64_t part) {
  if (part == UnitConstant::PART_ENUM::HAIR) return EquipmentListHair::HAIR_LIST().values();
  if (part == UnitConstant::PART_ENUM::BODY) return EquipmentListBody::BODY_LIST().values();
  return Array();
}

bool is_die_by_node(const BiologyNode& node) { return is_die(node.get_living_status()); }

bool is_serious_injury_by_node(const BiologyNode& node) { return is_serious_injury(node.get_living_status()); }

bool is_infantry(const BSTeamUnitNode& node) { return is_infantry_by_values(*node.get_values()); }

bool is_group(const BSTeamUnitNode& node, const std::vector<UnitConstant::GROUP_TYPE_ENUM::Value>& group_types) {
  const UnitConstant::GROUP_TYPE_ENUM::Value group_type = node.get_group_type();
  // An empty list of groups matches no unit.
  for (const UnitConstant::GROUP_TYPE_ENUM::Value type : group_types) {
    if (type == group_type) return true;
  }
  return false;
}

bool is_biology_type(const engine::Object* node, UnitConstant::BIOLOGY_TYPE_ENUM::Value biology_type) {
  // The cast gives null for a null pointer as well as for an object of another class, so both
  // answer false.
  const auto* body = dynamic_cast<const BiologyNode*>(node);
  return body && body->get_biology_type() == biology_type;
}

bool is_no_machine_work(const BSTeamUnitNode& node) {
  return node.get_machine_worker_status() == UnitConstant::MACHINE_WORKER_STATUS_ENUM::NO_WORK;
}

bool is_horse_archers(const BSTeamUnitNode& node) {
  // Being mounted is judged by the horse slot here, not by arms_type as in is_infantry.
  return node.get_is_has_remote_weapon() && !slot_uid(node.get_values()->horse).empty();
}

Array get_equip_json_list_by_node(const std::vector<const BSTeamUnitNode*>& nodes) {
  Array goods_list;
  for (const BSTeamUnitNode* node : nodes) {
    // Every pointer in the list must be non-null and its node must have values, as both are
    // dereferenced.
    const UnitAttributeValues& values = *node->get_values();
    for (std::string_view part : WeaponConstant::EQUIPMENT_PART_LIST) {
      // Finds the slot's member pointer by name and applies it to these values, so each name in
      // EQUIPMENT_PART_LIST must also be a slot field.
      const String& uid = slot_uid(values.*find_slot_field(part)->member);
      // Equal items are not merged: two fallen units with the same sword give two records of count
      // 1.
      if (!uid.empty()) goods_list.append(Dictionary{{"weapon_dic", Dictionary{{"uid", uid}}}, {"count", 1}});
    }
  }
  return goods_list;
}

}  // namespace sandtable::UnitUtils
