#pragma once

#include <cstdint>

#include "engine/core/signal.h"
#include "game/world/world_screens.h"

// The screens of the floors above that the battle scene builds and calls, each as the port it
// reaches it through (SceneDoor::open) and the path it is registered under.
namespace sandtable {

class UnitAttributeValues;

// The trophy page after a won battle (TrophyExchangeInterface): the goods exchange with the
// trophy money paid on saving.
class TrophyExchangeScreen : public virtual GoodsExchangeScreen {
 public:
  static constexpr const char* SCENE_PATH = "tscn/interface/TrophyExchangeInterface";
  virtual void init_trophy_money(int64_t money) = 0;
};

// The settings page (SettingInterface), with a signal per battle option that hides a button.
class SettingScreen {
 public:
  static constexpr const char* SCENE_PATH = "SettingInterface";
  virtual ~SettingScreen() = default;
  // Each option from the current settings, then the page.
  virtual void show_menu() = 0;

  engine::Signal<> change_user_setting_bs_zoom_bar_hide_sign;
  engine::Signal<> move_type_change_hide_button_change_sign;
  engine::Signal<> region_trigger_hide_button_change_sign;
};

// A unit's portrait as the menus draw it (TagAvatar), for the rows of the battle's end count.
class UnitPortrait {
 public:
  static constexpr const char* SCENE_PATH = "tscn/interface/TagAvatar";
  virtual ~UnitPortrait() = default;
  virtual void init_data_by_values(const UnitAttributeValues& values) = 0;
};

}  // namespace sandtable
