#pragma once

#include "engine/ui/control.h"

namespace sandtable {

// The start screen: for now one button that seeds a new sandbox game and enters it.
class FirstMenu : public engine::Control {
 public:
  static constexpr const char* SCENE_PATH = "tscn/other/interface/FirstMenu";
  static void register_scene();

  FirstMenu();
  std::string get_class() const override { return "FirstMenu"; }

  void _on_NewGameButton_pressed();
};

// The sandbox game already in the state, on the world map; false when the main scene could
// not be entered.
bool enter_main_world();
// A new sandbox game from the default character, in the game state only.
void seed_new_sandbox_game();
// Seeds a new sandbox game from the default character, writes it to a new save file and
// enters the main scene, as the start screen does; false when the main scene could not be entered.
bool enter_new_sandbox_game();
// The same from the new character in new_player_data, as the look editor and the story
// background left it.
bool enter_new_character_game();
// Loads a sandbox save and enters the main scene; false, changing nothing, when the save
// is refused.
bool enter_saved_sandbox_game(const std::string& file_name);

}  // namespace sandtable
