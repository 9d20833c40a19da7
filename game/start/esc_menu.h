#pragma once

#include "engine/ui/control.h"
#include "game/world/world_screens.h"

namespace sandtable {

class SaveGameMenu;
class WorldMenuPanel;

// The world's escape menu: back to the game, a quick save, the save menu, back to the start
// screen. It works while the world is paused.
class EscMenu : public engine::Control, public EscMenuScreen {
 public:
  EscMenu();
  std::string get_class() const override { return "EscMenu"; }

  void show_menu() override;
  void hide_menu() override;
  // The menu's own backdrop and buttons only.
  void show_self_menu();
  void hide_self_menu();

  void _on_SaveButton_pressed();
  void _on_BackGameButton_pressed() { back_game_button_pressed_sign.emit(); }
  void _on_BackMainMenuButton_pressed() { back_main_menu_button_pressed.emit(); }
  void _on_QuickSaveButton_pressed();

  SaveGameMenu& get_save_game_menu() const { return *save_game_menu_node; }

 private:
  WorldMenuPanel* background_node = nullptr;
  engine::Control* other_menu_node = nullptr;
  SaveGameMenu* save_game_menu_node = nullptr;
};

}  // namespace sandtable
