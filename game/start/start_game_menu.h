#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/ui/control.h"

namespace engine {
class AnimationPlayer;
class Label;
class Random;
}  // namespace engine

namespace sandtable {

class SaveGameMenu;
class SettingInterface;

// A titled text panel of the start menu that only closes: the game description, the credits.
class StartTextPanel : public engine::Control {
 public:
  StartTextPanel(std::string name, std::string title, std::string text);
  // Each panel goes by its own name: GameDescriptionInterface, CreditsInterface.
  std::string get_class() const override { return get_name(); }

  void hide_menu() { set_visible(false); }
  void _on_CloseButton_pressed() { hide_menu(); }
};

// The start screen's buttons, version and slogan; it holds the load menu, the settings page
// and the two text panels.
class StartGameMenu : public engine::Control {
 public:
  static constexpr int SLOGAN_MAX_DEGREES = 40;
  // The exit's pause of 0.2 s, so its click is heard: twelve fixed steps.
  static constexpr int EXIT_DELAY_STEPS = 12;

  // The slogan and its angle are drawn from `random`.
  explicit StartGameMenu(engine::Random& random);
  std::string get_class() const override { return "StartGameMenu"; }

  void _ready() override;

  void hide_button_and_text();
  void show_button_and_text();

  void _on_NewGameButton_pressed() { start_game_sign.emit(); }
  void _on_LoadGameButton_pressed();
  void _on_SettingButton_pressed();
  void _on_GameDescriptionButton_pressed();
  void _on_CreditsButton_pressed();
  void _on_ExitGameButton_pressed();

  SaveGameMenu& get_save_game_menu() const { return *save_game_menu_node; }
  engine::Label& get_slogan() const { return *slogan_node; }
  int get_slogan_degrees() const { return slogan_degrees_; }

  engine::Signal<> start_game_sign;
  engine::Signal<> load_data_finish_sign;

 private:
  engine::Control* content_node = nullptr;
  engine::AnimationPlayer* animation_player_node = nullptr;
  engine::Label* version_node = nullptr;
  engine::Label* slogan_node = nullptr;
  SaveGameMenu* save_game_menu_node = nullptr;
  SettingInterface* setting_interface_node = nullptr;
  StartTextPanel* credits_interface_node = nullptr;
  StartTextPanel* game_description_interface_node = nullptr;
  int slogan_degrees_ = 0;
};

// The game-mode choice after a new game: one card, the campaign, and a close button.
class GameModeChooseInterface : public engine::Control {
 public:
  GameModeChooseInterface();
  std::string get_class() const override { return "GameModeChooseInterface"; }

  void hide_menu() { set_visible(false); }

  void _on_FrameBox_pressed();
  void _on_CloseButton_pressed();

  engine::Signal<> battle_mode_game_start_sign;
  engine::Signal<> close_menu_sign;
};

}  // namespace sandtable
