/*
 * Holds the player's settings and the control-group config, and turns them into and out of save
 * records. The switches and the default move type run through one table, kSavedSettings, which
 * both saving and loading walk. Control groups are kept by unit uid and are handed to
 * SaveGameUtils after every shortcut change. The two loaders differ: bad settings are skipped one
 * by one, while a bad control-group record is refused whole.
 */
#include "game/state/global_user_setting.h"

#include <array>

#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"
#include "game/state/save_game_utils.h"
#include "game/state/save_record_checks.h"

namespace sandtable {

namespace {

constexpr const char* kShortcut = "shortcut";
constexpr const char* kUnitType = "unit_type";
constexpr const char* kDefaultMoveType = "bs_default_move_type";

// One saved setting: a switch, or (with no member) the default move type.
struct SavedSetting {
  const char* name;
  // Points to a member without naming an object, so one table serves to read and to write. A new
  // entry needs the array size raised with it; a size larger than the list would leave an entry
  // with a null name.
  bool GlobalUserSettingFields::*flag;
};

// File order; the move type sits between the button switches and the hiding switches.
constexpr std::array<SavedSetting, 11> kSavedSettings{{
    {"bs_slide_reversal", &GlobalUserSettingFields::bs_slide_reversal},
    {"bs_double_finger_region", &GlobalUserSettingFields::bs_double_finger_region},
    {"bs_double_finger_zooming", &GlobalUserSettingFields::bs_double_finger_zooming},
    {"bs_double_click_move", &GlobalUserSettingFields::bs_double_click_move},
    {"bs_zoom_bar_hide", &GlobalUserSettingFields::bs_zoom_bar_hide},
    {"bs_move_type_change_button_hide", &GlobalUserSettingFields::bs_move_type_change_button_hide},
    {"bs_region_trigger_button_hide", &GlobalUserSettingFields::bs_region_trigger_button_hide},
    {kDefaultMoveType, nullptr},
    {"bs_arrow_hide", &GlobalUserSettingFields::bs_arrow_hide},
    {"bs_corpse_hide", &GlobalUserSettingFields::bs_corpse_hide},
    {"bs_damage_font_hide", &GlobalUserSettingFields::bs_damage_font_hide},
}};

// Accepts just these two values, so the cast to the enum in load_by_user_setting_json never sees
// another number.
bool is_move_type(const engine::Variant& value) {
  return value.is_int() && (value.as_int() == UnitConstant::MOVE_TYPE_ENUM::MOVE ||
                            value.as_int() == UnitConstant::MOVE_TYPE_ENUM::MOVE_AND_ATTACK);
}

void save_control_groups_at_frame_end() {
  // Captures nothing and reads the config when it runs, so a deferred write holds the config as it
  // is then, with later changes of the same frame included.
  auto write = [] { SaveGameUtils::save_cm_soldier_config(GlobalUserSetting::instance().cm_soldier_config); };
  if (engine::SceneTree* tree = engine::SceneTree::current()) {
    tree->call_deferred(write);
  } else {
    // Without a scene tree there is nothing to defer to, so the write happens at once.
    write();
  }
}

}  // namespace

GlobalUserSetting& GlobalUserSetting::instance() {
  static GlobalUserSetting setting;
  return setting;
}

int64_t GlobalUserSetting::get_soldier_shortcut(const engine::String& uid) const {
  // An entry without a shortcut reads as 0, the same as one saved with 0.
  return cm_soldier_config.get(uid).as_dictionary().get(kShortcut, 0).as_int();
}

UnitConstant::UNIT_TYPE_ENUM::Value GlobalUserSetting::get_soldier_unit_type(const engine::String& uid) const {
  const engine::Variant unit_type = cm_soldier_config.get(uid).as_dictionary().get(kUnitType);
  // A missing or invalid type counts as SOLDIER, which keeps that unit out of
  // list_hero_uid_by_shortcut.
  if (!SaveRecordChecks::is_unit_type(unit_type)) return UnitConstant::UNIT_TYPE_ENUM::SOLDIER;
  return static_cast<UnitConstant::UNIT_TYPE_ENUM::Value>(unit_type.as_int());
}

void GlobalUserSetting::update_cm_soldier_config_shortcut(const engine::String& uid, int64_t shortcut,
                                                          UnitConstant::UNIT_TYPE_ENUM::Value unit_type) {
  // Replaces an entry that is absent or no dictionary, so the handle taken next is always one
  // stored in the config and the two writes below reach it.
  if (!cm_soldier_config.get(uid).is_dictionary()) cm_soldier_config[uid] = engine::Dictionary();
  engine::Dictionary entry = cm_soldier_config[uid].as_dictionary();
  entry[kShortcut] = shortcut;
  entry[kUnitType] = unit_type;
  save_control_groups_at_frame_end();
}

engine::Array GlobalUserSetting::list_hero_uid_by_shortcut(int64_t shortcut, int64_t limit) const {
  engine::Array uids;
  for (const engine::DictionaryEntry& entry : cm_soldier_config) {
    // A limit of 0 or less means no limit. With a limit of 2 and three matching heroes, the first
    // two in the config's order are returned.
    if (limit > 0 && uids.size() >= limit) break;
    const engine::String uid = entry.key.as_string();
    if (get_soldier_shortcut(uid) == shortcut && get_soldier_unit_type(uid) == UnitConstant::UNIT_TYPE_ENUM::HERO) {
      uids.append(entry.key);
    }
  }
  return uids;
}

engine::Dictionary GlobalUserSetting::get_save_setting_json() const {
  engine::Dictionary record;
  for (const SavedSetting& setting : kSavedSettings) {
    // A null flag marks the default move type, which is an enum and not a bool member.
    record[setting.name] = setting.flag ? engine::Variant(this->*setting.flag) : engine::Variant(bs_default_move_type);
  }
  return record;
}

void GlobalUserSetting::load_by_user_setting_json(const engine::Dictionary& record) {
  for (const SavedSetting& setting : kSavedSettings) {
    // A setting the record lacks keeps its current value without an error, so a record with fewer
    // settings still loads.
    if (!record.has(setting.name)) continue;
    const engine::Variant value = record.get(setting.name);
    // Types are not converted: an integer 1 for a switch is reported and the old value stays,
    // while the settings after it are still read.
    if (setting.flag && value.is_bool()) {
      this->*setting.flag = value.as_bool();
    } else if (!setting.flag && is_move_type(value)) {
      bs_default_move_type = static_cast<UnitConstant::MOVE_TYPE_ENUM::Value>(value.as_int());
    } else {
      engine::print_error("用户设置 ", setting.name, " 的值无效, 保留原值: ", value.to_string());
    }
  }
}

bool GlobalUserSetting::load_cm_soldier_config(const engine::Dictionary& record) {
  if (const std::string refusal = SaveRecordChecks::control_group_refusal(record); !refusal.empty()) {
    engine::print_error(refusal, ", 保留原配置");
    return false;
  }
  // Takes the record itself and not a copy, so later shortcut changes also show in the dictionary
  // the caller passed.
  cm_soldier_config = record;
  return true;
}

}  // namespace sandtable
