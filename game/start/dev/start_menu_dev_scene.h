#pragma once

#include "engine/render/canvas_layer.h"

namespace sandtable {

class GameModeChooseInterface;
class StartGameMenu;

// The start menu and the game-mode choice alone, without the start screen's campaign and
// backdrop: choosing the campaign sets its mode and comes back to the menu.
class TestStartMenu : public engine::CanvasLayer {
 public:
  TestStartMenu();
  std::string get_class() const override { return "TestStartMenu"; }

  StartGameMenu& get_start_menu() const { return *start_game_menu_node; }
  GameModeChooseInterface& get_mode_choice() const { return *game_mode_choose_interface_node; }

 private:
  StartGameMenu* start_game_menu_node = nullptr;
  GameModeChooseInterface* game_mode_choose_interface_node = nullptr;
};

}  // namespace sandtable
