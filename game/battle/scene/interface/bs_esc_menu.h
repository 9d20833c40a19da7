#pragma once

#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "engine/ui/control.h"
#include "game/state/common_constants.h"
#include "game/state/game_config.h"

namespace sandtable {

class Button;
class Dialogue;

// The battle's own menu: back to the battle, leave it (after a confirmation), the operation
// instructions and the settings. It keeps working while the battle is paused under it.
class BSEscMenu : public engine::Control {
 public:
  BSEscMenu();
  std::string get_class() const override { return "BSEscMenu"; }

  void show_menu();
  void hide_menu();

  void _on_BackGameButton_pressed();
  void _on_ExitButton_pressed();
  void _on_OIButton_pressed();
  void _on_Setting_pressed();
  void _on_Dialogue_submit_sign(engine::Variant type);

  Dialogue& get_exit_dialogue() const { return *exit_dialogue_node; }

  engine::Signal<> bs_esc_menu_close_sign;
  engine::Signal<> exit_battle_sign;
  engine::Signal<> open_oi_page_sign;
  engine::Signal<> open_setting_interface_sign;

 private:
  Dialogue* exit_dialogue_node = nullptr;
};

// The operation instructions: the controls of this build's input scheme.
class OIInterface : public engine::Control {
 public:
  explicit OIInterface(CommonConstants::PLATFORM_ENUM::Value platform = GameConfig::PLATFORM);
  std::string get_class() const override { return "OIInterface"; }

  void show_menu();
  void hide_menu();

  void _on_CloseButton_pressed();

  engine::Signal<> close_oi_page_sign;
};

}  // namespace sandtable
