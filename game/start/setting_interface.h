#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/core/signal.h"
#include "engine/ui/control.h"
#include "game/battle/scene/battle_screens.h"
#include "game/state/common_constants.h"
#include "game/state/game_config.h"

namespace sandtable {

class CheckButton;
class ChooseButtonList;

// The settings page: the battle's options, each written at once; closing writes the file.
class SettingInterface : public engine::Control, public SettingScreen {
 public:
  static constexpr const char* MOBILE_SETTING_GROUP = "mobile_setting";

  explicit SettingInterface(CommonConstants::PLATFORM_ENUM::Value platform = GameConfig::PLATFORM);
  std::string get_class() const override { return "SettingInterface"; }

  void show_menu() override;
  // Writes the settings file, then hides the page.
  void hide_menu();

 private:
  struct Toggle {
    CheckButton* button;
    bool* setting;
  };

  // A row of the page: its caption and a control placed beside it.
  engine::Control& add_row(const char* name, const char* caption, bool mobile_only);
  // A choice of one among keyed texts.
  ChooseButtonList* add_choice(const char* name, const char* caption,
                               std::initializer_list<std::pair<int64_t, const char*>> choices, bool mobile_only,
                               std::function<void(int64_t)> on_choose);
  void add_toggle(const char* name, const char* caption, bool* setting, bool mobile_only,
                  engine::Signal<>* changed = nullptr);

  engine::Control* rows_node = nullptr;
  std::vector<Toggle> toggles_;
  ChooseButtonList* double_finger_node = nullptr;
  ChooseButtonList* default_move_type_node = nullptr;
};

}  // namespace sandtable
