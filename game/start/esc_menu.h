#pragma once

#include "engine/core/signal.h"
#include "game/menu/world_menu_panel.h"

namespace sandtable {

// The world's escape menu: back to the game, a quick save, back to the start screen.
class EscMenu : public WorldMenuPanel {
 public:
  EscMenu();
  std::string get_class() const override { return "EscMenu"; }

  void show_menu() { set_visible(true); }

  engine::Signal<> back_game_button_pressed_sign;
  engine::Signal<> back_main_menu_button_pressed;
  // After the quick save has written the current save file.
  engine::Signal<> quick_save_button_pressed_sign;
  // The save-to-file menu's results; that menu comes with the save screens.
  engine::Signal<> save_new_game_finish_sign;
  engine::Signal<> cover_archive_finish_sign;
};

}  // namespace sandtable
