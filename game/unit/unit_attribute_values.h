#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/variant.h"
#include "game/equipment/weapon_constant.h"
#include "game/state/unit_constant.h"
#include "game/state/unit_record_fields.h"

namespace sandtable {

using WeaponBigType = WeaponConstant::WEAPON_BIG_TYPE_ENUM::Value;

// The slot maps of one weapon group. The maps are the unit's own slot maps (one shield can
// serve two groups); a position without an item holds a map whose `uid` is empty.
struct WeaponGroup {
  engine::Dictionary main_weapon;
  engine::Dictionary offhand_weapon;
  engine::Dictionary b_shield_json;
  // The main weapon's catalogue row with its quality, resolved once per rebuild of the groups.
  engine::Dictionary main_weapon_row;
};

// What a unit fights with while one group is in hand. Each group keeps one set, its bonuses
// applied; taking the group in hand copies the whole set into the unit's values.
struct WeaponValues {
  // A whole number once the bonuses are applied.
  double atk = 0;
  double want_attack_range = 0;
  double attack_range = 0;
  double hit_ratio_min = 0;
  double hit_ratio_max = 0;
  double crit_prob = 0;
  double crit_atk_ratio = 0;
  double block_prob = 0;
  double block_def = 0;
  double lance_break_prob = 0;
  // The shield carried on the back.
  engine::Dictionary b_shield_json{{"uid", ""}};
  double b_shield_def = 0;
  double b_shield_block_prob = 0.0;
  engine::Dictionary weapon_special_attr_dic;
  // Projectile settings (fly_speed, fly_radian); empty when the group's rows set none.
  engine::Dictionary flyer_attr_dic;
};

// Groups keyed by big type in the order of their first insertion; setting a present key
// replaces its value in place. A unit has at most eight groups, so a flat list is fastest.
template <typename T>
class WeaponBigTypeMap {
 public:
  struct Entry {
    WeaponBigType big_type;
    T value;
  };

  const T* find(WeaponBigType big_type) const {
    for (const Entry& entry : entries_) {
      if (entry.big_type == big_type) return &entry.value;
    }
    return nullptr;
  }
  bool has(WeaponBigType big_type) const { return find(big_type) != nullptr; }
  void set(WeaponBigType big_type, T value) {
    for (Entry& entry : entries_) {
      if (entry.big_type == big_type) {
        entry.value = std::move(value);
        return;
      }
    }
    entries_.push_back({big_type, std::move(value)});
  }
  bool is_empty() const { return entries_.empty(); }
  size_t size() const { return entries_.size(); }
  typename std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
  typename std::vector<Entry>::const_iterator end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
};

// The flat, computed view of one soldier or hero: its record's identity, attributes, skills,
// proficiencies and slots with the battle values derived from them. Never saved; every
// consumer builds its own (UnitAttributeValuesUtils::instance_by_json) and holds it shared.
class UnitAttributeValues : public WeaponValues {
 public:
  // Identity, team and status.
  bool is_player = false;
  UnitConstant::HERO_ACTION_STATUS_ENUM::Value hero_action_status = UnitConstant::HERO_ACTION_STATUS_ENUM::FREE;
  bool is_leader = false;
  engine::String team_id;
  int64_t unit_index = -1;
  engine::String hero_name;
  // A hero's uid text; a soldier carries the integer -1 of the record defaults.
  engine::Variant hero_uid = "";
  // The hero uid of a hero, the soldier kind of a soldier.
  engine::String uid;
  engine::String soldier_uid;
  int64_t team_num = -1;
  int64_t shortcut_num = 0;
  UnitConstant::UNIT_TYPE_ENUM::Value unit_type = UnitConstant::UNIT_TYPE_ENUM::SOLDIER;
  UnitConstant::ARMS_TYPE_ENUM::Value arms_type = UnitConstant::ARMS_TYPE_ENUM::INFANTRY;
  UnitConstant::FIGHT_TYPE_ENUM::Value fight_type = UnitConstant::FIGHT_TYPE_ENUM::INFANTRY_MELEE;
  UnitConstant::UNIT_DETAIL_TYPE_ENUM::Value unit_detail_type = UnitConstant::UNIT_DETAIL_TYPE_ENUM::SOLDIER;
  UnitConstant::GROUP_TYPE_ENUM::Value group_type = UnitConstant::GROUP_TYPE_ENUM::NEUTRALITY;
  std::vector<UnitConstant::GROUP_TYPE_ENUM::Value> enemy_group_type;
  UnitConstant::LIVING_STATUS_ENUM::Value living_status = UnitConstant::LIVING_STATUS_ENUM::LIVING;
  // The record the values were computed from: an expanded copy, or a whole hero record itself.
  engine::Dictionary json;

  // Base attributes, experience and upgrade.
  int64_t base_strength = 0;
  int64_t base_agile = 0;
  int64_t base_physical = 0;
  int64_t base_intellect = 0;
  int64_t base_charm = 0;
  // Declared for the character screen; nothing sets them.
  int64_t base_strength_bonus = 0;
  int64_t base_agile_bonus = 0;
  int64_t other_base_exps = 0;
  int64_t other_level = 0;
  int64_t star = 0;
  int64_t money_spend = 0;
  engine::Array upgrade_list;
  int64_t combat_capability = 0;
  int64_t unallocated_attribute_point = 0;

  // Skill levels; they enter no battle value.
  int64_t skill_medical = 0;
  int64_t skill_operation = 0;
  int64_t skill_investigation = 0;
  int64_t skill_motility = 0;
  int64_t skill_engineer = 0;
  int64_t skill_trade = 0;
  int64_t skill_plunder = 0;
  int64_t skill_bonus_infantry = 0;
  int64_t skill_bonus_cavalry = 0;
  int64_t skill_bonus_infantry_remote = 0;
  int64_t skill_bonus_infantry_melee = 0;
  int64_t skill_bonus_cavalry_remote = 0;
  int64_t skill_bonus_cavalry_melee = 0;
  int64_t skill_manage = 0;
  int64_t skill_horsemanship = 0;
  int64_t skill_horse_archer = 0;

  // Weapon proficiencies.
  int64_t practise_oh_sword = 0;
  int64_t practise_th_sword = 0;
  int64_t practise_oh_axe = 0;
  int64_t practise_th_axe = 0;
  int64_t practise_oh_lance = 0;
  int64_t practise_shield = 0;
  int64_t practise_oh_pole = 0;
  int64_t practise_th_pole = 0;
  int64_t practise_th_bow = 0;
  int64_t practise_oh_firelock = 0;
  int64_t practise_th_crossbow = 0;
  int64_t practise_oh_throw = 0;

  // Equipment and look slots: the record's own maps, shared with json.
  engine::Dictionary armour;
  engine::Dictionary helmet;
  engine::Dictionary shoes;
  engine::Dictionary hair;
  engine::Dictionary body;
  engine::Dictionary horse;
  engine::Dictionary horse_armour;
  engine::Dictionary weapon1;
  engine::Dictionary weapon2;
  engine::Dictionary weapon3;
  engine::Dictionary treasure;

  // Hit points, armour, weight and movement.
  int64_t hp_max = 0;
  // Healing on the world map can leave a fraction.
  double hp = 0;
  double def = 0;
  double crit_def = 0;
  double weight = 0;
  int64_t speed_init = 70;
  int64_t speed_real = 70;
  int64_t walk_acceleration = 5;
  // Declared for the character screen; nothing sets them.
  int64_t shield_def = 0;
  double shield_block_prob = 0;

  // Weapon groups and the weapon in hand (the current values are the WeaponValues members).
  WeaponBigTypeMap<WeaponGroup> weapon_group_dic;
  WeaponBigTypeMap<WeaponValues> weapon_group_values_dic;
  std::optional<WeaponBigType> current_weapon_big_type;
  engine::Dictionary main_weapon;
  engine::Dictionary offhand_weapon;
  UnitConstant::ATTACK_BIG_TYPE_ENUM::Value attack_big_type = UnitConstant::ATTACK_BIG_TYPE_ENUM::MELEE;
  // The attack class of the weapon held at construction; weapon changes leave it.
  UnitConstant::ATTACK_BIG_TYPE_ENUM::Value attack_big_type02 = UnitConstant::ATTACK_BIG_TYPE_ENUM::MELEE;
  double want_attack_range_square = 0;
  double attack_range_square = 0;
  // Play speed of the attack animations: 2 is twice as fast.
  double attack_speed_multiple = 1;
  // Whether the projectiles of the ranged weapon in hand stick where they land.
  bool need_adhere = true;
  // The group to take out again at a distance, none when no other group wants it.
  std::optional<WeaponBigType> maybe_change_weapon_big_type;
  double take_out_at_distance_min_square = 0;
  // Declared; nothing sets it.
  engine::Dictionary remote_count_json;
};

// Record fields that map one to one onto integer members, in the order of the record defaults.
struct IntegerField {
  std::string_view name;
  int64_t UnitAttributeValues::*member;
};

#define SANDTABLE_SKILL_FIELD(field) IntegerField{#field, &UnitAttributeValues::field},
inline constexpr std::array SKILL_FIELDS = {SANDTABLE_SKILL_FIELDS(SANDTABLE_SKILL_FIELD)};
#undef SANDTABLE_SKILL_FIELD

// A weapon kind with a proficiency: the field is "practise_" followed by the kind.
struct PractiseField {
  std::string_view kind;
  std::string_view name;
  int64_t UnitAttributeValues::*member;
};

#define SANDTABLE_PRACTISE_FIELD(kind) PractiseField{#kind, "practise_" #kind, &UnitAttributeValues::practise_##kind},
inline constexpr std::array PRACTISE_FIELDS = {SANDTABLE_PRACTISE_KINDS(SANDTABLE_PRACTISE_FIELD)};
#undef SANDTABLE_PRACTISE_FIELD

// Null for a kind without a proficiency (great shields, look and armour kinds).
const PractiseField* find_practise_field(std::string_view kind);

struct SlotField {
  std::string_view name;
  engine::Dictionary UnitAttributeValues::*member;
};

inline constexpr std::array<SlotField, 11> SLOT_FIELDS = {{
    {"armour", &UnitAttributeValues::armour},
    {"helmet", &UnitAttributeValues::helmet},
    {"shoes", &UnitAttributeValues::shoes},
    {"body", &UnitAttributeValues::body},
    {"hair", &UnitAttributeValues::hair},
    {"horse", &UnitAttributeValues::horse},
    {"weapon1", &UnitAttributeValues::weapon1},
    {"weapon2", &UnitAttributeValues::weapon2},
    {"weapon3", &UnitAttributeValues::weapon3},
    {"horse_armour", &UnitAttributeValues::horse_armour},
    {"treasure", &UnitAttributeValues::treasure},
}};

inline constexpr std::array<std::string_view, 3> WEAPON_SLOT_NAMES = {"weapon1", "weapon2", "weapon3"};

// Null for a name that is no slot.
const SlotField* find_slot_field(std::string_view name);

}  // namespace sandtable
