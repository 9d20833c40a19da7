/*
 * Builds the picture paths for equipment and picks random looks for a character's hair and body. A
 * path is taken from the item's own row where it has one and is otherwise derived from the base
 * picture's path or from the uid; an empty string stands for no picture. Paths are put together as
 * text without checking that a file exists. Random looks draw a uid from the list for that part
 * and then a colour from that row.
 */
#include <array>
#include <string>

#include "game/equipment/equipment_list_body.h"
#include "game/equipment/equipment_list_hair.h"
#include "game/equipment/weapon_utils.h"
#include "game/state/common_utils.h"
#include "game/state/global_common_data.h"

namespace sandtable::WeaponUtils {

using engine::Array;
using engine::Dictionary;
using engine::String;
using engine::Variant;

namespace {

using UnitConstant::ARMS_TYPE_ENUM::CAVALRY;
using UnitConstant::ARMS_TYPE_ENUM::INFANTRY;

// The same picture in a sibling folder: ".../armour/armour_0004g.png" becomes
// ".../armour/horse/armour_horse_0004g.png" for the folder "horse". A path without a
// folder and a numbered file name (the empty path above all) has no variant.
String variant_path(std::string_view path, std::string_view folder) {
  const size_t last_slash = path.rfind('/');
  const size_t last_underscore = path.rfind('_');
  // An underscore that belongs to a folder name, as in "my_set/helmet.png", does not count.
  // Without this check the length last_underscore - last_slash below would wrap around to a huge
  // number.
  if (last_slash == std::string_view::npos || last_underscore == std::string_view::npos ||
      last_underscore < last_slash) {
    return String();
  }
  String out(path.substr(0, last_slash));
  out.append("/").append(folder);
  // This piece keeps its leading slash. The example above is joined from ".../armour", "/horse",
  // "/armour", "_horse" and "_0004g.png".
  out.append(path.substr(last_slash, last_underscore - last_slash));
  out.append("_").append(folder);
  out.append(path.substr(last_underscore));
  return out;
}

// Both folders end with a slash because the file name is appended directly.
constexpr std::string_view kBackShieldFolder = "resource/human/skin/offhandWeapon/bShield/";
constexpr std::string_view kMountedBackShieldFolder = "resource/human/skin/offhandWeapon/horse/bShield/";

struct SlotIcon {
  std::string_view slot_name;
  std::string_view icon;
};

// The helmet icon's file name is spelled so on disk.
constexpr std::array<SlotIcon, 9> kDefaultSlotIcons = {{
    {"weapon1", "resource/ui/equipment/equipment_weapon_default.png"},
    {"weapon2", "resource/ui/equipment/equipment_weapon_default.png"},
    {"weapon3", "resource/ui/equipment/equipment_weapon_default.png"},
    {"armour", "resource/ui/equipment/equipment_armour_default.png"},
    {"helmet", "resource/ui/equipment/equipment_helmet_defalut.png"},
    {"horse_armour", "resource/ui/equipment/equipment_horse_armour_default.png"},
    {"horse", "resource/ui/equipment/equipment_horse_default.png"},
    {"shoes", "resource/ui/equipment/equipment_shoes_default.png"},
    {"treasure", "resource/ui/equipment/equipment_treasure_default.png"},
}};

// Any gender value other than the two constants, a missing one included, draws from the whole hair
// list.
Array hair_candidates(const Variant& gender) {
  const GlobalCommonData& common = GlobalCommonData::instance();
  if (gender == Variant(UnitConstant::GENDER_ENUM::FEMALE)) return common.female_hair_id_list;
  if (gender == Variant(UnitConstant::GENDER_ENUM::MALE)) return common.male_hair_id_list;
  return EquipmentListHair::HAIR_LIST().keys();
}

// Each `color_prob` entry adds extra copies of its colour to the draw.
Array weighted_colors(const Dictionary& row) {
  // Works on a copy, so the extra entries do not pile up in the row's own list. With the colours
  // red and blue and a prob_multiple of 2 for red, the draw runs over red, blue, red, red, and red
  // has a chance of 3 in 4.
  Array colors = row.get("color_list").as_array().duplicate();
  // An empty color_list stays empty even if color_prob names colours, and the look then gets no
  // colour.
  if (colors.is_empty()) return colors;
  for (const Variant& entry : row.get("color_prob").as_array()) {
    const Dictionary weight = entry.as_dictionary();
    for (int64_t copy = 0; copy < weight.get("prob_multiple").as_int(); ++copy) colors.append(weight.get("color"));
  }
  return colors;
}

// The "color" key is left out when there is nothing to choose from, so a reader has to expect
// records without it.
Dictionary skin_record(const Variant& uid, const Array& colors) {
  Dictionary skin{{"uid", uid.as_string()}};
  if (!colors.is_empty()) skin["color"] = CommonUtils::random(colors);
  return skin;
}

}  // namespace

// An empty slot, meaning a record with an empty uid, has no picture; for others the row version
// decides.
String get_texture_path(const Dictionary& resolved, int64_t arms_type) {
  if (resolved["uid"].string_ref().empty()) return String();
  return get_row_texture_path(resolved, arms_type);
}

String get_row_texture_path(const Dictionary& row, int64_t arms_type) {
  const String& texture_path = row["texture_path"].string_ref();
  // Every arms type other than INFANTRY is treated as mounted. The row's own mounted picture wins
  // by being present, even if it is empty; the derived path is used only when the key is missing.
  if (arms_type == INFANTRY) return texture_path;
  if (row.has("texture_path_horse")) return row["texture_path_horse"].as_string();
  return variant_path(texture_path, "horse");
}

// Stricter about the arms type than get_row_texture_path: only INFANTRY and CAVALRY have a folder,
// and others give an empty path.
String get_b_shield_texture_path(std::string_view uid, int64_t arms_type) {
  if (uid.empty()) return String();
  const Dictionary resolved = get_weapon_json_by_uid(uid);
  if (!resolved.has("uid")) return String();
  String path;
  if (arms_type == INFANTRY) {
    path = kBackShieldFolder;
  } else if (arms_type == CAVALRY) {
    path = kMountedBackShieldFolder;
  } else {
    return String();
  }
  // A row can name another picture, which lets several uids share one file; otherwise the uid
  // itself is the file name.
  const Variant& own_name = resolved["texture_equipment_name"];
  path.append(own_name.is_string() ? own_name.string_ref() : String(uid));
  return path.append(".png");
}

// Tries three sources in order: the slot's default icon for an empty uid, the row's own
// surface_path, then the "surface" variant of the normal picture. The last can still be empty when
// the texture path has no numbered file name.
String get_surface_pic_path(const Dictionary& record, std::string_view slot_name) {
  if (record["uid"].string_ref().empty()) return get_equipment_default_icon(slot_name);
  const Dictionary resolved = get_weapon_json(record);
  const String& surface_path = resolved["surface_path"].string_ref();
  if (!surface_path.empty()) return surface_path;
  return variant_path(resolved["texture_path"].string_ref(), "surface");
}

// An unknown slot name gives an empty path instead of some general icon.
String get_equipment_default_icon(std::string_view slot_name) {
  for (const SlotIcon& slot_icon : kDefaultSlotIcons) {
    if (slot_icon.slot_name == slot_name) return String(slot_icon.icon);
  }
  return String();
}

String get_weapon_type_pic_path(std::string_view uid) {
  return "resource/ui/weapon_type_icon_" + get_name_prefix(uid) + ".png";
}

// Takes any value, so a missing list can be passed as it is. Without a non-empty array the result
// is opaque white.
engine::Color get_defalut_color(const Variant& color_list) {
  const Array* colors = color_list.get_if<Array>();
  if (!colors || colors->is_empty()) return engine::Color(1, 1, 1, 1);
  return colors->front().as_color();
}

// The uid is drawn before the colour, since the colours depend on the row; swapping or adding
// draws would shift the results of a repeatable random sequence. Hair colours are equally likely
// per list entry, while body colours are weighted. Gender affects hair only, and an unknown part
// name gives an empty dictionary.
Dictionary get_random_skin_json(std::string_view part_name, const Variant& gender) {
  if (part_name == WeaponConstant::UID_PREFIX_HAIR) {
    const Variant uid = CommonUtils::random(hair_candidates(gender));
    const Dictionary row = EquipmentListHair::HAIR_LIST().get(uid).as_dictionary();
    return skin_record(uid, row.get("color_list").as_array());
  }
  if (part_name == WeaponConstant::UID_PREFIX_BODY) {
    const Variant uid = CommonUtils::random(EquipmentListBody::BODY_LIST().keys());
    const Dictionary row = EquipmentListBody::BODY_LIST().get(uid).as_dictionary();
    return skin_record(uid, weighted_colors(row));
  }
  return Dictionary();
}

}  // namespace sandtable::WeaponUtils
