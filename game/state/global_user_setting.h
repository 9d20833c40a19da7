#pragma once

#include <cstdint>

#include "engine/core/variant.h"
#include "game/state/unit_constant.h"

namespace sandtable {

// The plain members of the settings, apart so that a reset is one assignment.
struct GlobalUserSettingFields {
  bool bs_slide_reversal = true;
  bool bs_double_finger_region = true;
  bool bs_double_finger_zooming = false;
  bool bs_double_click_move_attack = false;
  bool bs_double_click_move = true;
  bool bs_double_finger_zooming_reversal = false;
  bool bs_zoom_bar_hide = false;
  bool bs_move_type_change_button_hide = false;
  bool bs_region_trigger_button_hide = false;
  UnitConstant::MOVE_TYPE_ENUM::Value bs_default_move_type = UnitConstant::MOVE_TYPE_ENUM::MOVE;
  bool bs_arrow_hide = false;
  bool bs_corpse_hide = false;
  bool bs_damage_font_hide = false;

  // Soldier-kind uid or hero uid to {shortcut, unit_type}, in the order the entries were made.
  engine::Dictionary cm_soldier_config;

  // Fixed for the run; neither saved nor on any screen.
  bool is_equipment_detail_show_position_fixed = false;
  bool is_open_novice_tip = true;
};

// The player's own choices: battle settings, control groups and the novice-tip switch.
class GlobalUserSetting : public GlobalUserSettingFields {
 public:
  static GlobalUserSetting& instance();
  GlobalUserSetting(const GlobalUserSetting&) = delete;
  GlobalUserSetting& operator=(const GlobalUserSetting&) = delete;

  // 0 (no group) for a uid without an entry or without a shortcut.
  int64_t get_soldier_shortcut(const engine::String& uid) const;
  // SOLDIER for a uid without an entry or without a unit type.
  UnitConstant::UNIT_TYPE_ENUM::Value get_soldier_unit_type(const engine::String& uid) const;
  // Creates or changes the uid's entry; the control-group file is written at the end of the frame.
  void update_cm_soldier_config_shortcut(const engine::String& uid, int64_t shortcut,
                                         UnitConstant::UNIT_TYPE_ENUM::Value unit_type);
  // Hero uids of that group in entry order; a positive limit stops the list at that many.
  engine::Array list_hero_uid_by_shortcut(int64_t shortcut, int64_t limit = 0) const;

  // The eleven settings the settings file keeps, in file order.
  engine::Dictionary get_save_setting_json() const;
  // Takes each saved setting the record holds with a value of the setting's own type and
  // range; a wrong value is reported and the setting keeps what it had.
  void load_by_user_setting_json(const engine::Dictionary& record);
  // A control-group record as the file holds it; anything but uids to {shortcut, unit_type}
  // integers is refused, with an error print, and the control groups stay as they were.
  bool load_cm_soldier_config(const engine::Dictionary& record);

  // Back to the values of program start (for tests).
  void reset() { static_cast<GlobalUserSettingFields&>(*this) = GlobalUserSettingFields(); }

 private:
  GlobalUserSetting() = default;
};

}  // namespace sandtable
