/*
 * Turns a few column-wise tables into one dictionary of story backgrounds. A background is nothing
 * but a column index, shared by the keys, the shown texts, the numbers and the equipment.
 * unit_json_of gathers one column into the fields for the character, and the public function joins
 * that with the key and the texts, once, on the first call. Columns are matched by position alone,
 * so a background that is added or moved must be added or moved in each table alike.
 */
#include "game/unit/create_character_data.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace sandtable::CreateCharacterData {

using engine::Dictionary;

namespace {

// Sizes every column array. A row with too few values still compiles, since C++ fills the rest
// with 0 or an empty string, so raising this count means extending each row by hand.
constexpr size_t kBackgroundCount = 7;

// Column order of every table below.
constexpr std::array<std::string_view, kBackgroundCount> kKeys = {"hunter", "knight",   "prairie", "infantry",
                                                                  "doctor", "merchant", "engineer"};

// What the player sees of a background. logo_file is the bare name; the folder and the .png ending
// are added when the dictionary is built.
struct Shown {
  std::string_view name;
  std::string_view logo_file;
  std::string_view description;
};

// Entries stand in the order of kKeys: index 3, with infantry_icon_story, belongs to "infantry".
constexpr std::array<Shown, kBackgroundCount> kShown = {{
    {"猎人", "hunter_icon", "常年在山上打猎, 我的箭术不会输给任何人"},
    {"落魄骑士", "knight_icon", "父亲曾经是驰骋沙场的骑士, 所以我也学习过一些骑马作战的技能"},
    {"草原部落", "prairie_icon", "我出生在一个草原部落, 我很擅长骑马狩猎"},
    {"落魄战士", "infantry_icon_story", "父亲曾经是驰骋沙场的战士, 所以我也学习过一些近战战斗技巧"},
    {"村里的医生", "doctor_icon", "我的父亲是村里唯一的医生, 但我觉得他的部分医疗方式很愚蠢"},
    {"商人", "merchant_icon", "我的父亲是一位行走于村庄和城镇之间的商人, 自从我长大之后, 他都会带上我"},
    {"工程师", "engineer_icon", "我的父亲经常给我吹嘘他参与过某某城镇的城墙设计, 但是村民说他以前只是一个打杂的"},
}};

// One field of the new character, by background; kUnset leaves the template's value.
struct NumberRow {
  // Becomes the key in unit_json exactly as written here.
  std::string_view field;
  std::array<int64_t, kBackgroundCount> values;
};

// Not the same as 0, which is written out: the hunter's skill_operation is stored as 0, while its
// skill_operation_talent_value gets no key at all. A real -1 cannot be given in the number table
// for this reason; hp, which is -1, is set apart from it.
constexpr int64_t kUnset = -1;

// Read across for one field, down for one background: column 0 gives the hunter strength 60, agile
// 60, physical 40, intellect 40 and charm 20. A row of zeros, such as practise_oh_firelock, still
// puts its 0 into every background.
constexpr NumberRow kNumbers[] = {
    {"base_strength", {60, 60, 40, 60, 40, 20, 40}},
    {"base_agile", {60, 20, 40, 40, 40, 20, 20}},
    {"base_physical", {40, 60, 40, 60, 40, 40, 40}},
    {"base_intellect", {40, 20, 40, 20, 60, 80, 60}},
    {"base_charm", {20, 40, 20, 40, 40, 40, 20}},

    {"skill_medical", {2, 1, 1, 1, 4, 1, 1}},
    {"skill_operation", {0, 1, 1, 1, 2, 1, 0}},
    {"skill_investigation", {4, 2, 2, 2, 1, 2, 1}},
    {"skill_motility", {1, 4, 2, 2, 0, 2, 1}},
    {"skill_engineer", {0, 1, 0, 1, 0, 1, 4}},
    {"skill_trade", {2, 1, 1, 1, 2, 4, 2}},
    {"skill_plunder", {2, 1, 2, 1, 0, 0, 0}},
    {"skill_manage", {0, 2, 0, 2, 0, 2, 1}},
    {"skill_bonus_infantry", {2, 0, 0, 2, 0, 0, 1}},
    {"skill_bonus_cavalry", {0, 2, 2, 0, 0, 1, 0}},
    {"skill_bonus_infantry_remote", {2, 0, 0, 0, 0, 0, 0}},
    {"skill_bonus_infantry_melee", {0, 0, 0, 2, 0, 0, 0}},
    {"skill_bonus_cavalry_remote", {0, 0, 2, 0, 0, 0, 0}},
    {"skill_bonus_cavalry_melee", {0, 2, 0, 0, 0, 0, 0}},
    {"skill_horsemanship", {0, 2, 2, 0, 0, 1, 0}},
    {"skill_horse_archer", {0, 0, 2, 0, 0, 0, 0}},

    {"skill_medical_talent_value", {120, 120, 110, 120, 140, 110, 110}},
    {"skill_operation_talent_value", {kUnset, 120, 110, 110, 140, 110, kUnset}},
    {"skill_investigation_talent_value", {150, 120, 120, 120, 120, 120, 110}},
    {"skill_motility_talent_value", {120, 150, 130, 120, kUnset, 120, 120}},
    {"skill_engineer_talent_value", {kUnset, 120, kUnset, 110, kUnset, 110, 150}},
    {"skill_trade_talent_value", {120, 110, 110, kUnset, 130, 150, 120}},
    {"skill_plunder_talent_value", {120, 110, 150, 110, 110, kUnset, kUnset}},
    {"skill_manage_talent_value", {kUnset, 120, kUnset, 120, 120, 140, 120}},
    {"skill_bonus_infantry_talent_value", {120, kUnset, kUnset, 120, kUnset, kUnset, 120}},
    {"skill_bonus_cavalry_talent_value", {kUnset, 120, 120, kUnset, kUnset, 120, kUnset}},
    {"skill_bonus_infantry_remote_talent_value", {120, kUnset, kUnset, kUnset, kUnset, kUnset, kUnset}},
    {"skill_bonus_infantry_melee_talent_value", {kUnset, kUnset, kUnset, 120, kUnset, kUnset, kUnset}},
    {"skill_bonus_cavalry_remote_talent_value", {kUnset, 120, 130, kUnset, kUnset, kUnset, kUnset}},

    {"practise_oh_sword", {40, 60, 40, 60, 20, 40, 40}},
    {"practise_oh_axe", {40, 60, 40, 60, 20, 20, 40}},
    {"practise_oh_lance", {0, 40, 0, 0, 0, 0, 0}},
    {"practise_th_bow", {60, 0, 60, 20, 20, 20, 0}},
    {"practise_th_sword", {0, 0, 0, 40, 0, 0, 0}},
    {"practise_oh_pole", {0, 20, 0, 20, 20, 20, 0}},
    {"practise_oh_firelock", {0, 0, 0, 0, 0, 0, 0}},
    {"practise_th_crossbow", {0, 0, 0, 0, 0, 0, 0}},
    {"practise_oh_throw", {20, 0, 20, 40, 20, 20, 0}},
};

struct EquipmentRow {
  std::string_view slot;
  std::array<std::string_view, kBackgroundCount> uids;
};

// There is no unset mark here. An empty uid is a value like the others and is stored as a slot
// whose uid is empty, as for the helmet of every background.
constexpr EquipmentRow kEquipment[] = {
    {"armour",
     {"armour_0004", "armour_0004", "armour_0005", "armour_0004", "armour_0005", "armour_0004", "armour_0004"}},
    {"helmet", {"", "", "", "", "", "", ""}},
    {"shoes", {"shoes_0004", "shoes_0004", "shoes_0005", "shoes_0004", "shoes_0005", "shoes_0004", "shoes_0004"}},
    {"horse", {"", "horse_0002", "horse_0002", "", "", "horse_0002", ""}},
    {"weapon1",
     {"shield_0003", "shield_0003", "shield_0003", "shield_0003", "shield_0003", "shield_0003", "shield_0003"}},
    {"weapon2",
     {"oh_axe_0002", "oh_axe_0002", "oh_axe_0002", "oh_axe_0002", "oh_sword_0003", "oh_sword_0003", "oh_axe_0002"}},
    {"weapon3", {"th_bow_0002", "", "th_bow_0002", "", "", "", ""}},
};

Dictionary unit_json_of(size_t column) {
  Dictionary unit_json{{"hp", -1}};
  for (const NumberRow& row : kNumbers) {
    // Leaves the key out rather than storing the mark: the doctor, column 4, gets no
    // skill_motility_talent_value and no skill_engineer_talent_value.
    if (row.values[column] != kUnset) unit_json[row.field] = row.values[column];
  }
  // Each slot is a dictionary of its own, so a change to one background's weapon1 cannot show up
  // in another's.
  for (const EquipmentRow& row : kEquipment) unit_json[row.slot] = Dictionary{{"uid", row.uids[column]}};
  return unit_json;
}

}  // namespace

// The table is built by the lambda on the first call and the same object is returned from then on.
// The const does not protect the rows, which are reached through shared handles, so a caller that
// wants to alter a unit_json should work on a deep copy.
const Dictionary& INIT_STORY_BACKGROUND_CHOOSE_JSON() {
  static const Dictionary table = [] {
    Dictionary backgrounds;
    for (size_t column = 0; column < kBackgroundCount; ++column) {
      const Shown& shown = kShown[column];
      // For column 3 this yields the key "infantry" with the logo path
      // resource/other/interface/firstMenu/infantry_icon_story.png.
      backgrounds[kKeys[column]] = Dictionary{
          {"name", shown.name},
          {"logo_path", "resource/other/interface/firstMenu/" + engine::String(shown.logo_file) + ".png"},
          {"description", shown.description},
          {"unit_json", unit_json_of(column)},
      };
    }
    return backgrounds;
  }();
  return table;
}

}  // namespace sandtable::CreateCharacterData
