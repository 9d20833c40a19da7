#pragma once

#include "engine/core/signal.h"
#include "game/menu/team_menu.h"
#include "game/ui/hexagon_buttons.h"

namespace engine {
class AnimationPlayer;
}

namespace sandtable {

class CMCreateHeroInterface;

// The button that opens the creation page; it pulses while it shows.
class AddHeroButton : public HexagonButton02 {
 public:
  AddHeroButton();
  std::string get_class() const override { return "AddHeroButton"; }

  void show_button();
  void hide_button();
  engine::AnimationPlayer& get_animation_player() const { return *animation_player_node; }

 private:
  engine::AnimationPlayer* animation_player_node = nullptr;
};

// The campaign's hero page: the player's team as the team menu lists it, and the creation of
// new heroes while the hero cap allows. No world stands still behind it.
class CMTeamMenu : public TeamMenu {
 public:
  CMTeamMenu();
  std::string get_class() const override { return "CMTeamMenu"; }

  // The campaign has no world team; the argument is not used.
  void show_menu(WSTeamUnit* team = nullptr) override;
  void hide_menu() override;
  void _on_CloseButton_pressed() override;
  // The list always comes from the player's team; the records given are not used.
  void init_data(const engine::Array& unit_records);

  void _on_AddHeroButton_pressed();
  void _on_CMCreateHeroInterface_create_hero_success_sign();

  AddHeroButton& get_add_hero_button() const { return *add_hero_button_node; }
  CMCreateHeroInterface& get_create_hero_interface() const { return *cm_create_hero_interface_node; }

  engine::Signal<> cm_team_page_close;

 private:
  void show_add_hero_button_by_cap();

  AddHeroButton* add_hero_button_node = nullptr;
  CMCreateHeroInterface* cm_create_hero_interface_node = nullptr;
};

}  // namespace sandtable
