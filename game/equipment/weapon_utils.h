#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/variant.h"
#include "game/equipment/weapon_constant.h"
#include "game/state/unit_constant.h"

// The rules of equipment. An item travels as a small equipment record ({`uid`, and maybe
// `quality`, `color`, `good_origin`, `is_lock`, ...}); its values come from resolving the
// record against its catalogue row, afresh every time they are needed.
namespace sandtable::WeaponUtils {

// ---- Uids and kinds ----

// The kind: the text before the last "_"; "" for a uid without one.
engine::String get_name_prefix(std::string_view uid);
// NOT_EQUIPMENT for every kind that cannot be worn, and for unknown kinds.
WeaponConstant::EQUIPMENT_TYPE_ENUM::Value get_equipment_type_enum(std::string_view uid);

// ---- Resolution ----

// A fresh deep copy of the record's catalogue row with `uid`, `uid_prefix`, `color`, the
// kind's default special attributes, `quality`, the quality-scaled fields with their
// "_special_plus" companions, `quality_name` and `special_name`. The record is not changed.
// An empty uid, or one that names no row, gives {`color`: null}.
engine::Dictionary get_weapon_json(const engine::Dictionary& record);
engine::Dictionary get_weapon_json_by_uid(std::string_view uid);
// get_weapon_json with 0 for each absent battle value, so an empty slot adds nothing.
engine::Dictionary get_weapon_json_handle_defalut(const engine::Dictionary& record);

// ---- Records and goods ----

// Same item: same uid, same effective quality and the same origin mark (a marked and an
// unmarked record are different items). Neither record is changed.
bool equipment_equals(const engine::Dictionary& first, const engine::Dictionary& second);
// The first goods record of the list holding an item equal to the record.
std::optional<engine::Dictionary> find_same_weapon_dic_element(const engine::Array& goods_list,
                                                              const engine::Dictionary& record);
// A new list with one goods record per item, in first-seen order. The kept goods records are
// the input's own: their `count` grows by the counts of the equal ones dropped.
engine::Array group_by_weapon_dic(const engine::Array& goods_list);
// The resolved price, fraction cut; 0 for an empty record or a lost item.
int64_t get_price(const engine::Dictionary& record);
// The resolved weight, fraction kept; 0 for an empty record.
double get_weight2(const engine::Dictionary& record);
// The non-empty uids of `weapon1` to `weapon3`, in that order.
engine::Array get_weapon_uid_list(const engine::Dictionary& hero_json);
bool is_lock(const engine::Dictionary& record);
// The learning bonus (a ratio) that the hero's treasure gives to the skill of that field.
double get_learn_skill_equipment_plus_ratio(const engine::Dictionary& hero_json, std::string_view skill_field);

// ---- Qualities ----

// Nothing for a value outside the grades.
std::optional<engine::Color> get_quality_color(int64_t quality);
// A trophy's grade, drawn by the fixed weights.
WeaponConstant::EQUIPMENT_QUALITY_ENUM::Value random_quality();
// The grade of the trophy roll for a draw from 1 to 1000.
WeaponConstant::EQUIPMENT_QUALITY_ENUM::Value get_trophy_quality_by_draw(int64_t draw);

// ---- Weapon classes and special attributes ----

// Nothing for kinds that are no weapon.
std::optional<WeaponConstant::WEAPON_BIG_TYPE_ENUM::Value> get_weapon_big_type(std::string_view uid);
// Nothing for shields and kinds that are no weapon.
std::optional<UnitConstant::ATTACK_BIG_TYPE_ENUM::Value> get_attack_big_type(std::string_view uid);
std::optional<UnitConstant::ATTACK_BIG_TYPE_ENUM::Value> get_attack_big_type(const engine::Dictionary& record);
WeaponConstant::ONE_OR_TWO_HAND_ENUM::Value get_one_or_two_hand_enum(std::string_view uid);
engine::String get_attack_animation_name(std::string_view uid);
// Copies each special attribute the resolved record has into the map, over what is there.
void handle_and_add_special_attr(engine::Dictionary& attributes, const engine::Dictionary& resolved);
void handle_and_add_flyer_attr(engine::Dictionary& attributes, const engine::Dictionary& resolved);

// ---- Pictures ----

// The sprite of one layer of a figure; "" for an empty slot.
engine::String get_texture_path(const engine::Dictionary& resolved,
                                int64_t arms_type = UnitConstant::ARMS_TYPE_ENUM::INFANTRY);
// get_texture_path of a row or resolved item known to have a uid.
engine::String get_row_texture_path(const engine::Dictionary& row, int64_t arms_type);
// What a figure layer draws of an item, as get_texture_path and `color` of get_weapon_json give
// them, read off the catalogue row: a figure has many layers and needs nothing else.
struct ItemLook {
  engine::String texture_path;
  engine::Variant color;
};
ItemLook get_item_look(const engine::Dictionary& record, int64_t arms_type);
engine::String get_b_shield_texture_path(std::string_view uid,
                                         int64_t arms_type = UnitConstant::ARMS_TYPE_ENUM::INFANTRY);
// The icon of an item, or of an empty slot of that name.
engine::String get_surface_pic_path(const engine::Dictionary& record, std::string_view slot_name = "");
engine::String get_equipment_default_icon(std::string_view slot_name);
engine::String get_weapon_type_pic_path(std::string_view uid);
// The first colour of the list; white for an empty or absent list.
engine::Color get_defalut_color(const engine::Variant& color_list);
// A random look record {`uid`, maybe `color`} for "hair" (of the gender, when one is given)
// or "body"; {} for any other part.
engine::Dictionary get_random_skin_json(std::string_view part_name, const engine::Variant& gender = {});

// ---- Detail text ----

// {`content`, `special_content`}: the attribute lines of a resolved record.
engine::Dictionary get_equipment_content(const engine::Dictionary& resolved);
bool is_special_attr(std::string_view key);
// The kind's label; "" for kinds without one.
engine::String get_equipment_type_zh_name(std::string_view uid);

}  // namespace sandtable::WeaponUtils
