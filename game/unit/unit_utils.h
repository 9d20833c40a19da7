#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/variant.h"
#include "game/state/unit_constant.h"
#include "game/unit/bs_team_unit_node.h"
#include "game/unit/unit_attribute_values.h"

// Unit records and the numeric rules of units. A living status is a LIVING_STATUS_ENUM value;
// where a rule takes an integer, a real passed to it is cut toward zero.
namespace sandtable::UnitUtils {

// ---- Record completion ----

// Fills every key the record lacks with its default (empty slots, a random look, skills and
// proficiencies 0, LIVING, FREE, the integer -1 as hero_uid, ...), after computing a levelled
// hero's base attributes. Present keys keep their values; defaults are never shared.
void handle_defalut_props(engine::Dictionary record);
// A HERO record without base_strength gets its five base attributes from its initial values,
// potentials and level; any other record is left alone.
void handle_hero_base_prop(engine::Dictionary record);
// initial + potential × level / 100, the division cut toward zero.
int64_t get_base_prop(int64_t initial, int64_t potential, int64_t level);
double get_base_intellect_plus_ratio(int64_t base_intellect);

// ---- Tests and look-ups on records ----

bool is_hero(const engine::Dictionary& record);
bool is_hero(const UnitAttributeValues& values);
bool is_hero_by_json(const engine::Dictionary& record);
// hero_uid of a hero, soldier_uid otherwise.
engine::String get_uid(const engine::Dictionary& record);
bool is_living(int64_t living_status);
bool is_die(int64_t living_status);
bool is_serious_injury(int64_t living_status);
// LIVING when absent.
int64_t get_living_status_by_json(const engine::Dictionary& record);
// A hero item answers for its hero record, a soldier for itself; absent counts as LIVING.
bool is_living_by_json(const engine::Dictionary& unit_json);
bool is_living_by_tranfer_json(const engine::Dictionary& expanded);
bool is_serious_injury_by_json(const engine::Dictionary& record);
bool is_leader_by_json(const engine::Dictionary& record);
bool is_infantry_by_json(const engine::Dictionary& record);
bool is_infantry_by_values(const UnitAttributeValues& values);
bool is_cavalry_by_values(const UnitAttributeValues& values);
bool is_leader_by_values(const UnitAttributeValues& values);
UnitConstant::FIGHT_TYPE_ENUM::Value get_unit_fight_type_by_values(const UnitAttributeValues& values);

// The hero record of the player's own hero.
std::optional<engine::Dictionary> get_player_json();
int64_t get_hero_count(const engine::Array& unit_jsons);
// Index of the first hero record with that uid, or -1.
int64_t get_hero_index(const engine::Array& hero_jsons, const engine::String& hero_uid);
// The hero items themselves, in list order; with a status, only those whose hero record has it.
engine::Array list_hero_json(const engine::Array& unit_jsons, std::optional<int64_t> living_status = std::nullopt);
// The first leader, else the first record, else an empty record.
engine::Dictionary get_leader_json(const engine::Array& unit_jsons);
// A hero item counts by its hero record's status, a soldier by its own.
int64_t get_count_by_living_status(const engine::Array& unit_jsons, int64_t living_status);
// The hair or body rows in catalogue order; empty for any other part.
engine::Array get_list_by_part_enum(int64_t part);

// ---- Tests on battlefield nodes ----

bool is_die_by_node(const BiologyNode& node);
bool is_serious_injury_by_node(const BiologyNode& node);
bool is_infantry(const BSTeamUnitNode& node);
bool is_group(const BSTeamUnitNode& node, const std::vector<UnitConstant::GROUP_TYPE_ENUM::Value>& group_types);
// False for anything that is no battlefield body.
bool is_biology_type(const engine::Object* node, UnitConstant::BIOLOGY_TYPE_ENUM::Value biology_type);
bool is_no_machine_work(const BSTeamUnitNode& node);
// A mounted unit that still shoots.
bool is_horse_archers(const BSTeamUnitNode& node);
// The trophies of fallen units: per node and per worn non-empty slot, a goods record of the
// uid alone ({weapon_dic: {uid}, count: 1}).
engine::Array get_equip_json_list_by_node(const std::vector<const BSTeamUnitNode*>& nodes);

// ---- Movement and combat ----

// Walking speed under a carried weight: at most nine tenths of the speed are lost.
int64_t get_speed(int64_t speed, int64_t weight);
// Damage of an attack after defence; never below 1.
int64_t get_damage(int64_t atk, double def);
// Attack of a lance charge hitting at the given velocity (pixels per second).
double get_lance_atk(engine::Vector2 walk_vector, double atk);
// Unbounded: 0 at a weight of 200 plus half the proficiency, negative beyond.
double get_attack_speed_multiple(double weight, double practise);
// The unit's proficiency with the kind of that weapon; 0 and an error print for a kind that
// has none.
int64_t get_practise_value(const UnitAttributeValues& values, std::string_view main_weapon_uid);
int64_t get_practise_value_by_values(const UnitAttributeValues& values);
// Weapon value name to the ratio by which it rises.
engine::Dictionary get_bonus_ratio_json_by_strength(int64_t strength);
engine::Dictionary get_bonus_ratio_json_by_agile(int64_t agile);
engine::Dictionary get_bonus_ratio_json_by_practise(int64_t practise, std::string_view main_weapon_uid);

// ---- Hit points and injuries ----

int64_t get_hp_max(int64_t base_physical);
// Of an expanded record or a hero record.
int64_t get_hp_max_by_json(const engine::Dictionary& record);
// The stored hp, or the maximum when it is absent or negative.
int64_t get_hp_by_json(const engine::Dictionary& record);
// A negative hp stands for full.
bool is_hp_max(double hp, double hp_max);
void hp_plus(engine::Dictionary record, double amount, double hp_max);
UnitConstant::INJURY_LEVEL_ENUM::Value get_injury_level(double hp, double hp_max);
// "" for no injury.
engine::String get_blood_effect_pic_path(UnitConstant::INJURY_LEVEL_ENUM::Value injury_level, bool is_cavalry);
// The records themselves of living units short of hit points, in order.
engine::Array list_need_cure_soldier_json(const engine::Array& unit_jsons);
// The records themselves of seriously injured units, in order.
engine::Array list_injury_json(const engine::Array& unit_jsons);
// Percent of each unit's maximum hit points healed in one tick shared by `count` units; the
// count is held within 0 and CURE_SOLDIER_COUNT_MAX, so the amount is never negative.
double get_skill_medical_hp_cure_percent(double medical, double seconds, int64_t count);
// Injury points healed per unit in one tick shared by `count` units (within 0 and
// CURE_INJURY_SOLDIER_COUNT_MAX).
double get_skill_operation_injury_cure_value(double operation, double seconds, int64_t count);
// At no injury left the unit is LIVING again, with at least 1 hit point.
void injury_value_reduce(engine::Dictionary record, double amount);

// ---- Experience and levels ----

int64_t get_exp(int64_t combat_capability);
// A random share around the average; less for a unit that is not living.
int64_t get_unit_acquire_exp(const engine::Dictionary& unit_json, double average_exp);
int64_t get_hero_upgrade_need_exp(int64_t level);
// Kinds of the hero's weapon slots that have a proficiency, in slot order (a kind held twice
// twice); the first lance is dropped for a hero on foot.
engine::Array get_used_weapon_type_list(const engine::Dictionary& hero_json);
engine::Array get_practise_exp_feild_name_list(const engine::Array& weapon_kinds);
// "exp_practise_oh_axe" gives "practise_oh_axe".
engine::String get_practise_feild_name(const engine::String& practise_exp_field);
int64_t get_practise_upgrade_exp(int64_t practise);

// ---- Buildings, texts and animation names ----

// A building's price after the discount of its building hero; never negative.
int64_t get_price_by_unit_attribute(int64_t price, int64_t trade, int64_t intellect);
int64_t get_build_upgrade_skill_engineer_mix(int64_t next_star);
engine::String get_horse_animation_name(const engine::String& name);
engine::String get_fight_type_name(int64_t fight_type);
// Nothing for a value that is no gender.
std::optional<engine::String> get_gender_text(int64_t gender);

}  // namespace sandtable::UnitUtils
